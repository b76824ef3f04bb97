/*
 * Draws a figure as the sprites of its rig, posed, mirrored and sorted by depth. Flash, Dissolve
 * and OnShown only record when something began; Draw turns those spans into size, strength and
 * solidity on each call. The rig is fetched once the figure first comes into view.
 */
#include "engine/world/figure.h"

#include <algorithm>
#include <cmath>

#include "engine/core/tween.h"
#include "engine/scene/scene_object.h"
#include "engine/world/figure_rig.h"
#include "engine/world/world_canvas.h"

namespace lf {
namespace {

constexpr float TurnSeconds = 0.09f;
constexpr float NarrowestTurn = 0.6f;
// Facing nearly along the line of sight keeps the old side, or the figure would flip to and fro.
constexpr float LeastSideways = 0.18f;
constexpr float FlashOpacity = 0.7f;
constexpr float FaintestFlash = 0.1f;
constexpr float FlinchSquash = 0.1f;

}  // namespace

// A span of zero seconds counts as finished, so a default Span means no pop-in, flash or turn.
float Figure::Span::Progress() const {
    return Seconds > 0 ? std::min(static_cast<float>(Time::Now() - Start) / Seconds, 1.0f) : 1;
}

Figure::Figure(const Props& props)
    : _picture(props.at("picture")),
      _size(props.value("size", 3.0f)),
      _depthBias(props.value("depthBias", 0.0f)),
      _popIn{.Seconds = props.value("popIn", 0.0f)} {}

float Figure::Size() const { return _size * Object().Scale().y; }

// A call that comes too early is dropped whole: after a 0.2 second flash begun at time 10, nothing
// is taken before 10.4.
void Figure::Flash(Rgb color, float seconds, int count) {
    // It rests as long as it has shone, or a rain of blows would blot the figure out.
    if (Time::Now() < _flash.Start + 2 * _flash.Seconds) return;
    _flash = {Time::Now(), seconds};
    _flashColor = color;
    _flashCount = count;
}

void Figure::Dissolve(float seconds) { _dissolve = {Time::Now(), seconds}; }

float Figure::Solidity() const { return _dissolve ? 1 - _dissolve->Progress() : 1; }

void Figure::OnShown() {
    _popIn.Start = Time::Now();
    _flash = {};
    _dissolve.reset();
    _side = 0;
}

void Figure::Draw(WorldCanvas& canvas) {
    const Projection& camera = canvas.Camera();
    const Vec3 position = Object().Position();
    const Vec3 feet = camera.ToCamera(position);
    const float size = Size() * Ease(EEase::OutBack, _popIn.Progress());
    if (size <= 0 || !camera.Sees(feet, size * 1.2f)) return;
    if (!_rig) _rig = &FigureRig::Named(_picture);

    const float flash = FlashStrength();
    Pose pose = CurrentPose();
    // The pose is a copy, so the flinch adds to the animated squash without reaching the Animator.
    pose[RootBone].Squash += flash * FlinchSquash;

    const float pixels = size * camera.PixelsPerUnit(feet.z);
    // The columns are one box across, one box down, and the feet on the screen. A negative width
    // mirrors all the parts about the feet.
    const glm::mat3x2 toScreen(Vec2(pixels * TurnToFace(canvas), 0), Vec2(0, pixels), camera.ToScreen(feet));
    // Depth is taken at ground height, so a figure that leaves the floor keeps its place in the
    // sorting.
    const float depth = camera.ToCamera({position.x, 0, position.z}).z + _depthBias;
    const auto drawParts = [&](const SpriteStyle& style) {
        for (const auto& part : _rig->Parts()) {
            canvas.Draw(
                DrawList::Sprite{part.Sprite, toScreen * _rig->Place(part, pose), style, EDrawLayer::Standing, depth});
        }
    };

    const auto dissolved = static_cast<uint8_t>((1 - Solidity()) * SpriteStyle::DissolveSteps);
    drawParts({.Dissolved = dissolved});
    // The silhouette is drawn without a Dissolved value and would fill the gaps, so it is left out
    // once the first step has burnt away.
    if (flash > FaintestFlash && dissolved == 0) {
        drawParts({.Tint = _flashColor, .Opacity = flash * FlashOpacity, .IsSilhouette = true});
    }
}

// The Animator found last is kept while it is enabled; otherwise the search climbs from this
// object through its parents.
Pose Figure::CurrentPose() {
    for (SceneObject* above = &Object(); above && !(_animator && _animator->IsEnabled()); above = above->Parent()) {
        _animator = above->GetComponent<Animator>();
    }
    return _animator ? _animator->CurrentPose() : Pose{};
}

float Figure::FlashStrength() const {
    const float progress = _flash.Progress();
    // Each flash starts at full strength and fades. With a count of 2, progress 0.25 leaves 0.5,
    // squared to 0.25, and progress 0.5 starts the second flash at 1.
    const float left = progress < 1 ? 1 - glm::fract(progress * static_cast<float>(_flashCount)) : 0;
    return left * left;
}

// The figure's width, negative when mirrored; it narrows for a moment as it turns round.
float Figure::TurnToFace(const WorldCanvas& canvas) {
    const float sideways = canvas.Camera().DirectionToCamera(Object().Rotation() * Forward).x;
    if (_side == 0) {
        _side = sideways < 0 ? -1 : 1;
    } else if (sideways * _side < -LeastSideways) {
        _side = -_side;
        _turn = {Time::Now(), TurnSeconds};
    }
    // The side changes at once: turning from right to left jumps from 1 to -0.6, then widens to
    // -1.
    return _side * std::lerp(NarrowestTurn, 1.0f, _turn.Progress());
}

}  // namespace lf
