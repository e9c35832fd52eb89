#pragma once

namespace GameFramework {

/// A time-limited boost of the offline gain. Times use the unit and origin of the offline window
/// passed to BigNumExtension::OfflineGain.
struct OfflineAdd {
    int starTime = 0;  ///< first time unit of the boost
    int endTime = 0;   ///< end of the boost (exclusive)
    int multiple = 0;  ///< extra gain in ten-thousandths of the base gain: 10000 doubles it
};

} // namespace GameFramework
