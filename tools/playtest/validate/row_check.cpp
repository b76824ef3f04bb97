/*
 * Tests single cells and adds a report of file, row, column and message to the shared Content when
 * one fails; each failure goes through Require. The methods are const but still change the Content
 * behind the reference: Grants and Costs collect item keys there, and Address remembers missing
 * templates.
 */
#include "playtest/validate/row_check.h"

#include "data/tables/item_tables.h"
#include "data/tables/stage_tables.h"

namespace lf::validate {

bool RowCheck::Require(bool holds, std::string_view column, std::string_view message) const {
    if (!holds) _content.Report({TablePath(_table), std::to_string(_key), std::string(column), std::string(message)});
    return holds;
}

void RowCheck::Positive(std::string_view column, double value) const { Require(value > 0, column, "must be above 0"); }

// The scale is a million, so 250000 is one chance in four. Both ends, 0 and 1000000, pass.
void RowCheck::Chance(std::string_view column, int perMillion) const {
    Require(perMillion >= 0 && perMillion <= 1'000'000, column, "must be a chance from 0 to 1000000");
}

void RowCheck::Text(std::string_view column, int key) const {
    if (!_content.Texts().Fields.contains(key)) Require(false, column, fmt::format("no text {}", key));
}

void RowCheck::Picture(std::string_view column, std::string_view name) const {
    if (!_content.HasPicture(name)) Require(false, column, fmt::format("no picture \"{}\"", name));
}

// emplace tells whether the address is new to the set, so a second row with the same missing
// template returns without a report. HasTemplate is asked first, which keeps existing templates
// out of MissingTemplates.
void RowCheck::Address(std::string_view column, std::string_view address) const {
    // Hundreds of rows share an address; the first of them says all there is to say.
    if (_content.HasTemplate(address) || !_content.MissingTemplates.emplace(address).second) return;
    Require(false, column, fmt::format("no template \"{}\"", address));
}

void RowCheck::Lock(ELockType type, int value) const {
    Require(type != ELockType::AlchemyCount && type != ELockType::AdsWatchedCount, "LockType",
            "a lock checker cannot watch this type");
    if (type == ELockType::StageClear) Refers<StageDataTable>("LockValue", value);
}

void RowCheck::Lock(ELockType type, int value, int name) const {
    Lock(type, value);
    if (type != ELockType::None) Text("LockName", name);
}

// The item is noted even if its row or its count has just been reported, so GrantedItems can hold
// a key that is not in ItemDataTable.
void RowCheck::Grants(std::string_view column, int item, std::int64_t count) const {
    Refers<ItemDataTable>(column, item);
    Require(count > 0, column, "the count must be above 0");
    _content.GrantedItems.insert(item);
}

void RowCheck::Costs(std::string_view column, int item, std::int64_t count) const {
    Refers<ItemDataTable>(column, item);
    Require(count > 0, column, "the price must be above 0");
    _content.SpentItems.insert(item);
}

}  // namespace lf::validate
