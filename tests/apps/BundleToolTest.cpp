/*
 * Runs the bundle tool over the sample assets and checks what lands on disk by reading it back
 * with the framework and engine classes. A run fills an output folder with stored bundles, three
 * raw sound files and the index ABFiles.txt; the tests look up names in the index, compare hash
 * and size with the file, undo the stored form and load assets from the result. The expected
 * bundle list is shared state whose order matters, since log positions, the opened bundles and the
 * manifest contents are checked against it. Further tests cover naming rules and failing runs,
 * which must name the cause and leave no new output.
 */
#include "apps/bundletool/BundleToolWriter.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AnimatorController.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Material.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/SoundFile.h"
#include "framework/data/MD5Utils.h"
#include "framework/resources/BundleForms.h"
#include "framework/resources/PatchManifest.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace bundletool {
namespace {

namespace fs = std::filesystem;
using GameFramework::BundleForms;
using GameFramework::BundleStoredForm;
using GameFramework::PatchManifest;

// Read-only input shared by the tests. A test that needs a broken source copies this folder below
// its own root and changes the copy.
const std::string kAssets = GF_SAMPLE_ASSETS_DIR;
// The expected bundles in the order the tool writes them: 142 names, with the manifest bundle
// last. The position is used for the "[n/142]" log lines and to find opened bundles, and the last
// entry is cut off when comparing the manifest, so a new sample bundle must be inserted at its
// proper place.
const std::vector<std::string> kSampleBundles{
    "animator/ylm_role.controller.pakx",
    "audio/music/bgm.ogg.pakx",
    "audio/once/click.ogg.pakx",
    "audio/once/close.ogg.pakx",
    "audio/once/coin.wav.pakx",
    "audio/sfx/fail.ogg.pakx",
    "audio/sfx/hit.wav.pakx",
    "audio/sfx/land.wav.pakx",
    "audio/sfx/shield.ogg.pakx",
    "audio/sfx/swing.ogg.pakx",
    "audio/sfx/voice.ogg.pakx",
    "audio/sfx/win.ogg.pakx",
    "data/config.pakx",
    "effect/scene/ballfire.prefab.pakx",
    "effect/scene/ballice.prefab.pakx",
    "effect/scene/ballshadow.prefab.pakx",
    "effect/scene/ballstar.prefab.pakx",
    "effect/scene/balltrail.prefab.pakx",
    "effect/scene/hit.prefab.pakx",
    "effect/scene/kill.prefab.pakx",
    "font/hyjinkaij.ttf.pakx",
    "font/jellee.ttf.pakx",
    "materials/common.mat.pakx",
    "materials/role/role_ghost.mat.pakx",
    "prefabs/ball.prefab.pakx",
    "prefabs/ball/ball_01.prefab.pakx",
    "prefabs/ball/ball_02.prefab.pakx",
    "prefabs/ball/ball_03.prefab.pakx",
    "prefabs/camera/camerarig.prefab.pakx",
    "prefabs/map/map_01.prefab.pakx",
    "prefabs/map/map_02.prefab.pakx",
    "prefabs/map/skybox_01.prefab.pakx",
    "prefabs/map/ylm_map_07.prefab.pakx",
    "prefabs/other/ylm_gold_01.prefab.pakx",
    "prefabs/prop/prop_gold.prefab.pakx",
    "prefabs/prop/prop_video.prefab.pakx",
    "prefabs/role/role_01.prefab.pakx",
    "prefabs/role/role_02.prefab.pakx",
    "prefabs/role/role_03.prefab.pakx",
    "prefabs/role/ylm_01.prefab.pakx",
    "prefabs/role/ylm_role_01.prefab.pakx",
    "prefabs/role/ylm_role_shield.prefab.pakx",
    "prefabs/role/ylm_template.prefab.pakx",
    "scene/arena_demo.scnx.pakx",
    "scene/map_03.scnx.pakx",
    "texts/help.pakx",
    "textures/icon.png.pakx",
    "textures/skin/ball_icon_01.png.pakx",
    "textures/skin/ball_icon_02.png.pakx",
    "textures/skin/ball_icon_03.png.pakx",
    "textures/skin/ball_icon_04.png.pakx",
    "textures/skin/ball_icon_05.png.pakx",
    "textures/skin/ball_icon_06.png.pakx",
    "textures/skin/ball_icon_07.png.pakx",
    "textures/skin/ball_icon_08.png.pakx",
    "textures/skin/ball_icon_09.png.pakx",
    "textures/skin/ball_icon_10.png.pakx",
    "textures/skin/ball_icon_11.png.pakx",
    "textures/skin/ball_icon_12.png.pakx",
    "textures/skin/ball_icon_13.png.pakx",
    "textures/skin/ball_icon_14.png.pakx",
    "textures/skin/ball_icon_15.png.pakx",
    "textures/skin/ball_icon_16.png.pakx",
    "textures/skin/ball_icon_17.png.pakx",
    "textures/skin/ball_icon_18.png.pakx",
    "textures/skin/ball_icon_19.png.pakx",
    "textures/skin/ball_icon_20.png.pakx",
    "textures/skin/ball_icon_21.png.pakx",
    "textures/skin/ball_icon_22.png.pakx",
    "textures/skin/ball_icon_23.png.pakx",
    "textures/skin/ball_icon_24.png.pakx",
    "textures/skin/ball_icon_25.png.pakx",
    "textures/skin/ball_icon_26.png.pakx",
    "textures/skin/role_icon_01.png.pakx",
    "textures/skin/role_icon_02.png.pakx",
    "textures/skin/role_icon_03.png.pakx",
    "textures/skin/role_icon_04.png.pakx",
    "textures/skin/role_icon_05.png.pakx",
    "textures/skin/role_icon_06.png.pakx",
    "textures/skin/role_icon_07.png.pakx",
    "textures/skin/role_icon_08.png.pakx",
    "textures/skin/role_icon_09.png.pakx",
    "textures/skin/role_icon_10.png.pakx",
    "textures/skin/role_icon_11.png.pakx",
    "textures/skin/role_icon_12.png.pakx",
    "textures/skin/role_icon_13.png.pakx",
    "textures/skin/role_icon_14.png.pakx",
    "textures/skin/role_icon_15.png.pakx",
    "textures/skin/role_icon_16.png.pakx",
    "textures/skin/role_icon_17.png.pakx",
    "textures/skin/role_icon_18.png.pakx",
    "textures/skin/role_icon_19.png.pakx",
    "textures/skin/weapon_icon_01.png.pakx",
    "textures/skin/weapon_icon_02.png.pakx",
    "textures/skin/weapon_icon_03.png.pakx",
    "textures/skin/weapon_icon_04.png.pakx",
    "textures/skin/weapon_icon_05.png.pakx",
    "textures/skin/weapon_icon_06.png.pakx",
    "textures/skin/weapon_icon_07.png.pakx",
    "textures/skin/weapon_icon_08.png.pakx",
    "textures/skin/weapon_icon_09.png.pakx",
    "textures/skin/weapon_icon_10.png.pakx",
    "textures/skin/weapon_icon_11.png.pakx",
    "textures/skin/weapon_icon_12.png.pakx",
    "textures/skin/weapon_icon_13.png.pakx",
    "textures/skin/weapon_icon_14.png.pakx",
    "textures/skin/weapon_icon_15.png.pakx",
    "textures/skin/weapon_icon_16.png.pakx",
    "textures/skin/weapon_icon_17.png.pakx",
    "textures/skin/weapon_icon_18.png.pakx",
    "ui/proj_ylm/changeskinui.prefab.pakx",
    "ui/proj_ylm/commonpropui.prefab.pakx",
    "ui/proj_ylm/commontipui.prefab.pakx",
    "ui/proj_ylm/devilangelui.prefab.pakx",
    "ui/proj_ylm/difficultyselectui.prefab.pakx",
    "ui/proj_ylm/gameoverui.prefab.pakx",
    "ui/proj_ylm/getpropui.prefab.pakx",
    "ui/proj_ylm/guidesoloui.prefab.pakx",
    "ui/proj_ylm/hallui.prefab.pakx",
    "ui/proj_ylm/insertpackui.prefab.pakx",
    "ui/proj_ylm/jpystickui.prefab.pakx",
    "ui/proj_ylm/killrankoverui.prefab.pakx",
    "ui/proj_ylm/killrankui.prefab.pakx",
    "ui/proj_ylm/loadingui.prefab.pakx",
    "ui/proj_ylm/loadvideoui.prefab.pakx",
    "ui/proj_ylm/matchui.prefab.pakx",
    "ui/proj_ylm/previewui.prefab.pakx",
    "ui/proj_ylm/removeadtipui.prefab.pakx",
    "ui/proj_ylm/reviveui.prefab.pakx",
    "ui/proj_ylm/settingui.prefab.pakx",
    "ui/proj_ylm/storeui.prefab.pakx",
    "ui/proj_ylm/timelimitpackui.prefab.pakx",
    "ui/proj_ylm/tipsui.prefab.pakx",
    "ui/proj_ylm/winpackui.prefab.pakx",
    "ui/uiroot.prefab.pakx",
    "uiatlas/changeskinui.spriteatlas.pakx",
    "uiatlas/common.spriteatlas.pakx",
    "uiatlas/gameoverui.spriteatlas.pakx",
    "uiatlas/jpystickui.spriteatlas.pakx",
    "uiatlas/killrank.spriteatlas.pakx",
    "uiatlas/loadingui.spriteatlas.pakx",
    "arena",
};
/// The short sounds the native sound pool reads as plain files, listed in the index after the bundles.
const std::vector<std::string> kSampleRawFiles{"audio/once/Click.ogg", "audio/once/Close.ogg", "audio/once/Coin.wav"};
/// Position of a bundle in kSampleBundles.
std::size_t SampleIndex(const std::string& name) {
    // The name must be in the list. For an absent name std::find returns end(), so the result is
    // the list's size, one past the last usable index.
    return static_cast<std::size_t>(std::find(kSampleBundles.begin(), kSampleBundles.end(), name) - kSampleBundles.begin());
}
// Must stay below kSampleBundles: objects of one source file are initialized from top to bottom,
// and this one reads the finished list.
const std::string kBundleCount = std::to_string(kSampleBundles.size());

/// A fresh folder per test, removed afterwards.
class BundleToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Suite and test name together give each parameterized case its own folder, so cases of
        // one process do not share output.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs of other build folders apart.
        std::string leaf = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid());
        // Names of parameterized tests contain slashes, as in "Forms/BundleToolFormTest", which
        // would otherwise turn the leaf into nested folders.
        for (char& c : leaf)
            if (c == '/') c = '_';
        m_root = fs::temp_directory_path() / ("bundletool_" + leaf);
        // Clears what a stopped run with the same process id may have left; remove_all accepts a
        // path that does not exist. The output folder itself is not created here, so tests can
        // check that a failed run made none.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    // GoogleTest calls this after a failed ASSERT as well, so the folder goes away whatever the
    // test body did.
    void TearDown() override { fs::remove_all(m_root); }

    // Returns the bytes unchanged, as binary mode does no newline translation. A file that cannot
    // be opened gives an empty string, not an error.
    static std::string ReadText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Set anew in SetUp for each test; output, copied assets and missing paths are all formed
    // below it.
    fs::path m_root;
};

