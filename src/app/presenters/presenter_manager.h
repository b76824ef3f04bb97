#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "app/presenters/presenter_contract.h"
#include "contracts/presenter_events.h"
#include "engine/scene/singleton.h"

namespace lf {

// Gives each view of the open scenes its presenter, and releases the presenters when its own scene ends. A view that
// does not belong in its scene is destroyed; so is one whose binding fails, with an error in the log.
class PresenterManager : public Singleton<PresenterManager> {
public:
    using OnBeforePresenterInitialized = presenter_events::OnBeforePresenterInitialized;
    using OnPresenterInitialized = presenter_events::OnPresenterInitialized;
    using OnAfterPresenterInitialized = presenter_events::OnAfterPresenterInitialized;

    // Binds the IPreViews at once.
    void CreatePrePresenters();
    // Binds all other views between the three events, spread over frames.
    Task<> CreatePresenters();
    void CreatePresenter(IView& view, Component& component);
    void DestroyPresenter(IPresenter& presenter);

    bool IsInitialized() const { return _isInitialized; }
    // Ends at the first update step at which the screens are bound; cancelled with the manager.
    Task<> WaitForInitialize();

private:
    void OnDisable() override;

    std::vector<std::unique_ptr<IPresenter>> _presenters;
    // A presenter that ends itself is still on the call stack, so it is freed only with the scene.
    std::vector<std::unique_ptr<IPresenter>> _released;
    std::unordered_set<const IView*> _initializedViewHash;
    bool _isInitialized = false;
};

}  // namespace lf
