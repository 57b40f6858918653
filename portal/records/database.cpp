#include "portal/records/database.h"

#include <sqlite3.h>

#include "runtime/data/error.h"

namespace portal {

namespace {

/// How long to wait for another copy of the program to finish its transaction.
constexpr int BUSY_TIMEOUT_MS = 5000;

int bindParameter(sqlite3_stmt* statement, int position, const rt::Value& value) {
    if (value.isNullish()) return sqlite3_bind_null(statement, position);
    if (value.isNumber()) return sqlite3_bind_double(statement, position, value.toNumber());
    if (value.isBytes()) {
        return sqlite3_bind_blob64(statement, position, value.bytes().data(), value.bytes().size(),
                                   SQLITE_STATIC);
    }
    const std::string text = value.toString();
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

rt::Value readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return nullptr;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);
    const auto* start = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    rt::Bytes content(start, start + sqlite3_column_bytes(statement, column));
    return type == SQLITE_TEXT ? rt::Value(rt::asText(content)) : rt::Value(std::move(content));
}

}  // namespace

Database::Database(const std::filesystem::path& file, Access access) {
    sqlite3* connection = nullptr;
    const int flags = access == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
    connection_ = {connection, sqlite3_close};
    check(status);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);
    // The file keeps the journal's mode.
    if (access == ReadWrite) runScript("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL");
}

rt::List Database::query(const std::string& sql, const rt::List& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int position = 0;
    for (const rt::Value& parameter : parameters) check(bindParameter(statement, ++position, parameter));

    rt::List rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        rt::Map row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            row.set(sqlite3_column_name(statement, column), readColumn(statement, column));
        }
        rows.emplace_back(std::move(row));
    }
    check(status);
    return rows;
}

rt::Value Database::queryRow(const std::string& sql, const rt::List& parameters) {
    const rt::List rows = query(sql, parameters);
    return rows.empty() ? rt::Value() : rows.front();
}

void Database::runScript(const std::string& sql) {
    check(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::rollBack() noexcept {
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw rt::Error(sqlite3_errmsg(connection_.get()));
}

}  // namespace portal
