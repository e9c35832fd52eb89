// The saved record: a full save (parsed objects back into their text slots, JSON, cipher, file),
// a full load of that file, and a save with nothing changed (skipped by its text).
#include "engine/player/Player.h"
#include "engine/player/RegisterTypes.h"
#include "engine/log/Debug.h"
#include "framework/data/AppSetting.h"
#include "framework/data/DataCipher.h"
#include "framework/data/DataManagerPool.h"
#include "framework/data/GamePath.h"
#include "framework/startup/RegisterTypes.h"
#include "game/start/GameTypes.h"
#include "game/data/hub/GameDefine.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"
#include "game/data/save/MVRLoaclDataManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace Proj_ylm;

/// A player on a temporary folder with the save manager loaded and every slot filled.
struct SaveBench {
    // The process id in the name keeps two runs at the same time in separate folders. The
    // constructor body builds both player paths from this field.
    fs::path temp = fs::temp_directory_path() / ("gf-bench-save-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Player> player;

    // Clears the folder in case an earlier process with the same id left one behind, and registers
    // all types before the player is made.
    SaveBench() {
        engine::Debug::SetEcho(false);
        engine::RegisterEngineTypes();
        GameFramework::RegisterFrameworkTypes();
        RegisterGameTypes();
        fs::remove_all(temp);
        player = std::make_unique<engine::Player>(
            engine::PlayerSettings{.dataPath = (temp / "data").string(), .persistentDataPath = (temp / "save").string()});
        GameFramework::AppSetting::MineGameName = GameDefine::MineGameName;
        GameFramework::DataManagerPool::Instance()->OnInit();
        Fill();
        // This first save puts the filled record on disk. BM_LoadFullRecord needs that file to
        // read, and BM_SaveUnchangedRecord needs it so that even its first timed save finds
        // nothing changed.
        GameFramework::DataManagerPool::Instance()->SaveData();
    }
    // Tears down in reverse: the manager and the modules let go while the player still exists, and
    // the folder goes last, when the player is gone.
    ~SaveBench() {
        GameFramework::DataManagerPool::Instance()->Reset();
        MVRModule::Release();
        player.reset();
        fs::remove_all(temp);
    }
    // Runs after OnInit, because it writes through the modules' live data objects. The slots are
    // addressed by raw number, whatever each one is used for.
    static void Fill() {
        MVRLoaclDataManager* local = MVRModule::LocalData();
        // The values run from 100000 to 107363, so each takes six digits in the text.
        for (int i = 0; i < 200; ++i) local->SetIntSaved(static_cast<IntSaved>(i), 100000 + i * 37);
        // Multiples of a quarter, 0 to 24.75, are exact in binary floating point.
        for (int i = 0; i < 100; ++i) local->SetFloatSaved(static_cast<FlotSaved>(i), 0.25f * static_cast<float>(i));
        // Steps by three, so 200 of the first 600 flags are set: 0, 3, 6 up to 597.
        for (int i = 0; i < 600; i += 3) local->SetBoolSaved(static_cast<BoolSaved>(i), true);
        // Slot 0 holds forty times 'a' and slot 25 forty times 'z'; slot 26 starts again at 'a'.
        for (int i = 0; i < 30; ++i) local->SetStringSaved(static_cast<StringSaved>(i), std::string(40, 'a' + i % 26));
        for (int i = 0; i < 10; ++i) local->SetLocalData("key" + std::to_string(i), "value" + std::to_string(i));
        MVRGameDataManage* game = MVRModule::GameData();
        // The loops above may have put filler text into this slot, so it is emptied before
        // DealInitData runs and real goods are set.
        local->SetStringSaved(StringSaved::GoodsAllData, std::string());
        game->DealInitData(true);
        for (int id = 1; id <= 50; ++id) game->SetGoodsNum(id, id * 3);
        for (StringSaved slot : {StringSaved::RoleItem, StringSaved::BallItem, StringSaved::SkillItem, StringSaved::WeaponItem}) {
            // A fresh item for each slot, so nothing carries over from the slot before. The id in
            // use, 3, is one of the 30 just added.
            PlayerHavaItem item;
            for (int id = 1; id <= 30; ++id) {
                item.AddItem(id);
                item.AddLookVideo(id);
            }
            item.SetUseId(3);
            game->SetPlayerHavaItem(slot, item);
        }
        // Twenty store rows with end times too large for 32 bits. The remainder by 5 spreads the
        // red dots evenly: four ids for each of the types 0 to 4.
        for (int id = 1; id <= 20; ++id) {
            game->GetStoreData()->SetFristBuy(id);
            game->GetStoreData()->SetEndTime(id, 1700000000000 + id);
            game->GetItemRedDotData()->AddRedDot(static_cast<RedDotType>(id % 5), id);
        }
    }
};

// The library may call this function several times with growing iteration counts. Each call builds
// its own SaveBench outside the timed loop.
void BM_SaveFullRecord(benchmark::State& state) {
    SaveBench bench;
    MVRLoaclDataManager* local = MVRModule::LocalData();
    int n = 0;
    for (auto _ : state) {
        local->SetIntSaved(IntSaved::PlayCount, ++n);  // a change, so the record is written
        GameFramework::DataManagerPool::Instance()->SaveData();
    }
    // Measured once after the loop on what ToJson answers, not on the enciphered file.
    state.SetLabel("bytes " + std::to_string(local->data()->ToJson().size()));
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

void BM_LoadFullRecord(benchmark::State& state) {
    SaveBench bench;
    MVRLoaclDataManager* local = MVRModule::LocalData();
    for (auto _ : state) {
        local->UpdataData(false);
        benchmark::DoNotOptimize(local->data());
    }
}
BENCHMARK(BM_LoadFullRecord)->Unit(benchmark::kMicrosecond);

void BM_SaveUnchangedRecord(benchmark::State& state) {
    SaveBench bench;
    for (auto _ : state) GameFramework::DataManagerPool::Instance()->SaveData();
}
BENCHMARK(BM_SaveUnchangedRecord)->Unit(benchmark::kMicrosecond);

} // namespace
