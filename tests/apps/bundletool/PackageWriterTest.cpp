// The bundle tool's package form: written from the sample sources into a temporary folder, then
// opened with the package and the framework's decryption services.

#include "apps/bundletool/PackageWriter.h"

#include "framework/resources/BundleDecryptionServices.h"
#include "platform/bundlepkg/OfflineParameters.h"
#include "platform/bundlepkg/PackageFiles.h"
#include "platform/bundlepkg/PackageSystem.h"

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/SoundFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/player/Player.h"
#include "framework/resources/FileStreamEncryption.h"
#include "framework/resources/MemoryEncryption.h"
#include "framework/resources/ZELEncryption.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace pkg = platform::bundlepkg;

// Runs the bundle tool's writer over the sample assets and checks the result twice: as files on
// disk with the manifest that describes them, and as a package opened offline. Every fixture test
// works in its own temporary folder, where Write fills ResPackage as version 12. Open then starts
// a player and the package system on that same folder, so it needs a Write that succeeded. The
// asynchronous work is driven by stepping the shared player. Two plain tests at the end need no
// folder; they check how bundle and sound names map to encryption forms and locations.
const std::string kAssets = GF_SAMPLE_ASSETS_DIR;

// Copies the bytes unchanged in binary mode, so it serves for audio as well as for JSON. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class PackageWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and the process id keep tests, and runs at the same time, out of each
        // other's folders.
        std::string leaf = "package_writer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                           "_" + std::to_string(::getpid());
        // Names of parameterised tests contain slashes, which would otherwise split the leaf into
        // nested folders.
        std::replace(leaf.begin(), leaf.end(), '/', '_');
        m_dir = fs::temp_directory_path() / leaf;
        // Clears what an earlier process with the same id may have left behind, so the file count
        // taken later starts from an empty folder.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        // The package system goes first, while the player it ran under still exists. The folder is
        // removed last, once nothing holds its files open. Tests that did not call Open come
        // through here too, with an empty m_player.
        pkg::PackageSystem::Destroy();
        m_player.reset();
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // turn a passed test into a failed one.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    /// Writes the package form of `assets` into <dir>/ResPackage.
    bool Write(const std::string& assets, std::string& error) {
        bundletool::PackageWriterOptions options;
        options.assetsDir = assets;
        options.outDir = (m_dir / "ResPackage").string();
        // The version ends up in two places: it is the whole text of DefaultPackage.version and
        // part of the manifest's name, DefaultPackage_12.json.
        options.packageVersion = "12";
        // The progress log is dropped; a failure is reported through the return value and the
        // error text.
        std::ostringstream log;
        return bundletool::WritePackage(options, log, error);
    }

    /// Opens the written package offline through the framework's decryption services.
    std::shared_ptr<pkg::AssetPackage> Open() {
        engine::PlayerSettings settings;
        settings.dataPath = (m_dir / "app").string();
        settings.persistentDataPath = (m_dir / "persistent").string();
        m_player = std::make_unique<engine::Player>(settings);
        pkg::PackageSystem::Initialize();
        // The largest possible budget keeps the package system from putting work off to later
        // frames for lack of it, so the small step limits in these tests suffice.
        pkg::PackageSystem::SetOperationBudget(std::numeric_limits<std::int64_t>::max());
        auto package = pkg::PackageSystem::CreatePackage("DefaultPackage");
        auto parameters = std::make_shared<pkg::OfflineParameters>();
        parameters->DecryptionServices = std::make_shared<GameFramework::BundleDecryptionServices>();
        parameters->BuiltinRootFolder = (m_dir / "ResPackage").string();
        auto init = package->InitializeAsync(parameters);
        // At most five frames. An initialisation that hangs leaves the loop unfinished and fails
        // the status check below instead of blocking the run.
        for (int i = 0; i < 5 && !init->IsDone(); ++i) m_player->Step();
        // EXPECT and not ASSERT, because the fatal form returns without a value and cannot be used
        // in a function that returns the package.
        EXPECT_EQ(init->Status(), pkg::OperationStatus::Succeeded) << init->Error();
        return package;
    }

    fs::path m_dir;
    std::unique_ptr<engine::Player> m_player;
};

