// The skin shop. Sections: set-up; tabs; selection and price; buy, unlock and equip; disposal.
// The preview is in ChangeSkinPreview.cpp.
#include "game/screens/skins/ChangeSkinUI.h"

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/kernel/CLog.h"
#include "framework/kernel/EventHandler.h"
#include "framework/kernel/MsgDispatcher.h"
#include "framework/ui/LangModule.h"
#include "framework/ui/UIExtension.h"
#include "game/core/GameUI.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GlobalEventType.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/meta/ChangeSkinCtr.h"
#include "game/data/meta/TipCtr.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/ShopPay.h"
#include "game/screens/skins/ChangeSkinMoveLogic.h"
#include "game/screens/skins/PreViewUI.h"
#include "game/screens/skins/RoleInfoItem.h"
#include "game/screens/widgets/LangText.h"
#include "game/screens/widgets/LangTextInfo.h"
#include "game/screens/widgets/ScreenClicks.h"
#include "game/screens/widgets/ScrollItem.h"
#include "game/screens/widgets/ScrollView.h"
#include "game/screens/widgets/UIVideoBtn.h"
#include "game/support/AudioDefine.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <tuple>

namespace Proj_ylm {

using GameFramework::BaseConfig;
using GameFramework::CLog;
using GameFramework::EventHandler;
using GameFramework::MsgDispatcher;
using GameFramework::ObjectArray;
using GameFramework::UIExtension;

namespace {
constexpr const char* kCommonAtlas = "Common";

/// The tab buttons in the order of the kinds.
constexpr const char* kTabNames[] = {"exterio_Btn", "arms_Btn", "skill_Btn", "killEffects_Btn"};

// Turns a kind into its place in kTabNames and m_tabs. This relies on the kinds being numbered
// from 1 without gaps and in the order of the buttons.
int TabIndex(ChangeSkinEnum kind) { return static_cast<int>(kind) - 1; }

// A range test, so a new kind has to be placed between the first and the last one named here to
// count as valid.
bool IsKind(ChangeSkinEnum kind) { return kind >= ChangeSkinEnum::Exterio && kind <= ChangeSkinEnum::BallEffects; }

// Without a language module the key itself is returned, so a tip still has some text.
std::string LangOf(const std::string& key) {
    GameFramework::LangModule* lang = MVRModule::Lang();
    return lang ? lang->Get(key) : key;
}

} // namespace

// ---- Set-up ----------------------------------------------------------------------------------

ChangeSkinUI::ChangeSkinUI() {
    UINode = GameFramework::EUINode::UIWindow;
    OpenAnim = GameFramework::EUIAnim::None;
    CloseAnim = GameFramework::EUIAnim::None;
}

// Finds the id by trying each row type, since the rows share no id in their base. Skills answer
// with skillId. A null row fails each cast and ends as 0, which the callers get as the id of an
// empty selection.
int ChangeSkinUI::RowId(const BaseConfig* row) {
    if (auto* r = dynamic_cast<const RoleConfig*>(row)) return r->id;
    if (auto* r = dynamic_cast<const WeaponConfig*>(row)) return r->id;
    if (auto* r = dynamic_cast<const SkillConfig*>(row)) return r->skillId;
    if (auto* r = dynamic_cast<const BallConfig*>(row)) return r->id;
    return 0;
}

// Tells whether a row belongs to a tab. A null row gives false for each kind, so this check also
// covers an empty selection.
bool ChangeSkinUI::IsRowOf(ChangeSkinEnum kind, const BaseConfig* row) {
    switch (kind) {
    case ChangeSkinEnum::Exterio: return dynamic_cast<const RoleConfig*>(row) != nullptr;
    case ChangeSkinEnum::Arms: return dynamic_cast<const WeaponConfig*>(row) != nullptr;
    case ChangeSkinEnum::Skill: return dynamic_cast<const SkillConfig*>(row) != nullptr;
    case ChangeSkinEnum::BallEffects: return dynamic_cast<const BallConfig*>(row) != nullptr;
    default: return false;
    }
}

GameFramework::ScrollView* ChangeSkinUI::List() const { return m_list.Get(); }

// A name missing from the layout is skipped silently.
void ChangeSkinUI::SetActive(const char* name, bool active) const {
    if (engine::GameObject* go = Get(name)) go->SetActive(active);
}

void ChangeSkinUI::Awake() {
    // ShowTab comes last in Awake because it needs everything set up before it: the preview root
    // to load into, m_tabs to place the sign, and the wired list to fill.
    FindPreviewScene();
    for (const char* name : kTabNames) m_tabs.emplace_back(Get(name));
    nowType = ChangeSkinEnum::Exterio;
    SetActive("previewBtn", false);
    itemList.clear();
    BindClicks();
    for (const char* name : {"ok_Btn", "ad_Btn", "buy_Btn"}) SetActive(name, false);
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshChangeSkinUI, EventHandler::From(this, &ChangeSkinUI::OnRefreshMessage));
    WireList();
    ShowTab(ChangeSkinEnum::Exterio);
}

