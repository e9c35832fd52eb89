// Sections: store registry -> file format -> load and save -> public API.
#include "engine/app/PlayerPrefs.h"

#include "engine/app/Application.h"
#include "engine/io/JsonDepth.h"
#include "engine/io/SafeFile.h"
#include "engine/log/Debug.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>
#include <variant>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// ---- Store registry

/// The alternative index is the kind of the key.
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// `loaded` turns true at the first load attempt, even a failed one, so a bad file is reported once
// and not on every access. From then on `values` is what the process sees, whatever the disk
// holds.
struct Store {
    bool loaded = false;
    Values values;
};

// The one mutex guards the map and the contents of each store in it. Map nodes do not move, so a
// `Store&` taken under the lock stays valid when other folders are added.
struct Registry {
    std::mutex mutex;
    std::map<std::string, Store, std::less<>> stores;  ///< by persistent folder
};

// Built on the first call, which the language makes thread-safe, so the registry also works when
// preferences are used during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// Errors gathered under the registry lock and logged after it is released, so a log listener
/// may use PlayerPrefs without deadlocking. Declare it before the lock.
class PendingErrors {
public:
    PendingErrors() = default;
    // A copy would log the same lines a second time when it is destroyed.
    PendingErrors(const PendingErrors&) = delete;
    PendingErrors& operator=(const PendingErrors&) = delete;
    // Destructors are noexcept, so an exception leaving this one would end the process. Each line
    // has its own try, and a failure on one does not lose the rest.
    ~PendingErrors() {
        for (const std::string& line : m_lines) {
            try {
                Debug::LogError(line);
            } catch (...) {
                // Nothing sensible is left to do when logging itself fails.
            }
        }
    }
    void Add(std::string line) { m_lines.push_back(std::move(line)); }

private:
    std::vector<std::string> m_lines;
};

fs::path FileOf(const std::string& folder) { return fs::path(folder) / PlayerPrefs::FileName; }

// The strict mode of dump() throws type_error on malformed UTF-8, which makes it the validator.
// Keys and strings are checked on entry, so one bad text cannot make a later save of the whole
// store fail.
bool IsValidUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

// ---- File format
// {"ints": {key: int}, "floats": {key: number or "NaN"/"Infinity"/"-Infinity"}, "strings": {key: string}}
// JSON has no non-finite numbers, hence the names. Unknown top-level members are ignored.

Json FloatToJson(float value) {
    // dump() would write a non-finite number as null, which FloatFromJson refuses.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Widening to double is exact, so the digits written read back as the same float: 0.1f is
    // stored as 0.10000000149011612 and narrows to 0.1f again.
    return static_cast<double>(value);
}

