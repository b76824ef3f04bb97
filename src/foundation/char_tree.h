#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// Where a word was found, in 16-bit character units.
struct MatchResult {
    int Index = 0;
    int Count = 0;

    bool operator==(const MatchResult&) const = default;
};

// A set of forbidden words that finds all of them in a text with one walk from each start position, however many
// words it holds. Texts are UTF-8. Matches may overlap; they come by start position, then from short to long.
class CharTree {
public:
    CharTree() = default;
    explicit CharTree(const std::vector<std::string>& words);

    void AddWord(std::string_view word);

    std::vector<MatchResult> MatchAll(std::string_view text) const { return Match(text, false); }
    // Tries each character in lower case and, only when the tree has no such branch, in upper case.
    std::vector<MatchResult> MatchAllIgnoreCase(std::string_view text) const { return Match(text, true); }

    // One character of one or more words. Parent and children are places in the tree's list of nodes.
    struct CharTreeNode {
        char16_t Char = 0;  // On the edge from the parent; none at the root.
        std::optional<std::size_t> Parent;
        std::map<char16_t, std::size_t> Children;
        bool IsEndOfWord = false;

        bool IsRoot() const { return !Parent.has_value(); }
    };

    const CharTreeNode& Root() const { return _nodes.front(); }
    const CharTreeNode& Node(std::size_t place) const { return _nodes.at(place); }

private:
    std::vector<MatchResult> Match(std::string_view text, bool ignoreCase) const;
    const CharTreeNode* FindChild(const CharTreeNode& node, char16_t character) const;

    std::vector<CharTreeNode> _nodes{1};  // The root comes first; children are indices into this list.
};

namespace StringExtensions {

// The text with every character inside a match replaced by newChar.
std::string Replace(std::string_view text, const CharTree& charTree, char newChar, bool ignoreCase);

}  // namespace StringExtensions
}  // namespace lf
