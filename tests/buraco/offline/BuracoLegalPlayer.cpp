/*
 * Plays a seat's turn in fixed stages: the take, a claimed pile card, melds, then a discard.
 * startIA puts the turn on the engine's timers, and playTurn makes its moves through the Moves it
 * is given, so bot seats and the self-play user share one routine. A move may be refused, so the
 * code reads the engine or the hand again afterwards instead of counting on success. If the stages
 * leave the turn open, the engine's fallback turn closes it.
 */
#include "BuracoLegalPlayer.h"

#include <algorithm>
#include <map>

#include "system/BuracoUtils.h"
#include "system/ZeraruRirfile.h"

namespace zt::test {

namespace {

// Asked after moves, because a move can end the hand or pass the turn on.
bool turnOver(BuracoSystem& engine, BuracoPlayer& seat) {
    return engine.gameEnded || engine.currentPlayer().get() != &seat || !seat.playerReady;
}

// Returns a copy, so a loop over it stays valid while the moves change the real hand.
SysCardList handOf(BuracoPlayer& seat) {
    auto hand = seat.getHand();
    return hand ? *hand->getCards() : SysCardList{};
}

// Twos, and in Tranca the threes, which are kept out of the sets and runs and of the additions to
// melds.
bool laidOut(const SysCardPtr& c) {
    return c->getValue() == 2 || (ZeraruRirfile::isTranca() && c->getValue() == 3);
}

/// The sets and runs the hand holds, longest first within each kind.
std::vector<SysCardList> meldsIn(const SysCardList& hand) {
    // The same card may stand in both a set and a run here, so the caller lays one meld and then
    // asks again with the new hand.
    std::vector<SysCardList> out;
    if (ZeraruRirfile::isTrincaAllowed()) {
        std::map<int, SysCardList> byValue;
        for (const auto& c : hand)
            if (!laidOut(c)) byValue[c->getValue()].push_back(c);
        for (auto& [v, cards] : byValue)
            if (cards.size() >= 3) out.push_back(cards);
    }
    for (int suit = 0; suit < 4; ++suit) {
        std::map<int, SysCardPtr> byValue;  // one card of each value
        for (const auto& c : hand)
            if (!laidOut(c) && c->getSuitAsInt() == suit) byValue.emplace(c->getValue(), c);
        SysCardList run;
        // With values 4, 5, 6 and 9, the 4 flushes an empty run, 5 and 6 extend it, and 9 is not 6
        // + 1, so 4-5-6 is kept and a new run begins.
        int last = -10;
        const auto flush = [&] {
            if (run.size() >= 3) out.push_back(run);
            run.clear();
        };
        for (const auto& [v, c] : byValue) {
            if (v != last + 1) flush();
            run.push_back(c);
            last = v;
        }
        // Closes the run that reaches the highest value; a lone 9 from the example is dropped here
        // for being shorter than three.
        flush();
    }
    return out;
}

}  // namespace

SysCardList BuracoLegalPlayer::meldWith(const SysCardList& hand, const SysCardPtr& card) {
    SysCardList naturals, wilds;
    for (const auto& c : hand) {
        // The hand may already hold the card itself, which must not be paired with itself.
        if (c->getCardAsInt() == card->getCardAsInt()) continue;
        if (c->getValue() == 2)
            wilds.push_back(c);
        else if (!laidOut(c))
            naturals.push_back(c);
    }
    // Pairs and triples of hand cards with the card, then the same with one wildcard.
    for (size_t i = 0; i < naturals.size(); ++i)
        for (size_t j = i + 1; j < naturals.size(); ++j) {
            SysCardList pick{card, naturals[i], naturals[j]};
            if (BuracoUtils::sortGroup(pick)) return pick;
        }
    // Reached when no pair of naturals fits, so a two is not spent where two plain cards would do.
    for (const auto& w : wilds)
        for (const auto& n : naturals) {
            SysCardList pick{card, n, w};
            if (BuracoUtils::sortGroup(pick)) return pick;
        }
    // An empty list tells playTurn that the card cannot start a meld.
    return {};
}

BuracoLegalPlayer::Moves BuracoLegalPlayer::seatMoves(BuracoPlayer& seat) {
    // The moves hold a plain pointer, so they must not outlive the seat.
    BuracoPlayer* s = &seat;
    return {[s] { s->buyDeckCardHandler(); }, [s] { s->buyDiscard(); },
            [s](const SysCardList& cards) { s->createdMeldHandler(cards); },
            [s](int index, const SysCardList& cards) { s->addCardsToMeldHandler(index, cards); },
            [s](const SysCardPtr& card) { s->discardHandler({card}); }};
}

void BuracoLegalPlayer::startIA(BuracoPlayer& seat) {
    BuracoSystem* engine = seat.system();
    if (!engine || !engine->timers()) return;
    timers_ = engine->timers();
    // The timer's callback keeps a raw engine pointer; this weak one lets it return before
    // touching an engine that is gone.
    std::weak_ptr<pf::Record> alive = engine->weak_from_this();
    // The seat is looked up again by its position when the timer fires, and the turn is dropped if
    // another seat has become current by then.
    const std::string position = seat.position;
    steps_.push_back(timers_->schedule(thinkMs_, [this, alive, engine, position] {
        if (!alive.lock()) return;
        auto seatPtr = engine->playerAt(position);
        if (!seatPtr || engine->gameEnded || engine->currentPlayer() != seatPtr) return;
        // Captures locals by reference, so a meter has to run it before returning.
        const auto play = [&] { playTurn(*engine, *seatPtr, seatMoves(*seatPtr)); };
        if (meter)
            meter(play);
        else
            play();
    }));
}

// timers_ stays null until a turn has been scheduled. The ids of turns already played stay in the
// list until this call empties it.
void BuracoLegalPlayer::cancelAll() {
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
    steps_.clear();
}

void BuracoLegalPlayer::playTurn(BuracoSystem& engine, BuracoPlayer& seat, const Moves& moves) {
    const bool closed = !ZeraruRirfile::isTrashOpen();
    try {
        // The take.
        if (!engine.stateComprou) {
            // Null on an empty pile, which for a closed pile means taking from the stock.
            const SysCardPtr top = engine.discard->getLenght() > 0 ? engine.discard->getTopCard() : nullptr;
            bool pile = false;
            if (!closed)
                pile = engine.discard->getLenght() >= 3;
            else if (top && !(ZeraruRirfile::isTranca() && BuracoUtils::is3Black(top)))
                pile = engine.canJustify(seat, top);
            (pile ? moves.takePile : moves.takeStock)();
            // A refused pile take leaves stateComprou false, and the stock is taken instead.
            if (!engine.stateComprou) moves.takeStock();
        }
        if (turnOver(engine, seat)) return;
        // A claimed pile card is laid first.
        if (const SysCardPtr pending = engine.cardToJustify) {
            const auto& melds = engine.getCardsMelds(seat.getTeam());
            // Stops as soon as the engine clears cardToJustify, so the claimed card is not offered
            // to a second meld.
            for (size_t i = 0; i < melds.size() && engine.cardToJustify; ++i)
                if (BuracoUtils::sortGroup(*melds[i]->getCards(), {pending}))
                    moves.add(static_cast<int>(i), {pending});
            if (engine.cardToJustify) {
                const SysCardList meld = meldWith(handOf(seat), pending);
                if (!meld.empty()) moves.meld(meld);
            }
            // The claimed card fitted no meld, old or new, so the engine finishes the turn.
            if (engine.cardToJustify) {
                engine.playFallbackTurn(seat);
                return;
            }
        }
        // Melds: additions to the team's melds, then new sets and runs, while anything is laid.
        for (int round = 0; round < 40 && !turnOver(engine, seat); ++round) {
            const size_t before = handOf(seat).size();
            if (before <= 1) break;
            bool laid = false;
            const auto melds = engine.getCardsMelds(seat.getTeam());
            for (const auto& c : handOf(seat)) {
                if (laidOut(c)) continue;
                for (size_t i = 0; i < melds.size() && !laid; ++i) {
                    if (!BuracoUtils::sortGroup(*melds[i]->getCards(), {c})) continue;
                    moves.add(static_cast<int>(i), {c});
                    // A smaller hand is the sign that the engine accepted the card.
                    laid = handOf(seat).size() < before;
                }
                if (laid) break;
            }
            if (!laid)
                for (const auto& m : meldsIn(handOf(seat))) {
                    // A run of three is skipped in a hand of three but laid from a hand of four,
                    // which leaves one card.
                    if (m.size() >= before) continue;  // keep a card to discard
                    moves.meld(m);
                    if (handOf(seat).size() < before) {
                        laid = true;
                        break;
                    }
                }
            if (!laid) break;
        }
        if (turnOver(engine, seat)) return;
        // The discard: the first card it may give, wildcards last.
        SysCardList hand = handOf(seat);
        // The partition is stable, so apart from the twos moved to the end the hand keeps its
        // order and the choice can be repeated.
        std::stable_partition(hand.begin(), hand.end(),
                              [](const SysCardPtr& c) { return c->getValue() != 2; });
        for (const auto& c : hand) {
            if (ZeraruRirfile::isTranca() && BuracoUtils::is3Red(c)) continue;
            moves.discard(c);
            // A refused discard leaves the turn open, and the next card is tried.
            if (turnOver(engine, seat)) return;
        }
    } catch (const std::exception&) {
        // Falls through to the plain turn below.
    }
    // Reached with the turn still open after an exception, or when no discard was accepted.
    if (!turnOver(engine, seat)) engine.playFallbackTurn(seat);
}

}  // namespace zt::test
