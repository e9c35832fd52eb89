/*
 * Holds two lists of notifications keyed by id and hands them to the platform when the game is
 * paused, withdrawing them when it resumes. OnInit fills the fixed list and the replacement texts
 * from online parameters; game code then adds or reformats entries. Adding or reformatting only
 * changes the lists: SaveNotify is what schedules, called from the pause event and after a delayed
 * entry is removed. The two public flags decide which list SaveNotify goes through.
 */
#include "game/screens/boot/NotifyControl.h"

#include "engine/app/Application.h"
#include "engine/log/Debug.h"
#include "framework/kernel/MsgDispatcher.h"
#include "game/data/config/OnlineDataConfig.h"
#include "game/data/hub/GlobalEventType.h"
#include "sdk/tools/PermissionMgr.h"
#include "sdk/tools/SDKToolManager.h"

#include <algorithm>

namespace GMModule {

using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using Proj_ylm::GlobalEventType;

namespace {

// Empty pieces are kept, so "a##b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers must skip the empty ones themselves.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return pieces;
        from = at + 1;
    }
}

// Without a getter on the device the parameter reads as empty, the same as one that is not set.
std::string OnlineParam(const std::string& key) {
    auto& device = Proj_ylm::OnlineDataConfig::Device();
    return device.GetOnlineConfigParams ? device.GetOnlineConfigParams(key) : std::string();
}

} // namespace

// Both loaders run before the permission test because they set the flags it reads. Permission is
// skipped only when the fixed parameter is empty and the delayed one is "0".
void NotifyControl::OnInit() {
    MsgDispatcher::AddEventListener(GlobalEventType::GamePause, EventHandler::From(this, &NotifyControl::OnGamePause));
    scheduleFixed = LoadFixedNotifies();
    LoadDelayTexts();
    if (scheduleFixed || delayEnabled) Permission();
}

// The flags go back to their initial values too. LoadDelayTexts only ever turns delayEnabled off,
// so without the reset an earlier "0" would outlast a new OnInit.
void NotifyControl::OnDispose() {
    MsgDispatcher::RemoveEventListener(GlobalEventType::GamePause, EventHandler::From(this, &NotifyControl::OnGamePause));
    fixedNotifies.clear();
    delayNotifies.clear();
    delayTexts.clear();
    scheduleFixed = false;
    delayEnabled = true;
}

// Ids stay unique within a list: a known id has its notification replaced in its old position, a
// new one is appended.
void NotifyControl::Put(NotifyList& list, NotifyBase notify) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == notify.ID; });
    if (it != list.end()) it->second = std::move(notify);
    else list.emplace_back(notify.ID, std::move(notify));
}

void NotifyControl::AddDelayNotify(const std::string& id, std::int64_t unixSeconds, const std::string& title,
                                   const std::string& content) {
    if (!delayEnabled) return;
    engine::Debug::Log("【推送】新增" + id + " / " + std::to_string(unixSeconds) + " / " + title + " / " + content);
    std::string shownTitle = title;
    std::string shownContent = content;
    // A text from the online parameter wins over the caller's title and content. The log above
    // still shows the caller's own words.
    auto text = std::find_if(delayTexts.begin(), delayTexts.end(), [&](const auto& entry) { return entry.first == id; });
    if (text != delayTexts.end()) {
        shownTitle = text->second.title;
        shownContent = text->second.content;
    }
    AddDelayNotify(NotifyBase::MakeDelay(id, unixSeconds, shownTitle, shownContent));
}

// Takes a finished notification as it is, with no text replacement. It is stored even while
// delayed ones are off, but SaveNotify then leaves it out.
void NotifyControl::AddDelayNotify(NotifyBase notify) {
    scheduleFixed = true;
    Put(delayNotifies, std::move(notify));
}

// Raises the flag because SaveNotify passes over the fixed list without it, for instance when the
// online parameter was empty. An id already in the list is replaced.
void NotifyControl::AddAppNotify(NotifyBase notify) {
    scheduleFixed = true;
    Put(fixedNotifies, std::move(notify));
}

