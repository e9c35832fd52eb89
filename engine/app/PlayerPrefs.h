#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A small store of int, float and string values under string keys, kept in the file
/// "PlayerPrefs.json" of Application::PersistentDataPath(). Each persistent folder has its own
/// store, shared by the whole process and loaded from its file on first use; changes reach the
/// disk only through Save. Callable from any thread.
///
/// Each key holds one kind of value: reading it as another kind answers the default, and
/// setting it with another kind replaces it. Keys and string values must be valid UTF-8;
/// anything else is logged and refused.
class PlayerPrefs {
public:
    /// Name of the file inside the persistent folder.
    static constexpr std::string_view FileName = "PlayerPrefs.json";

    // Values
    static void SetInt(std::string_view key, int value);
    /// The int under `key`, or `defaultValue` when the key is missing or holds another kind.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    /// The float under `key`, or `defaultValue` when the key is missing or holds another kind.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    /// The string under `key`, or `defaultValue` when the key is missing or holds another kind.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    // Keys
    /// True when `key` holds a value of any kind.
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Removes every key of the current store (the file changes on the next Save).
    static void DeleteAll();

    // File
    /// Writes the store to its file. The new content goes to a temporary file that is flushed
    /// to disk and then renamed over the old file, so a failed save leaves the old file whole.
    /// Answers false (and logs why) when nothing could be written.
    static bool Save();
    /// Replaces the store with the content of its file, dropping unsaved changes. A missing
    /// file gives an empty store. A corrupt or unreadable file is logged, moved aside as
    /// "PlayerPrefs.json.corrupt" (".corrupt1", ... when an earlier one is kept) and gives an
    /// empty store; the answer is then false.
    static bool Load();
};

} // namespace engine
