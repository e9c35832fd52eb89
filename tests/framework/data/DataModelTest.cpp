// Data models and the data-manager pool: enciphered model files, the unchanged-text skip, failed
// writes retried, registration by attribute, the save switch (and that a release keeps it), bad
// files kept aside, the server sync's uploads and the user folder named by the login id.

#include "framework/data/DataManagerPool.h"

#include "engine/io/SafeFile.h"
#include "engine/player/Player.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataCipher.h"
#include "framework/data/GamePath.h"
#include "framework/data/ILoginProcedure.h"
#include "framework/data/Json.h"
#include "framework/data/LoginUserFolder.h"
#include "framework/data/MD5Utils.h"
#include "framework/data/RegisterTypes.h"
#include "framework/data/UserDataKey.h"
#include "framework/data/UserDataPrefs.h"
#include "framework/data/XXTEAHelper.h"
#include "framework/kernel/GameFrameworkException.h"
#include "framework/net/server/GameDataVersionMgr.h"
#include "framework/net/server/HttpManager.h"
#include "framework/net/RegisterTypes.h"
#include "tests/framework/data/DataTestSupport.h"
#include "tests/framework/net/server/RecordingWebRequests.h"
#include "tests/support/IdleLoginProcedure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace GameFramework {
namespace {

namespace fs = std::filesystem;
using datatest::Bytes;
using datatest::BytesOf;
using datatest::ReadBytes;
using datatest::WriteBytes;

// Runs the pool singleton and a few small text models against real files in a temporary folder,
// while recorders stand in for the SDK layer, the web requests and the console. A typical test
// fills a model's data, saves or releases through the pool, then checks the file, the reports, the
// console lines or the upload queue. The pool's OnInit creates the models; each asks for its
// stored text in its own OnInit and receives it through UpdateDataCallBack. Pool, preferences,
// paths and account type are process-wide, so the fixture resets them around each test. Whatever
// affects loading, such as the login id or AutoRegister, is set before pool.OnInit.
constexpr const char* Game = "ModelTestGame";

/// A model whose data are its text as it is; counts its hooks.
class TextModel : public DataManagerBase {
public:
    // Both ends of the round trip: OnSave writes this text, and every delivery from a file or the
    // server replaces it.
    std::string data;
    // Each delivered text in order. A vector holding one empty string means the model was told
    // there is no stored text; an empty vector means no delivery has happened yet.
    std::vector<std::string> received;
    int inits = 0;
    int saves = 0;
    int releases = 0;
    bool registeredDuringInit = false;

    // Takes the pool's model list before asking for data, so the flag shows whether the pool lists
    // a model while its OnInit is still running.
    void OnInit() override {
        ++inits;
        const auto models = DataManagerPool::Instance()->Models();
        registeredDuringInit = std::find(models.begin(), models.end(), this) != models.end();
        UpdataData();
    }
    // Counts the call before SaveLocalData decides anything, so a save that is skipped as
    // unchanged or fails to write still raises the counter.
    void OnSave() override {
        ++saves;
        SaveLocalData(data);
    }
    void OnRelease() override { ++releases; }
    void UpdateDataCallBack(const std::string& text) override {
        received.push_back(text);
        data = text;
    }
};

class CoinModel : public TextModel {
    // The part after the dot becomes the data key and the file name: ModelTest.CoinModel is stored
    // as CoinModel.txt.
    ENGINE_TYPE("ModelTest.CoinModel")
};
class SettingsModel : public TextModel {
    ENGINE_TYPE("ModelTest.SettingsModel")
};
class OtherGameModel : public TextModel {
    ENGINE_TYPE("ModelTest.OtherGameModel")
};
/// Not marked with an attribute: added by hand.
class ThrowingModel : public TextModel {
    ENGINE_TYPE("ModelTest.ThrowingModel")
public:
    // Throws without calling SaveLocalData, so this model never leaves a file behind.
    void OnSave() override { throw std::runtime_error("boom"); }
};
/// A model that parses its text as JSON and keeps a file it cannot parse aside.
class JsonModel : public TextModel {
    ENGINE_TYPE("ModelTest.JsonModel")
public:
    // Empty text means no stored data and goes straight through. Text that does not parse is set
    // aside first, then replaced by an empty string, so the base class records a start from
    // defaults and never sees the broken text.
    void UpdateDataCallBack(const std::string& text) override {
        if (!text.empty() && !Json::ToObject(text)) {
            keptAs = KeepAsideLocalData("JsonParseError");
            TextModel::UpdateDataCallBack("");
            return;
        }
        TextModel::UpdateDataCallBack(text);
    }
    // The path returned by KeepAsideLocalData; stays empty while the text parses.
    std::string keptAs;
};

// The order of these registrations is the order in which the pool creates and lists the models,
// and a test compares that list exactly.
void RegisterModels() {
    RegisterDataTypes();
    // The models synchronise through the network layer's sync.
    RegisterNetTypes();
    auto& r = engine::TypeRegistry::Instance();
    r.Register<CoinModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>(Game);
    // The false turns AutoSyn off: the file lies directly in the game folder instead of the user
    // folder, and saves are not queued for upload. CoinModel leaves the argument out and is
    // synchronised.
    r.Register<SettingsModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>(Game, false);
    r.Register<OtherGameModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>("OtherGame");
    r.Register<JsonModel>().Base<DataManagerBase>().WithAttribute<ModelRegister>(Game, false);
}

using IdleLogin = testsupport::IdleLoginProcedure;

/// The recording SDK layer with the account layer's answers as fields.
class PoolSdk : public datatest::RecordingSdk {
public:
    // Not owned; it points at a login procedure held by the fixture. Null means there is none, and
    // then unchanged texts are written again.
    ILoginProcedure* login = nullptr;
    bool useServer = false;

