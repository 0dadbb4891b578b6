#pragma once

#include <string>

/// Where the tables send a short message for the player. The toast installs itself here at load.
using ShortMessageSink = void (*)(const std::string& text);

void setShortMessageSink(ShortMessageSink sink);

/// Hands `text` to the sink, if one is installed.
void showShortMessage(const std::string& text);
