/*
 * Spins the roulette wheel and collects what it wins. A press starts Spin, which asks the system
 * for a row, lets TurnTo turn the wheel to it, and repeats while the box is ticked. _isSpinning
 * and the disabled buttons keep a second run from starting before the first has ended.
 */
#include "ui/content/events/roulette_popup.h"

#include <cmath>

#include "app/sound/sound_type.h"
#include "content/events/roulette_system.h"
#include "data/tables/database_manager.h"
#include "data/tables/event_tables.h"

namespace lf {
namespace {

constexpr float FullTurn = 360;
// Added to each target, so the wheel always makes several full turns before it stops.
constexpr float RunUp = 5 * FullTurn;
constexpr float TurnSeconds = 5;
constexpr double RestSeconds = 0.5;

RouletteSystem& Roulette() { return RouletteSystem::Instance(); }

}  // namespace

void RoulettePopupPresenter::OnInitialize() {
    // Table keys start at 1 and follow the order of the sectors, so the table needs a row for
    // every sector in the layout.
    for (int key = 1; ShopRewardItemSlot * sector : View().Sectors) {
        const RouletteField& row = Row<RouletteTable>(key++);
        sector->Configure(row.RewardItemKey, row.RewardCount);
    }
    View().Buttons.Bind(Roulette().LeftAdSpinCount(), Roulette().LeftFreeSpinCount(), RouletteSystem::ROULETTE_COIN_KEY,
                        "event_roulette");
    Observe(View().Buttons.OnPressed, [this](EPlayType type) { Run(Spin(type)); });
    // Spin repeats while the box is ticked, so clearing it stops the run from going on out of
    // sight.
    OnHidden([this] { View().Buttons.Repeat.SetIsOn(false); });
}

Task<> RoulettePopupPresenter::Spin(EPlayType spinType) {
    // Sets the flag and reads its old value in one step; a press during a run returns here and
    // changes nothing.
    if (std::exchange(_isSpinning, true)) co_return;
    View().Buttons.SetInteractable(false);
    Roulette().StartCollectReward();

    int spins = 0;
    do {
        const int key = co_await Roulette().TryGetSpinKey(spinType);
        if (key == RouletteSystem::NoSpin) break;
        ++spins;
        // Goes on when the turn is done or the page is out of sight, whichever comes first, so a
        // run does not wait for an animation that nobody sees.
        co_await WhenAny(Tasks(TurnTo(key), WaitUntil([this] { return !IsViewInSight(); })));
    } while (View().Buttons.Repeat.IsOn() && spinType != EPlayType::Ads);

    // A run that made no spin says why instead of opening the reward summary with nothing in it, which would report a
    // refused spin as a win.
    if (spins > 0) {
        // Plays still left after a refused advertisement spin mean that the advertisement was the
        // reason, not the count.
        Roulette().EndCollectReward();
    } else if (spinType == EPlayType::Ads && Roulette().LeftAdSpinCount().Value() > 0) {
        PlayButtons::ShowAdNotWatched();
    } else {
        PlayButtons::ShowNoPlayLeft();
    }
    View().Buttons.SetInteractable(true);
    _isSpinning = false;
}

Task<> RoulettePopupPresenter::TurnTo(int key) {
    RectTransform& wheel = View().RouletteElementsRoot;
    const float sector = FullTurn / static_cast<float>(Table<RouletteTable>().Fields.size());
    // Drops the full turns of the last spin, so the wheel turns forward again. With 8 sectors of
    // 45 degrees, key 3 ends at 90 + 1800 = 1890; the next spin starts from 90, and for key 1 it
    // runs to 1800.
    const Motion turn{.From = std::fmod(wheel.Rotation(), FullTurn),
                      .To = sector * static_cast<float>(key - 1) + RunUp,
                      .Duration = TurnSeconds,
                      .Ease = EEase::OutCubic};
    co_await Animate(turn, [&wheel, sector](float angle) {
        // The pointer clicks over each peg.
        if (std::lround(angle / sector) > std::lround(wheel.Rotation() / sector)) {
            SoundTypeUtils::TryPlay(ESoundType::Click);
        }
        wheel.SetRotation(angle);
    });

    View().SpinCompleteEffect.Play();
    SoundTypeUtils::TryPlay(ESoundType::Draw);
    // Holds the task until the effect has played out, plus a short rest, so that a repeated spin
    // does not cut it off.
    co_await Delay(RectOf(View().SpinCompleteEffect).NumberProperty("duration") + RestSeconds);
}

}  // namespace lf
