/*
 * Opens the game's SQLite database read-only and hands out the cells of one table with strict
 * checks. The constructor prepares the query, NextRow moves to a row, and the typed getters then
 * read from it, passing through Cell and mostly through Number. SQLite errors from opening,
 * preparing and stepping are turned into a DataError, and a refused cell is reported with its
 * table, row and column. A living SharedTableConnection lets successive readers use one
 * connection.
 */
#include "game/data/tables/TableReader.h"

#include "game/data/DataError.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace game {
namespace {

// The innermost living connection, or null. Through _outer they form a stack, so they must be
// destroyed in the reverse order of their creation.
SharedTableConnection* sharedConnection = nullptr;

// Only builds the error; the caller throws it. The two file-level codes leave out the table, since
// the whole file is at fault.
DataError Unreadable(const SQLite::Exception& error, const std::string& table) {
    switch (error.getErrorCode()) {
    case SQLITE_NOTADB:
        return {kDatabaseName, "it is not a database"};
    case SQLITE_CORRUPT:
        return {kDatabaseName, "it is damaged or cut short"};
    default:
        return {kDatabaseName, fmt::format("table {} cannot be read ({})", table, error.what())};
    }
}

} // namespace

void RequireTable(bool condition, std::string_view table, std::string_view fault, Place place) {
    if (!condition) {
        throw DataError(kDatabaseName, fmt::format("table {} {}", table, fault), place);
    }
}

// A string without the prefix leaves the path empty, which Open never matches. Nothing is opened
// or refused here: TableReader reports the bad string.
SharedTableConnection::SharedTableConnection(const std::string& connectionString)
    : _path(connectionString.starts_with(kConnectionPrefix) ? connectionString.substr(kConnectionPrefix.size()) : ""),
      _outer(sharedConnection) {
    sharedConnection = this;
}

SharedTableConnection::~SharedTableConnection() {
    sharedConnection = _outer;
}

std::shared_ptr<SQLite::Database> SharedTableConnection::Open(const std::string& path) {
    SharedTableConnection* shared = sharedConnection;
    // Only the innermost connection is asked; an outer one for the same path is not searched for.
    if (shared == nullptr || shared->_path.empty() || shared->_path != path) {
        return std::make_shared<SQLite::Database>(path, SQLite::OPEN_READONLY);
    }
    // Opening waits for the first reader, so a failure surfaces inside the TableReader
    // constructor, which translates it. The pointer then stays empty and the next call tries
    // again.
    if (!shared->_database) {
        shared->_database = std::make_shared<SQLite::Database>(path, SQLite::OPEN_READONLY);
    }
    // Shared ownership keeps the database open for a reader that outlives the
    // SharedTableConnection.
    return shared->_database;
}

TableReader::TableReader(const std::string& connectionString, std::string table, Trace trace)
    : _table(std::move(table)) {
    if (!connectionString.starts_with(kConnectionPrefix)) {
        throw Error(connectionString + " is not a connection string");
    }
    try {
        // SQLite gets the bare path: as a URI, a ? # or % in a folder's name would change its meaning.
        _database = SharedTableConnection::Open(connectionString.substr(kConnectionPrefix.size()));
        // The star yields columns in the table's own order, which the column numbers of the
        // callers rely on.
        _query = std::make_unique<SQLite::Statement>(*_database, "SELECT * FROM " + _table);
    } catch (const SQLite::Exception& error) {
        // SQLite has no error code of its own for a missing table, so the message decides. It
        // comes from preparing the query, which means that _database is already set here.
        if (std::string_view(error.what()).starts_with("no such table")) {
            // SQLite takes an empty file, such as a download cut off at once, for a database without tables.
            if (_database->execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) {
                throw DataError(kDatabaseName, "it is empty");
            }
            Require(false, "is missing");
        }
        throw Unreadable(error, _table);
    }
    if (trace == Trace::ColumnCount) {
        log::Info("Number of columns: {}", ColumnCount());
    }
}

// Defined here because the header only declares Database and Statement, and deleting the statement
// needs the complete type.
TableReader::~TableReader() = default;

bool TableReader::NextRow() {
    try {
        // Counted before the step, so that an error names the row being fetched. The first row is
        // 1.
        ++_row;
        return _query->executeStep();
    } catch (const SQLite::Exception& error) {
        throw Unreadable(error, _table);
    }
}

int TableReader::ColumnCount() const {
    return _query->getColumnCount();
}

// A fraction is cut off, so 2.7 reads as 2. The limit keeps the conversion to int within range.
int TableReader::Integer(int column) const {
    return static_cast<int>(Number(column, std::numeric_limits<int>::max()));
}

float TableReader::Real(int column) const {
    return static_cast<float>(Number(column, std::numeric_limits<float>::max()));
}

float TableReader::Amount(int column, float largest, Zero zero) const {
    // The bounds apply to the value after rounding to float, which is the one the game gets.
    const auto amount = static_cast<float>(Number(column, std::numeric_limits<float>::max()));
    Bound(column, amount, largest, zero);
    return amount;
}

int TableReader::Count(int column, int largest) const {
    const int count = Integer(column);
    Bound(column, count, largest, Zero::Allowed);
    return count;
}

std::string TableReader::Text(int column) const {
    const SQLite::Column cell = Cell(column);
    // Numbers pass and come back as their text; only null and blobs are refused.
    if (cell.isNull() || cell.isBlob()) {
        RefuseCell(column, "holds no text");
    }
    return cell.getString();
}

SQLite::Column TableReader::Cell(int column) const {
    if (column >= ColumnCount()) {
        RefuseCell(column, "is missing");
    }
    return _query->getColumn(column);
}

double TableReader::Number(int column, double limit) const {
    const SQLite::Column cell = Cell(column);
    // SQLite itself would answer 0 for these.
    if (!cell.isInteger() && !cell.isFloat()) {
        RefuseCell(column, cell.isNull() ? "is empty" : "is not a number");
    }
    const double number = cell.getDouble();
    // Compares the magnitude, so large negative numbers and infinities are refused too, before a
    // caller narrows the value.
    if (std::abs(number) > limit) {
        RefuseCell(column, "is too large");
    }
    return number;
}

template <class Value>
void TableReader::Bound(int column, Value number, Value largest, Zero zero) const {
    if (number < 0) {
        RefuseCell(column, fmt::format("is {}, below 0", number));
    }
    if (number == 0 && zero == Zero::Refused) {
        RefuseCell(column, "is 0");
    }
    if (number > largest) {
        RefuseCell(column, fmt::format("is {}, above the most the game can hold, {}", number, largest));
    }
}

void TableReader::RefuseCell(int column, std::string_view fault) const {
    // Both count from 1 here, as a person looking at the table would.
    throw DataError(kDatabaseName, fmt::format("table {}, row {}, column {} {}", _table, _row, column + 1, fault));
}

} // namespace game
