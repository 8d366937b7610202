#pragma once

#include "game/core/Core.h"

#include <memory>
#include <string>
#include <string_view>

namespace SQLite { // NOLINT(readability-identifier-naming)
class Column;
class Database;
class Statement;
} // namespace SQLite

namespace game {

inline constexpr std::string_view kDatabaseName = "KT9.db";
/// A connection string is this followed by the file's path, with nothing escaped.
inline constexpr std::string_view kConnectionPrefix = "URI=file:";

/// Refuses a table as a whole: "has no rows".
void RequireTable(bool condition, std::string_view table, std::string_view fault, Place place = Place::Here());

/// While one lives, the tables of its database are read over a single read-only connection, which spares each reader
/// opening the file and reading its schema anew. Start-up holds one around its reads; the file must not change
/// meanwhile.
class SharedTableConnection {
public:
    explicit SharedTableConnection(const std::string& connectionString);
    SharedTableConnection(const SharedTableConnection&) = delete;
    SharedTableConnection& operator=(const SharedTableConnection&) = delete;
    ~SharedTableConnection();

    /// The shared connection when one lives for `path`, opened on the first call; otherwise one of the reader's own.
    static std::shared_ptr<SQLite::Database> Open(const std::string& path);

private:
    std::string _path;
    std::shared_ptr<SQLite::Database> _database;
    SharedTableConnection* _outer;
};

/// Steps through one game table on a read-only connection, its own unless a `SharedTableConnection` lends one. Columns
/// count from 0. Whatever is wrong with the database is an error that names it, the table and the cell.
class TableReader {
public:
    enum class Trace { ColumnCount, None };

    TableReader(const std::string& connectionString, std::string table, Trace trace = Trace::ColumnCount);
    ~TableReader();

    bool NextRow();
    int ColumnCount() const;

    int Integer(int column) const;
    float Real(int column) const;
    std::string Text(int column) const;

    enum class Zero { Allowed, Refused };
    /// A real that the game counts with, such as a price or a reward: from 0 to `largest`.
    float Amount(int column, float largest, Zero zero = Zero::Allowed) const;
    /// A whole number that the game counts with: from 0 to `largest`.
    int Count(int column, int largest) const;

    void Require(bool condition, std::string_view fault, Place place = Place::Here()) const {
        RequireTable(condition, _table, fault, place);
    }

private:
    SQLite::Column Cell(int column) const;
    double Number(int column, double limit) const;
    template <class Value>
    void Bound(int column, Value number, Value largest, Zero zero) const;
    [[noreturn]] void RefuseCell(int column, std::string_view fault) const;

    std::string _table;
    std::shared_ptr<SQLite::Database> _database;
    std::unique_ptr<SQLite::Statement> _query;
    int _row = 0;
};

/// Replaces each holder with a new one and reads its table, from left to right.
template <class... Holders>
void ReadTables(const std::string& connectionString, Holders&... holders) {
    ((holders = Holders()).GetDataFromTable(connectionString), ...);
}

} // namespace game
