#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameFramework {

enum class TransitionAnimaType { None = 0, Show = 1, Hide = 2 };

/// A full-screen black cover on its own overlay canvas ("TransitionAnimaView", sorting order
/// 9999, kept across scene loads): Hide fades it in to black, Show fades it out again; input
/// is blocked while it is up. Fades take 0.5 s of unscaled time.
class TransitionAnima : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.TransitionAnima")

public:
    /// The component, creating the view first when there is none.
    static TransitionAnima* I();
    static inline engine::Ref<TransitionAnima> instance;
    static inline TransitionAnimaType curType = TransitionAnimaType::None;
    static constexpr float FadeSeconds = 0.5f;

    /// Fades the cover out (black to clear), then calls `callback`; at once when already shown.
    void Show(std::function<void()> callback);
    /// Fades the cover in (clear to black), then calls `callback`; at once when already hidden.
    void Hide(std::function<void()> callback);

    engine::Image* CoverImage() const { return m_image.Get(); }
    engine::GraphicRaycaster* CoverRaycaster() const { return m_raycaster.Get(); }

private:
    static void CreateView();
    void PlayFade(std::function<void()> callback, bool isShow);

    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::GraphicRaycaster> m_raycaster;
};

} // namespace GameFramework
