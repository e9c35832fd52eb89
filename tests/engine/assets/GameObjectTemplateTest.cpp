// Instantiating stored object trees through the type registry, and scene assets as scene builders.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace engine;
using enginetest::LogCapture;

// Builds object trees from JSON templates and checks the objects, components, field values and
// references that come out. The component types below are registered under their AssetsTest names,
// which the JSON uses to pick them; their Awake methods record what they saw, to prove that the
// tree was filled in before it woke. Further tests take templates and atlases through bundles,
// turn scene assets into loadable scenes, and feed in broken or very deeply nested JSON. The
// fixture registers the types once per suite and gives each test its own player.
enum class Team { Red = 0, Blue = 1 };

/// A nested registered value.
struct Stats : Reflectable {
    ENGINE_TYPE("AssetsTest.Stats")
public:
    int armor = 0;
    float speed = 1.0f;
};

// Has one field of each sort that the templates fill: number, text, flag, enum, nested value, list
// and map. The defaults differ from the values in kEnemy, so a field that was skipped shows up.
class Health : public Behaviour {
    ENGINE_TYPE("AssetsTest.Health")
public:
    int hp = 10;
    float regen = 0.0f;
    std::string label = "none";
    bool boss = false;
    Team team = Team::Red;
    Stats stats;
    std::vector<int> checkpoints;
    std::map<std::string, int> loot;

    int hpAtAwake = -1;  ///< what Awake saw: fields are in place before the object wakes
    // Parent's name as seen by Awake, or empty for a root; it shows whether the object was
    // attached before it woke.
    std::string parentAtAwake;

protected:
    // Takes a snapshot, because looking at the fields after Instantiate could not tell whether
    // they were set before or after waking.
    void Awake() override {
        hpAtAwake = hp;
        Transform* parent = GetTransform()->GetParent();
        parentAtAwake = parent ? parent->GetGameObject()->GetName() : "";
    }
};

/// Registered on top of Health: its instances take the fields of both.
class BossHealth : public Health {
    ENGINE_TYPE("AssetsTest.BossHealth")
public:
    int phases = 1;
};

// Has no fields and its JSON entry gives none, which covers a component made from its type name
// alone.
class Tag : public Component {
    ENGINE_TYPE("AssetsTest.Tag")
};

/// Holds stored references to objects of its tree.
class Links : public Behaviour {
    ENGINE_TYPE("AssetsTest.Links")
public:
    // Stored in JSON as a path from the root of the tree; the empty path means the root itself.
    Ref<GameObject> target;
    // Also stored as the path of an object; the component of the fitting type is then looked up on
    // that object.
    Ref<Health> health;
    std::vector<Ref<Transform>> route;
    // Sprites are not part of the tree, so they are stored as an atlas name and a sprite name.
    std::vector<Ref<Sprite>> icons;

    bool healthAtAwake = false;  ///< references are in place before the object wakes

protected:
    // Reads a reference to another object of the tree, so it is true only if references were
    // resolved before this object woke.
    void Awake() override { healthAtAwake = static_cast<bool>(health); }
};

// Four objects: Enemy with the children Gun and Shield, and Muzzle under Gun. Two entries are
// wrong on purpose, the unregistered type AssetsTest.Missing and the unknown field "nonsense";
// they must be reported without stopping the rest.
constexpr const char* kEnemy = R"({
  "name": "Enemy", "layer": 8, "tag": "Foe",
  "position": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068], "scale": [2, 2, 2],
  "components": [
    {"type": "AssetsTest.Health", "fields": {
       "hp": 75, "regen": 1.5, "label": "grunt", "boss": true, "team": 1,
       "stats": {"armor": 4, "speed": 2.5}, "checkpoints": [3, 1, 2], "loot": {"gold": 5, "gem": 1},
       "nonsense": 1}},
    {"type": "AssetsTest.Missing"},
    {"type": "AssetsTest.Tag"}
  ],
  "children": [
    {"name": "Gun", "position": [0, 1, 0],
     "components": [{"type": "AssetsTest.BossHealth", "fields": {"hp": 5, "phases": 3}}],
     "children": [{"name": "Muzzle"}]},
    {"name": "Shield", "active": false}
  ]
})";

