/*
 * Answers from the loaded settings without touching the database: Initialize accepts just the
 * configured environment, compared exactly, and Fetch hands out the version details.
 */
#include "backend/services/configuration.h"

namespace lf::backend::configuration {

nlohmann::json Initialize(Call& call) {
    const std::string environment = call.Args.Text("environment", 1, 64);
    if (environment != call.Config.Environment) {
        throw Refusal(RefusalKind::NotFound, "This backend does not serve the environment " + environment);
    }
    return nullptr;
}

nlohmann::json Fetch(Call& call) { return {{"AppVersion", call.Config.AppVersion}}; }

}  // namespace lf::backend::configuration