void ChangeSkinUI::FindPreviewScene() {
    engine::GameObject* rawCam = engine::GameObject::Find("RawCam");
    // Without the camera object the screen still opens: the camera, root and move logic stay
    // empty, IsShowRole does nothing, and the preview loads return before they raise the mask.
    if (!rawCam) {
        CLog::Error("皮肤界面缺少预览相机RawCam");
        return;
    }
    m_camera = rawCam->GetComponent<engine::Camera>();
    if (engine::Transform* root = rawCam->GetTransform()->Find("ObjRoot")) m_objRoot = root;
    // The move logic sits on the image that shows the render texture, so dragging across the
    // picture turns the root in the 3D scene.
    m_moveLogic = Get<ChangeSkinMoveLogic>("icon");
    if (auto* logic = m_moveLogic.Get()) logic->SetTarGetObj(m_objRoot.Get());
    if (engine::Transform* light = rawCam->GetTransform()->Find("Light")) {
        light->SetLocalPosition({2.04f, 1.77f, 0.15f});
        light->SetLocalEulerAngles({31.2f, -26.78f, 2.23f});
        if (auto* l = light->GetGameObject()->GetComponent<engine::Light>()) l->SetIntensity(4.8f);
    }
    engine::Camera* camera = m_camera.Get();
    if (!camera) return;
    // The field of view has an effect on a perspective camera alone, and IsShowRole later switches
    // between 55 and 50.
    camera->SetOrthographic(false);
    camera->SetFieldOfView(50);
    // One texture per opening, released when the screen is disposed.
    m_texture = engine::Asset::Adopt(std::make_unique<engine::Texture2D>("ChangeSkinUI", kTextureSize, kTextureSize));
    camera->SetTargetTexture(m_texture.Get());
    if (auto* raw = Get<engine::RawImage>("icon")) raw->SetTexture(m_texture.Get());
}

void ChangeSkinUI::BindClicks() {
    OnClick(this, "exterio_Btn", [](ChangeSkinUI& ui) { ui.OnRoleTabClick(); });
    OnClick(this, "arms_Btn", [](ChangeSkinUI& ui) { ui.ShowWeaponTab(); });
    OnClick(this, "skill_Btn", [](ChangeSkinUI& ui) { ui.ShowSkillTab(); });
    OnClick(this, "killEffects_Btn", [](ChangeSkinUI& ui) { ui.ShowBallTab(); });
    OnClick(this, "previewBtn", [](ChangeSkinUI& ui) { ui.OnPreviewClick(); });
    OnClick(this, "close_Btn", [](ChangeSkinUI& ui) { ui.Close(); });
    OnClick(this, "buy_Btn", [](ChangeSkinUI& ui) { ui.OnBuyClick(); });
    OnClick(this, "ok_Btn", [](ChangeSkinUI& ui) { ui.OnOkClick(); });
    // The video button has its own component and two callbacks, one for the press and one for the
    // result. A result can arrive after the screen has closed, so the second locks a weak pointer
    // and checks m_isDispose before it counts anything.
    if (auto* video = Get<UIVideoBtn>("ad_Btn")) {
        std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
        video->AddVideoBtnEvent([](bool) { AudioDefine::I()->PlayBtnClick(); });
        video->AddVideoPlayCallBack([weak](bool success) {
            if (auto self = weak.lock())
                if (!self->m_isDispose) static_cast<ChangeSkinUI*>(self.get())->ADClick(success);
        });
    }
}

