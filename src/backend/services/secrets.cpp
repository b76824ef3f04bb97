/*
 * Makes random tokens and the one-way forms in which secrets are stored. Passwords go through
 * salted scrypt, slow by design, and the result carries its own salt and cost for checking later.
 * Tokens get a plain SHA-256 digest.
 */
#include "backend/services/secrets.h"

#include <array>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace lf::backend::secrets {
namespace {

constexpr std::size_t TokenBytes = 32;
constexpr std::size_t SaltBytes = 16;
constexpr std::uint64_t BlockSize = 8;
// Scrypt needs about 1024 bytes times 2^cost with this block size: 32 MiB at cost 15 and 512 MiB
// at 19. Cost 20 goes just over the limit, and Scrypt throws.
constexpr std::uint64_t MaxMemory = 1 << 30;

std::string ToHex(std::span<const unsigned char> bytes) {
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) text.append({Digits[byte >> 4], Digits[byte & 15]});
    return text;
}

const unsigned char* Bytes(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// The salt is used as its hex text, not decoded, both when hashing and when checking. It contains
// no spaces, so the stored fields can be split at them again.
std::string Scrypt(const std::string& password, const std::string& salt, int cost) {
    std::array<unsigned char, 32> key{};
    if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), std::uint64_t{1} << cost, BlockSize,
                       1, MaxMemory, key.data(), key.size()) != 1) {
        throw std::runtime_error("scrypt failed");
    }
    return fmt::format("scrypt {} {} {}", cost, salt, ToHex(key));
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
    return ToHex(random);
}

std::string NewToken() { return RandomHex(TokenBytes); }

// Equal tokens must give equal digests, because rows are looked up by digest; a salt would prevent
// that. The tokens from NewToken are 32 random bytes, too many to guess from a digest.
std::string Digest(const std::string& token) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(token), token.size(), digest.data());
    return ToHex(digest);
}

std::string HashPassword(const std::string& password, int cost) { return Scrypt(password, RandomHex(SaltBytes), cost); }

bool MatchesPassword(const std::string& password, const std::string& hash) {
    std::string scheme;
    std::string salt;
    int cost = 0;
    // An empty or malformed hash matches no password.
    if (std::istringstream fields(hash); !(fields >> scheme >> cost >> salt)) return false;
    // The cost comes from the stored hash, not from the settings, so old passwords still match
    // after the configured cost changes.
    const std::string candidate = Scrypt(password, salt, cost);
    // The whole text is compared, so a hash with another scheme name fails here. Equal sizes are
    // needed first, as CRYPTO_memcmp reads the same length from both; its time does not depend on
    // where they differ.
    return candidate.size() == hash.size() && CRYPTO_memcmp(candidate.data(), hash.data(), hash.size()) == 0;
}

}  // namespace lf::backend::secrets
