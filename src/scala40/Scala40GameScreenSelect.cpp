// The user's taps on the Scala 40 table: choosing cards of the hand, playing them as new melds, adding
// them to a board meld or exchanging them for its joker, drawing or discarding by a tap on the discard
// pile, the open button, and the joker suit dialog with the counterpart's answers about jokers.
#include <algorithm>

#include "graphics/table/TableSound.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "scala40/Scala40GameScreen.h"
#include "scala40/Scala40TableLog.h"
#include "scala40/system/Scala40System.h"
#include "sound/GameSoundsFiles.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

// A joker carries "00" after its first character, so "x00" is one and "p07" is not. The length
// test comes first because substr would throw on an empty code.
bool valueIsJoker(const std::string& code) {
    return code.size() >= 3 && code.substr(1, 2) == "00";
}

// Any letter other than p, c and e gives frame 1, including the "o" that setSuitReplace also
// handles.
int suitFrame(const std::string& suit) {
    if (suit == "p") return 2;
    if (suit == "c") return 3;
    if (suit == "e") return 4;
    return 1;
}

}  // namespace

// ---------------------------------------------------------------------- choosing cards

bool Scala40GameScreen::isMine(const CardPtr& card) const {
    return card && std::find(southHandList.begin(), southHandList.end(), card) != southHandList.end();
}

// Toggles a hand card and refreshes the marks that depend on the selection. It is called from the
// press, so it also runs at the start of a drag.
void Scala40GameScreen::onSelectCard(const CardPtr& card) {
    if (!isCardsSelectable || !card) return;
    // Remembered before the ownership test; onTableTapped uses it later to decide which card to
    // put back.
    currentCardSelected = card;
    if (!isMine(card)) return;
    for (const auto& c : southHandList)
        if (c != lastBoughtCard) {
            c->setHighlight3(false);
            c->setHighlight5(false);
        }
    card->onSelected();
    // The bought mark gives way while the card is selected and returns when it is deselected.
    if (card == lastBoughtCard) card->setHighlight3(!card->selected());
    playCardSound();
    const auto selected = std::count_if(southHandList.begin(), southHandList.end(),
                                        [](const CardPtr& c) { return c->selected(); });
    // What follows concerns the discard hint, which has meaning only on the player's turn after
    // the draw.
    if (!isMyTurn() || buying) return;
    resetCountColor();
    // A single selected card may be about to be discarded, so the count changes colour after a
    // delay of 4. The serial is copied now; if countSerial has moved on by then, the old call does
    // nothing.
    if (card->selected() && selected == 1) {
        const uint64_t serial = countSerial;
        pf::Tween::delayedCall(4,
                               [this, serial] {
                                   if (serial == countSerial) changeDiscardCountColor(TWEEN_COLOR);
                               },
                               {.owner = owner()});
    }
}

// The ids come in hand order, not in the order in which the cards were tapped.
Scala40GameScreen::Ids Scala40GameScreen::getMySelectedCardIds() const {
    Ids ids;
    for (const auto& c : southHandList)
        if (c && c->selected()) ids.push_back(c->value());
    return ids;
}

// Clears the mark on the whole hand, including the last bought card that onSelectCard spares.
void Scala40GameScreen::removeBoughtCardHighlight() {
    for (const auto& c : southHandList)
        if (c) c->setHighlight3(false);
}

// ---------------------------------------------------------------------- taps on melds and the board

int Scala40GameScreen::meldIndex(const pf::DisplayObject* target) const {
    // With HAND_SIZE or more cards in hand no meld is reported, so a tap on one is treated as a
    // tap elsewhere.
    if (southHandList.size() >= static_cast<size_t>(HAND_SIZE)) return -1;
    // The tap may land on a part inside a card, so the search climbs through the parents until one
    // of them is a card in a meld.
    for (const pf::DisplayObject* o = target; o; o = o->parent())
        for (size_t j = 0; j < meldsLocal.size(); ++j)
            for (const auto& c : meldsLocal[j])
                if (c.get() == o) return static_cast<int>(j);
    return -1;
}

