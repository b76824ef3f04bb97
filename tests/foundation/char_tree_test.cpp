/*
 * Checks a character tree that finds a list of words in a text, first by its matches, then by its
 * nodes, and last by the masking built on it.
 */
#include "foundation/char_tree.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

TEST(CharTreeTest, ReportsOverlappingMatchesInOrder) {
    // The repeated word and the empty one add no matches. A result is a start and a length,
    // ordered by start and then by length.
    const CharTree tree({"ab", "abc", "b", "cd", "ab", ""});
    EXPECT_EQ(tree.MatchAll("abcd"), (std::vector<MatchResult>{{0, 2}, {0, 3}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(tree.MatchAll("AB").empty());
}

TEST(CharTreeTest, WordsThatShareABeginningShareItsNodes) {
    const CharTree tree({"ab", "ac"});
    const CharTree::CharTreeNode& root = tree.Root();
    ASSERT_EQ(root.Children.size(), 1u);
    // Children and parents are held as indexes that Node turns into nodes; index 0 is the root.
    const CharTree::CharTreeNode& a = tree.Node(root.Children.at(u'a'));
    const CharTree::CharTreeNode& c = tree.Node(a.Children.at(u'c'));
    EXPECT_EQ(std::tuple(root.IsRoot(), a.IsRoot(), a.Char, a.Parent, a.Children.size(), a.IsEndOfWord),
              std::tuple(true, false, u'a', std::optional<std::size_t>(0), 2u, false));
    EXPECT_EQ(std::tuple(c.Char, &tree.Node(*c.Parent), c.IsEndOfWord), std::tuple(u'c', &a, true));
}

TEST(CharTreeTest, MasksCharactersNotBytes) {
    // Overlapping matches merge: "abc" and "cd" cover four characters of "aBcdx". A character
    // outside the matches stays whole, even one of several bytes, and a broken byte becomes one
    // replacement character.
    const struct {
        std::vector<std::string> Words;
        const char* Text;
        const char* Masked;
    } cases[] = {
        {{"ab", "abc", "cd"}, "aBcdx", "****x"},
        {{"바보"}, "😀 바보야", "😀 **야"},
        {{"ñu"}, "ÑU!", "**!"},
        {{"Ab"}, "ab", "**"},
        {{"aX", "Ab"}, "ab", "ab"},
        {{"b"},
         "\xE3"
         "b\xFF",
         "�*�"},
    };
    for (const auto& [words, text, masked] : cases) {
        EXPECT_EQ(StringExtensions::Replace(text, CharTree(words), '*', true), masked);
    }
}

}  // namespace
}  // namespace lf
