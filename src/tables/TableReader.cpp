/*
 * Cuts a text into lines and hands each to both forms of readline(), the raw line first and then
 * its cells. An exception from either ends the reading with a message box.
 */
#include "tables/TableReader.h"

#include "core/files/GameFiles.h"
#include "engine/host/MessageBox.h"

namespace {

/// Removes the first line from `text` and returns it without its line feed.
std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The extra 1 drops the line feed. A last line "ab" without one would ask for 3 of 2
    // characters, hence the minimum.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

bool TableReader::parse(const std::string& fileName, int skipLines) {
    const auto file = getFileData(fileName, engine::IfMissing::Notify);
    return file && parseFromBuffer(withoutByteOrderMark(*file), skipLines);
}

bool TableReader::parseFromBuffer(std::string_view text, int skipLines) {
    // Without a zero byte, find() gives npos and the whole text is kept.
    text = text.substr(0, text.find('\0'));
    for (int skipped = 0; skipped < skipLines; ++skipped) takeLine(text);
    try {
        for (std::string_view line = takeLine(text); !line.empty(); line = takeLine(text)) {
            readline(line);
            Cells cells(line);
            readline(cells);
        }
    } catch (...) {
        engine::showMessageBox("Parse Table failed!", "error");
        return false;
    }
    return true;
}
