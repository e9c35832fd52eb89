#pragma once

#include "sdk/hub/BtnState.h"

namespace Sdk {

/// A rewarded-video button whose state the hub drives (a component on the button's object).
class IZELVideoBtn {
public:
    virtual ~IZELVideoBtn() = default;
    virtual void SetButtonState(BtnState state) = 0;
};

} // namespace Sdk
