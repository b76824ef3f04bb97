/*
 * Reads and writes one cloud save item per call through the backend client, under the caller's
 * token. Nothing is caught here, so a failure passes to the request that awaits the step.
 */
#include "online/cloud/cloud_items.h"

#include "online/library/backend_client.h"

namespace lf::cloud_items {

using nlohmann::json;

Task<std::optional<Item>> Load(std::string key, CancellationToken token) {
    json arguments;
    arguments["keys"].push_back(key);
    const json items = co_await WithCancellation(BackendClient::Get().Call("cloud.load", std::move(arguments)), token);
    const auto item = items.find(key);
    // A key without an item is no error: the caller gets nullopt.
    if (item == items.end()) co_return std::nullopt;
    co_return Item{item->at("value"), item->at("writeLock")};
}

Task<> Save(std::string key, json value, CancellationToken token) {
    json arguments;
    arguments["items"][key] = std::move(value);
    co_await WithCancellation(BackendClient::Get().Call("cloud.save", std::move(arguments)), token);
}

}  // namespace lf::cloud_items
