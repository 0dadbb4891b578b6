#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "tables/TableReader.h"

/// A tab-separated table without a manager of its own, read by scripts cell by cell through a cursor.
/// Row 0 is the header, and the cursor starts on the row after it. Cells may be empty and may hold blanks.
class TableAutoReader : public TableReader {
public:
    /// Replaces all rows with those of the file, taken byte for byte: no byte-order mark is skipped.
    bool parse(const std::string& fileName, int skipLines) override;

    /// The number of rows, the header included.
    int getLineCount() const { return static_cast<int>(mRows.size()); }

    /// Moves the cursor to `row`. When there is no such row the cursor stays and the result is false.
    bool seekLine(int row);

    /// The same for the first row whose first cell is the number `id`.
    bool seekIndex(int id);

    /// Whether the cursor's row has a cell in `column`, counted from 0.
    bool hasRow(int column) const;

    /// A cell of the cursor's row, or null.
    const char* getDataInRow(int column) const;

    /// Seeks, then reads. When the seek fails, the cell comes from the row the cursor was on.
    const char* getData(int row, int column);
    const char* getDataIndex(int id, int column);

private:
    static constexpr size_t kFirstDataRow = 1;

    using TableReader::readline;
    void readline(std::string_view line) override;

    std::vector<std::vector<std::string>> mRows;
    std::map<int, int> mRowOfId;
    size_t mCursor = kFirstDataRow;
};

/// One TableAutoReader for each file that scripts have asked for.
class TableReaderManager : public Singleton<TableReaderManager>, public engine::Trackable {
public:
    static TableReaderManager* getInstance() { return Get(); }

    /// The file's reader, read on the first request. An unreadable file gives an empty one, which is kept too.
    TableAutoReader* getTableReader(const std::string& fileName);

    /// Reads every file again into the same reader, which scripts may still hold.
    void reloadAllReader();

private:
    std::map<std::string, TableAutoReader> mReaders;
};
