#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/kernel/Any.h"

#include <memory>
#include <vector>

namespace engine {
class Image;
}

namespace Proj_ylm {

/// The hall's strip of the kill-ranking contest on its node "killRankRoot": one flag per
/// contestant at a distance proportional to its kills, the leader's drawn on top. A tap opens
/// the board; the strip is hidden while no contest runs.
class HallKillRankItem : public std::enable_shared_from_this<HallKillRankItem> {
public:
    /// Sets up the strip on `root` and starts following the contest (the item must be owned by
    /// a shared pointer; its listeners do nothing once it is gone).
    void Init(engine::GameObject* root);
    /// Stops listening to "KillRankOpenState" and "RefreshKillRank".
    void Dispose();

    /// Hides the root while no contest runs; never shows a hidden root.
    void ApplyOpenState();
    /// Places every marker by its row's kills.
    void PlaceMarkers();

    engine::Ref<engine::GameObject> m_Root;
    /// The flag template "nationItem", also the first marker.
    engine::Ref<engine::Image> m_FlagItem;
    std::vector<engine::Ref<engine::GameObject>> m_Markers;
    /// Strip units per kill.
    float m_KillDistance = 0.0f;

private:
    bool m_listening = false;
};

} // namespace Proj_ylm
