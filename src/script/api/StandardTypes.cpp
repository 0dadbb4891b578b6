#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lua/Module.h"
#include "script/api/Families.h"

/// Containers and streams that some functions return and others take. Scripts cannot look inside them.
void api::bindStandardTypes(engine::lua::Module& module) {
    module.opaque<std::stringstream>("std::stringstream")
        .opaque<std::map<int, int>>("std::map<int,int>")
        .opaque<std::map<int, std::string>>("std::map<int,std::string>")
        .opaque<std::map<std::string, std::string>>("std::map<std::string,std::string>")
        .opaque<std::vector<char>>("std::vector<char>")
        .opaque<std::vector<std::string>>("std::vector<std::string>");
}