TEST_F(PackageWriterTest, WritesTheSampleContentInItsStoredFormsWithTags) {
    std::string error;
    ASSERT_TRUE(Write(kAssets, error)) << error;
    const fs::path out = m_dir / "ResPackage";
    EXPECT_EQ(ReadText(out / "DefaultPackage.version"), "12");
    auto manifest = pkg::PackageManifest::FromJson(ReadText(out / "DefaultPackage_12.json"), error, "DefaultPackage", "12");
    ASSERT_TRUE(manifest) << error;

    // One row per bundle: its name, how its file must be read back, its exact tag list, and the
    // location of one asset inside it.
    struct Case {
        const char* bundle;
        pkg::BundleReadMethod method;
        std::vector<std::string> tags;
        const char* location;
    };
    // The read method follows the top folder: data is read through memory, scene as a stream, and
    // the other folders listed here from an offset in the file.
    for (const Case& c : {Case{"data/config.pakx", pkg::BundleReadMethod::Memory, {}, "projectconfigsample.json"},
                          Case{"materials/common.mat.pakx", pkg::BundleReadMethod::FileOffset, {"base"}, "materials/ball.mat"},
                          Case{"prefabs/ball.prefab.pakx", pkg::BundleReadMethod::FileOffset, {"base"}, "prefabs/ball.prefab"},
                          Case{"scene/arena_demo.scnx.pakx", pkg::BundleReadMethod::Stream, {"maps"}, "scene/arena_demo.scnx"},
                          Case{"texts/help.pakx", pkg::BundleReadMethod::FileOffset, {}, "texts/help.txt"},
                          Case{"textures/icon.png.pakx", pkg::BundleReadMethod::FileOffset, {}, "textures/icon.png"},
                          Case{"uiatlas/common.spriteatlas.pakx", pkg::BundleReadMethod::FileOffset, {}, "uiatlas/common.spriteatlas"}}) {
        const pkg::PackageBundle* bundle = manifest->FindBundle(c.bundle);
        // Fatal, since the lines below go through the pointer.
        ASSERT_NE(bundle, nullptr) << c.bundle;
        EXPECT_EQ(bundle->ReadMethod, c.method) << c.bundle;
        EXPECT_EQ(bundle->Tags, c.tags) << c.bundle;
        // Compares pointers, so the location must lead to the very bundle object found by name,
        // not to an equal copy.
        EXPECT_EQ(manifest->FindLocation(c.location).bundle, bundle) << c.location;
        // The stored file is named by its digest and matches the recorded size and hash.
        const fs::path file = out / bundle->FileName;
        // Must stop here when the file is missing, because the file_size call below would throw.
        ASSERT_TRUE(fs::exists(file)) << c.bundle;
        EXPECT_EQ(fs::file_size(file), bundle->FileSize) << c.bundle;
        EXPECT_EQ(pkg::PackageFiles::HashFile(file.string()), bundle->FileHash) << c.bundle;
        EXPECT_EQ(bundle->FileName, pkg::PackageFiles::BundleFileName(c.bundle, bundle->FileHash));
    }
    // The prefab uses a material stored in another bundle. The comparison is with the whole list,
    // so an extra dependency fails as well as a missing one.
    EXPECT_EQ(manifest->FindBundle("prefabs/ball.prefab.pakx")->Dependencies, std::vector<std::string>{"materials/common.mat.pakx"});
    // The atlas's texture has a location of its own beside the atlas asset.
    EXPECT_EQ(manifest->FindLocation("uiatlas/common_texture.png").asset->Kind, engine::AssetKind::Texture2D);
    // Only the version file, the manifest, one file per bundle and the sound pool's folder.
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(out), fs::directory_iterator())),
              manifest->Bundles().size() + 3);
}

