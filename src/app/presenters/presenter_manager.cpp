/*
 * Finds the views of the scenes, makes a presenter for each and either keeps the initialized pair
 * or destroys the view's object. The early and the main pass both go through CreatePresenter and
 * share _initializedViewHash, so a view bound early is skipped later. The main pass ends by
 * setting the flag that WaitForInitialize polls.
 */
#include "app/presenters/presenter_manager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace lf {
namespace {

constexpr std::string_view DebugOnlyTag = "DebugOnly";
constexpr double FrameBudgetSeconds = 0.016;

std::vector<Ref<Component>> FindViews() {
    std::vector<Ref<Component>> views;
    for (IView* view : Scenes::FindAll<IView>()) views.emplace_back(dynamic_cast<Component*>(view));
    return views;
}

}  // namespace

void PresenterManager::CreatePrePresenters() {
    for (const auto& view : FindViews()) {
        if (dynamic_cast<IPreView*>(view.Get())) CreatePresenter(dynamic_cast<IView&>(*view), *view);
    }
}

Task<> PresenterManager::CreatePresenters() {
    co_await TriggerEventAsync(OnBeforePresenterInitialized{});

    double sliceStart = Time::WorkSeconds();
    for (const auto& view : FindViews()) {
        // Checked between views, so one slow view can overrun the budget. With views of 6 ms each,
        // three make 18 ms and the fourth waits for the next frame.
        if (Time::WorkSeconds() - sliceStart > FrameBudgetSeconds) {
            co_await NextFrame();
            sliceStart = Time::WorkSeconds();
        }
        // The list was taken before the loop, and a view may have been destroyed since, for
        // instance while this waited for a frame.
        if (view) CreatePresenter(dynamic_cast<IView&>(*view), *view);
    }

    co_await TriggerEventAsync(OnPresenterInitialized{});
    co_await TriggerEventAsync(OnAfterPresenterInitialized{});
    _isInitialized = true;
}

void PresenterManager::CreatePresenter(IView& view, Component& component) {
    SceneObject& object = component.Object();
    if (_initializedViewHash.contains(&view) || object.IsDestroyed()) return;

    try {
        const PresenterType type = view.GetPresenterType();
        auto presenter = type ? type() : nullptr;
        // A view without a presenter is left in place; only a debug tag, an unsupported scene or
        // an exception leads to the Destroy below.
        if (!presenter) return;
        if (object.Tag != DebugOnlyTag && IsSupportScene(presenter->SupportScenes(), object.SceneName())) {
            view.StackQuery();
            presenter->Initialize(view);
            // Kept only after Initialize has succeeded, so OnDisable never releases a presenter
            // that failed to start.
            _presenters.push_back(std::move(presenter));
            _initializedViewHash.insert(&view);
            return;
        }
    } catch (...) {
        Log::Exception(std::current_exception(), "Binding " + object.Path());
    }
    object.Destroy();
}

void PresenterManager::DestroyPresenter(IPresenter& presenter) {
    const auto found = std::ranges::find(_presenters, &presenter, &std::unique_ptr<IPresenter>::get);
    if (found == _presenters.end()) return;
    // Moved out before Release, so a nested call for the same presenter finds nothing and returns.
    _released.push_back(std::move(*found));
    _presenters.erase(found);
    presenter.Release();
}

Task<> PresenterManager::WaitForInitialize() {
    // Holds a Ref rather than a bare this, so the test can notice that the manager is gone.
    return WaitUntil([self = Ref(*this)] {
        if (!self) throw std::logic_error("The screens' manager was destroyed before its screens were bound");
        return self->_isInitialized;
    });
}

void PresenterManager::OnDisable() {
    // The member list is emptied first, so a Release that calls DestroyPresenter neither changes
    // the list being walked nor releases twice.
    for (const auto& presenter : std::exchange(_presenters, {})) {
        Log::Guard("Releasing " + presenter->ClassName(), [&] { presenter->Release(); });
    }
    _initializedViewHash.clear();
}

}  // namespace lf
