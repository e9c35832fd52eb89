#pragma once

namespace GameFramework {

/// How far the shown/ready reporting of a rewarded-video button has come.
enum class BtnReportState : int { None = 0, Create = 1, Ready = 2 };

} // namespace GameFramework
