/*
 * Turns a request that names a completion type into navigation. A locked type ends in a notice,
 * the two hunt types go back through BackAll, and the rest go to the destinations that serve the
 * type. Each destination reads its goals and element paths from its layout props once, at
 * construction, so the handler only has to ask and open.
 */
#include "ui/content/quests/completion_opener.h"

#include <algorithm>
#include <stdexcept>

#include <boost/describe/enum_from_string.hpp>

#include "content/completion/goal_locks.h"
#include "contracts/application_utils.h"
#include "contracts/scene_names.h"
#include "data/rules/lock_rules.h"
#include "data/tables/content_lock_table.h"
#include "data/tables/database_manager.h"
#include "engine/canvas/inspector.h"
#include "engine/scene/scenes.h"
#include "ui/framework/screens/backable_button_helper.h"
#include "ui/framework/screens/view_link.h"

namespace lf {
namespace {

constexpr int StillLockedText = 1100019;

// A type without a lock key counts as open; otherwise the type and value of its lock row decide.
bool IsLocked(ECompletionType type) {
    const auto key = ContentLockOf(type);
    if (!key) return false;
    const ContentLockDataField& lock = Row<ContentLockDataTable>(*key);
    return ShouldLock(lock.LockType, lock.LockValue);
}

}  // namespace

CompletionDestination::CompletionDestination(const Props& props)
    : _opens(props.at("opens").get<std::vector<std::string>>()), _isStageOnly(props.value("stageOnly", false)) {
    for (const std::string name : props.at("goals")) {
        // The new entry is filled in place, and an unknown name throws, so no destination exists
        // with a goal it could not read.
        if (!boost::describe::enum_from_string(name.c_str(), _goals.emplace_back())) {
            throw std::invalid_argument("There is no completion type " + name);
        }
    }
}

bool CompletionDestination::Serves(ECompletionType type) const { return std::ranges::count(_goals, type) > 0; }

void CompletionDestination::Open() const {
    if (_isStageOnly && scene_names::IsDungeon(Scenes::ActiveName())) return;
    for (const std::string& path : _opens) {
        // Each path is resolved only after the elements before it were opened.
        SceneObject& element = ViewLink::Resolve(Object(), path);
        ViewLink::Open(element);
        Inspector::ScrollIntoView(element);
    }
}

void CompletionOpenerPresenter::Open(const OnRequestOpen& request) {
    const ECompletionType type = request.CompletionType;
    if (IsLocked(type)) return ApplicationUtils::ShowNotice(StillLockedText);
    if (type == ECompletionType::HuntMonster || type == ECompletionType::HuntBoss)
        return BackableButtonHelper::BackAll();

    // The loop does not stop at the first match: every destination that serves the type opens, and
    // a type that none serves does nothing.
    for (const CompletionDestination* destination : View().Destinations) {
        if (destination->Serves(type)) destination->Open();
    }
}

}  // namespace lf
