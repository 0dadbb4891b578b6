/*
 * Splits a text table into rows of string cells and serves them through a cursor. parse() resets
 * rows, index and cursor, then the base class feeds readline(), which fills rows and index
 * together. The getters seek first and read at the cursor, whose position carries over to later
 * calls.
 */
#include "tables/TableAutoReader.h"

#include "core/files/GameFiles.h"
#include "core/text/GameMaths.h"
#include "core/text/StringConverter.h"

bool TableAutoReader::parse(const std::string& fileName, int skipLines) {
    mRows.clear();
    mRowOfId.clear();
    mCursor = kFirstDataRow;
    const auto file = getFileData(fileName, engine::IfMissing::Notify);
    return file && parseFromBuffer(*file, skipLines);
}

void TableAutoReader::readline(std::string_view line) {
    constexpr int kNoId = -1;
    auto cells = GameMaths::split(line, "\t\r\n");
    const int id = StringConverter::parseInt(cells.front(), kNoId);
    // Must run before the push: with 3 rows stored, the new one gets index 3. emplace() keeps an
    // existing entry, so the first of duplicate ids wins.
    if (id != kNoId) mRowOfId.emplace(id, getLineCount());
    mRows.push_back(std::move(cells));
}

bool TableAutoReader::seekLine(int row) {
    if (row < 0 || row >= getLineCount()) return false;
    mCursor = row;
    return true;
}

bool TableAutoReader::seekIndex(int id) {
    const auto found = mRowOfId.find(id);
    return found != mRowOfId.end() && seekLine(found->second);
}

bool TableAutoReader::hasRow(int column) const {
    // A negative column turns into a huge size_t and fails the comparison.
    return mCursor < mRows.size() && static_cast<size_t>(column) < mRows[mCursor].size();
}

const char* TableAutoReader::getDataInRow(int column) const {
    return hasRow(column) ? mRows[mCursor][column].c_str() : nullptr;
}

const char* TableAutoReader::getData(int row, int column) {
    seekLine(row);
    return getDataInRow(column);
}

const char* TableAutoReader::getDataIndex(int id, int column) {
    seekIndex(id);
    return getDataInRow(column);
}

TableAutoReader* TableReaderManager::getTableReader(const std::string& fileName) {
    // Map entries stay put when others are added, so pointers handed out earlier remain valid.
    const auto [entry, isNew] = mReaders.try_emplace(fileName);
    if (isNew) entry->second.parse(fileName, 0);
    return &entry->second;
}

void TableReaderManager::reloadAllReader() {
    for (auto& [fileName, reader] : mReaders) reader.parse(fileName, 0);
}
