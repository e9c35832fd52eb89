#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "platform/tween/Tweener.h"
#include "sdk/user/IAntiAddiction.h"

#include <string>

namespace Proj_ylm {

/// The healthy-play notice: one line that scrolls across the top or the bottom of the screen,
/// shown at most once and closed at most once per launch.
class AntiAddiction : public engine::Behaviour, public Sdk::IAntiAddiction {
    ENGINE_TYPE("Proj_ylm.AntiAddiction")

public:
    /// The notice for players under an age limit.
    static constexpr const char* kNotice =
        "抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。";
    /// Appended for everyone else.
    static constexpr const char* kAgeNotice = "本游戏适合8周岁(含)以上的用户使用，为了您的健康，请合理控制游戏时间。";

    /// Path of the scrolling text element under the notice (the template's value).
    std::string AntiAddictionTxtPath = "Text";
    /// The scrolling text element, found at start by its path when not set.
    engine::Ref<engine::RectTransform> AntiAddictionTxt;

    void InitAntiAddiction(engine::Transform* parent, engine::RectTransform* UIrect, bool isTop, float OffsetY) override;
    void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) override;
    void CloseAntiAddiction() override;

    const std::string& NoticeText() const { return _noticeText; }
    bool NoticeEnabled() const { return _noticeEnabled; }
    /// The looping scroll of the text; null before the component started.
    const platform::tween::TweenerPtr<engine::Vector2>& ScrollTween() const { return _scrollTween; }
    static bool NoticeShown() { return s_noticeShown; }
    static bool NoticeClosed() { return s_noticeClosed; }
    /// A new launch: the notice may be shown and closed once again.
    static void ResetLaunchFlags();

protected:
    void Start() override;

private:
    /// Waits one frame for the text's layout, then scrolls it until it has left on the left.
    engine::Routine Scroll();

    std::string _noticeText;
    engine::Ref<engine::RectTransform> _canvasRect;
    platform::tween::TweenerPtr<engine::Vector2> _scrollTween;
    bool _noticeEnabled = false;
    static inline bool s_noticeShown = false;
    static inline bool s_noticeClosed = false;
};

} // namespace Proj_ylm
