/*
 * Registers the game's shared values, settings, language strings, countdowns and version checks as
 * Lua types on the module it is given. bindServices runs the four helpers of the unnamed namespace
 * one after another and then adds GameCheckInfo itself. Each helper opens a type under its script
 * name and chains the members that scripts may call: function for calls without an object, such as
 * getInstance, and method for calls on one. The module is all that the helpers share.
 */
#include <sstream>

#include "core/BlackBoard.h"
#include "core/Language.h"
#include "core/TimeCalculator.h"
#include "core/VaribleManager.h"
#include "engine/lua/Module.h"
#include "engine/scene/Node.h"
#include "script/GameCheckInfo.h"
#include "script/api/Families.h"

namespace {

using namespace engine;
using namespace engine::lua;

// One template gives each value type a function of its own with a single signature, so that
// addVarible<bool> can be registered by name and hands its bool on with the type unchanged.
template <class Value>
bool addVarible(BlackBoard& board, const std::string& key, Value value) {
    return board.addVarible(key, value);
}

template <class Value>
bool setVarible(BlackBoard& board, const std::string& key, Value value) {
    return board.setVarible(key, value);
}

// The three value types of addVarible and setVarible share one script name each, so their order
// counts: later overloads win, which puts unsigned ahead of bool and bool ahead of string. Place a
// new type with that in mind.
void bindBlackBoard(Module& module) {
    module.type<BlackBoard>("BlackBoard")
        .function("getInstance", &BlackBoard::getInstance)
        .method("hasVarible", &BlackBoard::hasVarible)
        .method("addVarible", addVarible<const std::string&>)
        .method("addVarible", addVarible<bool>)
        .method("addVarible", addVarible<unsigned>)
        .method("setVarible", setVarible<const std::string&>)
        .method("setVarible", setVarible<bool>)
        .method("setVarible", setVarible<unsigned>)
        .method("delVarible", &BlackBoard::delVarible)
        .method("getVarible", &BlackBoard::getVarible)
        .method("getVaribleAsUint", &BlackBoard::getVaribleAsUint)
        .method("getVaribleAsBool", &BlackBoard::getVaribleAsBool)
        .method("fetchVarible", &BlackBoard::fetchVarible)
        .method("fetchVaribleAsUint", &BlackBoard::fetchVaribleAsUint)
        .method("fetchVaribleAsBool", &BlackBoard::fetchVaribleAsBool)
        .method("clearMap", &BlackBoard::clearMap);
}

// Source is spelled out with its reference at registration. A string stream cannot be copied, so
// load<std::stringstream&> has to read from the caller's own stream and moves its position.
template <class Source>
void load(ConfigFile& settings, Source source, const std::string& separators, bool trim) {
    settings.load(source, separators, trim);
}

void bindSettings(Module& module) {
    // Fills the trailing arguments for both kinds of source: a script that passes only the source
    // gets kDefaultSeparators and trim set to true.
    const Options usualFormat = defaults(ConfigFile::kDefaultSeparators, true);
    module.type<ConfigFile>("ConfigFile")
        .constructor<>()
        .destructor()
        .method("load", load<std::stringstream&>, usualFormat)
        .method("load", load<const std::string&>, usualFormat)
        .method("getSetting", &ConfigFile::getSetting, defaults("", ""));
    // Naming ConfigFile as the base lets scripts call load and getSetting on the manager without
    // registering them again.
    module.type<VaribleManager, ConfigFile>("VaribleManager").function("getInstance", &VaribleManager::getInstance);
}

// updateNode takes its node through the Alias wrapper, which matches the alias registered first
// here; the lambda unwraps it, because Language::updateNode expects the object itself.
void bindLanguage(Module& module) {
    module.alias<Node>("NativeNode");
    module.type<Language>("Language")
        .function("getInstance", &Language::getInstance)
        .method("init", &Language::init)
        .method("addLanguageFile", &Language::addLanguageFile)
        .method("hasString", &Language::hasString)
        .method("getString", &Language::getString)
        .method(
            "updateNode", [](Language& language, Alias<Node> node) { language.updateNode(node.object); }, orNil)
        .method("clear", &Language::clear);
}

void bindCountdowns(Module& module) {
    module.type<TimeCalculator>("TimeCalculator")
        .function("getInstance", &TimeCalculator::getInstance)
        .method("createTimeCalcultor", &TimeCalculator::createTimeCalcultor, noEcho)
        .method("removeTimeCalcultor", &TimeCalculator::removeTimeCalcultor, noEcho)
        .method("getTimeLeft",
                [](TimeCalculator& countdowns, const char* name) { return countdowns.getTimeLeft(name); })
        .method("hasKey", &TimeCalculator::hasKey, noEcho);
}

}  // namespace

void api::bindServices(Module& module) {
    bindBlackBoard(module);
    bindSettings(module);
    bindLanguage(module);
    bindCountdowns(module);
    // Scripts can reach mNeedForceSyncAdventure both as a field and through its setter, so a
    // change to the setter does not cover direct assignments.
    module.type<GameCheckInfo>("GameCheckInfo")
        .constructor<>()
        .variable("mCurrAdventureVersion", &GameCheckInfo::mCurrAdventureVersion)
        .variable("mHeartRecruitDiscipleVersion", &GameCheckInfo::mHeartRecruitDiscipleVersion)
        .variable("mHeartAdventureVersion", &GameCheckInfo::mHeartAdventureVersion)
        .variable("mNeedForceSyncAdventure", &GameCheckInfo::mNeedForceSyncAdventure)
        .method("isNeedSyncAdventureList", &GameCheckInfo::isNeedSyncAdventureList)
        .method("setNeedForceSyncAdventure", &GameCheckInfo::setNeedForceSyncAdventure);
}
