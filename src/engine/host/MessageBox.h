#pragma once

#include <string>

namespace engine {

/// Tells the player something in a box that reports no answer.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
