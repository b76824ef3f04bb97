/*
 * Keeps a lock cover and the control beneath it in step with one row of the content-lock table.
 * The row is looked up once from the "key" prop; each relevant event then leads to SetLock, while
 * a tap on the cover raises a dialog request.
 */
#include "ui/framework/locks/content_lock_element.h"

#include "app/scenes/startup_state.h"
#include "contracts/dialog_events.h"
#include "contracts/presenter_events.h"
#include "data/rules/lock_rules.h"
#include "data/tables/database_manager.h"

namespace lf {

ContentLockElement::ContentLockElement(const Props& props)
    : _row(Row<ContentLockDataTable>(props.at("key").get<int>())) {}

void ContentLockElement::SetLock(bool isLock) {
    _lock.Object().SetActive(isLock);
    // The control is looked for on the parent object; without a Selectable there, just the cover
    // changes.
    if (auto* control = Object().Parent()->GetComponent<Selectable>()) control->SetInteractable(!isLock);
}

LthEntry ContentLockElement::CreateDescription() const {
    return GetLocalization(_row.LockType, _row.LockValue, _row.LockName);
}

void ContentLockElement::Awake() {
    Life().Observe(_lock.Clicked,
                   [this] { TriggerEvent(dialog_events::OnRequestShow{.Description = CreateDescription()}); });
}

void ContentLockElement::OnEnable() {
    WhileEnabled().Listen<presenter_events::OnPresenterInitialized>([this] { TestLock(); });
    RetestOn<progress_events::OnBestStageChanged>();
    RetestOn<progress_events::OnLevelChanged>();
    RetestOn<progress_events::OnLevelUpdated>();
    // An element enabled after loading may have missed the initialization event, so it tests at
    // once.
    if (StartupState::IsLoadCompleted()) TestLock();
}

void ContentLockElement::TestLock() { SetLock(ShouldLock(_row.LockType, _row.LockValue)); }

template <class Event>
void ContentLockElement::RetestOn() {
    WhileEnabled().Listen<Event>([this](const Event& event) {
        // An empty result means that the event does not decide this row, and the lock stays as it
        // is.
        if (const auto isLock = ShouldLock(_row.LockType, _row.LockValue, event)) SetLock(*isLock);
    });
}

}  // namespace lf
