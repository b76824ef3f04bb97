/*
 * Shows one attendance book as a row of days and claims all that is due with one button. Bind must
 * come first: it sets the dot name that Refresh needs and subscribes the page to the button and to
 * the attendance system. Receive drains the claimable days, and Refresh then redraws the dot, the
 * days and the button from the system's state.
 */
#include "ui/content/attendance/attendance_page.h"

#include "app/sound/sound_type.h"
#include "content/attendance/attendance_system.h"
#include "contracts/reward_events.h"
#include "foundation/enumerable_utils.h"

namespace lf {
namespace {

constexpr int RewardTitle = 1100007;
constexpr float UncheckedAlpha = 0.3f;

}  // namespace

void AttendanceElement::SetDay(IReadonlyAttendanceGroup& book, int day) {
    // Takes the first reward without a check, so each day needs at least one.
    const auto& [item, count] = *book.Peek(day).RewardItems.begin();
    const bool isChecked = book.RewardedCount() >= day;
    // Days are claimed in order, so two counts are enough. With 3 rewarded and 2 claimable, days 1
    // to 3 are checked, 4 and 5 are highlighted, and 6 is neither.
    const bool isDue = !isChecked && day <= book.RewardedCount() + book.ClaimableCount();
    _day.SetFormat(day);
    _reward.Configure(item, count);
    SetIsCheck(isChecked);
    RectOf(*this).SetProperty("highlighted", isDue);
}

void AttendanceElement::SetIsCheck(bool isCheck) {
    _isCheck = isCheck;
    for (SceneObject* mark : _checkMarks) mark->SetActive(isCheck);
    _icon.SetTint({1, 1, 1, isCheck ? 1 : UncheckedAlpha});
}

Subscription AttendancePage::Bind(std::string dot, std::string_view parentDot) {
    _dot = std::move(dot);
    CreateRedDot(_button, _dot, parentDot);
    _bindings.Observe(_button.Clicked, [this] { Receive(); });
    _bindings.Observe(AttendanceSystem::Instance().OnRefreshed(), [this] { Refresh(); });
    Refresh();

    // The handle can outlive the page, so it checks the reference before it clears the bindings.
    return Subscription([self = Ref(*this)] {
        if (self) self->_bindings.Clear();
    });
}

void AttendancePage::Receive() {
    ItemCounts total;
    // Each call hands out one batch of rewards until it returns null. Sums them so that several
    // due days make one popup.
    while (const RewardMap* rewards = AttendanceSystem::Instance().TryCheckOut(_group)) {
        EnumerableUtils::PlusOrAdd(total, *rewards);
    }
    if (!total.empty()) {
        SoundTypeUtils::TryPlay(ESoundType::Reward);
        TriggerEvent(reward_events::OnRequestShow{LthEntry::New(RewardTitle), total});
    }
    Refresh();
}

void AttendancePage::Refresh() {
    // OnEnable can call this before Bind has named a dot; there is nothing to show until then.
    if (_dot.empty()) return;
    const AttendanceSystem& attendance = AttendanceSystem::Instance();
    SetRedDot(_dot, attendance.CanCheckOut(_group));
    // The dot is already set at this point, so it stays right while the page is hidden. OnEnable
    // catches up on the rest.
    if (!IsActiveAndEnabled()) return;

    IReadonlyAttendanceGroup& book = attendance.PeekGroup(_group);
    _elements.Resize(book.PeekLast().LoginDay);
    for (auto [index, element] : EnumerableUtils::IterateWithIndex(_elements.Shown())) element->SetDay(book, index + 1);
    _button.SetInteractable(attendance.CanCheckOut(_group));
}

}  // namespace lf
