/*
 * Applies plays to the melds on the table and to the hands: laying new melds, adding to one,
 * exchanging a joker, discarding and reordering the user's hand. Each play makes its checks before
 * it moves a card, so a refusal leaves the cards where they were. A meld's index in submittedMelds
 * is also its key in jokerSuitByMeldId, so the two must change together. The opening test may
 * leave a card in lastCardDraw, which the next laying of melds has to use. The engine's state
 * changes first and most table calls follow through the queue; the discard's queued step then
 * passes the turn or ends the game.
 */
#include <algorithm>
#include <set>

#include "platform/value/Convert.h"
#include "scala40/system/Scala40MeldsUtils.h"
#include "scala40/system/Scala40System.h"
#include "system/MeldsHandler.h"
#include "system/SysError.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& scala40BoardLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

std::vector<std::string> jokersIn(const std::vector<std::string>& cards) {
    std::vector<std::string> out;
    for (const auto& c : cards)
        if (Scala40System::isJoker(c)) out.push_back(c);
    return out;
}

// The text depends on the order of the cards, so the same hand rearranged counts as a new one for
// the failed-opening memory and is searched again.
std::string joined(const std::vector<std::string>& cards) {
    std::string out;
    for (const auto& c : cards) out += (out.empty() ? "" : ",") + c;
    return out;
}

}  // namespace

// ---------------------------------------------------------------------- meld tests

bool Scala40System::isSetMeld(const Meld& meld) {
    // Five cards are never a set, so adding to a full set fails here and goes on to the sequence
    // test, which its mixed suits fail as well.
    if (meld.size() < 3 || meld.size() > 4) return false;
    return MeldsHandler::isTOK(meld, jokersIn(meld), false, Scala40MeldsUtils::TOK_MIN,
                               Scala40MeldsUtils::TOK_MAX);
}

// May reorder the meld it is given. doInsertInMeld keeps that order for the table;
// doChangeCardInMeld passes a copy and drops it. An empty suit, as from a meld of jokers alone, is
// refused.
bool Scala40System::isSequenceOf(Meld& meld, const std::string& suit) {
    if (meld.size() < 3 || suit.empty() || jokersIn(meld).size() > 1) return false;
    return MeldsHandler::isValidSeq(meld, jokersIn(meld), suit, false, true);
}

std::string Scala40System::firstNaturalSuit(const Meld& meld) {
    for (const auto& c : meld)
        if (!isJoker(c)) return suitOf(c);
    return "";
}

std::vector<std::string> Scala40System::getSuitsNotPresent(const Meld& meld) {
    std::vector<std::string> out;
    for (const char* s : {"o", "c", "e", "p"})
        if (std::none_of(meld.begin(), meld.end(),
                         [&](const std::string& c) { return !isJoker(c) && suitOf(c) == s; }))
            out.push_back(s);
    return out;
}

// A set of o, c and a joker gives e and p; with o, c, e and a joker only p is left. A sequence
// gives just its own suit, and jokers alone give none.
std::vector<std::string> Scala40System::getReplacebleSuitsForJoker(const Meld& meld) {
    if (isSetMeld(meld)) return getSuitsNotPresent(meld);
    const std::string suit = firstNaturalSuit(meld);
    if (suit.empty()) return {};
    return {suit};
}

// ---------------------------------------------------------------------- helpers

void Scala40System::moveCard(const std::string& card, const SysContainerPtr& from,
                             const SysContainerPtr& to) {
    // The card is looked up before it is removed, as the container could not return it afterwards.
    // Callers check with handHolds first, so that the lookup finds a card.
    auto c = from ? from->getCardById(card) : nullptr;
    removeCardFromSysContainer(card, from);
    to->addCard(c);
}

// Comparing the sizes catches a code given twice: two equal codes make a set of one. An empty list
// passes.
bool Scala40System::handHolds(const SysContainerPtr& h, const Meld& cards) const {
    if (!h) return false;
    const auto ids = h->getCardsId();
    const std::set<std::string> held(ids.begin(), ids.end());
    const std::set<std::string> given(cards.begin(), cards.end());
    if (given.size() != cards.size()) return false;
    return std::all_of(cards.begin(), cards.end(), [&](const std::string& c) { return held.count(c) > 0; });
}

void Scala40System::appendMeld(const Meld& meld, const std::optional<std::string>& suit) {
    submittedMelds.push_back(meld);
    const int index = static_cast<int>(submittedMelds.size()) - 1;
    // Copied because the queued step runs later, when submittedMelds may already hold further
    // changes.
    const auto melds = submittedMelds;
    const std::string seat = currentPlayer;
    std::string joker;
    if (suit) {
        jokerSuitByMeldId[index] = *suit;
        joker = jokersIn(meld).empty() ? "" : jokersIn(meld).front();
    }
    queue([this, seat, melds, index, joker, suit] {
        tell("moveMeldToBoard", {seat, pf::toValue(melds), index});
        if (suit && !joker.empty()) tell("setSuitReplace", {joker, *suit});
    });
}

