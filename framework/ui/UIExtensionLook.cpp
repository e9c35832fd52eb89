/*
 * Changes how existing UI graphics look, mainly by swapping their material, and offers small
 * helpers for alpha, fonts, child lists and screen corners. The gray, light and flash effects
 * share the one material slot of a graphic, so the latest call wins and switching any of them off
 * clears whichever is set. Effect materials and the default font come from process-wide caches
 * that load on first use. Button overloads pass each image they find to the matching Image
 * overload.
 */
#include "framework/ui/UIExtension.h"

#include "engine/app/Application.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace GameFramework {

namespace {

/// A process-wide asset of the app's built-in resources, loaded on first need; a load that found
/// nothing is tried again next time, and an app installed elsewhere loads its own.
template <class T>
class CachedResource {
public:
    // Only stores the pointer, so the global instances below load nothing during static
    // initialization; the path must outlive the object, as a string literal does.
    explicit CachedResource(const char* path) : m_path(path) {}
    T* Get() {
        // On the first call m_from is still empty and the reset has nothing to drop; later it
        // discards an asset that was loaded under a different data path.
        if (m_from != engine::Application::DataPath()) m_asset.Reset();
        if (!m_asset) {
            m_asset = engine::Resources::Load<T>(m_path);
            // Recorded even when the load found nothing; the retry depends on m_asset being null,
            // not on this path.
            m_from = engine::Application::DataPath();
        }
        return m_asset.Get();
    }

private:
    const char* m_path;
    engine::Ref<T> m_asset;
    std::string m_from;
};

CachedResource<engine::Material> grayMaterial("Materials/UIGray");
CachedResource<engine::Material> markGrayMaterial("Materials/UIMarkGray");
CachedResource<engine::Material> lightMaterial("Materials/UILight");
CachedResource<engine::Material> flashMaterial("Materials/UIFlash");
CachedResource<engine::Font> defaultFont("Font/SIMHEI");

constexpr float kDefaultBrightness = 1.5f;

/// The image on the button's own object (when there is one), then every active image under the
/// button, the own one again among them.
template <class Fn>
void ForButtonImages(engine::Button* btn, Fn fn) {
    // Since fn can receive the same image twice, it must set a state and not toggle or accumulate
    // one.
    if (engine::Image* own = btn->GetGameObject()->GetComponent<engine::Image>()) fn(own);
    for (engine::Image* img : btn->GetGameObject()->GetComponentsInChildren<engine::Image>()) fn(img);
}

} // namespace

// ---- Materials ---------------------------------------------------------------------------------

void UIExtension::SetGray(engine::Image* img, bool gray) { img->SetMaterial(gray ? grayMaterial.Get() : nullptr); }

void UIExtension::SetGray(engine::GameObject* go, bool gray) {
    // Fetched once before the loop, so all graphics under the object get the same material; null
    // takes the effect off.
    engine::Material* material = gray ? grayMaterial.Get() : nullptr;
    for (engine::MaskableGraphic* graphic : go->GetComponentsInChildren<engine::MaskableGraphic>()) {
        engine::GameObject* owner = graphic->GetGameObject();
        // Outline and shadow are switched off while gray; turning gray off enables both, whatever
        // their state was before.
        if (auto* outline = owner->GetComponent<engine::Outline>()) outline->SetEnabled(!gray);
        if (auto* shadow = owner->GetComponent<engine::Shadow>()) shadow->SetEnabled(!gray);
        graphic->SetMaterial(material);
    }
}

void UIExtension::SetGray(engine::Button* btn, bool gray) {
    ForButtonImages(btn, [gray](engine::Image* img) { SetGray(img, gray); });
}

void UIExtension::SetGrayByUIMark(engine::Image* img, bool gray) { img->SetMaterial(gray ? markGrayMaterial.Get() : nullptr); }