// A short sound is stored twice with the same bytes: under its digest name for the package, and
// under DefaultPackage/ plus its location for the sound pool. Its bundle has the same name as its
// location, and its read method is Plain.
TEST_F(PackageWriterTest, ShortSoundsGetRawFileRowsAndACopyWhereTheSoundPoolReadsThem) {
    std::string error;
    ASSERT_TRUE(Write(kAssets, error)) << error;
    const fs::path out = m_dir / "ResPackage";
    auto manifest = pkg::PackageManifest::FromJson(ReadText(out / "DefaultPackage_12.json"), error, "DefaultPackage", "12");
    ASSERT_TRUE(manifest) << error;
    for (const char* location : {"audio/onceraw/click.ogg", "audio/onceraw/close.ogg", "audio/onceraw/coin.wav"}) {
        SCOPED_TRACE(location);
        const pkg::PackageManifest::Found found = manifest->FindLocation(location);
        ASSERT_NE(found.bundle, nullptr);
        EXPECT_EQ(found.bundle->BundleName, location);
        EXPECT_EQ(found.bundle->ReadMethod, pkg::BundleReadMethod::Plain);
        EXPECT_EQ(found.asset->Kind, engine::AssetKind::AudioClip);
        const fs::path stored = out / found.bundle->FileName;
        EXPECT_EQ(pkg::PackageFiles::HashFile(stored.string()), found.bundle->FileHash);
        EXPECT_EQ(fs::file_size(stored), found.bundle->FileSize);
        const std::string bytes = ReadText(out / "DefaultPackage" / location);
        EXPECT_EQ(bytes, ReadText(stored));
        std::string why;
        // Decoding the copy shows that it is ordinary audio that can be played without a
        // decryption step.
        EXPECT_NE(engine::SoundFile::Decode("clip", std::vector<std::uint8_t>(bytes.begin(), bytes.end()), why), nullptr) << why;
    }
    // Other sounds get no raw row; a lookup that finds nothing reports it through a null bundle.
    EXPECT_EQ(manifest->FindLocation("audio/onceraw/bgm.ogg").bundle, nullptr);
    EXPECT_EQ(manifest->FindLocation("audio/sfxraw/win.ogg").bundle, nullptr);
}

TEST_F(PackageWriterTest, ThePackageOpensEveryStoredForm) {
    std::string error;
    ASSERT_TRUE(Write(kAssets, error)) << error;
    auto package = Open();
    // Asked for with capitals although the manifest lists prefabs/ball.prefab, so the lookup must
    // not depend on letter case.
    auto prefab = package->LoadAssetSync<engine::GameObjectTemplate>("Prefabs/Ball.prefab");  // offset form
    ASSERT_EQ(prefab->Status(), pkg::OperationStatus::Succeeded) << prefab->LastError();
    auto config = package->LoadAssetSync<engine::TextAsset>("projectconfigsample.json");  // XXTEA whole file
    ASSERT_EQ(config->Status(), pkg::OperationStatus::Succeeded) << config->LastError();
    // Comparing the whole text with the source file proves that decryption gives back the exact
    // bytes, not merely something that loads.
    EXPECT_EQ(config->GetAssetObject<engine::TextAsset>()->GetText(), ReadText(fs::path(kAssets) / "config/ProjectConfigSample.json"));
    auto atlas = package->LoadAssetSync<engine::SpriteAtlas>("UIAtlas/Common.spriteatlas");
    EXPECT_EQ(atlas->Status(), pkg::OperationStatus::Succeeded) << atlas->LastError();

    auto scene = package->LoadSceneAsync("scene/arena_demo.scnx");  // stream form
    // Scene loading goes on over frames, so the player is stepped until it is done, for at most 20
    // frames.
    for (int i = 0; i < 20 && !scene->IsDone(); ++i) m_player->Step();
    ASSERT_EQ(scene->Status(), pkg::OperationStatus::Succeeded) << scene->LastError();
    EXPECT_EQ(scene->SceneObject()->GetRootGameObjects().at(0)->GetName(), "Floor");
}

