#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ravo::record {

// A prepared statement kept for the connection's life; each use binds,
// steps and is reset, so the next use finds it clean.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    // SQLITE_OK or the error of preparing it.
    int prepare(sqlite3* db, std::string_view sql)
    {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_,
                                  nullptr);
    }

    // Binding, from 1.
    Statement& bindNull(int i)
    {
        sqlite3_bind_null(stmt_, i);
        return *this;
    }
    Statement& bind(int i, std::int64_t v)
    {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Statement& bind(int i, std::string_view v)
    {
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    template <typename T>
    Statement& bind(int i, const std::optional<T>& v)
    {
        if (v) return bind(i, static_cast<std::int64_t>(*v));
        sqlite3_bind_null(stmt_, i);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error.
    int step() { return sqlite3_step(stmt_); }
    // Done with this use: the next one starts from clean bindings.
    void reset()
    {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }

    std::int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    bool isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }
    std::optional<std::int64_t> maybe(int column) const
    {
        if (isNull(column)) return std::nullopt;
        return integer(column);
    }
    std::string text(int column) const
    {
        const auto* p = sqlite3_column_text(stmt_, column);
        return p != nullptr ? std::string(reinterpret_cast<const char*>(p),
                                          static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                            : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement however the use ends.
class Use {
public:
    explicit Use(Statement& s) : s_(s) {}
    ~Use() { s_.reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    Statement* operator->() { return &s_; }

private:
    Statement& s_;
};

}  // namespace ravo::record
