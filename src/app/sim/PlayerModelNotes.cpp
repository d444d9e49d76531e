/*
 * Renders a set of player figures as one Markdown section: an introduction, a table and a closing
 * paragraph, built up in order in a single string. The values in the table's middle column are
 * formatted from the figures passed in, while the explanations and the measured results in the
 * closing paragraph are fixed text, so a change of figures alters the former and leaves the latter
 * as written.
 */
#include "app/sim/PlayerModelNotes.h"

#include <cmath>
#include <cstdio>

namespace brimble::sim {

namespace {

// Rounds to whole milliseconds, so 0.012 gives "12 ms" and anything finer is lost in the report.
// snprintf cuts text that would not fit the buffer instead of running past it.
std::string Ms(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f ms", seconds * 1000.0);
    return text;
}

// `decimals` fills the `*` of the format as its precision: Num(0.35, 2) gives "0.35" and Num(2.5,
// 1) gives "2.5".
std::string Num(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The three cells go in unescaped, so a pipe or a line break within one would split the table row.
std::string Row(const std::string& what, const std::string& value, const std::string& why) {
    return "| " + what + " | " + value + " | " + why + " |\n";
}

}  // namespace

std::string PlayerModelNotes::Markdown(const PlayerFigures& f) {
    // The mean of an ex-Gaussian is the sum of its parts' means: 0.20 + 0.05 is shown as 250 ms.
    // It describes the draw before DrawReaction clamps it.
    const double reactionMean = f.reactionMean + f.reactionTail;
    // An exponential's standard deviation equals its mean, so the tail serves as its own spread
    // and the variances add: hypot(0.03, 0.05) is about 0.058, shown as 58 ms.
    const double reactionSpread = std::hypot(f.reactionSpread, f.reactionTail);
    std::string md = "## How the human-like player is modelled\n\n";
    md +=
        "`--player human` plays through the same on-screen buttons as the bot and with the same "
        "plan (pick a goal pedestrian, turn and boost towards it, keep clear of SWAT and of "
        "police that are not the goal), but it sees only what is on screen and has a person's "
        "eyes and hands. It acts on the street as it saw it a reaction time ago, carried on in "
        "a straight line to now: where a pedestrian will turn is not on screen, so a turn, a "
        "stop or a sudden run catches it out until it has seen it, and a turn during the drop's "
        "fall is never foreseen. Each drop, and each new pass at a target, is a new look (a "
        "new reaction time) and a new press, whose error is drawn as below. Its draws come "
        "from a generator of its own, seeded by the run's seed, so the game's own random "
        "numbers are the same whoever plays and "
        "`--player perfect` (the default of `brimble-sim play`) plays exactly as before. The "
        "figures sit in one place, `PlayerFigures` in `src/app/sim/PlayerModel.h`.\n\n";
    // The three columns here must match the three cells that Row writes, and the paragraph above
    // ends in a blank line so that the table starts on its own.
    md += "| Figure | Value | Where it comes from |\n|---|---|---|\n";
    md += Row("Visual reaction time",
              "ex-Gaussian: normal " + Ms(f.reactionMean) + " ± " + Ms(f.reactionSpread) +
                  " plus an exponential tail of mean " + Ms(f.reactionTail) + " (mean " +
                  Ms(reactionMean) + ", spread " + Ms(reactionSpread) + "), kept within " +
                  Ms(f.reactionMin) + "-" + Ms(f.reactionMax),
              "Simple visual reaction time of young adults averages about 200-250 ms with a "
              "trial-to-trial spread of a few tens of ms, longer when the player must first "
              "pick out what matters; reaction times are skewed towards slow ones, and the "
              "ex-Gaussian is the shape the reaction-time literature fits to them.");
    md += Row("Touch latency of the phone",
              "a device per run between " + Ms(f.latencyMin) + " and " + Ms(f.latencyMax) +
                  ", each touch ± " + Ms(f.latencyJitter),
              "A phone adds tens of ms between the finger and the game, varying by device. The "
              "player acts that much later on what they saw; they have learnt their device's "
              "mean, so only its jitter adds to the press error.");
    // Words the timing term of PressError. With the default figures and a closing speed of 4, the
    // time is 70 + 25 * 4 = 170 ms, and the distance 0.17 * 4 = 0.68 world units.
    md += Row("Timing error of a press",
              "± (" + Ms(f.timingFloor) + " + " + Ms(f.timingPerSpeed) +
                  " per unit/s of closing speed), shown as a distance: that time times the "
                  "speed at which bird and target close",
              "Interception (acting as a moving thing reaches a place): even experts err by a "
              "few to ten ms (a batter's sweet spot needs about ±10 ms; Tresilian, \"The "
              "Accuracy of Interceptive Action in Time and Space\", Exercise and Sport Sciences "
              "Reviews, 2004); casual players on a phone are far coarser, and the error grows "
              "as the window in which contact is possible shrinks, that is with the speed "
              "between bird and target.");
    // The chance is a fraction, so 0.15 is shown as 15 %. "As often one as the other" rests on the
    // even choice of sign in DrawPress and must change with it.
    md += Row("Early and late presses",
              Num(f.lapseChance * 100.0, 0) + " % of presses go off " + Ms(f.lapseMin) + "-" +
                  Ms(f.lapseMax) + " early or late, as often one as the other",
              "People who have learnt a rhythm act on the moment they expect rather than on "
              "what they see, so now and then they are well off, early or late.");
    md += Row("Lead of a walking target",
              "its speed misjudged by ± " + Num(f.speedJudge * 100.0, 0) +
                  " % over the time it must be foreseen (the reaction time and the fall)",
              "A target's speed is judged by eye; the longer it must be carried on, the more a "
              "small misjudgement of its speed counts.");
    md += Row("Where the drop comes down",
              "± " + Num(f.spotJudge, 2) + " world units (a pedestrian is about 0.7 wide)",
              "The game draws no aiming line: the player judges from experience how far behind "
              "the bird the drop lands, with a finger over part of the screen.");
    // The leading line break makes a blank line after the last row; without it Markdown would take
    // this paragraph for one more row of the table.
    md += "\nThe normal parts are drawn together, one standard normal a press kept within " +
          Num(f.maxSigmas, 1) +
          " deviations. The spread was set against what a screen-reading script saw in this "
          "game: pressing Space whenever a target's arrow came under the bird, 14 looks a "
          "second, never turning or boosting, it took 5, 5, 9, 9 and 11 of the pigeon's 12 "
          "drops on the first five levels of the earlier curve and lost level 40 twice. The "
          "model leads its targets, turns and boosts, so it does better than the script on "
          "the first levels (about 70 % of its drops hit there, against the script's 45-60 % "
          "and the perfect bot's 90 %) and, like it, loses the late ones often; a "
          "person is unlikely to do better than such a script there.\n\n";
    return md;
}

}  // namespace brimble::sim
