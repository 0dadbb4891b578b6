#pragma once

#include "core/ConfigFile.h"
#include "core/Singleton.h"

/// The game's settings, "Varible.txt", read on first use. They all stand in the unnamed section:
///
///     VaribleManager::Get()->getSetting("LoadingMusic")
class VaribleManager : public ConfigFile, public Singleton<VaribleManager> {
public:
    static VaribleManager* getInstance() { return Get(); }

    VaribleManager() { reload(); }

    /// Reads the file again, which an update may have replaced.
    void reload() { load("Varible.txt"); }
};
