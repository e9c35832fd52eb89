/*
 * Shows effects by table id through EffectModule and follows them from loading to removal, using
 * real bundles and a hand-built UI canvas. The row's type decides the route: 0 goes under the UI
 * effect root, 1 flies to a target, 2 stretches a line and 3 goes under the world root. Show
 * returns a uid before the template has loaded, so tests that need the instance first wait in
 * Loaded. Time then advances frame by frame until the effect completes, is closed or is disposed,
 * after which the module no longer finds its uid.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/log/AsciiText.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "framework/effects_audio/EffectModule.h"
#include "framework/effects_audio/FlyEffect.h"
#include "framework/effects_audio/LineEffect.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/ui/UIModule.h"
#include "tests/framework/resources/AssetbundleModuleTestSupport.h"

namespace {

using namespace GameFramework;

/// A template with a renderer (order 0 on "Default") and a child canvas of order 3.
std::unique_ptr<engine::Asset> EffectTemplate(const std::string& name) {
    // The renderer and the child canvas start at different orders, so a test can tell a shift from
    // an overwrite: adding 5 gives 5 and 8, while overwriting would give 5 twice.
    return engine::GameObjectTemplate::FromJson(name, R"({"name": ")" + name + R"(",
        "components": [{"type": "engine.MeshRenderer", "fields": {"sortingOrder": 0}}],
        "children": [{"name": "Panel", "components": [{"type": "engine.Canvas", "fields": {"sortingOrder": 3, "overrideSorting": true}}]}]})");
}

// Brings the modules up in the order they are needed: bundles on disk, services, the bundle
// module, the UI module's canvas and at last the effect module with its rows. The rows are set
// directly here, so the tests on this module need no configuration bundle.
class EffectModuleTest : public abmtest::AssetbundleModuleTest {
protected:
    void SetUp() override {
        AssetbundleModuleTest::SetUp();
        for (const char* path : {"Effect/UI/Spark", "Effect/Fly/Coin", "Effect/Line/Beam", "Effect/Scene/Boom"}) {
            const std::string p = path;
            // "Effect/UI/Spark" becomes the file effect/ui/spark.prefab.pakx, holding a template
            // named "Spark".
            AddBundle(engine::AsciiText::Lower(p) + ".prefab.pakx", EffectTemplate(AssetbundleModule::Last(p)));
        }
        InstallServices();
        bool ready = false;
        GameFrameEntry::Initialize(GameFrameEntry::GetModule<AssetbundleModule>(), [&ready] { ready = true; });
        // The bundle module reports that it is ready through a callback, so the player has to run
        // until the flag is set.
        ASSERT_TRUE(player->RunUntil([&] { return ready; }, 100));
        // The UI module's canvas, with its camera and the loaded UI root.
        canvas = engine::GameObject::Create("Canvas");
        auto* c = canvas->AddComponent<engine::Canvas>();
        // Layer "UIWindow" and order 7 are the base against which the placement test measures: an
        // effect shown with the default arguments lands on the same layer at 8.
        c->SetSortingLayerName("UIWindow");
        c->SetSortingOrder(7);
        auto* cam = engine::GameObject::Create("UICamera");
        cam->GetTransform()->SetParent(canvas->GetTransform(), false);
        cam->GetTransform()->SetLocalPosition({0, 0, -100});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(1000);
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        root->GetTransform()->SetParent(canvas->GetTransform(), false);
        auto* ui = GameFrameEntry::GetModule<UIModule>();
        ui->canvas = canvas;
        ui->UIRoot = root->AddComponent<engine::RectTransform>();
        ui->UICamera = camera;
        effects = GameFrameEntry::GetModule<EffectModule>();
        GameFrameEntry::Initialize(effects, nullptr);
        // Resource "Gone" of row 6 has no bundle, which gives a row that is found but cannot load.
        // Rows 2, 3 and 7 carry durations in seconds; the others have 0.
        auto row = [](int id, int type, const char* res, double duration) {
            auto r = std::make_shared<EffectData>();
            r->id = id, r->type = type, r->res = res, r->duration = duration;
            return r;
        };
        effects->SetEffectData({{1, row(1, 0, "Spark", 0)}, {2, row(2, 0, "Spark", 2)}, {3, row(3, 1, "Coin", 5)},
                                {4, row(4, 2, "Beam", 0)}, {5, row(5, 3, "Boom", 0)}, {6, row(6, 1, "Gone", 0)},
                                {7, row(7, 2, "Beam", 1)}});
    }
    // Waits until the effect has either loaded or been disposed, so a returned effect is not proof
    // of an instance. It uses EXPECT and an explicit return because ASSERT macros need a function
    // that returns void.
    std::shared_ptr<BaseEffect> Loaded(int uid) {
        auto e = effects->Get(uid);
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        EXPECT_TRUE(player->RunUntil([&] { return e->IsLoadedOrDisposed(); }, 100));
        return e;
    }

    engine::GameObject* canvas = nullptr;
    EffectModule* effects = nullptr;
};

// Usage: an effect by table id, placed under the UI effect root and sorted above its canvas.
TEST_F(EffectModuleTest, ShowPlacesAUIEffectAboveTheNearestCanvas) {
    const int uid = effects->Show(1, {1, 2, 0}, nullptr, -1, -1);
    ASSERT_NE(uid, EffectModule::NoEffect);
    auto e = Loaded(uid);
    ASSERT_TRUE(e->HasSceneObject());
    engine::GameObject* go = e->GetSceneObject();
    EXPECT_EQ(go->GetName(), "Spark");
    EXPECT_EQ(go->GetTransform()->GetParent()->GetGameObject()->GetName(), "_UIEffectRoot");
    EXPECT_EQ(go->GetTransform()->GetParent()->GetParent(), canvas->GetTransform());
    EXPECT_TRUE(engine::Vector3::Approximately(go->GetTransform()->GetLocalPosition(), {1, 2, 0}));
    auto* r = go->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->GetSortingLayerName(), "UIWindow");
    // The canvas has order 7 and the template's renderer 0; the effect ends up one above the
    // canvas.
    EXPECT_EQ(r->GetSortingOrder(), 8);
    EXPECT_EQ(effects->Show(1, nullptr), uid + 1);  // UIDs count up
    EXPECT_EQ(effects->Count(), 2u);
}

TEST_F(EffectModuleTest, AnUnknownIdBuildsNothing) {
    // A failed Show must not use up a uid, so the counter is compared before and after.
    const int before = BaseEffect::IssuedUids();
    EXPECT_EQ(effects->Show(77, nullptr), EffectModule::NoEffect);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "未找到ID[77]为的特效"), 1);
    EXPECT_EQ(effects->Count(), 0u);
    EXPECT_EQ(BaseEffect::IssuedUids(), before);
    EXPECT_EQ(effects->CreateEffect(77, nullptr, -1), nullptr);
}

TEST_F(EffectModuleTest, ADurationEndsTheEffectAndClosingEndsItWithoutCompletion) {
    const int timed = effects->Show(2, nullptr);
    auto e = Loaded(timed);
    // The Ref turns false once the object is destroyed, which lets the test check for removal
    // where a raw pointer would dangle.
    engine::Ref<engine::GameObject> instance = e->GetSceneObject();
    EXPECT_EQ(effects->GetEffectDuration(timed), 2.0);
    player->Run(60);
    EXPECT_NE(effects->Get(timed), nullptr);
    // At 60 frames a second the row's two seconds are 120 frames. The first check came at frame 60
    // and this one comes at 125, just past the end.
    player->Run(65);
    EXPECT_EQ(effects->Get(timed), nullptr);
    EXPECT_EQ(effects->GetEffectDuration(timed), 0.0);
    EXPECT_FALSE(instance);

    const int closed = effects->Show(2, nullptr);
    bool completed = false;
    auto c = effects->Get(closed);
    c->onComplete = [&](BaseEffect&) { completed = true; };  // replaced by the module's own in Show
    effects->Close(closed);
    EXPECT_EQ(effects->Get(closed), nullptr);
    // This is longer than the 120 frames of the row, so a completion by time after the close would
    // show up here.
    player->Run(200);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(c->HasSceneObject());  // closed while loading: the instance never stays
    EXPECT_EQ(engine::GameObject::Find("Spark"), nullptr);
}

TEST_F(EffectModuleTest, SortingArguments) {
    const int kept = effects->Show(1, {}, nullptr, -1, EffectModule::KeepTemplateOrder);
    // An order of 5 moves the effect to layer "Top" and is added to the template's own orders: the
    // renderer goes from 0 to 5 and the child canvas from 3 to 8.
    const int top = effects->Show(1, {}, nullptr, -1, 5);
    auto k = Loaded(kept), t = Loaded(top);
    EXPECT_EQ(k->GetSceneObject()->GetComponent<engine::MeshRenderer>()->GetSortingOrder(), 0);
    EXPECT_EQ(k->GetSceneObject()->GetComponentInChildren<engine::Canvas>()->GetSortingOrder(), 3);
    auto* r = t->GetSceneObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(r->GetSortingLayerName(), "Top");
    EXPECT_EQ(r->GetSortingOrder(), 5);
    EXPECT_EQ(t->GetSceneObject()->GetComponentInChildren<engine::Canvas>()->GetSortingOrder(), 8);
}

TEST_F(EffectModuleTest, SceneEffectsGoUnderTheWorldRootThatOutlivesScenes) {
    auto e = Loaded(effects->Show(5, nullptr));
    engine::Transform* root = e->GetSceneObject()->GetTransform()->GetParent();
    EXPECT_EQ(root->GetGameObject()->GetName(), "__WorldEffectRoot");
    EXPECT_EQ(root->GetGameObject()->GetScene(), engine::SceneManager::DontDestroyOnLoadScene());
}

TEST_F(EffectModuleTest, FlyEffectFliesToItsTargetAndCompletesOnce) {
    auto* target = engine::GameObject::Create("from");
    target->GetTransform()->SetPosition({0, 0, 0});
    const int uid = effects->Show(3, {}, {}, {0, 10, 0}, 0.5f, target->GetTransform(), -1, -1);
    auto e = Loaded(uid);
    engine::Ref<engine::GameObject> instance = e->GetSceneObject();
    int reports = 0;
    auto module = effects;
    // Assigning onComplete replaces whatever handler the effect had, so this one closes the effect
    // itself; otherwise the instance could outlast its flight.
    e->onComplete = [&reports, module, uid](BaseEffect&) {
        ++reports;
        module->Close(uid);
    };
    // The flight of 0.5 s takes about 30 frames: at 20 the coin is still on its way, and at 50 it
    // has arrived and is gone.
    player->Run(20);
    ASSERT_TRUE(instance);
    EXPECT_GT(instance->GetTransform()->GetPosition().y, 0.5f);
    player->Run(30);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(instance);
    // Five seconds would be 300 frames. Running 400 proves that the row's duration brings no
    // second report.
    player->Run(400);  // the row's five seconds do not count for a fly effect
    EXPECT_EQ(reports, 1);
}

TEST_F(EffectModuleTest, AFlyEffectWithoutTemplateCompletesAndLeaves) {
    const int uid = effects->Show(6, {}, {}, {0, 10, 0}, 0.5f, nullptr, -1, -1);
    auto e = effects->Get(uid);
    ASSERT_NE(e, nullptr);
    player->Run(10);
    e->Dispose();  // a template that never loads: the effect is given up
    // No Close is called here. The module drops the disposed effect by itself within these frames.
    player->Run(5);
    EXPECT_EQ(effects->Get(uid), nullptr);
}

TEST_F(EffectModuleTest, LineEffectStretchesBetweenItsPoints) {
    auto* from = engine::GameObject::Create("from");
    const int uid = effects->Show(4, {}, {}, {0, 512, 0}, 0.0f, from->GetTransform(), -1, -1);
    auto e = Loaded(uid);
    player->Run(2);
    engine::Transform* t = e->GetSceneObject()->GetTransform();
    EXPECT_EQ(t->GetParent()->GetGameObject()->GetName(), "_LineEffectRoot");
    // The start object stands at the origin and the end is 512 units straight up, so the line
    // needs no rotation, and a y scale of 2 means 256 units for each unit of scale.
    EXPECT_NEAR(t->GetLocalScale().y, 2.0f, 1e-3f);
    EXPECT_NEAR(t->GetEulerAngles().z, 0.0f, 1e-3f);
    auto* lineCanvas = t->GetParent()->GetGameObject()->GetComponent<engine::Canvas>();
    EXPECT_TRUE(lineCanvas->GetOverrideSorting());
    EXPECT_EQ(lineCanvas->GetSortingLayerName(), "Top");
}

TEST_F(EffectModuleTest, ALineWithADurationEndsAfterItAndReportsCompletion) {
    auto* from = engine::GameObject::Create("from");
    const int uid = effects->Show(7, {}, {}, {0, 512, 0}, 0.0f, from->GetTransform(), -1, -1);
    auto e = Loaded(uid);
    engine::Ref<engine::GameObject> instance = e->GetSceneObject();
    bool completed = false;
    // The capture copies the present handler before the assignment replaces it. Calling it
    // afterwards keeps the module's own clean-up working, which the last check of this test relies
    // on.
    e->onComplete = [&completed, inner = e->onComplete](BaseEffect& effect) {
        completed = true;
        if (inner) inner(effect);
    };
    // Gives up the test's shared reference, so the effect has to be kept alive by the module until
    // its time is over.
    e.reset();
    player->Run(30);
    EXPECT_TRUE(instance);
    // The row lasts one second, or 60 frames; the check before was at 30 and this run ends at 70.
    player->Run(40);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(instance);
    EXPECT_EQ(effects->Get(uid), nullptr);
}

TEST_F(EffectModuleTest, ShutdownDisposesEveryEffectAndTheRoots) {
    // One UI effect and one scene effect make both roots exist, so their absence after Shutdown
    // means something.
    auto a = Loaded(effects->Show(1, nullptr));
    auto b = Loaded(effects->Show(5, nullptr));
    effects->Shutdown();
    player->Run(1);
    EXPECT_EQ(effects->Count(), 0u);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_EQ(engine::GameObject::Find("_UIEffectRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("__WorldEffectRoot"), nullptr);
}

TEST_F(EffectModuleTest, TheTableIsReadFromTheConfigurationBundleOnceItIsThere) {
    EffectModule fresh;
    fresh.Init({});
    // This separate module was given no rows and finds no configuration bundle, so a single Show
    // logs two errors: the missing resource and the unknown id. The failure is not final, as the
    // same call succeeds once the bundle is set.
    EXPECT_EQ(fresh.Show(1, nullptr), EffectModule::NoEffect);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "Effect:配置文件AB资源为null"), 1);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "未找到ID[1]为的特效"), 1);

    engine::AssetBundleWriter writer;
    // Both rows have id 1. The first is kept, so type 0 is found below, and the duplicate is
    // logged.
    ASSERT_TRUE(writer.AddAsset(engine::TextAsset("EffectConfig", R"([{"id":1,"type":0,"res":"Spark","duration":0},
                                                                   {"id":1,"type":3,"res":"Boom","duration":0}])")));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    auto handle = std::make_shared<ResourcesInfo>("data/config.pakx");
    handle->SetAssetBundle(bundle);
    ConfigRead::configRes = handle;
    const int uid = fresh.Show(1, nullptr);
    EXPECT_NE(uid, EffectModule::NoEffect);
    EXPECT_EQ(capture->Count(engine::LogType::Error, "表[EffectConfig]中有相同键(1)"), 1);
    EXPECT_EQ(fresh.GetEffectDataById(1)->type, 0);
    // The module is shut down before its table goes away. configRes is static, so leaving it set
    // would carry this table into later tests.
    fresh.Shutdown();
    ConfigRead::configRes.reset();
    bundle->Unload(true);
}

} // namespace