bool FloatFromJson(const Json& json, float& out) {
    if (json.is_number()) {
        double d = json.get<double>();
        // A finite double beyond the float range has no defined conversion. 1e39 is refused here,
        // since the largest float is about 3.4e38.
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (json.is_string()) {
        const auto& s = json.get_ref<const std::string&>();
        if (s == "NaN") out = std::numeric_limits<float>::quiet_NaN();
        else if (s == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    return false;
}

// Each section starts as an explicit object. A default Json is null, and a store without floats
// would then write "floats": null, which FromJson rejects as not an object.
Json ToJson(const Values& values) {
    Json ints = Json::object();
    Json floats = Json::object();
    Json strings = Json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) ints[key] = *i;
        else if (const float* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
        else strings[key] = std::get<std::string>(value);
    }
    return Json{{"ints", std::move(ints)}, {"floats", std::move(floats)}, {"strings", std::move(strings)}};
}

/// Reads the file format into `out`; on failure answers why.
std::string FromJson(const Json& json, Values& out) {
    if (!json.is_object()) return "not a JSON object";
    // Entries gather in a local map and reach `out` only when all three sections were read, so a
    // failure halfway leaves `out` as it was.
    Values values;
    // Reads one section, with `read` converting a single item; an empty answer means success. An
    // absent section is fine. The sections share one map, so {"ints": {"a": 1}, "floats": {"a":
    // 2}} fails because "a" would have two kinds.
    auto section = [&](const char* name, auto&& read) -> std::string {
        auto it = json.find(name);
        if (it == json.end()) return {};
        if (!it->is_object()) return std::string("member \"") + name + "\" is not an object";
        for (const auto& entry : it->items()) {
            const std::string& key = entry.key();
            Value value;
            if (!read(entry.value(), value)) return std::string("bad value for key \"") + key + "\" in \"" + name + "\"";
            if (!values.emplace(key, std::move(value)).second) return "key \"" + key + "\" appears in two sections";
        }
        return {};
    };
    std::string error = section("ints", [](const Json& item, Value& value) {
        if (!item.is_number_integer()) return false;
        // The parser keeps non-negative integers as unsigned, so they are compared unsigned:
        // 3000000000 exceeds 2147483647 and is refused. Going through int64 first could turn a
        // huge value negative. -5 takes the signed path below.
        if (item.is_number_unsigned()) {
            auto u = item.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
            value = static_cast<int>(u);
            return true;
        }
        auto i = item.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        value = static_cast<int>(i);
        return true;
    });
    if (error.empty()) {
        error = section("floats", [](const Json& item, Value& value) {
            float f = 0.0f;
            // Whole numbers are accepted too, so a hand-written 2 loads as 2.0f.
            if (!FloatFromJson(item, f)) return false;
            value = f;
            return true;
        });
    }
    if (error.empty()) {
        error = section("strings", [](const Json& item, Value& value) {
            if (!item.is_string()) return false;
            value = item.get<std::string>();
            return true;
        });
    }
    if (error.empty()) out = std::move(values);
    return error;
}

// ---- Load and save

void SetAside(const fs::path& file, const std::string& reason, PendingErrors& errors) {
    std::string why;
    const std::string aside = SafeFile::MoveAside(file.string(), ".corrupt", &why);
    if (aside.empty()) {
        errors.Add("PlayerPrefs: " + file.string() + " " + reason + "; it could not be moved aside (" + why +
                   "); starting with empty preferences");
    } else {
        errors.Add("PlayerPrefs: " + file.string() + " " + reason + "; kept it as " + aside +
                   " and started with empty preferences");
    }
}

/// Fills `store` from the file of `folder`; false when the file was corrupt or unreadable.
bool LoadStore(Store& store, const std::string& folder, PendingErrors& errors) {
    // Set before any early return, so each outcome counts as loaded. Clearing the values here as
    // well lets Load drop unsaved changes even when the file is missing or bad.
    store.loaded = true;
    store.values.clear();
    if (folder.empty()) return true;  // no persistent folder: the store lives in memory only
    fs::path file = FileOf(folder);

    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    // Tested before `ec`, because status() may set `ec` for a missing file too, and a first run
    // must not be reported as an error.
    if (status.type() == fs::file_type::not_found) return true;  // nothing saved yet
    if (ec) {
        // Something stands there (a link that cannot be followed); the next save would replace it.
        SetAside(file, "cannot be read (" + ec.message() + ")", errors);
        return false;
    }
    if (!fs::is_regular_file(status)) {
        SetAside(file, "is not a regular file", errors);
        return false;
    }

    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    // An empty file sets the fail bit on `text`, not on `in`, so it passes this test and is turned
    // away by the checks on the text.
    if (!in) {
        // Moved aside as well: the next save would otherwise replace it for good.
        SetAside(file, "cannot be read", errors);
        return false;
    }
    // Measured on the raw text, before a tree is built from it.
    if (!JsonTextDepthWithin(text.str())) {
        SetAside(file, "nests deeper than " + std::to_string(MaxJsonDepth) + " levels", errors);
        return false;
    }
    Json json = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        SetAside(file, "is not valid JSON", errors);
        return false;
    }
    // FromJson writes nothing on failure, so the store stays as empty as the clear above left it.
    if (std::string why = FromJson(json, store.values); !why.empty()) {
        SetAside(file, "is malformed (" + why + ")", errors);
        return false;
    }
    return true;
}

// Encodes the whole store in memory before touching the disk, so an encoding error cannot leave a
// partial file.
bool SaveStore(const Store& store, const std::string& folder, PendingErrors& errors) {
    if (folder.empty()) {
        errors.Add("PlayerPrefs.Save: no persistent data path is set; nothing was written");
        return false;
    }
    fs::path file = FileOf(folder);
    std::string text;
    try {
        // Both maps iterate in key order, so equal values give equal bytes; the comparison with
        // the existing file below relies on that.
        text = ToJson(store.values).dump(2) + "\n";
    } catch (const Json::exception& e) {
        errors.Add("PlayerPrefs.Save: cannot encode " + file.string() + ": " + e.what());
        return false;
    }
    // A file that already holds these very bytes is left alone: no rewrite, no flushes.
    if (SafeFile::Holds(file.string(), text)) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);  // a failure shows up as the write error below

    SafeFile::Error error;
    if (!SafeFile::WriteAllText(file.string(), text, &error)) {
        errors.Add("PlayerPrefs.Save: " + error.text + "; " + file.string() + " was left unchanged");
        return false;
    }
    return true;
}

