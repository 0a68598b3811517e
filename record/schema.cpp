#include "record/schema.h"

#include <array>

namespace ravo::record {

namespace {

const char* const kVersion1 = R"(
CREATE TABLE games(
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  deal_text TEXT NOT NULL,
  deal_number INTEGER,
  verdict TEXT NOT NULL,
  difficulty TEXT,
  started INTEGER NOT NULL,
  ended INTEGER,
  result TEXT NOT NULL,
  moves INTEGER NOT NULL,
  reach INTEGER NOT NULL,
  undos INTEGER NOT NULL,
  hints INTEGER NOT NULL,
  demo_played INTEGER NOT NULL,
  auto_finish_played INTEGER NOT NULL,
  steps INTEGER NOT NULL,
  owner TEXT
);
CREATE INDEX games_by_result ON games(result, id);
CREATE TABLE steps(
  game INTEGER NOT NULL,
  seq INTEGER NOT NULL,
  kind TEXT NOT NULL,
  first_kind INTEGER NOT NULL,
  first_a INTEGER NOT NULL,
  first_b INTEGER NOT NULL,
  second_kind INTEGER NOT NULL,
  second_a INTEGER NOT NULL,
  second_b INTEGER NOT NULL,
  mover TEXT NOT NULL,
  at INTEGER NOT NULL,
  PRIMARY KEY(game, seq)
) WITHOUT ROWID;
)";

// Each entry takes a file of version N (its index) to version N + 1; the
// first makes the tables in a new file. A later version adds its step here.
constexpr std::array<const char*, kSchemaVersion> kMigrations{kVersion1};

int readInt(sqlite3* db, const char* sql, int& value)
{
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) {
            value = sqlite3_column_int(s, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(s);
    return rc;
}

}  // namespace

SchemaLook lookAtSchema(sqlite3* db)
{
    // One statement, so one snapshot: another game making the tables
    // meanwhile is seen either before or after, never halfway.
    SchemaLook look;
    sqlite3_stmt* s = nullptr;
    look.rc = sqlite3_prepare_v2(
        db, "SELECT (SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)", -1, &s,
        nullptr);
    if (look.rc == SQLITE_OK) {
        look.rc = sqlite3_step(s);
        if (look.rc == SQLITE_ROW) {
            look.version = sqlite3_column_int(s, 0);
            look.objects = sqlite3_column_int(s, 1);
            look.rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(s);
    return look;
}

int useWriteAheadLog(sqlite3* db, std::string& why, int patienceMs)
{
    // The change of mode takes the file for itself, and SQLite answers busy
    // at once, without its busy handler, when another game holds it even
    // briefly (two games making a new file at once): it is tried again.
    std::string mode;
    int rc = SQLITE_OK;
    for (int waited = 0;; waited += 5) {
        sqlite3_stmt* s = nullptr;
        rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode = WAL", -1, &s, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
                mode = text != nullptr ? text : "";
                rc = SQLITE_OK;
            }
        }
        if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
        sqlite3_finalize(s);
        if ((rc & 0xff) != SQLITE_BUSY || waited >= patienceMs) break;
        sqlite3_sleep(5);
    }
    if (rc != SQLITE_OK) return rc;
    if (mode != "wal") {
        why = "the file keeps journal mode " + mode;
        return SQLITE_CANTOPEN;
    }
    // NORMAL with the log: a commit is in the log, in the system's hands,
    // when the call returns, so a killed game loses nothing it was told is
    // written, and the file is never left damaged; only a power cut may
    // lose the last few steps since the last checkpoint. FULL would wait
    // for the disk at every step, far more than a move may cost.
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) why = sqlite3_errmsg(db);
    return rc;
}

int bringUpToDate(sqlite3* db, std::string& why)
{
    auto failed = [&](int rc) {
        why = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    };
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    // Looked at again inside the transaction: another game may have made
    // the tables since the first look.
    int version = 0;
    rc = readInt(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return failed(rc);
    if (version > kSchemaVersion) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        why = "schema version " + std::to_string(version) + ", this game knows versions up to " +
              std::to_string(kSchemaVersion);
        return kTooNew;
    }
    if (version == kSchemaVersion) return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK
                                              ? SQLITE_OK
                                              : failed(sqlite3_errcode(db));
    for (int v = version; v < kSchemaVersion; ++v) {
        rc = sqlite3_exec(db, kMigrations[static_cast<std::size_t>(v)], nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return failed(rc);
    }
    rc = sqlite3_exec(db, ("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str(), nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    return SQLITE_OK;
}

}  // namespace ravo::record
