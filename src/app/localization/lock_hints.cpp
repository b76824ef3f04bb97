/*
 * Has the lock rules build an entry from lock and key and applies it to the label; the second
 * function passes the label's present key to the first.
 */
#include "app/localization/lock_hints.h"

#include "app/localization/localization_text_helper.h"
#include "data/rules/lock_rules.h"

namespace lf {

void SetLocalizeIDWithLockType(LocalizationTextHelper& label, int localizeKey, ELockType lockType, int lockValue) {
    if (lockType != ELockType::UpdateLock) label.Apply(GetLocalization(lockType, lockValue, localizeKey));
}

void SetFormatWithLockType(LocalizationTextHelper& label, ELockType lockType, int lockValue) {
    SetLocalizeIDWithLockType(label, label.Key(), lockType, lockValue);
}

}  // namespace lf