class GameObjectTemplateTest : public ::testing::Test {
protected:
    // The registry belongs to the process, so registering once for the suite is enough.
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        auto& r = TypeRegistry::Instance();
        // The strings are the keys looked up in a component's "fields", so they must match the
        // JSON and not just the member names.
        r.Register<Stats>().Field("armor", &Stats::armor).Field("speed", &Stats::speed);
        r.Register<Health>()
            .Base<Behaviour>()
            .Field("hp", &Health::hp)
            .Field("regen", &Health::regen)
            .Field("label", &Health::label)
            .Field("boss", &Health::boss)
            .Field("team", &Health::team)
            .Field("stats", &Health::stats)
            .Field("checkpoints", &Health::checkpoints)
            .Field("loot", &Health::loot);
        // Registers its own field alone; hp and the others reach it through Base<Health>.
        r.Register<BossHealth>().Base<Health>().Field("phases", &BossHealth::phases);
        r.Register<Tag>().Base<Component>();
        r.Register<Links>()
            .Base<Behaviour>()
            .Field("target", &Links::target)
            .Field("health", &Links::health)
            .Field("route", &Links::route)
            .Field("icons", &Links::icons);
    }

    Player player;
};

TEST_F(GameObjectTemplateTest, InstantiateBuildsTheTreeWithRegisteredComponentsAndFields) {
    // Must exist before Instantiate, because the unknown type and field are reported during the
    // build and not as a failed parse.
    LogCapture logs;
    auto tmpl = GameObjectTemplate::FromJson("enemy", kEnemy);
    ASSERT_NE(tmpl, nullptr);

    GameObject* enemy = tmpl->Instantiate();

    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetName(), "Enemy");
    EXPECT_EQ(enemy->GetLayer(), 8);
    EXPECT_EQ(enemy->GetTag(), "Foe");
    EXPECT_EQ(enemy->GetScene(), SceneManager::GetActiveScene());
    EXPECT_TRUE(enemy->ActiveInHierarchy());
    EXPECT_TRUE(Vector3::Approximately(enemy->GetTransform()->GetLocalPosition(), {1, 2, 3}));
    // The stored quaternion has y and w of 0.7071068, the sine and cosine of 45 degrees. A
    // quaternion holds half the angle, so this is a turn of 90 degrees about y.
    EXPECT_TRUE(Quaternion::Approximately(enemy->GetTransform()->GetLocalRotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Vector3::Approximately(enemy->GetTransform()->GetLocalScale(), {2, 2, 2}));

    auto* health = enemy->GetComponent<Health>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->hp, 75);
    // 75 shows the field was set before Awake: 10 would mean Awake ran on the defaults, and -1
    // that it did not run.
    EXPECT_EQ(health->hpAtAwake, 75);
    EXPECT_EQ(health->regen, 1.5f);
    EXPECT_EQ(health->label, "grunt");
    EXPECT_TRUE(health->boss);
    // Enums are stored as numbers, so the 1 in the JSON reads as Blue.
    EXPECT_EQ(health->team, Team::Blue);
    EXPECT_EQ(health->stats.armor, 4);
    EXPECT_EQ(health->stats.speed, 2.5f);
    EXPECT_EQ(health->checkpoints, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(health->loot, (std::map<std::string, int>{{"gem", 1}, {"gold", 5}}));
    EXPECT_NE(enemy->GetComponent<Tag>(), nullptr);
    EXPECT_EQ(enemy->GetAllComponents().size(), 3u);  // transform, health, tag; the unknown type is skipped
    EXPECT_TRUE(logs.Contains(LogType::Error, "AssetsTest.Missing"));
    // The error names the template and the type it could not make.
    EXPECT_TRUE(logs.Contains(LogType::Error, "in template 'enemy'"));
    EXPECT_TRUE(logs.Contains(LogType::Warning, "nonsense"));

    Transform* t = enemy->GetTransform();
    ASSERT_EQ(t->GetChildCount(), 2);
    GameObject* gun = t->GetChild(0)->GetGameObject();
    EXPECT_EQ(gun->GetName(), "Gun");
    auto* boss = gun->GetComponent<BossHealth>();
    ASSERT_NE(boss, nullptr);
    // A field of the base class, filled on an instance of the derived one.
    EXPECT_EQ(boss->hp, 5);
    EXPECT_EQ(boss->phases, 3);
    // Gun already hung under Enemy when it woke, so Awake may rely on its parents.
    EXPECT_EQ(boss->parentAtAwake, "Enemy");
    EXPECT_NE(t->Find("Gun/Muzzle"), nullptr);
    GameObject* shield = t->GetChild(1)->GetGameObject();
    EXPECT_FALSE(shield->ActiveSelf());
    EXPECT_TRUE(gun->ActiveInHierarchy());
}

