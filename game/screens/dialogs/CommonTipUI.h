#pragma once

#include "framework/ui/BaseUI.h"

#include <functional>
#include <string>

namespace Proj_ylm {

/// The general confirmation dialog: a title, a text and one or two buttons whose actions the
/// caller supplies; it never closes itself. Opened by class; then ChangeInfo fills it, or the
/// opening arguments do: (title, text, okAct, okTT) or (text, title, okAct, cancel, okTT, cancelTT).
class CommonTipUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.CommonTipUI")

public:
    using Action = std::function<void()>;

    CommonTipUI();
    /// One button: the cancel button hides.
    void ChangeInfo(const std::string& title, const std::string& dis, Action okAct, const std::string& okTT);
    /// Two buttons; the text comes first.
    void ChangeInfo(const std::string& dis, const std::string& title, Action okAct, Action cancel, const std::string& okTT,
                    const std::string& cancelTT);

protected:
    void InitializeComponent() override;
    void Awake() override;

private:
    struct Info {
        std::string title, dis, okTT, cancelTT;
        Action ok, cancel;
        bool twoButtons = false;
    };
    /// Waits until the screen has opened, then applies `info`.
    void Apply(Info info);
    void ApplyNow(const Info& info);
};

} // namespace Proj_ylm