// ---------------------------------------------------------------------- the opening

bool Scala40System::playerMadeMoreThan40PointsWithMelds(const std::vector<Meld>& melds) {
    // Points count over the melds of one play together: 15 and 25 open at 40, while 25 alone is
    // refused. Success marks the seat as opened, so call this only when the melds will be laid.
    if (countPlayerPoints(melds) < OPENING_POINTS) return false;
    playersAchieved40points[currentPlayer] = true;
    return true;
}

void Scala40System::playerMadeMoreThan40points(const std::string& seat, const SysContainerPtr& h,
                                               OpeningDone done, int threshold) {
    // The early exits call done before this method returns, so callers must have their own state
    // ready first. On success lastCardDraw already names the top card, though it is still on the
    // pile: a caller that does not take it must clear it.
    if (playersAchieved40points[seat]) {
        done(true, {});
        return;
    }
    if (!discard || discard->getLenght() == 0 || !h) {
        done(false, {});
        return;
    }
    auto future = h->getCardsId();
    const std::string top = discard->getTopCard()->getCardId();
    future.push_back(top);
    const std::string text = joined(future);
    // The same hand and top card failed last time, so the search is skipped.
    if (text == lastFailHandToReach40Points) {
        done(false, {});
        return;
    }
    // The top card is passed as required, so melds that could open without it do not count. If the
    // turn is over when the answer comes, lastCardDraw and the remembered hand are left alone, as
    // they may belong to a later turn.
    searchMelds(
        future, top, seat != myPlayer,
        [this, seat, top, text, threshold, done](const std::vector<Meld>& melds) {
            if (!melds.empty() && countPlayerPoints(melds) >= threshold && !playersAchieved40points[seat]) {
                lastCardDraw = top;
                done(false, melds);
                return;
            }
            lastCardDraw.reset();
            lastFailHandToReach40Points = text;
            done(false, {});
        },
        [done] { done(false, {}); });
}

// ---------------------------------------------------------------------- new melds

bool Scala40System::doPlayMeldsToTable(const SysContainerPtr& h, const std::vector<Meld>& melds,
                                       bool botPlay) {
    if (!h) return false;
    // handHolds finds a card repeated within a group; this set finds one shared between two
    // groups.
    std::set<std::string> used;
    size_t total = 0;
    for (const auto& group : melds) {
        if (!handHolds(h, group)) return refuse("");
        for (const auto& c : group)
            if (!used.insert(c).second) return refuse("invalidgame");
        total += group.size();
        // The group must hold a meld; it is then laid as it was given.
        if (getBestMelds(group).empty()) return refuse("invalidgame");
    }
    // In the first round two cards must stay, later one. With 14 cards in the first round, 12 may
    // be laid and 13 are refused.
    if (h->getLenght() < static_cast<int>(total + minCardsLeft())) return refuse("youCantDownAllHand");
    if (lastCardDraw && !used.count(*lastCardDraw)) return refuse("needJustifyBuy");
    // Must stay the last check: it marks the seat as opened, and a refusal after it would leave
    // the seat opened with nothing laid.
    if (!playersAchieved40points[currentPlayer] && !playerMadeMoreThan40PointsWithMelds(melds))
        return refuse("cantPlayMeld");
    lastCardDraw.reset();
    // Recorded before the loop, which adds the joker's suit to the replay's current play.
    if (replaySystem) replaySystem->play(PlayMeldAction::laid(melds));
    for (const auto& group : melds) {
        const auto jokers = jokersIn(group);
        for (const auto& c : group) moveCard(c, h, submittedMeldsContainer);
        if (jokers.empty()) {
            appendMeld(group, std::nullopt);
            continue;
        }
        const auto suits = getReplacebleSuitsForJoker(group);
        // A set of two natural cards and a joker leaves two suits open, so the user is asked. The
        // cards have already left the hand, but the meld joins submittedMelds only in
        // doChooseJokerSuit. A bot takes the first suit instead.
        if (suits.size() > 1 && !botPlay) {
            submitedMeldsInWaiting.push_back(group);
            cardToSuitChoice = group;
            tell("showChooseSuitDialog", {pf::toValue(suits), pf::toValue(group)});
            continue;
        }
        const std::string suit = suits.empty() ? "o" : suits.front();
        appendMeld(group, suit);
        if (replaySystem && replaySystem->currentPlayMeld())
            replaySystem->currentPlayMeld()->jokerSuit = suit + "%" + jokers.front();
    }
    return true;
}

