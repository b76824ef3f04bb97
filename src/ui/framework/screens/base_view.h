#pragma once

#include <functional>
#include <memory>

#include "app/presenters/presenter_contract.h"
#include "ui/framework/screens/widget.h"

namespace lf {

// The base of every view: the elements of one layout and small display operations, with no logic. Its presenter is
// the one that RegisterScreens pairs it with.
class BaseView : public Widget, public IView {
public:
    using PresenterFactory = std::unique_ptr<IPresenter> (*)();

    void SetPresenterFactory(PresenterFactory factory) { _presenterFactory = factory; }
    PresenterType GetPresenterType() const final {
        return _presenterFactory ? PresenterType(_presenterFactory) : PresenterType();
    }
    void StackQuery() final;

    // Runs just before its presenter's OnInitialize.
    virtual void Initialize() {}

private:
    PresenterFactory _presenterFactory = nullptr;
};

}  // namespace lf