void Scala40GameScreen::onTableTapped(pf::DisplayObject* target) {
    const int index = meldIndex(target);
    if (index < 0) {
        // This test stands before the static_cast in the condition below, which is reached only if
        // the target really is a card.
        const bool tappedCard = target && dynamic_cast<Card*>(target);
        // On the player's turn, a tap on a different, unselected card sends the remembered one
        // back to its slot, which also deselects it.
        if (currentCardSelected && !buying && currentPlayerPosition == myPlayerPos && tappedCard &&
            !static_cast<Card*>(target)->selected() && isMine(currentCardSelected))
            restoreDraggedCard(currentCardSelected);
        currentCardSelected.reset();
        return;
    }
    // Cards can go onto a meld only after the draw.
    if (buying) {
        errorMessage("mustbuy");
        return;
    }
    playMeldOrInsert(index, getMySelectedCardIds());
}

// Chooses between a new meld, an addition and a joker exchange. A negative index means a new meld;
// an index past the end is logged and nothing is sent.
void Scala40GameScreen::playMeldOrInsert(int meldInd, const Ids& selectedCards, const CardPtr& card) {
    if (suitDialogVisible()) return;
    if (meldInd < 0) {
        scala40Play(card, Scala40System::PLAY_MELD, pf::toValue(selectedCards));
        return;
    }
    if (static_cast<size_t>(meldInd) >= meldsLocal.size()) {
        scala40TableLog().warn("playMeldOrInsert: no meld {}", meldInd);
        return;
    }
    // Builds the meld as it would look with the chosen cards in the joker's place. For p05, joker,
    // p07 and a chosen p06 this gives p05, p06, p07.
    Ids test;
    bool hasJoker = false;
    std::string suit;
    for (const auto& c : meldsLocal[static_cast<size_t>(meldInd)]) {
        const std::string& code = c->value();
        if (valueIsJoker(code)) {
            hasJoker = true;
            test.insert(test.end(), selectedCards.begin(), selectedCards.end());
            continue;
        }
        test.push_back(code);
        // The suit for the sequence check comes from the last card that is not a joker.
        suit = code.substr(0, 1);
    }
    bool exchange = false;
    if (hasJoker) {
        // The sequence check gets its own copy, so the second check reads the list as it was
        // built.
        Ids seq = test;
        exchange = MeldsHandler::isValidSeq(seq, jokers(), suit, false) ||
                   MeldsHandler::isTOK(test, jokers(), false, 3, 4);
    }
    // The joker is exchanged only if the rebuilt meld is valid without it. In all other cases,
    // including a meld with no joker, the cards are sent as an addition.
    scala40Play(card, exchange ? Scala40System::CHANGE_CARD : Scala40System::INSERT_IN_MELD,
                pf::toValue(selectedCards), meldInd);
}

void Scala40GameScreen::onDiscardAreaClicked() {
    // There is nothing to draw from an empty pile, but a discard onto it still goes through.
    if (buying && discardList.empty()) return;
    scala40Play(nullptr, Scala40System::DISCARDPILE_CLIKED,
                pf::toValue(buying ? Ids{} : getMySelectedCardIds()));
}

// ---------------------------------------------------------------------- the open button and the table top

void Scala40GameScreen::onGoodClicked(pf::Event* e) {
    if (suitDialogVisible()) return;
    if (!isMyTurn()) {
        errorMessage("not_your_turn");
        return;
    }
    // Checked before the icon is shown, so a tap during a running play leaves that play's icon
    // alone.
    if (isProcessingLastPlay()) return;
    showLoadingIcon(e);
    auto open = getObj("scala40_open");
    if (open) open->setVisible(false);
    pf::OwnerRef alive = owner();
    // The melds may arrive later, from the search, so the callback tests that the screen still
    // exists before touching it.
    getSelectedMelds(true, [this, alive, open](const std::vector<Ids>& melds) {
        if (!alive.alive()) return;
        if (melds.empty()) {
            hideLoadingIcon();
            return;
        }
        showLoadingIcon();
        propagateMethod(
            "onPlayMobile",
            pf::List::make({pf::Value(Scala40System::PLAY_MELDS), pf::toValue(melds), pf::Value(-1)}),
            [this, alive, open](const pf::Value&) {
                if (!alive.alive()) return;
                // Whatever the answer.
                if (open) open->setVisible(true);
                hideLoadingIcon();
            });
    });
}