bool Scala40System::doChooseJokerSuit(const SysContainerPtr&, const std::string& chosen) {
    if (submitedMeldsInWaiting.empty()) return false;
    // Melds waiting for a suit are settled in the order they were laid, one per call.
    const Meld group = submitedMeldsInWaiting.front();
    const auto suits = getReplacebleSuitsForJoker(group);
    // A suit the meld does not allow is replaced by the first it does: with o and c in the set,
    // choosing o gives e.
    std::string suit = chosen;
    if (std::find(suits.begin(), suits.end(), suit) == suits.end())
        suit = suits.empty() ? "o" : suits.front();
    if (replaySystem && replaySystem->currentPlayMeld()) replaySystem->currentPlayMeld()->jokerSuit = suit;
    const auto jokers = jokersIn(group);
    if (!jokers.empty()) tell("setSuitReplace", {jokers.front(), suit});
    submitedMeldsInWaiting.erase(submitedMeldsInWaiting.begin());
    submittedMelds.push_back(group);
    const int index = static_cast<int>(submittedMelds.size()) - 1;
    tell("moveMeldToBoard", {currentPlayer, pf::toValue(submittedMelds), index});
    jokerSuitByMeldId[index] = suit;
    return true;
}

// ---------------------------------------------------------------------- adding to a meld

bool Scala40System::doInsertInMeld(const SysContainerPtr& h, const Meld& cards, int meldIndex) {
    // Checked before the index is used on submittedMelds below.
    if (meldIndex < 0 || meldIndex >= static_cast<int>(submittedMelds.size())) {
        scala40BoardLog().warn("An insert into meld {} of {} is refused", meldIndex, submittedMelds.size());
        return refuse("invalidgame");
    }
    if (!playersAchieved40points[currentPlayer]) return refuse("cantPlayMeld");
    if (h->getLenght() < static_cast<int>(cards.size() + minCardsLeft())) return refuse("youCantDownAllHand");
    const Meld& onTable = submittedMelds[meldIndex];
    // Tests run on a copy, so a refused insert leaves the meld on the table as it was.
    Meld next = onTable;
    next.insert(next.end(), cards.begin(), cards.end());
    if (jokersIn(next).size() > 1) return refuse("invalidgame");
    // The suit is taken from the meld on the table, not from the added cards, so a card of another
    // suit cannot extend a sequence.
    if (!isSetMeld(next) && !isSequenceOf(next, firstNaturalSuit(onTable))) return refuse("invalidgame");
    std::optional<std::string> suit;
    const auto given = jokersIn(cards);
    if (!given.empty()) {
        // Needs no question to the user: with the joker added, a set has four cards and one
        // missing suit, and a sequence has its own suit.
        const auto suits = getReplacebleSuitsForJoker(next);
        suit = suits.empty() ? "o" : suits.front();
    }
    if (!handHolds(h, cards)) return refuse("");
    for (const auto& c : cards) moveCard(c, h, submittedMeldsContainer);
    submittedMelds[meldIndex] = next;
    if (suit) jokerSuitByMeldId[meldIndex] = *suit;
    const auto melds = submittedMelds;
    const std::string seat = currentPlayer;
    const std::string joker = given.empty() ? "" : given.front();
    const int last = static_cast<int>(melds.size()) - 1;
    queue([this, seat, melds, last, joker, suit] {
        tell("moveMeldToBoard", {seat, pf::toValue(melds), last});
        if (suit) tell("setSuitReplace", {joker, *suit});
    });
    if (replaySystem) replaySystem->play(PlayMeldAction::added(cards, suit, meldIndex, false));
    return true;
}

