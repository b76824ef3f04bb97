/*
 * Fills a slot with an item's picture, count and quality, and plays a cancellable reveal on it.
 * The Configure overloads end in ShowPicture, whose frame tint the grade reveal later reads, so a
 * slot must be configured before it is revealed. StartEffect keeps its running reveal in _reveal,
 * while a caller that awaits one of the Show methods holds that task itself. Both reveals animate
 * shared alpha or scale, and the guard from RestoreAfterReveal puts these back at the end.
 */
#include "ui/growth/slots/drawing_item_slot.h"

#include "app/sound/sound_type.h"
#include "data/tables/database_manager.h"
#include "data/tables/item_tables.h"
#include "engine/core/tween.h"
#include "growth/inventory/base_item.h"
#include "growth/sanctuary/artifact_item.h"
#include "ui/framework/display/display_utils.h"
#include "ui/framework/effects/fade.h"

namespace lf {
namespace {

constexpr double BuildUpSeconds = 2;

// Configure hides the reveal effects, so each has to be shown again before it can play visibly.
void ShowAndPlay(UiParticles& effect) {
    effect.Object().Show();
    effect.Play();
}

}  // namespace

DrawingItemSlot::DrawingItemSlot(const Props& props)
    : _duration(props.value("duration", 0.2f)),
      _alphaDuration(props.value("alphaDuration", 0.6f)),
      _scaleUpper(props.value("scaleUpper", 3.0f)) {
    // The reveal works on this slot's parts by reference, so it must not outlive the slot.
    Life().Add(Subscription([this] { _reveal.Cancel(); }));
}

ItemPicture ItemPicture::Of(int key) {
    const auto& row = Row<ItemDataTable>(key);
    return {.Icon = row.Icon, .Grade = row.Grade, .Quality = row.Quality};
}

void DrawingItemSlot::Configure(int key, const BigWrapper& count) { Configure(ItemPicture::Of(key), count); }

void DrawingItemSlot::Configure(const ItemPicture& picture, const BigWrapper& count) {
    ShowPicture(picture.Grade, picture.Icon);
    if (_textCount) {
        _textCount->SetText(count.ToUnitString());
        _textCount->Object().SetActive(count > 0);
    }
    if (_textQuility) {
        _textQuility->SetFormat(picture.Quality);
        _textQuility->Object().SetActive(picture.Quality != 0);
    }
    if (_dustUIParticles) _dustUIParticles->Object().Show();
    for (UiParticles* effect : _normalUIParticles) effect->Object().Hide();
    for (UiParticles* effect : _gradeUIParticles) effect->Object().Hide();
}

void DrawingItemSlot::Configure(const BaseItem& item, const BigWrapper& count) { Configure(item.Key(), count); }

// The item overloads also reset the dust and reveal particles; this one leaves them as they are.
void DrawingItemSlot::Configure(const ArtifactItem& artifact, const BigWrapper& count) {
    ShowPicture(artifact.Peek().Grade, artifact.Icon());
    if (_textCount) {
        _textCount->SetText(count.ToUnitString());
        _textCount->Object().Show();
    }
    if (_textQuility) _textQuility->Object().Hide();
}

void DrawingItemSlot::ShowPicture(EGrade grade, const std::string& icon) {
    _gradeFrame.SetTint(GradeUtils::GetColor(grade));
    _itemIcon.SetPicture(icon);
}

// The skip test comes first, so it applies to every grade. Without it, a grade outside both
// ranges, such as None, gets neither sound nor fade. The range tests depend on the order of
// EGrade.
Task<> DrawingItemSlot::ShowEffectByGrade(EGrade grade, bool isSkip) {
    if (isSkip) {
        co_await ShowNormalEffect();
    } else if (grade >= EGrade::Normal && grade <= EGrade::Hero) {
        SoundTypeUtils::TryPlay(ESoundType::Draw);
        co_await ShowNormalEffect();
    } else if (grade >= EGrade::Legend && grade <= EGrade::Ancient) {
        SoundTypeUtils::TryPlay(ESoundType::RareDraw);
        co_await ShowGradeEffect();
    }
}

Task<> DrawingItemSlot::ShowNormalEffect() {
    const Subscription restore = RestoreAfterReveal();
    for (UiParticles* effect : _normalUIParticles) ShowAndPlay(*effect);
    co_await Fade(_canvasGroup, 0, 1, _alphaDuration);
}

// With the default props this takes 2 s of build-up, 0.2 s of scaling, 0.2 s of pause and 0.6 s of
// fading, 3 s in all. The layout must supply at least two grade effects, because at() throws for a
// missing one.
Task<> DrawingItemSlot::ShowGradeEffect() {
    const Subscription restore = RestoreAfterReveal();
    RectTransform& rect = RectOf(*this);
    // The factor multiplies the slot's own scale: with 0.5 in the layout and the default upper
    // factor of 3, it shrinks from 1.5 to 0.5.
    const Vec2 scale = rect.Scale();
    for (UiParticles* effect : _gradeUIParticles) effect->SetStartColor(_gradeFrame.Tint());

    _canvasGroup.SetAlpha(0);
    ShowAndPlay(*_gradeUIParticles.at(0));
    co_await Delay(BuildUpSeconds);
    ShowAndPlay(*_gradeUIParticles.at(1));
    co_await Animate({.From = _scaleUpper, .To = 1, .Duration = _duration, .Ease = EEase::InOutQuad},
                     [&rect, scale](float factor) { rect.SetScale(scale * factor); });
    co_await Delay(_duration);
    co_await Fade(_canvasGroup, 0, 1, _alphaDuration);
}

void DrawingItemSlot::StartEffect(EGrade grade, bool isSkip) {
    // Cancelling first lets the old guard restore the scale before the new reveal records it;
    // otherwise a half-shrunk scale could become the resting one.
    _reveal.Cancel();
    _reveal = ShowEffectByGrade(grade, isSkip).Logged();
}

// Only the emitters stop here; a reveal held in _reveal goes on with its fade and scaling.
void DrawingItemSlot::StopEffect() {
    for (UiParticles* effect : _gradeUIParticles) effect->Stop();
    for (UiParticles* effect : _normalUIParticles) effect->Stop();
}

// A reveal that is cancelled halfway must not leave the slot invisible or swollen for its next use.
Subscription DrawingItemSlot::RestoreAfterReveal() {
    // The scale is captured now, before any animation changes it. The guard may run while the slot
    // is being torn down, hence the check before touching its parts.
    return Subscription([self = Ref(*this), scale = RectOf(*this).Scale()] {
        if (!self || self->Object().IsDestroyed()) return;
        self->_canvasGroup.SetAlpha(1);
        RectOf(*self).SetScale(scale);
    });
}

}  // namespace lf