TEST_F(GameObjectTemplateTest, InstantiateUnderAParentAndInactiveRootsStayAsleep) {
    auto tmpl = GameObjectTemplate::FromJson("t", R"({"name":"Sleeper","active":false,
        "components":[{"type":"AssetsTest.Health","fields":{"hp":3}}]})");
    ASSERT_NE(tmpl, nullptr);
    GameObject* holder = GameObject::Create("Holder");

    // Two copies from one template check that instantiating does not use the template up.
    GameObject* a = tmpl->Instantiate(holder->GetTransform());
    GameObject* b = tmpl->Instantiate(holder->GetTransform());

    ASSERT_NE(a, b);
    EXPECT_EQ(holder->GetTransform()->GetChildCount(), 2);
    EXPECT_EQ(a->GetTransform()->GetParent(), holder->GetTransform());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetComponent<Health>()->hp, 3);
    // Still the initial -1: the field values are in place, but an inactive object does not wake.
    EXPECT_EQ(a->GetComponent<Health>()->hpAtAwake, -1);
    a->SetActive(true);
    // Waking was put off, not lost; activating the object runs Awake with the stored hp of 3.
    EXPECT_EQ(a->GetComponent<Health>()->hpAtAwake, 3);
}

TEST_F(GameObjectTemplateTest, StoredReferencesPointAtTheObjectsTheirPathsNameInTheSameTree) {
    LogCapture logs;
    // The referring object comes first, so its paths name objects built after it.
    auto tmpl = GameObjectTemplate::FromJson("links", R"({"name": "Root",
      "components": [{"type": "AssetsTest.Links", "fields": {
        "target": "Arm/Hand", "health": "Arm", "route": ["", "Arm", "Nowhere", 7, "Arm/Hand"]}}],
      "children": [{"name": "Arm", "components": [{"type": "AssetsTest.Health"}],
                    "children": [{"name": "Hand"}]}]})");
    ASSERT_NE(tmpl, nullptr);

    GameObject* a = tmpl->Instantiate();
    // A second copy, to show below that references are resolved per copy and not once for the
    // template.
    GameObject* b = tmpl->Instantiate();

    auto* links = a->GetComponent<Links>();
    Transform* arm = a->GetTransform()->Find("Arm");
    ASSERT_NE(arm, nullptr);
    EXPECT_EQ(links->target.Get(), a->GetTransform()->Find("Arm/Hand")->GetGameObject());
    // "Arm" names a game object, yet the field wants a Health, so the reference ends up at the
    // component on that object.
    EXPECT_EQ(links->health.Get(), arm->GetGameObject()->GetComponent<Health>());
    EXPECT_TRUE(links->healthAtAwake);
    // Entries that fail keep their place as empty references. "Nowhere" and the number 7 leave
    // slots 2 and 3 empty, and "Arm/Hand" stays at index 4.
    ASSERT_EQ(links->route.size(), 5u);
    EXPECT_EQ(links->route[0].Get(), a->GetTransform());
    EXPECT_EQ(links->route[1].Get(), arm);
    EXPECT_EQ(links->route[2].Get(), nullptr);
    EXPECT_EQ(links->route[3].Get(), nullptr);
    EXPECT_EQ(links->route[4].Get(), arm->Find("Hand"));
    EXPECT_TRUE(logs.Contains(LogType::Error, "Skipped reference 'Nowhere' of 'AssetsTest.Links' on 'Root': no object at that path"));
    EXPECT_TRUE(logs.Contains(LogType::Warning, "not a path"));
    // Each copy points into its own tree.
    EXPECT_EQ(b->GetComponent<Links>()->health.Get(), b->GetTransform()->Find("Arm")->GetGameObject()->GetComponent<Health>());
}

