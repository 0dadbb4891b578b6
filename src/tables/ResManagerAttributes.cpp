/*
 * Turns attribute types and values into text for the player. One table gives each type its
 * language key and its unit; the name, the value and the combined text all look there, so a new
 * attribute needs just a new row.
 */
#include "core/Language.h"
#include "tables/ResManager.h"

namespace {

enum class Unit { Points, Rate };

struct Attribute {
    unsigned type;
    const char* nameKey;
    Unit unit;
};

// Types may share a name and differ in unit: 13 and 17 are both "@MIHP", the first shown as a
// plain number, the second as a percentage.
constexpr Attribute kAttributes[] = {
    {10, "@Physique", Unit::Points},     {11, "@Force", Unit::Points},
    {12, "@ArmorInfo", Unit::Points},    {13, "@MIHP", Unit::Points},
    {14, "@MIAttack", Unit::Points},     {15, "@MIPD", Unit::Points},
    {16, "@MIMD", Unit::Points},         {17, "@MIHP", Unit::Rate},
    {18, "@MIAttack", Unit::Rate},       {19, "@MIPD", Unit::Rate},
    {20, "@MIMD", Unit::Rate},           {21, "@HitRate", Unit::Rate},
    {22, "@DodgeRate", Unit::Rate},      {23, "@ViolentRate", Unit::Rate},
    {24, "@ViolentAddRate", Unit::Rate}, {25, "@ResistanceViolentRate", Unit::Rate},
    {26, "@ParryRate", Unit::Rate},      {27, "@WrecKRate", Unit::Rate},
    {28, "@ExtraHurt", Unit::Points},    {29, "@HurtExempt", Unit::Points},
    {30, "@ExtraHurt", Unit::Rate},
};

const Attribute* findAttribute(unsigned type) {
    for (const Attribute& attribute : kAttributes) {
        if (attribute.type == type) return &attribute;
    }
    return nullptr;
}

}  // namespace

std::string ResManager::attrToString(unsigned type) {
    const Attribute* attribute = findAttribute(type);
    return attribute ? Language::Get()->getString(attribute->nameKey) : "";
}

std::string ResManager::attrValToString(unsigned type, unsigned value) {
    const Attribute* attribute = findAttribute(type);
    if (!attribute) return {};
    if (attribute->unit == Unit::Points) return std::to_string(value);
    // Cuts off after one decimal and does not round: 1239 gives 12, then 39 / 10 = 3, so "12.3%".
    // A value below 10 shows as "0.0%".
    return std::to_string(value / 100) + "." + std::to_string(value % 100 / 10) + "%";
}

std::string ResManager::attrToString(unsigned type, unsigned value) {
    // The check keeps an unknown type from showing a lone "+".
    return findAttribute(type) ? attrToString(type) + "+" + attrValToString(type, value) : "";
}
