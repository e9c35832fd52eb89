#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Reflectable.h"
#include "engine/ui/RectTransform.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace platform::bundlepkg {
class AssetHandle;
}
namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

namespace GameFramework {

/// Binds a class instance to a scene object made from a template and gives named access to
/// the template's outlets. Base of screens (BaseUI) and items (BaseItem).
class UIObject : public engine::Reflectable, public std::enable_shared_from_this<UIObject> {
    ENGINE_TYPE("GameFramework.UIObject")

public:
    UIObject() = default;
    ~UIObject() override = default;
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;

    // Binding
    /// Binds `obj`: normalises it, reads its outlets, activates it and runs the set-up hooks
    /// (InitializeComponent, Initialize, SetVisible, InitializeSkin, Awake).
    void initSceneObject(engine::GameObject* obj);

    // Outlets
    /// The outlet of that name; logs "未找到SceneObject对象,请在UIOutlet中设置:" + name and answers null when missing.
    engine::GameObject* Get(const std::string& name) const;
    /// Component T of the outlet, or null.
    template <class T>
    T* Get(const std::string& name) const {
        engine::GameObject* go = Get(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// Component T of the child at `path` under `parent` (the own transform when null).
    template <class T>
    T* GetComponen(const std::string& path, engine::Transform* parent = nullptr) const {
        engine::Transform* root = parent ? parent : transform.Get();
        engine::Transform* child = root ? root->Find(path) : nullptr;
        T* found = child ? child->GetGameObject()->GetComponent<T>() : nullptr;
        if (!found) LogMissingChild(root, path, T::StaticTypeName());
        return found;
    }
    template <class T>
    T* GetComponen(const std::string& path, engine::GameObject* parent) const {
        return GetComponen<T>(path, parent ? parent->GetTransform() : nullptr);
    }
    template <class T>
    T* GetComponen(const std::string& path, engine::Component* parent) const {
        return GetComponen<T>(path, parent ? parent->GetTransform() : nullptr);
    }

    // Visibility (by scale)
    virtual void SetVisible(bool visible);
    bool IsVisible() const { return m_isVisible; }
    /// Every outlet object to scale 0.
    void HideAllObject();
    /// Each given object to scale 1.
    void ShowObject(std::initializer_list<engine::GameObject*> objects);

    // Dynamic sprites
    /// Package back end only (else logs "仅支持新资源加载"): loads the atlas sprite onto the
    /// target and keeps the load's handle per target, releasing the target's earlier one.
    void SetSprite(engine::SpriteRenderer* target, const std::string& spriteName, const std::string& uiAtlas,
                   bool autoSetSize = false);
    void SetSprite(engine::Image* target, const std::string& spriteName, const std::string& uiAtlas, bool autoSetSize = false);
    /// Releases every sprite handle taken by SetSprite and lets the package drop unused assets.
    void ReleaseDynamicResLoad();

    // Hooks
    virtual void Awake() {}
    virtual void VisibleBefore(bool /*visible*/) {}
    virtual void Initialize() {}
    virtual void InitializeComponent() {}
    /// Forgets the bound object and the outlets; marks the object disposed.
    virtual void Dispose();
    /// Local scale of the bound object to 1.
    virtual void Normalize();
    virtual void InitializeSkin() {}
    /// Scale of the bound object to 1 or 0.
    virtual void VisibleImp(bool visible);

    // State (public as the screens use it)
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> objectList;
    engine::Ref<engine::GameObject> sceneObject;
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::RectTransform> rectTransform;
    bool m_isVisible = true;
    bool isInstance = false;
    bool m_isDispose = false;
    /// Sprite handles by target, made on first use.
    std::unique_ptr<std::map<const engine::Object*, std::shared_ptr<platform::bundlepkg::AssetHandle>>> m_spriteHandles;

protected:
    static void LogMissingChild(engine::Transform* parent, const std::string& path, std::string_view typeName);
};

} // namespace GameFramework
