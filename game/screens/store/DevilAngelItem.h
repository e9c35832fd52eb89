#pragma once

#include "engine/core/Object.h"
#include "framework/kernel/Any.h"

#include <memory>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace RQDFramework::UI {
class LangText;
}

namespace Proj_ylm {

struct PackConfig;
class MVRVideoBtn;

/// The detail panel of one side of the angel and demon offer: the pack's skins, its prices and
/// one way to get it (buy it, watch videos for it, or claim it after enough videos in total).
class DevilAngelItem {
public:
    /// How the pack is got (`onlineAngleGiftGetType`).
    enum class GetType : int { Buy = 0, FreeAfterVideos = 1, Videos = 2 };

    DevilAngelItem() = default;
    DevilAngelItem(const DevilAngelItem&) = delete;
    DevilAngelItem& operator=(const DevilAngelItem&) = delete;

    /// Shows `pack` on the side's panel object; false (nothing wired) for a row that cannot be
    /// sold or granted, logged.
    bool Init(engine::GameObject* obj, std::shared_ptr<PackConfig> pack);
    /// Removes the message listener and every listener of the buttons.
    void Clear();

    void ClickBuy();
    /// The video button's play result (or the free claim's).
    void OnVideoResult(bool success);
    /// A non-consumable purchase: the bought state when it is this pack's.
    void OnNonConsumableBought(const GameFramework::ObjectArray* args);

    /// The video button greyed and off, "Gift_14" on it, the video mark and the total hidden.
    void ClaimedState();
    /// The buy button greyed and off, "Gift_11" as its price.
    void BoughtState();

    engine::Ref<engine::GameObject> m_Obj;
    engine::Ref<engine::Button> BuyBtn;
    engine::Ref<MVRVideoBtn> videoBtn;
    engine::Ref<RQDFramework::UI::LangText> totalVideotxt;
    engine::Ref<engine::Transform> ItemRoot;
    engine::Ref<engine::Text> OriginalPriceTxt;
    engine::Ref<RQDFramework::UI::LangText> buyPriceTxt;
    std::shared_ptr<PackConfig> m_Pack;
    GetType m_GetType = GetType::Buy;

private:
    void ShowItems();
    void ShowGetButton();
    bool Owned() const;
    int PackVideos() const;
    void SetPackVideos(int count);
    void Grant();
    RQDFramework::UI::LangText* VideoText() const;

    bool m_listening = false;
};

} // namespace Proj_ylm
