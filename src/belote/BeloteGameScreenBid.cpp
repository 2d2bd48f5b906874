/*
 * Runs the bidding side of a belote hand: it shows the bid prompt, sends the player's answer out
 * as bidMobile, and applies the bids that come in through onBid. An accepted bid sets trumpSuit
 * and trumpCardOwner, which the trump box, card weights, point counts and attack or defence marks
 * read. endFinalDistribution opens play once South holds the full hand. Belote announcements raise
 * belotePts, which enters both the announcing team's points and the contract target, so the
 * contract box is redrawn after them.
 */
#include <algorithm>

#include "belote/BeloteClips.h"
#include "belote/BeloteGameScreen.h"
#include "belote/BeloteLog.h"
#include "graphics/cards/Card.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sueca/trick/TrickCardOrder.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

constexpr double PROMPT_DELAY_S = 0.1;
constexpr double BALLOON_SHOWN_S = 3;
constexpr double REFRESH_BID_S = 0.1;

// The pass button must stay last: mustBid indexes the first three entries for suits, while
// hideAllBidButtons walks all four.
const char* const BID_BUTTONS[] = {"naipe_button1", "naipe_button2", "naipe_button3", "pass_button"};

std::string upper(const std::string& text) {
    return ZTStringUtils::toUpperCase(text);
}

}  // namespace

// ---------------------------------------------------------------------- the bid prompt

void BeloteGameScreen::mustBid(const std::vector<std::string>& possibleSuits) {
    possibleSuitsBid = possibleSuits;
    animTimeline->append(pf::Tween::delayedCall(
        PROMPT_DELAY_S,
        [this, possibleSuits] {
            // Hiding comes first because it also hides the two texts shown below and drops
            // handlers left from an earlier prompt; clearing bidAnswered_ then lets one new answer
            // through.
            hideAllBidButtons();
            bidAnswered_ = false;
            setText("bet_text", getString("defineTrump"));
            setText("pass_text", getString("belotePass"));
            for (const char* name : {"bet_text", "pass_text"})
                if (auto o = getObj(name)) o->setVisible(true);
            // A single suit is a take-or-leave offer, so its button answers TAKE instead of naming
            // the suit. With several, each button sends its own suit: for c, o and p, the second
            // button sends o. An empty list leaves just the pass button.
            if (possibleSuits.size() == 1) {
                showBidButton("naipe_button1", possibleSuits.front(), [this] { bidAnswered(true); });
            } else {
                for (size_t i = 0; i < possibleSuits.size() && i < 3; ++i) {
                    const std::string suit = possibleSuits[i];
                    showBidButton(BID_BUTTONS[i], suit, [this, suit] { naipeChosen(suit); });
                }
            }
            showBidButton("pass_button", ResourceBundle::getLocaleFrame(), [this] { bidAnswered(false); });
        },
        {.owner = owner()}));
}

void BeloteGameScreen::showBidButton(const std::string& name, const std::string& frame,
                                     std::function<void()> answer) {
    auto button = clip(name);
    if (!button) return;
    if (button->numChildren() > 1)
        if (auto face = std::dynamic_pointer_cast<pf::MovieClip>(button->getChildAt(1)))
            face->gotoAndStop(frame);
    // Buttons are reused from prompt to prompt; without this removal a click would also run the
    // answers of earlier prompts.
    button->removeEventListeners(pf::MouseEvent::CLICK);
    button->addEventListener(
        pf::MouseEvent::CLICK,
        [answer = std::move(answer)](pf::Event&) {
            if (answer) answer();
        },
        owner());
    button->setMouseEnabled(true);
    button->setVisible(true);
    moveToTop(button);
}

void BeloteGameScreen::hideAllBidButtons() {
    for (const char* name : {"bet_text", "pass_text"})
        if (auto o = getObj(name)) o->setVisible(false);
    for (const char* name : BID_BUTTONS)
        if (auto b = clip(name)) {
            b->removeEventListeners(pf::MouseEvent::CLICK);
            b->setVisible(false);
        }
}

