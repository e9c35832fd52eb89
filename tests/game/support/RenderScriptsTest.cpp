#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "game/support/ParticleSystemLayer.h"
#include "game/support/RadialMasks.h"
#include "game/support/RealParticleSystem.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

using namespace Proj_ylm;

class RenderScriptsTest : public gametest::GameTest {};

TEST_F(RenderScriptsTest, RadialMasksFeedsTheWallAndTheMap) {
    auto* wall = engine::GameObject::Create("wall");
    wall->GetTransform()->SetPosition({4, 0, -5});
    auto* wallRenderer = wall->AddComponent<engine::MeshRenderer>();
    auto* wallMaterial = engine::Asset::Adopt(std::make_unique<engine::Material>("Wall", "Custom/Wall"));
    wallRenderer->SetSharedMaterial(wallMaterial);
    auto* map = engine::GameObject::Create("map");
    auto* tile = engine::GameObject::Create("tile");
    tile->GetTransform()->SetParent(map->GetTransform());
    auto* tileRenderer = tile->AddComponent<engine::MeshRenderer>();
    auto* masks = engine::GameObject::Create("masks")->AddComponent<RadialMasks>();
    masks->Map = map;
    masks->wall01 = wall;
    masks->mask01Radius = 3.0f;
    player->Step();
    const engine::Vector4 expected{3, -4, 5, 0};
    const engine::Vector4 onWall = wallMaterial->GetVector("_Mask01Value");
    const engine::Vector4 onTile = tileRenderer->PropertyBlock().GetVector("_Mask01Value");
    for (const auto& v : {onWall, onTile}) {
        EXPECT_FLOAT_EQ(v.x, expected.x);
        EXPECT_FLOAT_EQ(v.y, expected.y);
        EXPECT_FLOAT_EQ(v.z, expected.z);
    }
    EXPECT_FLOAT_EQ(wall->GetTransform()->GetLocalScale().x, 3.0f);
    EXPECT_FALSE(tileRenderer->GetSharedMaterial());  // the map's renderers get a block, not a material change
}

TEST_F(RenderScriptsTest, ParticleLayerSetsTheRendererOrder) {
    auto* go = engine::GameObject::Create("fx");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<ParticleSystemLayer>()->layerOffset = 12;
    player->Step();
    EXPECT_EQ(r->GetSortingOrder(), 12);
}

TEST_F(RenderScriptsTest, RealParticleSystemRunsWhileTheGameIsPaused) {
    auto* go = engine::GameObject::Create("fx");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->duration = 100.0f;
    go->AddComponent<RealParticleSystem>();
    engine::Time::SetTimeScale(0.0f);
    player->Run(60);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(ps->GetTotalTime(), 1.0f, 0.05f);
}

} // namespace
