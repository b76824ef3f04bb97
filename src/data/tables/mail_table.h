#pragma once

#include <chrono>
#include <cstdint>

#include "data/tables/completable.h"
#include "data/tables/data_table.h"

namespace lf {

// A mail that the game sends by itself.
struct MailDataField {
    int Key = 0;
    bool Activate = false;
    int Name = 0;
    EMailType Type{};
    std::int64_t SendTimeTicks = 0;  // 100 ns ticks since midnight
    ECompletionType CompletionType{};
    int CompletionValue = 0;
    int ShopID = 0;  // if not 0, shown only while this product is sold out
    int SuccessDec = 0;
    RewardMap RewardItems;

    CompletionGoal Completion() const { return {CompletionType, CompletionValue}; }

    // The time of day from which a RepeatSend mail shows.
    auto SendTime() const { return std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(SendTimeTicks); }
};
BOOST_DESCRIBE_STRUCT(MailDataField, (),
                      (Key, Activate, Name, Type, SendTimeTicks, CompletionType, CompletionValue, ShopID, SuccessDec,
                       RewardItems))

struct MailDataTable : DataTable<MailDataField> {
    static constexpr std::string_view Name = "MailDataTable";
};

}  // namespace lf