// Answers with TAKE or PASS. bidAnswered_ is shared with naipeChosen, so the first click on any of
// the buttons wins and a second one before the next prompt sends nothing.
void BeloteGameScreen::bidAnswered(bool take) {
    if (bidAnswered_) return;
    bidAnswered_ = true;
    hideAllBidButtons();
    propagateMethod("bidMobile", pf::List::make({pf::Value(take ? "TAKE" : "PASS")}));
}

void BeloteGameScreen::naipeChosen(const std::string& suit) {
    if (bidAnswered_) return;
    bidAnswered_ = true;
    hideAllBidButtons();
    propagateMethod("bidMobile", pf::List::make({pf::Value(suit)}));
}

// ---------------------------------------------------------------------- bids and announcements

void BeloteGameScreen::showBalloon(const std::string& position, const std::string& iconFrame,
                                   const std::string& from) {
    auto balloon = clip("choice_baloon_" + TableText::lowerKey(position));
    if (!balloon) return;
    if (auto balao = balloon->getChild<pf::MovieClip>("balao"))
        balao->gotoAndStop(TableText::lowerKey(position));
    if (!iconFrame.empty())
        if (auto icon = balloon->getChild<pf::MovieClip>("icon")) {
            icon->gotoAndStop(iconFrame);
            if (auto pass = icon->getChild<pf::MovieClip>("pass"))
                pass->gotoAndStop(ResourceBundle::getLocaleFrame());
        }
    moveToTop(balloon);
    balloon->gotoAndStop(from);
    balloon->setVisible(true);
    // The balloon goes on its own delay, outside the timeline; its way out ends hidden.
    std::weak_ptr<pf::MovieClip> weak = balloon;
    // The weak pointer keeps this delay from holding the balloon alive; if the clip is gone after
    // 3 seconds, nothing happens.
    owner().delayedCall(BALLOON_SHOWN_S, [weak] {
        if (auto b = weak.lock()) {
            b->gotoAndStop("out");
            b->setVisible(false);
        }
    });
}

// Applies a bid from any seat. A star is a pass and changes no trump state; one of the letters c,
// o, e, p makes that seat the taker; anything else is logged and dropped before it can touch the
// trump.
void BeloteGameScreen::onBid(const std::string& position, const std::string& bidSuit, bool refresh) {
    if (bidSuit == "*") {
        // While restoring, a pass leaves the icon as it was.
        showBalloon(position, refresh ? "" : "pass", "in");
        return;
    }
    // The length test is needed because find looks for substrings: both "coe" and an empty string
    // would be found in "coep".
    if (bidSuit.size() != 1 || std::string("coep").find(bidSuit) == std::string::npos) {
        detail::belote::log().warn("onBid with an unknown suit: {} {}", position, bidSuit);
        return;
    }
    // The suit must be set before the two updates below, which read trumpSuit to draw the box and
    // to weigh the cards.
    trumpSuit = bidSuit;
    trumpCardOwner = position;
    updateTrunfoTable();
    updateCardsWeightAfterBid();
    showBalloon(position, bidSuit, "in");
}

// Restores a known trump. The delayed onBid does the box, the weights and the balloon on the
// timeline and sets the same two fields again, which changes nothing; a star or an invalid suit
// sets neither field here.
void BeloteGameScreen::refreshTrunfo(const std::string& pos, const std::string& suit) {
    animTimeline->append(pf::Tween::delayedCall(REFRESH_BID_S, [this, pos, suit] { onBid(pos, suit, true); },
                                                {.owner = owner()}));
    // The trump counts at once: the restore's end reads it before the pause has run.
    if (suit.size() == 1 && std::string("coep").find(suit) != std::string::npos) {
        trumpSuit = suit;
        trumpCardOwner = pos;
    }
}

// Records the announcing seat and adds 10; onRebelote adds another 10, so from zero the pair is
// worth 20. onRebelote does not store the seat, and runningPoints needs belotePosition to credit
// the right team.
void BeloteGameScreen::onBelote(const std::string& position) {
    showBalloon(position, "belote", "out");
    belotePosition = position;
    belotePts += 10;
    updateBetTextsBelote();
}

void BeloteGameScreen::onRebelote(const std::string& position) {
    showBalloon(position, "rebelote", "out");
    belotePts += 10;
    updateBetTextsBelote();
}