// One way of storing bundles: the form option given to the tool and the key seed. The seed must be
// passed again when reading, and an empty one selects the default keys.
struct FormCase {
    const char* option;
    const char* seed;
};

// Adds the parameter to the existing fixture through WithParamInterface. TestWithParam would bring
// in a second ::testing::Test base beside the one from BundleToolTest.
class BundleToolFormTest : public BundleToolTest, public ::testing::WithParamInterface<FormCase> {};

// Goes from the outside in: log, index header, raw files, stored bundles, then the assets inside.
// The later steps rely on the earlier ones, so checks whose failure would make the next access
// invalid are ASSERTs.
TEST_P(BundleToolFormTest, WritesSampleBundlesThatReadBackWithTheirIndex) {
    const FormCase param = GetParam();
    // The members are filled by position: assets folder, output folder, name of the manifest
    // bundle, form option, seed.
    BundleToolOptions options{kAssets, (m_root / "out").string(), "arena", param.option, param.seed};
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(RunBundleTool(options, log, error)) << error;
    // The log counts from one while SampleIndex counts from zero. data/config.pakx is at index 12,
    // so the line expected here starts with "[13/142]".
    EXPECT_NE(log.str().find("[" + std::to_string(SampleIndex("data/config.pakx") + 1) + "/" + kBundleCount + "] wrote data/config.pakx -> data/config.pakx ("), std::string::npos) << log.str();
    EXPECT_NE(log.str().find("[" + kBundleCount + "/" + kBundleCount + "] wrote arena -> arena ("), std::string::npos) << log.str();

    // The index is parsed by the framework's own class, so this also proves that the tool writes
    // the format the framework reads.
    const PatchManifest index(ReadText(m_root / "out" / "ABFiles.txt"));
    EXPECT_EQ(index.ResourceVersion, 1);
    EXPECT_EQ(index.ResourceVersionData, "1.0.0");
    // The enciphered forms always carry the seed field, empty for the default keys.
    const bool enciphered = std::string(param.option) == "classic" || std::string(param.option) == "memory";
    // The flag is about the form, not the seed: classic with an empty seed must set it, while
    // offset, stream and plain must not.
    EXPECT_EQ(index.IsEncrypAB, enciphered);
    if (enciphered) {
        // An absent seed and an empty one pass alike here because of the "" fallback; the manifest
        // name test below uses "?" to tell them apart.
        EXPECT_EQ(index.RandomSeed().value_or(""), param.seed);
    }
    // 142 bundles and 3 raw files make 145 entries. With the lookups by name below, an equal count
    // also rules out extra entries.
    ASSERT_EQ(index.DicPatchInfo().size(), kSampleBundles.size() + kSampleRawFiles.size());
    EXPECT_NE(log.str().find("wrote " + kBundleCount + " bundles ("), std::string::npos) << log.str();
    EXPECT_NE(log.str().find(" bytes), 3 raw files and ABFiles.txt to "), std::string::npos) << log.str();

    // The raw files are plain sound files in every form, at the index's name under the output.
    for (const std::string& name : kSampleRawFiles) {
        SCOPED_TRACE(name);
        const auto* element = index.Find(name);
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->ObfuscatorName, name);
        EXPECT_EQ(element->Version, 1);
        const fs::path file = m_root / "out" / name;
        std::int64_t size = 0;
        // MD5File returns the hash and writes the file's length into size. Only the hash is
        // compared here; the length is taken from the file system on the next line.
        EXPECT_EQ(element->MD5, GameFramework::MD5Utils::MD5File(file.string(), size));
        EXPECT_EQ(element->Size, fs::file_size(file));
        const std::string bytes = ReadText(file);
        std::string why;
        // Decoding the bytes straight from disk, with no stored form undone first, shows that the
        // raw files stay readable even when the bundles are enciphered.
        const auto clip = engine::SoundFile::Decode("clip", std::vector<std::uint8_t>(bytes.begin(), bytes.end()), why);
        ASSERT_NE(clip, nullptr) << why;
        EXPECT_GT(clip->length, 0.05f);
    }
    // The first two sounds lie outside the once folder and ship only as bundles. The third differs
    // from a shipped name only in folder case, so the index lookup must be case-sensitive, and the
    // check on disk needs a file system that distinguishes case.
    for (const char* other : {"audio/music/Bgm.ogg", "audio/sfx/Win.ogg", "Audio/Once/Coin.wav"}) {
        EXPECT_EQ(index.Find(other), nullptr) << other;
        EXPECT_FALSE(fs::exists(m_root / "out" / other)) << other;
    }

    // Filled in the order of kSampleBundles, one entry per name, so SampleIndex can be used as its
    // subscript. Any failed ASSERT in the loop ends the test before a gap could shift the
    // positions.
    std::vector<std::shared_ptr<engine::AssetBundle>> opened;
    for (const std::string& name : kSampleBundles) {
        SCOPED_TRACE(name);
        const auto* element = index.Find(name);
        ASSERT_NE(element, nullptr);
        // The file is opened by the stored name from the index, which need not equal the bundle
        // name.
        const fs::path file = m_root / "out" / element->ObfuscatorName;
        std::int64_t size = 0;
        EXPECT_EQ(element->MD5, GameFramework::MD5Utils::MD5File(file.string(), size));
        // Hash, length counted while hashing and length from the file system must all agree with
        // the index entry.
        EXPECT_EQ(element->Size, static_cast<std::uint64_t>(size));
        EXPECT_EQ(element->Size, fs::file_size(file));

        // The form depends on the name as well as the option: under "classic" data/config.pakx is
        // enciphered as a whole file, while prefabs/ball.prefab.pakx gets the header form. One
        // form for the whole loop would therefore misread some bundles.
        const BundleStoredForm form = *StoredFormFor(param.option, name);
        // Takes the bundle name besides the path, and the same seed the tool wrote with. The bytes
        // it returns are the bare bundle, which the engine can load from memory.
        const auto read = BundleForms::ReadFile(form, name, file.string(), param.seed);
        ASSERT_TRUE(read.ok) << read.error;
        auto bundle = engine::AssetBundle::LoadFromMemory(read.bytes);
        ASSERT_NE(bundle, nullptr);
        opened.push_back(bundle);
    }

    // From here one asset of several kinds is loaded and a known value of the sample checked,
    // which shows that the content survived and not only the container. Each pointer is asserted
    // before use, because LoadAsset may yield null.
    auto* table = opened[SampleIndex("data/config.pakx")]->LoadAsset<engine::TextAsset>("ProjectConfigSample");
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->GetText().find("ball.speed"), std::string::npos);
    // The language tables of assets/lang join the configuration bundle.
    auto* lang = opened[SampleIndex("data/config.pakx")]->LoadAsset<engine::TextAsset>("LanguageConfig");
    ASSERT_NE(lang, nullptr);
    EXPECT_NE(lang->GetText().find("\"windows_01\""), std::string::npos);
    auto* material = opened[SampleIndex("materials/common.mat.pakx")]->LoadAsset<engine::Material>("ball");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShaderName(), "Standard");
    EXPECT_FLOAT_EQ(material->GetColor("_Color").g, 0.4f);
    auto* prefab = opened[SampleIndex("prefabs/ball.prefab.pakx")]->LoadAsset<engine::GameObjectTemplate>("ball");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(prefab->GetRoot().name, "Ball");
    ASSERT_EQ(prefab->GetRoot().children.size(), 1u);
    auto* scene = opened[SampleIndex("scene/arena_demo.scnx.pakx")]->LoadAsset<engine::SceneAsset>("arena_demo");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetRoots().size(), 2u);
    auto* uiRoot = opened[SampleIndex("ui/uiroot.prefab.pakx")]->LoadAsset<engine::GameObjectTemplate>("UIRoot");
    ASSERT_NE(uiRoot, nullptr);
    EXPECT_EQ(uiRoot->GetRoot().children.size(), 8u) << "seven layer nodes and the loading overlay";
    auto* help = opened[SampleIndex("texts/help.pakx")]->LoadAsset<engine::TextAsset>("help");
    ASSERT_NE(help, nullptr);
    EXPECT_NE(help->GetText().find("球"), std::string::npos);
    auto* icon = opened[SampleIndex("textures/icon.png.pakx")]->LoadAsset<engine::Texture2D>("icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetWidth(), 4);
    auto* atlas = opened[SampleIndex("uiatlas/common.spriteatlas.pakx")]->LoadAsset<engine::SpriteAtlas>("common");
    ASSERT_NE(atlas, nullptr);
    // The expected order is by byte value, where upper case comes before lower case, so
    // "Ty_pic_zuanshi" stands before "button".
    EXPECT_EQ(atlas->GetSpriteNames(), (std::vector<std::string>{"Ty_pic_zuanshi", "button", "gold", "panel"}));
    EXPECT_EQ(opened[SampleIndex("uiatlas/common.spriteatlas.pakx")]->GetAllAssetNames().front(), "common") << "the atlas is the bundle's main object";
    auto* texture = opened[SampleIndex("uiatlas/common.spriteatlas.pakx")]->LoadAsset<engine::Texture2D>("common_texture");
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->GetWidth(), 64);
    // Four bytes for each of 64 x 32 pixels make 8192. This is an ASSERT because the next check
    // indexes into the data.
    ASSERT_EQ(texture->GetPixelData().size(), 64u * 32u * 4u);
    // Index 2 is the third byte of the first pixel.
    EXPECT_EQ(texture->GetPixelData()[2], 220);

    auto* manifest = opened[SampleIndex("arena")]->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    ASSERT_NE(manifest, nullptr);
    // The range stops one short of the end, leaving out "arena": the manifest lists the 141 other
    // bundles but not the bundle it is stored in.
    EXPECT_EQ(manifest->GetAllAssetBundles(), (std::vector<std::string>(kSampleBundles.begin(), kSampleBundles.end() - 1)));
    // Dependencies are given as full bundle names, and the ball prefab needs the bundle holding
    // its material. The scene on the next line must have none.
    EXPECT_EQ(manifest->GetDirectDependencies("prefabs/ball.prefab.pakx"), (std::vector<std::string>{"materials/common.mat.pakx"}));
    EXPECT_TRUE(manifest->GetDirectDependencies("scene/arena_demo.scnx.pakx").empty());
    // A controller with inline clips: the controller first (the main object), then its clips.
    const auto& controllerBundle = opened[SampleIndex("animator/ylm_role.controller.pakx")];
    // Calling front() on an empty list is undefined, so emptiness must end the test first. The
    // same holds for the clips below.
    ASSERT_FALSE(controllerBundle->GetAllAssetNames().empty());
    EXPECT_EQ(controllerBundle->GetAllAssetNames().front(), "ylm_role.controller");
    auto* controller = controllerBundle->LoadAsset<engine::AnimatorController>("ylm_role.controller");
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->layers.size(), 4u);
    ASSERT_FALSE(controller->animationClips.empty());
    EXPECT_TRUE(controller->animationClips.front());
    // Comes last because the raw asset pointers above were obtained from these bundles and must
    // not be used once they are unloaded.
    for (auto& bundle : opened) bundle->Unload(true);
}

