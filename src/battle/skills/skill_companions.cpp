/*
 * Moves, shrinks and animates the pieces that accompany a skill effect. FireTornado and FadeOut
 * work alike: a start call, or OnEnable if so configured, resets their counters and raises a flag,
 * without which Update does nothing. SkillArea has no update of its own and leaves its timing to
 * animator clips.
 */
#include "battle/skills/skill_companions.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"

namespace lf {
namespace {

constexpr float WidestCircle = 7;
constexpr float FullTurn = 360;

void PlayClip(const Component& owner, std::string_view clip) { owner.Object().RequireComponent<Animator>().Play(clip); }

}  // namespace

FireTornado::FireTornado(const Props& props)
    : _scalarSpeed(props.value("scalarSpeed", 2.5f)),
      _rotSpeed(props.value("rotSpeed", 100.0f)),
      _firstAngle(props.value("angle", 0.0f)),
      _startsOnEnable(props.value("onEnable", false)) {}

void FireTornado::StartRotation(float lifeTime) {
    Object().LocalPosition = Vec3(0);
    _scalar = 0;
    _angle = _firstAngle;
    _age = 0;
    _lifeTime = lifeTime;
    _isCircling = true;
}

void FireTornado::StartAnimation() const { PlayClip(*this, "ScaleBigger"); }

void FireTornado::EndAnimation() const { PlayClip(*this, "ScalSmaller"); }

void FireTornado::OnEnable() {
    if (_startsOnEnable) StartRotation(_lifeTime);
}

void FireTornado::Update() {
    if (!_isCircling) return;
    const float seconds = Time::DeltaTime();
    _age += seconds;
    // The radius grows from 0 until it has just passed 7, then stays: at the default speed of 2.5
    // that takes about 2.8 seconds.
    if (_scalar <= WidestCircle) _scalar += seconds * _scalarSpeed;
    _angle += seconds * _rotSpeed;
    if (_angle > FullTurn) _angle = 0;

    const float radians = glm::radians(_angle);
    // Needs a parent. The position is worked out from the parent's in each update, so the circle
    // follows it and lies flat at its height.
    Object().SetPosition(Object().Parent()->Position() + Vec3(std::cos(radians), 0, std::sin(radians)) * _scalar);
}

FadeOut::FadeOut(const Props& props)
    : _elapedTime(props.value("elapedTime", 6.0f)),
      _fadeSpeed(props.value("fadeSpeed", 5.0f)),
      _initScale(props.value("initScale", Vec3(1))),
      _startsOnEnable(props.value("onEnable", false)) {}

void FadeOut::Init() {
    Object().LocalScale = _initScale;
    _timer = 0;
    _isStarted = true;
}

void FadeOut::OnEnable() {
    if (_startsOnEnable) Init();
}

void FadeOut::Update() {
    if (!_isStarted) return;
    _timer += Time::DeltaTime();
    // Each frame takes a share of the present scale: 0.02 seconds at speed 5 leaves 1 - 0.1 = 0.9
    // of it. The clamp keeps a long frame from making the scale negative.
    if (_timer > _elapedTime) Object().LocalScale *= 1 - std::clamp(Time::DeltaTime() * _fadeSpeed, 0.0f, 1.0f);
}

void SkillArea::Awake() {
    // Held for life, because the event hides the object and the handler is needed again after the
    // next OpenDecal.
    Life().Add(Object().RequireComponent<Animator>().OnEvent("DeActive", [this] { DeActive(); }));
}

void SkillArea::OpenDecal() const {
    Object().Show();
    PlayClip(*this, "ActiveArea");
}

void SkillArea::CloseDecal() const { PlayClip(*this, "DeActiveArea"); }

}  // namespace lf
