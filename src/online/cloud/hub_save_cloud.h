/*
 * Forwards the save store's calls to the UgsService of the current ClientManager, with no state or
 * checks of its own. The manager is looked up anew on each call, so this object stays usable after
 * Dispose.
 */
#pragma once

#include "data/save/save_cloud.h"
#include "online/client_manager.h"

namespace lf {

// The save store's cloud: whichever hub is the current one.
class HubSaveCloud final : public ISaveCloud {
public:
    std::string PlayerId() const override { return Ugs().PlayerId(); }
    Answer<Values> GetValues() override { return Ugs().GetValues(); }
    Answer<> SetValues(Texts texts) override { return Ugs().SetValues(std::move(texts)); }
    Answer<> DeleteValue(std::string key) override { return Ugs().DeleteValue(std::move(key)); }
    Answer<> DeleteAll() override { return Ugs().DeleteAll(); }
    Answer<> RemoveBestScore() override { return Ugs().RemoveBestScore(); }
    Answer<> DeleteAccountUgs() override { return Ugs().DeleteAccountUgs(); }
    Answer<std::string> LoggingValues(TrackingDataDTO report) override {
        return Ugs().LoggingValues(std::move(report));
    }
    Answer<std::string> OnUploadSaveDataJson(std::string json) override {
        return Ugs().OnUploadSaveDataJson(std::move(json));
    }
    // Ends the whole manager, not just its UgsService; the next call here reaches a new one.
    void Dispose() override { ClientManager::Instance().Dispose(); }

private:
    // Don't keep the reference: Dispose replaces the manager that owns it.
    static UgsService& Ugs() { return ClientManager::Instance().UgsService(); }
};

}  // namespace lf