void ChangeSkinUI::WireList() {
    engine::GameObject* view = Get("roleView");
    GameFramework::ScrollView* list = view ? view->GetComponent<GameFramework::ScrollView>() : nullptr;
    if (!list) return;
    m_list = list;
    // The template names the list's parts; the list reaches them through these.
    engine::Transform* t = view->GetTransform();
    // Each part is looked up just when the list does not have it yet, so references that are
    // already set are kept.
    if (!list->m_ViewPort)
        if (engine::Transform* port = t->Find("Viewport")) list->m_ViewPort = port->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!list->m_Content)
        if (engine::Transform* content = t->Find("Viewport/Content")) list->m_Content = content->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!list->m_ItemTemplate)
        if (engine::Transform* item = t->Find("Viewport/Content/Item")) list->m_ItemTemplate = item->GetGameObject();
    std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
    list->m_OnItemRender.AddListener([weak](int index, GameFramework::ScrollItem* item) {
        if (auto self = weak.lock())
            if (!self->m_isDispose) static_cast<ChangeSkinUI*>(self.get())->OnItemRender(index, item);
    });
}

void ChangeSkinUI::OnItemRender(int index, GameFramework::ScrollItem* item) {
    auto* entry = dynamic_cast<RoleInfoItem*>(item);
    // The index has to be checked: ShowTab empties itemList before it gives the list its new
    // count, so a render in between can still ask for an entry of the previous tab.
    if (!entry || index < 0 || index >= static_cast<int>(itemList.size())) return;
    entry->SetData(itemList[static_cast<std::size_t>(index)], nowType, this);
}

// ---- Tabs ------------------------------------------------------------------------------------

void ChangeSkinUI::OnRoleTabClick() {
    AudioDefine::I()->PlayBtnClick();
    ShowRoleTab();
}

// Finds the configuration row of the item equipped for a kind; an unknown kind gives null, which
// RefreshSelected accepts.
ChangeSkinUI::Row ChangeSkinUI::InUseRow(ChangeSkinEnum kind) const {
    const int id = ChangeSkinCtr::I()->GetNowUseId(kind);
    ConfigMgr* config = ConfigMgr::I();
    switch (kind) {
    case ChangeSkinEnum::Exterio: return config->GetRolecfg(id);
    case ChangeSkinEnum::Arms: return config->GetWeaponcfg(id);
    case ChangeSkinEnum::Skill: return config->GetSkillcfg(id);
    case ChangeSkinEnum::BallEffects: return config->GetBallcfg(id);
    default: return nullptr;
    }
}

// Switches the whole screen to one kind. nowType has to be set before RefreshSelected, which picks
// the preview and the price by it, and before the list is given its count, since OnItemRender
// passes nowType on to the entries. The equipped item of the kind becomes the selection.
void ChangeSkinUI::ShowTab(ChangeSkinEnum kind) {
    if (engine::GameObject* desc = Get("skillDesText"))
        if (engine::Transform* panel = desc->GetTransform()->GetParent()) panel->GetGameObject()->SetActive(kind == ChangeSkinEnum::Skill);
    IsShowRole(kind != ChangeSkinEnum::BallEffects);
    itemList.clear();
    // 1 is the top of the list, so a new tab does not open at the previous tab's scroll position.
    if (auto* list = m_list.Get()) list->verticalNormalizedPosition(1);
    nowType = kind;
    SetActive("previewBtn", kind == ChangeSkinEnum::BallEffects);
    RefreshSelected(InUseRow(kind), true);
    // The role tab's sound comes from its button, so the first opening is silent.
    if (kind != ChangeSkinEnum::Exterio) AudioDefine::I()->PlayBtnClick();
    FillItems(kind);
    // The count is set after FillItems, so that the entries the list then asks for exist.
    if (auto* list = m_list.Get()) list->numItems(static_cast<int>(itemList.size()));
    MoveSign(kind);
}

