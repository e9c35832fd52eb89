/*
 * Fills the engine's type registry with the screens, item tiles and widgets, so that each class is
 * known there with its base and a chosen set of fields. One function does it all: a chain starts
 * with Register for the class, links it to its base with Base and, where members are to be known
 * by name, adds a Field call for each. Control runs straight down without branches, and the
 * registry singleton is the only state it changes. Where a class names another class of this list
 * as its base, the base's chain comes first.
 */
#include "game/screens/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseUI.h"
#include "game/screens/dialogs/CommonPropUI.h"
#include "game/screens/dialogs/CommonTipUI.h"
#include "game/screens/dialogs/GetPropUI.h"
#include "game/screens/dialogs/PropCommonItem.h"
#include "game/screens/dialogs/SettingUI.h"
#include "game/screens/store/DevilAngelUI.h"
#include "game/screens/store/InsertPackUI.h"
#include "game/screens/store/RemoveADTipUI.h"
#include "game/screens/store/StoreADSItem.h"
#include "game/screens/store/StorePropItem.h"
#include "game/screens/store/StoreUI.h"
#include "game/screens/store/TimelimitPackUI.h"
#include "game/screens/store/WinPackUI.h"
#include "game/screens/results/GameOverRawImg.h"
#include "game/screens/results/GameOverUI.h"
#include "game/screens/results/KillRankOverUI.h"
#include "game/screens/results/KillRankUI.h"
#include "game/screens/skins/ChangeSkinMoveLogic.h"
#include "game/screens/skins/ChangeSkinUI.h"
#include "game/screens/skins/PreViewUI.h"
#include "game/screens/skins/RoleInfoItem.h"
#include "game/screens/match/DifficultySelectUI.h"
#include "game/screens/match/GuideSoloUI.h"
#include "game/screens/hall/HallUI.h"
#include "game/screens/match/JpyStickUI.h"
#include "game/screens/match/JpyTouchArea.h"
#include "game/screens/boot/LoadVideoUI.h"
#include "game/screens/boot/LoadingUI.h"
#include "game/screens/boot/UnderAgeLimitLevel.h"
#include "game/screens/match/MatchUI.h"
#include "game/screens/widgets/BgAdapter.h"
#include "game/screens/widgets/ButtonAnimation.h"
#include "game/screens/widgets/CurrencyTextController.h"
#include "game/screens/widgets/ExtendImage.h"
#include "game/screens/widgets/GFUILangText.h"
#include "game/screens/widgets/IAPButton.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/screens/widgets/ModelClick.h"
#include "game/screens/widgets/ModelOutlet.h"
#include "game/screens/widgets/MVRVideoBtn.h"
#include "game/screens/widgets/ModelVideoBtn.h"
#include "game/screens/widgets/MyOutline.h"
#include "game/screens/widgets/ScrollItem.h"
#include "game/screens/widgets/ScrollView.h"
#include "game/screens/widgets/SpecialAdapter.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/widgets/SpriteAtlasList.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/screens/match/ReviveUI.h"
#include "game/screens/match/TipsUI.h"

