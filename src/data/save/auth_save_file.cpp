/*
 * Reads and writes one sign-in record under a fixed key. The three readers all go through Read,
 * which turns a failure into a message, and differ in what they make of it: an exception, an empty
 * option or false.
 */
#include "data/save/auth_save_file.h"

#include "data/save/save_file.h"

namespace lf::AuthSaveFile {
namespace {

constexpr char RecordKey[] = "AuthSave";

SaveFile File() { return SaveFileSettings::CreatePrivateSettings(save_files::SignIn); }

FileResult<AuthSave> Read() {
    const auto values = File().Read();
    if (!values) return std::unexpected(values.error());
    const auto record = values->find(RecordKey);
    // A value of another type under the key counts as no record, so As is reached only with the
    // right type.
    if (record == values->end() || !record->second.Holds<AuthSave>()) {
        return std::unexpected(fmt::format("{} holds no sign-in record", save_files::SignIn));
    }
    return record->second.As<AuthSave>();
}

}  // namespace

AuthSave LoadData() {
    const auto record = Read();
    if (!record) throw std::runtime_error(record.error());
    return *record;
}

IOption<AuthSave> TryLoadData() {
    const auto record = Read();
    return record ? IOption<AuthSave>(*record) : std::nullopt;
}

// Reads the file just as a load does, so a load that follows reads it again.
bool CanLoadData() { return Read().has_value(); }

void Save(const AuthSave& record) {
    const auto written = File().Write({{RecordKey, SavedValue::From(record)}});
    if (!written) throw std::runtime_error(written.error());
}

void Delete() { File().Delete(); }

}  // namespace lf::AuthSaveFile