// Plays the selected cards as melds when the table is tapped, unlike the open button only if they
// all fit.
void Scala40GameScreen::onClickedBoard() {
    if (suitDialogVisible() || currentPlayerPosition != myPlayerPos) return;
    // The seat can be current while isMyTurn() is false; the tap is then sent as a plain board
    // click with the selection.
    if (!isMyTurn()) {
        scala40Play(nullptr, Scala40System::BOARD_CLIKED, pf::toValue(getMySelectedCardIds()));
        return;
    }
    if (isProcessingLastPlay()) return;
    showLoadingIcon();
    // Gathers the chosen cards side by side before their melds are worked out.
    putSelectedCardsTogether();
    pf::OwnerRef alive = owner();
    getSelectedMelds(false, [this, alive](const std::vector<Ids>& melds) {
        if (!alive.alive()) return;
        // Read again here rather than before the search, so the comparison uses the selection as
        // it stands when the melds arrive.
        const Ids chosen = getMySelectedCardIds();
        size_t count = 0;
        bool allSelected = true;
        for (const auto& meld : melds)
            for (const auto& code : meld) {
                ++count;
                if (std::find(chosen.begin(), chosen.end(), code) == chosen.end()) allSelected = false;
            }
        // The melds must use exactly the selected cards. Seven selected cards with melds of 3 and
        // 3 give 6 against 7, and the play stops here.
        if (count != chosen.size() || !allSelected) {
            if (!helpEnabled) errorMessage("invalidgame");
            hideLoadingIcon();
            return;
        }
        auto open = getObj("scala40_open");
        if (open) open->setVisible(false);
        propagateMethod(
            "onPlayMobile",
            pf::List::make({pf::Value(Scala40System::PLAY_MELDS), pf::toValue(melds), pf::Value(-1)}),
            [this, alive, open](const pf::Value& reply) {
                if (!alive.alive()) return;
                if (open) open->setVisible(true);
                hideLoadingIcon();
                if (!reply.toBoolean()) queueGroup(orderCards(southHandList, false));
            });
    });
}

// Meld marks shown on the hand take precedence; only when there are none are the selected cards
// searched for melds. The result goes to done, at once for marks and through the search's callback
// otherwise.
void Scala40GameScreen::getSelectedMelds(bool playButtonClicked, MeldsDone done) {
    std::vector<Ids> melds;
    Ids current;
    Ids marked;
    int lastFrame = -1;
    for (const auto& c : southHandList) {
        auto mark = c->cardMeldMark();
        const bool shown = mark && mark->visible();
        // A meld is a run of neighbours with the same mark frame. Frames 2 2 2 3 3 3 give two
        // melds, and an unmarked card also closes the group, so the same frame after a gap starts
        // a new one.
        if (!shown || mark->currentFrame() != lastFrame) {
            if (!current.empty()) melds.push_back(current);
            current.clear();
        }
        lastFrame = shown ? mark->currentFrame() : -1;
        if (!shown) continue;
        current.push_back(c->value());
        marked.push_back(c->value());
    }
    // The last group has no following card to close it.
    if (!current.empty()) melds.push_back(current);
    if (!marked.empty()) {
        onSeletedMeldsDefined(melds, playButtonClicked, marked.size(), done);
        return;
    }
    const Ids selected = getMySelectedCardIds();
    Ids jokerCodes;
    // The search takes the jokers as a list of their own, while they also remain among the
    // selected cards.
    for (const auto& code : selected)
        if (valueIsJoker(code)) jokerCodes.push_back(code);
    pf::OwnerRef alive = owner();
    // The count that decides whether the play would empty the hand is that of the cards handed to the
    // search, not of those its melds cover.
    const size_t collected = selected.size();
    search_.bestMeldsWithoutConflicts(
        selected, jokerCodes,
        [this, alive, playButtonClicked, done, collected](const std::vector<Ids>& found) {
            if (!alive.alive()) return;
            onSeletedMeldsDefined(found, playButtonClicked, collected, done);
        });
}

