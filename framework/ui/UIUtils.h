#pragma once

#include "engine/routine/Routine.h"
#include "framework/ui/EUINode.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace GameFramework {

/// The fade and scale routine behind the standard screen animations, and pairing of list
/// items with data.
class UIUtils {
public:
    UIUtils() = delete;

    /// Fades or scales `target` over `time` seconds, then waits that long in scaled time.
    /// FadeIn/FadeOut use a canvas group on the target when there is one (0 to 1, 1 to 0),
    /// else every active graphic under it; ScaleIn grows from 0 to the current scale (OutBack),
    /// ScaleOut shrinks to 0 (InBack). None, Customize or no target end at once.
    static engine::Routine ObjectAnim(engine::GameObject* target, EUIAnim anim, float time);

    /// Refreshes and activates one item per data entry, deactivates the items beyond the data
    /// and calls onCreate for each data entry beyond the items. Items are shared pointers to
    /// UIObject-derived classes.
    template <class Item, class Data>
    static void RefreshList(const std::vector<std::shared_ptr<Item>>& items, const std::vector<Data>& datas,
                            const std::function<void(Item&, const Data&)>& onRefresh,
                            const std::function<void(const Data&)>& onCreate) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Item& item = *items[i];
            if (i < datas.size()) {
                if (onRefresh) onRefresh(item, datas[i]);
                if (auto* go = item.sceneObject.Get()) go->SetActive(true);
            } else if (auto* go = item.sceneObject.Get()) {
                go->SetActive(false);
            }
        }
        for (std::size_t i = items.size(); i < datas.size(); ++i)
            if (onCreate) onCreate(datas[i]);
    }
};

} // namespace GameFramework
