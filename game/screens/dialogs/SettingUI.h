#pragma once

#include "framework/ui/BaseUI.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>


namespace Proj_ylm {

/// The settings screen: music, sound, vibration and camera-mode switches and the two camera
/// speed sliders, each change saved at once; restore and the platform pages. Opened from a
/// match with one argument, the action that leaves the match.
class SettingUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.SettingUI")

public:
    using Action = std::function<void()>;
    /// The lines with a switch.
    enum class Line { Music, Sound, Shock, Camera };

    /// One on/off switch: the slider "switch" and the texts "Off" and "ON" below its object.
    struct Switch {
        engine::Ref<engine::Slider> slider;
        engine::Ref<engine::Text> off;
        engine::Ref<engine::Text> on;
        /// Shows the state: slider 1 or 0, the active text white, the other grey.
        void Show(bool isOn) const;
    };

    SettingUI();

    /// Applies a switch value (from the slider or the button) and saves it.
    void ApplySwitch(Line line, float value);
    /// The line's button: toggles the saved value.
    void ToggleSwitch(Line line);
    /// Whether the saved value of the line is on.
    static bool IsOn(Line line);
    /// A camera speed slider moved: speed = max(1, value x max), saved and shown.
    void ChangeSpeed(bool horizontal, float value);
    void ClickClose();
    void ClickLeaveMatch();

protected:
    void InitializeComponent() override;
    void Awake() override;

private:
    Switch m_switch[4];
    Action m_leaveMatch;
};

} // namespace Proj_ylm
