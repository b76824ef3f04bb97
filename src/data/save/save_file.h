#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/save/saved_value.h"
#include "engine/platform/files.h"

namespace lf {

class SaveCipher;

// A file of keys and typed values in the player's data folder. It is read whole and replaced whole, so it is never
// half old and half new, and a key that was left out is gone.
struct SaveFile {
    std::string Name;
    // Compresses and encrypts; without one the file is plain text.
    const SaveCipher* Cipher = nullptr;

    bool Exists() const { return Files::Exists(Name); }
    // A failure's text names the file and the reason.
    FileResult<SavedValues> Read() const;
    FileResult<> Write(const SavedValues& values) const;
    // These two log their failure. KeepAside gives the path that the file was renamed to, if it was.
    void Delete() const;
    std::optional<std::string> KeepAside() const;

    // One value in the text form of these settings, with its type; the cipher, if any, applies to whole files only.
    std::string Encode(const SavedValue& value) const { return value.ToString(); }
    // A text that is not such a form throws FormatError.
    SavedValue Decode(std::string_view text) const { return SavedValue::Parse(text); }
};

namespace SaveFileSettings {

SaveFile CreatePrivateSettings(std::string path);
SaveFile CreatePublicSettings(std::string path);

}  // namespace SaveFileSettings

namespace save_files {

inline constexpr char Guest[] = "SaveFile.es3";
inline constexpr char Backup[] = "bak.es3";
inline constexpr char CloudValues[] = "ugs.es3";
inline constexpr char SignIn[] = "auth.es3";

}  // namespace save_files
}  // namespace lf
