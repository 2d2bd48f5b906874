#include "domino/DominoGameMatchScreen.h"

#include "domino/DominoClips.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"

namespace zt {

DominoGameMatchScreen::DominoGameMatchScreen(bool mano, bool draw, bool landscape)
    : matchScreen(DominoClips::matchScreen(landscape)),
      dominoMano(mano),
      isDominoDraw(draw),
      landscape_(landscape) {
    matchScreen->stop();
    setText("totalText", GameScreen::getString("total"));
}

void DominoGameMatchScreen::setText(const std::string& name, const std::string& text) const {
    if (auto t = matchScreen->getChild<pf::TextField>(name)) t->setText(text);
}

void DominoGameMatchScreen::updatePointsAfterRefresh(int points1, int points2) {
    t1Points = points1;
    t2Points = points2;
}

void DominoGameMatchScreen::updateScore(int total1, int total2) {
    matchScreen->gotoAndStop(landscape_ ? "land" : "port");
    setText("matchPtsText", GameScreen::getString("matchPoints"));
    auto win = matchScreen->getChildByName("winText");
    if (total1 == 0 && total2 == 0) {
        t1Points = t2Points = 0;
        for (const char* name : {"t1Current", "t2Current", "t1Total", "t2Total"}) setText(name, "0");
        if (win) win->setVisible(false);
    } else {
        const int hand1 = total1 - t1Points, hand2 = total2 - t2Points;
        setText("t1Current", std::to_string(hand1));
        setText("t2Current", std::to_string(hand2));
        setText("t1Total", std::to_string(total1));
        setText("t2Total", std::to_string(total2));
        t1Points = total1;
        t2Points = total2;
        if (win) win->setVisible(true);
        setText("winText", hand1 > hand2   ? GameScreen::getString("youWon")
                           : hand2 > hand1 ? GameScreen::getString("youLose")
                                           : std::string());
    }
    // What the user's team still needs; gone once either team is there (and online, with no target).
    auto missing = matchScreen->getChildByName("missingPoints");
    const bool someoneThere = totalMatchPoints - total1 <= 0 || totalMatchPoints - total2 <= 0;
    if (missing) missing->setVisible(!someoneThere);
    if (!someoneThere)
        setText("missingPoints",
                GameScreen::getString("pointsLeft", {std::to_string(totalMatchPoints - total1)}));
}

std::string DominoGameMatchScreen::slotOf(const std::string& position) const {
    if (!dominoMano) return TableText::lowerKey(position);
    return position == "SOUTH" ? "north" : "east";
}

void DominoGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    auto holder = matchScreen->getChild<pf::DisplayObjectContainer>(slotOf(position) + "Player");
    if (!holder) return;
    if (auto name = holder->getChild<pf::TextField>("playerName")) name->setText(nick);
}

void DominoGameMatchScreen::setDominoMano(bool mano) {
    dominoMano = mano;
    if (!mano) return;
    for (const char* name : {"westPlayer", "southPlayer"})
        if (auto h = matchScreen->getChildByName(name)) h->setVisible(false);
}

}  // namespace zt
