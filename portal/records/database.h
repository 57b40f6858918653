#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/data/value.h"

struct sqlite3;

namespace portal {

/// An SQLite connection for one thread at a time. Every failure is an `rt::Error`.
class Database {
public:
    enum Access { ReadWrite, ReadOnly };

    /// ":memory:" opens one that leaves no trace. Another connection may read while this one writes.
    explicit Database(const std::filesystem::path& file, Access access = ReadWrite);

    /// Runs one statement, its "?" bound to the parameters. Each row is a map by column name.
    rt::List query(const std::string& sql, const rt::List& parameters = {});
    /// The first row; undefined when there is none.
    rt::Value queryRow(const std::string& sql, const rt::List& parameters = {});
    /// Runs several statements that take no parameters.
    void runScript(const std::string& sql);
    /// Gives up the open transaction, if there is one.
    void rollBack() noexcept;

private:
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_{nullptr, nullptr};
};

/// Reads a column that refers to another row or to none.
inline std::optional<int> optionalId(const rt::Value& column) {
    return column.isNullish() ? std::nullopt : std::optional(column.toInt());
}

}  // namespace portal
