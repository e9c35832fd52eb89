#pragma once

#include "framework/data/DataManagerBase.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/FlotSaved.h"
#include "game/data/save/IntSaved.h"
#include "game/data/save/MVRLoaclData.h"
#include "game/data/save/StringSaved.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Proj_ylm {

/// Keeps the saved record as a data model of the pool: loads it at start (a first start gets the
/// defaults; a stored text that does not read is kept aside and a fresh record starts), lets the
/// game data parse and write back its text slots, and stores it enciphered on every global save
/// unless its text is unchanged. Slot ids outside their arrays read the default and are
/// ignored on write. Main thread.
class MVRLoaclDataManager : public GameFramework::DataManagerBase {
    ENGINE_TYPE("Proj_ylm.MVRLoaclDataManager")

public:
    /// The manager, set by OnInit; null before and after it is gone.
    static inline MVRLoaclDataManager* I = nullptr;

    ~MVRLoaclDataManager() override;

    // Data model
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& text) override;
    /// The record file's text. A record the system refuses to read (no permission, a link
    /// that leads nowhere) is kept aside like a damaged one, named in a warning, and the game
    /// starts on a fresh record that it saves again.
    std::string ReadLocalData() override;

    /// The current record; null before the first load.
    MVRLoaclData* data() const { return m_data.get(); }

    // Slots
    int GetIntSaved(IntSaved id) const;
    void SetIntSaved(IntSaved id, int value);
    /// Stores old + delta and answers it.
    int AddIntSaved(IntSaved id, int delta);
    float GetFloatSaved(FlotSaved id) const;
    void SetFloatSaved(FlotSaved id, float value);
    float AddFloatSaved(FlotSaved id, float delta);
    /// The slot text; nullopt when unset or outside.
    std::optional<std::string> GetStringSaved(StringSaved id) const;
    void SetStringSaved(StringSaved id, std::optional<std::string> value);
    bool GetBoolSaved(BoolSaved id) const;
    void SetBoolSaved(BoolSaved id, bool value);

    // Free entries
    bool HasLoaclData(const std::string& key) const;
    /// Stored only when key and value are both non-empty.
    void SetLocalData(const std::string& key, const std::string& value);
    /// nullopt when the key is empty or absent.
    std::optional<std::string> GetLocalData(const std::string& key) const;

private:
    std::int32_t GetBoolWord(int index) const;
    /// Loads `text` into a new record (defaults when empty or unreadable).
    void ReadRecord(const std::string& text);
    /// Defaults the saved values that the tables give when they are still unset.
    void FillFromTables();

    std::unique_ptr<MVRLoaclData> m_data;
    /// The text last stored (or loaded): an equal text is not stored again.
    std::string m_storedText;
};

} // namespace Proj_ylm
