/*
 * Connects a button to one product of the purchase manager. Start hides the object or loads the
 * product and attaches the click handler, and OnClick requests the purchase by game key.
 * ResetIapBtnData swaps the product later and relies on the active flag that Start stored.
 */
#include "game/screens/widgets/IAPButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/effects_audio/UIAudioManager.h"
#include "framework/kernel/CLog.h"
#include "framework/ui/UIExtension.h"
#include "sdk/iap/IapManager.h"
#include "sdk/iap/IapNewProcedureBase.h"

namespace Proj_ylm {

using GameFramework::CLog;

void IAPButton::OnEnable() {
    // IapImp can be null; the report is then skipped.
    if (Sdk::IapNewProcedureBase* procedure = Sdk::IapManager::Instance()->IapImp) {
        const std::vector<std::string> keys{m_GameKey};
        procedure->ReportPayShow(&keys);
    }
}

void IAPButton::Start() {
    m_isActive = Sdk::IapManager::Instance()->ActiveIapProduct();
    if (!m_isActive) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Loaded before the button lookup, so the price is shown even if no Button is found.
    LoadProductInfo();
    m_button = GetGameObject()->GetComponent<engine::Button>();
    if (!m_button) {
        CLog::Error("内购按钮获取失败");
        return;
    }
    GameFramework::UIExtension::AddClick(m_button.Get(), [this] { OnClick(); });
}

void IAPButton::LoadProductInfo() {
    const auto info = Sdk::IapManager::Instance()->GetProductInfo_Override(m_GameKey);
    // The result is read by position: id, title, description, price, currency.
    m_ProductId = info[0];
    m_Title = info[1];
    m_Des = info[2];
    m_Price = info[3];
    m_Currency = info[4];
    // The currency goes directly before the price, as in "$" and "4.99" giving "$4.99"; an empty
    // price shows the default text instead.
    if (engine::Text* text = m_PriceText.Get()) text->SetText(m_Price.empty() ? m_DefaultPrice : m_Currency + m_Price);
}

void IAPButton::OnClick() {
    // An audio id of 0 stands for the shared click sound.
    GameFramework::UIAudioManager::Instance()->Play(GameFramework::AudioCompositeType::Parallel,
                                                    {m_AudioId == 0 ? PublicAudioId : m_AudioId});
    if (Sdk::IapManager::Instance()->IapImp) Sdk::IapManager::Instance()->IapImp->RequestBuyProduct(m_GameKey, "", false, false);
}

// Call it after Start: until then the flag is false and the request is refused.
void IAPButton::ResetIapBtnData(const std::string& gameKey, engine::Text* priceText, int audioId) {
    if (!m_isActive) {
        CLog::Warning("重设内购按钮无效，当前内购已经被隐藏");
        return;
    }
    // The same key returns here, so a new price text or sound passed with it is ignored.
    if (gameKey == m_GameKey) {
        CLog::Log("设置的ID与已有的ID是一样的=[" + gameKey + "]");
        return;
    }
    m_GameKey = gameKey;
    if (priceText) m_PriceText = priceText;
    // Must follow the two assignments above, as it reads the key and writes to the price text.
    LoadProductInfo();
    m_AudioId = audioId;
}

} // namespace Proj_ylm
