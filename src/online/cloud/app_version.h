#pragma once

#include <string>
#include <string_view>

namespace lf {

// The oldest build that may still be played, as the remote configuration publishes it.
struct AppVersion {
    std::string Version;
    int Hotfix = 0;
    std::string URL;

    // `build` is like "5.3.0" or "5.3.0-2". Versions compare by number, part by part; the hotfix counts only when they
    // are equal and the build has one. Throws std::invalid_argument for a part that is no number.
    bool IsNewerThan(std::string_view build) const;
};

}  // namespace lf
