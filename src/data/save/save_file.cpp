/*
 * Turns a settings file into typed values and back. Read takes the whole file, opens it with the
 * cipher if there is one, and parses a single object. Write builds the whole text in memory first,
 * so the file on disk is touched by one replace at the end. Read and Write return a failure to the
 * caller, while Delete and KeepAside log theirs.
 */
#include "data/save/save_file.h"

#include "data/save/save_cipher.h"
#include "engine/core/log.h"

namespace lf {
namespace {

SavedValues Parse(std::string_view text) {
    SavedValues values;
    SaveReader reader(text);
    reader.BeginObject();
    while (const auto key = reader.NextName()) {
        try {
            // A key that occurs twice keeps its last value.
            values.insert_or_assign(values.end(), *key, SavedValue::ReadFrom(reader));
        } catch (const FormatError& error) {
            // The reader knows only an offset, so the key is put in front of its reason here.
            throw FormatError(fmt::format("{}: {}", *key, error.what()));
        }
    }
    reader.ExpectEnd();
    return values;
}

}  // namespace

FileResult<SavedValues> SaveFile::Read() const {
    const auto bytes = Files::Read(Name);
    if (!bytes) return std::unexpected(bytes.error());
    try {
        // Open and Parse both report bad input by throwing FormatError, so a failed tag and
        // malformed text leave through the same returned error.
        return Parse(Cipher ? Cipher->Open(*bytes) : *bytes);
    } catch (const FormatError& error) {
        return std::unexpected(fmt::format("Cannot read {}: {}", Files::PathOf(Name).string(), error.what()));
    }
}

FileResult<> SaveFile::Write(const SavedValues& values) const {
    SaveWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : values) {
        writer.WriteName(key);
        value.WriteTo(writer);
    }
    writer.EndObject();
    return Files::Replace(Name, Cipher ? Cipher->Seal(writer.Take()) : writer.Take());
}

void SaveFile::Delete() const {
    const auto deleted = Files::Delete(Name);
    if (!deleted) Log::Error(deleted.error());
}

std::optional<std::string> SaveFile::KeepAside() const {
    const auto aside = Files::KeepAside(Name);
    if (!aside) {
        Log::Error(aside.error());
        return std::nullopt;
    }
    Log::Warning(fmt::format("The unreadable {} is kept as {}", Name, *aside));
    return Files::PathOf(*aside).string();
}

SaveFile SaveFileSettings::CreatePrivateSettings(std::string path) { return {std::move(path), &SaveCipher::Default()}; }

SaveFile SaveFileSettings::CreatePublicSettings(std::string path) { return {std::move(path)}; }

}  // namespace lf