/// Runs `fn(store, folder, errors)` under the lock on the store of the current persistent
/// folder, loading it first when this is its first use.
template <class Fn>
auto WithStore(Fn&& fn) {
    // The folder is looked up on each call. When it changes, the next call works on another store,
    // and the former one keeps its unsaved values in the registry.
    std::string folder = Application::PersistentDataPath();
    Registry& registry = TheRegistry();
    PendingErrors errors;
    std::lock_guard lock(registry.mutex);
    // Creates an unloaded store the first time a folder is seen.
    Store& store = registry.stores[folder];
    if (!store.loaded) LoadStore(store, folder, errors);
    // `fn` runs with the lock held and must not call PlayerPrefs, as the mutex is not recursive.
    // The plain `auto` return type hands back a value, so no reference into the store outlives the
    // lock.
    return fn(store, folder, errors);
}

// The key is checked before the lock is taken, so this error can be logged directly without
// PendingErrors.
template <class T>
void SetValue(const char* method, std::string_view key, T value) {
    if (!IsValidUtf8(key)) {
        Debug::LogError(std::string("PlayerPrefs.") + method + ": the key is not valid UTF-8; nothing was stored");
        return;
    }
    WithStore([&](Store& store, const std::string&, PendingErrors&) {
        // The transparent comparator finds a string_view without building a string; one is made
        // only for a new key. Assigning to a found entry also switches its kind: after SetInt("a",
        // 1), SetFloat("a", 2) leaves only the float.
        auto it = store.values.find(key);
        if (it == store.values.end()) store.values.emplace(std::string(key), Value(std::move(value)));
        else it->second = std::move(value);
    });
}

// `T` selects the kind to look for. The default may have a lighter type, such as string_view, and
// becomes a `T` only when it is needed.
template <class T, class Default>
T GetValue(std::string_view key, Default&& defaultValue) {
    return WithStore([&](Store& store, const std::string&, PendingErrors&) -> T {
        auto it = store.values.find(key);
        if (it == store.values.end()) return T(std::forward<Default>(defaultValue));
        // get_if gives null when the key holds another kind; nothing is converted, so an int read
        // as a float yields the default.
        if (const T* value = std::get_if<T>(&it->second)) return *value;
        return T(std::forward<Default>(defaultValue));
    });
}

} // namespace

// ---- Public API

void PlayerPrefs::SetInt(std::string_view key, int value) { SetValue("SetInt", key, value); }
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return GetValue<int>(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue("SetFloat", key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetValue<float>(key, defaultValue); }

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (!IsValidUtf8(value)) {
        // The key has not been checked yet, so a malformed one is shown as "?" to keep the log
        // line valid UTF-8.
        Debug::LogError("PlayerPrefs.SetString: the value for key \"" + std::string(IsValidUtf8(key) ? key : "?") +
                        "\" is not valid UTF-8; nothing was stored");
        return;
    }
    SetValue("SetString", key, std::string(value));
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return GetValue<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](Store& store, const std::string&, PendingErrors&) { return store.values.contains(key); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](Store& store, const std::string&, PendingErrors&) {
        // Deleting a missing key does nothing. Lookup and erase are separate steps because erasing
        // by string_view needs C++23.
        if (auto it = store.values.find(key); it != store.values.end()) store.values.erase(it);
    });
}

void PlayerPrefs::DeleteAll() {
    // On first use the file is loaded before the clear, so the store already counts as loaded and
    // a later read does not bring the old values back.
    WithStore([](Store& store, const std::string&, PendingErrors&) { store.values.clear(); });
}

bool PlayerPrefs::Save() {
    // The file is written under the lock, so other threads wait but cannot change the store
    // halfway. Saving an unused store loads it first and does not blank the file.
    return WithStore([](Store& store, const std::string& folder, PendingErrors& errors) {
        return SaveStore(store, folder, errors);
    });
}

bool PlayerPrefs::Load() {
    std::string folder = Application::PersistentDataPath();
    Registry& registry = TheRegistry();
    PendingErrors errors;
    std::lock_guard lock(registry.mutex);
    // Calls LoadStore directly, since WithStore would read the file twice for a store not yet
    // loaded.
    return LoadStore(registry.stores[folder], folder, errors);
}

} // namespace engine