// Seven cases over five forms; classic and memory also run with a seed, so both the default and
// the seeded keys are covered.
INSTANTIATE_TEST_SUITE_P(Forms, BundleToolFormTest,
                         ::testing::Values(FormCase{"classic", ""}, FormCase{"classic", "seed42"}, FormCase{"offset", ""},
                                           FormCase{"stream", ""}, FormCase{"memory", ""}, FormCase{"memory", "seed42"},
                                           FormCase{"plain", ""}),
                         [](const auto& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores. {"memory", "seed42"} becomes "memorySeeded", so a
                             // second non-empty seed for the same form would clash and need
                             // another suffix.
                             return std::string(info.param.option) + (std::string(info.param.seed).empty() ? "" : "Seeded");
                         });

// Pins down two pure functions without running the tool: BundleNameOf turns a source path into a
// bundle name, and StoredFormFor picks the form for an option and such a name.
TEST_F(BundleToolTest, ClassicFormKeepsConfigurationBundlesWholeFileEnciphered) {
    // The name is normalized first: "Data/Config" becomes "data/config.pakx", and that lower-case
    // name decides on the whole-file form.
    EXPECT_EQ(*StoredFormFor("classic", BundleNameOf("Data/Config")), BundleStoredForm::ClassicWholeFile);
    EXPECT_EQ(*StoredFormFor("classic", BundleNameOf("prefabs/ball")), BundleStoredForm::ClassicHeader);
    EXPECT_EQ(BundleNameOf("uiatlas/common.pakx"), "uiatlas/common.pakx");
    // Named as the loading facades form them: kind folder, name, kind extension, ".pakx".
    EXPECT_EQ(BundleNameOf("Prefabs/Ball"), "prefabs/ball.prefab.pakx");
    // The first folder chooses the extension, so "scene" gives ".scnx", and the whole name is put
    // in lower case.
    EXPECT_EQ(BundleNameOf("scene/Arena_Demo"), "scene/arena_demo.scnx.pakx");
    EXPECT_EQ(BundleNameOf("UIAtlas/Common"), "uiatlas/common.spriteatlas.pakx");
    EXPECT_EQ(BundleNameOf("materials/common"), "materials/common.mat.pakx");
    EXPECT_EQ(BundleNameOf("textures/icon"), "textures/icon.png.pakx");
    EXPECT_EQ(BundleNameOf("prefabs/ball.prefab"), "prefabs/ball.prefab.pakx") << "the extension is not doubled";
    // An unknown option gives an empty optional. The other calls in these tests dereference the
    // result directly, which is valid only for known options.
    EXPECT_FALSE(StoredFormFor("zip", "x").has_value());
}

