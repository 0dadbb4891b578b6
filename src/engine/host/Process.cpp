#include "engine/host/Process.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void exitProcess() {
    std::fflush(nullptr);
    std::quick_exit(EXIT_SUCCESS);
}

}  // namespace engine
