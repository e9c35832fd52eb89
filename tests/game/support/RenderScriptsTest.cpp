/*
 * Runs small rendering and UI scripts inside a stepped player and checks what they leave on
 * materials, meshes, cameras, transforms and renderers. Most tests build their objects by hand,
 * set the script's fields, step the player so that the script runs, and then read the engine state
 * back. The outline tests share one image builder, which leaves the canvas, material and script in
 * fixture members for the checks. Screen resolution and time scale are global to the engine, so
 * they are put back after a change.
 */
#include "engine/animation/Animator.h"
#include "engine/app/Application.h"
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/player/Player.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "game/support/BTest.h"
#include "game/support/DepthTexture.h"
#include "game/support/OutlineScript.h"
#include "game/support/ParticleSystemLayer.h"
#include "game/support/RadialMasks.h"
#include "game/support/RealParticleSystem.h"
#include "game/support/RegisterTypes.h"
#include "game/support/viewAngle.h"
#include "tests/engine/animation/AnimationTestSupport.h"
#include "tests/game/support/GameTestSupport.h"

namespace {

using namespace Proj_ylm;

// The members at the end are filled by OutlinedImage() and stay null in tests that do not call it.
class RenderScriptsTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        RegisterSupportTypes();
    }
    void TearDown() override {
        // The resolution outlives a single test. Without this reset the 540 x 960 screen of the
        // first outline test would halve outline widths in later ones.
        engine::Screen::SetResolution(1080, 1920);
        GameTest::TearDown();
    }
    /// A 10 x 10 image with its lower-left corner at the origin, on a canvas, drawn with `shader`.
    engine::Image* OutlinedImage(const std::string& shader) {
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvasComponent = canvas->AddComponent<engine::Canvas>();
        auto* go = engine::GameObject::Create("Icon");
        go->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        // A pivot at the lower-left corner makes the vertices run from 0 to 10 on both axes, so
        // growth shows directly as values below 0 and above 10.
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({10, 10});
        auto* image = go->AddComponent<engine::Image>();
        // With an empty shader name the image gets no material and the member keeps its old value,
        // so a caller that builds several images must clear it in between.
        if (!shader.empty()) {
            material = engine::Asset::Adopt(std::make_unique<engine::Material>("Outline", shader));
            image->SetMaterial(material);
        }
        // The outline effect only lends its colour; the shader draws the outline.
        auto* effect = go->AddComponent<engine::Outline>();
        effect->SetEffectColor({0.2f, 0.4f, 0.6f, 1.0f});
        // Disabled, so that the effect adds no geometry of its own and the mesh keeps the six
        // vertices of a plain quad.
        effect->SetEnabled(false);
        outline = go->AddComponent<OutlineScript>();
        return image;
    }
    /// Lower-left and upper-right corners over every vertex of the mesh.
    static std::pair<engine::Vector2, engine::Vector2> Bounds(const engine::UIMesh& mesh) {
        // The start values are inverted, so the first vertex replaces both. A mesh without
        // vertices would return them as they are, with lo above hi.
        engine::Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const auto& v : mesh.vertices) {
            lo = engine::Vector2::Min(lo, {v.position.x, v.position.y});
            hi = engine::Vector2::Max(hi, {v.position.x, v.position.y});
        }
        return {lo, hi};
    }

    engine::Canvas* canvasComponent = nullptr;
    engine::Material* material = nullptr;
    OutlineScript* outline = nullptr;
};