void UIExtension::SetGrayByUIMark(engine::GameObject* go, bool gray) {
    engine::Material* material = gray ? markGrayMaterial.Get() : nullptr;
    // Unlike SetGray, this leaves outlines and shadows as they are.
    for (engine::MaskableGraphic* graphic : go->GetComponentsInChildren<engine::MaskableGraphic>()) graphic->SetMaterial(material);
}

void UIExtension::SetGrayButton(engine::Button* /*btn*/, bool /*gray*/) {}

void UIExtension::SetLight(engine::Image* img, bool light) { SetLight(img, light, kDefaultBrightness); }

void UIExtension::SetLight(engine::Image* img, bool light, float brightness) {
    // Switching off ignores the brightness and clears the slot, whichever effect filled it.
    if (!light) {
        img->SetMaterial(nullptr);
        return;
    }
    img->SetMaterial(lightMaterial.Get());
    // Brightness goes to the material the image reports after the swap, so the order matters: set
    // earlier, it would land on the previous material.
    if (engine::Material* material = img->GetMaterial()) material->SetFloat("_Bright", brightness);
}

void UIExtension::SetLight(engine::Button* btn, bool light) {
    ForButtonImages(btn, [light](engine::Image* img) { SetLight(img, light, kDefaultBrightness); });
}

void UIExtension::Setflash(engine::Image* img, bool flash) { img->SetMaterial(flash ? flashMaterial.Get() : nullptr); }

void UIExtension::Setflash(engine::Button* btn, bool flash) {
    ForButtonImages(btn, [flash](engine::Image* img) { Setflash(img, flash); });
}

void UIExtension::CloseAllLight(engine::Image* img) { img->SetMaterial(nullptr); }

// ---- Other utilities ---------------------------------------------------------------------------

void UIExtension::SetAlpha(engine::Graphic* graphic, float alpha) {
    // The color is a copy, so it must be written back; red, green and blue stay as they were.
    engine::Color c = graphic->GetColor();
    c.a = alpha;
    graphic->SetColor(c);
}

void UIExtension::AlphaUnClick(engine::Button* btn) {
    // Sets the alpha a pixel needs to count as hit to 0.3, so fainter parts of the image do not
    // take the click. A button without an image on its own object is left alone.
    if (auto* img = btn->GetGameObject()->GetComponent<engine::Image>()) img->SetAlphaHitTestMinimumThreshold(0.3f);
}

void UIExtension::SetDefultFont(engine::Text* text) {
    // A font that is already assigned is kept; if the default cannot be loaded, a later call tries
    // again.
    if (!text->GetFont()) text->SetFont(defaultFont.Get());
}

std::vector<engine::Transform*> UIExtension::GetChildrenTransform(engine::GameObject* go) {
    std::vector<engine::Transform*> out;
    engine::Transform* t = go->GetTransform();
    // Takes direct children only, in sibling order; the result is a snapshot, so callers may
    // reparent children while walking it.
    for (int i = 0; i < t->GetChildCount(); ++i) out.push_back(t->GetChild(i));
    return out;
}

std::array<engine::Vector2, 4> UIExtension::GetRect4ScreenPointPoint(engine::RectTransform* rect, engine::Camera* camera) {
    const engine::Rect r = rect->GetRect();
    const float w = r.width / 2;
    const float h = r.height / 2;
    // Order is left top, left bottom, right top, right bottom. Only the size is used, so the
    // points lie evenly round the local origin: a 200 by 100 rect gives (-100, 50), (-100, -50),
    // (100, 50), (100, -50).
    const std::array<engine::Vector2, 4> local{{{-w, h}, {-w, -h}, {w, h}, {w, -h}}};
    std::array<engine::Vector2, 4> out;
    for (std::size_t i = 0; i < local.size(); ++i) {
        const engine::Vector3 world = rect->GetTransform()->TransformPoint({local[i].x, local[i].y, 0});
        // The world depth is replaced by 0 before projection; only x and y of the transformed
        // corner count.
        out[i] = engine::RectTransformUtility::WorldToScreenPoint(camera, {world.x, world.y, 0});
    }
    return out;
}

} // namespace GameFramework
