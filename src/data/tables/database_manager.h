#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace lf {

// A table's file is missing or faulty. The message names the file, and the rows and columns at fault.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hands out the game's tables by type. A table is read on its first request and never changes, so references to it
// and to its rows stay valid for the whole run, and a request is cheap enough for per-frame code.
class DatabaseManager {
public:
    static DatabaseManager& Instance();

    // Null when the table has no file. Throws TableError for a faulty one.
    template <class T>
    const T* GetTable() {
        return static_cast<const T*>(Find(T::Name));
    }

    // Reads the table anew and does not remember it.
    template <class T>
    static std::shared_ptr<const T> GetTableNoneCached() {
        return std::static_pointer_cast<const T>(Load(T::Name));
    }

    // For tests: answers with these rows for the rest of the run. Call it before anything has asked for the table.
    template <class T>
    const T& Substitute(const decltype(T::Fields)& fields) {
        auto table = std::make_shared<T>();
        table->Fields = fields;
        table->BuildIndexes();
        _tables[T::Name] = table;
        return *table;
    }

private:
    const void* Find(std::string_view name);
    static std::shared_ptr<const void> Load(std::string_view name);

    std::map<std::string_view, std::shared_ptr<const void>> _tables;
};

[[noreturn]] void ThrowMissingTable(std::string_view name);
[[noreturn]] void ThrowMissingRow(std::string_view tableName, int key);

// A table that must exist.
template <class T>
const T& Table() {
    const T* table = DatabaseManager::Instance().GetTable<T>();
    if (!table) ThrowMissingTable(T::Name);
    return *table;
}

// The row with this key, or null.
template <class T>
const typename T::Field* FindRow(int key) {
    return Table<T>().Fields.Find(key);
}

// A row that must exist. Throws std::out_of_range, naming table and key.
template <class T>
const typename T::Field& Row(int key) {
    const auto* row = FindRow<T>(key);
    if (!row) ThrowMissingRow(T::Name, key);
    return *row;
}

}  // namespace lf
