#pragma once

#include "backend/api/call.h"

// Each player's keys and JSON values. An item's write lock changes with every write of it.
namespace lf::backend::cloud_save {

nlohmann::json Load(Call& call);    // {keys?} -> {key: {value, writeLock}}
nlohmann::json Save(Call& call);    // {items: {key: value}} -> {writeLock}
nlohmann::json Delete(Call& call);  // {key, writeLock}
nlohmann::json DeleteAll(Call& call);

}  // namespace lf::backend::cloud_save