    ILoginProcedure* LoginProcedure() override { return login; }
    bool IsUseServer() override { return useServer; }
};

class DataModelTest : public ::testing::Test {
protected:
    // The game name is set before the pool runs because models are chosen by it. The reports are
    // emptied after the SDK is installed, so that ReportsOf counts only what the test itself
    // causes.
    void SetUp() override {
        RegisterModels();
        AppSetting::MineGameName = Game;
        ResetAll();
        UserDataPrefs::OnInit();
        SdkServices::Install(sdk);
        sdk->reports.clear();
        // A caller that uses the server starts its client; the game itself never does.
        HttpManager::SetWebRequests(web);
        HttpManager::Instance()->Init("http://save.test", nullptr);
    }
    // The injected write failure is cleared first, since a test that ends early at an ASSERT would
    // otherwise leave it active for the tests after it.
    void TearDown() override {
        engine::SafeFile::ClearFailure();
        ResetAll();
        SdkServices::Install(nullptr);
        AppSetting::Reset();
    }
    // Static state outlives a fixture object, so a login id, account type or registered model left
    // here would change paths and uploads in the next test. It runs in SetUp as well, which also
    // covers state left by tests outside this fixture.
    static void ResetAll() {
        DataManagerPool::Instance()->Reset();
        UserDataPrefs::Reset();
        GamePath::Reset();
        GamePath::SetUserIdSource(nullptr);
        HttpManager::Reset();
        GameDataVersionMgr::Instance()->Reset();
        ILoginProcedure::accountType = AccountType::None;
    }

    // Turns a missing model into an exception, which fails the test with a message instead of a
    // null dereference. Call it only after the pool has registered T.
    template <class T>
    T& Model() {
        T* model = pool.GetModel<T>();
        if (!model) throw std::logic_error("model not registered");
        return *model;
    }
    // Asks the registered model for AutoSyn, so it works only while T is in the pool. With login
    // id u42, CoinModel gives u42/CoinModel.txt below the game folder, while SettingsModel gives
    // SettingsModel.txt directly in it.
    template <class T>
    std::string PathOf() {
        return DataCipher::DataFilePath(engine::ShortTypeName(T::StaticTypeName()), Model<T>().AutoSyn());
    }
    int ReportsOf(int code) const {
        return static_cast<int>(std::count_if(sdk->reports.begin(), sdk->reports.end(),
                                              [code](const auto& r) { return r.code == code; }));
    }

