#pragma once
// One-line shortcuts on interface components. Sections:
//   click and pointer bindings (through EventListener / DragEventListener, or a button's event)
//   value-change bindings of the controls
//   atlas sprites and loose textures, on whichever resource back end is selected
//   (UIExtensionLook.cpp) materials, alpha, default font, children and screen corners

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Task.h"
#include "framework/kernel/Any.h"
#include "framework/ui/EventListener.h"
#include "framework/ui/PointerDataArgDelegate.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Button;
class Camera;
class Dropdown;
class Font;
class Graphic;
class Image;
class InputField;
class Material;
class RawImage;
class RectTransform;
class ScrollRect;
class Slider;
class SpriteRenderer;
class Text;
class Toggle;
class Transform;
} // namespace engine
namespace platform::bundlepkg {
class AssetHandle;
}

namespace GameFramework {

/// Extension methods of the framework on UI components. Main thread; holds no state apart from
/// the material and font caches and the package loads it keeps for the back end.
class UIExtension {
public:
    UIExtension() = delete;

    // ---- Click binding ------------------------------------------------------------------------
    // Every overload but the button's replaces the onClick slot of the object's EventListener;
    // the button's adds to the button's own click event. Callbacks must not be empty.
    /// Calls `action`, then sends "GF_UIButtonClick" with the button.
    static void AddClick(engine::Button* btn, std::function<void()> action);
    static void AddClick(engine::GameObject* go, std::function<void()> action);
    /// Calls `action` with `arg` and the click's pointer data.
    static void AddClick(engine::GameObject* go, PointerDataArgDelegate action, Any arg);
    /// Calls `action` with the value given here.
    template <class T>
    static void AddClick(engine::GameObject* go, std::type_identity_t<std::function<void(T)>> action, T value) {
        Require(static_cast<bool>(action));
        EventListener::Get(go)->onClick = [action = std::move(action), value](engine::PointerEventData&) { action(value); };
    }
    /// Calls `action` with the two values given here, in order.
    template <class T1, class T2>
    static void AddClick(engine::GameObject* go, std::type_identity_t<std::function<void(T1, T2)>> action, T1 value1,
                         T2 value2) {
        Require(static_cast<bool>(action));
        EventListener::Get(go)->onClick = [action = std::move(action), value1, value2](engine::PointerEventData&) {
            action(value1, value2);
        };
    }
    static void AddClick(engine::Component* component, std::function<void()> action);
    static void AddClick(engine::Component* component, PointerDataArgDelegate action, Any arg);
    template <class T>
    static void AddClick(engine::Component* component, std::type_identity_t<std::function<void(T)>> action, T value) {
        AddClick<T>(component->GetGameObject(), std::move(action), std::move(value));
    }
    template <class T1, class T2>
    static void AddClick(engine::Component* component, std::type_identity_t<std::function<void(T1, T2)>> action,
                         T1 value1, T2 value2) {
        AddClick<T1, T2>(component->GetGameObject(), std::move(action), std::move(value1), std::move(value2));
    }

    // ---- Other pointer bindings (each replaces its slot) ---------------------------------------
    static void AddEnter(engine::GameObject* go, std::function<void()> action);
    static void AddEnter(engine::Component* component, std::function<void()> action);
    static void AddExit(engine::GameObject* go, std::function<void()> action);
    static void AddExit(engine::Component* component, std::function<void()> action);
    static void AddDown(engine::GameObject* go, std::function<void()> action);
    static void AddUp(engine::GameObject* go, std::function<void()> action);
    /// onEndDrag of the object's DragEventListener, whose `arg` becomes empty.
    static void AddDragEnd(engine::GameObject* go, std::function<void()> action);

    // ---- Value-change bindings (each adds a listener; earlier ones stay) -----------------------
    static void AddChange(engine::Dropdown* dropdown, std::function<void(int)> action);
    /// The new state and the toggle itself.
    static void AddChange(engine::Toggle* toogle, std::function<void(bool, engine::Toggle*)> action);
    /// The new normalised scroll position.
    static void AddChange(engine::ScrollRect* scrollRect, std::function<void(engine::Vector2)> action);
    static void AddChange(engine::Slider* slider, std::function<void(float)> action);
    static void AddChange(engine::InputField* inputField, std::function<void(std::string)> action);

    /// Disposes each UI object of the list, first to last, then empties the list.
    template <class T>
    static void Dispose(std::vector<std::shared_ptr<T>>& list) {
        for (auto& item : list)
            if (item) item->Dispose();
        list.clear();
    }

    // ---- Atlas sprites -------------------------------------------------------------------------
    // The atlas "UIAtlas/" + uiAtlas + ".spriteatlas" through the selected back end; the sprite
    // is set when it arrives. A null or destroyed target loads nothing.
    using AssetHandle = platform::bundlepkg::AssetHandle;
    static void SetSprite(engine::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                          bool autoSetSize = false);
    /// As SetSprite; the classic back end loads the atlas at once instead of queueing it.
    static void SetSpriteNow(engine::Image* img, const std::string& spriteName, const std::string& uiAtlas,
                             bool autoSetSize = false);
    /// Package back end only (else logs "此接口只支持新资源加载" and answers null): the load's
    /// handle, released after the sprite is set when `autoRelease`.
    static std::shared_ptr<AssetHandle> SetSpriteForNewRes(engine::Image* img, const std::string& spriteName,
                                                           const std::string& uiAtlas, bool autoSetSize = false,
                                                           bool autoRelease = false);
    static void SetSpriteImage(engine::SpriteRenderer* img, const std::string& spriteName, const std::string& uiAtlas);
    /// SetSpriteForNewRes for a sprite renderer; `autoSetSize` is not used.
    static std::shared_ptr<AssetHandle> SetSpriteImageForNewRes(engine::SpriteRenderer* spriteRenderer,
                                                                const std::string& spriteName, const std::string& uiAtlas,
                                                                bool autoSetSize = false, bool autoRelease = false);

    // ---- Loose textures ------------------------------------------------------------------------
    /// A sprite over the whole texture `assetBundleName` ("Textures/" + name + ".png"); logs
    /// "图片加载失败[" + name + "]" when there is none.
    static void SetTexturesSprite(engine::Image* img, const std::string& assetBundleName, bool autoSetSize = false);
    /// The same from the full asset path `assetBundleName`, through the classic loader.
    static void SetTexturesSpriteForAll(engine::Image* img, const std::string& assetBundleName, bool autoSetSize = false);
    /// The raw image's texture becomes texture `imgName` (cleared when there is none).
    static void SetTextures(engine::RawImage* img, const std::string& imgName);
    /// SetTextures as a task that ends when the texture is set.
    static engine::Task<> SetTexturesAwait(engine::RawImage* img, std::string imgName);

private:
    /// Misuse: an empty callback.
    static void Require(bool callbackGiven);
};

} // namespace GameFramework
