#pragma once

#include "framework/net/shared/VideoBtnData.h"

#include <map>
#include <memory>

namespace GameFramework {

/// The rewarded-video button table "VideoBtnConfig", read once from the configuration bundle.
class VideoBtnManager {
public:
    /// The row of `id`, or null (logged).
    static std::shared_ptr<VideoBtnData> GetVideoBtnData(int id);
    /// Forgets the table (a new boot, tests).
    static void Reset();
    /// Uses `rows` as the table (tests).
    static void SetTable(std::map<ConfigKey, std::shared_ptr<VideoBtnData>> rows);
};

} // namespace GameFramework
