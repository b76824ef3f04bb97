#pragma once

#include "contracts/auth_save.h"
#include "foundation/option.h"

// Keeps the sign-in record on the device, in a small private file of its own.
namespace lf::AuthSaveFile {

// Throws std::runtime_error when there is no readable record.
AuthSave LoadData();
// A damaged file reads as absent.
IOption<AuthSave> TryLoadData();
bool CanLoadData();
// Throws std::runtime_error when the file cannot be written; the earlier record then stays.
void Save(const AuthSave& record);
void Delete();

}  // namespace lf::AuthSaveFile