// Here the path is right but the object lacks the wanted component. The error differs from the one
// for a missing path, so the two mistakes can be told apart.
TEST_F(GameObjectTemplateTest, AReferenceToAnObjectWithoutItsTypeStaysEmpty) {
    LogCapture logs;
    auto tmpl = GameObjectTemplate::FromJson("links", R"({"name": "Root",
      "components": [{"type": "AssetsTest.Links", "fields": {"health": "Plain"}}],
      "children": [{"name": "Plain"}]})");
    ASSERT_NE(tmpl, nullptr);
    GameObject* root = tmpl->Instantiate();
    EXPECT_EQ(root->GetComponent<Links>()->health.Get(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Skipped reference 'Plain' of 'AssetsTest.Links' on 'Root': the object there has no component of its type"));
}

TEST_F(GameObjectTemplateTest, SpriteReferencesTakeTheSpritesOfTheAtlasThatAnswers) {
    LogCapture logs;
    Texture2D page{"page", 4, 4};
    // The two rects take the left and right halves of the lower part of a 4 by 4 page; the test
    // compares the sprites by address.
    Sprite star{"star", &page, Rect(0, 0, 2, 2)}, moon{"moon", &page, Rect(2, 0, 2, 2)};
    SpriteAtlas atlas{"Icons"};
    atlas.AddSprite(&star);
    atlas.AddSprite(&moon);
    auto tmpl = GameObjectTemplate::FromJson("icons", R"({"name": "Root",
      "components": [{"type": "AssetsTest.Links", "fields": {"icons": [
        {"atlas": "Icons", "sprite": "moon"}, {"atlas": "Icons", "sprite": "sun"}, {"atlas": "Icons", "sprite": "star"}]}}]})");
    ASSERT_NE(tmpl, nullptr);

    // Nobody answers: the references stay empty, and the build goes on.
    GameObject* unanswered = tmpl->Instantiate();
    ASSERT_EQ(unanswered->GetComponent<Links>()->icons.size(), 3u);
    // The list keeps its three slots though nothing was bound, and the object itself is still
    // built.
    EXPECT_EQ(unanswered->GetComponent<Links>()->icons[0].Get(), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Log, "nothing answers atlas requests"));

    // A loaded atlas answers at once; a later answer reaches only a copy that still lives.
    std::vector<SpriteAtlasManager::AtlasCallback> later;
    // Switches the handler between answering during the request and keeping the callback for
    // later; it is captured by reference, so a change takes effect on the next request.
    bool loaded = true;
    // Answers requests in one of three ways: null for an unknown tag, the atlas at once, or no
    // answer yet with the callback stored.
    auto connection = SpriteAtlasManager::ConnectAtlasRequested([&](const std::string& tag, const SpriteAtlasManager::AtlasCallback& cb) {
        if (tag != "Icons") cb(nullptr);
        else if (loaded) cb(&atlas);
        else later.push_back(cb);
    });
    GameObject* now = tmpl->Instantiate();
    const auto& icons = now->GetComponent<Links>()->icons;
    EXPECT_EQ(icons[0].Get(), &moon);
    // The atlas was found but has no "sun". That slot alone stays empty, and the sprites on either
    // side are still bound.
    EXPECT_EQ(icons[1].Get(), nullptr);
    EXPECT_EQ(icons[2].Get(), &star);
    EXPECT_TRUE(logs.Contains(LogType::Error, "Skipped reference 'Icons/sun' of 'AssetsTest.Links' on 'Root': the atlas has no sprite of that name"));

    loaded = false;
    GameObject* kept = tmpl->Instantiate();
    GameObject* gone = tmpl->Instantiate();
    // Destroyed while its requests are still open, so its callbacks outlive the object they were
    // meant to fill.
    Object::DestroyImmediate(gone);
    // Two copies with three icons each make 6 requests: one per reference, even though all of them
    // name the same atlas.
    ASSERT_EQ(later.size(), 6u);
    // Also runs the three callbacks of the destroyed copy, which must cope with their object being
    // gone.
    for (auto& answer : later) answer(&atlas);
    EXPECT_EQ(kept->GetComponent<Links>()->icons[2].Get(), &star);
}

