#pragma once

#include "framework/data/UserVariable.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace GameFramework {

/// The user's settings and small counters as one key-value store (keys in UserDataKey, read
/// through GlobalData). Everything lives in memory from OnInit on and is written whole, as the
/// plain JSON file "UserData.txt" in the user-data folder, by OnSave. Static; main thread.
class UserDataPrefs {
public:
    /// Client error code of a user-data file that is missing or cannot be read.
    static constexpr int UserDataReadError = 1001;
    /// Name of the file in the user-data folder.
    static constexpr std::string_view FileName = "UserData.txt";

    // Lifecycle
    /// First call: creates the store and loads the file (a missing or bad file gives an empty
    /// store and reports 1001; a bad one, which includes text that is not UTF-8 and a folder
    /// or other non-file in its place, is kept aside first), and makes GamePath take the
    /// user's folder from the stored login user id (LoginUserFolder). Later calls only log.
    static void OnInit();
    /// Whether OnInit has run.
    static bool IsInitialised();
    /// Writes the file when its content changed since the last successful write; nothing while
    /// saving is switched off (DataManagerPool::SetSaveDisabled) or before OnInit.
    static void OnSave();
    /// Path of "UserData.txt" (in GamePath's UserDataPath; building the layout may throw).
    static std::string FilePath();

    // Reading (defaults before OnInit and for keys without a record)
    /// The integer part of the key's record, or `defaultValue`.
    static int GetInt(std::string_view key, int defaultValue = 0);
    /// The float part of the key's record, or `defaultValue`.
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    /// The text part of the key's record when it was set, or `defaultValue`.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    /// Whether the store holds a record for the key; false before OnInit.
    static bool HasKey(std::string_view key);
    /// The records in the order in which their keys were first stored.
    static std::vector<UserVariable> Records();

    // Writing (nothing before OnInit or for an empty key)
    /// Sets the integer part of the key's record.
    static void SetInt(std::string_view key, int value);
    /// Sets the float part of the key's record; a non-finite value is refused (logged), since
    /// the file could not be read back.
    static void SetFloat(std::string_view key, float value);
    /// Sets the text part of the key's record; no value changes nothing.
    static void SetString(std::string_view key, std::optional<std::string> value);
    /// Removes the key's record when present.
    static void DeleteKey(std::string_view key);
    /// Removes every record; the file changes at the next save.
    static void DeleteAll();

    /// Forgets the store and the digest of the last write (tests, a new boot).
    static void Reset();

private:
    using Value = std::variant<int, float, std::string>;

    static void SetVariable(std::string_view key, Value value);
    static void Load();
};

} // namespace GameFramework
