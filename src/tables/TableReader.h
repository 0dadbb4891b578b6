#pragma once

#include <string>
#include <string_view>

#include "engine/base/Weak.h"
#include "tables/Cells.h"

/// Reads a text table: one row a line, up to the first empty line. Main thread only.
/// A reader overrides the form of readline() that suits it; both are called for every row.
class TableReader : public engine::Trackable {
public:
    /// What a table with a header line skips.
    static constexpr int kHeaderLines = 1;

    virtual ~TableReader() = default;

    /// Reads the file, found through the search paths, less its first `skipLines` lines and a leading FF FE.
    /// False when the file is unreadable or a row raised an error; the rows before it stay.
    virtual bool parse(const std::string& fileName, int skipLines);

    /// The same for a text in memory, which ends at its first zero byte.
    bool parseFromBuffer(std::string_view text, int skipLines);

protected:
    virtual void readline(std::string_view /*line*/) {}
    virtual void readline(Cells& /*cells*/) {}
};
