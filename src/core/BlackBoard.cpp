#include "core/BlackBoard.h"

#include "core/Language.h"
#include "core/text/StringConverter.h"

bool BlackBoard::hasVarible(const std::string& key) const { return mValues.count(key) != 0; }

bool BlackBoard::requireKey(const std::string& key) const {
    if (hasVarible(key)) return true;
    showTitledMessageBox("can not find key " + key + " in map!");
    return false;
}

bool BlackBoard::addVarible(const std::string& key, const std::string& value) {
    if (mValues.emplace(key, value).second) return true;
    showTitledMessageBox("key " + key + " is already exist in the map!");
    return false;
}

bool BlackBoard::addVarible(const std::string& key, unsigned value) {
    return addVarible(key, StringConverter::toString(value));
}

bool BlackBoard::addVarible(const std::string& key, bool value) {
    return addVarible(key, StringConverter::toString(value));
}

bool BlackBoard::setVarible(const std::string& key, const std::string& value) {
    if (!requireKey(key)) return false;
    mValues[key] = value;
    return true;
}

bool BlackBoard::setVarible(const std::string& key, unsigned value) {
    return setVarible(key, StringConverter::toString(value));
}

bool BlackBoard::setVarible(const std::string& key, bool value) {
    return setVarible(key, StringConverter::toString(value));
}

std::string BlackBoard::getVarible(const std::string& key) const { return requireKey(key) ? mValues.at(key) : ""; }

unsigned BlackBoard::getVaribleAsUint(const std::string& key) const {
    return StringConverter::parseUnsignedInt(getVarible(key));
}

bool BlackBoard::getVaribleAsBool(const std::string& key) const { return StringConverter::parseBool(getVarible(key)); }

std::string BlackBoard::fetchVarible(const std::string& key) {
    std::string value = getVarible(key);
    delVarible(key);
    return value;
}

unsigned BlackBoard::fetchVaribleAsUint(const std::string& key) {
    return StringConverter::parseUnsignedInt(fetchVarible(key));
}

bool BlackBoard::fetchVaribleAsBool(const std::string& key) { return StringConverter::parseBool(fetchVarible(key)); }

void BlackBoard::delVarible(const std::string& key) { mValues.erase(key); }

void BlackBoard::clearMap() { mValues.clear(); }
