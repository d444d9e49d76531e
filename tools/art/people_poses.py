"""Key poses of the pedestrian animations.

Limb angles are degrees from straight down, positive towards the way the figure faces (+x).
A leg is (thigh angle, knee bend); an arm is (upper arm angle, elbow bend). A knee bends the
shin backwards, an elbow bends the forearm forwards.
"""

from dataclasses import dataclass, field


@dataclass
class Pose:
    near_leg: tuple
    far_leg: tuple
    near_arm: tuple
    far_arm: tuple
    lean: float = 0  # upper body tilt, positive forwards
    tilt: float = 0  # head tilt on top of the lean
    bob: float = 0  # lift off the ground (flight of a running stride)
    dx: float = 0  # sideways shift of the whole figure
    face: str = "calm"  # calm | angry | panic | zombie
    fists: bool = False
    splats: bool = False
    marks: list = field(default_factory=list)  # anger, sweat: little effect symbols
    arms_up: bool = False  # hands raised beside the head: the near arm goes behind it


def _swap(legs_or_arms):
    a, b = legs_or_arms
    return b, a


def stand():
    return [
        Pose((4, 3), (-5, 4), (-6, 10), (5, 14)),
        Pose((4, 3), (-5, 4), (-3, 16), (3, 20), tilt=2, bob=1.5),
    ]


WALK_LEGS = [((24, 4), (-20, 14)), ((2, 4), (14, 44))]
WALK_ARMS = [((-22, 14), (22, 24)), ((-3, 12), (4, 16))]


def walk():
    frames = []
    for i in range(4):
        legs = WALK_LEGS[i % 2]
        arms = WALK_ARMS[i % 2]
        if i >= 2:
            legs, arms = _swap(legs), _swap(arms)
        frames.append(Pose(legs[0], legs[1], arms[0], arms[1], lean=2, tilt=-2 if i % 2 else 0))
    return frames


RUN_LEGS = [((28, 24), (-14, 100)), ((4, 24), (20, 100))]
RUN_ARMS = [((-38, 95), (32, 90)), ((-6, 95), (8, 95))]


def _run_frames(arms_fn, **kw):
    frames = []
    for i in range(4):
        legs = RUN_LEGS[i % 2]
        if i >= 2:
            legs = _swap(legs)
        near_arm, far_arm = arms_fn(i)
        bob = 6 if i % 2 == 0 else 0
        frames.append(Pose(legs[0], legs[1], near_arm, far_arm, bob=bob, **kw))
    return frames


def run():
    def arms(i):
        a = RUN_ARMS[i % 2]
        return _swap(a) if i >= 2 else a

    return _run_frames(arms, lean=6, tilt=-6, dx=5)


def angry():
    return [
        Pose((10, 4), (-10, 4), (38, 112), (48, 100), lean=5, tilt=4, face="angry",
             fists=True, marks=["anger"]),
        Pose((10, 4), (-10, 4), (48, 98), (34, 116), lean=4, tilt=5, bob=1.5, dx=-1.5,
             face="angry", fists=True, marks=["anger_big"]),
    ]


PANIC_ARMS = [((124, 22), (214, -16)), ((136, 14), (206, -24)), ((128, 26), (216, -12)),
              ((140, 10), (208, -22))]


def panic():
    return _run_frames(lambda i: PANIC_ARMS[i], lean=4, tilt=-8, face="panic", splats=True,
                       marks=["sweat"], arms_up=True, dx=7)


ZOMBIE_LEGS = [((12, 8), (-6, 18)), ((4, 6), (3, 34)), ((-6, 18), (12, 8)), ((3, 34), (4, 6))]
ZOMBIE_ARMS = [((84, 8), (90, 4)), ((88, 4), (84, 10)), ((82, 10), (88, 6)), ((86, 6), (80, 12))]


def zombie():
    frames = []
    for i in range(4):
        frames.append(
            Pose(ZOMBIE_LEGS[i][0], ZOMBIE_LEGS[i][1], ZOMBIE_ARMS[i][0], ZOMBIE_ARMS[i][1],
                 lean=8, tilt=12 if i % 2 == 0 else 16, dx=-14, face="zombie", splats=True)
        )
    return frames


STATES = {
    "stand": stand,
    "walk": walk,
    "run": run,
    "angry": angry,
    "panic": panic,
    "zombie": zombie,
}