TEST_F(GameObjectTemplateTest, SpriteReferencesTakeTheAtlasOfALoadedBundleAtOnce) {
    Texture2D page{"page", 4, 4};
    Sprite star{"star", &page, Rect(0, 0, 2, 2)};
    SpriteAtlas source{"Icons"};
    source.AddSprite(&star);
    AssetBundleWriter writer;
    // The page goes in as well, since the atlas's sprite refers to it.
    ASSERT_TRUE(writer.AddAsset(page));
    ASSERT_TRUE(writer.AddAsset(source));
    auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_NE(bundle, nullptr);
    int asked = 0;
    // Counts requests and gives no answer, so a bound sprite can only have come from the loaded
    // bundle.
    auto connection = SpriteAtlasManager::ConnectAtlasRequested([&](const std::string&, const SpriteAtlasManager::AtlasCallback&) { ++asked; });
    auto tmpl = GameObjectTemplate::FromJson("icons", R"({"name": "Root",
      "components": [{"type": "AssetsTest.Links", "fields": {"icons": [{"atlas": "Icons", "sprite": "star"}]}}]})");
    ASSERT_NE(tmpl, nullptr);

    GameObject* root = tmpl->Instantiate();

    Sprite* bound = root->GetComponent<Links>()->icons[0].Get();
    ASSERT_NE(bound, nullptr);
    // Same address, so the template uses the bundle's own atlas and not another copy of it; it is
    // also not the local star, which lives outside the bundle.
    EXPECT_EQ(bound, bundle->LoadAsset<SpriteAtlas>("Icons")->GetSprite("star"));
    EXPECT_EQ(asked, 0);
    bundle->Unload(true);
}

TEST_F(GameObjectTemplateTest, MalformedTemplateJsonIsRefused) {
    LogCapture logs;
    // In order: empty text, an array as the root, a number as name, a position with two numbers,
    // text as layer, and an array in place of a component's fields object.
    for (const char* text : {"", "[1]", R"({"name":3})", R"({"position":[1,2]})", R"({"layer":"x"})",
                             R"({"components":[{"type":"A","fields":[]}]})"})
        EXPECT_EQ(GameObjectTemplate::FromJson("bad", text), nullptr) << text;
    // Six inputs and six errors, so a refusal is reported once and none passes silently.
    EXPECT_EQ(logs.Count(LogType::Error), 6);
}

TEST_F(GameObjectTemplateTest, TemplateFromABundleInstantiatesAfterItsBundleIsGone) {
    auto source = GameObjectTemplate::FromJson("enemy", kEnemy);
    ASSERT_NE(source, nullptr);
    AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddAsset(*source));
    auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_NE(bundle, nullptr);
    // Loaded before the unload, because an unloaded bundle no longer lists its assets.
    Ref<GameObjectTemplate> tmpl = bundle->LoadAsset<GameObjectTemplate>("enemy");
    ASSERT_TRUE(tmpl);
    // With false the loaded template stays alive on its own; true would destroy it here and leave
    // the Ref empty.
    bundle->Unload(false);
    bundle.reset();

    LogCapture logs;
    GameObject* enemy = tmpl->Instantiate();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetComponent<Health>()->stats.armor, 4);
    EXPECT_EQ(enemy->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<BossHealth>()->phases, 3);
    // With its bundle gone, no later Unload(true) would take the template along, so the test
    // destroys it itself.
    Object::DestroyImmediate(tmpl.Get());
    EXPECT_FALSE(tmpl);
}

