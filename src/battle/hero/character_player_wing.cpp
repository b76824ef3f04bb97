/*
 * Keeps one wing object under the parent: the held one from Start on, then whatever Swap loads.
 * _isProgressing lets one swap run at a time, and both paths finish in KeepCurrentWing, which
 * destroys the rest.
 */
#include "battle/hero/character_player_wing.h"

#include "growth/cosmetics/character_adorn_system.h"

namespace lf {

void CharacterPlayerWing::Awake() {
    using Request = CharacterAdornSystem::OnRequestChangeWing;
    Life().Listen<Request>([this](const Request& request) { Life().Run(Swap(request.WingName)); });
}

void CharacterPlayerWing::Start() {
    PutOnHeldWing();
    // After a scene change the wing is held again only after he has started.
    Life().Listen<CharacterAdornSystem::OnAdornsReloaded>([this](const auto&) {
        if (!_currentWing && !_isProgressing) PutOnHeldWing();
    });
}

void CharacterPlayerWing::PutOnHeldWing() {
    auto* adorns = CharacterAdornSystem::TryGetInstance();
    _currentWing = adorns ? adorns->ReattachAdorns(EAdornType::Wing, _wingParent) : nullptr;
    if (_currentWing) KeepCurrentWing();
}

Task<> CharacterPlayerWing::Swap(std::string name) {
    if (std::exchange(_isProgressing, true)) co_return;
    // Created after the early return, so a dropped request does not clear the flag of the swap
    // still running.
    const Subscription evenOnFailure([this] { _isProgressing = false; });

    auto& adorns = CharacterAdornSystem::Instance();
    _currentWing = co_await adorns.SwapAdornAsync(EAdornType::Wing, _wingParent, "wings/" + name);
    // KeepCurrentWing with no current wing would destroy every child, so a failed load must stop
    // here.
    if (!_currentWing) co_return;
    KeepCurrentWing();
    TriggerEvent(CharacterAdornSystem::OnWingChanged{name});
}

void CharacterPlayerWing::KeepCurrentWing() const {
    for (SceneObject* worn : _wingParent.Children()) {
        if (worn != _currentWing.Get()) worn->Destroy();
    }
}

}  // namespace lf
