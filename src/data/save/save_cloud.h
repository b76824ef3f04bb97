#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "contracts/backend_dto.h"
#include "contracts/net_error.h"
#include "engine/core/task.h"
#include "foundation/result.h"

namespace lf {

// What the save store needs of the online services. The game plugs it in with SaveManager::SetCloud.
class ISaveCloud {
public:
    template <class T = Unit>
    using Answer = Task<IResult<T, NetError>>;
    using Values = std::map<std::string, nlohmann::json>;
    using Texts = std::map<std::string, std::string>;

    virtual ~ISaveCloud() = default;

    // Of the player who is signed in.
    virtual std::string PlayerId() const = 0;

    // The player's cloud save, without the keys of the services themselves.
    virtual Answer<Values> GetValues() = 0;
    // Writes all of the texts or none.
    virtual Answer<> SetValues(Texts texts) = 0;
    virtual Answer<> DeleteValue(std::string key) = 0;
    virtual Answer<> DeleteAll() = 0;

    virtual Answer<> RemoveBestScore() = 0;
    virtual Answer<> DeleteAccountUgs() = 0;

    virtual Answer<std::string> LoggingValues(TrackingDataDTO report) = 0;
    virtual Answer<std::string> OnUploadSaveDataJson(std::string json) = 0;

    // The game is quitting, and the save is on the disk.
    virtual void Dispose() = 0;
};

}  // namespace lf
