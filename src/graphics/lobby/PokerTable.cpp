/*
 * Labels the four colour frames and gives each a script, so that moving the clip to a colour is
 * all a caller does: the script stops it there and enterColour passes the colour on.
 */
#include "graphics/lobby/PokerTable.h"

namespace zt {

PokerTable::PokerTable() {
    setName(SYMBOL);
    addLabel("green", 1);
    addLabel("blue", 2);
    addLabel("red", 3);
    addLabel("black", 4);
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { enterColour("blue"); });
    addFrameScript(3, [this] { enterColour("red"); });
    addFrameScript(4, [this] { enterColour("black"); });
}

void PokerTable::enterColour(const std::string& colour) {
    stop();
    frameColor = colour;
    // A place without a chair clip is skipped.
    for (int i = 0; i < PLACES; ++i)
        if (auto chair = getChild<pf::MovieClip>("chair" + std::to_string(i))) chair->gotoAndStop(colour);
}

}  // namespace zt
