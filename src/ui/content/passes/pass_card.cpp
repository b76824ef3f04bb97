/*
 * Draws the state of one pass step from what the presenter sets. The free side only switches its
 * check mark, while the premium side derives its cover from two flags together, so both setters go
 * through ShowPaidCover and may be called in either order. SetBlink starts the icon tweens, and
 * StopBlinks ends them whenever the card is enabled or disabled.
 */
#include "ui/content/passes/pass_card.h"

namespace lf {

void PassCard::Awake() {
    // Brings the scene objects in line with the flags, whatever the layout had switched on.
    SetIsCheckedForFree(false);
    SetIsCheckedForPaid(false);
}

void PassCard::SetIsCheckedForFree(bool isChecked) {
    _isCheckedForFree = isChecked;
    _checkingForFree.SetActive(isChecked);
}

void PassCard::SetIsCheckedForPaid(bool isChecked) {
    _isCheckedForPaid = isChecked;
    ShowPaidCover();
}

void PassCard::SetIsDisabledForPaid(bool isDisabled) {
    _isDisabledForPaid = isDisabled;
    ShowPaidCover();
}

// Not bought gives the curtain alone, even if the claimed flag is set; bought and claimed gives
// curtain and check; bought and unclaimed gives neither.
void PassCard::ShowPaidCover() {
    _curtainForPaid.SetActive(_isCheckedForPaid || _isDisabledForPaid);
    _checkImageForPaid.SetActive(_isCheckedForPaid && !_isDisabledForPaid);
}

void PassCard::SetRewardCountForFree(int count) {
    _rewardCountForFree = count;
    _rewardForFree.SetFormat(count);
}

void PassCard::SetRewardCountForPaid(int count) {
    _rewardCountForPaid = count;
    _rewardForPaid.SetFormat(count);
}

void PassCard::SetBlink(const Motion& builder, bool includeFree, bool includePaid) {
    StopBlinks();
    const auto blink = [&builder](Tween& tween, Image& icon) {
        // One value drives red, green and blue while alpha stays 1, so the icon darkens without
        // fading: 0.6 gives 60 percent brightness.
        tween.Play(builder, [&icon](float grey) { icon.SetTint({grey, grey, grey, 1}); });
    };
    if (includeFree) blink(_blinkForFree, _iconForFree);
    if (includePaid) blink(_blinkForPaid, _iconForPaid);
    _glowForFree.SetActive(includeFree);
    _glowForPaid.SetActive(includePaid);
}

void PassCard::StopBlinks() {
    // The tweens stop before the tint is reset, as a running one would write its grey over the
    // white.
    _blinkForFree.Cancel();
    _blinkForPaid.Cancel();
    _iconForFree.SetTint(Colors::White);
    _iconForPaid.SetTint(Colors::White);
}

}  // namespace lf