    // Declared before the player because members are built in order and the player's paths lie
    // inside this folder. Destruction runs in reverse, so the folder is removed after the player
    // is gone.
    datatest::TempFolder temp;
    engine::Player player{engine::PlayerSettings{.dataPath = temp / "data", .persistentDataPath = temp / "persistent"}};
    std::shared_ptr<PoolSdk> sdk = std::make_shared<PoolSdk>();
    std::shared_ptr<servertest::RecordingWebRequests> web = std::make_shared<servertest::RecordingWebRequests>();
    datatest::ConsoleCapture console;
    // A reference to the process-wide singleton, not a pool of this fixture's own; its state lasts
    // until Reset.
    DataManagerPool& pool = *DataManagerPool::Instance();
    IdleLogin idleLogin;
};

TEST_F(DataModelTest, UsageExample) {
    pool.OnInit();
    Model<CoinModel>().data = R"({"coins":5})";
    pool.SaveData();
    pool.OnRelease();

    pool.OnInit();

    // Exactly one entry shows that the second OnInit built a new model: the first one had already
    // received an empty string when it started without a file.
    EXPECT_EQ(Model<CoinModel>().received, std::vector<std::string>{R"({"coins":5})"});
}

TEST_F(DataModelTest, AModelSavesItsTextEncipheredIntoAFileNamedAfterItsClass) {
    UserDataPrefs::SetString(UserDataKey::LoginUserID, std::string("u42"));
    pool.OnInit();
    Model<CoinModel>().data = R"({"coins":5,"name":"玩家"})";
    Model<SettingsModel>().data = R"({"volume":0.5})";

    pool.SaveData();

    const std::string game = temp / "persistent/LocalFile/ModelTestGame/";
    EXPECT_EQ(PathOf<CoinModel>(), game + "u42/CoinModel.txt") << "a synchronised model lives in the user folder";
    EXPECT_EQ(PathOf<SettingsModel>(), game + "SettingsModel.txt");
    // Compares raw bytes, which pins the stored format: the file is the XXTEA output alone, with
    // no header or text encoding around it.
    EXPECT_EQ(ReadBytes(PathOf<CoinModel>()), XXTEAHelper::Encrypt(BytesOf(R"({"coins":5,"name":"玩家"})"), "mivRel"));
    EXPECT_EQ(DataCipher::ReadDataFile("SettingsModel", false), R"({"volume":0.5})");
    EXPECT_EQ(Model<CoinModel>().DataKey(), "CoinModel");
}

struct DigestCase {
    const char* name;
    bool withLoginProcedure;
    // Whether saving the same text a second time writes the file again.
    bool secondSaveWrites;
};

class DataModelDigest : public DataModelTest, public ::testing::WithParamInterface<DigestCase> {};

TEST_P(DataModelDigest, AnUnchangedTextIsSkippedOnlyWhileALoginProcedureIsIdle) {
    if (GetParam().withLoginProcedure) sdk->login = &idleLogin;
    pool.OnInit();
    Model<CoinModel>().data = "{}";
    pool.SaveData();
    ASSERT_TRUE(fs::exists(PathOf<CoinModel>()));
    // Removing the file makes the skip visible. The text is still "{}", so with an idle login
    // procedure the digest matches and no file returns; without a procedure the second save
    // creates it again.
    fs::remove(PathOf<CoinModel>());

    pool.SaveData();

    EXPECT_EQ(fs::exists(PathOf<CoinModel>()), GetParam().secondSaveWrites);
    EXPECT_EQ(console.Has(engine::LogType::Log, "[CoinModel]数据没有发生变化，不存储"), !GetParam().secondSaveWrites);
}

INSTANTIATE_TEST_SUITE_P(DataModel, DataModelDigest,
                         ::testing::Values(DigestCase{"IdleLoginProcedure", true, false},
                                           DigestCase{"NoLoginProcedure", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataModelTest, AFailedWriteIsNotRecordedAsSavedAndIsTriedAgain) {
    sdk->login = &idleLogin;
    pool.OnInit();
    CoinModel& coins = Model<CoinModel>();
    coins.data = "A";
    pool.SaveData();
    const Bytes saved = ReadBytes(PathOf<CoinModel>());
    coins.data = "B";

    // The failure hits the temporary file, before the real one is replaced, which is why the file
    // with "A" must survive unchanged.
    engine::SafeFile::SetFailure({.point = engine::SafeFile::FailurePoint::WriteTemp});
    pool.SaveData();

    EXPECT_EQ(ReadBytes(PathOf<CoinModel>()), saved) << "the saved text is not lost";
    EXPECT_EQ(ReportsOf(DataCipher::DataManagerSaveError), 1);
    // The digest has to stay at "A". Had the failed save recorded "B", the next save would find
    // the text unchanged and skip it, and "B" would never reach the disk.
    EXPECT_EQ(coins.LastSavedDigest(), MD5Utils::MD5("A"));

    engine::SafeFile::ClearFailure();
    pool.SaveData();

    EXPECT_EQ(DataCipher::ReadDataFile("CoinModel", true), "B");
    EXPECT_EQ(coins.LastSavedDigest(), MD5Utils::MD5("B"));
}

TEST_F(DataModelTest, ATrialAccountWritesNothingButStillRecordsTheText) {
    ILoginProcedure::accountType = AccountType::TryGame;
    sdk->login = &idleLogin;
    pool.OnInit();
    Model<CoinModel>().data = "{}";

    pool.SaveData();
    // The first save records the digest although no file is written, so this second one ends at
    // the unchanged check.
    pool.SaveData();

    EXPECT_FALSE(fs::exists(PathOf<CoinModel>()));
    EXPECT_EQ(Model<CoinModel>().LastSavedDigest(), MD5Utils::MD5("{}"));
    EXPECT_TRUE(console.Has(engine::LogType::Log, "[CoinModel]数据没有发生变化，不存储"));
}

TEST_F(DataModelTest, OnInitCreatesTheModelsMarkedForTheRunningGameThroughTheTypeRegistry) {
    pool.OnInit();

    std::vector<std::string> keys;
    for (DataManagerBase* model : pool.Models()) keys.push_back(model->DataKey());
    EXPECT_EQ(keys, (std::vector<std::string>{"CoinModel", "SettingsModel", "JsonModel"}))
        << "in registration order, without the other game's model";
    EXPECT_TRUE(Model<CoinModel>().AutoSyn());
    EXPECT_FALSE(Model<SettingsModel>().AutoSyn());
    EXPECT_EQ(Model<CoinModel>().inits, 1);
    EXPECT_FALSE(Model<CoinModel>().registeredDuringInit) << "a model is registered after its OnInit";
    EXPECT_EQ(pool.GetModel<OtherGameModel>(), nullptr);
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "未找到[ModelTest.OtherGameModel]数据管理器"));
}

TEST_F(DataModelTest, WithoutAutoRegisterTheRegistryStartsEmpty) {
    pool.AutoRegister = false;
    pool.OnInit();
    EXPECT_TRUE(pool.HasRegistry());
    EXPECT_TRUE(pool.Models().empty());
}

TEST_F(DataModelTest, AddModelRegistersOneModelPerClass) {
    // The registry exists only after OnInit, so adding a model earlier throws instead of being
    // ignored.
    EXPECT_THROW(pool.AddModel(std::make_shared<CoinModel>()), GameFrameworkException) << "before OnInit";
    pool.AutoRegister = false;
    pool.OnInit();

    auto first = pool.AddModel(std::make_shared<CoinModel>());
    // The duplicate is handed back to the caller but is neither initialised nor registered; the
    // pool keeps the first instance and logs an error.
    auto second = pool.AddModel(std::make_shared<CoinModel>());

    EXPECT_EQ(pool.GetModel<CoinModel>(), first.get());
    EXPECT_EQ(first->inits, 1);
    EXPECT_TRUE(first->AutoSyn());
    EXPECT_EQ(second->inits, 0);
    EXPECT_TRUE(console.HasError("已添加过数据管理器:ModelTest.CoinModel"));
    EXPECT_EQ(pool.Models().size(), 1u);
    EXPECT_EQ(pool.GetModel(engine::TypeRegistry::Instance().Find<CoinModel>()), first.get());
    EXPECT_EQ(pool.GetModel(nullptr), nullptr);
    EXPECT_TRUE(console.HasError("类型为null"));
}

TEST_F(DataModelTest, AModelThatFailsToSaveDoesNotStopTheOthers) {
    pool.OnInit();
    pool.AddModel(std::make_shared<ThrowingModel>());
    Model<CoinModel>().data = "{}";

    pool.SaveData();

    EXPECT_TRUE(console.HasError("保存数据[ThrowingModel]时发生异常=boom"));
    EXPECT_EQ(DataCipher::ReadDataFile("CoinModel", true), "{}");
}

TEST_F(DataModelTest, NothingIsSavedWhileSavingIsSwitchedOff) {
    pool.OnInit();
    Model<CoinModel>().data = "{}";

    DataManagerPool::SetSaveDisabled(true);
    pool.SaveData();

    EXPECT_TRUE(console.Has(engine::LogType::Warning, "禁用数据全局存储"));
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "数据存储功能被禁用了"));
    // The switch is checked before any model is asked, so OnSave is not even called.
    EXPECT_EQ(Model<CoinModel>().saves, 0);
    EXPECT_FALSE(fs::exists(PathOf<CoinModel>()));

    DataManagerPool::SetSaveDisabled(false);
    pool.SaveData();
    EXPECT_TRUE(console.Has(engine::LogType::Warning, "激活数据全局存储"));
    EXPECT_TRUE(fs::exists(PathOf<CoinModel>()));
}

