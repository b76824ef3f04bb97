/*
 * Binds attendance pages to their red dots and shows the popup around them when the attendance
 * system signals it. The tab presenter walks its pages by book number and takes each page's dot
 * from a table, while the returned player's popup has one page with a fixed dot. Each binding's
 * handle goes to the presenter, since a page works only as long as its handle exists.
 */
#include "ui/content/attendance/attendance_books.h"

#include <array>
#include <string_view>
#include <utility>

#include "content/attendance/attendance_system.h"
#include "foundation/enumerable_utils.h"

namespace lf {
namespace {

// The red dot on a tab page's claim button, and its parent, by the page's book; book 0 has none.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> DotsByGroup{{
    {},
    {"ATTENDANCE_REPEAT_CHECK", "ATTENDANCE_REPEAT"},
    {"ATTENDANCE_NEW_CHECK", "ATTENDANCE_NEW"},
}};

}  // namespace

std::map<int, AttendancePage*> AttendanceBookTabView::ByGroup(const std::vector<AttendancePage*>& pages) {
    std::map<int, AttendancePage*> byGroup;
    // When two pages name the same book, emplace keeps the first, and the second is never bound
    // here.
    for (AttendancePage* page : pages) byGroup.emplace(page->Group(), page);
    return byGroup;
}

void AttendanceBookTabPresenter::OnInitialize() {
    EnumerableUtils::ForEach(View().PageByGroup, [this](int group, AttendancePage* page) {
        // at() throws for a book outside 0 to 2, so a further book in the layout needs its own
        // entry in DotsByGroup.
        const auto& [dot, parentDot] = DotsByGroup.at(group);
        AddTo(page->Bind(std::string(dot), parentDot), this);
    });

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
