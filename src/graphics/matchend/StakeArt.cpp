/*
 * Draws the per-level artwork of the stake tables as movie clips whose frames match the level
 * indexes. The level name and colour lookups feed both clip builders, which label frame index + 1
 * with the level's name, so a clip can be moved to a level by name. Both clips are handed back
 * stopped on the first level.
 */
#include "graphics/matchend/StakeArt.h"

#include <array>

#include "graphics/util/ClipArt.h"

namespace zt {

using namespace pf;

// Returns a reference to a static string, so callers may keep it; an index outside 0 to 6 gives
// the empty string.
const std::string& StakeArt::levelName(int index) {
    static const std::array<std::string, LEVELS> names = {"RANKEADAPRO_1", "RANKEADAPRO_2", "RANKEADAPRO_3",
                                                          "RANKEADAPRO_4", "RANKEADAPRO_5", "RANKEADAPRO_6",
                                                          "RANKEADAPRO_7"};
    static const std::string none;
    return index >= 0 && index < LEVELS ? names[static_cast<size_t>(index)] : none;
}

// An index out of range falls back to the green of the lowest levels.
uint32_t StakeArt::levelColor(int index) {
    static constexpr uint32_t colors[] = {0x2E9E5B, 0x2E9E5B, 0x2F6FD6, 0x2F6FD6,
                                          0xC9423A, 0xC9423A, 0x2B2D35};
    return index >= 0 && index < LEVELS ? colors[index] : 0x2E9E5B;
}

MovieClipPtr StakeArt::levelBadge(const std::string& name, double radius) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName(name);
    mc->setTotalFrames(LEVELS);
    static const char* marks[] = {"I", "II", "I", "II", "I", "II", "\u221E"};
    for (int i = 0; i < LEVELS; ++i) {
        mc->addLabel(levelName(i), i + 1);
        auto face = std::make_shared<Sprite>();
        const uint32_t c = levelColor(i);
        // The darker full disc shows as an edge around the 0.86 face. With radius 50 the face ends
        // at 43, and the rim line, 4 wide and centred on 46.5, stays inside that edge.
        face->graphics().beginFill(ClipArt::shade(c, 0.7));
        face->graphics().drawCircle(0, 0, radius);
        face->graphics().endFill();
        face->graphics().beginFill(c);
        face->graphics().drawCircle(0, 0, radius * 0.86);
        face->graphics().endFill();
        // The gold rim of the higher levels.
        if (i >= 4) {
            face->graphics().lineStyle(radius * 0.08, ClipArt::GOLD);
            face->graphics().drawCircle(0, 0, radius * 0.93);
        }
        auto t = ClipArt::text("mark", marks[i], radius * 0.75, Palette::TEXT_ON_COLOR, true, "center");
        t->setMouseEnabled(false);
        ClipArt::centerText(*t, 0, -t->height() / 2);
        face->addChild(t);
        mc->placeChild(face, i + 1, i + 1);
    }
    mc->gotoAndStop(1);
    return mc;
}

MovieClipPtr StakeArt::coinValue(double width) {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("coin_value");
    mc->setTotalFrames(LEVELS);
    for (int i = 0; i < LEVELS; ++i) {
        mc->addLabel(levelName(i), i + 1);
        // The corner radius 28 is half the height 56, which makes the ends round.
        auto pill = ClipArt::roundRect(width, 56, 28, ClipArt::shade(levelColor(i), 1.0), 0.16);
        mc->placeChild(pill, i + 1, i + 1);
    }
    auto coin = ClipArt::coin(20);
    coin->setX(34);
    coin->setY(28);
    mc->placeChild(coin, 1, -1);
    // Starting at x 62 with width - 70 leaves 8 free on the right: a 200 wide pill has its text
    // from 62 to 192.
    auto bonus = ClipArt::text("bonus", "", 28, ClipArt::HEADER, true, "left", width - 70, 40);
    bonus->setX(62);
    bonus->setY(8);
    bonus->setMouseEnabled(false);
    mc->placeChild(bonus, 1, -1);
    mc->gotoAndStop(1);
    return mc;
}

}  // namespace zt