TEST_F(DataModelTest, AReleaseAfterClearingTheLocalDataDoesNotWriteTheDataBack) {
    pool.AutoRegister = false;
    pool.OnInit();
    // Holding the shared pointer keeps the model alive after the release empties the registry, so
    // its counters can still be read.
    auto coins = pool.AddModel(std::make_shared<CoinModel>());
    coins->data = R"({"coins":5})";
    pool.SaveData();
    UserDataPrefs::SetInt(UserDataKey::Day, 3);
    UserDataPrefs::OnSave();
    // Worked out now because PathOf needs the registered model, which is gone after the release.
    const std::string coinPath = PathOf<CoinModel>();

    // Clearing also switches saving off. Without that, the release below would save the model's
    // old text and bring back the file just deleted.
    DataCipher::ClearLocalData();
    ASSERT_TRUE(DataManagerPool::IsSaveDisabled());
    pool.OnRelease();
    UserDataPrefs::OnSave();

    EXPECT_TRUE(DataManagerPool::IsSaveDisabled()) << "the release keeps the switch";
    EXPECT_EQ(coins->releases, 1);
    EXPECT_EQ(coins->saves, 1) << "only the save before the clearing";
    EXPECT_TRUE(pool.Models().empty());
    EXPECT_FALSE(fs::exists(coinPath));
    EXPECT_FALSE(fs::exists(UserDataPrefs::FilePath()));

    pool.AutoRegister = true;
    pool.OnInit();
    EXPECT_FALSE(DataManagerPool::IsSaveDisabled()) << "a new run saves again";
    EXPECT_EQ(Model<CoinModel>().received, std::vector<std::string>{""}) << "and starts from the cleared state";
}

