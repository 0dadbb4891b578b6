/*
 * Covers the layers that turn a table file into data. TableReader cuts the text into lines and
 * hands each to the virtual readline, and Cells takes typed values from such a line. Table
 * managers build on this and load their file on first use. TableAutoReader instead keeps
 * tab-separated rows behind a movable cursor, and TableReaderManager keeps one such reader per
 * file name.
 */
#include <gmock/gmock.h>

#include "support/LogCapture.h"
#include "support/Sandbox.h"
#include "tables/ErrMsgTable.h"
#include "tables/PushPageTable.h"
#include "tables/TableAutoReader.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

class LineCollector : public TableReader {
public:
    std::string lines;

private:
    using TableReader::readline;

    void readline(std::string_view line) override {
        // A thrown string is not caught by a handler for std::exception, so parsing must catch
        // everything to report this row.
        if (line == "throw") throw "not a std::exception";
        lines.append(line).append("|");
    }
};

TEST(TableReader, ReadsLinesUpToTheFirstEmptyOne) {
    // A skipped line may be empty without ending the table, and a line holding only a carriage
    // return is not empty, so reading goes on past it. The bytes FF FE at the start are dropped,
    // but EF BB BF stays in the line. The s suffix keeps the text after the zero byte, where
    // reading stops.
    const struct {
        std::string file;
        int skip;
        std::string lines;
    } cases[] = {
        {"head\na\nb", 1, "a|b|"},
        {"head\na\n\nb\n", 1, "a|"},
        {"\na\n", 1, "a|"},
        {"head\r\na\r\n\r\nb\r\n", 1, "a\r|\r|b\r|"},
        {"\xFF\xFEhead\na\n", 0, "head|a|"},
        {"\xEF\xBB\xBFhead\n", 0, "\xEF\xBB\xBFhead|"},
        {"head\na\0b\nc\n"s, 1, "a|"},
        {"head", 3, ""},
    };
    const Sandbox sandbox;
    for (const auto& [file, skip, lines] : cases) {
        sandbox.addToPackage("table.txt", file);
        LineCollector reader;
        EXPECT_TRUE(reader.parse("table.txt", skip)) << file;
        EXPECT_EQ(reader.lines, lines) << file;
    }
}

TEST(TableReader, ReportsAMissingFileAndARowThatRaises) {
    const Sandbox sandbox;
    LogCapture log;
    LineCollector reader;
    EXPECT_FALSE(reader.parse("absent.txt", 1));
    EXPECT_THAT(log.take(), HasSubstr("Get data from file(absent.txt) failed!"));

    EXPECT_FALSE(reader.parseFromBuffer("a\nthrow\nb", 0));
    EXPECT_EQ(reader.lines, "a|");
    EXPECT_THAT(log.take(), HasSubstr("Parse Table failed!"));
}

TEST(Cells, StopAtTheFirstCellThatDoesNotFit) {
    using Row = std::tuple<unsigned, int, bool, double, std::string>;
    // The starting values are mostly not zero, so an untouched field differs from one set to 0.
    // After the first misfit the remaining fields stay as they were: in "1 two 1 4 x" only the 1
    // arrives. A cell may end inside a word, as 3abc gives 3 and then abc, and -1 wraps around in
    // an unsigned field.
    const Row initial{7, 7, false, 7, "none"};
    const std::pair<const char*, Row> cases[] = {
        {" 1\t-2  1 2.5 名字 more\r", {1, -2, true, 2.5, "名字"}},
        {"-1 +2 0 1e2 x\r", {4294967295u, 2, false, 100, "x"}},
        {"1 2 1 3abc d", {1, 2, true, 3, "abc"}},
        {"1 two 1 4 x", {1, 7, false, 7, "none"}},
        {"1 2 2 4 x", {1, 2, false, 7, "none"}},
        {"1 2 1 nan x", {1, 2, true, 7, "none"}},
        {"1 2147483648 1", {1, 7, false, 7, "none"}},
        {"1 2 1 4", {1, 2, true, 4, "none"}},
        {"4294967296 2", initial},
        {"\r", initial},
    };
    for (const auto& [line, expected] : cases) {
        Row row = initial;
        Cells cells(line);
        std::apply([&](auto&... fields) { (cells >> ... >> fields); }, row);
        EXPECT_EQ(row, expected) << line;
    }
}

