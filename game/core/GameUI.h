#pragma once

#include "engine/routine/Task.h"
#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/UIModule.h"

#include <string>

namespace Proj_ylm {

/// The match's shorthand for its screens on the UI module's window registry: a screen is
/// registered (and found by Get) from the moment it is opened, while its template loads.
class GameUI {
public:
    /// The registered screen of class T, or a new one, registered and opening with `args`.
    template <class T>
    static T* OpenUI(GameFramework::ObjectArray args = {}) {
        return Module()->Show<T>(std::move(args));
    }
    /// The registered screen of class T, or null.
    template <class T>
    static T* Get() {
        return Module()->GetUI<T>();
    }
    template <class T>
    static bool IsOpen() {
        return Get<T>() != nullptr;
    }
    template <class T>
    static void CloseUI() {
        Module()->Close<T>();
    }
    /// The same by class name, for screens this folder does not know by type (the game's
    /// screens sit above the match): the registered screen, or a new one from the type registry.
    static GameFramework::BaseUI* OpenUI(const std::string& className, GameFramework::ObjectArray args = {});
    static GameFramework::BaseUI* Get(const std::string& className);
    static bool IsOpen(const std::string& className) { return Get(className) != nullptr; }
    static void CloseUI(const std::string& className);
    static void Close(GameFramework::BaseUI* screen);
    /// Completes once `screen` has its template bound or was disposed (at once for null).
    static engine::Task<> WaitLoaded(GameFramework::BaseUI* screen);
    /// True once the UI module has its root and can place screens.
    static bool IsReady();

private:
    static GameFramework::UIModule* Module();
};

} // namespace Proj_ylm