// ---------------------------------------------------------------------- the end of the deal

void BeloteGameScreen::endFinalDistribution() {
    // placeDealtCard calls this when South's eighth card lands. The flag lets the setup run once a
    // hand, and shuffleDeck clears it for the next one.
    if (!southHandComplete) {
        southHandComplete = true;
        isCardsSelectable = true;
        propagateMethod("onReadyToPlay", pf::List::make());
        southHasBelote = checkSouthHasBelote();
        southAskedBelote = false;
        updateBetTexts("SOUTH", 0);
        updateBetTexts("WEST", 0);
        if (auto box = clip("contract_pts")) {
            const bool usAttack = isAttacking("SOUTH");
            if (auto us = box->getChild<pf::MovieClip>("usContract"))
                us->gotoAndStop(usAttack ? "ataque" : "defesa");
            if (auto them = box->getChild<pf::MovieClip>("themContract"))
                them->gotoAndStop(usAttack ? "defesa" : "ataque");
            if (auto t = box->getChild<pf::TextField>("themTxt")) t->setText(upper(getString("they")));
            if (auto t = box->getChild<pf::TextField>("usTxt")) t->setText(upper(getString("we")));
            box->setVisible(true);
        }
        if (auto trunfo = getObj("trunfo_back")) trunfo->setVisible(hintsOn());
    }
    matchStarted = true;
}

// Belote is the queen and king of trump, numbers 12 and 13, in one hand. With no trump chosen
// there is nothing to match, so the answer is false.
bool BeloteGameScreen::checkSouthHasBelote() const {
    if (trumpSuit.empty()) return false;
    auto holds = [&](int number) {
        return std::any_of(southHandList.begin(), southHandList.end(), [&](const CardPtr& c) {
            return TrickCardOrder::suitOf(c->value()) == trumpSuit &&
                   BelotePlayRule::getCardNumber(c->value()) == number;
        });
    };
    return holds(12) && holds(13);
}

std::vector<std::string> BeloteGameScreen::getNoTrumpSuits(const std::string& suit) {
    std::vector<std::string> out;
    for (const char* s : {"c", "o", "e", "p"})
        if (suit != s) out.emplace_back(s);
    return out;
}

// ---------------------------------------------------------------------- the trump box and the weights

void BeloteGameScreen::updateTrunfoTable() {
    auto box = clip("trunfo_back");
    if (!box) return;
    auto suitAt = [&](const std::string& name, const std::string& suit, int iconFrame) {
        if (auto n = box->getChild<pf::MovieClip>(name)) {
            n->gotoAndStop(suit);
            if (auto icon = n->getChild<pf::MovieClip>("icon")) icon->gotoAndStop(iconFrame);
        }
    };
    const bool hints = hintsOn();
    // Three cases draw something: hints without a trump list all four suits, hints with a trump
    // show it apart from the other three, and a trump without hints stands alone. With neither,
    // the box keeps its frame and visibility.
    if (hints && trumpSuit.empty()) {
        box->gotoAndStop("trunfo_undefined");
        const char* suits[] = {"o", "e", "c", "p"};
        for (int i = 0; i < 4; ++i) suitAt("naipe" + std::to_string(i + 1), suits[i], 2);
        box->setVisible(matchStarted);
    } else if (hints) {
        box->gotoAndStop("trunfo_defined");
        suitAt("trunfo_small", trumpSuit, 1);
        const auto others = getNoTrumpSuits(trumpSuit);
        for (size_t i = 0; i < others.size(); ++i) suitAt("naipe" + std::to_string(i + 1), others[i], 2);
        box->setVisible(matchStarted);
    } else if (!trumpSuit.empty()) {
        box->gotoAndStop("trunfo_no_help");
        suitAt("trunfo_small", trumpSuit, 1);
        box->setVisible(true);
    }
    updateHintTexts();
}

void BeloteGameScreen::updateHintTexts() {
    auto box = clip("trunfo_back");
    if (!box) return;
    if (auto t = box->getChild<pf::TextField>("cards_label")) t->setText(upper(getString("cards")));
    if (auto t = box->getChild<pf::TextField>("trunfo_label")) t->setText(getString("trunfo"));
}