TEST_F(DataModelTest, OnReleaseSavesReleasesAndEmptiesTheRegistry) {
    pool.AutoRegister = false;
    pool.OnInit();
    auto settings = pool.AddModel(std::make_shared<SettingsModel>());
    settings->data = "{}";

    pool.OnRelease();

    EXPECT_EQ(settings->saves, 1);
    EXPECT_EQ(settings->releases, 1);
    // Release leaves an empty registry in place rather than none, so HasRegistry stays true.
    EXPECT_TRUE(pool.HasRegistry());
    EXPECT_TRUE(pool.Models().empty());
    EXPECT_EQ(DataCipher::ReadDataFile("SettingsModel", false), "{}");
}

TEST_F(DataModelTest, AModelFileThatDoesNotDecipherIsKeptAsideAndTheModelStartsFromDefaults) {
    const std::string path = DataCipher::DataFilePath("CoinModel", true);
    const Bytes bad{0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04};
    WriteBytes(path, bad);

    pool.OnInit();

    // The model is given an empty string, not the undecipherable bytes, so its own parsing never
    // meets them.
    EXPECT_EQ(Model<CoinModel>().received, std::vector<std::string>{""});
    EXPECT_EQ(ReportsOf(DataCipher::DataManagerReadError), 1);
    EXPECT_EQ(ReadBytes(path + ".corrupt"), bad);

    Model<CoinModel>().data = "{}";
    pool.SaveData();
    EXPECT_EQ(DataCipher::ReadDataFile("CoinModel", true), "{}");
    EXPECT_EQ(ReadBytes(path + ".corrupt"), bad) << "never overwritten";
}

