#pragma once
// Sections: module contract; screens by class; closing; nodes and canvas; loading templates.

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameModule.h"
#include "framework/kernel/ModulePriority.h"
#include "framework/ui/BaseUI.h"
#include "framework/ui/EUINode.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::bundlepkg {
class AssetHandle;
}

namespace GameFramework {

class IResCallBackInfo;
class ResourcesInfo;

/// The UI framework module: finds the canvas tagged "GFUICanvas", loads the UI root
/// "UI/UIRoot" under it (ready only once it has loaded), hands out the layer nodes, keeps the
/// registry of open screens by class name, opens and closes screens and runs the standard
/// open and close animations. Main thread.
class UIModule : public GameFrameModule {
    ENGINE_TYPE("GameFramework.UIModule")

public:
    /// Screens by class name, in the order they were registered.
    using UIRegistry = std::vector<std::pair<std::string, std::shared_ptr<BaseUI>>>;
    /// Called when a screen's template has loaded: the inactive copy and, on the classic back
    /// end, its load info.
    using LoadComplete = std::function<void(engine::GameObject*, std::shared_ptr<ResourcesInfo>)>;

    // Module contract
    int Priority() const override { return ModulePriority::UIModule; }
    void Init(const ObjectArray& args) override;
    void Start() override {}
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    /// Disposes every screen, empties the registry and destroys the canvas.
    void Shutdown() override;

    // Settings and scene
    /// Window sorting orders step by 200 from 100 instead of by 3 from 10.
    bool UIWindowCanvasSortingOrderBy300 = false;
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::RectTransform> UIRoot;
    engine::Ref<engine::Camera> UICamera;
    /// Offered to callers; the module only empties it.
    static inline std::vector<std::shared_ptr<BaseUI>> OpenUIStack;

    // Screens by class
    /// The registered screen of class T, or a new one, registered and opening.
    template <class T>
    T* Show(ObjectArray args = {}) {
        const std::string name(engine::ShortTypeName(T::StaticTypeName()));
        if (BaseUI* found = Find(name)) return dynamic_cast<T*>(found);
        std::shared_ptr<T> ui;
        try {
            ui = std::make_shared<T>();
        } catch (const std::exception& e) {
            CLog::Error(std::string(e.what()));
            return nullptr;
        }
        Register(name, ui);
        OpenRegistered(ui.get(), std::move(args));
        return ui.get();
    }
    /// The same for the class nameSpace + "." + className from the type registry; null (logged)
    /// when there is no such screen class.
    BaseUI* Open(const std::string& nameSpace, const std::string& className, ObjectArray args = {});
    template <class T>
    T* GetUI() const {
        return dynamic_cast<T*>(Find(std::string(engine::ShortTypeName(T::StaticTypeName()))));
    }
    BaseUI* GetUI(const std::string& name) const { return Find(name); }
    template <class T>
    void Refresh() {
        if (T* ui = GetUI<T>()) ui->Refresh();
    }
    template <class T>
    void SetActive(bool visible) {
        if (T* ui = GetUI<T>()) ui->SetVisible(visible);
    }
    const UIRegistry& UIList() const { return m_uiList; }
    /// Highest window index among UIWindow screens whose object exists; 0 for none.
    int GetWindowNum() const;

    // Closing
    template <class T>
    void Close() { CloseForName(std::string(engine::ShortTypeName(T::StaticTypeName()))); }
    void CloseForName(const std::string& name);
    template <class T>
    void CloseAllExclude() { CloseAllExcludeName(std::string(engine::ShortTypeName(T::StaticTypeName()))); }
    void CloseAllExcludeName(const std::string& name);
    void CloseAll();
    void CloseAllNow();

    // Nodes and canvas
    /// The layer node of that name under the root (cached); the canvas's transform, logged
    /// once, when there is none.
    engine::Transform* _GetUINode(const std::string& name);
    engine::Canvas* Canvas();
    engine::GameObject* Loading();
    /// Refreshes every IUILang under the canvas (inactive ones too), last found first.
    void RefreshLang();

    // Loading and animation
    /// Loads "UI/" + uiPath under the node, stretched and inactive, and calls LoadComplete two
    /// frames later. Answers the package handle on the asset-package back end, else null.
    std::shared_ptr<platform::bundlepkg::AssetHandle> LoadUI(const std::string& uiPath, const std::string& uiNode,
                                                             LoadComplete loadComplete);
    /// The standard animation of a screen object: 0.35 s fade out, 0.2 s scale out, 0.5 s otherwise.
    static engine::Routine UIAnim(engine::GameObject* target, EUIAnim anim);

private:
    BaseUI* Find(const std::string& name) const;
    void Register(const std::string& name, std::shared_ptr<BaseUI> ui);
    void OpenRegistered(BaseUI* ui, ObjectArray args);
    void OnUIRootLoaded(engine::GameObject* root);
    void PlaceLoaded(engine::GameObject* copy, const std::string& uiNode);
    static engine::Routine InvokeAfterTwoFrames(std::function<void()> action);

    UIRegistry m_uiList;
    std::map<std::string, engine::Ref<engine::Transform>, std::less<>> m_uiNodes;
    engine::Ref<engine::Canvas> m_canvas;
    engine::Ref<engine::GameObject> m_loading;
};

} // namespace GameFramework
