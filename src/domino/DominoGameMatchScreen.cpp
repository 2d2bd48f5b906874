/*
 * Fills the end-of-hand panel in one of two layouts, chosen once when the panel is made. The table
 * hands in running totals, and the points of the hand come out as the difference from the totals
 * remembered by the last call, so a score update belongs once to each hand. After a rebuild the
 * remembered totals are set directly, without drawing. Names, pictures and VIP marks arrive by
 * seat and pass through slotOf and slotAvatar, which hide how the layouts name and nest their
 * children. Children are looked up by name, and one that is absent is skipped.
 */
#include "domino/DominoGameMatchScreen.h"

#include "avatar/Avatar.h"
#include "domino/DominoClips.h"
#include "game/GameType.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "utils/AppShell.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

bool DominoGameMatchScreen::isNewScreenEnabled() {
    return RemoteConfigFirebase::isConfEnabled("SHOW_NEW_DOMINO_END_MATCH_SCREEN",
                                               AppShell::getEnviroment() != "prod");
}

// The layout switch is read once into newLayout_, so a switch that changes during a game only
// reaches the next panel made. The clip and the child names used later must belong to the same
// layout.
DominoGameMatchScreen::DominoGameMatchScreen(bool mano, bool draw, bool landscape)
    : dominoMano(mano), isDominoDraw(draw), landscape_(landscape), newLayout_(isNewScreenEnabled()) {
    matchScreen =
        newLayout_ ? DominoClips::matchScreenNew(landscape, mano) : DominoClips::matchScreen(landscape, mano);
    matchScreen->stop();
    setText("totalText", GameScreen::getString("total"));
    // An upright two-seat panel goes to "portrait_mano" here. The older layout gets its frame in
    // updateScore instead, and its logo now.
    if (newLayout_)
        matchScreen->gotoAndStop(std::string(landscape ? "landscape" : "portrait") + (mano ? "_mano" : ""));
    else
        setGameLogo();
}

void DominoGameMatchScreen::setGameLogo() {
    // With both flags set the two-seat logo wins.
    const std::string game = dominoMano ? "dominomano" : isDominoDraw ? "dominodraw" : "domino";
    // Takes the former logo off first, so a repeated call replaces it instead of stacking a second
    // one.
    if (gameLogo_ && gameLogo_->parent()) gameLogo_->parent()->removeChild(gameLogo_.get());
    gameLogo_ = Screen::getGameLogoMovieClip(game);
    if (!gameLogo_) gameLogo_ = DominoClips::gameLogo(game);
    const double w = dominoMano ? 200 : 200.1, h = dominoMano ? 145.6 : 130.65;
    auto place = matchScreen->getChildByName("gameLogoPlace");
    // Measured in the panel's own coordinates because the logo is added to the panel, not to the
    // place. The box only gives the centre, while w and h limit the size. Without a place the
    // two-seat logo centres on (100, 72.8).
    const pf::Rectangle box = place ? place->getBounds(matchScreen.get()) : pf::Rectangle{0, 0, w, h};
    matchScreen->addChild(gameLogo_);
    // Within the box, keeping the logo's own proportions.
    Screen::adjustLogo(*gameLogo_, w, h, nullptr, box.x + box.width / 2, box.y + box.height / 2);
}

void DominoGameMatchScreen::setText(const std::string& name, const std::string& text) const {
    if (auto t = matchScreen->getChild<pf::TextField>(name)) t->setText(text);
}

// Sets the starting point for the next difference. After 30 and 10 here, totals of 45 and 10 show
// 15 and 0 for the hand.
void DominoGameMatchScreen::updatePointsAfterRefresh(int points1, int points2) {
    t1Points = points1;
    t2Points = points2;
}

