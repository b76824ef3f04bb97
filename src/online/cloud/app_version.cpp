#include "online/cloud/app_version.h"

#include <stdexcept>

#include "online/cloud/plain_text.h"

namespace lf {
namespace {

// Cuts off and gives what stands before the separator.
std::string_view TakePart(std::string_view& text, char separator) {
    const std::string_view part = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(part.size() + 1, text.size()));
    return part;
}

int ToNumber(std::string_view part) {
    if (const auto number = plain_text::ParseInt(part)) return *number;
    throw std::invalid_argument("'" + std::string(part) + "' in a version is not a number");
}

// A version that has run out of parts goes on with zeros.
int TakeNumber(std::string_view& version) { return version.empty() ? 0 : ToNumber(TakePart(version, '.')); }

}  // namespace

bool AppVersion::IsNewerThan(std::string_view build) const {
    const bool hasHotfix = build.contains('-');
    std::string_view own = TakePart(build, '-');
    std::string_view required = Version;
    while (!own.empty() || !required.empty()) {
        const int ownNumber = TakeNumber(own);
        if (const int requiredNumber = TakeNumber(required); requiredNumber != ownNumber) {
            return requiredNumber > ownNumber;
        }
    }
    return hasHotfix && ToNumber(TakePart(build, '-')) < Hotfix;
}

}  // namespace lf
