#include "framework/startup/GameFrameWorkMono.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Debug.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequestAsyncOperation.h"
#include "framework/data/CipherKeys.h"
#include "framework/data/DataCipher.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

namespace GameFramework {

namespace {

engine::Ref<GameFrameWorkMono> g_instance;
std::atomic<std::thread::id> g_mainThreadId{};

std::vector<std::uint8_t> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) throw GameFrameworkException("odd number of hex digits");
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw GameFrameworkException(std::string("not a hex digit: '") + c + "'");
    };
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) << 4 | nibble(hex[i + 1])));
    return bytes;
}

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

} // namespace

std::string_view PauseSourceName(PauseSource source) {
    switch (source) {
    case PauseSource::AppFocus: return "AppFocus";
    case PauseSource::AppPause: return "AppPause";
    case PauseSource::ActiveTriggerPause: return "ActiveTriggerPause";
    }
    return "Unknown";
}

// ---- Instance and start-up -----------------------------------------------------------------

GameFrameWorkMono* GameFrameWorkMono::Instance() {
    if (g_instance) return g_instance.Get();
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go) go = engine::GameObject::Create(std::string(ObjectName));
    engine::SceneManager::DontDestroyOnLoad(go);
    g_instance = go->GetOrAddComponent<GameFrameWorkMono>();
    // An arbiter that does not exist (yet, or any more) is inactive and holds no pause.
    GameFrameEntry::SetPauseArbiter(
        [](bool pause) {
            if (GameFrameWorkMono* arbiter = FindInstance(); arbiter && arbiter->IsActive())
                arbiter->SetPause(pause, PauseSource::ActiveTriggerPause);
        },
        [] {
            const GameFrameWorkMono* arbiter = FindInstance();
            return arbiter && arbiter->GetPauseState() == PauseState::Pause;
        });
    return g_instance.Get();
}

GameFrameWorkMono* GameFrameWorkMono::FindInstance() { return g_instance.Get(); }

void GameFrameWorkMono::Init() {
    engine::Debug::Log("初始化GameFrameWorkMono");
    Instance()->isActive = true;
    const std::thread::id self = std::this_thread::get_id();
    g_mainThreadId.store(self);
    CLog::SetMainThreadId(self);
}

std::thread::id GameFrameWorkMono::MainThreadId() { return g_mainThreadId.load(); }

// ---- Focus and pause -----------------------------------------------------------------------

void GameFrameWorkMono::OnApplicationFocus(bool hasFocus) {
    if (!isActive) return;
    SetFocus(hasFocus);
    SetPause(!hasFocus, PauseSource::AppFocus);
}

void GameFrameWorkMono::OnApplicationPause(bool paused) {
    if (!isActive) return;
    SetPause(paused, PauseSource::AppPause);
}

void GameFrameWorkMono::SetFocus(bool focus) {
    if (focus == isFocus) return;
    isFocus = focus;
    MsgDispatcher::SendMessage(GlobalEventType::GameFocus, ObjectArray{focus});
}

void GameFrameWorkMono::SetPause(bool pause, PauseSource source) {
    if (!isActive) return;
    if (pause) {
        if (pauseState == PauseState::Normal) {
            pauseState = PauseState::Pause;
            pauseSource = source;
            MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, ObjectArray{true, source});
        } else if (source > pauseSource) {
            pauseSource = source;
        }
        return;
    }
    if (pauseState == PauseState::Normal || source < pauseSource) return;
    pauseState = PauseState::Normal;
    if (source == pauseSource) {
        CLog::FrameworkLog("GamePause：游戏继续  来源[" + std::string(PauseSourceName(source)) + "]");
    } else {
        CLog::FrameworkLog("GamePause：被更高优先级来源解除暂停  来源[" + std::string(PauseSourceName(source)) +
                           "]  当前状态来源[" + std::string(PauseSourceName(pauseSource)) + "]");
    }
    // The message names the source that held the pause, not the one that lifted it.
    MsgDispatcher::SendMessage(GlobalEventType::NewGamePause, ObjectArray{false, pauseSource});
}

// ---- Domain table --------------------------------------------------------------------------

std::string GameFrameWorkMono::DomainTableAddress() {
    try {
        return DataCipher::DecryptText(FromHex(DomainTableAddressCipher));
    } catch (const std::exception& e) {
        CLog::Error("加载域名表：域名表地址无法解密，" + std::string(e.what()));
        return {};
    }
}

void GameFrameWorkMono::SetDomainTableAddress(std::string_view address) {
    const std::vector<std::uint8_t> plain(address.begin(), address.end());
    DomainTableAddressCipher = ToHex(XXTEAHelper::Encrypt(plain, CipherKeys::PackageKey));
}

engine::RoutineHandle GameFrameWorkMono::LoadDomainTable() { return StartRoutine(ReadDomainConfig(DomainTableAddress())); }

std::string GameFrameWorkMono::GetDomain(std::string_view group, DType type, std::string_view businessName) const {
    return domainData.GetValue(group, type, businessName);
}

engine::Routine GameFrameWorkMono::ReadDomainConfig(std::string address) {
    CLog::FrameworkLog("加载域名表：ReadDomainConfig");
    const std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(address);
    const std::shared_ptr<engine::WebRequestAsyncOperation> operation = request->SendWebRequest();
    co_await *operation;
    if (request->GetResult() != engine::WebRequestResult::Success) co_return;
    try {
        const std::string text = DataCipher::DecryptText(request->GetData());
        CLog::FrameworkLog("加载域名表成功");
        domainData = DomainData::Parse(text);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("加载域名错误:") + e.what());
    }
}

} // namespace GameFramework
