// The hero's shield and the afterimage material, shipped in the bundles the build wrote, reached
// through the game's own asset calls on both back ends.
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "framework/data/AppSetting.h"
#include "game/core/GameAssets.h"
#include "tests/apps/ArenaTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace Arena {
namespace {

using Proj_ylm::GameAssets;

// Runs one load scenario per value of the bool parameter, which is written to UseNewRes before the
// boot. The test body then requests a material, a template and a missing asset in turn, each
// through Loaded, which turns a callback-style load into a return value by stepping until the
// callback has stored its result.
class ArenaRoleGearLoadTest : public ArenaTest, public ::testing::WithParamInterface<bool> {
protected:
    /// The load result, once the game's callback ran.
    template <class Start>
    GameAssets::Result Loaded(Start start) {
        // The optional tells a callback that has not run from one that delivered null; a timeout
        // also returns null, but only after recording a failure.
        std::optional<GameAssets::Result> got;
        start([&](GameAssets::Result res) { got = std::move(res); });
        EXPECT_TRUE(StepUntil([&] { return got.has_value(); }, 500)) << "the callback was not called";
        return got ? *got : nullptr;
    }
};

TEST_P(ArenaRoleGearLoadTest, TheShieldAndTheAfterimageMaterialLoad) {
    GameFramework::AppSetting::UseNewRes = GetParam();
    ASSERT_TRUE(BootUntilStarted({})) << GameFramework::StartupFailure::Line();

    auto material = Loaded([](auto done) { GameAssets::LoadAsset("Materials/Role/Role_Ghost.mat", done); });
    ASSERT_TRUE(material);
    auto* ghost = dynamic_cast<engine::Material*>(material->mainObject());
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->HasProperty("_MainColor"));

    auto shield = Loaded([](auto done) { GameAssets::LoadTemplate("Role/YLM_Role_Shield", done); });
    ASSERT_TRUE(shield);
    engine::GameObject* go = shield->Instantiate(true);
    ASSERT_NE(go, nullptr);
    EXPECT_NE(go->GetComponent<engine::MeshRenderer>(), nullptr);

    // A failed load must still call back, with a null result: silence would fail the expectation
    // inside Loaded.
    EXPECT_FALSE(Loaded([](auto done) { GameAssets::LoadAsset("Materials/Role/Missing.mat", done); }));
}

// The parameter names the case, so false runs as
// BackEnds/ArenaRoleGearLoadTest.TheShieldAndTheAfterimageMaterialLoad/Classic.
INSTANTIATE_TEST_SUITE_P(BackEnds, ArenaRoleGearLoadTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Package" : "Classic"; });

} // namespace
} // namespace Arena