// Appends the rows of one kind to itemList, which the caller has emptied. The rows are collected
// with their keys first because each kind names its quality field differently.
void ChangeSkinUI::FillItems(ChangeSkinEnum kind) {
    ConfigMgr* config = ConfigMgr::I();
    // Each row with its sort key: quality tier, then id.
    std::vector<std::tuple<int, int, Row>> rows;
    switch (kind) {
    case ChangeSkinEnum::Exterio:
        for (const auto& [id, row] : config->dicRole) rows.emplace_back(row->roleColor, row->id, row);
        break;
    case ChangeSkinEnum::Arms:
        for (const auto& [id, row] : config->dicWeapon) rows.emplace_back(row->color, row->id, row);
        break;
    case ChangeSkinEnum::Skill:
        // Each skill once, by the first row of its type.
        for (const auto& [type, levels] : config->GetSkillConfigAll02())
            if (!levels.empty()) rows.emplace_back(levels.front()->skillColor, levels.front()->skillId, levels.front());
        break;
    case ChangeSkinEnum::BallEffects:
        for (const auto& [id, row] : config->dicBall) rows.emplace_back(row->killColor, row->id, row);
        break;
    default: break;
    }
    // Orders by tier, and by id within a tier: the pairs (2,5), (1,9), (1,3) come out as (1,3),
    // (1,9), (2,5). The order in which the config containers deliver the rows thus has no effect
    // as long as ids differ within a tier.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return std::get<0>(a) != std::get<0>(b) ? std::get<0>(a) < std::get<0>(b) : std::get<1>(a) < std::get<1>(b);
    });
    for (auto& entry : rows) itemList.push_back(std::get<2>(entry));
}

void ChangeSkinUI::MoveSign(ChangeSkinEnum kind) {
    const int index = TabIndex(kind);
    engine::GameObject* sign = Get("sign");
    if (sign && index >= 0 && index < static_cast<int>(m_tabs.size()))
        if (engine::GameObject* tab = m_tabs[static_cast<std::size_t>(index)].Get()) {
            // A slide still running is brought to its end first; two tweens on the sign would both
            // write its local position.
            if (m_signTween && m_signTween->IsActive()) m_signTween->Kill(true);
            m_signTween.reset();
            engine::Transform* t = sign->GetTransform();
            // The world position is kept when the parent changes, so the sign stays where it is on
            // screen and then slides to the new tab's origin. As first sibling it is drawn behind
            // the tab's label.
            t->SetParent(tab->GetTransform(), true);
            t->SetAsFirstSibling();
            std::weak_ptr<GameFramework::UIObject> weak = weak_from_this();
            engine::Ref<engine::Transform> signRef(t);
            m_signTween = platform::tween::Tweens::LocalMove(t, engine::Vector3::Zero(), 0.3f);
            // The callback holds the screen weakly and the sign by a checked Ref, so a tween that
            // finishes late does not keep the screen alive or touch a destroyed sign.
            m_signTween->OnComplete([weak, signRef] {
                if (signRef) signRef->SetLocalPosition(engine::Vector3::Zero());
                if (auto self = weak.lock()) static_cast<ChangeSkinUI*>(self.get())->m_signTween.reset();
            });
        }
    // The label is the text of the tab's first child.
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        engine::GameObject* tab = m_tabs[i].Get();
        if (!tab || tab->GetTransform()->GetChildCount() == 0) continue;
        engine::GameObject* label = tab->GetTransform()->GetChild(0)->GetGameObject();
        // On the tab that holds the sign, the sign itself is child 0, put there by
        // SetAsFirstSibling above, and the label has moved to child 1. On the other tabs the label
        // is child 0.
        if (label == sign) label = tab->GetTransform()->GetChildCount() > 1 ? tab->GetTransform()->GetChild(1)->GetGameObject() : nullptr;
        if (auto* text = label ? label->GetComponent<engine::Text>() : nullptr)
            text->SetColor(static_cast<int>(i) == index ? engine::Color{1, 1, 1, 1} : engine::Color{kLabelR, kLabelG, kLabelB, 1});
    }
}

// ---- Selection and price ---------------------------------------------------------------------

ChangeSkinUI::Row ChangeSkinUI::GetNowSelectItem() const { return IsRowOf(nowType, selectConfig.get()) ? selectConfig : nullptr; }

// Gives 0 when the tab is not a valid kind or nothing is selected. It does not check that the row
// fits the tab; GetNowSelectItem does.
int ChangeSkinUI::GetNowSelectItemId() const { return IsKind(nowType) ? RowId(selectConfig.get()) : 0; }

// Expects the row first and, optionally, a bool that asks for the preview to be reloaded. An empty
// message is ignored, while a first value that is not a row clears the selection and hides the
// price buttons.
void ChangeSkinUI::OnRefreshMessage(const ObjectArray* args) {
    if (!args || args->empty()) return;
    Row row;
    if (const Row* r = (*args)[0].As<Row>()) row = *r;
    bool reload = false;
    if (args->size() > 1)
        if (const bool* b = (*args)[1].As<bool>()) reload = *b;
    RefreshSelected(row, reload);
}