// The entry must already be in the list, and the formats count from the next SaveNotify on. Adding
// the same id again later replaces the whole entry, formats included.
void NotifyControl::ChangeFormat(NotifyType type, const std::string& id, const NotifyFormat& title, const NotifyFormat& content) {
    engine::Debug::Log("【推送】占位符推送" + std::string(type == NotifyType::Local ? "Local" : "Online") + "," + id);
    NotifyList& list = type == NotifyType::Local ? delayNotifies : fixedNotifies;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == id; });
    if (it == list.end()) return;
    it->second.FormatTittle = title;
    it->second.FormatContent = content;
}

// Empties the lists only; withdrawing what was already scheduled is left to ClearNotify.
void NotifyControl::ClearNotifyDic() {
    fixedNotifies.clear();
    delayNotifies.clear();
}

void NotifyControl::ClearDelayNotifyByID(const std::string& id) {
    auto it = std::find_if(delayNotifies.begin(), delayNotifies.end(), [&](const auto& entry) { return entry.first == id; });
    if (it == delayNotifies.end()) return;
    // The withdrawal in SaveNotify covers all ids at once, so the remaining entries have to be
    // scheduled again.
    delayNotifies.erase(it);
    SaveNotify();
}

// Withdrawing must come first, as afterwards it would take back what the loops have just
// scheduled. The lists are kept, so the next pause goes through the same entries again.
void NotifyControl::SaveNotify() {
    ClearNotify();
    engine::Debug::Log("【推送】保存 固定推送个数" + std::to_string(fixedNotifies.size()) + " 延迟推送个数" +
                       std::to_string(delayNotifies.size()));
    if (scheduleFixed)
        for (auto& [id, notify] : fixedNotifies) notify.Notify();
    if (delayEnabled)
        for (auto& [id, notify] : delayNotifies) notify.Notify();
}

void NotifyControl::ClearNotify() {
    // Only the Android side withdraws by id; the empty id stands for all.
    if (engine::Application::Platform() == engine::RuntimePlatform::Android) Sdk::SDKToolManager::ClearNotify("");
}

void NotifyControl::Permission() {
    ClearNotify();
    Sdk::PermissionMgr::DefineRequestPermission(Sdk::PermissionType::Push);
}

// The result tells whether the parameter had any text, not whether an entry was usable: "#" alone
// returns true and adds nothing. Of two entries with the same id the later one stays.
bool NotifyControl::LoadFixedNotifies() {
    const std::string text = OnlineParam("CommonLocalNotify");
    engine::Debug::Log("【推送】固定推送在线参数" + text);
    if (text.empty()) return false;
    for (const std::string& entry : Split(text, '#')) {
        if (entry.empty()) continue;
        std::string error;
        if (std::optional<NotifyBase> notify = NotifyBase::FromOnline(entry, error)) Put(fixedNotifies, std::move(*notify));
        else engine::Debug::LogError("【推送】CommonLocalNotify 条目有误，已跳过（" + error + "）：" + entry);
    }
    return true;
}

void NotifyControl::LoadDelayTexts() {
    const std::string text = OnlineParam("CommonDelayNotify");
    if (text == "0") {
        delayEnabled = false;
        return;
    }
    if (!text.empty()) {
        for (const std::string& entry : Split(text, '#')) {
            if (entry.empty()) continue;
            const std::vector<std::string> fields = Split(entry, ';');
            // An entry is id, title and content: "7;Hi;Back" passes, and so does "7;Hi;" with an
            // empty content. "7;Hi" has two fields and a further ";" inside a text makes four, so
            // both are skipped.
            if (fields.size() != 3) {
                engine::Debug::LogError("【推送】CommonDelayNotify 条目有误，已跳过（应有3个字段，实有" + std::to_string(fields.size()) +
                                        "个）：" + entry);
                continue;
            }
            auto it = std::find_if(delayTexts.begin(), delayTexts.end(), [&](const auto& e) { return e.first == fields[0]; });
            if (it != delayTexts.end()) it->second = {fields[1], fields[2]};
            else delayTexts.emplace_back(fields[0], DelayText{fields[1], fields[2]});
        }
    }
    engine::Debug::Log("【推送】延迟推送在线参数" + text + " / " + (delayEnabled ? "True" : "False"));
}

// The first argument is true when focus is lost. An event without arguments, or without a bool in
// first place, is ignored.
void NotifyControl::OnGamePause(const GameFramework::ObjectArray* args) {
    if (!args || args->empty()) return;
    const bool* lost = (*args)[0].As<bool>();
    if (!lost) return;
    if (*lost) SaveNotify();
    else ClearNotify();
}

} // namespace GMModule