// Shows a finished hand and then keeps its totals as the new starting point. A second call with
// the same totals would therefore show 0 for both teams.
void DominoGameMatchScreen::updateScore(int total1, int total2) {
    if (newLayout_) {
        updateScoreNew(total1, total2);
        return;
    }
    matchScreen->gotoAndStop(landscape_ ? "land" : "port");
    setText("matchPtsText", GameScreen::getString("matchPoints"));
    auto win = matchScreen->getChildByName("winText");
    // Totals of 0 and 0 count as a game with nothing scored yet, so the remembered totals go back
    // to 0 and no winner is named.
    if (total1 == 0 && total2 == 0) {
        t1Points = t2Points = 0;
        for (const char* name : {"t1Current", "t2Current", "t1Total", "t2Total"}) setText(name, "0");
        if (win) win->setVisible(false);
    } else {
        // Taken before the remembered totals move on. From 20 and 35, totals of 45 and 35 give 25
        // and 0, which reads "youWon"; equal hands leave the text empty.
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
    // With a target of 50 and totals of 30 and 45, 20 and 5 remain: the text asks for 20, and the
    // other team's 5 only decides whether the text shows.
    const bool someoneThere = totalMatchPoints - total1 <= 0 || totalMatchPoints - total2 <= 0;
    if (missing) missing->setVisible(!someoneThere);
    if (!someoneThere)
        setText("missingPoints",
                GameScreen::getString("pointsLeft", {std::to_string(totalMatchPoints - total1)}));
}

void DominoGameMatchScreen::updateScoreNew(int total1, int total2) {
    if (!landscape_) placeGameLogo();
    if (auto title = matchScreen->getChild<pf::MovieClip>("title"))
        title->gotoAndStop(ResourceBundle::getLocaleFrame());
    if (auto footer = matchScreen->getChildByName("footer")) footer->setVisible(false);
    setText("matchPtsText", GameScreen::getString("score2"));
    setText("round", ZTStringUtils::capitalize(GameScreen::getString("round")));
    setText("totalText", GameScreen::getString("gameTotal"));
    setText("us", GameScreen::getString("we"));
    setText("them", GameScreen::getString("they"));
    // Hidden before the early returns below, so a tie or a fresh game doesn't keep the last hand's
    // winner marks.
    for (const char* name : {"winners1", "winners2", "trofeu1", "trofeu2"})
        if (auto o = matchScreen->getChildByName(name)) o->setVisible(false);
    if (total1 == 0 && total2 == 0) {
        t1Points = t2Points = 0;
        for (const char* name : {"t1Current", "t2Current", "t1Total", "t2Total"}) setText(name, "0");
        return;
    }
    const int hand1 = total1 - t1Points, hand2 = total2 - t2Points;
    setText("t1Current", std::to_string(hand1));
    setText("t2Current", std::to_string(hand2));
    setText("t1Total", std::to_string(total1));
    setText("t2Total", std::to_string(total2));
    t1Points = total1;
    t2Points = total2;
    // A tie marks nobody, but it returns only after the totals are remembered, so the next hand is
    // still counted from here.
    if (hand1 == hand2) return;
    const bool first = hand1 > hand2;
    auto mark = matchScreen->getChild<pf::MovieClip>(first ? "winners1" : "winners2");
    if (mark) {
        mark->gotoAndStop(first ? 1 : 2);
        mark->setVisible(true);
        if (auto t = mark->getChild<pf::TextField>("winners"))
            t->setText(GameScreen::getString(dominoMano ? "txtWinner" : "bingoWinnners"));
    }
    if (auto trophy = matchScreen->getChildByName(first ? "trofeu1" : "trofeu2")) trophy->setVisible(true);
}

void DominoGameMatchScreen::placeGameLogo() {
    auto holder = matchScreen->getChild<pf::DisplayObjectContainer>("logo");
    if (!holder) return;
    // Read before the old logo goes, since the holder's width depends on its children; 120 stands
    // in for an empty holder.
    const double width = holder->width() > 0 ? holder->width() : 120;
    // The logo is the last child added, so with more than one child the last goes and the first
    // stays. Repeated calls don't pile logos up.
    if (holder->numChildren() > 1) holder->removeChildAt(holder->numChildren() - 1);
    auto logo =
        Screen::getGameLogoMovieClip(TableText::lowerKey(GameType::getCurrentGame().value_or("domino")));
    if (!logo) return;
    // A logo 300 wide in a holder 150 wide is scaled to 0.5. The test avoids dividing by zero.
    if (logo->width() > 0) logo->setScale(width / logo->width());
    holder->addChild(logo);
    holder->setMouseChildren(false);
}

// Only the older two-seat panel remaps: SOUTH gives "north" and any other position "east".
// Otherwise WEST simply gives "west".
std::string DominoGameMatchScreen::slotOf(const std::string& position) const {
    if (newLayout_ || !dominoMano) return TableText::lowerKey(position);
    return position == "SOUTH" ? "north" : "east";
}

// The newer layout has the picture directly on the panel, the older one inside the slot's holder.
// Callers must expect null.
std::shared_ptr<Avatar> DominoGameMatchScreen::slotAvatar(const std::string& position) const {
    const std::string slot = slotOf(position);
    if (newLayout_) return std::dynamic_pointer_cast<Avatar>(matchScreen->getChildByName(slot + "PlayerNew"));
    auto holder = matchScreen->getChild<pf::DisplayObjectContainer>(slot + "Player");
    return holder ? std::dynamic_pointer_cast<Avatar>(holder->getChildByName("avatar")) : nullptr;
}

void DominoGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    const std::string slot = slotOf(position);
    std::shared_ptr<pf::TextField> name;
    if (newLayout_) {
        name = matchScreen->getChild<pf::TextField>(slot + "Name");
    } else if (auto holder = matchScreen->getChild<pf::DisplayObjectContainer>(slot + "Player")) {
        name = holder->getChild<pf::TextField>("playerName");
    }
    if (name) name->setText(nick);
    auto avatar = slotAvatar(position);
    if (!avatar) return;
    // No press feedback on the panel's pictures: the flag goes before the feedback rule runs.
    avatar->disableClickFeedback = true;
    avatar->disableClick();
    avatar->gotoAndStop("inGame");
    avatar->loadAvatar(nick, pf::Value::null(), position);
    // In the older upright two-seat panel the picture sits above the name within the slot's
    // holder.
    if (!newLayout_ && dominoMano && !landscape_) {
        avatar->setY(-45);
        if (name) name->setY(30);
    }
}

