/*
 * Writes the score of a counted hand into the named fields of one clip and chooses the clip's
 * frame by orientation and by the number of seats. Captions, scores and totals go through one
 * setter that skips a field the clip lacks, so a caller gets no error for a missing name. Nicks
 * and avatars go to the seat clips inside the same panel.
 */
#include "scopa/ScopaGameMatchScreen.h"

#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "scopa/ScopaClips.h"
#include "utils/WireNumber.h"

namespace zt {

// Starts on the four-seat layout. The clip's own logo is only hidden, since setLogo later measures
// it to place the real one.
ScopaGameMatchScreen::ScopaGameMatchScreen(bool isLandscape, bool) : landscape(isLandscape) {
    matchScreen = ScopaClips::matchScreen();
    matchScreen->gotoAndStop(landscape ? 1 : 2);
    if (auto logo = matchScreen->getChildByName("logo")) logo->setVisible(false);
    translateTexts();
}

void ScopaGameMatchScreen::changeToMano() {
    matchScreen->gotoAndStop(landscape ? 3 : 4);
}

void ScopaGameMatchScreen::unchangeFromMano() {
    matchScreen->gotoAndStop(landscape ? 1 : 2);
}

void ScopaGameMatchScreen::translateTexts() {
    set("totalText", GameScreen::getString("total"));
    set("winText", GameScreen::getString("matchPoints"));
    set("scopaText", "Scopas");
    set("diamondsText", GameScreen::getString("moreDiamonds"));
    set("settebelloText", "Sette Bello");
    set("cardsText", GameScreen::getString("moreCards"));
    set("primieraText", "Primiera");
    set("rodadaText", GameScreen::getString("totalRound"));
}

void ScopaGameMatchScreen::setLogo(const pf::DisplayObjectPtr& logo) {
    auto spot = matchScreen->getChildByName("logo");
    if (!logo || !spot) return;
    // The logo fills the placeholder's box, keeping its shape, and stands where the placeholder is.
    // A logo still loading stays at the box's corner.
    auto* holder = spot->parent();
    if (!holder) return;
    // Measured in the holder's coordinates, the same space in which the added logo is then
    // positioned.
    const pf::Rectangle box = spot->getBounds(holder);
    holder->addChild(logo);
    logo->setX(box.x);
    logo->setY(box.y);
    GameScreen::adjustLogo(*logo, box.width, box.height, nullptr, box.x + box.width / 2,
                           box.y + box.height / 2);
    logo->setVisible(true);
}

void ScopaGameMatchScreen::updateScore(int total1, int total2, const pf::MapPtr& pointsTeam1,
                                       const pf::MapPtr& pointsTeam2, bool team1, bool treino,
                                       int maxPoints) {
    // The captions are written again on each update, before the numbers.
    translateTexts();
    // Only these local pointers and the by-value totals are swapped, so the caller's maps stay as
    // they were. With the user on side 2, totals 7 and 11 and a limit of 21, `t1Total` shows
    // "11/21" and `t2Total` "7/21".
    pf::MapPtr ours = pointsTeam1, theirs = pointsTeam2;
    if (!treino && !team1) {
        std::swap(ours, theirs);
        std::swap(total1, total2);
    }
    // A null map or an absent key reads as "0", so a row is always filled.
    auto value = [](const pf::MapPtr& m, const char* key) {
        if (!m || !m->hasValue(key)) return std::string("0");
        return std::to_string(WireNumber::toIntOr(m->get(key), 0, std::string("match points ") + key));
    };
    const std::string limit = maxPoints != 1 ? "/" + std::to_string(maxPoints) : "";
    // Each pair joins a field suffix to its key in the points map: "Cards" fills `t1Cards` and
    // `t2Cards` from "MORE_CARDS".
    const std::pair<const char*, const char*> rows[] = {
        {"Scopa", "SCOPAS"},     {"Diamonds", "DIAMONDS"}, {"Settebello", "SETTEBELLO"},
        {"Cards", "MORE_CARDS"}, {"Primiera", "PRIMIERA"}, {"Rodada", "TOTAL"}};
    for (const auto& [field, key] : rows) {
        set(std::string("t1") + field, value(ours, key));
        set(std::string("t2") + field, value(theirs, key));
    }
    set("t1Total", std::to_string(total1) + limit);
    set("t2Total", std::to_string(total2) + limit);
}

// The seat clip's name is the lower-case seat plus "Player": "NORTH" looks for "northPlayer". A
// seat without a clip in the panel is ignored.
void ScopaGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    auto seat = std::dynamic_pointer_cast<pf::MovieClip>(
        matchScreen->getChildByName(TableText::lowerKey(position) + "Player"));
    if (!seat) return;
    if (auto name = seat->getChild<pf::TextField>("playerName")) name->setText(nick);
    if (auto avatar = seat->getChild<Avatar>("avatar")) {
        avatar->gotoAndStop("inGame");
        avatar->loadAvatar(nick, pf::Value(), position);
    }
}

std::string ScopaGameMatchScreen::text(const std::string& field) const {
    auto t = matchScreen->getChild<pf::TextField>(field);
    return t ? t->text() : std::string();
}

void ScopaGameMatchScreen::set(const std::string& field, const std::string& value) {
    if (auto t = matchScreen->getChild<pf::TextField>(field)) t->setText(value);
}

}  // namespace zt
