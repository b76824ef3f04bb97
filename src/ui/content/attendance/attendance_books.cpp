#include "ui/content/attendance/attendance_books.h"

#include "content/attendance/attendance_system.h"

namespace lf {

void AttendanceBookTabPresenter::OnInitialize() {
    AddTo(View().RepeatingPage.Bind("ATTENDANCE_REPEAT_CHECK", "ATTENDANCE_REPEAT"), this);
    AddTo(View().NewPlayerPage.Bind("ATTENDANCE_NEW_CHECK", "ATTENDANCE_NEW"), this);

    const AttendanceSystem& attendance = AttendanceSystem::Instance();
    Observe(attendance.ShouldOpen(), [this] {
        if (!View().IsShow()) View().Show();
    });
    OnShown(
        [this, &attendance] { SetShow(View().EventButton, attendance.CanShow(AttendanceSystem::ReturnedPlayerBook)); });
}

void AttendanceBookReturnedPopupPresenter::OnInitialize() {
    AddTo(View().Page.Bind("attendance_returned_reward", "attendance_returned"), this);
    Observe(AttendanceSystem::Instance().ShouldOpen(), [this](int group) {
        if (group == AttendanceSystem::ReturnedPlayerBook) View().Show();
    });
}

}  // namespace lf
