#pragma once

#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "contracts/lock_types.h"
#include "playtest/validate/content.h"

namespace lf::validate {

// Checks the cells of one row, which need not exist, and reports each fault with file, row and column.
class RowCheck {
public:
    RowCheck(Content& content, std::string_view table, int key) : _content(content), _table(table), _key(key) {}

    // Returns `holds`, so that checks which depend on it can be skipped.
    bool Require(bool holds, std::string_view column, std::string_view message) const;
    void Positive(std::string_view column, double value) const;
    void Chance(std::string_view column, int perMillion) const;

    void Text(std::string_view column, int key) const;
    void Picture(std::string_view column, std::string_view name) const;
    void Address(std::string_view column, std::string_view address) const;
    // The columns LockType and LockValue: a lock that can be watched, and whose stage exists.
    void Lock(ELockType type, int value) const;
    // The same with LockName, which only an actual lock needs.
    void Lock(ELockType type, int value, int name) const;

    // The row of another table, or null after reporting it.
    template <class T>
    const typename T::Field* Refers(std::string_view column, int key) const {
        const auto* row = _content.Table<T>().Fields.Find(key);
        if (!row) Require(false, column, fmt::format("{} has no row {}", T::Name, key));
        return row;
    }

    // An item that the player receives, or pays, in a number above 0.
    void Grants(std::string_view column, int item, std::int64_t count = 1) const;
    void Costs(std::string_view column, int item, std::int64_t count = 1) const;
    void GrantsAll(std::string_view column, const auto& rewards) const {
        for (const auto& [item, count] : rewards) Grants(column, item, count);
    }

private:
    Content& _content;
    std::string_view _table;
    int _key;
};

template <class T>
RowCheck CheckRow(Content& content, int key) {
    return {content, T::Name, key};
}

// Calls rule(row, check) for each row of a table.
template <class T>
void ForEachRow(Content& content, const auto& rule) {
    for (const auto& [key, row] : content.Table<T>().Fields) rule(row, CheckRow<T>(content, key));
}

// A row that the game's code names by its key. Null after reporting it.
template <class T>
const typename T::Field* RequireRow(Content& content, int key) {
    const auto* row = content.Table<T>().Fields.Find(key);
    CheckRow<T>(content, key).Require(row != nullptr, "Key", "the game needs this row");
    return row;
}

// The table has rows, and its keys run from 1 upward in order.
template <class T>
void RequireKeysFromOne(Content& content) {
    if (content.Table<T>().Fields.empty()) RequireRow<T>(content, 1);
    int previous = 0;
    ForEachRow<T>(content, [&](const auto& row, const RowCheck& check) {
        check.Require(row.Key == std::exchange(previous, row.Key) + 1, "Key", "keys must run from 1 without gaps");
    });
}

}  // namespace lf::validate
