#pragma once

#include <map>

#include "ui/content/attendance/attendance_page.h"

namespace lf {

class AttendanceBookTabView : public BasePopupView {
public:
    // The pages of the layout, by the book that each shows.
    const std::map<int, AttendancePage*> PageByGroup = ByGroup(FindAll<AttendancePage>());
    // Leads to the returned player's book.
    Button& EventButton = Find<Button>("Button_Returned");

private:
    static std::map<int, AttendancePage*> ByGroup(const std::vector<AttendancePage*>& pages);
};

// The monthly and the new player's book. It opens by itself when a run begins with a day to claim.
class AttendanceBookTabPresenter : public Presenter<AttendanceBookTabView> {
private:
    void OnInitialize() override;
};

class AttendanceBookReturnedPopupView : public BasePopupView {
public:
    AttendancePage& Page = Find<AttendancePage>("Page_Returned");
};

// The book for a player who has been away for more than a week.
class AttendanceBookReturnedPopupPresenter : public Presenter<AttendanceBookReturnedPopupView> {
private:
    void OnInitialize() override;
};

}  // namespace lf