TEST_F(BundleToolTest, OnlyShortSoundsAreShippedAsRawFilesNamedAsTheSoundPoolAsksForThem) {
    // Only the path is set, as the naming rule is tested on the path alone.
    const auto nameOf = [](std::string path) {
        BundleSource::Sound sound;
        sound.path = std::move(path);
        return RawSoundNameOf(sound);
    };
    // The folders become lower case while the file name keeps its case, so "Coin.wav" is not
    // turned into "coin.wav" as it is in the bundle name.
    EXPECT_EQ(nameOf("Audio/Once/Coin.wav"), "audio/once/Coin.wav");
    // The once folder is recognized in any case and below a parent folder, not only at the start
    // of the path.
    EXPECT_EQ(nameOf("Sub/AUDIO/ONCE/Tick.ogg"), "sub/audio/once/Tick.ogg");
    // An empty name means that the sound is not shipped as a raw file. That covers other audio
    // folders and, as in the last check, a sound with no folder.
    EXPECT_EQ(nameOf("Audio/Sfx/Win.ogg"), "");
    EXPECT_EQ(nameOf("Audio/Music/Bgm.ogg"), "");
    EXPECT_EQ(nameOf("Coin.wav"), "");
}

TEST_F(BundleToolTest, ManifestBundleKeepsTheGameNameAsTheBootAsksForIt) {
    // A capital letter in the manifest name is the point of this run; the lower-case "arena" of
    // the other tests could not show whether the case is kept.
    BundleToolOptions options{kAssets, (m_root / "out").string(), "Arena", "classic", ""};
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(RunBundleTool(options, log, error)) << error;
    const PatchManifest index(ReadText(m_root / "out" / "ABFiles.txt"));
    ASSERT_NE(index.Find("Arena"), nullptr);
    // Lookup is by exact case, so a hit here would mean that the manifest name was lowered like
    // the other bundle names.
    EXPECT_EQ(index.Find("arena"), nullptr);
    EXPECT_TRUE(fs::exists(m_root / "out" / index.Find("Arena")->ObfuscatorName));
    // Classic bundles carry a 512-byte header, so the index must mark them enciphered even
    // without a seed.
    EXPECT_TRUE(index.IsEncrypAB);
    // The fallback "?" makes a missing seed field fail: the field has to be present and empty.
    EXPECT_EQ(index.RandomSeed().value_or("?"), "");
}

