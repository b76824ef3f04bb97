/*
 * Checks the log line of an event struct: its owner's and own names, then its described fields, if
 * it has any.
 */
#include "foundation/event_text.h"

#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace lf {
namespace {

struct Owner {
    struct OnNothing {};
    struct OnLoot {
        std::vector<int> Keys;
        std::optional<int> Bonus;
        std::string Source;
    };
};
BOOST_DESCRIBE_STRUCT(Owner::OnLoot, (), (Keys, Bonus, Source))

TEST(EventTextTest, NamesTheOwnerAndShortensLongCollections) {
    EXPECT_EQ(EventTrigger::PrintLog(Owner::OnNothing{}), "[이벤트] Owner.OnNothing");
    // Seven keys print as their count and first five, and the empty optional prints as null.
    EXPECT_EQ(EventTrigger::PrintLog(Owner::OnLoot{{1, 2, 3, 4, 5, 6, 7}, {}, "box"}),
              "[이벤트] Owner.OnLoot { Keys: (7){1, 2, 3, 4, 5 ··· more}, Bonus: null, Source: box }");
}

}  // namespace
}  // namespace lf
