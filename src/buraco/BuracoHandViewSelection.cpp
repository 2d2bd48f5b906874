// The local hand's selection: a press or a stroke across the hand selects
// cards (clearing a selection that cannot form one meld with the new card),
// and the helps a selection brings: the discard tip, the pile counter's pulse
// and the marker of the user's play area.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoHandView.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"

namespace zt {

namespace {

// How far a selected card stands above its row: with the row at y 500 it rests at 490.
constexpr double kRise = 10;
constexpr double kPulseDelay = 4;

// Wild cards neither clear a selection nor count against a new card in checkIfDesselectAllOthers.
bool isWildCard(const Card& c) {
    const std::string s = c.getSuit();
    return c.getNumber() == "02" || s == "x" || s == "y" || s == "z";
}

}  // namespace

std::vector<std::string> BuracoHandView::getSelectedPieces() const {
    std::vector<std::string> ids;
    ids.reserve(selectedCards.size());
    for (const auto& c : selectedCards) ids.push_back(c->value());
    return ids;
}

// Changes the list alone; the card's own selected state and its height are left to the caller.
void BuracoHandView::deselect(const CardPtr& card) {
    auto it = std::find(selectedCards.begin(), selectedCards.end(), card);
    if (it != selectedCards.end()) selectedCards.erase(it);
}

void BuracoHandView::mouseDownHandler(const CardPtr& card, pf::MouseEvent* e) {
    // A press that closes the shown players is used up by that and selects nothing.
    if (!card || table_.hidePlayersIfShown()) return;
    const auto& south = handOf("SOUTH");
    const bool inHand = std::find(south.begin(), south.end(), card) != south.end();
    // Before the local seat has bought, with the pile opened or selected, a press on an own card
    // plays the pile instead of selecting.
    if (!table_.pileView().isDiscardEmpty() && !table_.boughtThisTurn &&
        (table_.pileGestures().isShowingDiscard() || table_.pileGestures().isDiscardSelected()) && inHand &&
        table_.isMyTurn()) {
        table_.pileGestures().desselectDiscardCards();
        table_.pileGestures().discardPlay(e);
        return;
    }
    for (auto& [seat, views] : hands)
        for (const auto& v : views) v->setVisible(true);
    table_.pileGestures().putDiscardBack();
    if (!table_.isClosedPile()) removeColorFromCards("SOUTH", southHandSystem);
    // The press handles its card first and then opens the stroke; mouseRollOverHandler does
    // nothing until selecting is set.
    if (!selecting && southHandLocks == 0 && inHand) {
        table_.pileGestures().setShowingDiscard(false);
        selectCardOnSouthHand(card);
        selecting = true;
    }
}

// Entering a card toggles it, so a stroke that comes back over a card undoes its selection.
void BuracoHandView::mouseRollOverHandler(const CardPtr& card) {
    if (!selecting || southHandLocks != 0 || !card) return;
    const auto& south = handOf("SOUTH");
    if (std::find(south.begin(), south.end(), card) == south.end()) return;
    selectCardOnSouthHand(card);
}

void BuracoHandView::mouseUpHandler() {
    selecting = false;
}

// Toggles one card: updates the list, the card's state, the helps and its height. checkDesselect
// is false when a whole selection is being cleared, which keeps the clearing from starting again.
void BuracoHandView::selectCardOnSouthHand(const CardPtr& card, bool checkDesselect) {
    if (!card || southHandSystem.empty()) return;
    const int n = static_cast<int>(southHandSystem.size());
    auto at = std::find(southHandSystem.begin(), southHandSystem.end(), card->value());
    // An id missing from the engine's order falls back to index 0, and so to the first card's row.
    const int index = at == southHandSystem.end() ? 0 : static_cast<int>(at - southHandSystem.begin());
    // The card's own line, as the hand is laid (two lines above the orientation's limit).
    const double rowY = getSouthHandPositionY(index, n);
    // Starts from the present height, so a card whose state does not change is tweened to where it
    // stands.
    double targetY = card->y();
    const bool isSelected =
        std::find(selectedCards.begin(), selectedCards.end(), card) != selectedCards.end();
    if (!isSelected && !table_.pileGestures().isShowingDiscard()) {
        // Must come before the push: clearing toggles whatever is in the list, and the new card
        // would be lowered with the rest.
        if (checkDesselect) checkIfDesselectAllOthers(card);
        selectedCards.push_back(card);
        if (!card->selected()) {
            applyPulseRule(selectedCards.size());
            card->onSelected();
            targetY = rowY - kRise;
        }
        if (table_.boughtThisTurn && table_.hints().isHintsOn() && selectedCards.size() >= 3) {
            if (isMyFirstTurn) showMyArea();
            if (table_.hints().isDiscardTipShown()) table_.hints().hideHints();
        }
    } else {
        // Removed first so that the pulse rule sees the remaining count; going from two cards to
        // one starts the pulse. An unselected card also comes here while the pile is showing, and
        // is not added.
        deselect(card);
        if (card->selected()) {
            applyPulseRule(selectedCards.size());
            card->onSelected();
            targetY = rowY;
        }
    }
    if (table_.boughtThisTurn) {
        // A pending tip belongs to the previous selection. A stroke over several cards within half
        // a second therefore shows none.
        if (discardHelpCall) discardHelpCall->kill();
        discardHelpCall.reset();
        if (table_.hints().isHintsOn() && selectedCards.size() == 1 && table_.isMyTurn()) {
            pf::OwnerRef alive = table_.owner();
            discardHelpCall = pf::Tween::delayedCall(0.5,
                                                     [this, alive] {
                                                         if (alive.alive()) showDiscardHelp(true);
                                                     },
                                                     {.owner = table_.owner()});
        } else {
            // The balloons planned after the take no longer fit the selection.
            table_.hints().killDelayedCallsToHelps();
            showDiscardHelp(false);
        }
    }
    // Goes through the timeline, so the card rises or drops after the moves already queued.
    if (table_.animTimeline)
        table_.animTimeline->append(pf::Tween::to(*card, 0.01, {{"y", targetY}}, {.owner = table_.owner()}));
    if (table_.boughtThisTurn) followSelectionWithHelps();
}

void BuracoHandView::followSelectionWithHelps() {
    BuracoHints& hints = table_.hints();
    // While a tutorial runs, the area marker is left as it is.
    const bool tutorial = table_.tutorial().getTutorial() != nullptr;
    auto area = table_.getObj("your_area");
    if (selectedCards.empty()) {
        hints.hideMeldsHelp();
        if (!tutorial && area) area->setVisible(false);
        return;
    }
    if (hints.checkIfCardsAreMeld(selectedCards)) {
        hints.showNewMeldHelp();
    } else {
        if (auto help = table_.getObj("new_meld_help")) help->setVisible(false);
        if (!tutorial && area) area->setVisible(false);
    }
    // Runs for a selection that is no new meld too, as its cards may still fit a meld already
    // laid.
    hints.showSouthMeldHints();
}

void BuracoHandView::checkIfDesselectAllOthers(const CardPtr& card) {
    if (!card || isWildCard(*card)) return;
    const bool sets = table_.allowsTrincas();
    bool clear = false;
    for (const auto& s : selectedCards) {
        if (isWildCard(*s)) continue;
        const bool otherSuit = s->getSuit() != card->getSuit();
        const bool otherValue = s->getNumber() != card->getNumber();
        // Where sets are allowed a card must share suit or number with each selected one. With 05
        // and 06 of one suit selected, 05 of another suit matches the first but differs from 06 in
        // both, so the selection clears.
        if (sets ? (otherSuit && otherValue) : otherSuit) {
            clear = true;
            break;
        }
    }
    if (!clear) return;
    // Loops over a copy, because selectCardOnSouthHand erases from selectedCards. Wild cards in
    // the selection are cleared along with the others.
    const auto selection = selectedCards;
    for (const auto& s : selection) selectCardOnSouthHand(s, false);
}

void BuracoHandView::applyPulseRule(size_t count) {
    if (!table_.isMyTurn() || !table_.boughtThisTurn) return;
    // Each change cancels the running wait, and a count of exactly one starts a new one of
    // kPulseDelay.
    stopCounterPulse();
    if (count != 1) return;
    pf::OwnerRef alive = table_.owner();
    pulse = pf::Tween::delayedCall(kPulseDelay,
                                   [this, alive] {
                                       if (alive.alive())
                                           table_.hints().changeDiscardCountColor(BuracoHints::tweenColor);
                                   },
                                   {.owner = table_.owner()});
}

void BuracoHandView::stopCounterPulse() {
    if (pulse) pulse->kill();
    pulse.reset();
    table_.hints().resetCountColor();
}

void BuracoHandView::showDiscardHelp(bool on) {
    auto help = table_.getObj("discard_help");
    if (!help) return;
    // No tip after a first buy from a closed pile.
    const bool pileFirst =
        table_.isClosedPile() && table_.boughtThisTurnDiscard && table_.pileView().isFirstBuy();
    // The conditions are tested again here because the delayed call may arrive after the selection
    // has changed.
    const bool show = on && selectedCards.size() == 1 && table_.boughtThisTurn && !pileFirst;
    help->setVisible(show);
    if (show && table_.gameScreen) {
        table_.gameScreen->addChild(help);
        // Added after the tip so that the counter is not covered by it.
        if (auto counter = table_.getObj("count_discard_back")) table_.gameScreen->addChild(counter);
    }
}

void BuracoHandView::hideHandHelps() {
    for (const char* n : {"discard_help", "new_meld_help", "your_area"})
        if (auto o = table_.getObj(n)) o->setVisible(false);
    // A tip still waiting would otherwise appear after the markers were hidden.
    if (discardHelpCall) discardHelpCall->kill();
    discardHelpCall.reset();
}

void BuracoHandView::onSouthCardIncoming() {
    hideHandHelps();
    BuracoHints& hints = table_.hints();
    hints.hideHints();
    // Old plans are killed before the next balloon is scheduled, or the new one would go with
    // them.
    hints.killDelayedCallsToHelps();
    // The card that replaces a laid three plans nothing; any other card plans the next balloon.
    if (table_.playedRedThree)
        table_.playedRedThree = false;
    else
        hints.scheduleNextHint();
}

void BuracoHandView::showMyArea() {
    const bool vexaLand = table_.isVexaBuraco() && BuracoGameScreen::isLandscape();
    // The two layouts are remembered under separate keys, so having seen one does not suppress the
    // other.
    const std::string key = vexaLand ? "showedYourAreaVexaBuracoLand" : "showedYourArea";
    auto& store = Register::getInstance();
    if (store.hasKey(key) && store.getBoolean(key)) return;
    auto area = table_.getObjAs<pf::MovieClip>("your_area");
    // Leaves before the key is stored, so a missing clip does not use up the one showing.
    if (!area) return;
    const auto frame = [&](const char* label) {
        // A clip without the label stays on its current frame.
        if (area->frameOfLabel(label) > 0) area->gotoAndStop(label);
    };
    if (vexaLand) {
        frame("portrait");
        area->setX(80);
        area->setY(75);
    } else if (BuracoGameScreen::isLandscape()) {
        frame("landscape");
    } else {
        frame("portrait");
        // Follows the divider where there is one: a divider at y 300 puts the marker at 345.
        if (auto divider = table_.getObj("divisao_central_new")) area->setY(divider->y() + 45);
    }
    if (auto text = area->getChild<pf::TextField>("yourArea"))
        text->setText(GameScreen::getString("gameArea"));
    area->setVisible(true);
    table_.moveToTop(area);
    store.setValue(key, pf::Value(true));
    store.save();
}

}  // namespace zt
