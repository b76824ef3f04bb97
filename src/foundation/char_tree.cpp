/*
 * Finds every listed word in a text with a prefix tree over UTF-16 units. The nodes sit in one
 * vector and refer to each other by index, so growth does not break the links. Replace overwrites
 * what Match finds, and works on the same units because match positions count those, not bytes.
 */
#include "foundation/char_tree.h"

#include <algorithm>

#include "foundation/utf16.h"

namespace lf {

CharTree::CharTree(const std::vector<std::string>& words) {
    for (const std::string& word : words) AddWord(word);
}

void CharTree::AddWord(std::string_view word) {
    std::size_t node = 0;
    for (const char16_t character : ToUtf16(word)) {
        const std::size_t parent = node;
        // Offers the next free index, which is kept only if the child is new. After "ab" fills
        // nodes 1 and 2, "ac" reuses 1 and adds 3.
        node = _nodes[parent].Children.try_emplace(character, _nodes.size()).first->second;
        if (node == _nodes.size()) _nodes.push_back({.Char = character, .Parent = parent});
    }
    // An empty word marks the root, which Match never reports, since it tests children only.
    _nodes[node].IsEndOfWord = true;
}

std::vector<MatchResult> CharTree::Match(std::string_view text, bool ignoreCase) const {
    const std::u16string units = ToUtf16(text);
    std::vector<MatchResult> matches;
    for (std::size_t start = 0; start < units.size(); ++start) {
        const CharTreeNode* node = &_nodes.front();
        for (std::size_t i = start; i < units.size(); ++i) {
            const CharTreeNode* child = FindChild(*node, ignoreCase ? ToLower(units[i]) : units[i]);
            if (!child && ignoreCase) child = FindChild(*node, ToUpper(units[i]));
            if (!child) break;
            // The walk goes on after a hit: with "ab" and "abc" listed, the text "abc" yields
            // both.
            if (child->IsEndOfWord) matches.push_back({static_cast<int>(start), static_cast<int>(i - start + 1)});
            node = child;
        }
    }
    return matches;
}

const CharTree::CharTreeNode* CharTree::FindChild(const CharTreeNode& node, char16_t character) const {
    const auto child = node.Children.find(character);
    return child == node.Children.end() ? nullptr : &_nodes[child->second];
}

std::string StringExtensions::Replace(std::string_view text, const CharTree& charTree, char newChar, bool ignoreCase) {
    const auto matches = ignoreCase ? charTree.MatchAllIgnoreCase(text) : charTree.MatchAll(text);
    if (matches.empty()) return std::string(text);

    std::u16string units = ToUtf16(text);
    // Overlapping matches merely fill some units twice.
    for (const MatchResult& match : matches) std::fill_n(units.begin() + match.Index, match.Count, newChar);
    return ToUtf8(units);
}

}  // namespace lf
