/*
 * Binds a presenter to its view and holds what it registers in one scope. Initialize accepts the
 * view, then runs the view's Initialize and OnInitialize in that order. Release runs OnRelease
 * while the scope is still alive, then ends it.
 */
#include "ui/framework/screens/presenter.h"

#include "app/presenters/presenter_manager.h"
#include "ui/framework/screens/reactive_utils.h"

namespace lf {

void PresenterBase::Initialize(IView& view) {
    _view = Accept(view);
    // A view of another type is accepted as null, and the presenter then stays uninitialized.
    if (!_view || _view->Object().IsDestroyed()) return;
    try {
        _view->Initialize();
        OnInitialize();
    } catch (...) {
        // Release returns early for a presenter that never finished, so its listeners must end
        // here.
        _scope.End();
        throw;
    }
    _isInitialized = true;
}

void PresenterBase::Release() {
    if (!_isInitialized) return;
    // Also when OnRelease throws: nothing may go on listening for a presenter that is about to be freed.
    const Subscription endScope([this] { _scope.End(); });
    OnRelease();
}

void PresenterBase::Destroy() { PresenterManager::Instance().DestroyPresenter(*this); }

void PresenterBase::OnClick(Button& button, std::function<void()> action) {
    Observe(button.Clicked, std::move(action));
}

void PresenterBase::OnLongPress(Selectable& control, std::function<void()> action) {
    AddTo(OnLongPressAsObservable(control, LongPressCooldownMs, std::move(action)), this);
}

void PresenterBase::OnShown(std::function<void()> action) {
    // Copied, not moved: the action is called once more below.
    Observe(_view->Object().OnActiveInHierarchyChanged, [action](bool isActive) {
        if (isActive) action();
    });
    if (IsViewInSight()) action();
}

void PresenterBase::OnHidden(std::function<void()> action) {
    Observe(_view->Object().OnActiveInHierarchyChanged, [action = std::move(action)](bool isActive) {
        if (!isActive) action();
    });
}

}  // namespace lf
