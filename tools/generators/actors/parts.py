"""Shorthand for writing object templates. Components and children keep the order they are written in."""

# The side of the field that the fence stands about, as (x, z).
MAP_SIZE = [25, 75]


def thing(components, children=None, **more):
    return {**more, "components": components, **({"children": children} if children else {})}


def feedbacks(position=(0, 0, 0), **props):
    return thing({"Feedbacks": props}, position=position)


def particles(effect, **props):
    return thing({"ParticleSystem": {"effect": effect, **props}})


def trigger(radius, touches, ahead=0, height=0.6, **props):
    return {"radius": radius, "center": [0, height, ahead], "touches": [touches], **props}


def state(name, actions, *transitions):
    return {"name": name, "actions": actions, "transitions": list(transitions)}


def when(decision, to):
    return {"decision": decision, "true": to}


def unless(decision, to):
    return {"decision": decision, "false": to}


def hunter(prey, reach, leash, detection):
    """The pieces that find a target, walk up to it and strike. It is let go only at `leash`, beyond `reach`."""
    return {
        "AIActionChangeTarget": {"targets": [prey], "radius": 100, **detection},
        "AIActionMoveToTargetWithState": {"minimumDistance": 0.05},
        "AIActionLookAtTarget": {},
        "AIActionShoot": {},
        "AIDecisionTargetIsAlive": {},
        "AIDecisionDistanceToTarget": {"label": "InReach", "distance": reach},
        "AIDecisionDistanceToTarget#2": {"label": "OnLeash", "distance": leash},
    }
