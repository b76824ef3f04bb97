/*
 * Keeps one avatar object under the container and lets the hero's own Animator play that avatar's
 * graph. Start takes up the avatar already held, while later requests go through Swap, which
 * queues them by a pair of counters. Both paths end in Wear, which clears out the other copies and
 * initialises the character anew.
 */
#include "battle/hero/character_player_avatar.h"

#include "engine/core/waits.h"
#include "engine/world/figure.h"
#include "foundation/sequences.h"
#include "growth/cosmetics/character_adorn_system.h"
#include "kit/feedbacks.h"

namespace lf {

CharacterPlayerAvatar::CharacterPlayerAvatar(const Props& props)
    : _avatarContainer(Object().Require("Avatar")),
      _flickerDuration(props.value("flickerDuration", 0.3f)),
      _flickerColor(props.value("flickerColor", Rgb{0xff1414})),
      _flickerCount(props.value("flickerCount", 5)) {}

void CharacterPlayerAvatar::Awake() {
    // With the defaults one leg lasts 0.3 / (2 * 5) = 0.03 seconds; a count of zero gives 0
    // instead of a division by zero.
    _flickerTimes = _flickerCount > 0 ? _flickerDuration / static_cast<float>(2 * _flickerCount) : 0;
    using Request = CharacterAdornSystem::OnRequestChangeAvatar;
    Life().Listen<Request>([this](const Request& request) { Life().Run(Swap(request.AvatarName)); });
    if (const Feedbacks* hurt = Feedbacks::Below(Object(), "DamageFeedback")) {
        Life().Observe(hurt->OnPlayed, [this] { FlickerAvatar(); });
    }
}

void CharacterPlayerAvatar::Start() {
    PutOnHeldAvatar();
    // After a scene change the avatar is held again only after he has started.
    Life().Listen<CharacterAdornSystem::OnAdornsReloaded>([this](const auto&) {
        // Equal counters mean that no swap is running or waiting, so this cannot get in the way of
        // one.
        if (!_avatarInstance && _swapsEnded == _swapsAskedFor) PutOnHeldAvatar();
    });
}

void CharacterPlayerAvatar::PutOnHeldAvatar() {
    auto* adorns = CharacterAdornSystem::TryGetInstance();
    _avatarInstance = adorns ? adorns->ReattachAdorns(EAdornType::Avatar, _avatarContainer) : nullptr;
    if (_avatarInstance) Wear();
}

// A swap that fails leaves him as he was, and lets the next one go ahead.
Task<> CharacterPlayerAvatar::Swap(std::string name) {
    const int turn = _swapsAskedFor++;
    // Of two quick requests the first takes turn 0 and the second turn 1, which waits until the
    // first has raised _swapsEnded to 1.
    co_await WaitUntil([this, turn] { return _swapsEnded == turn; });
    // Runs however the coroutine ends, the early return included; without it every later turn
    // would wait forever.
    const Subscription endTurn([this] { ++_swapsEnded; });

    auto& adorns = CharacterAdornSystem::Instance();
    _avatarInstance = nullptr;
    _avatarInstance = co_await adorns.SwapAdornAsync(EAdornType::Avatar, _avatarContainer, "avatars/" + name);
    if (!_avatarInstance) co_return;
    Wear();
    TriggerEvent(CharacterAdornSystem::OnAvatarChanged{name});
}

void CharacterPlayerAvatar::Wear() {
    SceneObject& avatar = *_avatarInstance;
    for (SceneObject* worn : _avatarContainer.Children()) {
        if (worn != &avatar) worn->Destroy();
    }
    if (auto* own = avatar.GetComponent<Animator>()) {
        // The avatar's own Animator only supplies the graph; left enabled, it would run beside the
        // hero's.
        own->SetEnabled(false);
        Object().RequireComponent<Animator>().SetGraph(own->Graph());
    }
    Owner().ForceInit();
}

void CharacterPlayerAvatar::FlickerAvatar() const {
    for (auto [index, figure] : EnumerableUtils::IterateWithIndex(_avatarContainer.GetComponentsInChildren<Figure>())) {
        figure->Flash(_flickerColor, _flickerTimes * static_cast<float>(2 * _flickerCount), _flickerCount);
    }
}

}  // namespace lf
