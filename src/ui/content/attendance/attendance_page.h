#pragma once

#include <array>
#include <string>

#include "content/attendance/attendance_group.h"
#include "ui/content/shop/shop_item_slot.h"
#include "ui/framework/screen.h"

namespace lf {

// One day of an attendance book, with its first reward.
class AttendanceElement : public Widget {
public:
    void SetDay(IReadonlyAttendanceGroup& book, int day);

    // A claimed day wears its check marks over a bright icon; any other day's icon is faint.
    bool IsCheck() const { return _isCheck; }
    void SetIsCheck(bool isCheck);

private:
    LocalizationTextHelper& _day = FindText("Text_Day");
    ShopRewardItemSlot& _reward = Find<ShopRewardItemSlot>("Reward");
    Image& _icon = Find<Image>("ItemIcon");
    std::array<SceneObject*, 2> _checkMarks{&Find("RewardDay_Complete"), &Find("Focus")};
    bool _isCheck = false;
};

// The days of the book that its layout names, and the button that claims all that are due.
class AttendancePage : public Widget {
public:
    explicit AttendancePage(const Props& props) : _group(props.at("book")) {}

    // The book that the page shows.
    int Group() const { return _group; }

    // Puts this red dot on the button. The page works until the handle is gone.
    Subscription Bind(std::string dot, std::string_view parentDot);

private:
    void OnEnable() override { Refresh(); }

    void Receive();
    void Refresh();

    int _group;
    ElementPool<AttendanceElement> _elements{Find<AttendanceElement>("Day")};
    Button& _button = Find<Button>("Button_Receive");
    std::string _dot;
    Scope _bindings;
};

}  // namespace lf
