/*
 * Binds an instance to a scene object, then serves its named outlets, its visibility and the
 * sprites it loads at run time. initSceneObject has to come first, since it fills the references
 * and the outlet map that the other methods read; before that, outlet lookups log and answer null.
 * Showing and hiding work on the object's scale, apart from its active state. Sprite handles stay
 * in a map keyed by target until a new sprite replaces them or ReleaseDynamicResLoad runs, which
 * is a separate call from Dispose.
 */
#include "framework/ui/UIObject.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/data/AppSetting.h"
#include "framework/data/ExtensionMethods.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/GameFrameEntry.h"
#include "framework/resources/YOResourcesModule.h"
#include "framework/ui/IUIoutlet.h"
#include "framework/ui/UIExtension.h"
#include "platform/bundlepkg/AssetHandle.h"

namespace GameFramework {

void UIObject::initSceneObject(engine::GameObject* obj) {
    sceneObject = obj;
    // Set before Normalize, which reaches the object through this reference; with a null obj it
    // stays empty and the scale is left alone.
    transform = obj ? obj->GetTransform() : nullptr;
    Normalize();
    rectTransform = obj ? obj->GetComponent<engine::RectTransform>() : nullptr;
    if (obj) {
        for (const auto& c : obj->GetAllComponents()) {
            auto* outlet = dynamic_cast<IUIoutlet*>(c.get());
            if (!outlet) continue;
            // Only the first outlet component found is read. When a name occurs twice the later
            // entry wins, and an entry that is not a GameObject is stored as null, which Get
            // reports as missing.
            for (const OutletInfo& info : outlet->OutletInfos())
                objectList[info.Name] = dynamic_cast<engine::GameObject*>(info.Object.Get());
            break;
        }
        obj->SetActive(true);
    }
    isInstance = true;
    InitializeComponent();
    Initialize();
    // Applies the remembered flag, so a base SetVisible(false) made before binding, which had no
    // object to scale, takes effect here.
    SetVisible(m_isVisible);
    InitializeSkin();
    Awake();
}

engine::GameObject* UIObject::Get(const std::string& name) const {
    auto it = objectList.find(name);
    if (it == objectList.end() || !it->second) {
        CLog::Error("未找到SceneObject对象,请在UIOutlet中设置:" + name);
        return nullptr;
    }
    return it->second.Get();
}

void UIObject::LogMissingChild(engine::Transform* parent, const std::string& path, std::string_view typeName) {
    CLog::Error("父对象[" + (parent ? parent->GetGameObject()->GetName() : std::string()) + "],子路径[" + path + "]下未找到[" +
                std::string(engine::ShortTypeName(typeName)) + "]类型的对象");
}

void UIObject::SetVisible(bool visible) {
    // The flag changes last, so both hooks still see the previous state through IsVisible.
    VisibleBefore(visible);
    VisibleImp(visible);
    m_isVisible = visible;
}

void UIObject::VisibleImp(bool visible) {
    if (engine::GameObject* go = sceneObject.Get()) ExtensionMethods::SetVisible(go, visible);
}

void UIObject::Normalize() {
    if (engine::Transform* t = transform.Get()) t->SetLocalScale(engine::Vector3::One());
}

void UIObject::HideAllObject() {
    for (const auto& [name, go] : objectList)
        if (go) ExtensionMethods::SetVisible(go.Get(), false);
}

void UIObject::ShowObject(std::initializer_list<engine::GameObject*> objects) {
    for (engine::GameObject* go : objects)
        if (go) ExtensionMethods::SetVisible(go, true);
}

namespace {
template <class Target, class Load>
void KeepSpriteHandle(UIObject& owner, Target* target, Load load) {
    const engine::Object* key = target;
    if (!AppSetting::UseNewRes) {
        CLog::Error("仅支持新资源加载");
        return;
    }
    if (!owner.m_spriteHandles) owner.m_spriteHandles = std::make_unique<std::map<const engine::Object*, std::shared_ptr<platform::bundlepkg::AssetHandle>>>();
    // Loads while the target's earlier handle is still held; releasing first would leave a gap
    // with neither.
    std::shared_ptr<platform::bundlepkg::AssetHandle> handle = load();
    auto& handles = *owner.m_spriteHandles;
    if (auto it = handles.find(key); it != handles.end()) {
        if (it->second) it->second->Release();
        handles.erase(it);
    }
    // A null handle is stored too, hence the null checks before each Release.
    handles[key] = std::move(handle);
}
} // namespace

void UIObject::SetSprite(engine::SpriteRenderer* target, const std::string& spriteName, const std::string& uiAtlas,
                         bool autoSetSize) {
    KeepSpriteHandle(*this, target, [&] { return UIExtension::SetSpriteImageForNewRes(target, spriteName, uiAtlas, autoSetSize, false); });
}

void UIObject::SetSprite(engine::Image* target, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize) {
    KeepSpriteHandle(*this, target, [&] { return UIExtension::SetSpriteForNewRes(target, spriteName, uiAtlas, autoSetSize, false); });
}

void UIObject::ReleaseDynamicResLoad() {
    if (!m_spriteHandles) return;
    for (auto& [target, handle] : *m_spriteHandles)
        if (handle) handle->Release();
    // Runs after the releases, so that the sprites just given up can count as unused.
    if (auto* module = GameFrameEntry::HaveModule<YOResourcesModule>()) module->UnloadUnusedAssets();
    m_spriteHandles.reset();
}

void UIObject::Dispose() {
    sceneObject.Reset();
    transform.Reset();
    rectTransform.Reset();
    objectList.clear();
    m_isDispose = true;
}

} // namespace GameFramework
