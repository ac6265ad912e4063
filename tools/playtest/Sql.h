#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace courier {

/// Runs SQL on a database file from outside the game, and gives the last value that it selected.
inline std::string Sql(const std::string& file, const std::string& sql) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    std::string last;
    const auto keep = [](void* target, int, char** values, char**) {
        *static_cast<std::string*>(target) = values[0] ? values[0] : "";
        return 0;
    };
    const bool failed = sqlite3_exec(database, sql.c_str(), keep, &last, nullptr) != SQLITE_OK;
    const std::string message = sqlite3_errmsg(database);
    sqlite3_close(database);
    if (failed) throw std::runtime_error(message + " in: " + sql);
    return last;
}

}  // namespace courier
