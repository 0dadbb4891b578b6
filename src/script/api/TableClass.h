#pragma once

#include "engine/lua/Module.h"

namespace api {

/// Declares a table manager with the two members that most of them give to scripts.
template <class Manager>
engine::lua::Class<Manager> table(engine::lua::Module& module, const char* name) {
    return module.type<Manager>(name)
        .function("getInstance", &Manager::getInstance)
        .method("getTotalNum", &Manager::getTotalNum);
}

}  // namespace api
