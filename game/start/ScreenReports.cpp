/*
 * Turns the UI module's open and close messages into reports. Opened notes when a screen appeared
 * and which one came before it; Closed uses that time to work out how long it was up. The two
 * handlers share the file-level variables below, and Listen connects them.
 */
#include "game/start/ScreenReports.h"

#include "engine/time/Time.h"
#include "framework/kernel/GlobalEventType.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/BaseUI.h"
#include "sdk/report/ReportManager.h"

#include <map>
#include <string>

namespace Proj_ylm {

using GameFramework::BaseUI;
using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;

namespace {
// Empty until the first screen opens, and not changed by closing: open A, open B, close B, open A
// again reports B as the previous screen.
std::string g_lastOpened;
// The pointer serves only as a key and is not followed through the map. Closing a screen erases
// its entry.
std::map<const BaseUI*, double> g_openedAt;

const BaseUI* ScreenOf(const ObjectArray* args) {
    if (!args || args->empty()) return nullptr;
    // The first argument has to hold exactly a BaseUI pointer; with anything else the message is
    // ignored.
    BaseUI* const* screen = (*args)[0].As<BaseUI*>();
    return screen ? *screen : nullptr;
}

void Opened(const ObjectArray* args) {
    const BaseUI* screen = ScreenOf(args);
    if (!screen) return;
    const std::string name = screen->ClassName();
    g_openedAt[screen] = engine::Time::RealtimeSinceStartup();
    Sdk::ReportManager::Instance()->NewReportOpenUI(name, "", g_lastOpened, "");
    g_lastOpened = name;
}

void Closed(const ObjectArray* args) {
    const BaseUI* screen = ScreenOf(args);
    if (!screen) return;
    int seconds = 0;
    if (auto it = g_openedAt.find(screen); it != g_openedAt.end()) {
        // Whole seconds, rounded down: opened at 10.0 and closed at 13.9 gives 3. A screen with no
        // noted opening reports 0.
        seconds = static_cast<int>(engine::Time::RealtimeSinceStartup() - it->second);
        g_openedAt.erase(it);
    }
    Sdk::ReportManager::Instance()->NewReportCloseUI(screen->ClassName(), seconds, "");
}
} // namespace

void ScreenReports::Listen() {
    const EventHandler opened = EventHandler::From(&Opened), closed = EventHandler::From(&Closed);
    // Removing first keeps one registration per message however often Listen is called; otherwise
    // a second call would report each screen twice.
    MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::OpenUI, opened);
    MsgDispatcher::RemoveEventListener(GameFramework::GlobalEventType::CloseUI, closed);
    MsgDispatcher::AddEventListener(GameFramework::GlobalEventType::OpenUI, opened);
    MsgDispatcher::AddEventListener(GameFramework::GlobalEventType::CloseUI, closed);
}

} // namespace Proj_ylm
