#pragma once

#include <sqlite3.h>

#include <string>

namespace ravo::record {

// The layout of the file this game writes, in PRAGMA user_version. A file
// of a later version is left alone; an earlier one is brought up to date.
inline constexpr int kSchemaVersion = 1;

// What a first look, reading only, finds in the file.
struct SchemaLook {
    int rc = SQLITE_OK;
    int version = 0;
    int objects = 0;  // tables, indexes, ...: none in a new, empty file
};
SchemaLook lookAtSchema(sqlite3* db);

// The log that lets two games write at once (see the .cpp for its
// synchronous setting), waiting up to `patienceMs` for other games to let
// go of the file; SQLite's words in `why` when it cannot be had.
int useWriteAheadLog(sqlite3* db, std::string& why, int patienceMs);

// Answered by bringUpToDate when another game made the file newer meanwhile.
inline constexpr int kTooNew = -1;
// Creates the tables in a new file, or carries an older one forward, in
// one transaction.
int bringUpToDate(sqlite3* db, std::string& why);

}  // namespace ravo::record
