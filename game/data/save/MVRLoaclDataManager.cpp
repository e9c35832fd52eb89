/*
 * Owns the player's record in memory and moves it to and from stored text. Arriving text passes
 * through UpdateDataCallBack: ReadRecord builds the record, the game data parses its slots, and
 * FillFromTables replaces values still at 0 from the configuration. OnSave runs the other way,
 * letting the game data write its slots before the record becomes text. m_storedText remembers the
 * text known to be stored, so an unchanged local save can be skipped. The accessors check for a
 * missing record and a bad index, answering a default or dropping the write.
 */
#include "game/data/save/MVRLoaclDataManager.h"

#include "framework/data/DataCipher.h"
#include "framework/kernel/CLog.h"
#include "game/data/config/ConfigMgr.h"
#include "game/data/hub/GameCtrl.h"
#include "game/data/hub/MVRModule.h"
#include "game/data/save/MVRGameDataManage.h"

namespace Proj_ylm {

namespace {

template <class E>
int Index(E id) {
    return static_cast<int>(id);
}

// Guards each slot access against negative ids and ids beyond the array.
template <class V>
bool Inside(const V& array, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < array.size();
}

/// The progress step of the first kill-plan row (type 1) of the reward table, when the
/// configuration manager carries that table.
template <class Config>
std::optional<int> FirstKillPlanStep([[maybe_unused]] Config* config) {
    // Compiles with a manager that has no such table; the answer is then empty, as it is when no
    // row has type 1.
    if constexpr (requires { config->dicReward(); }) {
        for (const auto& [id, row] : config->dicReward())
            if (row && row->type == 1) return row->jindu;
    }
    return std::nullopt;
}

} // namespace

MVRLoaclDataManager::~MVRLoaclDataManager() {
    // Clears the shared pointer only if it still names this object, so destroying an older manager
    // does not unset a newer one.
    if (I == this) I = nullptr;
}

void MVRLoaclDataManager::OnInit() {
    // Set before the load starts, so code that runs during it can already reach this manager.
    I = this;
    UpdataData(true);
}

std::string MVRLoaclDataManager::ReadLocalData() {
    using GameFramework::DataCipher;
    // Probes the file before the normal read, so a file that exists but cannot be read is noticed
    // and copied aside.
    const DataCipher::ReadResult read = DataCipher::TryReadDataFile(DataKey(), AutoSyn());
    if (read.status == DataCipher::ReadStatus::Unreadable && !read.path.empty()) {
        GameFramework::CLog::Warning("本地存档无法读取: " + read.path + " (" + read.error + ")");
        const std::string aside = KeepAsideLocalData("MVRLoaclDataReadError");
        if (!aside.empty()) {
            GameFramework::CLog::Warning("无法读取的本地存档 " + read.path + " 已另存为 " + aside + "，使用新存档");
            // Empty text makes ReadRecord start a new record. This happens only once the
            // unreadable file has been kept aside; otherwise the base class read below decides.
            return {};
        }
    }
    return DataManagerBase::ReadLocalData();
}

void MVRLoaclDataManager::UpdateDataCallBack(const std::string& text) {
    DataManagerBase::UpdateDataCallBack(text);
    // Must be taken before ReadRecord, which leaves m_data set in every case and would make a
    // first load look like a replacement.
    const bool replacing = m_data != nullptr;
    ReadRecord(text);
    // Follows ReadRecord because it parses slots of the new record. Objects parsed from the older
    // text would otherwise be written back by the next save.
    if (MVRGameDataManage* game = MVRModule::GameData()) game->DealInitData(true);
    MVRModule::EneterGame(MVRModule::MVRStartModule::LoadData);
    // Runs before the controllers reload, so they see the filled-in values.
    FillFromTables();
    // Newer text while the game runs: the controllers that read the older record read this one.
    if (replacing) GameCtrl::I()->ReloadSavedRecord();
}

void MVRLoaclDataManager::ReadRecord(const std::string& text) {
    auto record = std::make_unique<MVRLoaclData>();
    // Forgetting the stored text first means a new record is written by the next save without
    // being compared with older content.
    m_storedText.clear();
    bool fresh = text.empty();
    if (!fresh) {
        std::string error;
        std::vector<std::string> problems;
        if (!MVRLoaclData::FromJson(text, *record, error, problems)) {
            GameFramework::CLog::Error("本地存档解析失败: " + error);
            const std::string aside = KeepAsideLocalData("MVRLoaclDataParseError");
            if (!aside.empty()) GameFramework::CLog::Warning("损坏的本地存档已另存为 " + aside);
            // A parse failure continues like a first start, with a new record that gets its
            // defaults from InitInfo below.
            record = std::make_unique<MVRLoaclData>();
            fresh = true;
        } else {
            if (!problems.empty()) {
                // The original stays beside the repaired record, so nothing it held is lost.
                std::string path;
                try {
                    path = GameFramework::DataCipher::DataFilePath(DataKey(), AutoSyn());
                } catch (const std::exception& e) {
                    path = DataKey() + " (" + e.what() + ")";
                }
                std::string slots;
                for (const std::string& p : problems) slots += (slots.empty() ? "" : "; ") + p;
                GameFramework::CLog::Warning("本地存档数据有误: " + path + " 的槽位已重置: " + slots);
                const std::string aside = KeepAsideLocalData("MVRLoaclDataShapeError");
                if (!aside.empty()) GameFramework::CLog::Warning("本地存档原文件 " + path + " 已另存为 " + aside);
            }
            // Every array reaches its full size, so no slot of a short record is lost.
            record->CheckArrMax();
            // Assigned before the flag calls below, since GetIntSaved and SetBoolSaved work on
            // m_data.
            m_data = std::move(record);
            // A repaired record leaves this empty, so the next save does not match it and writes
            // the repaired form. An undamaged one keeps its text and is rewritten only after a
            // change.
            m_storedText = problems.empty() ? text : std::string();
            // Has to be tested here, before FillFromTables puts a step into this slot; afterwards
            // an old record could not be told apart.
            if (GetIntSaved(IntSaved::CurrKillRewardID) == 0) {
                // A record from before kill rewards: an existing player skips the first-start guide.
                SetBoolSaved(BoolSaved::IsSelectDifficulty, true);
                SetBoolSaved(BoolSaved::IsNeedGuide, false);
            }
            return;
        }
    }
    if (fresh) record->InitInfo();
    m_data = std::move(record);
}

void MVRLoaclDataManager::FillFromTables() {
    if (!m_data) return;
    const auto& setting = ConfigMgr::I()->settingConfig;
    // A horizontal speed of 0 means neither speed was chosen yet; both are then set from the row
    // together.
    if (GetIntSaved(IntSaved::HorCameraSpeed) == 0 && setting) {
        SetIntSaved(IntSaved::HorCameraSpeed, setting->HorCameraSpeedDefault);
        SetIntSaved(IntSaved::VerCameraSpeed, setting->VerCameraSpeedDefault);
    }
    // A player with 12 finished games and no level gets level 12. For a new player both are 0, the
    // slot stays 0, and MVRGameDataManage::LevelID reads it as 1.
    if (GetIntSaved(IntSaved::LevelID) == 0) SetIntSaved(IntSaved::LevelID, GetIntSaved(IntSaved::FinishGameNum));
    if (GetIntSaved(IntSaved::CurrKillRewardID) == 0) {
        // Complete is the assumption until a kill-plan row is found; without one the slot stays 0
        // and this step runs again on the next load.
        SetBoolSaved(BoolSaved::KillRewardComplete, true);
        if (std::optional<int> step = FirstKillPlanStep(ConfigMgr::I())) {
            SetIntSaved(IntSaved::CurrKillRewardID, *step);
            SetBoolSaved(BoolSaved::KillRewardComplete, false);
        }
    }
}

void MVRLoaclDataManager::OnSave() {
    if (!m_data) return;
    // The goods, store, badge and ranking objects must be in their slots before ToJson, or the
    // text would carry their values from the previous save.
    if (MVRGameDataManage* game = MVRModule::GameData()) game->DealInitData(false);
    std::string text = m_data->ToJson();
    if (text.empty()) return;
    // The comparison applies to local saving only; otherwise the text is passed on even when
    // unchanged.
    if (SaveToLocal() && text == m_storedText) {
        GameFramework::CLog::Log("[" + DataKey() + "]数据没有发生变化，不存储");
        return;
    }
    SaveLocalData(text);
    // Remembered only after a write that succeeded, so a failed save is tried again next time even
    // with the same data. The move comes last because the text is needed until here.
    if (SaveToLocal() && LastSaveWritten()) m_storedText = std::move(text);
}

int MVRLoaclDataManager::GetIntSaved(IntSaved id) const {
    return m_data && Inside(m_data->IntSavedArray, Index(id)) ? m_data->IntSavedArray[Index(id)] : 0;
}

void MVRLoaclDataManager::SetIntSaved(IntSaved id, int value) {
    if (m_data && Inside(m_data->IntSavedArray, Index(id))) m_data->IntSavedArray[Index(id)] = value;
}

int MVRLoaclDataManager::AddIntSaved(IntSaved id, int delta) {
    const int value = GetIntSaved(id) + delta;
    SetIntSaved(id, value);
    // Answers the computed sum, without reading the slot again.
    return value;
}

float MVRLoaclDataManager::GetFloatSaved(FlotSaved id) const {
    return m_data && Inside(m_data->FlotSavedArray, Index(id)) ? m_data->FlotSavedArray[Index(id)] : 0.0f;
}

void MVRLoaclDataManager::SetFloatSaved(FlotSaved id, float value) {
    if (m_data && Inside(m_data->FlotSavedArray, Index(id))) m_data->FlotSavedArray[Index(id)] = value;
}

float MVRLoaclDataManager::AddFloatSaved(FlotSaved id, float delta) {
    const float value = GetFloatSaved(id) + delta;
    SetFloatSaved(id, value);
    return value;
}

std::optional<std::string> MVRLoaclDataManager::GetStringSaved(StringSaved id) const {
    // An unset slot, a bad index and a missing record all answer the same empty optional.
    if (!m_data || !Inside(m_data->StringSavedArray, Index(id))) return std::nullopt;
    return m_data->StringSavedArray[Index(id)];
}

void MVRLoaclDataManager::SetStringSaved(StringSaved id, std::optional<std::string> value) {
    if (m_data && Inside(m_data->StringSavedArray, Index(id))) m_data->StringSavedArray[Index(id)] = std::move(value);
}

std::int32_t MVRLoaclDataManager::GetBoolWord(int index) const {
    return m_data && Inside(m_data->BoolSavedArray, index) ? m_data->BoolSavedArray[index] : 0;
}

bool MVRLoaclDataManager::GetBoolSaved(BoolSaved id) const {
    const int n = Index(id);
    // A negative id would give a negative shift, which is undefined, so it ends here.
    if (n < 0) return false;
    const int bits = Index(BoolSaved::intBoolLeng);
    // Flags are packed 30 to a word: flag 64 is bit 4 of word 2. A word outside the array reads as
    // 0, so its flags are false.
    return (GetBoolWord(n / bits) >> (n % bits) & 1) != 0;
}

void MVRLoaclDataManager::SetBoolSaved(BoolSaved id, bool value) {
    const int n = Index(id);
    const int bits = Index(BoolSaved::intBoolLeng);
    if (n < 0 || !m_data || !Inside(m_data->BoolSavedArray, n / bits)) return;
    std::int32_t& word = m_data->BoolSavedArray[n / bits];
    // For flag 64 the mask is 16. With 30 flags per word the shift is at most 29 and never touches
    // the sign bit.
    const std::int32_t mask = std::int32_t{1} << (n % bits);
    word = value ? (word | mask) : (word & ~mask);
}

bool MVRLoaclDataManager::HasLoaclData(const std::string& key) const { return m_data && m_data->dataDic.count(key) != 0; }

void MVRLoaclDataManager::SetLocalData(const std::string& key, const std::string& value) {
    // Empty values are ignored, so an existing entry cannot be blanked or removed this way. A
    // stored value reaches the file with the next save.
    if (m_data && !key.empty() && !value.empty()) m_data->dataDic[key] = value;
}

std::optional<std::string> MVRLoaclDataManager::GetLocalData(const std::string& key) const {
    if (!m_data || key.empty()) return std::nullopt;
    auto it = m_data->dataDic.find(key);
    if (it == m_data->dataDic.end()) return std::nullopt;
    return it->second;
}

} // namespace Proj_ylm
