#pragma once

#include "framework/net/shared/VideoBtnData.h"

#include <map>
#include <memory>

namespace GameFramework {

/// The rewarded-video button table "VideoBtnConfig": read from the configuration bundle at the
/// first lookup, and again at the first lookup after MarkUnloaded. Main thread.
class VideoBtnManager {
public:
    using Table = std::map<int, std::shared_ptr<VideoBtnData>>;

    /// The row of `id`, or null (logged "未找到视频按钮数据===[id]"); loads the table if needed.
    static std::shared_ptr<VideoBtnData> GetVideoBtnData(int id);
    /// Uses `table` as the whole table and marks it loaded.
    static void SetVideoBtnData(Table table);
    /// The next lookup reads the table again (SDK start).
    static void MarkUnloaded();
    /// Whether the table has been read since the last MarkUnloaded.
    static bool IsLoaded();

private:
    static void LoadIfNeeded();
};

} // namespace GameFramework
