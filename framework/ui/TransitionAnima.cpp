/*
 * Covers the screen in black and uncovers it by fading the alpha of one image. I() builds the view
 * when the static instance is empty. Show and Hide record the direction in the static curType and
 * pass on to PlayFade, which starts a tween and runs the callback when it completes.
 */
#include "framework/ui/TransitionAnima.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweens.h"

namespace GameFramework {

TransitionAnima* TransitionAnima::I() {
    if (!instance) CreateView();
    return instance.Get();
}

void TransitionAnima::CreateView() {
    engine::GameObject* view = engine::GameObject::Create("TransitionAnimaView");
    engine::SceneManager::DontDestroyOnLoad(view);
    auto* self = view->AddComponent<TransitionAnima>();
    view->SetActive(true);
    instance = self;
    view->AddComponent<engine::RectTransform>();
    auto* canvas = view->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(9999);

    engine::GameObject* img = engine::GameObject::Create("imgObj");
    img->SetActive(false);
    img->GetTransform()->SetParent(view->GetTransform(), false);
    img->GetTransform()->SetLocalScale(engine::Vector3::One());
    auto* rt = img->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta({4000, 4000});
    self->m_raycaster = img->AddComponent<engine::GraphicRaycaster>();
    self->m_image = img->AddComponent<engine::Image>();
    self->m_image->SetColor({0, 0, 0, 0});
    img->SetActive(true);
    // curType is static and outlives a destroyed view. Without this reset, the first call on a new
    // view could be taken for a repeat and skip its fade.
    curType = TransitionAnimaType::None;
}

void TransitionAnima::Show(std::function<void()> callback) {
    // curType changes when a fade starts, so a second Show during the fade runs its callback at
    // once, before the cover is clear.
    if (curType == TransitionAnimaType::Show) {
        if (callback) callback();
        return;
    }
    curType = TransitionAnimaType::Show;
    PlayFade(std::move(callback), true);
}

void TransitionAnima::Hide(std::function<void()> callback) {
    if (curType == TransitionAnimaType::Hide) {
        if (callback) callback();
        return;
    }
    curType = TransitionAnimaType::Hide;
    PlayFade(std::move(callback), false);
}

void TransitionAnima::PlayFade(std::function<void()> callback, bool isShow) {
    engine::Image* image = m_image.Get();
    engine::GraphicRaycaster* raycaster = m_raycaster.Get();
    if (!image || !raycaster) {
        if (callback) callback();
        return;
    }
    // A completed Show leaves both disabled, so each fade turns them on again.
    raycaster->SetEnabled(true);
    image->SetEnabled(true);
    image->SetColor({0, 0, 0, isShow ? 1.0f : 0.0f});
    // The view may be destroyed during the fade, so the completion handler holds references that
    // it tests before use.
    engine::Ref<engine::Image> imageRef(image);
    engine::Ref<engine::GraphicRaycaster> raycasterRef(raycaster);
    platform::tween::Tweens::Color(image, {0, 0, 0, isShow ? 0.0f : 1.0f}, FadeSeconds)
        ->SetUpdate(true)
        .OnComplete([callback, isShow, imageRef, raycasterRef] {
            if (callback) callback();
            // After a Hide both components stay enabled, and the black cover keeps blocking input.
            if (!isShow) return;
            if (auto* r = raycasterRef.Get()) r->SetEnabled(false);
            if (auto* i = imageRef.Get()) i->SetEnabled(false);
        });
}

} // namespace GameFramework