bool Scala40System::doChangeCardInMeld(const SysContainerPtr& h, const Meld& cards, int meldIndex) {
    if (meldIndex < 0 || meldIndex >= static_cast<int>(submittedMelds.size())) {
        scala40BoardLog().warn("A joker exchange on meld {} of {} is refused", meldIndex,
                               submittedMelds.size());
        return refuse("invalidgame");
    }
    if (!playersAchieved40points[currentPlayer]) return refuse("cantPlayMeld");
    // A reference into submittedMelds, edited in place below; appending a meld while it is in use
    // could leave it dangling.
    Meld& meld = submittedMelds[meldIndex];
    const auto meldJokers = jokersIn(meld);
    Meld naturals;
    for (const auto& c : meld)
        if (!isJoker(c)) naturals.push_back(c);
    Meld givenNaturals;
    for (const auto& c : cards)
        if (!isJoker(c)) givenNaturals.push_back(c);
    if (meldJokers.empty() || givenNaturals.empty()) return refuse("invalidgame");
    // Jokers are left out on both sides: the natural cards must form a valid meld by themselves.
    Meld all = naturals;
    all.insert(all.end(), givenNaturals.begin(), givenNaturals.end());
    std::optional<std::string> stored;
    if (auto it = jokerSuitByMeldId.find(meldIndex); it != jokerSuitByMeldId.end()) stored = it->second;
    if (all.size() <= 4 && isSetMeld(meld)) {
        // Take a set of o, c and a joker standing for e. Giving e counts one of the stored suit
        // and 4 cards together, and frees the joker. Giving p counts none, with 4 together, and is
        // a plain addition. Giving both makes 5, allowed because the joker leaves. In a set of
        // four, a card not of the joker's suit also makes 5, but is refused.
        const auto ofStored = std::count_if(cards.begin(), cards.end(), [&](const std::string& c) {
            return stored && !isJoker(c) && suitOf(c) == *stored;
        });
        const size_t together = cards.size() + meld.size();
        if (!((ofStored == 0 && together <= 4) || (ofStored == 1 && together <= 5)))
            return refuse("invalidgame");
        if (!MeldsHandler::isTOK(all, {}, false, Scala40MeldsUtils::TOK_MIN, Scala40MeldsUtils::TOK_MAX))
            return refuse("invalidgame");
    } else {
        // A copy, because the sequence test may reorder its argument and the meld must not change
        // before the last check.
        Meld seq = all;
        if (!isSequenceOf(seq, firstNaturalSuit(meld))) return refuse("invalidgame");
    }
    if (!handHolds(h, cards)) return refuse("");
    const bool givesJoker = !jokersIn(cards).empty();
    const bool givesStoredSuit = stored && std::any_of(cards.begin(), cards.end(), [&](const std::string& c) {
                                     return !isJoker(c) && suitOf(c) == *stored;
                                 });
    // The joker stays only when its suit is known and the cards bring neither that suit nor a
    // joker. In a sequence the stored suit is the sequence's own, so a natural card of it brings
    // the joker back.
    const bool jokerBack = !(stored && !givesJoker && !givesStoredSuit);
    for (const auto& c : cards) moveCard(c, h, submittedMeldsContainer);
    const std::string seat = currentPlayer;
    if (jokerBack) {
        const std::string joker = meldJokers.front();
        queueTell("moveJokerToHand", {seat, meldIndex, joker});
        moveCard(joker, submittedMeldsContainer, h);
        meld.erase(std::find(meld.begin(), meld.end(), joker));
        // The entry must go with the joker, or a later exchange on this meld would read an
        // outdated suit.
        jokerSuitByMeldId.erase(meldIndex);
        lastMeldWithJokerReplaced = meldIndex;
    }
    meld.insert(meld.end(), cards.begin(), cards.end());
    // The melds are turned into a value here, not when the step runs, so this has to follow the
    // change to the meld.
    queueTell("moveMeldToBoard",
              {seat, pf::toValue(submittedMelds), static_cast<int>(submittedMelds.size()) - 1});
    if (replaySystem) replaySystem->play(PlayMeldAction::added(cards, std::nullopt, meldIndex, true));
    return true;
}

// ---------------------------------------------------------------------- the discard and the hand order

bool Scala40System::doDiscardPlay(const SysContainerPtr& h, const std::string& card) {
    if (!h || h->getLenght() == 0 || !handHolds(h, {card})) {
        // Refused, not taken as done: the seat still holds its turn and may discard a card it has.
        scala40BoardLog().warn("{} cannot discard \"{}\": the card is not in the hand", currentPlayer, card);
        return false;
    }
    moveCard(card, h, discard);
    discarded = true;
    alreadyDiscarded = true;
    if (replaySystem) replaySystem->discard(card);
    const std::string seat = currentPlayer;
    // Read after the move, so it counts the new card: a pile of 4 is sent as 5.
    const int size = discard->getLenght();
    // An empty hand ends the game; otherwise the turn passes. The flags are set at once, while the
    // follow-up waits in the queue behind the table calls of earlier plays, so the table shows the
    // discard before the turn changes or the game ends.
    const bool out = h->getLenght() == 0;
    if (out)
        matchEnded = true;
    else
        nextPlayerCallScheduled = true;
    queue([this, seat, card, size, out] {
        tell("discardCard", {seat, card, size});
        if (out)
            endGame();
        else
            scheduleNextPlayer();
    });
    return true;
}

void Scala40System::saveHand(const std::vector<std::string>& order) {
    const auto& h = hand(myPlayer);
    // Equal length, no repeats and every card held together mean that the list is the same hand in
    // another order.
    if (!h || static_cast<int>(order.size()) != h->getLenght() || !handHolds(h, order)) return;
    // The cards are collected before the hand is cleared, since they could not be looked up in it
    // afterwards.
    SysCardList cards;
    for (const auto& c : order) cards.push_back(h->getCardById(c));
    h->clear();
    h->addCards(cards);
}

}  // namespace zt
