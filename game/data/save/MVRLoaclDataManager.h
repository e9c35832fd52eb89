#pragma once

#include "framework/data/DataManagerBase.h"
#include "game/data/save/BoolSaved.h"
#include "game/data/save/IntSaved.h"

#include <map>
#include <string>

namespace Proj_ylm {

/// The local save: integer and boolean slots by number, kept as a data model of the pool, so
/// they are written to the game's data file on every save and read back at the next start.
/// A data file that does not parse is kept aside and the slots start empty.
class MVRLoaclDataManager : public GameFramework::DataManagerBase {
    ENGINE_TYPE("Proj_ylm.MVRLoaclDataManager")

public:
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& text) override;

    int GetIntSaved(IntSaved slot) const;
    void SetIntSaved(IntSaved slot, int value);
    bool GetBoolSaved(BoolSaved slot) const;
    void SetBoolSaved(BoolSaved slot, bool value);
    /// True once the data of this run have been read.
    bool IsLoaded() const { return m_loaded; }

    /// The text written by OnSave.
    std::string ToText() const;

private:
    std::map<int, int> m_ints;
    std::map<int, bool> m_bools;
    bool m_loaded = false;
};

} // namespace Proj_ylm
