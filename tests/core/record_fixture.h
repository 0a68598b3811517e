#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "record/game_record.h"
#include "solver/search.h"
#include "solver_fixture.h"
#include "table/deal.h"
#include "table/deal_random.h"
#include "table/deal_text.h"

namespace ravo::record {

inline void PrintTo(Result r, std::ostream* os) { *os << "result " << static_cast<int>(r); }
inline void PrintTo(OpenError e, std::ostream* os)
{
    static const char* const names[] = {"None", "CannotCreate", "NotADatabase", "TooNew", "Busy"};
    *os << names[static_cast<int>(e)];
}

}  // namespace ravo::record

namespace ravo::record::testing {

// A record that must open; the test stops when it does not.
inline std::unique_ptr<GameRecord> openRecord(const std::filesystem::path& file)
{
    GameRecord::Opened opened = GameRecord::open(file);
    EXPECT_EQ(opened.error, OpenError::None) << opened.detail;
    return std::move(opened.record);
}

inline DealFacts factsOf(std::uint32_t seed, solver::Verdict verdict = solver::Verdict::Won,
                         std::optional<solver::Difficulty> difficulty = solver::Difficulty::Easy)
{
    return DealFacts{formatDealText(seededDeck(seed)), seed, verdict, difficulty};
}

inline Step moveStep(const solver::Move& m, Mover mover = Mover::Player, UtcSeconds at = 0)
{
    return Step{Step::Kind::Move, Hit::onCard(m.first), m.second, mover, at};
}
inline Step undoStep() { return Step{Step::Kind::Undo, {}, {}, Mover::Player, 0}; }
inline Step redoStep() { return Step{Step::Kind::Redo, {}, {}, Mover::Player, 0}; }

// The solver's winning line of a seeded deal, as the steps a player makes.
inline std::vector<Step> winningSteps(std::uint32_t seed)
{
    const solver::SolveResult r = solver::solve(solver::positionOfDeck(seededDeck(seed)), solver::testing::kTestLimits);
    EXPECT_EQ(r.verdict, solver::Verdict::Won) << "seed " << seed;
    std::vector<Step> steps;
    for (const solver::Move& m : r.moves) steps.push_back(moveStep(m));
    return steps;
}

// A move of the solver's line that any dealt table of this seed accepts
// first; a game needs one to begin.
inline Step firstMoveOf(std::uint32_t seed) { return winningSteps(seed).front(); }

inline std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's size and a hash of its bytes, short enough to print.
inline std::string fingerprint(const std::filesystem::path& file)
{
    const std::string bytes = fileBytes(file);
    char text[64];
    std::snprintf(text, sizeof text, "%zu bytes, hash %016zx", bytes.size(), std::hash<std::string>{}(bytes));
    return text;
}

// The SQLite library's own answer on a file, read apart from the record.
inline std::string sqliteAnswer(const std::filesystem::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK) {
            int rc;
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                if (!answer.empty()) answer += "\n";
                const auto* text = sqlite3_column_text(s, 0);
                answer += text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
            }
            if (rc != SQLITE_DONE) answer += "error: " + std::string(sqlite3_errmsg(db));
        } else {
            answer = "error: " + std::string(sqlite3_errmsg(db));
        }
        sqlite3_finalize(s);
    } else {
        answer = "error: " + std::string(sqlite3_errmsg(db));
    }
    sqlite3_close(db);
    return answer;
}

// Raw SQL on a file, for a test that builds what the game never writes.
inline void sqliteRun(const std::filesystem::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

}  // namespace ravo::record::testing
