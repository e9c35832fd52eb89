#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/data/meta/KillRankInfo.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace platform::tween {
class Tween;
}

namespace RQDFramework::UI {
class LangText;
}

namespace Proj_ylm {

struct RankAiInfoConfig;

/// One row of the kill-ranking board, bound to its row object: rank, flag, face, name and a
/// bar of kills towards the target; the player's bar grows by the kills of the last match.
class KillRankItem {
public:
    /// Bar width at the target, and the least width shown.
    static constexpr float kBarWidth = 577.0f;
    static constexpr float kMinBarWidth = 10.0f;
    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kGrowSeconds = 3.0f;

    /// Finds the widgets below `obj` and shows the rank and the row (`index` is 1-based).
    void Init(engine::GameObject* obj, const KillRankInfo& info, int index);
    /// Moves the row object from `from` (world) to where it stands now in 1 s, replacing a
    /// running move; `onDone` runs when it arrives.
    void DOMoveTarget(const engine::Vector3& from, std::function<void()> onDone = {});
    void ShowInfo();
    /// The player's bar: from the kills before the last match to the kills now, in 3 s.
    void AnimLogic();
    /// Kills both tweens.
    void Dispose();

    /// The bar width for `kills`: kills / target x 577, or 10 when that is 0.
    static float BarWidth(int kills);
    bool IsPlayer() const { return m_Info.confID == 0; }

    // Row
    engine::Ref<engine::GameObject> m_Obj;
    int m_Index = 0;
    KillRankInfo m_Info;
    /// The rival's row; null for the player or a rival the table lacks.
    std::shared_ptr<RankAiInfoConfig> m_AiInfo;

    // Widgets
    engine::Ref<engine::Image> rankIcon;
    engine::Ref<engine::Text> rankTxt;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> flagIcon;
    engine::Ref<RQDFramework::UI::LangText> nameTxt;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Text> progressTxt;
    engine::Ref<engine::Text> rewNumTxt;

private:
    void ShowRank();
    void SetBarWidth(float width);
    void KillTween(std::shared_ptr<platform::tween::Tween>& tween);

    std::shared_ptr<platform::tween::Tween> m_barTween;
    std::shared_ptr<platform::tween::Tween> m_moveTween;
};

} // namespace Proj_ylm
