/*
 * Shows a long list with a small pool of entry objects. Setting the count or the normalized
 * position updates a scroll distance, which RefreshList turns into an index range: entries outside
 * it are freed, missing ones come from Take. An entry's index doubles as its state, with a
 * negative index meaning free. Scrolling never moves the content object; the distance is
 * subtracted from each entry's own position instead.
 */
#include "game/screens/widgets/ScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/widgets/ScrollItem.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace GameFramework {

namespace {
bool Vertical(ScrollView::MotionType m) { return m == ScrollView::MotionType::Vertical; }
} // namespace

float ScrollView::ContentLength() const {
    const int perRow = std::max(1, m_FixedCount);
    // Rounds up so a partly filled last row counts: 7 entries at 3 per row give (7 + 2) / 3 = 3
    // rows.
    const int rows = (m_NumItems + perRow - 1) / perRow;
    const bool v = Vertical(m_MotionType);
    const float item = v ? m_ItemSize.y : m_ItemSize.x, gap = v ? m_Space.y : m_Space.x, margin = v ? m_Margin.y : m_Margin.x;
    // The margin counts at both ends, the gap only between rows: 3 rows of 100 with gap 10 and
    // margin 5 give 10 + 300 + 20 = 330.
    return rows > 0 ? margin * 2 + static_cast<float>(rows) * item + static_cast<float>(rows - 1) * gap : 0.0f;
}

float ScrollView::ViewLength() const {
    const engine::RectTransform* view = m_ViewPort.Get();
    if (!view) return 0;
    return Vertical(m_MotionType) ? view->GetRect().height : view->GetRect().width;
}

void ScrollView::numItems(int count) {
    m_NumItems = std::max(0, count);
    if (engine::RectTransform* content = m_Content.Get()) {
        engine::Vector2 size = content->GetSizeDelta();
        (Vertical(m_MotionType) ? size.y : size.x) = ContentLength();
        content->SetSizeDelta(size);
    }
    // A shorter list can leave the old distance beyond its end. Content of 330 in a view of 200
    // allows at most 130; content that fits the view forces 0.
    m_scroll = std::clamp(m_scroll, 0.0f, std::max(0.0f, ContentLength() - ViewLength()));
    RefreshList();
}

float ScrollView::verticalNormalizedPosition() const {
    const float range = ContentLength() - ViewLength();
    // Content that fits the view reports the top, which also avoids dividing by zero.
    return range > 0 ? 1 - m_scroll / range : 1.0f;
}

void ScrollView::verticalNormalizedPosition(float value) {
    const float range = std::max(0.0f, ContentLength() - ViewLength());
    // The scale runs against the distance: with a range of 130, a value of 0.25 scrolls to 97.5.
    m_scroll = (1 - std::clamp(value, 0.0f, 1.0f)) * range;
    RefreshList();
}

// Hands out a freed entry before cloning, so the pool grows only when every live entry is in use.
// The caller must set the index, or the same entry is handed out again.
ScrollItem* ScrollView::Take() {
    for (const auto& ref : m_items)
        if (ScrollItem* item = ref.Get(); item && item->index < 0) return item;
    engine::GameObject* tpl = m_ItemTemplate.Get();
    if (!tpl || !m_Content) return nullptr;
    engine::GameObject* clone = engine::GameObject::Instantiate(*tpl, m_Content->GetGameObject()->GetTransform());
    ScrollItem* item = clone->GetComponent<ScrollItem>();
    if (!item) return nullptr;
    m_items.emplace_back(item);
    return item;
}

std::vector<ScrollItem*> ScrollView::VisibleItems() const {
    std::vector<ScrollItem*> out;
    for (const auto& ref : m_items)
        if (ScrollItem* item = ref.Get(); item && item->index >= 0) out.push_back(item);
    // Reuse leaves the pool in no particular order, hence the sort.
    std::sort(out.begin(), out.end(), [](const ScrollItem* a, const ScrollItem* b) { return a->index < b->index; });
    return out;
}

void ScrollView::RefreshList() {
    if (engine::GameObject* tpl = m_ItemTemplate.Get()) tpl->SetActive(false);
    const bool v = Vertical(m_MotionType);
    const int perRow = std::max(1, m_FixedCount);
    const float item = v ? m_ItemSize.y : m_ItemSize.x, gap = v ? m_Space.y : m_Space.x, margin = v ? m_Margin.y : m_Margin.x;
    const float pitch = item + gap;
    int first = 0, last = -1;
    // With no entries or a pitch of zero or less the range stays 0 to -1, so every entry is freed
    // and nothing is rendered.
    if (m_NumItems > 0 && pitch > 0) {
        // With pitch 110, margin 5, scroll 250 and 3 per row: floor(245 / 110) = 2, so the first
        // index is 6. At scroll 0 the quotient is negative, which the max catches.
        first = std::max(0, static_cast<int>(std::floor((m_scroll - margin) / pitch))) * perRow;
        const float end = m_scroll + ViewLength();
        // Keeps one row past the far edge: with a view of 200 the same example gives ceil(445 /
        // 110) + 1 = 6 rows, so the last index is 17 unless the list ends earlier.
        last = std::min(m_NumItems - 1, (static_cast<int>(std::ceil((end - margin) / pitch)) + 1) * perRow - 1);
    }
    // Freeing comes before filling, so Take can reuse these entries in the same pass instead of
    // cloning.
    for (const auto& ref : m_items)
        if (ScrollItem* it = ref.Get(); it && (it->index < first || it->index > last)) {
            it->index = -1;
            it->GetGameObject()->SetActive(false);
        }
    for (int i = first; i <= last; ++i) {
        ScrollItem* entry = nullptr;
        // An entry already showing this index keeps it, so its object does not change while it
        // stays in range; it is still placed and rendered again below.
        for (const auto& ref : m_items)
            if (ScrollItem* it = ref.Get(); it && it->index == i) entry = it;
        if (!entry) entry = Take();
        if (!entry) return;
        entry->index = i;
        // Named by index, so a script or a test reaches the entry of a row by its path.
        if (engine::GameObject* tpl = m_ItemTemplate.Get()) entry->GetGameObject()->SetName(tpl->GetName() + "_" + std::to_string(i));
        entry->GetGameObject()->SetActive(true);
        const int row = i / perRow, col = i % perRow;
        const float along = margin + static_cast<float>(row) * pitch - m_scroll;
        const float across = (v ? m_Margin.x : m_Margin.y) + static_cast<float>(col) * ((v ? m_ItemSize.x + m_Space.x : m_ItemSize.y + m_Space.y));
        // Rows further down need a smaller y, so the downward offset is negated.
        if (auto* rt = entry->GetGameObject()->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(v ? engine::Vector2{across, -along} : engine::Vector2{along, -across});
        // Comes last, so the listener gets an entry that is already indexed, named, active and
        // placed.
        m_OnItemRender.Invoke(i, entry);
    }
}

} // namespace GameFramework