// One source file to damage and the text the error must contain. The label only names the test
// case.
struct BadSourceCase {
    const char* label;
    const char* file;     ///< relative to the assets folder
    const char* content;
    const char* message;  ///< part of the expected error
};

class BundleToolBadSourceTest : public BundleToolTest, public ::testing::WithParamInterface<BadSourceCase> {};

// Shows that a bad source stops the whole run: even though the other sample files are fine, no
// output folder may appear.
TEST_P(BundleToolBadSourceTest, FailsNamingTheFileAndWritesNothing) {
    const BadSourceCase param = GetParam();
    const fs::path assets = m_root / "assets";
    fs::copy(kAssets, assets, fs::copy_options::recursive);
    const fs::path bad = assets / param.file;
    // Makes the folder when the case names a new file; for an existing one it does nothing.
    fs::create_directories(bad.parent_path());
    {
        // Truncation replaces the sample's content completely. The block matters: leaving it
        // closes the stream, so the text is on disk before the tool reads it.
        std::ofstream out(bad, std::ios::binary | std::ios::trunc);
        out << param.content;
    }
    BundleToolOptions options{assets.string(), (m_root / "out").string(), "arena", "classic", ""};
    std::ostringstream log;
    std::string error;
    EXPECT_FALSE(RunBundleTool(options, log, error));
    // The full path must appear, so that a user can find the file at fault among all the sources.
    EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    EXPECT_NE(error.find(param.message), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_root / "out"));
    // The unfinished folder beside the output must be gone too, not only the final one.
    EXPECT_FALSE(fs::exists(m_root / "out.partial"));
}