TEST_F(GameObjectTemplateTest, SceneAssetRegistersAsASceneBuilder) {
    // A scene is an array of root objects, here the enemy tree and a single Sun.
    auto scene = SceneAsset::FromJson("AssetsTest.Arena", std::string("[") + kEnemy + R"(, {"name":"Sun","tag":"Light"}])");
    ASSERT_NE(scene, nullptr);
    scene->RegisterWithSceneManager();
    scene.reset();  // the builder keeps its own copy of the trees
    ASSERT_TRUE(SceneManager::HasScene("AssetsTest.Arena"));

    LogCapture logs;
    auto load = SceneManager::LoadSceneAsync("AssetsTest.Arena");
    // The load finishes while the player runs, so it has to be driven until it reports that it is
    // done.
    ASSERT_TRUE(player.RunUntil([&] { return load->IsDone(); }, 10));
    Scene* loaded = load->GetScene();
    ASSERT_NE(loaded, nullptr);
    auto roots = loaded->GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetName(), "Enemy");
    EXPECT_EQ(roots[1]->GetTag(), "Light");
    EXPECT_EQ(roots[0]->GetComponent<Health>()->hpAtAwake, 75);
    // Counts whole trees and not just roots: Enemy, Gun, Muzzle and Shield make 4, and Sun makes
    // 5.
    EXPECT_EQ(loaded->GetObjectCount(), 5);
}

} // namespace

namespace {

/// Levels of objects, and of JSON in a component's fields, that templates and scenes accept.
constexpr int kMaxDepth = 256;

/// A template whose objects nest `levels` deep, the innermost with `innerFields` as the fields
/// of a component.
std::string Nested(int levels, const std::string& innerFields = "") {
    std::string text;
    // Starts at 1 because the leaf is a level of its own: Nested(3) opens two wrappers around the
    // leaf, and Nested(1) is the leaf alone.
    for (int i = 1; i < levels; ++i) text += R"({"name":"n","children":[)";
    text += innerFields.empty() ? R"({"name":"leaf"})"
                                : R"({"name":"leaf","components":[{"type":"AssetsTest.Health","fields":)" + innerFields + "}]}";
    // Closes as many wrappers as were opened; the two loops must keep the same bounds or the JSON
    // would be malformed for another reason than depth.
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

// The object around "hp" counts as a level too, so NestedArrays(255) is 256 levels deep.
std::string NestedArrays(int levels) { return R"({"hp":)" + std::string(levels, '[') + std::string(levels, ']') + "}"; }

TEST_F(GameObjectTemplateTest, TreesNestUpToTheLimitAndDeeperOnesAreRefusedNotOverflowed) {
    LogCapture logs;
    auto deepest = GameObjectTemplate::FromJson("deepest", Nested(kMaxDepth));
    ASSERT_NE(deepest, nullptr);
    // Also builds the deepest accepted tree, since a limit that parses but cannot be instantiated
    // would be of no use.
    EXPECT_NE(deepest->Instantiate(), nullptr);

    // 257 levels, one past the limit, which together with the case above pins the boundary
    // exactly.
    EXPECT_EQ(GameObjectTemplate::FromJson("deeper", Nested(kMaxDepth + 1)), nullptr);
    // Far past any stack: read as malformed with the reason, like any broken template.
    EXPECT_EQ(GameObjectTemplate::FromJson("abyss", Nested(100000)), nullptr);
    // Scenes read their trees from an array, so their way in needs the same limit.
    EXPECT_EQ(SceneAsset::FromJson("abyss", "[" + Nested(100000) + "]"), nullptr);
    // The message spells out 256, so this text and kMaxDepth have to change together.
    EXPECT_TRUE(logs.Contains(LogType::Error, "objects nest deeper than 256 levels"));
}

TEST_F(GameObjectTemplateTest, ComponentFieldsNestingPastTheLimitAreRefused) {
    LogCapture logs;
    // 255 arrays plus the enclosing object reach the limit of 256 exactly and are accepted. That
    // hp is an int does not matter here, because parsing does not match values to field types.
    EXPECT_NE(GameObjectTemplate::FromJson("fields", Nested(1, NestedArrays(kMaxDepth - 1))), nullptr);
    // 266 arrays plus the object make 267 levels, past the limit even though the object tree
    // itself is one level deep; fields are measured separately from objects.
    EXPECT_EQ(GameObjectTemplate::FromJson("fields", Nested(1, NestedArrays(kMaxDepth + 10))), nullptr);
    EXPECT_TRUE(logs.Contains(LogType::Error, "component 'fields' nest deeper than 256 levels"));
    EXPECT_EQ(GameObjectTemplate::FromJson("fields", Nested(1, NestedArrays(100000))), nullptr);
}

} // namespace
