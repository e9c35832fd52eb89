/*
 * Fills the three point lists of a map from the direct children of named groups, replacing earlier
 * contents.
 */
#include "game/core/MapModel.h"

namespace Proj_ylm {

void MapModel::CollectPoints() {
    auto collect = [this](const std::string& path, std::vector<engine::Ref<engine::Transform>>& out) {
        out.clear();
        engine::Transform* group = path.empty() ? nullptr : GetTransform()->Find(path);
        // An empty path or missing group leaves the list empty, which MapCtrl handles.
        if (!group) return;
        for (int i = 0; i < group->GetChildCount(); ++i) out.emplace_back(group->GetChild(i));
    };
    collect(bornPoints, m_bornPoints);
    collect(goldPropPoints, m_goldPropPoints);
    collect(videoPropPoints, m_videoPropPoints);
}

} // namespace Proj_ylm
