#include "framework/net/transfer/RemoteLogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/LocalClock.h"
#include "framework/kernel/SdkServices.h"
#include "framework/kernel/TimeHelper.h"
#include "framework/net/transfer/RemoteLogFilter.h"
#include "framework/net/transfer/RemoteLogReply.h"
#include "framework/net/transfer/WebRequestHeaders.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <utility>

#include <sys/random.h>

namespace GameFramework {

namespace {

const char* TypeName(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error: return "Error";
    case engine::LogType::Warning: return "Warning";
    case engine::LogType::Exception: return "Exception";
    case engine::LogType::Log: break;
    }
    return "Log";
}

/// 32 lower-case hexadecimal digits of a random (version 4) GUID.
std::string NewGuidText() {
    unsigned char bytes[16] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        std::random_device device;
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(device());
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    text.reserve(32);
    static constexpr char kDigits[] = "0123456789abcdef";
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

std::string CaptureTime() {
    const auto now = std::chrono::floor<std::chrono::seconds>(LocalClock::Now());
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(now - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

/// A bounded, printable excerpt of a collector answer for the log.
std::string Excerpt(const std::string& text) {
    constexpr std::size_t limit = 256;
    return text.size() <= limit ? text : text.substr(0, limit) + "...";
}

} // namespace

// ---- Instance and lifetime -----------------------------------------------------------------

RemoteLogManager* RemoteLogManager::Instance() {
    if (RemoteLogManager* live = s_instance.Get(); live && !live->IsDestroyRequested() && !live->GetGameObject()->IsDestroyRequested())
        return live;
    engine::GameObject* go = engine::GameObject::Find(ObjectName);
    if (!go || go->IsDestroyRequested()) go = engine::GameObject::Create(std::string(ObjectName));
    RemoteLogManager* manager = go->GetOrAddComponent<RemoteLogManager>();
    engine::SceneManager::DontDestroyOnLoad(go);
    s_instance = manager;
    return manager;
}

void RemoteLogManager::Awake() {
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
    SdkServices& sdk = SdkServices::Get();
    m_appVersion = sdk.GetVersionName();
    m_packageName = sdk.GetPackageName();
    m_zelId = sdk.GetZelId();
    m_listenerId = engine::Debug::AddListener([this](const std::string& text, engine::LogType type) { Capture(text, type); }, true);
}

void RemoteLogManager::OnDestroy() {
    // After this no capture runs: removal takes the console's lock the capture runs under.
    if (m_listenerId) engine::Debug::RemoveListener(m_listenerId);
    m_listenerId = 0;
    if (s_instance.Get() == this) s_instance.Reset();
}

void RemoteLogManager::SetCollectorUrl(const std::string& url) {
    if (!url.empty() && !url.starts_with("https://")) {
        CLog::Error("远程日志：收集地址必须是https：" + url);
        return;
    }
    m_collectorUrl = url;
    while (m_collectorUrl.ends_with('/')) m_collectorUrl.pop_back();
}

std::size_t RemoteLogManager::PendingLineCount() const {
    std::lock_guard lock(m_lock);
    return m_pending.size();
}

// ---- Capture (any thread) ---------------------------------------------------------------------

void RemoteLogManager::Capture(const std::string& text, engine::LogType type) {
    if (!CLog::isShowLog()) return;
    if (RemoteLogFilter::Withholds(text)) return;
    try {
        std::lock_guard lock(m_lock);
        if (m_pending.size() >= MaxPendingLines) return;
        // The engine keeps no stack traces, so the trace part is empty.
        m_lineBuilder.assign("Vexa:").append(TypeName(type)).append(RemoteLogFilter::MaskValue(text, m_deviceId)).append("\n\n");
        ++m_sequence;
        m_pending.push_back(MsgLogData{CaptureTime(), m_appVersion, m_packageName, m_deviceId, m_lineBuilder, m_zelId, m_sequence});
    } catch (const std::exception&) {
        // Out of memory or a clock outside the calendar: the line is lost, the caller is not.
    }
}

// ---- Frame ------------------------------------------------------------------------------------

void RemoteLogManager::Update() {
    if (!m_activated && !Activate()) return;
    if (!IsActive || !CLog::isShowLog()) return;
    SendStep();
    FailureCheck();
}

bool RemoteLogManager::Activate() {
    std::string deviceId = SdkServices::Get().GetDeviceId();
    if (deviceId.empty()) return false;
    {
        std::lock_guard lock(m_lock);
        m_deviceId = deviceId;
    }
    CLog::Log("获取到设备ID，激活远端日志");
    IsActive = true;
    m_activated = true;
    CLog::Log("远端日志工具初始化信息appVer=" + m_appVersion + " pkg=" + m_packageName + " zel_id=" + m_zelId + " 设备ID=" + deviceId);
    return true;
}

void RemoteLogManager::SendStep() {
    if (m_inFlight > MaxInFlight) {
        CLog::Warning("远程日志：发送数据过多");
        return;
    }
    const double now = engine::Time::TimeSinceStart();
    if (now < m_nextSendTime) return;
    m_nextSendTime = now + m_sendInterval;
    if (m_collectorUrl.empty()) return;

    std::string body;
    if (!m_retry.empty()) {
        body = std::move(m_retry.front());
        m_retry.pop_front();
    } else {
        std::vector<MsgLogData> lines;
        {
            std::lock_guard lock(m_lock);
            lines.swap(m_pending);
        }
        if (lines.empty()) return;
        body = BuildBody(lines);
    }
    ++m_inFlight;
    StartRoutine(Upload(std::move(body)));
}

std::string RemoteLogManager::BuildBody(const std::vector<MsgLogData>& lines) const {
    Message batch;
    batch.uuid = NewGuidText() + std::to_string(TimeHelper::ToTimestampLong(LocalClock::Now()));
    batch.data = lines;
    // Lines are engine text of any origin: bytes that are not UTF-8 become U+FFFD instead of throwing.
    return batch.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

engine::Routine RemoteLogManager::Upload(std::string body) {
    auto request = engine::WebRequest::Post(m_collectorUrl + std::string(CollectPath), std::vector<std::uint8_t>(body.begin(), body.end()));
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetMaxResponseBytes(MaxReplyBytes);
    request->SetCertificateAuthorityFile(m_caFile);
    const float timeout = m_timeout;
    request->SetTimeout(EngineTimeoutSeconds(timeout));
    request->SendWebRequest();
    const double started = engine::Time::UnscaledTime();
    // Named first: a capturing lambda written inside co_await is destroyed twice by GCC 12.
    auto finishedOrLate = [request, started, timeout] {
        return request->IsDone() || (timeout > 0.0f && engine::Time::UnscaledTime() - started >= timeout);
    };
    co_await engine::WaitUntil(finishedOrLate);
    --m_inFlight;

    bool accepted = false;
    if (!request->IsDone()) {
        request->Abort();
        CLog::Error("远程日志：发送失败Error:Timeout");
    } else if (request->IsNetworkError() || request->IsHttpError() || !request->GetError().empty()) {
        CLog::Error("远程日志：发送失败Error:" + request->GetError());
    } else {
        // The raw bytes: a garbled answer is shown as it came.
        const auto& data = request->GetData();
        const std::string text(data.begin(), data.end());
        if (auto reply = RemoteLogReply::Parse(text)) accepted = reply->code == "0";
        else CLog::Error("远程日志：解析回执错误：" + Excerpt(text));
    }
    if (accepted) m_latch = false;
    else OnRefused(std::move(body));
}

void RemoteLogManager::OnRefused(std::string body) {
    if (m_retry.size() < MaxRetryBodies) {
        m_retry.push_back(std::move(body));
        return;
    }
    CLog::Error("远程日志：已经超过最大失败存储容量");
    if (!m_latch) {
        m_latch = true;
        m_disableDeadline = engine::Time::TimeSinceStart() + DisableDelay;
    }
}

void RemoteLogManager::FailureCheck() {
    if (m_latch && engine::Time::TimeSinceStart() > m_disableDeadline) {
        CLog::Warning("远程日志:发送消息失败次数过多，停止远程日志模块");
        IsActive = false;
    }
}

} // namespace GameFramework
