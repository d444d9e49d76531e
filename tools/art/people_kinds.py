"""The eleven pedestrian kinds: body shape, clothes, hair and extras of each."""

from dataclasses import dataclass, field


@dataclass
class Kind:
    name: str
    skin: str
    hair: str
    hair_style: str  # short spiky bald beanie long ponytail bun afro police_m police_w helmet
    shirt: str
    sleeve: str  # long | short
    legs: str  # colour of trousers, shorts, leggings or skirt
    leg_style: str  # trousers | shorts | skirt | longskirt | leggings
    shoe: str
    height: float = 1.0  # scales legs and torso
    chest: float = 1.0  # scales the torso's depth
    belly: float = 0.0  # extra bulge at the front of the torso
    head_r: float = 30.0
    limb_w: float = 16.0
    extras: set = field(default_factory=set)
    hat: str = ""  # colour of cap, beanie or helmet
    accent: str = "#ffd23f"  # tie, badge, buttons, earrings


KINDS = [
    Kind(
        "man1", skin="#f2c29b", hair="#6b4226", hair_style="short",
        shirt="#f7f4ec", sleeve="long", legs="#4a5068", leg_style="trousers",
        shoe="#3b3340", extras={"tie", "belt"}, accent="#e5484d",
    ),
    Kind(
        "man2", skin="#d9a47a", hair="#2f2a33", hair_style="spiky",
        shirt="#f28c28", sleeve="long", legs="#3d6fb6", leg_style="trousers",
        shoe="#f4f4f4", height=1.06, chest=0.9, limb_w=15, extras={"hood", "pocket"},
    ),
    Kind(
        "man3", skin="#f5cfb0", hair="#e8e8ee", hair_style="bald",
        shirt="#d9a441", sleeve="long", legs="#7a5136", leg_style="trousers",
        shoe="#4a3426", height=0.94, chest=1.08, belly=7, head_r=31,
        extras={"mustache", "glasses", "buttons"}, accent="#8a5a22",
    ),
    Kind(
        "man4", skin="#8d5a3b", hair="#2a2226", hair_style="beanie",
        shirt="#8e5bd1", sleeve="short", legs="#c9a86b", leg_style="shorts",
        shoe="#e0533d", chest=1.15, limb_w=17, extras={"beard", "stripe"}, hat="#2fb5a8",
    ),
    Kind(
        "woman1", skin="#f7d2b5", hair="#f2c14e", hair_style="long",
        shirt="#e8434f", sleeve="short", legs="#e8434f", leg_style="skirt",
        shoe="#c22f3c", height=0.98, chest=0.9, head_r=29, limb_w=14,
        extras={"lashes", "lips", "earrings", "dress"},
    ),
    Kind(
        "woman2", skin="#c98d63", hair="#4a2c1d", hair_style="ponytail",
        shirt="#ff78b4", sleeve="short", legs="#4b4a9e", leg_style="leggings",
        shoe="#f4f4f4", height=1.02, chest=0.88, head_r=29, limb_w=14,
        extras={"lashes", "lips", "stripe"}, accent="#ffffff",
    ),
    Kind(
        "woman3", skin="#f2c9ad", hair="#c9c9d6", hair_style="bun",
        shirt="#8c5bb0", sleeve="long", legs="#6b4a8c", leg_style="longskirt",
        shoe="#5a3b2a", height=0.92, chest=1.0, belly=3, head_r=29, limb_w=15,
        extras={"lashes", "glasses", "bag", "buttons"}, accent="#c0563a",
    ),
    Kind(
        "woman4", skin="#7a4a2e", hair="#2a2226", hair_style="afro",
        shirt="#ffcf3f", sleeve="short", legs="#1fa6a0", leg_style="skirt",
        shoe="#f4f4f4", height=1.0, chest=0.9, head_r=29, limb_w=14,
        extras={"lashes", "lips", "earrings"},
    ),
    Kind(
        "policeman", skin="#e8b48e", hair="#5a3a22", hair_style="police_m",
        shirt="#3c64b4", sleeve="long", legs="#1f2d55", leg_style="trousers",
        shoe="#2b2233", height=1.02, chest=1.05, limb_w=16,
        extras={"badge", "belt", "mustache", "patch"}, hat="#22366e",
    ),
    Kind(
        "policewoman", skin="#f0c3a0", hair="#9a3d22", hair_style="police_w",
        shirt="#3c64b4", sleeve="long", legs="#1f2d55", leg_style="trousers",
        shoe="#2b2233", height=0.98, chest=0.92, head_r=29, limb_w=14,
        extras={"badge", "belt", "lashes", "lips", "patch"}, hat="#22366e",
    ),
    Kind(
        "swat", skin="#d9a47a", hair="#2f2a33", hair_style="helmet",
        shirt="#2c3340", sleeve="long", legs="#3a4252", leg_style="trousers",
        shoe="#1e1a22", height=1.05, chest=1.3, limb_w=18,
        extras={"vest", "kneepads", "gloves", "stern"}, hat="#4d586e", accent="#e9edf2",
    ),
]

BY_NAME = {k.name: k for k in KINDS}
