#pragma once

#include <functional>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/core/scope.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object_utils.h"
#include "ui/framework/screens/base_view.h"

namespace lf {

using SceneObjectUtils::SetShow;

// The usual values of SupportScenes.
namespace screen_scenes {
inline constexpr std::string_view Gameplay = "Prototype*, Dungeon*";
inline constexpr std::string_view Stage = "Prototype*";
inline constexpr std::string_view Dungeon = "Dungeon*";
inline constexpr std::string_view Title = "CI*";
inline constexpr std::string_view All = "CI*, Prototype*, Dungeon*";
}  // namespace screen_scenes

// What all presenters share. Whatever one registers through these helpers ends when it is released, newest first, so
// few need an OnRelease.
class PresenterBase : public IPresenter {
public:
    std::string_view SupportScenes() const override { return screen_scenes::Gameplay; }
    void Initialize(IView& view) final;
    void Release() final;
    void AddDisposable(Subscription subscription) final { _scope.Add(std::move(subscription)); }

    bool IsInitialized() const { return _isInitialized; }
    // Releases this presenter before its scene ends.
    void Destroy();

protected:
    virtual void OnInitialize() = 0;
    virtual void OnRelease() {}

    // These three are Scope's.
    template <class Event, class Callback>
    void Listen(Callback callback) {
        _scope.Listen<Event>(std::move(callback));
    }
    template <class Source, class Callback>
    void Observe(const Source& source, Callback callback) {
        _scope.Observe(source, std::move(callback));
    }
    template <class Work>
    void Run(Work work) {
        _scope.Run(std::move(work));
    }
    // Listen(&MailPresenter::OnMailArrived)
    template <class Self, class Event>
    void Listen(void (Self::*handler)(const Event&)) {
        _scope.Listen(static_cast<Self*>(this), handler);
    }

    void OnClick(Button& button, std::function<void()> action);
    // On a click, and ten times a second while the control is held.
    void OnLongPress(Selectable& control, std::function<void()> action);
    // Each time the view comes into sight, or goes out of it, also with a tab or page around it. OnShown also runs at
    // once if the view is in sight.
    void OnShown(std::function<void()> action);
    void OnHidden(std::function<void()> action);
    bool IsViewInSight() const { return _view->Object().IsActiveInHierarchy(); }

    BaseView& BoundView() const { return *_view; }

private:
    virtual BaseView* Accept(IView& view) const = 0;

    Ref<BaseView> _view;
    bool _isInitialized = false;
    Scope _scope;
};

// The logic of the screen whose view is a T.
template <class T>
class Presenter : public PresenterBase {
public:
    using ViewType = T;

    T& View() const { return static_cast<T&>(BoundView()); }

private:
    BaseView* Accept(IView& view) const final { return dynamic_cast<T*>(&view); }
};

// Lets layouts name the views of these presenters, and pairs each view with its presenter.
template <class... Presenters>
void RegisterScreens(ComponentRegistry& registry) {
    const auto add = [&registry]<class P>() {
        using View = typename P::ViewType;
        registry.Add(TypeName<View>(), [](SceneObject& object, const Props&) -> Component& {
            BaseView& view = object.AddComponent<View>();
            view.SetPresenterFactory([]() -> std::unique_ptr<IPresenter> { return std::make_unique<P>(); });
            return view;
        });
    };
    (add.template operator()<Presenters>(), ...);
}

}  // namespace lf
