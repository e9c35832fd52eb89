#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "framework/kernel/Any.h"
#include "framework/ui/EUINode.h"
#include "framework/ui/UIObject.h"

#include <functional>
#include <memory>
#include <string>

namespace GameFramework {

class ResourcesInfo;

/// Base of every screen: loads its template "UI/" + UIPath() onto its layer node, gives a
/// window its drawing order, runs the open and close animations and tells the rest of the
/// system through "OpenUI", "CloseUI", "GF_LoadUIOver" and "GF_VisibleUI" (each with the
/// screen, BaseUI*). Screens are made and closed by UIModule.
class BaseUI : public UIObject {
    ENGINE_TYPE("GameFramework.BaseUI")

public:
    // Settings of a screen class (set in its constructor)
    EUINode UINode = EUINode::UIWindow;
    EUIAnim OpenAnim = EUIAnim::None;
    EUIAnim CloseAnim = EUIAnim::None;
    /// Show the loading overlay while the template loads.
    bool EnableLoading = false;
    /// Run by CloseSelf before the screen closes.
    std::function<void()> CloseAction;

    // State
    ObjectArray _args;
    int m_windowIndex = 0;
    std::shared_ptr<platform::bundlepkg::AssetHandle> m_handle;
    std::shared_ptr<ResourcesInfo> m_resInfo;

    // Opening and closing
    /// Loads the template and opens the screen with `args` (called by UIModule).
    void BeginOpen(ObjectArray args);
    /// Starts the close routine (called by UIModule).
    void StartClose();
    /// Closes at once: CloseBefore, disposed, object destroyed; no animation, message or release.
    void CloseNow();
    /// True (after sending "GF_LoadUIOver") once the object exists; else whether disposed.
    bool IsLoadedOrDisposed();

    // Arguments
    /// The first argument holding a T; T{} when there is none.
    template <class T>
    T GetArg() const {
        for (const Any& a : _args)
            if (const T* v = a.As<T>()) return *v;
        return T{};
    }
    /// Argument `index` as a T; T{} past the end or for none. Another type throws std::bad_any_cast.
    template <class T>
    T GetArg(int index) const {
        if (index < 0 || index >= static_cast<int>(_args.size())) return T{};
        const Any& a = _args[static_cast<std::size_t>(index)];
        if (!a.HasValue()) return T{};
        return a.Get<T>();
    }

    // Hooks
    virtual void Refresh() {}
    virtual void CloseBefore() {}
    virtual void showLoading();
    virtual engine::Routine CloseAnimCustomize();
    /// Runs CloseAction, then closes through UIModule.
    virtual void CloseSelf();
    /// Completes when IsLoadedOrDisposed first answers true (polled each frame).
    virtual engine::Task<> Await();
    virtual void OpenLater() {}
    virtual void closeLoading();
    virtual engine::Routine AwaitIEnumerator();
    virtual engine::Routine OpenAnimCustomize();
    /// Last segment of the class's namespace + "/" + the class name.
    virtual std::string UIPath() const;

    void SetVisible(bool visible) override;
    void VisibleBefore(bool /*visible*/) override {}
    void Dispose() override;

    /// The class name without namespace (the registry key).
    std::string ClassName() const { return std::string(engine::ShortTypeName(GetTypeName())); }
    /// UIPath for a full type name.
    static std::string PathOf(std::string_view fullTypeName);

private:
    void OnWindowLoaded(engine::GameObject* obj, std::shared_ptr<ResourcesInfo> info);
    void ApplyWindowOrder();
    static engine::Routine OpenRoutine(std::shared_ptr<BaseUI> self);
    static engine::Routine CloseRoutine(std::shared_ptr<BaseUI> self);
};

} // namespace GameFramework
