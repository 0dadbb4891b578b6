#include "engine/host/MessageBox.h"

#include "engine/base/Log.h"

namespace engine {

void showMessageBox(const std::string& text, const std::string& title) { log("%s: %s", title.c_str(), text.c_str()); }

}  // namespace engine
