#pragma once

#include <string>

// The database holds no secret as it was given: passwords are salted scrypt hashes and tokens are digests.
namespace lf::backend::secrets {

std::string RandomHex(std::size_t bytes);
std::string NewToken();
std::string Digest(const std::string& token);

// The hash records its cost (log2 of scrypt's N), so the cost can be raised later.
std::string HashPassword(const std::string& password, int cost);
bool MatchesPassword(const std::string& password, const std::string& hash);

}  // namespace lf::backend::secrets
