#pragma once

#include "engine/scene/props.h"
#include "engine/scene/scene_object.h"

namespace lf {

// A flame that spirals outwards about its parent, from the bearing "angle". With "onEnable" it sets off whenever it
// is shown. Its two clips are states of an Animator on its object.
class FireTornado : public Component {
public:
    explicit FireTornado(const Props& props);

    void StartRotation(float lifeTime);
    void StartAnimation() const;
    void EndAnimation() const;

private:
    void OnEnable() override;
    void Update() override;

    float _scalarSpeed;
    float _rotSpeed;  // degrees a second
    float _firstAngle;
    bool _startsOnEnable;

    bool _isCircling = false;
    float _scalar = 1;
    float _angle = 0;
    float _age = 0;
    float _lifeTime = 0;
};

// Shrinks its object away, beginning "elapedTime" seconds after Init; with "onEnable", after it is shown.
class FadeOut : public Component {
public:
    explicit FadeOut(const Props& props);

    void Init();

private:
    void OnEnable() override;
    void Update() override;

    float _elapedTime;
    float _fadeSpeed;
    Vec3 _initScale;
    bool _startsOnEnable;

    bool _isStarted = false;
    float _timer = 0;
};

// A mark on the ground that opens and closes by the states of the Animator on its object, whose event "DeActive"
// hides it.
class SkillArea : public Component {
public:
    void OpenDecal() const;
    void CloseDecal() const;
    void DeActive() const { Object().Hide(); }

private:
    void Awake() override;
};

}  // namespace lf
