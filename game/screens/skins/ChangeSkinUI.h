#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "framework/data/BaseConfig.h"
#include "framework/kernel/Any.h"
#include "framework/ui/BaseUI.h"
#include "game/data/meta/ChangeSkinEnum.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::tween {
class Tween;
}

namespace GameFramework {
class ScrollView;
class ScrollItem;
} // namespace GameFramework

namespace Proj_ylm {

struct BallConfig;
struct WeaponConfig;
class ChangeSkinMoveLogic;

/// The skin shop: four tabs (role skins, weapon skins, skills, ball effects) list their rows;
/// the selected row shows in a live 3D preview drawn by the scene camera "RawCam" into the
/// screen's own render texture, with its price or state and the buttons that act on it: buy
/// with gold or diamonds, unlock by rewarded videos, equip, or go to the pack offer. What is
/// owned, in use and watched lives in ChangeSkinCtr; the screen keeps the tab, the selected row
/// and the amounts of its price.
class ChangeSkinUI : public GameFramework::BaseUI {
    ENGINE_TYPE("Proj_ylm.ChangeSkinUI")

public:
    using Row = std::shared_ptr<GameFramework::BaseConfig>;

    /// Size of the preview's render texture, pixels (square).
    static constexpr int kTextureSize = 1024;
    /// Colour of the labels of the tabs not open ("#94a9c0").
    static constexpr float kLabelR = 0x94 / 255.0f, kLabelG = 0xa9 / 255.0f, kLabelB = 0xc0 / 255.0f;

    ChangeSkinUI();
    void Refresh() override {}

    // Tabs
    void OnRoleTabClick();
    void ShowRoleTab() { ShowTab(ChangeSkinEnum::Exterio); }
    void ShowWeaponTab() { ShowTab(ChangeSkinEnum::Arms); }
    void ShowSkillTab() { ShowTab(ChangeSkinEnum::Skill); }
    void ShowBallTab() { ShowTab(ChangeSkinEnum::BallEffects); }

    // Selection, price and the acting buttons
    /// Handler of "RefreshChangeSkinUI": (row or none, reload the preview).
    void RefreshSelected(const Row& row, bool reload);
    /// Selects `row` and equips it when owned.
    void PutOn(const Row& row);
    /// The result of a rewarded video for the selected row.
    void ADClick(bool success);
    void OnBuyClick();
    void OnOkClick();
    void OnPreviewClick();
    /// Trial of the selected row for the coming match (no control is bound to it).
    void OnTryOutVideo(bool success);
    void Close();

    /// The selected row when it is of the open tab's row class, else none.
    Row GetNowSelectItem() const;
    /// The id of the selected row; 0 when none or no tab is open.
    int GetNowSelectItemId() const;
    /// Role view (true) or ball view (false) of the preview.
    void IsShowRole(bool show);

    // State
    ChangeSkinEnum NowType() const { return nowType; }
    const Row& SelectConfig() const { return selectConfig; }
    const std::vector<Row>& ItemList() const { return itemList; }
    int GoldPrice() const { return goldPrice; }
    int DiamondPrice() const { return diamondPrice; }
    int NeedVideoCount() const { return needVideoCount; }
    int PackPrice() const { return packPrice; }
    engine::GameObject* RoleModel() const { return m_roleModel.Get(); }
    engine::GameObject* BallModel() const { return m_ballModel.Get(); }
    engine::Texture2D* Texture() const { return m_texture.Get(); }
    engine::Camera* PreviewCamera() const { return m_camera.Get(); }
    GameFramework::ScrollView* List() const;

    /// The id of a row of any of the four kinds (`skillId` of skills); 0 for others.
    static int RowId(const GameFramework::BaseConfig* row);
    /// Whether `row` is of the row class of `kind`.
    static bool IsRowOf(ChangeSkinEnum kind, const GameFramework::BaseConfig* row);

protected:
    void Awake() override;
    void Dispose() override;

private:
    void FindPreviewScene();
    void BindClicks();
    void WireList();
    void ShowTab(ChangeSkinEnum kind);
    void FillItems(ChangeSkinEnum kind);
    void MoveSign(ChangeSkinEnum kind);
    Row InUseRow(ChangeSkinEnum kind) const;
    void ShowPrice(const std::vector<GameFramework::BaseConfig::ListArrayInt>* prices, bool owned, bool inUse);
    void GrantAndEquip();
    void Equip(int id);
    void OnItemRender(int index, GameFramework::ScrollItem* item);
    void OnRefreshMessage(const GameFramework::ObjectArray* args);
    void SetActive(const char* name, bool active) const;

    // Preview
    void ShowMask(bool show) const;
    /// Loads template `name` and hands its instance, placed under "ObjRoot", to `done`; null
    /// (logged) when it does not load. Nothing is handed once the screen is gone.
    void LoadPreviewModel(const std::string& name, std::function<void(engine::GameObject*)> done);
    void LoadRolePreview(const Row& row, bool weaponFromInUse, bool fullRefresh);
    void DressRole(const Row& row, bool weaponFromInUse);
    void LoadBallPreview(const std::shared_ptr<BallConfig>& row);
    static void PlayWeaponAttack(const WeaponConfig& weapon, engine::GameObject* role);
    void DestroyBall();

    ChangeSkinEnum nowType = ChangeSkinEnum::None;
    Row selectConfig;
    std::vector<Row> itemList;
    int goldPrice = 0;
    int diamondPrice = 0;
    int needVideoCount = 0;
    int packPrice = 0;

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::Transform> m_objRoot;
    engine::Ref<engine::Texture2D> m_texture;
    engine::Ref<ChangeSkinMoveLogic> m_moveLogic;
    engine::Ref<GameFramework::ScrollView> m_list;
    std::vector<engine::Ref<engine::GameObject>> m_tabs;
    std::shared_ptr<platform::tween::Tween> m_signTween;
    engine::Ref<engine::GameObject> m_roleModel;
    engine::Ref<engine::GameObject> m_ballModel;
    int m_ballEffect = -1;
    /// Counts ball loads, so a load overtaken by a newer one drops its model.
    int m_ballLoads = 0;
};

} // namespace Proj_ylm