// Covers three stages: JSON that cannot be parsed, JSON that parses but is no scene, and a valid
// bundle.json naming a bundle that does not exist. In the last, "materials/none" is reported in
// its full form, "materials/none.mat.pakx".
INSTANTIATE_TEST_SUITE_P(
    Sources, BundleToolBadSourceTest,
    ::testing::Values(BadSourceCase{"MalformedTable", "config/ProjectConfigSample.json", "[{\"id\": 1,", "malformed JSON"},
                      BadSourceCase{"MalformedScene", "bundles/scene/arena_demo/arena_demo.scene.json", "{\"name\": 3}", "not a valid scene"},
                      BadSourceCase{"UnknownDependency", "bundles/prefabs/ball/bundle.json", "{\"dependencies\": [\"materials/none\"]}",
                                    "unknown dependency 'materials/none.mat.pakx'"}),
    [](const auto& info) { return std::string(info.param.label); });

// The tables of assets/config already make up data/config.pakx. A folder bundles/data/config maps
// to the same name, and the tool must refuse this instead of merging or replacing either.
TEST_F(BundleToolTest, TablesInABundleFolderAsWellAsTheTableFolderAreRefused) {
    const fs::path assets = m_root / "assets";
    fs::copy(kAssets, assets, fs::copy_options::recursive);
    fs::create_directories(assets / "bundles" / "data" / "config");
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // the tool runs.
    std::ofstream(assets / "bundles" / "data" / "config" / "Extra.json") << "[]";
    BundleToolOptions options{assets.string(), (m_root / "out").string(), "arena", "classic", ""};
    std::ostringstream log;
    std::string error;
    EXPECT_FALSE(RunBundleTool(options, log, error));
    EXPECT_NE(error.find("bundle name 'data/config.pakx' is already used by"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(m_root / "out"));
}

// A good run followed by a failing one into the same output folder; the index written first must
// still be there unchanged.
TEST_F(BundleToolTest, FailedRunLeavesEarlierOutputInPlace) {
    BundleToolOptions options{kAssets, (m_root / "out").string(), "arena", "classic", ""};
    std::ostringstream log;
    std::string error;
    ASSERT_TRUE(RunBundleTool(options, log, error)) << error;
    const std::string before = ReadText(m_root / "out" / "ABFiles.txt");

    // Only the input changes. The output folder stays the same, so the second run would have
    // earlier output to damage.
    options.assetsDir = (m_root / "missing").string();
    EXPECT_FALSE(RunBundleTool(options, log, error));
    // The error names the bundles folder below the missing path, the place where the tool looked
    // for sources.
    EXPECT_NE(error.find((m_root / "missing" / "bundles").string()), std::string::npos) << error;
    EXPECT_EQ(ReadText(m_root / "out" / "ABFiles.txt"), before);
}

} // namespace
} // namespace bundletool