TEST_F(DataModelTest, AModelFileThatDoesNotParseIsKeptAsideByTheModel) {
    // Saved through the cipher, so deciphering succeeds and only the model's JSON parse fails.
    // This separates the model's handling from that of a file that cannot be deciphered.
    ASSERT_TRUE(DataCipher::SaveDataFile("JsonModel", "{not json", false));
    const std::string path = DataCipher::DataFilePath("JsonModel", false);
    const Bytes bad = ReadBytes(path);

    pool.OnInit();

    EXPECT_EQ(Model<JsonModel>().keptAs, path + ".corrupt");
    EXPECT_EQ(ReadBytes(path + ".corrupt"), bad);
    ASSERT_EQ(ReportsOf(DataCipher::DataManagerReadError), 1);
    EXPECT_NE(sdk->reports.back().message.find("exceptionName=JsonParseError"), std::string::npos);
    EXPECT_EQ(Model<JsonModel>().received, std::vector<std::string>{""});
}

TEST_F(DataModelTest, ASynchronisedAccountQueuesTheTextForUploadAndMarksTheKeyChanged) {
    sdk->useServer = true;
    ILoginProcedure::accountType = AccountType::Account;
    pool.OnInit();
    ASSERT_EQ(web->requests.size(), 1u);
    EXPECT_EQ(web->requests[0].url, "http://save.test/data/private/get");
    EXPECT_EQ(web->requests[0].body, R"({"keys":["CoinModel"]})") << "a synchronised model asks the server for its data";
    // The request is recorded but not answered, so the synchronised model has received nothing
    // yet, not even an empty string.
    EXPECT_TRUE(Model<CoinModel>().received.empty());
    EXPECT_EQ(Model<SettingsModel>().received, std::vector<std::string>{""}) << "the others read their file";

    Model<CoinModel>().data = "v1";
    Model<SettingsModel>().data = "s";
    pool.SaveData();
    Model<CoinModel>().data = "v2";
    pool.SaveData();

    const auto& queued = HttpManager::Instance()->GetLoginTransmitter()->PendingUploads();
    EXPECT_EQ(queued.size(), 1u) << "only the synchronised model, its later text replacing the first";
    EXPECT_EQ(queued.at("CoinModel"), "v2");
    // Local saves mark the key as changed here; its version stays the last confirmed one.
    EXPECT_TRUE(GameDataVersionMgr::Instance()->IsChangedLocally("CoinModel"));
    EXPECT_EQ(GameDataVersionMgr::Instance()->GetGameVer("CoinModel"), -1);
    EXPECT_FALSE(GameDataVersionMgr::Instance()->IsChangedLocally("SettingsModel"));
    EXPECT_EQ(DataCipher::ReadDataFile("CoinModel", true), "v2");
}

TEST_F(DataModelTest, WithoutTheServerNothingIsQueued) {
    ILoginProcedure::accountType = AccountType::Account;
    pool.OnInit();
    Model<CoinModel>().data = "v1";
    pool.SaveData();
    EXPECT_TRUE(HttpManager::Instance()->GetLoginTransmitter()->PendingUploads().empty());
    EXPECT_FALSE(GameDataVersionMgr::Instance()->IsChangedLocally("CoinModel"));
}

TEST_F(DataModelTest, ServerDataAreTakenOverAndWrittenLocallyWithoutChangingTheDigest) {
    sdk->login = &idleLogin;
    pool.OnInit();
    CoinModel& coins = Model<CoinModel>();
    coins.data = "local";
    pool.SaveData();

    pool.OnServerData("CoinModel", "server");

    EXPECT_EQ(coins.received.back(), "server");
    EXPECT_EQ(DataCipher::ReadDataFile("CoinModel", true), "server");
    // The digest still describes the last text saved by the model itself. Its data are now
    // "server", which does not match, so the next ordinary save would not be skipped.
    EXPECT_EQ(coins.LastSavedDigest(), MD5Utils::MD5("local"));
}

