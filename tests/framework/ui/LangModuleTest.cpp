/*
 * Checks how the language module picks its start language, answers lookups, reads its tables and
 * stores a changed language, with a scripted SDK standing in for the device. A test sets the
 * device code and region, calls the module, then compares the answer with the module's statics,
 * the stored preference and the errors the SDK received. The module must be initialised before a
 * lookup can read a table; until then a text lookup answers its key and reports error 1003. The
 * last two tests cover GameFrameWorkLang, which has its own built-in texts and follows
 * GlobalData::LangTypeStatic instead of the module.
 */
#include "framework/ui/LangModule.h"

#include "engine/app/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/player/Player.h"
#include "framework/resources/ConfigRead.h"
#include "framework/resources/ResourcesInfo.h"
#include "framework/data/AppSetting.h"
#include "framework/ui/GameFrameWorkLang.h"
#include "framework/ui/Lang.h"
#include "framework/ui/LocalLangLibrary.h"
#include "framework/data/GlobalData.h"
#include "framework/kernel/GameFrameEntry.h"
#include "tests/framework/kernel/FrameworkTestSupport.h"

#include "tests/engine/core/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

namespace GameFramework {
namespace {

using L = ELangType;
using B = LocalELangLibrary;

/// An SDK that reports a chosen device language and region.
class DeviceSdk : public SdkServices {
public:
    // Code and region act separately: the code picks the start language, while the region decides
    // the China phone check, where 1 keeps the flag and 0 clears it.
    int code = 0;
    int region = 0;
    std::vector<std::pair<int, std::string>> errors;
    int GetLocaleLanguageCode() override { return code; }
    int GetSystemLanguage() override { return region; }
    // Errors are kept in the order they arrive, so a test can check the number of reports as well
    // as their code and text.
    void Reportclient_error(int c, const std::string& message) override { errors.emplace_back(c, message); }
};

// The module under test keeps part of its state in statics and in PlayerPrefs, both of which
// outlive a single test, so the fixture resets them around each one.
class LangModuleTest : public frameworktest::FrameworkTest {
protected:
    // The module is fetched but not initialised here, because some tests check what a lookup
    // answers before Init. A test that needs rows calls InitWith.
    void SetUp() override {
        FrameworkTest::SetUp();
        device = std::make_shared<DeviceSdk>();
        SdkServices::Install(device);
        // A stored choice wins over the device language, so a key left behind by another test
        // would decide the start language here.
        engine::PlayerPrefs::DeleteKey("ELangType");
        AppSetting::PSetting.reset();
        // CheckIsChinaPhone can clear this flag but does not set it again, so it has to be put
        // back by hand before each test.
        LangModule::IsChinaPhone = true;
        module = GameFrameEntry::GetModule<LangModule>();
    }
    void TearDown() override {
        // The SDK of the base fixture goes back in before the base is torn down, so the device SDK
        // does not stay installed after the test.
        SdkServices::Install(sdk);
        engine::PlayerPrefs::DeleteKey("ELangType");
        FrameworkTest::TearDown();
    }
    // Initialises the module and then hands it a finished table, so lookups need no configuration
    // bundle. The table is keyed by row id, and since emplace keeps an existing entry, the first
    // of two rows with the same id would stay.
    void InitWith(std::vector<LangData> rows) {
        GameFrameEntry::Initialize(module, nullptr);
        LangModule::LangTable table;
        for (auto& r : rows) {
            auto row = std::make_shared<LangData>(r);
            table.emplace(row->id, row);
        }
        module->SetLangData(std::move(table));
    }
    // Fills the Chinese and English texts only; the other languages stay as LangData creates them.
    static LangData Row(std::string id, std::string zh, std::string en) {
        LangData r;
        r.id = std::move(id);
        r.zh_cn = std::move(zh);
        r.en = std::move(en);
        return r;
    }
    std::shared_ptr<DeviceSdk> device;
    LangModule* module = nullptr;
};

// The order of choice is the stored language, then the device language if the library ships it,
// then the default. With code 3 and a library of EN and ZH_CN, the device language is not shipped,
// so the default EN is the answer.
TEST_F(LangModuleTest, StartLanguageTable) {
    struct Case {
        const char* name;
        int stored;  ///< -1: none
        int code;
        L defaultLang;
        B library;
        L expected;
    };
    // Codes 18 and 42 both end at the default, and JA is returned for 18 although that library
    // holds only ZH_CN: the default is not checked against the library. The defaults JA and KO
    // differ from the EN of the other rows, so the fallback shows.
    const Case cases[] = {
        {"stored choice wins even outside the library", 7, 0, L::EN, B::EN | B::ZH_CN, L::Fr},
        {"simplified phone with a traditional library", -1, 1, L::EN, B::ZH_TW | B::EN, L::ZH_TW},
        {"language missing from the library", -1, 3, L::EN, B::EN | B::ZH_CN, L::EN},
        {"code without a language", -1, 18, L::JA, B::ZH_CN, L::JA},
        {"code past the table", -1, 42, L::KO, B::KO | B::EN, L::KO},
        {"device language shipped", -1, 11, L::EN, B::EN | B::JA, L::JA},
        {"Spanish has two codes", -1, 7, L::EN, B::EN | B::SP, L::SP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the delete, the 7 stored by the first case would answer Fr in the cases after
        // it.
        if (c.stored >= 0) engine::PlayerPrefs::SetInt("ELangType", c.stored);
        else engine::PlayerPrefs::DeleteKey("ELangType");
        device->code = c.code;
        EXPECT_EQ(LangModule::GetAPPLangType(c.library, c.defaultLang), c.expected);
        // The call also writes its result and the default it used into statics, which other code
        // can read without the module.
        EXPECT_EQ(LangModule::LangTypeStatic, c.expected);
        EXPECT_EQ(LangModule::s_defaultLang, c.defaultLang);
    }
}

TEST_F(LangModuleTest, SetLocalLangLibraryStoresTheSettingsAndChecksTheRegion) {
    // Code 1 is simplified Chinese, which this library ships, so the start language is ZH_CN
    // instead of the default EN.
    device->code = 1;
    device->region = 1;
    module->SetLocalLangLibrary(B::ZH_CN | B::EN, L::EN);
    EXPECT_EQ(GlobalData::localELangLibrary, B::ZH_CN | B::EN);
    EXPECT_EQ(GlobalData::appDefaultLangType, L::EN);
    EXPECT_EQ(module->LangType(), L::ZH_CN);
    EXPECT_TRUE(LangModule::IsChinaPhone);
    // The order of these two checks matters: region 0 clears the flag, and going back to region 1
    // must then leave it false.
    device->region = 0;
    EXPECT_FALSE(LangModule::CheckIsChinaPhone());
    device->region = 1;
    EXPECT_FALSE(LangModule::CheckIsChinaPhone()) << "never set back to true";
}

TEST_F(LangModuleTest, ProjectSettingsOverrideTheChainsLanguages) {
    // The project settings replace both arguments of the call. Default 3 is JA, and library 12 is
    // 4 + 8, so EN and JA are shipped. Had the arguments been used, the ZH_CN library would lack
    // the device's English and the answer would be ZH_CN.
    ProjectSetting setting;
    setting.defaultLang = 3;
    setting.langLibrary = 12;
    AppSetting::PSetting = setting;
    device->code = 0;
    EXPECT_EQ(LangModule::GetAPPLangType(B::ZH_CN, L::ZH_CN), L::EN) << "EN (4) and JA (8) shipped, device English";
    EXPECT_EQ(LangModule::s_defaultLang, L::JA);
    AppSetting::PSetting.reset();
}

TEST_F(LangModuleTest, LookupsAndLineBreaks) {
    // The doubled backslash puts a backslash and the letter n into the cell, as two characters.
    // Get with the key alone turns them into a line break; Get with a language returns the cell as
    // stored.
    InitWith({Row("Hello", "你好", "Hello\\nWorld"), Row("Empty", "空", ""), Row("Rank", "第{0}名", "Rank {0} of {1}")});
    module->SetLocalLangLibrary(B::ZH_CN | B::EN, L::EN);
    // The device code is still 0, which is English, so lookups without a language read the en
    // column.
    EXPECT_EQ(module->LangType(), L::EN);
    EXPECT_EQ(module->Get("Hello"), "Hello\nWorld");
    EXPECT_EQ(module->Get("Hello", L::EN), "Hello\\nWorld") << "no replacement with an explicit language";
    EXPECT_EQ(module->Get("Hello", L::ZH_CN), "你好");
    EXPECT_EQ(module->Get("Empty"), "") << "an empty cell is not the key";
    EXPECT_EQ(module->Get("Missing"), "Missing");
    EXPECT_EQ(module->Get("Hello", static_cast<L>(40)), "Hello") << "a language outside the table answers the key";
    EXPECT_EQ(module->GetFormat("Rank", {"3", "8"}), "Rank 3 of 8");
    EXPECT_EQ(module->GetFormat("Rank", {"3"}), "Rank 3 of {1}") << "a missing argument stays as written";
    // An empty format stays empty even with arguments, and does not fall back to the key.
    EXPECT_EQ(module->GetFormat("Empty", {"x"}), "");
}

// The holder keeps the key and not the text, so one made before a language change follows the
// change.
TEST_F(LangModuleTest, ALangHolderReadsItsKeyWhenAsked) {
    InitWith({Row("Hello", "你好", "Hello\\nWorld")});
    module->SetLocalLangLibrary(B::ZH_CN | B::EN, L::EN);
    const Lang hello("Hello");
    EXPECT_EQ(hello.Value(), "Hello\nWorld");
    EXPECT_EQ(hello.GetValue(L::EN), "Hello\\nWorld");
    EXPECT_EQ(hello.GetValue(L::ZH_CN), "你好");
    module->SetLangType(L::ZH_CN);
    EXPECT_EQ(hello.Value(), "你好") << "read again in the new language";
    EXPECT_EQ(Lang("Missing").Value(), "Missing");
}

TEST_F(LangModuleTest, ALocalLibraryComponentLogsWhetherItHoldsEnglishEachFrame) {
    struct Case {
        const char* name;
        bool setLibrary;
        LocalELangLibrary library;
        const char* line;
    };
    // The expected line depends on the EN bit alone: JA with Fr holds two languages and still logs
    // False.
    for (const Case& c : {Case{"Default", false, B::ZH_CN, "False"}, Case{"WithEnglish", true, B::ZH_CN | B::EN, "True"},
                          Case{"Other", true, B::JA | B::Fr, "False"}}) {
        auto* component = engine::GameObject::Create("Library")->AddComponent<LocalLangLibrary>();
        EXPECT_EQ(component->localLibrary, B::ZH_CN) << "the default";
        if (c.setLibrary) component->localLibrary = c.library;
        // Opened after the component is set up and read after two frames, so the count covers just
        // those frames.
        enginetest::LogCapture log(false);  // the fixture keeps the console quiet
        player->Run(2);
        const auto lines = std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& l) { return l.text == c.line; });
        EXPECT_EQ(lines, 2) << c.name << ": one line a frame";
        engine::Object::Destroy(component->GetGameObject());
        // The count is already taken, so this extra frame cannot alter it. It lets the destroyed
        // object go before the next case makes its own.
        player->Step();
    }
}

// Two failures that both answer the key but report different codes: 1003 when there is no
// collection yet, 1004 when the id exists but its row is null.
TEST_F(LangModuleTest, ErrorsBeforeInitAndForAnEmptyRow) {
    EXPECT_EQ(module->Get("Hello", L::EN), "Hello");
    ASSERT_EQ(device->errors.size(), 1u);
    EXPECT_EQ(device->errors[0], (std::pair<int, std::string>{1003, "多语言集合为空"}));
    GameFrameEntry::Initialize(module, nullptr);
    LangModule::LangTable table;
    // The id is present with a null row, which is a different case from an id that is absent.
    table["Broken"] = nullptr;
    module->SetLangData(std::move(table));
    EXPECT_EQ(module->Get("Broken", L::Fr), "Broken");
    ASSERT_EQ(device->errors.size(), 2u);
    // The message ends with the name of the language that was asked for, here Fr.
    EXPECT_EQ(device->errors[1], (std::pair<int, std::string>{1004, "多语言配置为空，当前语种Fr"}));
}

// The bundle is in place from the start, so the only thing that changes between the two rounds of
// lookups is Initialize.
TEST_F(LangModuleTest, GetBeforeInitReportsTheEmptyCollectionThoughTheTablesAreLoaded) {
    engine::AssetBundleWriter writer;
    ASSERT_TRUE(writer.AddAsset(engine::TextAsset("LanguageConfig", R"([{"id":"Hello","zh_cn":"你好","en":"Hi"}])")));
    ASSERT_TRUE(writer.AddAsset(engine::TextAsset("MLanguageImageConfig", R"([{"id":"Logo","en":["logo","Atlas"]}])")));
    auto bundle = engine::AssetBundle::LoadFromMemory(writer.ToBytes());
    ASSERT_NE(bundle, nullptr);
    auto handle = std::make_shared<ResourcesInfo>("data/config.pakx");
    handle->SetAssetBundle(bundle);
    // The module reads its tables through this static handle, so setting it is enough to supply
    // both configurations.
    ConfigRead::configRes = handle;

    EXPECT_EQ(module->Get("Hello", L::EN), "Hello");
    // An image lookup that finds nothing answers two empty strings, not an empty list, so a caller
    // can still index both entries.
    EXPECT_EQ(module->GetImageData("Logo", L::EN), (std::vector<std::string>{"", ""}));
    // One error after two lookups: the text lookup reports the empty collection, the image lookup
    // adds no report.
    ASSERT_EQ(device->errors.size(), 1u);
    EXPECT_EQ(device->errors[0], (std::pair<int, std::string>{1003, "多语言集合为空"}));

    GameFrameEntry::Initialize(module, nullptr);
    EXPECT_EQ(module->Get("Hello", L::EN), "Hi") << "read on the first lookup after Init";
    EXPECT_EQ(module->GetImageData("Logo", L::EN), (std::vector<std::string>{"logo", "Atlas"}));
    EXPECT_EQ(device->errors.size(), 1u);
    // The handle is static and would otherwise outlive the test, still naming a bundle that the
    // next line unloads.
    ConfigRead::configRes.reset();
    bundle->Unload(true);
}

// A failed read is not remembered as done. Each text lookup tries the bundle again and logs again,
// so a bundle that arrives later can still be picked up.
TEST_F(LangModuleTest, MissingConfigurationBundleIsTriedAgain) {
    GameFrameEntry::Initialize(module, nullptr);
    EXPECT_EQ(module->Get("Hello"), "Hello");
    EXPECT_EQ(capture->Count("Lang:配置文件AB资源为null"), 1);
    EXPECT_EQ(module->Get("Hello"), "Hello");
    EXPECT_EQ(capture->Count("Lang:配置文件AB资源为null"), 2) << "not marked read";
    EXPECT_EQ(module->GetImageData("Logo"), (std::vector<std::string>{"", ""}));
}

TEST_F(LangModuleTest, ChangingTheLanguageIsStoredOnlyInsideTheLibrary) {
    InitWith({Row("Hello", "你好", "Hello")});
    module->SetLocalLangLibrary(B::ZH_CN | B::EN, L::EN);
    module->SetLangType(L::ZH_CN);
    EXPECT_EQ(module->LangType(), L::ZH_CN);
    EXPECT_EQ(LangModule::LangTypeStatic, L::ZH_CN);
    // ZH_CN is stored as 0, so the fallback of -1 is what tells a stored ZH_CN from no stored
    // value.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ELangType", -1), 0);
    EXPECT_EQ(module->Get("Hello"), "你好");

    // Ge is outside the library. Only the module's own language moves, to the default EN; the
    // static and the stored value keep ZH_CN, so the two can differ after such a call.
    module->SetLangType(L::Ge);
    EXPECT_EQ(module->LangType(), L::EN) << "falls back to the default";
    EXPECT_EQ(LangModule::LangTypeStatic, L::ZH_CN) << "nothing else changes";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ELangType", -1), 0);
}

TEST(GameFrameWorkLangTest, BuiltInTableFollowsTheChosenLanguage) {
    struct Case {
        L lang;
        GameFrameWorkLangKey key;
        std::string text;
    };
    // Leading blanks are part of the texts and are compared too. An empty text and the cast key 18
    // both answer an empty string, unlike the string-keyed lookup, which answers the key.
    const Case cases[] = {
        {L::Fr, GameFrameWorkLangKey::True, "Yes"},
        {L::KO, GameFrameWorkLangKey::True, "Yes"},
        {L::ZH_CN, GameFrameWorkLangKey::Fasle, "取消"},
        {L::EN, GameFrameWorkLangKey::AntiAddictionTips, ""},
        {L::EN, GameFrameWorkLangKey::TimeOutTipes, "                Order processing"},
        {L::JA, GameFrameWorkLangKey::TimeOutTipes, "                   注文処理"},
        {L::ZH_TW, GameFrameWorkLangKey::Login_Reconnect, "重新連接)"},
        {L::ZH_CN, GameFrameWorkLangKey::Login_LoginTimeOut, "          网络不佳，请检查网络"},
        {L::EN, GameFrameWorkLangKey::Iap_UserTourist,
         "It is recommended to make a purchase after logging in to the account. The purchase record is saved to the server and will not be lost"},
        {L::EN, static_cast<GameFrameWorkLangKey>(18), ""},
    };
    // The language is a global that other tests read. The checks in the loop do not end the test
    // when they fail, so the restore below is still reached.
    const L saved = GlobalData::LangTypeStatic;
    for (const Case& c : cases) {
        GlobalData::LangTypeStatic = c.lang;
        EXPECT_EQ(GameFrameWorkLang::Get(c.key), c.text) << static_cast<int>(c.key);
    }
    GlobalData::LangTypeStatic = saved;
}

TEST(GameFrameWorkLangTest, KeyedTableFromTheBuiltInResources) {
    // The process id keeps test processes that run side by side out of each other's folder, and
    // the removal clears what an earlier run with the same id left.
    const auto folder = std::filesystem::temp_directory_path() / ("gf-gflang-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Resources" / "Config");
    // With dataPath set to the folder, the built-in resources are read from its Resources
    // directory, where the test later writes the table.
    engine::Player player{engine::PlayerSettings{.dataPath = folder.string(), .persistentDataPath = (folder / "p").string()}};
    const L saved = GlobalData::LangTypeStatic;
    enginetest::LogCapture log;

    // Missing: every key answers itself, and the table is not looked for again.
    GameFrameWorkLang::ResetForTests();
    EXPECT_EQ(GameFrameWorkLang::Get(std::string_view("Greet")), "Greet");
    EXPECT_EQ(GameFrameWorkLang::Get(std::string_view("Greet"), L::EN), "Greet");
    // Two lookups but one message: the missing file is remembered, unlike the module's bundle,
    // which is tried again.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) { return l.text.find("GFLanguageConfig配置文件不存在") != std::string::npos; }), 1);

    // In a raw string the doubled backslash reaches the JSON parser, which makes it a backslash
    // and the letter n. The Th text is there to show that the lookup passes over it.
    std::ofstream(folder / "Resources" / "Config" / "GFLanguageConfig.json") << R"([
        {"id": "Greet", "ZH_CN": "你好\\n世界", "EN": "Hi\\nthere", "Th": "สวัสดี", "Ge": "Hallo", "Ni": "Hoi"},
        {"id": "Greet", "EN": "Second"},
        {"id": "Quiet", "ZH_CN": "安静"}
    ])";
    engine::Resources::UnloadUnusedAssets();
    // The earlier miss is remembered, so without this reset the file just written would not be
    // looked for.
    GameFrameWorkLang::ResetForTests();
    struct Case {
        const char* key;
        L lang;
        // No value means the row exists but has no text for the language; a key without a row
        // answers the key itself.
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Greet", L::EN, "Hi\\nthere"},       // as stored: no line break with a language given
        {"Greet", L::ZH_CN, "你好\\n世界"},
        {"Greet", L::Ge, "Hallo"},
        {"Greet", L::Th, "Hi\\nthere"},       // Th, Sv, Ro and the rest read the English text
        {"Greet", L::Nl, "Hi\\nthere"},
        {"Greet", L::AR, "Hi\\nthere"},
        {"Quiet", L::JA, std::nullopt},       // a row without that text
        {"GF.SaveDataError", L::ZH_CN, "GF.SaveDataError"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameFrameWorkLang::Get(std::string_view(c.key), c.lang), c.text) << c.key << " " << static_cast<int>(c.lang);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(), [](const auto& l) { return l.text.find("表[GFLanguageConfig]中有相同键(Greet)") != std::string::npos; }), 1)
        << "the first row is kept";

    // From here the language comes from the global, and the stored backslash and n become a real
    // line break.
    GlobalData::LangTypeStatic = L::ZH_CN;
    EXPECT_EQ(GameFrameWorkLang::Get(std::string_view("Greet")), "你好\n世界") << "the current language, line breaks made";
    GlobalData::LangTypeStatic = L::Sv;
    EXPECT_EQ(GameFrameWorkLang::Get(std::string_view("Greet")), "Hi\nthere");
    GlobalData::LangTypeStatic = saved;
    // Drops the table read from this folder, so a later test does not get its rows.
    GameFrameWorkLang::ResetForTests();
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace GameFramework
