/*
 * Releases the table singletons one after another, each through its own Free().
 */
#include "tables/Teardown.h"

#include "tables/AdventureTables.h"
#include "tables/AnnouncementTable.h"
#include "tables/DiscipleTables.h"
#include "tables/EquipTables.h"
#include "tables/FragmentBookTable.h"
#include "tables/HelpTables.h"
#include "tables/NewActivePromptTable.h"
#include "tables/PlayerTables.h"
#include "tables/PropertyTables.h"
#include "tables/RestrictedWord.h"
#include "tables/RewardTables.h"
#include "tables/SkillTable.h"
#include "tables/TableAutoReader.h"
#include "tables/ToolTables.h"

void freeDataTables() {
    DiscipleTableManager::Free();
    SkillTableManager::Free();
    EquipTableManager::Free();
    YuanfenTableManager::Free();
    UserPropertyTableManager::Free();
    // Tools added while running go too, and as this table has no file to come back from, it is
    // empty afterwards. Once it is filled again, initIncludeOther() has to run again.
    ToolTableManager::Free();
    DisciplesLevelParamManager::Free();
    EquipLevelParamManager::Free();
    HelpTableManager::Free();
    VIPPrivilegeTableManager::Free();
    AboutTableManager::Free();
    AdventureTableManager::Free();
    PlayerGradeTableManager::Free();
    FragmentBookTableManager::Free();
    AnnouncementTableManager::Free();
    NewActivePromptTableManager::Free();
    ArenaRewardTableManager::Free();
    FightEndRewardTableManager::Free();
    RestrictedWord::Free();
    VipDataTableManager::Free();
    ActivityPopTableManager::Free();
    // The manager holds its readers by value, so pointers from getTableReader() must not be used
    // after this.
    TableReaderManager::Free();
}
