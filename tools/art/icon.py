"""The game's desktop icon: the pigeon mid-flap on a round-cornered sky tile.

Drawn on a 256 x 256 view box with thicker strokes than the street art, so that it still reads
at 16 pixels; the build makes the menu's PNG sizes from it.
"""

from birds import BY_NAME, bird_group
from svg import OUTLINE, Doc, ellipse, path, rect


def icon_svg():
    doc = Doc(256, 256)
    sky = doc.linear([(0, "#7fd0ff"), (1, "#c9ecff")])
    doc.add(rect(8, 8, 240, 240, sky, OUTLINE, 10, rx=56))
    doc.add(ellipse(128, 234, 92, 12, "#5fd35a", None))
    doc.add(bird_group(BY_NAME["Pigeon"], 1, "translate(4 20) scale(0.94)"))
    # A dropping on its way down, behind the bird.
    doc.add(path("M158 164 C172 184 178 212 158 214 C138 212 144 184 158 164 Z", "#ffffff", OUTLINE, 7))
    return doc.text()


def pictures():
    yield "app_icon", icon_svg()
