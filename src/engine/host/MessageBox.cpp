#include "engine/host/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/host/Java.h"

namespace engine {

void showMessageBox(const std::string& text, const std::string& title) {
    // A worker thread cannot reach Java; the log is then all there is.
    if (!engineHelper.call("showMessageBox", title, text)) log("%s: %s", title.c_str(), text.c_str());
}

}  // namespace engine
