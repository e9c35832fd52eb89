/*
 * Steps an image through its sprites in a routine, started by Awake with AutoPlay and by Play
 * otherwise. Run reads the callbacks from the members at each step, so new ones apply while it
 * runs.
 */
#include "game/support/ImageAnim.h"

#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/time/Time.h"

namespace Proj_ylm {

void ImageAnim::Awake() {
    m_FrameWait = time;
    m_image = GetGameObject()->GetComponent<engine::Image>();
    if (AutoPlay) m_routine = StartRoutine(Run());
}

void ImageAnim::Play(std::function<void()> onFinished, std::function<void(int)> onFrameStart, std::function<void(int)> onFrameEnd) {
    m_onFinished = std::move(onFinished);
    m_onFrameStart = std::move(onFrameStart);
    m_onFrameEnd = std::move(onFrameEnd);
    if (!AutoPlay) m_routine = StartRoutine(Run());
}

engine::Routine ImageAnim::Run() {
    // Slow motion holds the start too: a time scale of 0.5 waits just like 0.
    co_await engine::WaitUntil([] { return engine::Time::TimeScale() >= 1.0f; });
    for (std::size_t i = 0; i < animSprite.size(); ++i) {
        engine::Image* img = m_image.Get();
        // Without an image the frames pass with no wait, and the finish callback still runs.
        if (!img) continue;
        const int index = static_cast<int>(i);
        if (m_onFrameStart) m_onFrameStart(index);
        img->SetSprite(animSprite[i].Get());
        if (autoSize) img->SetNativeSize();
        co_await engine::WaitForSeconds(m_FrameWait);
        if (m_onFrameEnd) m_onFrameEnd(index);
    }
    if (m_onFinished) m_onFinished();
}

void ImageAnim::OnDestroy() { StopRoutine(m_routine); }

} // namespace Proj_ylm
