#pragma once

#include <map>
#include <string>

#include "engine/base/Weak.h"

/// Goods, ready to be shown.
struct ResInfo : engine::Trackable {
    /// The position, from 1, in the goods text it came from; otherwise 0.
    unsigned index = 0;
    /// The goods type as written, which need not be a main type.
    unsigned type = 0;
    unsigned id = 0;
    unsigned count = 0;
    std::string name;
    std::string describe;
    std::string icon;
    unsigned quality = 0;
    std::string typeName;
};

/// Goods by their `index`.
using ResInfoMap = std::map<unsigned, ResInfo>;
