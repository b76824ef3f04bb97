#include "battle/hero/character_player_wing.h"

#include "growth/cosmetics/character_adorn_system.h"

namespace lf {

void CharacterPlayerWing::Awake() {
    using Request = CharacterAdornSystem::OnRequestChangeWing;
    Life().Listen<Request>([this](const Request& request) { Life().Run(Swap(request.WingName)); });
}

void CharacterPlayerWing::Start() {
    auto* adorns = CharacterAdornSystem::TryGetInstance();
    const SceneObject* held = adorns ? adorns->ReattachAdorns(EAdornType::Wing, _wingParent) : nullptr;
    if (held) KeepOnly(*held);
}

Task<> CharacterPlayerWing::Swap(std::string name) {
    if (std::exchange(_isProgressing, true)) co_return;
    const Subscription evenOnFailure([this] { _isProgressing = false; });

    auto& adorns = CharacterAdornSystem::Instance();
    const SceneObject* wing = co_await adorns.SwapAdornAsync(EAdornType::Wing, _wingParent, "wings/" + name);
    if (!wing) co_return;
    KeepOnly(*wing);
    TriggerEvent(CharacterAdornSystem::OnWingChanged{name});
}

void CharacterPlayerWing::KeepOnly(const SceneObject& wing) const {
    for (SceneObject* worn : _wingParent.Children()) {
        if (worn != &wing) worn->Destroy();
    }
}

}  // namespace lf
