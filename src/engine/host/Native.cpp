#include "engine/host/Native.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {

void reportEscapedException() noexcept {
    const char* what = "of an unknown type";
    try {
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (const char* text) {
        what = text;
    } catch (...) {
    }
    log("A call from Java ended in an exception: %s", what);
}

}  // namespace engine
