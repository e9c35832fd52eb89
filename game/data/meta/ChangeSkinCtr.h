#pragma once

#include "game/data/meta/ChangeSkinEnum.h"
#include "game/data/save/PlayerHavaItem.h"
#include "game/support/Singleton.h"

#include <map>
#include <memory>
#include <vector>

namespace Proj_ylm {

/// The one source of owned skins, the ids in use while the game runs and the trials of each
/// kind. Owned-items records are the game data's shared objects; the in-use ids start as their
/// saved `useId`. Main thread.
class ChangeSkinCtr : public Singleton<ChangeSkinCtr> {
public:
    /// The trial ids of one kind and the one in force (0 for none).
    class TryOutItem {
    public:
        std::vector<int>& GetTryOutGroup() { return tryOutGroup; }
        /// Appends `id` unless it is in the group.
        void AddTryOutIDGroup(int id);
        void ReMoveTryOutIDGroup(int id);
        /// Sets the trial in force only when `id` is in the group.
        void SetTryOutID(int id);
        int GetTryOutId() const { return tryOutId; }
        void RestTryOutID() { tryOutId = 0; }
        bool Contains(int id) const;

    private:
        std::vector<int> tryOutGroup;
        int tryOutId = 0;
    };

    /// Makes the trial map and takes the in-use ids from the saved records.
    void Init() override;
    /// Drops the trial map; the in-use ids stay.
    void Dispose();

    /// The shared record of the kind's slot (None and unknown kinds: the ball record).
    PlayerHavaItem* GetPlayerHavaItem(ChangeSkinEnum kind);
    /// Writes the record's text into the kind's slot.
    void SavePlayerHavaItem(ChangeSkinEnum kind, const PlayerHavaItem& record);
    bool IsHava(ChangeSkinEnum kind, int id);

    /// The in-use id; 0 for None and unknown kinds.
    int GetNowUseId(ChangeSkinEnum kind) const;
    /// Sets the in-use id of one of the four kinds; nothing is saved.
    void SetNowUseId(ChangeSkinEnum kind, int id);

    /// Grants `id` (reports the unlock and sends "AddSkinProp" even when it was owned); does
    /// not save and does not equip. Answers the kind's record.
    PlayerHavaItem* AddItem(ChangeSkinEnum kind, int id);

    int GetLookVideoCount(ChangeSkinEnum kind, int id);
    /// Counts one more watched video for `id` and saves the kind's record, so the count
    /// survives a restart.
    void AddLookVideoCount(ChangeSkinEnum kind, int id);
    /// Videos needed to unlock `id` (0 when its price has no video entry).
    int NeedLookVideoCount(ChangeSkinEnum kind, int id);
    bool IsLookVideoUnlock(ChangeSkinEnum kind, int id);

    /// Trials; each throws std::logic_error between Dispose and the next Init.
    void AddTryOutID(ChangeSkinEnum kind, int id);
    void SetTryOutID(ChangeSkinEnum kind, int id);
    int GetTryOutId(ChangeSkinEnum kind) const;
    bool IsCanTryOut(ChangeSkinEnum kind, int id) const;
    /// Ends every trial in use: its id leaves the group and the kind wears its saved choice.
    void RefreshAllTryOutId();

    /// The report word of a kind ("role", "weapon", "skill", "ball"; empty otherwise).
    static const char* ReportWord(ChangeSkinEnum kind);

private:
    std::map<ChangeSkinEnum, TryOutItem>& Trials();
    const std::map<ChangeSkinEnum, TryOutItem>& Trials() const;

    int nowRoleId = 0;
    int nowWeaponId = 0;
    int nowSkillId = 0;
    int nowBallId = 0;
    std::unique_ptr<std::map<ChangeSkinEnum, TryOutItem>> tryOutItems;
};

} // namespace Proj_ylm