void DominoGameMatchScreen::setPlayerImage(const Avatar& seatAvatar) {
    auto avatar = slotAvatar(seatAvatar.position);
    if (!avatar) return;
    // The picture the seat shows now: the one it was given, else the one it loaded by name.
    std::shared_ptr<pf::BitmapData> picture = seatAvatar.avatarImg;
    // Takes the first bitmap in the seat's holder that has data. If there is none, the null
    // picture is passed on with the seat's last name.
    if (auto holder = seatAvatar.pictureHolder(); holder && !picture)
        for (const auto& c : holder->children())
            if (auto bitmap = std::dynamic_pointer_cast<pf::Bitmap>(c); bitmap && bitmap->bitmapData()) {
                picture = bitmap->bitmapData();
                break;
            }
    avatar->gotoAndStop("inGame");
    avatar->loadAvatar(seatAvatar.lastName, picture, seatAvatar.position);
    avatar->disableClick();
}

void DominoGameMatchScreen::setPlayVip(const std::string& position, bool isVip) {
    auto avatar = slotAvatar(position);
    if (!avatar) return;
    avatar->gotoAndStop("inGame");
    if (auto mark = avatar->getChildByName("bottom_right")) mark->setVisible(isVip);
}

// The older two-seat panel uses its north and east slots, so the other two holders are hidden.
// Passing false only changes the flag and shows nothing again.
void DominoGameMatchScreen::setDominoMano(bool mano) {
    dominoMano = mano;
    if (!mano) return;
    for (const char* name : {"westPlayer", "southPlayer"})
        if (auto h = matchScreen->getChildByName(name)) h->setVisible(false);
}

}  // namespace zt
