#pragma once

#include "contracts/lock_types.h"

namespace lf {

class LocalizationTextHelper;

// Shows the hint `localizeKey` with the lock's arguments. UpdateLock has none and leaves the label as it is.
void SetLocalizeIDWithLockType(LocalizationTextHelper& label, int localizeKey, ELockType lockType, int lockValue);

// The same for the key that the label already has.
void SetFormatWithLockType(LocalizationTextHelper& label, ELockType lockType, int lockValue);

}  // namespace lf