// Makes `row` the selection and brings preview, price and texts in line with it. With `reload`
// false the model is left alone and the price and skill texts are redrawn.
void ChangeSkinUI::RefreshSelected(const Row& row, bool reload) {
    selectConfig = row;
    if (!IsKind(nowType)) return;
    switch (nowType) {
    case ChangeSkinEnum::Exterio:
        // The role tab asks for a full refresh and the equipped weapon. The weapon and skill tabs
        // below keep the present role and pass their own row, so a selected weapon is put in its
        // hand.
        if (reload) LoadRolePreview(row, true, true);
        break;
    case ChangeSkinEnum::Arms:
    case ChangeSkinEnum::Skill:
        if (reload) LoadRolePreview(row, false, false);
        break;
    case ChangeSkinEnum::BallEffects:
        if (auto ball = std::dynamic_pointer_cast<BallConfig>(row); ball && reload) LoadBallPreview(ball);
        break;
    default: break;
    }
    // A row of another kind hides the buttons without a log entry; a missing row is logged as
    // well.
    if (!IsRowOf(nowType, row.get())) {
        if (!row) CLog::Error("皮肤界面没有选中的配置:种类" + std::to_string(static_cast<int>(nowType)));
        ShowPrice(nullptr, false, false);
        return;
    }
    const int id = RowId(row.get());
    auto goods = ConfigMgr::I()->GetGoodsSkinConfig(static_cast<int>(nowType), id);
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    // An item without a goods row passes null prices: it shows no buy or video button, but if
    // owned it can still show the ok button.
    ShowPrice(goods ? &goods->sellingPrice : nullptr, skins->IsHava(nowType, id), skins->GetNowUseId(nowType) == id);
    if (auto skill = std::dynamic_pointer_cast<SkillConfig>(row)) {
        if (auto* desc = Get<RQDFramework::UI::LangText>("skillDesText")) desc->SetText(skill->desc);
        if (auto* name = Get<RQDFramework::UI::LangText>("skillName")) name->SetText(skill->name);
    }
}

// Shows the buttons that fit the selection. All three are hidden and the gray is taken off first,
// so nothing carries over from the item before. An owned item shows "ok_Btn" unless it is in use,
// when no button is left; an item that is not owned shows one for each valid price entry.
void ChangeSkinUI::ShowPrice(const std::vector<BaseConfig::ListArrayInt>* prices, bool owned, bool inUse) {
    for (const char* name : {"ok_Btn", "ad_Btn", "buy_Btn"}) SetActive(name, false);
    auto* buy = Get<engine::Button>("buy_Btn");
    if (buy) UIExtension::SetGray(buy, false);
    if (owned) {
        SetActive("ok_Btn", !inUse);
        return;
    }
    if (!prices || prices->empty()) return;
    auto* num = Get<RQDFramework::UI::LangText>("buyNum_Txt");
    engine::Transform* currency = buy ? buy->GetTransform()->Find("Image") : nullptr;
    for (const auto& entry : *prices) {
        goldPrice = diamondPrice = needVideoCount = packPrice = 0;
        // A price that is not a positive amount of a known kind sells nothing.
        const std::optional<ShopPrice> price = ShopPay::EntryPrice(entry);
        if (!price) {
            // An entry may hold fewer than two numbers; -1 and 0 stand in for the missing ones so
            // that the log line can still be written.
            const int type = entry.datas.empty() ? -1 : entry.datas[0];
            const int amount = entry.datas.size() > 1 ? entry.datas[1] : 0;
            CLog::Error("皮肤价格配置无效:种类" + std::to_string(static_cast<int>(nowType)) + " ID" + std::to_string(GetNowSelectItemId()) +
                        " 价格类型" + std::to_string(type) + " 数量" + std::to_string(amount));
            // Skips this entry alone; a valid one after it still gets its button.
            continue;
        }
        const int amount = price->amount;
        switch (price->way) {
        case PriceWay::Video: {
            SetActive("ad_Btn", true);
            if (auto* video = Get<UIVideoBtn>("ad_Btn")) video->CheckCanShowVideo();
            needVideoCount = amount;
            engine::GameObject* counter = Get("lookVideoCount");
            engine::Transform* panel = counter ? counter->GetTransform()->GetParent() : nullptr;
            // The counter is shown when more than one video is needed. After one of three it reads
            // "1/3".
            if (panel) panel->GetGameObject()->SetActive(amount > 1);
            if (amount > 1)
                if (auto* text = counter->GetComponent<engine::Text>())
                    text->SetText(std::to_string(ChangeSkinCtr::I()->GetLookVideoCount(nowType, GetNowSelectItemId())) + "/" + std::to_string(amount));
            break;
        }
        case PriceWay::Gold:
        case PriceWay::Diamond: {
            const bool gold = price->way == PriceWay::Gold;
            SetActive("buy_Btn", true);
            if (currency) {
                currency->GetGameObject()->SetActive(true);
                UIExtension::SetSprite(currency->GetGameObject()->GetComponent<engine::Image>(), gold ? "gold" : "Ty_pic_zuanshi", kCommonAtlas);
            }
            (gold ? goldPrice : diamondPrice) = amount;
            if (num) {
                // A number, not a key: the language refresh must leave it.
                if (auto* info = num->langTextInfo()) info->isLockText = true;
                num->SetValue(std::to_string(amount));
            }
            // The gray is a hint taken when the price is drawn; OnBuyClick relies on the result of
            // ShopPay::Pay instead, since the balance may have changed by then.
            if (buy) UIExtension::SetGray(buy, !ShopPay::CanPay(price->Currency(), amount));
            break;
        }
        case PriceWay::Pack:
            packPrice = amount;
            SetActive("buy_Btn", true);
            if (currency) currency->GetGameObject()->SetActive(false);
            if (num) {
                // The opposite of the number case: "Gift_12" is a language key, so the text is
                // unlocked and a language refresh may translate it.
                if (auto* info = num->langTextInfo()) info->isLockText = false;
                num->SetText("Gift_12");
            }
            break;
        default: break;
        }
    }
}

