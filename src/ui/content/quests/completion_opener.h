#pragma once

#include <string>
#include <vector>

#include "contracts/completion_types.h"
#include "ui/framework/screen.h"

namespace lf {

// An entry of the opener's layout: the `goals` (names of completion types) that are worked on at one place, and the
// elements that it `opens`, in order, to get there. With `stageOnly` it does nothing in a dungeon.
class CompletionDestination : public Component {
public:
    explicit CompletionDestination(const Props& props);

    bool Serves(ECompletionType type) const;
    void Open() const;

private:
    std::vector<ECompletionType> _goals;
    std::vector<std::string> _opens;
    bool _isStageOnly;
};

class CompletionOpenerView : public BaseView {
public:
    std::vector<CompletionDestination*> Destinations = FindAll<CompletionDestination>();
};

// Takes the player to the screen where a kind of goal is worked on, unless that is still locked.
class CompletionOpenerPresenter : public Presenter<CompletionOpenerView> {
public:
    struct OnRequestOpen {
        ECompletionType CompletionType = ECompletionType::None;
    };

private:
    void OnInitialize() override { Listen(&CompletionOpenerPresenter::Open); }
    void Open(const OnRequestOpen& request);
};

}  // namespace lf
