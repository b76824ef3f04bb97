#pragma once

#include "ui/framework/screens/presenter.h"

namespace lf {

class NetworkWaitView : public BaseView {};

// Covers the game while the device is offline.
class NetworkWaitPresenter : public Presenter<NetworkWaitView> {
public:
    std::string_view SupportScenes() const override { return screen_scenes::All; }

private:
    void OnInitialize() override;
};

class LoadingRectView : public BaseView {};

// Covers the game on request.
class LoadingRectPresenter : public Presenter<LoadingRectView> {
public:
    struct OnShowLoadingRect {};
    struct OnHideLoadingRect {};

private:
    void OnInitialize() override;
};

}  // namespace lf
