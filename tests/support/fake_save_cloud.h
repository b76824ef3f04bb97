/*
 * Keeps players' saves in a map and plays the cloud for tests. The operations that return an
 * Answer go through Reply, directly or by way of Do: it waits, gives the error listed in Failures
 * under the operation's name, or else runs the stored action. Batches, Reports and Uploaded record
 * what succeeded.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/save/save_cloud.h"
#include "engine/core/waits.h"

namespace lf {

// The cloud saves of all players, in memory. Answers take half a second of real time.
class FakeSaveCloud final : public ISaveCloud {
public:
    std::string Player = "first";
    std::map<std::string, Values> Saves;
    // By the name of the operation.
    std::map<std::string, NetError> Failures;

    std::vector<Texts> Batches;
    std::vector<TrackingDataDTO> Reports;
    std::string Uploaded;

    std::string PlayerId() const override { return Player; }

    Answer<Values> GetValues() override {
        // Reads Player when the answer is due, not at the call, and a player without a save gets
        // an empty one.
        return Reply<Values>("GetValues", [this] { return Saves[Player]; });
    }
    Answer<> SetValues(Texts texts) override {
        // Copies the texts, since the action runs after the wait. The batch is merged: saving key
        // A and then key B leaves both.
        return Do("SetValues", [this, texts] {
            Batches.push_back(texts);
            for (const auto& [key, text] : texts) Saves[Player][key] = text;
        });
    }
    Answer<> DeleteValue(std::string key) override {
        return Do("DeleteValue", [this, key] { Saves[Player].erase(key); });
    }
    Answer<> DeleteAll() override {
        return Do("DeleteAll", [this] { Saves.erase(Player); });
    }
    Answer<> RemoveBestScore() override {
        return Do("RemoveBestScore", [] {});
    }
    Answer<> DeleteAccountUgs() override {
        return Do("DeleteAccountUgs", [this] { Saves.erase(Player); });
    }
    Answer<std::string> LoggingValues(TrackingDataDTO report) override {
        return Do<std::string>("LoggingValues", [this, report] { Reports.push_back(report); });
    }
    Answer<std::string> OnUploadSaveDataJson(std::string json) override {
        return Do<std::string>("OnUploadSaveDataJson", [this, json] { Uploaded = json; });
    }
    void Dispose() override {}

private:
    template <class T>
    Answer<T> Reply(std::string operation, std::function<T()> answer) {
        co_await DelayReal(0.5);
        // Checked before the action, so a failed operation changes nothing. A failure set during
        // the wait still counts.
        if (Failures.contains(operation)) co_return Error{Failures.at(operation)};
        co_return Ok{answer()};
    }

    template <class T = Unit>
    Answer<T> Do(std::string operation, std::function<void()> action) {
        // Success carries an empty value of the type, for LoggingValues an empty string.
        return Reply<T>(std::move(operation), [action] {
            action();
            return T{};
        });
    }
};

}  // namespace lf
