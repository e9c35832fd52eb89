#pragma once
// Helpers of the persistence tests: a private temporary folder, a recording SDK layer, a
// console capture and whole-file reads and writes.

#include "engine/log/Debug.h"
#include "framework/kernel/SdkServices.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace datatest {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

/// A fresh folder under the system's temporary folder, named after the running test; removed
/// (permissions restored first) when the object goes.
class TempFolder {
public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("gf-data-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                           info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_path = fs::temp_directory_path() / name;
        Remove();
        fs::create_directories(m_path);
    }
    ~TempFolder() { Remove(); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return m_path; }
    /// The path of `relative` inside the folder, as a string.
    std::string operator/(std::string_view relative) const { return (m_path / relative).string(); }

private:
    void Remove() {
        std::error_code ec;
        if (!fs::exists(m_path, ec)) return;
        for (auto it = fs::recursive_directory_iterator(m_path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }

    fs::path m_path;
};

inline Bytes ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteText(const fs::path& path, std::string_view text) { WriteBytes(path, BytesOf(text)); }

inline std::string ReadText(const fs::path& path) {
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

/// The SDK layer as the tests see it: every report and toast is recorded.
class RecordingSdk : public GameFramework::SdkServices {
public:
    struct Report {
        int code;
        std::string message;
    };

    void Reportclient_error(int code, const std::string& message) override { reports.push_back({code, message}); }
    void ShowToast(const std::string& message) override { toasts.push_back(message); }
    void WebGlSetStringSync(const std::string& key, const std::string& value) override { storage[key] = value; }
    std::string WebGlGetStringSync(const std::string& key, const std::string& defaultValue) override {
        auto it = storage.find(key);
        return it == storage.end() ? defaultValue : it->second;
    }

    std::vector<Report> reports;
    std::vector<std::string> toasts;
    std::map<std::string, std::string> storage;
};

/// Installs a RecordingSdk while it lives.
class ScopedSdk {
public:
    ScopedSdk() : m_sdk(std::make_shared<RecordingSdk>()) { GameFramework::SdkServices::Install(m_sdk); }
    ~ScopedSdk() { GameFramework::SdkServices::Install(nullptr); }
    ScopedSdk(const ScopedSdk&) = delete;
    ScopedSdk& operator=(const ScopedSdk&) = delete;

    RecordingSdk& operator*() const { return *m_sdk; }
    RecordingSdk* operator->() const { return m_sdk.get(); }

private:
    std::shared_ptr<RecordingSdk> m_sdk;
};

/// Collects console lines from every thread while it lives; the echo is off meanwhile, since
/// these tests provoke errors on purpose.
class ConsoleCapture {
public:
    struct Line {
        std::string text;
        engine::LogType type;
    };

    ConsoleCapture() {
        engine::Debug::SetEcho(false);
        m_id = engine::Debug::AddListener(
            [this](const std::string& text, engine::LogType type) {
                std::lock_guard lock(m_mutex);
                m_lines.push_back({text, type});
            },
            true);
    }
    ~ConsoleCapture() {
        engine::Debug::RemoveListener(m_id);
        engine::Debug::SetEcho(true);
    }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    /// Whether a line of `type` contains `fragment`.
    bool Has(engine::LogType type, std::string_view fragment) const {
        std::lock_guard lock(m_mutex);
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const Line& l) { return l.type == type && l.text.find(fragment) != std::string::npos; });
    }
    /// Whether a line of any type contains `fragment`.
    bool Has(std::string_view fragment) const {
        std::lock_guard lock(m_mutex);
        return std::any_of(m_lines.begin(), m_lines.end(), [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
    }
    /// Lines of `type` containing `fragment`.
    int Count(engine::LogType type, std::string_view fragment) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(), [&](const Line& l) {
            return l.type == type && l.text.find(fragment) != std::string::npos;
        }));
    }
    /// Lines of any type containing `fragment`.
    int Count(std::string_view fragment) const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(std::count_if(m_lines.begin(), m_lines.end(),
                                              [&](const Line& l) { return l.text.find(fragment) != std::string::npos; }));
    }
    /// A copy of every line so far.
    std::vector<Line> Lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }
    bool HasError(std::string_view fragment) const { return Has(engine::LogType::Error, fragment); }
    int ErrorCount() const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(
            std::count_if(m_lines.begin(), m_lines.end(), [](const Line& l) { return l.type == engine::LogType::Error; }));
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    int m_id = 0;
};

/// The folder of the committed test data: $GF_TEST_DATA, or tests/data of this source tree.
inline fs::path TestDataFolder() {
    if (const char* env = std::getenv("GF_TEST_DATA"); env && *env) return env;
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

/// One known answer of the XXTEA byte cipher.
struct XxteaVector {
    Bytes plain;
    bool textKey = false;
    std::string keyText;  ///< UTF-8, when textKey
    Bytes keyBytes;       ///< when not textKey
    Bytes cipher;
};

inline Bytes FromHex(std::string_view hex) {
    Bytes out;
    if (hex == "-") return out;
    auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return out;
}

/// The vectors of xxtea_vectors.txt ("<plain hex> <text:|bytes:key hex> <cipher hex>" lines).
inline std::vector<XxteaVector> LoadXxteaVectors() {
    std::ifstream in(TestDataFolder() / "xxtea_vectors.txt");
    std::vector<XxteaVector> vectors;
    std::string plain, key, cipher;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        fields >> plain >> key >> cipher;
        XxteaVector v;
        v.plain = FromHex(plain);
        v.cipher = FromHex(cipher);
        v.textKey = key.rfind("text:", 0) == 0;
        const Bytes keyBytes = FromHex(key.substr(key.find(':') + 1));
        if (v.textKey) v.keyText.assign(keyBytes.begin(), keyBytes.end());
        else v.keyBytes = keyBytes;
        vectors.push_back(std::move(v));
    }
    return vectors;
}

} // namespace datatest
