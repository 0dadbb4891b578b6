/*
 * Forwards messages to the one installed sink; without one they are dropped.
 */
#include "tables/ShortMessage.h"

namespace {
ShortMessageSink gSink = nullptr;
}

void setShortMessageSink(ShortMessageSink sink) { gSink = sink; }

void showShortMessage(const std::string& text) {
    if (gSink) gSink(text);
}