void Scala40GameScreen::onSeletedMeldsDefined(std::vector<Ids> melds, bool playButtonClicked,
                                              size_t allCardsInMelds, const MeldsDone& done) {
    (void)playButtonClicked;
    const size_t hand = southHandList.size();
    if (totalPoints < 40 && hand >= static_cast<size_t>(HAND_SIZE)) putSelectedCardsTogether();
    // A play may not empty the hand: one card stays for the discard.
    if (melds.size() == 1 && melds[0].size() > 3 && melds[0].size() == hand) {
        Ids ordered = Scala40System::sortMeld(melds[0]);
        ordered.erase(ordered.begin());
        melds[0] = ordered;
    } else if (melds.size() > 1 && allCardsInMelds == hand) {
        const std::string bought = lastBoughtCard ? lastBoughtCard->value() : "";
        size_t best = 0, bestLength = 0;
        bool found = false;
        for (size_t i = 0; i < melds.size(); ++i) {
            // The meld holding the bought card counts as length 0, so another one is preferred for
            // giving up cards.
            const bool holdsBought = std::find(melds[i].begin(), melds[i].end(), bought) != melds[i].end();
            const size_t length = holdsBought ? 0 : melds[i].size();
            // The strict comparison keeps the earlier meld when lengths are equal.
            if (!found || length > bestLength) {
                best = i;
                bestLength = length;
                found = true;
            }
        }
        // A meld of 4 or more can spare a card and stay at 3 or more; a shorter one is held back
        // entirely. Lengths 3, 5 and 4 turn the 5 into 4, while 3, 3 and 3 drop the first meld and
        // leave its cards in hand.
        if (bestLength >= 4) {
            Ids ordered = Scala40System::sortMeld(melds[best]);
            ordered.erase(ordered.begin());
            melds[best] = ordered;
        } else {
            melds.erase(melds.begin() + static_cast<long>(best));
        }
    }
    done(melds);
}

// Brings the selected, unmarked cards together behind the first of them and returns their ids.
// With fewer than three the order is unchanged and the result is empty.
Scala40GameScreen::Ids Scala40GameScreen::putSelectedCardsTogether() {
    Cards chosen;
    for (const auto& c : southHandList)
        if (c->selected() && !(c->cardMeldMark() && c->cardMeldMark()->visible())) chosen.push_back(c);
    if (chosen.size() < 3) return {};
    Cards reordered = southHandList;
    // Each chosen card moves to just after the previous one. With A, C and E chosen from A B C D
    // E, the first step gives A C B D E and the second A C E B D.
    for (size_t i = 1; i < chosen.size(); ++i) {
        reordered.erase(std::find(reordered.begin(), reordered.end(), chosen[i]));
        auto at = std::find(reordered.begin(), reordered.end(), chosen[i - 1]);
        reordered.insert(at + 1, chosen[i]);
    }
    if (reordered.size() != southHandList.size()) return {};
    southHandList = reordered;
    queueGroup(orderCards(southHandList, false));
    Ids ids;
    for (const auto& c : chosen) ids.push_back(c->value());
    return ids;
}

// ---------------------------------------------------------------------- the joker suit dialog

bool Scala40GameScreen::suitDialogVisible() const {
    auto dialog = getObj("suitChoiceAnime");
    return dialog && dialog->visible();
}

// Appended to the animation timeline, so the dialog opens after the steps already waiting there.
void Scala40GameScreen::showChooseSuitDialog(const Ids& offered, const Ids& meld) {
    animTimeline->append(step(0.3, [this, offered, meld] { showSuitDialogStep(offered, meld); }));
}

