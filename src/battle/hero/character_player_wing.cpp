#include "battle/hero/character_player_wing.h"

#include "growth/cosmetics/character_adorn_system.h"

namespace lf {
namespace {

std::string AddressOf(const std::string& name) { return name.contains('/') ? name : "wings/" + name; }

}  // namespace

void CharacterPlayerWing::Awake() {
    using Request = CharacterAdornSystem::OnRequestChangeWing;
    Life().Listen<Request>([this](const Request& request) { Life().Run(Swap(request.WingName)); });
}

void CharacterPlayerWing::Start() {
    if (auto* adorns = CharacterAdornSystem::TryGetInstance()) adorns->ReattachAdorns(EAdornType::Wing, _wingParent);
}

Task<> CharacterPlayerWing::Swap(std::string name) {
    if (std::exchange(_isProgressing, true)) co_return;
    const Subscription evenOnFailure([this] { _isProgressing = false; });

    auto& adorns = CharacterAdornSystem::Instance();
    const SceneObject* wing = co_await adorns.SwapAdornAsync(EAdornType::Wing, _wingParent, AddressOf(name));
    for (SceneObject* worn : _wingParent.Children()) {
        if (worn != wing) worn->Destroy();
    }
    TriggerEvent(CharacterAdornSystem::OnWingChanged{name});
}

}  // namespace lf
