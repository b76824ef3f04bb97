/*
 * Answers the getters from a JSON object held in memory and writes it back as a whole. Creating
 * the Store reads the file. The setters and deletions go through Edit, which marks the object
 * unsaved, and Save does nothing until that mark is set.
 */
#include "engine/platform/preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/files.h"

namespace lf {
namespace {

using nlohmann::json;

constexpr std::string_view FileName = "preferences.json";

json ReadFile() {
    if (!Files::Exists(FileName)) return json::object();
    const auto text = Files::Read(FileName);
    // The last argument turns exceptions off. Malformed text then gives a discarded value, which
    // is not an object and so takes the same way out as a file holding, say, an array.
    json values = json::parse(text.value_or(""), nullptr, false);
    if (values.is_object()) return values;

    // The next Save replaces the file, so the unreadable one is put aside first.
    const auto aside = Files::KeepAside(FileName);
    Log::Warning(fmt::format("{} cannot be read, so the preferences start anew. {}", Files::PathOf(FileName).string(),
                             aside ? "It is kept as " + *aside : aside.error()));
    return json::object();
}

struct Store {
    json values = ReadFile();
};

struct Changes {
    bool areUnsaved = false;
    // Save runs every frame, and a full disk would otherwise log in every one of them.
    bool hasFailed = false;
};

// A missing key gives a null, so the getters' type checks cover missing and mistyped keys alike.
// The reference may point into the store: do not keep it over a change.
const json& At(std::string_view key) {
    static const json missing;
    const json& values = PerRun<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? missing : *found;
}

json& Edit() {
    PerRun<Changes>().areUnsaved = true;
    return PerRun<Store>().values;
}

// Setting the value already held leaves the store unmarked, so repeating it each frame causes no
// write.
void Set(std::string_view key, json value) {
    if (At(key) != value) Edit()[std::string(key)] = std::move(value);
}

}  // namespace

bool Preferences::HasKey(std::string_view key) { return !At(key).is_null(); }

int Preferences::GetInt(std::string_view key, int fallback) {
    return At(key).is_number_integer() ? At(key).get<int>() : fallback;
}

// Takes integers too: a stored 2 reads as 2.0, whereas GetInt gives its fallback for a stored 2.5.
float Preferences::GetFloat(std::string_view key, float fallback) {
    return At(key).is_number() ? At(key).get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) {
    return At(key).is_string() ? At(key).get<std::string>() : std::move(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }
void Preferences::DeleteKey(std::string_view key) { Edit().erase(std::string(key)); }
void Preferences::DeleteAll() { Edit().clear(); }

// What could not be written stays unsaved, so that the next frame or the quit tries again.
void Preferences::Save() {
    Changes& changes = PerRun<Changes>();
    if (!changes.areUnsaved) return;
    // Without the replace handler, a string that is not valid UTF-8 would make dump throw.
    const std::string text = PerRun<Store>().values.dump(2, ' ', false, json::error_handler_t::replace);
    const auto written = Files::Replace(FileName, text);
    // A full disk is the device's, and the save store tells the player of it.
    if (!written && !std::exchange(changes.hasFailed, true)) {
        Files::WasStorageFull() ? Log::Warning(written.error()) : Log::Error(written.error());
    }
    // Clears hasFailed as well, so a failure after a success is logged again.
    if (written) changes = {};
}

}  // namespace lf
