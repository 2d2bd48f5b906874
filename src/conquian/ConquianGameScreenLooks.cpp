// The table's looks: the VIP badge at a seat, the divider's colour, the deck style of the cards, the
// turn-owner marks, the bots' fans of backs and the layout of a tall portrait screen.
#include <algorithm>
#include <set>

#include "conquian/ConquianClips.h"
#include "conquian/ConquianGameScreen.h"
#include "graphics/cards/Card.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/TableStart.h"
#include "graphics/table/TableText.h"
#include "platform/display/MovieClip.h"

namespace zt {

namespace {

/// The deck letter of a style key ("a" unless it ends in "b") and the style name before it.
std::pair<std::string, std::string> splitStyle(const std::string& key) {
    // The last character is cut from the style whatever it is, so a key must carry its deck
    // letter: "CONQUIANa" gives style "CONQUIAN" and deck "a". An empty key gives an empty style
    // and deck "a".
    const char last = key.empty() ? 'a' : key.back();
    const std::string deck = last == 'b' ? "b" : "a";
    return {key.empty() ? key : key.substr(0, key.size() - 1), deck};
}

/// A card back of the art to the deck letter and the style (or the house style, missing it).
void styleBack(pf::MovieClip& back, const std::string& style, const std::string& deck) {
    // The deck's frame comes first, because the card clip looked up next is the one on that frame.
    back.gotoAndStop("back_" + deck);
    if (auto card = back.getChild<pf::MovieClip>("card"))
        card->gotoAndStop(card->frameOfLabel(style) > 0 ? style : std::string(Card::VEXA));
}

}  // namespace

// The stored colour wins over the table type. For a ranked key only the last character picks the
// colour, compared as a character: "RANKEADA3" gives blue, "RANKEADA5" red, and a key ending in a
// letter black.
std::string ConquianGameScreen::dividerColor(const std::string& storedColor, const std::string& tableType) {
    const std::string key = storedColor.empty() ? tableType : storedColor;
    std::string colour = key;
    if (key.find("RANKEADA") != std::string::npos) {
        const char level = key.empty() ? '0' : key.back();
        colour = level <= '2' ? "green" : level <= '4' ? "blue" : level <= '6' ? "red" : "black";
    }
    colour = TableText::lowerKey(colour);
    if (colour == "halloween" || colour == "carnaval2026") colour = "black";
    if (colour == "christmas1") colour = "green";
    if (colour == "christmas2") colour = "red";
    // With neither a stored colour nor a table type the divider is green.
    return colour.empty() ? "green" : colour;
}

void ConquianGameScreen::setUserVip(const std::string& seat, bool isVip) {
    GameScreen::setUserVip(seat, isVip);
    if (auto avatar = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + TableText::lowerKey(seat)))
        if (auto badge = avatar->getChildByName("top_left")) badge->setVisible(isVip);
}

void ConquianGameScreen::setTableType(const std::string& tableType, bool useTypeForColor) {
    GameScreen::setTableType(tableType, useTypeForColor);
    // The divider follows the stored colour whenever there is one, whatever useTypeForColor says.
    const std::string colour = dividerColor(CosmeticChoices::getTableColor(gameType), tableType);
    if (auto line = getObjAs<pf::MovieClip>("divisor1")) {
        line->gotoAndStop("conquian_" + colour);
        start().translateGameLogoText(line);
    }
    if (auto line = getObjAs<pf::MovieClip>("divisor2")) line->gotoAndStop("conquian_line_" + colour);
}

void ConquianGameScreen::updateAllCardType() {
    const auto chosen = CosmeticChoices::chosenCardType(gameType);
    changeCardType(chosen && !chosen->empty() ? *chosen : std::string("CONQUIANa"));
}

void ConquianGameScreen::changeCardType(const std::string& key) {
    // Stored before the fans are restyled, since updateOpponentHandCardType reads the key from
    // this field.
    cardType = key;
    const auto [style, deck] = splitStyle(key);
    for (const auto& c : cards) c->changeCardType(key);
    for (const auto& c : deckList) c->changeCardType(key);
    for (const auto& seat : directions)
        if (auto mark = getObjAs<pf::MovieClip>("turn_owner_" + TableText::lowerKey(seat)))
            styleBack(*mark, style, deck);
    updateOpponentHandCardType();
}

void ConquianGameScreen::updateOpponentHandCardType() {
    const auto [style, deck] = splitStyle(cardType);
    // South has no fan of backs, so only these two seats are styled.
    for (const char* seat : {"east", "north"}) {
        auto fan = getObjAs<pf::MovieClip>(std::string("hand_show_") + seat);
        if (!fan) continue;
        for (int i = 1; i <= ConquianClips::FAN_BACKS; ++i)
            if (auto back = fan->getChild<pf::MovieClip>("back" + std::to_string(i)))
                styleBack(*back, style, deck);
    }
}

// The fan's frame number is the number of backs it shows, so the count is held to the frames there
// are. Frames start at 1, so a count of zero hides the fan instead of moving it.
void ConquianGameScreen::setOpponentsHand(const std::string& seat, int count) {
    const std::string s = TableText::lowerKey(seat);
    if (s == "south") return;
    auto fan = getObjAs<pf::MovieClip>("hand_show_" + s);
    if (!fan) return;
    count = std::clamp(count, 0, ConquianClips::FAN_BACKS);
    fan->setVisible(count > 0);
    if (count > 0) fan->gotoAndStop(count);
    // Adding the fan again brings it in front of the screen's other children.
    if (gameScreen && count > 0) gameScreen->addChild(fan);
    // The new frame may show backs that have not been styled yet.
    updateOpponentHandCardType();
}

void ConquianGameScreen::ultraWidePortraitAdjustChildY() {
    if (tallLayoutDone_) return;
    // A second run would stretch positions that are already stretched.
    tallLayoutDone_ = true;
    // The seats are set before the size check, so ordinary screens get them too.
    directions = {"SOUTH", "EAST", "NORTH"};
    if (!gameScreen || !needsUltraWideAdjust()) return;
    const double f = static_cast<double>(Screen::getMaxH()) / Screen::getBaseH();
    // Each seat's parts move as one piece with its hand; everything else stretches.
    std::set<const pf::DisplayObject*> moved;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        auto hand = getObj("hand_" + s);
        // Without a hand to measure by, the seat's parts stretch with the rest below.
        if (!hand) continue;
        // With f at 1.25, a hand at 800 moves down 200. Its avatar at 700 then lands on 900, not
        // 875, and keeps its distance from the hand.
        const double d = hand->y() * (f - 1);
        std::vector<std::string> names = {"hand_" + s,           "play_area_" + s, "turn_owner_" + s,
                                          "avatar_game_" + s,    "nick_" + s,      "action_ballon_" + s,
                                          "current_player_" + s, "msg_" + s,       "msg_waiting_" + s};
        if (seat == "SOUTH") {
            names.push_back("sort_button");
            names.push_back("action_button_ref");
        } else {
            names.push_back("hand_show_" + s);
        }
        // The insert lets an object move only once and marks it to be skipped by the stretch
        // below.
        for (const auto& name : names)
            if (auto o = getObj(name); o && moved.insert(o.get()).second) o->setY(o->y() + d);
    }
    // Children parked above the top edge, at a negative y, stay where they are, and so does the
    // scoreboard.
    for (const auto& child : gameScreen->children())
        if (!moved.count(child.get()) && child->y() >= 0 && child->name() != "scoreboard")
            child->setY(child->y() * f);
}

}  // namespace zt