TEST_F(DataModelTest, UploadKeysSavesForUploadOnly) {
    sdk->useServer = true;
    pool.OnInit();
    CoinModel& coins = Model<CoinModel>();
    coins.data = "upload me";

    // The repeated key is saved twice, giving two calls of OnSave, and the unknown key is passed
    // over without a log line. Saving to disk is off during the call and on again afterwards.
    pool.UploadKeys({"CoinModel", "NoSuchModel", "CoinModel"});

    EXPECT_EQ(coins.saves, 2);
    EXPECT_FALSE(fs::exists(PathOf<CoinModel>())) << "nothing is written to disk";
    EXPECT_EQ(HttpManager::Instance()->GetLoginTransmitter()->PendingUploads().at("CoinModel"), "upload me");
    EXPECT_TRUE(coins.SaveToLocal());
    EXPECT_FALSE(console.Has(engine::LogType::Log, "需要上传数据[NoSuchModel]"));
}

TEST_F(DataModelTest, ALoginSwitchesSavingOffWhileItRuns) {
    IdleLogin login;
    login.IsLogining(true);
    EXPECT_TRUE(DataManagerPool::IsSaveDisabled());
    login.IsLogining(false);
    EXPECT_FALSE(DataManagerPool::IsSaveDisabled());
}

struct LoginIdCase {
    const char* name;
    // A std::string rather than a char pointer, so that an id can contain a zero byte.
    std::string id;
    bool safe;
};

class DataModelLoginId : public DataModelTest, public ::testing::WithParamInterface<LoginIdCase> {};

TEST_P(DataModelLoginId, NamesTheUserFolderOnlyWhenItStaysInsideTheGameFolder) {
    const LoginIdCase& c = GetParam();
    UserDataPrefs::SetString(UserDataKey::LoginUserID, c.id);
    pool.OnInit();
    Model<CoinModel>().data = "{}";

    pool.SaveData();

    const std::string game = temp / "persistent/LocalFile/ModelTestGame/";
    // An unusable id does not stop the save; the file falls back to the game folder itself, as if
    // there were no user folder.
    const std::string expected = c.safe ? game + c.id + "/CoinModel.txt" : game + "CoinModel.txt";
    EXPECT_EQ(LoginUserFolder::IsSafeName(c.id), c.safe);
    EXPECT_EQ(PathOf<CoinModel>(), expected);
    EXPECT_TRUE(fs::exists(expected));
    // Walks the whole temporary tree to catch files that left the game folder. Unchecked,
    // "../../escaped" would climb from persistent/LocalFile/ModelTestGame to persistent/escaped,
    // which this walk would find.
    for (const auto& entry : fs::recursive_directory_iterator(temp.Path())) {
        if (entry.is_regular_file()) {
            EXPECT_TRUE(entry.path().string().starts_with(game)) << entry.path();
        }
    }
    EXPECT_EQ(console.HasError("cannot name a folder"), !c.safe);

    // Recomputes the path from the current login id, to check that GamePath and DataCipher agree
    // on the folder.
    GamePath::ReshMineGameDataPath();
    EXPECT_EQ(GamePath::Instance().MineGameDataPath(), c.safe ? game + c.id + "/" : game)
        << "the folder layout names the same user folder";
}

// In the last case the literal is split because "\042" would be read as one octal escape, a
// quotation mark. The length 4 keeps u, the zero byte, 4 and 2; without it the string would end
// after u and count as a usable name.
INSTANTIATE_TEST_SUITE_P(
    DataModel, DataModelLoginId,
    ::testing::Values(LoginIdCase{"Plain", "u42", true}, LoginIdCase{"Cjk", "玩家42", true},
                      LoginIdCase{"DotsInside", "a.b", true}, LoginIdCase{"Parent", "..", false},
                      LoginIdCase{"Current", ".", false}, LoginIdCase{"ParentPath", "../../escaped", false},
                      LoginIdCase{"Slash", "a/b", false}, LoginIdCase{"Backslash", "a\\b", false},
                      LoginIdCase{"AbsolutePath", "/var/x", false}, LoginIdCase{"Newline", "u\n42", false},
                      LoginIdCase{"Nul", std::string("u\0" "42", 4), false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace GameFramework
