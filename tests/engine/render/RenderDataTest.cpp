/*
 * Checks the data behind rendering, with no picture drawn: sorting layers, per-renderer materials
 * and property blocks, particle timing, skinned mesh baking and type registration. The tests that
 * build scene objects first create a local Player, then add components to new game objects and
 * read the results back through getters. Particle time is moved either directly by Simulate or by
 * running player frames, and the expected counts follow from rate, lifetime and cycle length.
 */
#include "engine/assets/Material.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OutlineHighlight.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingLayer.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(RenderData, RendererSortingByNameAndId) {
    Player player;
    auto* r = GameObject::Create("r")->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->GetSortingLayerName(), "Default");
    EXPECT_EQ(r->GetSortingLayerID(), 0);
    // Name and id are two views of one setting: a layer set by name can be read back through its
    // id, and the other way round below.
    r->SetSortingLayerName("Top");
    r->SetSortingOrder(12);
    EXPECT_EQ(SortingLayer::IDToName(r->GetSortingLayerID()), "Top");
    r->SetSortingLayerID(SortingLayer::Add("Effects"));
    EXPECT_EQ(r->GetSortingLayerName(), "Effects");
    r->SetSortingLayerID(9999);  // unknown ids fall back to the default layer
    EXPECT_EQ(r->GetSortingLayerName(), "Default");
    EXPECT_EQ(SortingLayer::NameToID("NoSuchLayer"), 0);
    EXPECT_EQ(r->GetSortingOrder(), 12);
}

TEST(RenderData, OwnMaterialIsACopyAndTheSharedOneStaysUntouched) {
    Player player;
    auto* shared = Asset::Adopt(std::make_unique<Material>("Wall", "Custom/Wall"));
    shared->SetFloat("_Mul", 1.0f);
    auto* a = GameObject::Create("a")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first GetMaterial call gives this renderer its own material, with the shader name
    // carried over; later calls return that same object. Writes to it therefore reach neither the
    // shared material nor renderer b.
    Material* own = a->GetMaterial();
    ASSERT_NE(own, shared);
    EXPECT_EQ(own, a->GetMaterial());
    EXPECT_EQ(own->GetShaderName(), "Custom/Wall");
    own->SetFloat("_Mul", 3.0f);
    EXPECT_EQ(shared->GetFloat("_Mul"), 1.0f);
    EXPECT_EQ(b->GetSharedMaterial()->GetFloat("_Mul"), 1.0f);

    MaterialPropertyBlock block;
    block.SetVector("_Mask01Value", {3, -4, 5, 0});
    // A property block holds values for one renderer. Setting it on b must not add the property to
    // the shared material, which other renderers use too.
    b->SetPropertyBlock(block);
    MaterialPropertyBlock read;
    b->GetPropertyBlock(read);
    EXPECT_EQ(read.GetVector("_Mask01Value").y, -4.0f);
    EXPECT_FALSE(shared->HasProperty("_Mask01Value"));
}

TEST(RenderData, ParticleSystemSimulatesWithItsChildren) {
    Player player;
    auto* root = GameObject::Create("fx");
    auto* child = GameObject::Create("spark");
    child->GetTransform()->SetParent(root->GetTransform());
    auto* p = root->AddComponent<ParticleSystem>();
    auto* c = child->AddComponent<ParticleSystem>();
    p->playOnAwake = c->playOnAwake = false;
    p->duration = 2.0f;
    p->rateOverTime = 10.0f;
    p->startLifetime = 1.0f;

    // Restarts and includes the children: 0.5 s at ten particles a second gives 5, none of them
    // past the 1 s lifetime yet.
    p->Simulate(0.5f, true, true);
    EXPECT_FLOAT_EQ(p->GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(c->GetTime(), 0.5f);
    EXPECT_EQ(p->GetParticleCount(), 5);
    EXPECT_TRUE(p->IsPaused());  // a simulated system holds still
    p->Simulate(2.0f, false, false);
    EXPECT_FLOAT_EQ(p->GetTime(), 0.5f);  // looping: 2.5 s into a 2 s cycle
    EXPECT_FLOAT_EQ(c->GetTime(), 0.5f);  // the child was left out
    EXPECT_EQ(p->GetParticleCount(), 10);  // one second of lifetime at ten a second

    // Play goes on from the simulated time instead of starting over, so 0.5 s plus the half second
    // below gives 1.0.
    p->Play();
    player.Run(30);  // half a second of scaled time
    EXPECT_NEAR(p->GetTime(), 1.0f, 1e-4f);
    // Stop also removes the live particles at once; no frame runs before the count is read.
    p->Stop();
    EXPECT_EQ(p->GetParticleCount(), 0);
}

TEST(RenderData, SkinnedMeshBakesTheCurrentPose) {
    Player player;
    auto* body = GameObject::Create("body");
    auto* bone = GameObject::Create("bone");
    bone->GetTransform()->SetParent(body->GetTransform());
    auto* skin = body->AddComponent<SkinnedMeshRenderer>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 1, 0}, {1, 0, 0}};
    mesh->triangles = {0, 1, 0};
    skin->SetSharedMesh(mesh);
    // One bone index per vertex: vertex 0 follows bone 0, while -1 leaves vertex 1 without a bone.
    skin->SetBones({bone->GetTransform()}, {0, -1});
    body->GetTransform()->SetPosition({10, 0, 0});
    bone->GetTransform()->SetLocalPosition({0, 2, 0});

    Mesh baked;
    skin->BakeMesh(baked);
    ASSERT_EQ(baked.vertices.size(), 2u);
    // The bone offset moves vertex 0 from y = 1 to 1 + 2 = 3. The body's x = 10 does not show up,
    // because baked vertices are relative to the renderer's own object.
    EXPECT_TRUE(Vector3::Approximately(baked.vertices[0], {0, 3, 0}));
    EXPECT_TRUE(Vector3::Approximately(baked.vertices[1], {1, 0, 0}));
    EXPECT_EQ(baked.triangles, mesh->triangles);

    bone->GetTransform()->SetLocalPosition({0, 5, 0});  // a new pose bakes into the same mesh
    skin->BakeMesh(baked);
    EXPECT_TRUE(Vector3::Approximately(baked.vertices[0], {0, 6, 0}));
}

TEST(RenderData, RegisteredForTemplates) {
    RegisterEngineTypes();
    auto& r = TypeRegistry::Instance();
    // These are the full names by which templates look types up. The name is added to the failure
    // message, as the loop would otherwise not tell which one is absent.
    for (const char* name : {"engine.MeshRenderer", "engine.ParticleSystem", "engine.ParticleSystemRenderer",
                             "engine.SkinnedMeshRenderer", "engine.OutlineHighlight", "engine.MeshFilter",
                             "engine.AudioSource", "engine.AudioListener"})
        EXPECT_NE(r.Find(name), nullptr) << name;
}

} // namespace