// ---- Buy, unlock and equip -------------------------------------------------------------------

void ChangeSkinUI::OnBuyClick() {
    // The amounts set by ShowPrice choose the way to pay, with gold tested before diamonds and
    // diamonds before the pack. Gold and diamonds are charged first, and any result other than
    // Paid shows a tip and returns before the grant.
    if (goldPrice > 0) {
        AudioDefine::I()->PlayBtnClick();
        if (ShopPay::Pay(GameDefine::GoldID, goldPrice, GoodType::SkinShop, "") != PayResult::Paid) {
            TipCtr::I()->ShowTip(LangOf("tips_01"));
            return;
        }
    } else if (diamondPrice > 0) {
        AudioDefine::I()->PlayBtnClick();
        if (ShopPay::Pay(GameDefine::DiamondID, diamondPrice, GoodType::SkinShop, "") != PayResult::Paid) {
            TipCtr::I()->ShowTip(LangOf("tips_02"));
            return;
        }
    } else if (packPrice > 0) {
        // A pack is not sold here: another screen is opened and this one closes, without granting
        // anything.
        GameUI::OpenUI("DevilAngelUI");
        AudioDefine::I()->PlayCloseUI();
        CloseSelf();
        return;
    } else {
        // Nothing on sale: a row without a valid price is never given away.
        CLog::Error("皮肤没有可用的价格,不发放:种类" + std::to_string(static_cast<int>(nowType)) + " ID" + std::to_string(GetNowSelectItemId()));
        return;
    }
    GrantAndEquip();
    // Drawn again with a reload: the item now counts as owned and in use, so the buy button
    // disappears.
    RefreshSelected(selectConfig, true);
}

void ChangeSkinUI::ADClick(bool success) {
    if (!success) return;
    const int id = GetNowSelectItemId();
    // A finished video counts when the selected row fits the tab and both the price on display and
    // ChangeSkinCtr ask for videos. Otherwise it is logged and no progress is stored.
    if (!GetNowSelectItem() || needVideoCount <= 0 || ChangeSkinCtr::I()->NeedLookVideoCount(nowType, id) <= 0) {
        CLog::Error("皮肤没有视频解锁价格,不计数:种类" + std::to_string(static_cast<int>(nowType)) + " ID" + std::to_string(id));
        return;
    }
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    skins->AddLookVideoCount(nowType, id);
    // Each video raises the stored count, but the item is granted once IsLookVideoUnlock agrees.
    // Until then the refresh below just moves the counter on.
    if (skins->IsLookVideoUnlock(nowType, id)) GrantAndEquip();
    RefreshSelected(selectConfig, true);
}

