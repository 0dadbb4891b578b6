/*
 * Gives scripts access to the game's data tables through row types and the managers that look rows
 * up. The usual pattern is to register the row type with its fields first and then its manager
 * through api::table, which adds getInstance and getTotalNum and returns the class so that the
 * lookups can be chained on. The generic readers and the platform roles are declared by hand,
 * since they do not offer that pair of members. bindShellTables runs the five helpers on one
 * module.
 */
#include "script/api/Families.h"
#include "script/api/TableClass.h"
#include "tables/AnnouncementTable.h"
#include "tables/HelpTables.h"
#include "tables/NewActivePromptTable.h"
#include "tables/PlatformRoleTable.h"
#include "tables/TableAutoReader.h"

namespace {

using namespace engine::lua;
using api::table;

void bindGenericReaders(Module& module) {
    // Opaque, so scripts can hold and pass a TableReader but see no members. It is registered
    // because the next type names it as its base.
    module.opaque<TableReader>("TableReader");
    // No constructor is registered, so scripts cannot create a reader and must be given one by C++
    // code.
    module.type<TableAutoReader, TableReader>("TableAutoReader")
        .method("getLineCount", &TableAutoReader::getLineCount)
        .method("seekLine", &TableAutoReader::seekLine)
        .method("seekIndex", &TableAutoReader::seekIndex)
        .method("hasRow", &TableAutoReader::hasRow)
        .method("getDataInRow", &TableAutoReader::getDataInRow)
        .method("getData", &TableAutoReader::getData)
        .method("getDataIndex", &TableAutoReader::getDataIndex);
    // Declared directly because api::table would also bind getTotalNum, which is not part of what
    // scripts get from this manager.
    module.type<TableReaderManager>("TableReaderManager")
        .function("getInstance", &TableReaderManager::getInstance)
        .method("getTableReader", &TableReaderManager::getTableReader, noEcho)
        .method("reloadAllReader", &TableReaderManager::reloadAllReader);
}

void bindPlatformRoles(Module& module) {
    // Each quoted name repeats the spelling of its C++ member exactly, as in loadinScenceMsg and
    // excludedAnnoucementIds. Scripts must use the same spelling, so correcting a string here
    // means changing the scripts as well.
    module.type<PlatformRoleItem>("PlatformRoleItem")
        .variable("id", &PlatformRoleItem::id)
        .variable("name", &PlatformRoleItem::name)
        .variable("attentionStatus", &PlatformRoleItem::attentionStatus)
        .variable("loadingFrameSeversConnection", &PlatformRoleItem::loadingFrameSeversConnection)
        .variable("rechargeMaxLimit", &PlatformRoleItem::rechargeMaxLimit)
        .variable("bbsOpenStatus", &PlatformRoleItem::bbsOpenStatus)
        .variable("showFeedBack", &PlatformRoleItem::showFeedBack)
        .variable("webkitOpenStatus", &PlatformRoleItem::webkitOpenStatus)
        .variable("aboutSetting", &PlatformRoleItem::aboutSetting)
        .variable("excludedAboutIds", &PlatformRoleItem::excludedAboutIds)
        .variable("excludedAnnoucementIds", &PlatformRoleItem::excludedAnnoucementIds)
        .variable("isUsePrivateBigVersionUpdate", &PlatformRoleItem::isUsePrivateBigVersionUpdate)
        .variable("isUseSDKBBS", &PlatformRoleItem::isUseSDKBBS)
        .variable("openBBSUrl", &PlatformRoleItem::openBBSUrl)
        .variable("loadinScenceMsg", &PlatformRoleItem::loadinScenceMsg)
        .variable("exit2platlogout", &PlatformRoleItem::exit2platlogout)
        .variable("shareSwitch", &PlatformRoleItem::shareSwitch);
    // The one lookup here goes by name and not by number, unlike those of the item tables below.
    module.type<PlatformRoleTableManager>("PlatformRoleTableManager")
        .function("getInstance", &PlatformRoleTableManager::getInstance)
        .method("getPlatformRoleByName", &PlatformRoleTableManager::getPlatformRoleByName, noEcho);
}

// The two tables have the same shape and the same four field names, but their rows are separate
// C++ types. A field added to one is not available on the other until it is registered there too.
void bindHelp(Module& module) {
    module.type<AboutItem>("AboutItem")
        .variable("itemID", &AboutItem::itemID)
        .variable("iconPic", &AboutItem::iconPic)
        .variable("name", &AboutItem::name)
        .variable("describe", &AboutItem::describe);
    // Only the lookup is left to add, as getInstance and getTotalNum come from api::table.
    table<AboutTableManager>(module, "AboutTableManager")
        .method("getAboutItemByID", &AboutTableManager::getAboutItemByID);
    module.type<HelpItem>("HelpItem")
        .variable("itemID", &HelpItem::itemID)
        .variable("iconPic", &HelpItem::iconPic)
        .variable("name", &HelpItem::name)
        .variable("describe", &HelpItem::describe);
    table<HelpTableManager>(module, "HelpTableManager").method("getHelpItemByID", &HelpTableManager::getHelpItemByID);
}

void bindPrompts(Module& module) {
    module.type<NewActivePromptItem>("NewActivePromptItem")
        .variable("itemID", &NewActivePromptItem::itemID)
        .variable("type", &NewActivePromptItem::type)
        .variable("level", &NewActivePromptItem::level)
        .variable("vlayPath", &NewActivePromptItem::vlayPath)
        .variable("pageName", &NewActivePromptItem::pageName)
        .variable("pageParam", &NewActivePromptItem::pageParam)
        .variable("dropId", &NewActivePromptItem::dropId);
    // This is the only manager here whose init is offered, so scripts can run it themselves.
    table<NewActivePromptTableManager>(module, "NewActivePromptTableManager")
        .method("init", &NewActivePromptTableManager::init)
        .method("getNewActivePromptItemByID", &NewActivePromptTableManager::getNewActivePromptItemByID);
}

void bindAnnouncements(Module& module) {
    // The key is itemId here but itemID in the help, about and prompt rows. Lua names are
    // case-sensitive, so code copied from one of those tables has to be adapted. The lookup
    // differs in the same way: it ends in ById, not ByID.
    module.type<AnnouncementItem>("AnnouncementItem")
        .variable("itemId", &AnnouncementItem::itemId)
        .variable("idName", &AnnouncementItem::idName)
        .variable("title", &AnnouncementItem::title)
        .variable("startTime", &AnnouncementItem::startTime)
        .variable("endTime", &AnnouncementItem::endTime)
        .variable("timeMsg", &AnnouncementItem::timeMsg)
        .variable("msg", &AnnouncementItem::msg)
        .variable("isHaveButton", &AnnouncementItem::isHaveButton)
        .variable("buttonText", &AnnouncementItem::buttonText)
        .variable("buttonGoPage", &AnnouncementItem::buttonGoPage)
        .variable("btnType", &AnnouncementItem::btnType)
        .variable("adventureId", &AnnouncementItem::adventureId)
        .variable("changeOrPush", &AnnouncementItem::changeOrPush);
    table<AnnouncementTableManager>(module, "AnnouncementTableManager")
        .method("getAnnouncementItemById", &AnnouncementTableManager::getAnnouncementItemById);
}

}  // namespace

// No helper uses a type that another one registers, so they do not depend on each other's order. A
// helper for a new table has to be called from here, because the unnamed namespace hides it from
// other files.
void api::bindShellTables(Module& module) {
    bindGenericReaders(module);
    bindPlatformRoles(module);
    bindHelp(module);
    bindPrompts(module);
    bindAnnouncements(module);
}
