/*
 * Takes progress through two buffers: Set puts a value in Pending, OverwriteToSaveBuffer merges it
 * into Saved, and Changed remembers the key for the cloud meanwhile. The report looks at Pending
 * alone and the JSON at Saved alone, so whether they are made before or after the merge decides
 * what they contain.
 */
#include "data/save/save_buffers.h"

#include "contracts/item_config.h"
#include "contracts/item_keys.h"
#include "contracts/save_keys.h"
#include "engine/platform/application.h"
#include "foundation/result.h"

namespace lf {
namespace {

template <class T>
IOption<T> ReadTracked(const SavedValues& values, const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    // A missing key is normal and gives an empty result, while a wrong type is an error.
    if (!found->second.Holds<T>()) throw PanicException(fmt::format("{} holds a {}", key, found->second.Type));
    return found->second.As<T>();
}

}  // namespace

// The pointer leads into a buffer, so a later Set, Erase or merge of that key can change or end
// what it points to.
const SavedValue* SaveBuffers::Find(std::string_view key, std::string_view type) const {
    for (const SavedValues* buffer : {&Pending, &Saved}) {
        const auto found = buffer->find(key);
        if (found != buffer->end() && found->second.Type == type) return &found->second;
    }
    return nullptr;
}

void SaveBuffers::Set(const std::string& key, SavedValue value) {
    Pending.insert_or_assign(key, std::move(value));
    Changed.insert(key);
}

void SaveBuffers::Erase(const std::string& key) {
    Saved.erase(key);
    Pending.erase(key);
    Changed.erase(key);
}

void SaveBuffers::OverwriteToSaveBuffer() {
    // The values are moved out, so Pending is of no use until it is cleared. Changed stays as it
    // is, since a merge sends nothing to the cloud.
    for (auto& [key, value] : Pending) Saved.insert_or_assign(key, std::move(value));
    Pending.clear();
}

SavedValues SaveBuffers::Newest() const {
    SavedValues values = Saved;
    for (const auto& [key, value] : Pending) values.insert_or_assign(key, value);
    return values;
}

void SaveBuffers::MarkAllChanged() {
    for (const auto& entry : Saved) Changed.insert(entry.first);
}

IOption<TrackingDataDTO> SaveBuffers::CreateLoggingDto() const {
    const auto level = ReadTracked<BigWrapper>(Pending, save_keys::Level);
    const auto bestStage = ReadTracked<int>(Pending, save_keys::BestStage);
    const auto diamonds = ReadTracked<ItemConfig>(Pending, save_keys::Item(item_keys::Diamond));
    // One pending value of the three is enough for a report; the others are then left empty in it.
    if (!level && !bestStage && !diamonds) return std::nullopt;
    return TrackingDataDTO{
        Application::Version(), OptionUtils::Convert(level, &BigWrapper::ToI32), bestStage,
        OptionUtils::Convert(diamonds, [](const ItemConfig& item) { return item.Quantity.ToString(); })};
}

std::string SaveBuffers::ToJson() const {
    SaveWriter writer;
    writer.BeginObject();
    for (const auto& [key, value] : Saved) {
        writer.WriteName(key);
        SaveReader(value.Text).CopyAsJson(writer);
    }
    writer.EndObject();
    return writer.Take();
}

}  // namespace lf