void ChangeSkinUI::GrantAndEquip() {
    const int id = GetNowSelectItemId();
    // The item is added before Equip fetches the kind's record, so the record that Equip changes
    // and saves is read after the grant.
    ChangeSkinCtr::I()->AddItem(nowType, id);
    Equip(id);
}

// Writes the id to both places that hold it, the player's saved record and the current in-use id,
// so they stay in step. The rows of the list do not change, so redrawing its entries is enough to
// move the in-use mark.
void ChangeSkinUI::Equip(int id) {
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    PlayerHavaItem* record = skins->GetPlayerHavaItem(nowType);
    record->useId = id;
    skins->SavePlayerHavaItem(nowType, *record);
    skins->SetNowUseId(nowType, id);
    if (auto* list = m_list.Get()) list->RefreshList();
}

// The row becomes the selection in any case, but it is equipped and redrawn just when it fits the
// tab and is owned.
void ChangeSkinUI::PutOn(const Row& row) {
    selectConfig = row;
    const int id = RowId(row.get());
    if (!IsRowOf(nowType, row.get()) || !ChangeSkinCtr::I()->IsHava(nowType, id)) return;
    Equip(id);
    RefreshSelected(selectConfig, true);
}

// Puts the selected item on for a trial after a completed video. Unlike Equip it does not write
// useId in the player's record, so the item chosen there is kept.
void ChangeSkinUI::OnTryOutVideo(bool success) {
    if (!success || !GetNowSelectItem()) return;
    const int id = GetNowSelectItemId();
    ChangeSkinCtr* skins = ChangeSkinCtr::I();
    skins->AddTryOutID(nowType, id);
    skins->SetTryOutID(nowType, id);
    skins->SetNowUseId(nowType, id);
    if (auto* list = m_list.Get()) list->RefreshList();
}

void ChangeSkinUI::OnOkClick() { AudioDefine::I()->PlayBtnClick(); }

void ChangeSkinUI::OnPreviewClick() {
    // The cast lets just a ball row through; with any other selection, or none, the click makes
    // its sound and opens nothing.
    if (auto ball = std::dynamic_pointer_cast<BallConfig>(selectConfig)) GameUI::OpenUI<PreViewUI>(ObjectArray{ball});
    AudioDefine::I()->PlayBtnClick();
}

void ChangeSkinUI::Close() {
    AudioDefine::I()->PlayCloseUI();
    CloseSelf();
}

// ---- Disposal --------------------------------------------------------------------------------

void ChangeSkinUI::Dispose() {
    // The circle tween is stopped and the target dropped first, before the models and children
    // under that root are destroyed below.
    if (auto* logic = m_moveLogic.Get()) logic->Dispose();
    MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshChangeSkinUI, EventHandler::From(this, &ChangeSkinUI::OnRefreshMessage));
    itemList.clear();
    // Stopped without completing, as the sign is about to go with the screen; MoveSign completes
    // its tween because the sign lives on there.
    if (m_signTween && m_signTween->IsActive()) m_signTween->Kill(false);
    m_signTween.reset();
    if (engine::GameObject* role = m_roleModel.Get()) engine::Object::DestroyImmediate(role);
    m_roleModel = {};
    DestroyBall();
    // The camera outlives the screen, as it belongs to the scene, so it has to let go of the
    // texture before that is destroyed further down; the image is cleared for the same reason.
    if (auto* camera = m_camera.Get()) camera->SetTargetTexture(nullptr);
    // Clears whatever else still hangs under the shared root. The loop runs backwards because
    // DestroyImmediate removes a child at once and shifts the indexes of those after it.
    if (engine::Transform* root = m_objRoot.Get())
        for (int i = root->GetChildCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(root->GetChild(i)->GetGameObject());
    if (auto* raw = Get<engine::RawImage>("icon")) raw->SetTexture(nullptr);
    // The render texture goes with the screen, so repeated openings hold no more memory.
    if (auto* texture = m_texture.Get()) engine::Object::Destroy(texture);
    m_texture = {};
    // The base class is disposed last, after the lookups by name above have been made.
    BaseUI::Dispose();
}

} // namespace Proj_ylm
