#pragma once

#include <vector>

#include "ui/framework/screen.h"

namespace lf {

// The icon of one buff, with the minutes that it has left. It hides itself when they have run out.
class BuffSlot : public Widget {
public:
    explicit BuffSlot(const Props& props) : _key(props.at("key").get<int>()) {}

    // The buff that the slot stands for.
    int Key() const { return _key; }
    // The buff that it shows now; 0 while it shows none.
    int CurrentBuffKey() const { return _currentBuffKey; }
    // Each of these replaces what the slot showed.
    void SetBuff(int buffKey, float seconds);
    void SetBuffForever(int buffKey);
    void Clear();

private:
    Task<> CountDown(float seconds);

    int _key;
    int _currentBuffKey = 0;
    LocalizationTextHelper& _textTime = FindText("Text_Time");
    Task<> _countdown;
};

class BuffView : public BaseView {
public:
    // The (key, slot) pairs of the advertisement buffs, in layout order.
    std::vector<std::pair<int, BuffSlot*>> Slots() const;
    // The (key, slot) pairs of the hot-time buffs, whose keys start at 11.
    std::vector<std::pair<int, BuffSlot*>> HotTimeSlots() const;

private:
    std::vector<std::pair<int, BuffSlot*>> SlotsWhere(bool isHotTime) const;

    const std::vector<BuffSlot*> _allSlots = FindAll<BuffSlot>();
};

// Shows an icon for each buff that is running.
class BuffPresenter : public Presenter<BuffView> {
    void OnInitialize() override;
    void SetupSlots() const;
    static void SetupSlot(BuffSlot& slot);
};

}  // namespace lf
