#include "framework/data/KeywordEncryption.h"

#include "engine/app/Application.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/AppSetting.h"
#include "framework/data/FileManager.h"
#include "framework/kernel/CLog.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace GameFramework {

namespace {

struct KeywordState {
    std::map<std::string, std::string, std::less<>> map;
    std::optional<std::string> filePath;
};

KeywordState& State() {
    static KeywordState state;
    return state;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Space) - first + 1);
}

void AddEntries(std::string_view text) {
    auto& map = State().map;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (std::count(line.begin(), line.end(), '|') != 1) continue;
        const std::size_t bar = line.find('|');
        const std::string_view key = line.substr(0, bar);
        if (map.find(key) == map.end()) map.emplace(std::string(key), std::string(Trim(line.substr(bar + 1))));
    }
}

} // namespace

std::string KeywordEncryption::GetValue(std::string_view key) {
    const auto& map = State().map;
    const auto it = map.find(key);
    return it == map.end() ? std::string(key) : it->second;
}

const std::string& KeywordEncryption::FilePath() {
    auto& path = State().filePath;
    if (!path) path = engine::Application::StreamingAssetsPath() + "/" + AppSetting::PlatformName + "/" + std::string(FileName);
    return *path;
}

void KeywordEncryption::Reset() {
    State().map.clear();
    State().filePath.reset();
}

engine::Routine KeywordEncryption::LoadKeywords() {
    std::string address = FilePath();
    // Off Android the streaming assets are a plain folder, which a web request reads as a file address.
    if (address.find("://") == std::string::npos) address = "file://" + address;
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    const std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    co_await *operation;
    if (request->GetResult() != engine::WebRequestResult::Success) {
        CLog::Log("关键字：" + request->GetError());
        co_return;
    }
    std::string text;
    try {
        text = FileManager::Instance()->DecryptString(request->GetData());
    } catch (const std::exception& e) {
        // The caller waits for this routine to end, so a bad file ends it like a missing one.
        CLog::Error(std::string("关键字：") + e.what());
        co_return;
    }
    AddEntries(text);
}

} // namespace GameFramework
