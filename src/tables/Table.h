#pragma once

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "tables/TableReader.h"

/// What every table manager is made of. A table states only its columns, how its rows are kept and its file:
///
///     inline Cells& operator>>(Cells& cells, ErrMsgItem& row) { return cells >> row.id >> row.msg; }
///
///     class ErrMsgTableManager : public KeyedTable<ErrMsgTableManager, &ErrMsgItem::id> {
///     public:
///         ErrMsgTableManager() { init("ErrorCode.txt"); }
///         ErrMsgItem* getErrMsgItemByID(unsigned id) { return find(id); }
///     };
///
/// A manager is created, and so reads its file, on first use. It owns its rows: one that a lookup returned stays valid
/// until the manager's next init() or its end. Lookups give null when they miss. Rows are handed out writable because
/// scripts may change them; those that scripts see are `engine::Trackable`, so that one kept too long is an error
/// in the script and no crash.
template <class Manager, class Row, class Rows>
class Table : public TableReader, public Singleton<Manager> {
public:
    static Manager* getInstance() { return Singleton<Manager>::Get(); }

    /// Replaces all rows with those of the file. An unreadable file leaves the table empty.
    void init(const std::string& fileName) {
        clear();
        parse(fileName, kHeaderLines);
    }

    unsigned getTotalNum() const { return static_cast<unsigned>(mRows.size()); }

    const Rows& rows() const { return mRows; }

protected:
    virtual void store(Row&& row) = 0;
    virtual void clear() { mRows.clear(); }

    Rows mRows;

private:
    using TableReader::readline;

    void readline(Cells& cells) final {
        Row row;
        cells >> row;
        store(std::move(row));
    }
};

/// A table that keeps every row, in file order.
template <class Manager, class Row>
class ListTable : public Table<Manager, Row, std::vector<Row>> {
protected:
    void store(Row&& row) override { this->mRows.push_back(std::move(row)); }

    /// The first row in file order that `matches`.
    template <class Predicate>
    Row* findIf(Predicate matches) {
        const auto found = std::find_if(this->mRows.begin(), this->mRows.end(), matches);
        return found == this->mRows.end() ? nullptr : &*found;
    }
};

/// Which of two rows with the same key a table keeps.
enum class Duplicates { FirstWins, LastWins };

template <class Manager, auto key, Duplicates duplicates = Duplicates::FirstWins>
class KeyedTable;

/// A table that keeps its rows in ascending order of the field `key`.
template <class Manager, class Row, class Key, Key Row::*key, Duplicates duplicates>
class KeyedTable<Manager, key, duplicates> : public Table<Manager, Row, std::map<Key, Row>> {
protected:
    void store(Row&& row) override {
        const Key id = row.*key;
        mIds.push_back(id);
        // Files are mostly in key order, where the hint saves the search.
        if constexpr (duplicates == Duplicates::FirstWins) {
            this->mRows.try_emplace(this->mRows.end(), id, std::move(row));
        } else {
            this->mRows.insert_or_assign(this->mRows.end(), id, std::move(row));
        }
    }

    void clear() override {
        this->mRows.clear();
        mIds.clear();
    }

    void erase(Key id) {
        this->mRows.erase(id);
        mIds.erase(std::remove(mIds.begin(), mIds.end(), id), mIds.end());
    }

    Row* find(Key id) {
        const auto found = this->mRows.find(id);
        return found == this->mRows.end() ? nullptr : &found->second;
    }

    /// One field of the row with this key; 0 when there is no such row.
    template <class Field>
    Field fieldOf(Key id, Field Row::*field) {
        const Row* row = find(id);
        return row ? row->*field : 0;
    }

    /// The first row in key order that `matches`.
    template <class Predicate>
    Row* findIf(Predicate matches) {
        for (auto& [id, row] : this->mRows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    /// The first row in key order whose `field` equals `value`.
    template <class Field>
    Row* findBy(Field Row::*field, const Field& value) {
        return findIf([&](const Row& row) { return row.*field == value; });
    }

    /// The key of a row picked at random; 0 when the table is empty.
    Key randomId() const { return this->mRows.empty() ? 0 : mIds[lrand48() % this->mRows.size()]; }

private:
    /// The key of every row read, in file order.
    std::vector<Key> mIds;
};
