/*
 * Covers list cells: copying one from a template object, finding its parts by outlet name, and
 * pairing a row of cells with a row of data. One helper builds the template, a cell with a single
 * child registered as "Icon", and each test makes its own copies or lookups from it.
 */
#include "framework/ui/BaseItem.h"
#include "framework/ui/OutletObjects.h"
#include "framework/ui/UIOutlet.h"
#include "framework/ui/UIUtils.h"

#include "engine/ui/RectTransform.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include <gtest/gtest.h>

namespace GameFramework {
namespace {

/// A list cell of the namespace "Proj_ylm.UI.Shop".
class CellItem : public BaseItem {
    // UIPath() is checked against this name: "Proj_ylm.UI.Shop.CellItem" must give
    // "Shop/CellItem", so renaming the type changes the path.
    ENGINE_TYPE("Proj_ylm.UI.Shop.CellItem")

public:
    std::string label;
};

class BaseItemTest : public frameworktest::FrameworkTest {
protected:
    engine::GameObject* Template() {
        engine::GameObject* cell = engine::GameObject::Create("Cell");
        cell->AddComponent<engine::RectTransform>();
        engine::GameObject* icon = engine::GameObject::Create("Icon");
        icon->GetTransform()->SetParent(cell->GetTransform(), false);
        cell->AddComponent<UIOutlet>()->Add("Icon", "Icon");
        // A position other than zero, so that a copy which lost its local placement would be
        // noticed.
        cell->GetTransform()->SetLocalPosition({5, 6, 0});
        return cell;
    }
};

TEST_F(BaseItemTest, CopiesUnderTheParentWithItsOutlets) {
    engine::GameObject* tpl = Template();
    engine::GameObject* list = engine::GameObject::Create("List");
    auto item = std::make_shared<CellItem>();
    item->Instantiate(tpl, list->GetTransform());
    ASSERT_TRUE(item->sceneObject);
    EXPECT_NE(item->sceneObject.Get(), tpl);
    EXPECT_EQ(item->sceneObject->GetTransform()->GetParent(), list->GetTransform());
    EXPECT_EQ(item->sceneObject->GetTransform()->GetLocalPosition(), engine::Vector3(5, 6, 0)) << "local placement kept";
    ASSERT_NE(item->Get("Icon"), nullptr);
    EXPECT_EQ(item->Get("Icon")->GetTransform()->GetParent(), item->sceneObject->GetTransform()) << "the copy's own part";
    EXPECT_EQ(item->UIPath(), "Shop/CellItem");
    // Taken before Dispose() so that the check below does not depend on the item's own reference.
    engine::GameObject* bound = item->sceneObject.Get();
    item->Dispose();
    EXPECT_TRUE(bound->IsDestroyRequested());
    EXPECT_TRUE(item->m_isDispose);
}

TEST_F(BaseItemTest, OutletObjectsWarnsAndAnswersNone) {
    engine::GameObject* tpl = Template();
    OutletObjects outlets(tpl);
    EXPECT_NE(outlets.GetSceneObject("Icon"), nullptr);
    EXPECT_EQ(outlets.GetSceneObject("Nope"), nullptr);
    // Besides an unknown name, an object without a UIOutlet and a null object must also answer
    // null.
    OutletObjects bare(engine::GameObject::Create("Bare"));
    EXPECT_EQ(bare.GetSceneObject("Icon"), nullptr);
    OutletObjects none(nullptr);
    EXPECT_EQ(none.GetSceneObject("Icon"), nullptr);
}

TEST_F(BaseItemTest, RefreshListPairsItemsWithData) {
    engine::GameObject* tpl = Template();
    std::vector<std::shared_ptr<CellItem>> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(std::make_shared<CellItem>());
        items.back()->Instantiate(tpl, nullptr);
    }
    std::vector<std::string> created;
    const std::function<void(CellItem&, const std::string&)> refresh = [](CellItem& c, const std::string& d) { c.label = d; };
    const std::function<void(const std::string&)> create = [&](const std::string& d) { created.push_back(d); };
    // Three items meet five values: the items take "a", "b" and "c", while "d" and "e" go to the
    // create callback. That callback only records them, so the list still has three items
    // afterwards.
    UIUtils::RefreshList<CellItem, std::string>(items, {"a", "b", "c", "d", "e"}, refresh, create);
    EXPECT_EQ(items[2]->label, "c");
    EXPECT_EQ(created, (std::vector<std::string>{"d", "e"}));
    // With one value for three items, the two left over are deactivated and stay in the list for
    // reuse.
    UIUtils::RefreshList<CellItem, std::string>(items, {"x"}, refresh, create);
    EXPECT_TRUE(items[0]->sceneObject->ActiveSelf());
    EXPECT_FALSE(items[1]->sceneObject->ActiveSelf());
    EXPECT_FALSE(items[2]->sceneObject->ActiveSelf());
}

} // namespace
} // namespace GameFramework
