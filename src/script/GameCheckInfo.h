#pragma once

/// The versions by which scripts tell whether the adventure list must be fetched again. Native code does not use it.
struct GameCheckInfo {
    bool isNeedSyncAdventureList() const {
        return mNeedForceSyncAdventure || mCurrAdventureVersion < mHeartAdventureVersion;
    }
    void setNeedForceSyncAdventure(bool force) { mNeedForceSyncAdventure = force; }

    unsigned mCurrAdventureVersion = 0;
    unsigned mHeartRecruitDiscipleVersion = 0;
    unsigned mHeartAdventureVersion = 0;
    bool mNeedForceSyncAdventure = false;
};