void Scala40GameScreen::showSuitDialogStep(const Ids& offered, const Ids& meld) {
    auto dialog = getObjAs<pf::MovieClip>("suitChoiceAnime");
    // Two suits are required because the loop below reads the first two entries.
    if (!dialog || offered.size() < 2) {
        scala40TableLog().warn("showChooseSuitDialog: no dialog or fewer than two suits");
        return;
    }
    // Only one choice can be on screen; a further request waits in chooseSuitQueue.
    if (dialog->visible()) {
        chooseSuitQueue.emplace_back(offered, meld);
        return;
    }
    TableSound::play(GameSoundsFiles::PEAO_FINAL_SFX);
    suits = offered;
    suitDialogMeld = meld;
    std::string joker;
    // The first code beginning with x or y is taken as the joker that the dialog belongs to.
    for (const auto& code : meld)
        if (!code.empty() && (code[0] == 'x' || code[0] == 'y')) {
            joker = code;
            break;
        }
    // If the joker is in the hand, the dialog is centred on it with a shift of 10: a card at x 300
    // and a width of 200 give x 210. Otherwise it opens where it last stood.
    if (auto card = getCardAtList(joker, southHandList)) {
        dialog->setX(card->x() - dialog->width() / 2 + 10);
        if (needsUltraWideAdjust())
            dialog->setY(card->y() - dialog->height() - 30 * Screen::getMaxH() / 1386.0);
    }
    dialog->gotoAndPlay(1);
    dialog->setVisible(true);
    for (int i = 1; i <= 2; ++i)
        if (auto choice = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
                dialog->getChildByName("suit" + std::to_string(i))))
            if (auto sign = std::dynamic_pointer_cast<pf::MovieClip>(choice->getChildByName("suit")))
                sign->gotoAndStop(suitFrame(offered[static_cast<size_t>(i - 1)]));
    moveToTop(dialog);
    // The hand stays locked while the choice is open; closeSuitDialog gives it its input back.
    for (const auto& c : southHandList) disableCardToPlay(c);
}

void Scala40GameScreen::closeSuitDialog() {
    if (auto dialog = getObj("suitChoiceAnime")) dialog->setVisible(false);
    for (const auto& c : southHandList) enableCardToPlay(c);
}

void Scala40GameScreen::setSuitReplace(const std::string& joker, const std::string& suit) {
    queue(0.1, [this, joker, suit] {
        // The card is looked up after the delay rather than at the call, and nothing happens if it
        // is not on the table by then.
        auto card = findCard(joker);
        if (!card) return;
        std::weak_ptr<Card> weak = card;
        // The second wait holds the card weakly, so one removed in the meantime is skipped.
        queue(0.1, [weak, suit] {
            auto c = weak.lock();
            auto clip = c ? c->joker() : nullptr;
            if (!clip) return;
            clip->gotoAndStop(2);
            if (auto colour = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("jokerColor")))
                colour->gotoAndStop(suit == "o" || suit == "c" ? 3 : 2);
            if (auto sign = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("suit"))) {
                sign->gotoAndStop(suitFrame(suit));
                sign->setVisible(true);
            }
        });
    });
}

void Scala40GameScreen::moveJokerToHand(const std::string& pos, int index, const std::string& joker) {
    Cards meld;
    // The meld is copied now because the index could point to a different meld once the delay is
    // over. A bad index leaves the copy empty, so no card is found and nothing moves.
    if (index >= 0 && static_cast<size_t>(index) < meldsLocal.size())
        meld = meldsLocal[static_cast<size_t>(index)];
    queue(0.1, [this, pos, meld, joker] {
        auto card = getCardAtList(joker, meld);
        if (!card) return;
        // The joker leaves the board lists before it travels, so taps and drags no longer count it
        // as part of a meld. A meld emptied this way stays in the list, which keeps the other
        // indexes valid.
        for (auto& m : meldsLocal) m.erase(std::remove(m.begin(), m.end(), card), m.end());
        queueGroup(moveCardToHand(card, pos, 0, 0.25, true, true));
    });
}

}  // namespace zt