// Rewrites the weight at the end of a card's code, since the jack and the nine count differently
// in the trump suit. The first four characters stay; number 11 ends in 20 as trump and 02
// otherwise, number 9 in 14 or 00. The digits are replaced and not added to, so a second run for
// the same trump changes nothing.
void BeloteGameScreen::updateCardsWeightAfterBid() {
    if (trumpSuit.empty()) return;
    auto reweigh = [this](const CardPtr& c) {
        if (!c || c->value().size() < 4) return;
        const std::string code = c->value();
        const bool trump = TrickCardOrder::suitOf(code) == trumpSuit;
        const int number = BelotePlayRule::getCardNumber(code);
        if (number == 11) c->setValue(code.substr(0, 4) + (trump ? "20" : "02"));
        if (number == 9) c->setValue(code.substr(0, 4) + (trump ? "14" : "00"));
    };
    reweigh(trumpCard);
    for (auto* list : {&southHandList, &northHandList, &westHandList, &eastHandList, &deckList,
                       &capturedSouth, &capturedEast})
        for (const auto& c : *list) reweigh(c);
    for (const auto& c : getDiscardedCards()) reweigh(c);
}

// ---------------------------------------------------------------------- points and the contract box

int BeloteGameScreen::getCardPoints(const CardPtr& card) const {
    return card ? BelotePlayRule::getCardPoints(card->value(), trumpSuit) : 0;
}

bool BeloteGameScreen::isAttacking(const std::string& seat) const {
    return BeloteScore::isAttacking(seat, trumpCardOwner);
}

int BeloteGameScreen::getCurrentContractValue(bool attacking) const {
    return BeloteScore::getCurrentContractValue(attacking, belotePts);
}

int BeloteGameScreen::calculatePointsCaptured(const std::string& seat) const {
    int sum = 0;
    for (const auto& c : BeloteScore::isTeam1(seat) ? capturedSouth : capturedEast) sum += getCardPoints(c);
    return sum;
}

// Adds up what a team has so far: captured cards, the cards passed in discarded, 10 for the last
// trick when cardsOnHand is 0, and belotePts if the announcing seat is on the same team. For
// example, 60 captured, 11 in discarded, no cards left and a belote worth 20 make 101.
int BeloteGameScreen::runningPoints(const std::string& pos, const std::vector<CardPtr>& discarded,
                                    int cardsOnHand) const {
    int total = calculatePointsCaptured(pos);
    for (const auto& c : discarded) total += getCardPoints(c);
    if (cardsOnHand == 0) total += 10;
    if (belotePts > 0 && !belotePosition.empty() &&
        BeloteScore::isTeam1(belotePosition) == BeloteScore::isTeam1(pos))
        total += belotePts;
    return total;
}

void BeloteGameScreen::calculatePoints(const std::string& pos, const std::vector<CardPtr>& discarded,
                                       int cardsOnHand) {
    updateBetTexts(pos, runningPoints(pos, discarded, cardsOnHand));
}

// Redraws both teams' figures after an announcement. Passing -1 as cardsOnHand avoids the 10
// points that 0 would add, and the empty list leaves the table's cards out.
void BeloteGameScreen::updateBetTextsBelote() {
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) calculatePoints(seat, {}, -1);
}

// Writes points over target and turns the text green once the target is met: with a target of 82,
// 81 shows 81/82 in white and 82 shows 82/82 in green.
void BeloteGameScreen::updateBetTexts(const std::string& position, int pts) {
    const int target = getCurrentContractValue(isAttacking(position));
    auto box = clip("contract_pts");
    if (!box) return;
    auto field = box->getChild<pf::TextField>(BeloteScore::isTeam1(position) ? "usPts" : "themPts");
    if (!field) return;
    field->setText(std::to_string(pts) + "/" + std::to_string(target));
    field->setTextColor(pts >= target ? 0x00CC00 : 0xFFFFFF);
}

std::string BeloteGameScreen::contractFigure(const std::string& seat) const {
    auto box = clip("contract_pts");
    auto field =
        box ? box->getChild<pf::TextField>(BeloteScore::isTeam1(seat) ? "usPts" : "themPts") : nullptr;
    return field ? field->text() : "";
}

}  // namespace zt
