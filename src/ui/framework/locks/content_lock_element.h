#pragma once

#include "data/tables/content_lock_table.h"
#include "engine/canvas/button.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// Covers the control that it lies on and switches it off while a row of the content-lock table is locked. A tap on
// the cover says what opens it.
class ContentLockElement : public Widget {
public:
    explicit ContentLockElement(const Props& props);

    void SetLock(bool isLock);
    LthEntry CreateDescription() const;

private:
    void Awake() override;
    void OnEnable() override;
    void TestLock();
    template <class Event>
    void RetestOn();

    const ContentLockDataField& _row;
    Button& _lock = Find<Button>("Lock");
};

}  // namespace lf