// Usage: on a 540 x 960 screen an outline of width 4 draws 2 units around the image; the
// material gets colour and width, the canvas the two extra texture channels.
TEST_F(RenderScriptsTest, OutlineGrowsTheImageAndFeedsItsMaterial) {
    // Half the 1080 x 1920 size used elsewhere, so the width of 4 scales to 4 * 540 / 1080 = 2.
    engine::Screen::SetResolution(540, 960);
    engine::Image* image = OutlinedImage(OutlineScript::ShaderName);
    player->Step();
    EXPECT_FLOAT_EQ(material->GetFloat("_OutlineWidth"), 2.0f);
    EXPECT_EQ(material->GetColor("_OutlineColor"), (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
    // The mask keeps the two lowest bits and both must be set. Channels beyond these two may be on
    // as well.
    EXPECT_EQ(canvasComponent->GetAdditionalShaderChannels() & 3, 3);
    const engine::UIMesh& mesh = image->GetMesh();
    ASSERT_EQ(mesh.vertices.size(), 6u);  // two triangles
    const auto [lo, hi] = Bounds(mesh);
    EXPECT_EQ(lo, (engine::Vector2{-2, -2}));
    EXPECT_EQ(hi, (engine::Vector2{12, 12}));
    // uv0 now leaves the 0 to 1 range: x = -2 gives -0.2 and x = 12 gives 1.2. uv1 and uv2 hold
    // the old corners (0, 0) and (1, 1), so the original rectangle is still known after the
    // growth.
    for (const auto& v : mesh.vertices) {
        EXPECT_EQ(v.uv1, (engine::Vector4{0, 0, 0, 0}));  // the texture rectangle before the growth
        EXPECT_EQ(v.uv2, (engine::Vector4{1, 1, 0, 0}));
        // The texture stretches with the quad: one unit of position is a tenth of the texture.
        EXPECT_NEAR(v.uv0.x, v.position.x / 10.0f, 1e-5f);
        EXPECT_NEAR(v.uv0.y, v.position.y / 10.0f, 1e-5f);
    }
}

TEST_F(RenderScriptsTest, OutlineWithoutItsShaderSaysWhyAndLeavesTheMaterialYetStillGrowsTheMesh) {
    struct Case {
        std::string shader;  ///< empty: no material
        std::string error;
    };
    // Both cases fail before the material or canvas is set up, but the mesh part of the script
    // does not depend on that and must still work.
    for (const Case& c : {Case{"UI/Default", "Shader is Not Unlit/OutlineShader"}, Case{"", "No Material !"}}) {
        SCOPED_TRACE(c.error);
        // The log is emptied on each pass, so the expected count of 1 covers this image alone.
        capture->Clear();
        engine::Image* image = OutlinedImage(c.shader);
        player->Step();
        EXPECT_EQ(Logged(engine::LogType::Error, c.error), 1);
        if (material) {
            EXPECT_FALSE(material->HasProperty("_OutlineWidth"));
        }
        EXPECT_EQ(canvasComponent->GetAdditionalShaderChannels(), 0);
        // Marks the geometry as changed, so that the mesh read next is built anew with the script
        // taking part.
        image->SetVerticesDirty();
        // No resolution was set here, so the width counts in full: 10 + 4 = 14, against 12 on the
        // half-size screen.
        EXPECT_EQ(Bounds(image->GetMesh()).second, (engine::Vector2{14, 14}));
        // The second case creates no material. Without this reset its check would look at the one
        // from the first case.
        material = nullptr;
    }
    capture->Clear();
    // An object with neither image nor other graphic gets a message of its own, different from the
    // one for a missing material.
    engine::GameObject::Create("bare")->AddComponent<OutlineScript>();
    player->Step();
    EXPECT_EQ(Logged(engine::LogType::Error, "No Graphic Component !"), 1);
}

TEST_F(RenderScriptsTest, OutlineLeavesAPartialTriangleAndKeepsADegenerateOneFinite) {
    // Five vertices make one full triangle and a remainder of two, which covers both situations in
    // a single call.
    std::vector<engine::UIVertex> list(5);
    // 7 and 8 are markers in the half of uv0 that the outline has no use for, so an overwrite
    // would show.
    for (auto& v : list) v.uv0 = {0.5f, 0.5f, 7, 8};
    list[1].position = {10, 0, 0};  // the first triangle has one edge of no length
    list[2].position = {10, 0, 0};
    list[3].position = {3, 3, 0};
    OutlineScript::ProcessVertices(list, 1.0f);
    for (int i = 0; i < 3; ++i) {
        // Dividing by the length of the collapsed edge would give infinity or NaN, which would
        // then reach the texture coordinates.
        EXPECT_TRUE(std::isfinite(list[i].uv0.x) && std::isfinite(list[i].uv0.y)) << i;
        EXPECT_EQ(list[i].uv0.z, 7.0f);  // the rest of the first coordinate stays
    }
    // All three vertices lie on y = 0, so this one is level with the triangle's middle. It still
    // moves by the full width on y and does not stay at 0.
    EXPECT_EQ(list[0].position, (engine::Vector3{-1, -1, 0}));
    EXPECT_EQ(list[3].position, (engine::Vector3{3, 3, 0}));  // no full triangle: untouched
    EXPECT_EQ(list[4].uv1, (engine::Vector4{}));
}

TEST_F(RenderScriptsTest, ViewAngleFollowsTheFieldOfViewAndTheSizeFactor) {
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    // The script sits on the fog object and is given no camera, so the tag marks the one it is to
    // follow.
    cameraObject->SetTag(engine::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Set before the first step. 45 is also the angle whose factor is 1, which is why that step
    // writes no _viewAngle.
    camera->SetFieldOfView(45);
    auto* go = engine::GameObject::Create("Fog");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Asset::Adopt(std::make_unique<engine::Material>("Fog", "Custom/Fog")));
    auto* view = go->AddComponent<viewAngle>();
    view->Mul = 2.0f;
    player->Step();
    EXPECT_EQ(camera->GetDepthTextureMode(), static_cast<int>(engine::DepthTextureMode::Depth));
    EXPECT_TRUE(camera->GetAllowHDR());
    EXPECT_FALSE(renderer->GetMaterial()->HasProperty("_viewAngle"));  // the field of view has not changed
    EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetFloat("_Mul"), 2.0f);
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_FALSE(renderer->GetSharedMaterial()->HasProperty("_Mul"));  // its own copy, not the shared one

    struct Case {
        float fov;
        float factor;
    };
    // The factor is tan(22.5°) / tan(fov / 2): for 60 it is 0.4142 / 0.5774 = 0.7174, for 90 it is
    // 0.4142 / 1. Since only a change is written, 45 comes after 60 and not first.
    for (const Case& c : {Case{60, 0.7174f}, Case{45, 1.0f}, Case{90, 0.4142f}}) {
        camera->SetFieldOfView(c.fov);
        player->Step();
        EXPECT_NEAR(renderer->GetMaterial()->GetFloat("_viewAngle"), c.factor, 1e-3f) << c.fov;
    }
    // A factor of zero is passed on as it is and flattens x and y, while z stays at 1.
    view->Mul = 0.0f;
    player->Step();
    EXPECT_EQ(go->GetTransform()->GetLocalScale(), (engine::Vector3{0, 0, 1}));
}

TEST_F(RenderScriptsTest, DepthTextureAsksItsCameraForDepth) {
    auto* camera = engine::GameObject::Create("cam")->AddComponent<engine::Camera>();
    // The component goes on the camera's own object, since it is given no reference to a camera.
    camera->GetGameObject()->AddComponent<DepthTexture>();
    player->Step();
    EXPECT_EQ(camera->GetDepthTextureMode(), static_cast<int>(engine::DepthTextureMode::Depth));
}

TEST_F(RenderScriptsTest, AnimatorTestKeysPlayTheirStates) {
    animtest::TestController states;
    auto input = std::make_shared<engine::ScriptedInput>();
    player->SetInputSource(input);
    auto* go = engine::GameObject::Create("role");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(states.controller);
    go->AddComponent<BTest>();
    player->Step();
    // Taken after the first step, so the script has already started when the scripted keys arrive.
    // Further keys are placed relative to this frame.
    const int frame = engine::Time::FrameCount() + 1;
    input->Key(frame, engine::KeyCode::E);
    input->Key(frame + 2, engine::KeyCode::Z);  // "attack" is on layer 3, which this controller lacks
    input->Key(frame + 4, engine::KeyCode::E);
    input->Key(frame + 4, engine::KeyCode::D);  // the first matching key decides: E
    player->Step();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("run"));
    // Covers frame + 1 and frame + 2, the frame of the Z key. Asking for a state on an absent
    // layer must leave layer 0 in "run".
    player->Run(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("run"));
    // Reaches frame + 4, where E and D are down together. Had D won, the state would be "idle", as
    // the last check shows for D alone.
    player->Run(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("run"));
    input->Key(frame + 6, engine::KeyCode::D);
    player->Run(2);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(RenderScriptsTest, RadialMasksFeedsTheWallAndTheMap) {
    auto* wall = engine::GameObject::Create("wall");
    // The masks object stays at the origin, so the offset from wall to masks is (-4, 0, 5). Its x
    // and z appear in the expected vector after the radius 3.
    wall->GetTransform()->SetPosition({4, 0, -5});
    auto* wallRenderer = wall->AddComponent<engine::MeshRenderer>();
    auto* wallMaterial = engine::Asset::Adopt(std::make_unique<engine::Material>("Wall", "Custom/Wall"));
    wallRenderer->SetSharedMaterial(wallMaterial);
    auto* map = engine::GameObject::Create("map");
    auto* tile = engine::GameObject::Create("tile");
    // The renderer is on a child and only the parent is handed over as Map, so the script has to
    // search below it.
    tile->GetTransform()->SetParent(map->GetTransform());
    auto* tileRenderer = tile->AddComponent<engine::MeshRenderer>();
    auto* masks = engine::GameObject::Create("masks")->AddComponent<RadialMasks>();
    masks->Map = map;
    masks->wall01 = wall;
    masks->mask01Radius = 3.0f;
    masks->GetTransform()->SetLocalScale({1, 2, 0.5f});
    // Several frames are needed to show that the wall's scale is set anew and not multiplied: a
    // radius of 3 applied repeatedly would give 3, 9, 27 on x.
    player->Run(3);
    const engine::Vector4 expected{3, -4, 5, 0};
    const engine::Vector4 onWall = wallMaterial->GetVector("_Mask01Value");
    const engine::Vector4 onTile = tileRenderer->PropertyBlock().GetVector("_Mask01Value");
    for (const auto& v : {onWall, onTile}) {
        EXPECT_FLOAT_EQ(v.x, expected.x);
        EXPECT_FLOAT_EQ(v.y, expected.y);
        EXPECT_FLOAT_EQ(v.z, expected.z);
    }
    // x and z are the radius times the masks' scale, 3 * 1 and 3 * 0.5. y takes the scale's 2
    // without the radius, otherwise it would be 6.
    EXPECT_EQ(wall->GetTransform()->GetLocalScale(), (engine::Vector3{3, 2, 1.5f}));  // the same every frame
    EXPECT_FALSE(tileRenderer->GetSharedMaterial());  // the map's renderers get a block, not a material change
}

TEST_F(RenderScriptsTest, ParticleLayerSetsTheRendererOrder) {
    auto* go = engine::GameObject::Create("fx");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    // The offset is assigned after the component is added but before the step, so it has to be
    // read once the player runs.
    go->AddComponent<ParticleSystemLayer>()->layerOffset = 12;
    player->Step();
    EXPECT_EQ(r->GetSortingOrder(), 12);
}

TEST_F(RenderScriptsTest, RealParticleSystemRunsWhileTheGameIsPaused) {
    auto* go = engine::GameObject::Create("fx");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    // With automatic start off and a duration far above the simulated second, time gathered by the
    // system comes from the script and does not reach the end of a cycle.
    ps->playOnAwake = false;
    ps->duration = 100.0f;
    go->AddComponent<RealParticleSystem>();
    engine::Time::SetTimeScale(0.0f);
    // 60 frames add up to about one second of unscaled time. Scaled time stands still throughout,
    // so a script using it would leave the total at 0.
    player->Run(60);
    // Restored before the check, so a failure cannot leave later tests paused.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_NEAR(ps->GetTotalTime(), 1.0f, 0.05f);
}

} // namespace
