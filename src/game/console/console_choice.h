/*
 * Holds an index into a list of texts; the arrows and a new list both go through Step, which keeps
 * the index in range and the label in line with it.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/framework/screen.h"

namespace lf {

// One of a list of options, stepped through with two arrows.
class ConsoleChoice : public Widget {
public:
    ConsoleChoice() {
        Life().Observe(Find<Button>("Previous").Clicked, [this] { Step(-1); });
        Life().Observe(Find<Button>("Next").Clicked, [this] { Step(1); });
    }

    // The list must not be empty, since Step divides by its size.
    void SetOptions(std::vector<std::string> options) {
        _options = std::move(options);
        // Stepping back by the index itself lands on 0 and refreshes the label.
        Step(-_index);
    }
    int Index() const { return _index; }
    const std::string& Text() const { return _options.at(_index); }

private:
    void Step(int by) {
        const int count = static_cast<int>(_options.size());
        // Adding count keeps the sum from going negative: back from 0 of 3 gives (0 - 1 + 3) % 3 =
        // 2.
        _index = (_index + by + count) % count;
        Find<Label>("Chosen").SetText(Text());
    }

    std::vector<std::string> _options{""};
    int _index = 0;
};

}  // namespace lf