TEST_F(PackageWriterTest, BadTagsFailAndLeaveTheOutputAlone) {
    std::string error;
    ASSERT_TRUE(Write(kAssets, error)) << error;
    // Kept from the good first write; the failing write below aims at the same output folder and
    // must not change it.
    const std::string before = ReadText(m_dir / "ResPackage" / "DefaultPackage_12.json");

    const fs::path assets = m_dir / "assets";
    // The sample folder is shared by the tests, so the broken bundle.json goes into a copy.
    fs::copy(kAssets, assets, fs::copy_options::recursive);
    // The first tag is valid and the second is a number, so the check has to look past the first
    // element. The temporary stream closes at the end of this statement, before Write reads the
    // file.
    std::ofstream(assets / "bundles/prefabs/ball/bundle.json", std::ios::trunc) << R"({"tags": ["base", 3]})";
    EXPECT_FALSE(Write(assets.string(), error));
    EXPECT_NE(error.find("'tags' must be an array of texts"), std::string::npos) << error;
    EXPECT_NE(error.find("bundle.json"), std::string::npos) << error;
    EXPECT_EQ(ReadText(m_dir / "ResPackage" / "DefaultPackage_12.json"), before);
    // The working folder beside the output must be gone after a failure too.
    EXPECT_FALSE(fs::exists(m_dir / "ResPackage.partial"));

    bundletool::PackageWriterOptions options;
    options.assetsDir = kAssets;
    options.outDir = (m_dir / "Other").string();
    // The version becomes part of a file name, so a text with a path in it has to be refused.
    options.packageVersion = "../1";
    std::ostringstream log;
    EXPECT_FALSE(bundletool::WritePackage(options, log, error));
    EXPECT_NE(error.find("not a valid version text"), std::string::npos) << error;
}

// The function returns a reference, so its address is not null by itself; the cast gives null when
// the object behind it is of another type. The form is chosen from the bundle's path: scene, data,
// or another folder such as prefabs.
TEST(PackageEncryption, EachBundleKindGetsItsForm) {
    EXPECT_NE(dynamic_cast<GameFramework::FileStreamEncryption*>(&bundletool::PackageEncryptionFor("scene/map_03.pakx")), nullptr);
    EXPECT_NE(dynamic_cast<GameFramework::MemoryEncryption*>(&bundletool::PackageEncryptionFor("data/config.pakx")), nullptr);
    EXPECT_NE(dynamic_cast<GameFramework::ZELEncryption*>(&bundletool::PackageEncryptionFor("prefabs/ball.pakx")), nullptr);
    // The location is the bundle's folder, then the asset's name in lower case, then the
    // extension. The bundle's own file name drops out, as the next line shows: top.pakx has no
    // folder, so X becomes x.txt.
    EXPECT_EQ(bundletool::PackageLocationOf("prefabs/ball.pakx", "Ball", ".prefab"), "prefabs/ball.prefab");
    EXPECT_EQ(bundletool::PackageLocationOf("top.pakx", "X", ".txt"), "x.txt");
}

TEST(PackageRawLocation, ShortSoundsAreAskedForUnderTheirRawFolder) {
    const auto locationOf = [](std::string path) {
        bundletool::BundleSource::Sound sound;
        sound.path = std::move(path);
        return bundletool::PackageRawLocationOf(sound);
    };
    // The path is put in lower case and the Once folder becomes onceraw.
    EXPECT_EQ(locationOf("Audio/Once/Coin.wav"), "audio/onceraw/coin.wav");
    // A sound outside that folder gets an empty location, which matches the missing row for
    // win.ogg in the manifest test above.
    EXPECT_EQ(locationOf("Audio/Sfx/Win.ogg"), "");
}

} // namespace