TEST(Table, ReadsItsFileOnFirstUseAndAgainOnInit) {
    const Sandbox sandbox;
    // The first row with id 5 wins, and the broken row is kept under id 0 with an empty text,
    // which makes three.
    sandbox.addToPackage("ErrorCode.txt", "id msg\n5 first\n2 two\n5 second\nbroken row\n");
    auto* table = ErrMsgTableManager::getInstance();
    EXPECT_EQ(table->getTotalNum(), 3u);
    EXPECT_EQ(table->getErrMsgItemByID(5)->msg, "first");
    EXPECT_EQ(table->getErrMsgItemByID(0)->msg, "");
    EXPECT_EQ(table->getErrMsgItemByID(3), nullptr);

    sandbox.addToPackage("other.txt", "id msg\n3 three\n");
    table->init("other.txt");
    EXPECT_EQ(table->getTotalNum(), 1u);
    EXPECT_EQ(table->getErrMsgItemByID(3)->msg, "three");

    table->init("absent.txt");
    EXPECT_EQ(table->getTotalNum(), 0u);

    // After this the old pointer must not be used; the next getInstance reads ErrorCode.txt again.
    ErrMsgTableManager::Free();
    EXPECT_EQ(ErrMsgTableManager::getInstance()->getTotalNum(), 3u);
}

TEST(Table, MayLetTheLastRowWinAndSearchesInKeyOrder) {
    const Sandbox sandbox;
    // The later row 4 replaces Shop with Bag. Two rows are then named Bag, and the search returns
    // the lower id.
    sandbox.addToPackage("PushPage.txt", "head\n9 Bag\n4 Shop\n4 Bag\n");
    auto* table = PushPageTableManager::getInstance();
    EXPECT_EQ(table->getPushPageByName("Bag")->id, 4u);
    EXPECT_EQ(table->getPushPageByName("Shop"), nullptr);
    EXPECT_EQ(table->getPushPageByName("bag"), nullptr);
}

TEST(TableAutoReader, ReadsCellsThroughItsCursor) {
    const Sandbox sandbox;
    sandbox.addToPackage("free.txt", "\xFF\xFEid\tname\n5\t\tx y\t\n7th\tseven\r\n5\tagain\n-1\tunindexed");
    TableAutoReader& reader = *TableReaderManager::getInstance()->getTableReader("free.txt");
    EXPECT_EQ(reader.getLineCount(), 5);
    EXPECT_STREQ(reader.getDataInRow(2), "x y");
    EXPECT_STREQ(reader.getDataInRow(3), "");
    EXPECT_FALSE(reader.hasRow(4));
    EXPECT_EQ(reader.getDataInRow(-1), nullptr);

    EXPECT_STREQ(reader.getData(0, 0), "\xFF\xFEid");
    EXPECT_STREQ(reader.getDataIndex(5, 1), "");
    EXPECT_STREQ(reader.getDataIndex(7, 1), "seven");

    // A seek that fails leaves the cursor where it was.
    EXPECT_FALSE(reader.seekLine(-1));
    EXPECT_FALSE(reader.seekIndex(-1));
    EXPECT_STREQ(reader.getData(5, 1), "seven");
    EXPECT_STREQ(reader.getDataIndex(99, 1), "seven");
}

TEST(TableReaderManager, KeepsItsReadersAndReplacesTheirRowsOnReload) {
    const Sandbox sandbox;
    sandbox.addToPackage("a.txt", "id\n1\told\n2\tgone\n");
    auto* readers = TableReaderManager::getInstance();
    TableAutoReader* first = readers->getTableReader("a.txt");
    TableAutoReader* late = readers->getTableReader("late.txt");
    EXPECT_EQ(late->getDataInRow(0), nullptr);

    first->seekLine(2);
    sandbox.addToPackage("a.txt", "id\n3\tadded\n1\tnew\n");
    sandbox.addToPackage("late.txt", "id\n");
    // The reader was created while the file was missing and is returned as it was; only the reload
    // below picks up the new file.
    EXPECT_EQ(readers->getTableReader("late.txt")->getLineCount(), 0);

    readers->reloadAllReader();
    EXPECT_EQ(readers->getTableReader("a.txt"), first);
    EXPECT_EQ(first->getLineCount(), 3);
    EXPECT_STREQ(first->getDataInRow(1), "added");
    EXPECT_STREQ(first->getDataIndex(1, 1), "new");
    EXPECT_FALSE(first->seekIndex(2));
    EXPECT_EQ(late->getLineCount(), 1);
}

}  // namespace
