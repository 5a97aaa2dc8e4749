#pragma once

#include <QStringList>

#include <sqlite3.h>

namespace rovane {

/// Each row that the statement selects from the database at `path`, as another program reads it: its columns
/// joined by "|", "NULL" for a null. The file is opened for reading only; none when it cannot be.
inline QStringList databaseRows(const QString& path, const QString& statement) {
    sqlite3* database = nullptr;
    QStringList rows;
    if (sqlite3_open_v2(path.toUtf8(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            database, statement.toUtf8(),
            [](void* found, int columns, char** values, char**) {
                QStringList row;
                for (int column = 0; column < columns; ++column)
                    row += values[column] ? values[column] : "NULL";
                *static_cast<QStringList*>(found) += row.join('|');
                return 0;
            },
            &rows, nullptr);
    }
    sqlite3_close(database);
    return rows;
}

}  // namespace rovane
