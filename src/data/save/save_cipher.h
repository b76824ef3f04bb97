#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lf {

// Turns the text of a private file into its bytes and back: gzip, then AES-256-GCM.
//
//   version (1 byte) | nonce (12) | ciphertext | tag (16)
//
// The tag covers the version too, so any damage, like a wrong password, fails the whole file.
class SaveCipher {
public:
    // Derives the key, which is slow on purpose.
    explicit SaveCipher(std::string_view password);
    // For the password of this build; derived once.
    static const SaveCipher& Default();

    std::string Seal(std::string_view text) const;
    // Throws FormatError.
    std::string Open(std::string_view bytes) const;

    // From the system's generator, so it differs between devices whatever the game's seed is.
    static std::uint64_t UniqueNumber();

private:
    std::array<unsigned char, 32> _key{};
};

}  // namespace lf
