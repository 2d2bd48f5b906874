// The rummy table's seats and looks: VIP badges, a player leaving, the deck and table styles, the
// matchmaking tags, and letting go of the table's cards when it is left.
#include <algorithm>

#include "cacheta/CachetaGameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// Where a seat's VIP badge sits on its avatar.
std::string vipBadgeOf(const std::string& position) {
    // WEST carries its badge on the right and the other seats on the left. setUserVip and hideHand
    // both ask here, so they act on the same child.
    return position == "WEST" ? "bottom_right" : "bottom_left";
}

}  // namespace

void CachetaGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    if (auto avatar = getObjAs<pf::DisplayObjectContainer>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto badge = avatar->getChildByName(vipBadgeOf(position))) badge->setVisible(isVip);
}

void CachetaGameScreen::hideHand(const std::string& position) {
    GameScreen::hideHand(position);
    auto avatar = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position));
    // The badge and the bars are touched only while the avatar is on its "inGame" frame; in
    // another state the base class's work is all that happens.
    if (!avatar || avatar->currentLabel() != "inGame") return;
    if (auto badge = avatar->getChildByName(vipBadgeOf(position))) badge->setVisible(false);
    // The turn bars are refilled, one after the other, once what the table is showing has played.
    const bool landscape = Screen::isLandscape();
    for (const auto& seat : directions) {
        auto light = getObjAs<pf::DisplayObjectContainer>("current_player_" + TableText::lowerKey(seat));
        auto bar = light ? light->getChildByName("bar") : nullptr;
        if (!bar) continue;
        // The user's bar in portrait has its own travel, from -836 to 0; the others go from -146.5
        // to -46.55.
        const bool ownPortrait = !landscape && seat == "SOUTH";
        // The bar jumps to its start at once, while the refill waits its turn on the timeline.
        bar->setX(ownPortrait ? -836 : -146.5);
        if (animTimeline)
            animTimeline->append(pf::Tween::to(*bar, 0.1, {{"x", ownPortrait ? 0.0 : -46.55}},
                                               {.ease = pf::Ease::linear, .owner = owner()}));
    }
}

void CachetaGameScreen::changeCardType(const std::string& cardType) {
    if (!hasGameBegan()) return;
    // The pool is restyled along with the cards in play, so a card taken from it later does not
    // show the old style.
    for (const Cards* list : {&allCardsInGame, &cardsPool})
        for (const auto& c : *list)
            if (c) c->changeCardType(cardType);
    const std::string upper = ZTStringUtils::toUpperCase(cardType);
    const bool spanish =
        upper.find("ESPANHOL") != std::string::npos || upper.find("CONQUIAN") != std::string::npos;
    const std::string tail = spanish ? "_esp_noframe" : "";
    auto panel = getObjAs<pf::DisplayObjectContainer>("jokers_panel");
    auto part = [&panel](const std::string& name) { return panel ? panel->getChildByName(name) : nullptr; };
    // Switches a suit between its two drawings. An empty label keeps the suit now shown. The old
    // ending is cut before the new one is added, so "p_esp_noframe" becomes "p" for a plain deck,
    // and repeated calls do not pile up endings.
    auto suitFrame = [&](const std::string& name, std::string label) {
        auto suit = std::dynamic_pointer_cast<pf::MovieClip>(part(name));
        if (!suit) return;
        if (label.empty()) label = suit->currentLabel();
        if (const auto at = label.find("_esp_noframe"); at != std::string::npos) label.erase(at);
        suit->gotoAndStop(label + tail);
    };
    // A null text changes the colour and leaves the value as it is.
    auto valueText = [&](const std::string& name, const std::string* text, uint32_t color) {
        auto field = std::dynamic_pointer_cast<pf::TextField>(part(name));
        if (!field) return;
        if (text) field->setText(*text);
        field->setTextColor(color);
    };
    if (isCacheta()) {
        if (viraCard) viraCard->changeCardType(cardType);
        suitFrame("joker1_suit", "");
        suitFrame("joker2_suit", "");
        // The first joker alone decides the colour of both values: black for a Spanish deck or a
        // name starting with 'p' or 'e', red otherwise.
        const bool dark =
            spanish || (!jokers.empty() && (jokers.front()[0] == 'p' || jokers.front()[0] == 'e'));
        for (const char* name : {"joker1_value", "joker2_value"})
            valueText(name, nullptr, dark ? 0x000000 : 0xCC0E00);
    } else if (isChinchon()) {
        suitFrame("joker1_suit", "o");
        const std::string value = spanish ? "1" : "A";
        valueText("joker1_value", &value, spanish ? 0x000000 : 0xCC0E00);
    }
}

void CachetaGameScreen::setTableType(const std::string& tableType, bool) {
    // The felt follows the room's type, and the colour the user chose does not replace it.
    GameScreen::setTableType(tableType, false);
}

// The caller's tags are ignored and the list is built from the game being played; a Pife table
// gets "geral", "cartas" and "pife".
void CachetaGameScreen::initMatchmakingTags(const std::vector<std::string>&) {
    std::vector<std::string> tags = {"geral", "cartas"};
    if (isChinchon()) tags.push_back("chinchon");
    if (isPifPaf()) tags.push_back("pife");
    if (isCacheta()) tags.push_back("cacheta");
    matchmakingTags_ = tags;
    GameScreen::initMatchmakingTags(tags);
}

// Detaches the cards while the lists still hold them, and empties the lists last. Clearing
// `allCardsInGame` earlier would leave the loop nothing to walk, and cards would stay on screen
// with their listeners.
void CachetaGameScreen::deInit() {
    for (const auto& card : allCardsInGame) {
        if (!card) continue;
        // Tweens go first: the end of a return slide calls enableCardToPlay, which would bind the
        // card again after it was unbound.
        pf::Tween::killTweensOf(*card);
        RummyCardPointer::unbind(card);
        card->stopDrag();
        card->removeEventListeners(pf::Event::ENTER_FRAME);
        if (card->parent()) card->parent()->removeChild(card);
    }
    stopHighlightOnTrashCardTimeline();
    // A new serial makes pending highlightDeck steps find theirs out of date and stop blinking.
    ++highlightDeckSerial_;
    GameScreen::deInit();
    // Dropping these references lets the weak pointers held by late steps come up null, once
    // nothing else keeps the cards.
    cards.clear();
    cardsPool.clear();
    allCardsInGame.clear();
    for (Cards* list : {&southHandList, &northHandList, &westHandList, &eastHandList}) list->clear();
    deckList.clear();
    discardList.clear();
    lastHandAnalized.clear();
}

}  // namespace zt
