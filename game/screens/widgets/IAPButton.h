#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Proj_ylm {

/// A purchase button of a store card or pack screen: shows the product's price, hides itself
/// while purchases are not offered, reports the offer as shown and buys on click.
class IAPButton : public engine::Behaviour {
    ENGINE_TYPE("Proj_ylm.IAPButton")

public:
    /// Click sound of buttons without one of their own.
    static inline int PublicAudioId = 0;

    std::string m_GameKey;
    int m_AudioId = 0;
    engine::Ref<engine::Text> m_PriceText;
    std::string m_DefaultPrice;

    /// Switches the button to another product.
    void ResetIapBtnData(const std::string& gameKey, engine::Text* priceText, int audioId);

    const std::string& ProductId() const { return m_ProductId; }
    const std::string& Title() const { return m_Title; }
    const std::string& Des() const { return m_Des; }
    const std::string& Price() const { return m_Price; }
    const std::string& Currency() const { return m_Currency; }
    bool PurchasesActive() const { return m_isActive; }

    /// The click: the sound, then the purchase request.
    void OnClick();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void LoadProductInfo();

    bool m_isActive = false;
    engine::Ref<engine::Button> m_button;
    std::string m_ProductId, m_Title, m_Des, m_Price, m_Currency;
};

} // namespace Proj_ylm
