#pragma once

#include "game/core/InputCtrlBase.h"

namespace Proj_ylm {

/// Mouse input: the left button for clicks and drags, the scroll wheel for zoom. A click is
/// reported in the frame of the release.
class StandardInputCtrl : public InputCtrlBase {
public:
    using InputCtrlBase::InputCtrlBase;

    void OnUpdate() override;
    bool CheckClick() override;
    bool CheckBeginDrag() override;
    bool CheckEndDrag() override;
    bool CheckDrag() override;
    bool CheckZoom() override;

private:
    static engine::Vector2 Mouse();
};

} // namespace Proj_ylm
