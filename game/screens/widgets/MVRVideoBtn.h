#pragma once

#include "game/screens/widgets/UIVideoBtn.h"

#include <functional>

namespace engine {
class GameObject;
}

namespace Proj_ylm {

/// A rewarded-video button with a second state in which a click grants at once, without a video.
class MVRVideoBtn : public UIVideoBtn {
    ENGINE_TYPE("Proj_ylm.MVRVideoBtn")

public:
    enum class VideoBtnState : int { Free = 0, Video = 1 };

    /// The video mark on the button, shown exactly in `Video`.
    engine::Ref<engine::GameObject> adImage;

    void RefresState(VideoBtnState state);
    VideoBtnState State() const { return m_state; }
    /// Keeps the callback and registers it with the video button too.
    void AddVideoPlayCallBack(std::function<void(bool)> callback);
    /// Drops the kept callback too.
    void RemoveVideoBtnListeners();
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    VideoBtnState m_state = VideoBtnState::Video;
    std::function<void(bool)> m_callback;
};

} // namespace Proj_ylm
