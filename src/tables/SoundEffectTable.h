/*
 * Finds a button's sound file by its tag. When an id is repeated, the later row replaces the
 * earlier one, so order in the file matters.
 */
#pragma once

#include <string>

#include "tables/Table.h"

/// The sound of the buttons whose tag is `id`.
struct SoundEffectItem {
    unsigned id = 0;
    std::string remark;
    std::string soundFile;
};

inline Cells& operator>>(Cells& cells, SoundEffectItem& row) { return cells >> row.id >> row.remark >> row.soundFile; }

class SoundEffectTableManager : public KeyedTable<SoundEffectTableManager, &SoundEffectItem::id, Duplicates::LastWins> {
public:
    SoundEffectTableManager() { init("SoundEffect.txt"); }

    SoundEffectItem* getSoundEffectById(unsigned id) { return find(id); }
};
