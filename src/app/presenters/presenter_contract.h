#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/subscription.h"

namespace lf {

class IView;

// The logic of one screen, as the PresenterManager sees it.
class IPresenter {
public:
    virtual ~IPresenter() = default;

    std::string ClassName() const;
    // Scene names separated by commas; one that ends in "*" matches every scene whose name contains the rest.
    virtual std::string_view SupportScenes() const = 0;
    // If this throws, the presenter is destroyed without a Release, and that must end all that it has registered.
    virtual void Initialize(IView& view) = 0;
    virtual void Release() = 0;
    virtual void AddDisposable(Subscription subscription) = 0;
};

// Makes one presenter of a kind, with nothing to pass: a new one on each call.
using PresenterType = std::function<std::unique_ptr<IPresenter>()>;

// The component that stands for a screen in its scene.
class IView {
public:
    virtual ~IView() = default;

    // The kind of presenter that binds this view; empty for a view that has none.
    virtual PresenterType GetPresenterType() const = 0;
    // Runs just before the presenter's Initialize.
    virtual void StackQuery() {}
};

// Marks a view that is bound as soon as its scene has loaded, so that it works during the rest of the start-up.
class IPreView {
public:
    virtual ~IPreView() = default;
};

bool IsSupportScene(std::string_view supportScenes, std::string_view scene);

}  // namespace lf
