#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine

namespace GameFramework {

class ScrollItem;

/// A recycling list view: entry objects are cloned from `m_ItemTemplate` only for the visible
/// rows and reused as the list scrolls; `m_OnItemRender` fills an entry with its index's data.
/// Rows run top to bottom (vertical) or left to right (horizontal), `m_FixedCount` per row.
class ScrollView : public engine::Behaviour {
    ENGINE_TYPE("GameFramework.ScrollView")

public:
    enum class MotionType { Horizontal = 0, Vertical = 1 };

    engine::Ref<engine::RectTransform> m_ViewPort;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<engine::GameObject> m_ItemTemplate;  ///< carries a ScrollItem; kept hidden
    int m_NumItems = 0;
    MotionType m_MotionType = MotionType::Vertical;
    int m_FixedCount = 1;        ///< entries per row
    engine::Vector2 m_ItemSize{100, 100};
    engine::Vector2 m_Space;     ///< gap between entries
    engine::Vector2 m_Margin;    ///< gap before the first entry
    /// (entry index, entry) for each entry that must show the data of that index.
    engine::UIEvent<int, ScrollItem*> m_OnItemRender;

    int numItems() const { return m_NumItems; }
    /// Sets the entry count, lays out the content and renders the visible entries.
    void numItems(int count);
    /// Renders the visible entries again.
    void RefreshList();
    /// 1 at the top, 0 at the bottom.
    float verticalNormalizedPosition() const;
    void verticalNormalizedPosition(float value);
    /// The entries in use, in index order.
    std::vector<ScrollItem*> VisibleItems() const;

private:
    float ContentLength() const;
    float ViewLength() const;
    ScrollItem* Take();

    float m_scroll = 0;  ///< distance scrolled from the start, units
    std::vector<engine::Ref<ScrollItem>> m_items;
};

} // namespace GameFramework