namespace Proj_ylm {

// The engine and framework bases, such as Behaviour, Text and BaseUI, are only named here; this
// function makes no entries for them. A new class needs a chain of its own here before this
// function makes it known to the registry, and a new member needs its own Field call.
void RegisterScreensTypes() {
    // Held by reference, so the entries go into the shared instance and not into a local copy that
    // would end with the function.
    auto& r = engine::TypeRegistry::Instance();
    // Screens (opened by class through the UI module)
    r.Register<LoadingUI>().Base<GameFramework::BaseUI>();
    // Like the other screens in this block, it lists no fields: the registry is given just the
    // class and its BaseUI base.
    r.Register<LoadVideoUI>().Base<GameFramework::BaseUI>();
    r.Register<HallUI>().Base<GameFramework::BaseUI>();
    r.Register<GuideSoloUI>().Base<GameFramework::BaseUI>();
    r.Register<DifficultySelectUI>().Base<GameFramework::BaseUI>();
    r.Register<JpyStickUI>().Base<GameFramework::BaseUI>();
    r.Register<MatchUI>().Base<GameFramework::BaseUI>();
    r.Register<ReviveUI>().Base<GameFramework::BaseUI>();
    r.Register<GameOverUI>().Base<GameFramework::BaseUI>();
    r.Register<KillRankUI>().Base<GameFramework::BaseUI>();
    r.Register<KillRankOverUI>().Base<GameFramework::BaseUI>();
    r.Register<TipsUI>().Base<GameFramework::BaseUI>();
    r.Register<CommonTipUI>().Base<GameFramework::BaseUI>();
    r.Register<CommonPropUI>().Base<GameFramework::BaseUI>();
    r.Register<GetPropUI>().Base<GameFramework::BaseUI>();
    r.Register<SettingUI>().Base<GameFramework::BaseUI>();
    r.Register<StoreUI>().Base<GameFramework::BaseUI>();
    r.Register<TimelimitPackUI>().Base<GameFramework::BaseUI>();
    r.Register<RemoveADTipUI>().Base<GameFramework::BaseUI>();
    r.Register<ChangeSkinUI>().Base<GameFramework::BaseUI>();
    r.Register<PreViewUI>().Base<GameFramework::BaseUI>();
    r.Register<InsertPackUI>().Base<GameFramework::BaseUI>();
    r.Register<WinPackUI>().Base<GameFramework::BaseUI>();
    r.Register<DevilAngelUI>().Base<GameFramework::BaseUI>();
    // Result screen and item tiles
    r.Register<GameOverRawImg>().Base<engine::Behaviour>();
    r.Register<PropCommonItem>().Base<engine::Behaviour>();
    // The string is the name the field is registered under, and the member pointer ties it to the
    // data. The compiler checks the pointer but not the string, so after renaming a member the
    // string has to be changed by hand.
    r.Register<StorePropItem>().Base<engine::Behaviour>().Field("m_StoreID", &StorePropItem::m_StoreID);
    // Taking the member's address needs access to it from this free function, so making a
    // registered member private would break the build here.
    r.Register<StoreADSItem>().Base<engine::Behaviour>().Field("m_OnlineKey", &StoreADSItem::m_OnlineKey);
    // Widgets: texts
    r.Register<RQDFramework::UI::LangText>().Base<engine::Text>();
    // The same field name may appear under several classes, as "key" does here and in
    // GFUILangText, because each Field call belongs to the chain of its own class.
    r.Register<RQDFramework::UI::LangTextInfo>()
        .Base<engine::Behaviour>()
        .Field("key", &RQDFramework::UI::LangTextInfo::key)
        .Field("isLockText", &RQDFramework::UI::LangTextInfo::isLockText)
        .Field("isLockFont", &RQDFramework::UI::LangTextInfo::isLockFont);
    r.Register<GameFramework::GFUILangText>().Base<engine::Behaviour>().Field("key", &GameFramework::GFUILangText::key);
    // Each string repeats its member letter for letter, although the naming styles differ
    // (outlineWidth, GraType, mCullMode). Keep to the member's own spelling when adding an option
    // instead of evening the names out.
    r.Register<GMModule::MyOutline>()
        .Base<engine::BaseMeshEffect>()
        .Field("outlineWidth", &GMModule::MyOutline::outlineWidth)
        .Field("bUseShadow", &GMModule::MyOutline::bUseShadow)
        .Field("shadowOutlineWidth", &GMModule::MyOutline::shadowOutlineWidth)
        .Field("bUseTextGradient", &GMModule::MyOutline::bUseTextGradient)
        .Field("GraType", &GMModule::MyOutline::GraType)
        .Field("UseCurve", &GMModule::MyOutline::UseCurve)
        .Field("curveMultiplier", &GMModule::MyOutline::curveMultiplier)
        .Field("UseArc", &GMModule::MyOutline::UseArc)
        .Field("radius", &GMModule::MyOutline::radius)
        .Field("space", &GMModule::MyOutline::space)
        .Field("mCullMode", &GMModule::MyOutline::mCullMode);
    // Widgets: layout adapters
    r.Register<RQDFramework::UI::BgAdapter>()
        .Base<engine::Behaviour>()
        .Field("isIgnoreTopAdaptiveBangs", &RQDFramework::UI::BgAdapter::isIgnoreTopAdaptiveBangs)
        .Field("isIgnoreBotAdaptiveBangs", &RQDFramework::UI::BgAdapter::isIgnoreBotAdaptiveBangs);
    r.Register<RQDFramework::UI::SpecialAdapter>()
        .Base<engine::Behaviour>()
        .Field("_topRectTrans", &RQDFramework::UI::SpecialAdapter::_topRectTrans)
        .Field("_botRectTrans", &RQDFramework::UI::SpecialAdapter::_botRectTrans)
        .Field("_allRectTrans", &RQDFramework::UI::SpecialAdapter::_allRectTrans);
    // Only the member that ExtendImage itself names is listed; whatever engine::Image offers
    // belongs to the entry of that base.
    r.Register<RQDFramework::UI::ExtendImage>().Base<engine::Image>().Field("m_SlicedClipMode", &RQDFramework::UI::ExtendImage::m_SlicedClipMode);
    // Widgets: buttons, models, lists
    r.Register<GMModule::ButtonAnimation>()
        .Base<engine::Behaviour>()
        .Field("StartScale", &GMModule::ButtonAnimation::StartScale)
        .Field("Sacle", &GMModule::ButtonAnimation::Sacle)
        .Field("pressedDuration", &GMModule::ButtonAnimation::pressedDuration)
        .Field("Flip", &GMModule::ButtonAnimation::Flip);
    r.Register<GameFramework::ModelClick>().Base<engine::Behaviour>().Field("needCheck", &GameFramework::ModelClick::needCheck);
    r.Register<GameFramework::ModelOutlet>().Base<engine::Behaviour>();
    r.Register<GameFramework::SpriteAtlasList>().Base<engine::Behaviour>();
    // RoleInfoItem names this class as its base further down, so keep this chain above that one to
    // hold the order of base before derived class.
    r.Register<GameFramework::ScrollItem>().Base<engine::Behaviour>();
    r.Register<GameFramework::ScrollView>()
        .Base<engine::Behaviour>()
        .Field("m_NumItems", &GameFramework::ScrollView::m_NumItems)
        .Field("m_FixedCount", &GameFramework::ScrollView::m_FixedCount);
    // Skin shop: list entry and preview drag
    r.Register<RoleInfoItem>().Base<GameFramework::ScrollItem>();
    r.Register<ChangeSkinMoveLogic>().Base<engine::Behaviour>().Field("speed", &ChangeSkinMoveLogic::speed);
    // Widgets: currency
    r.Register<CurrencyTextController>().Base<engine::Behaviour>().Field("MoveAnimationLength", &CurrencyTextController::MoveAnimationLength);
    // The explicit <int> and <bool> fix the type these two fields are registered with, while
    // UseThisMousDwon leaves it to be deduced from the member pointer. Keep the arguments when
    // editing, since without them the type would come from the member's declaration.
    r.Register<ModelVideoBtn>()
        .Base<engine::Behaviour>()
        .Field<int>("videoID", &ModelVideoBtn::videoID)
        .Field<bool>("AutoCallBtnShow", &ModelVideoBtn::AutoCallBtnShow)
        .Field("UseThisMousDwon", &ModelVideoBtn::UseThisMousDwon);
    r.Register<JpyTouchArea>().Base<engine::Behaviour>();
    r.Register<UnderAgeLimitLevel>()
        .Base<engine::Behaviour>()
        .Field("button", &UnderAgeLimitLevel::button)
        .Field("sprites", &UnderAgeLimitLevel::sprites);
    // videoID and AutoCallBtnShow are also listed for ModelVideoBtn, but the two classes are
    // registered with different bases, Button here and Behaviour there. A field added to one chain
    // therefore has to be added to the other by hand if both should have it.
    r.Register<UIVideoBtn>()
        .Base<engine::Button>()
        .Field<int>("videoID", &UIVideoBtn::videoID)
        .Field<bool>("AutoCallBtnShow", &UIVideoBtn::AutoCallBtnShow);
    // Names UIVideoBtn as its base and adds no fields, so videoID and AutoCallBtnShow are listed
    // once, in the chain above.
    r.Register<MVRVideoBtn>().Base<UIVideoBtn>();
    r.Register<IAPButton>()
        .Base<engine::Behaviour>()
        .Field("m_GameKey", &IAPButton::m_GameKey)
        .Field("m_AudioId", &IAPButton::m_AudioId)
        .Field("m_DefaultPrice", &IAPButton::m_DefaultPrice);
}

} // namespace Proj_ylm
