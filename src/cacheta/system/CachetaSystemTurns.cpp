// The turn cycle: plays, draws and discards, the Gin Rummy opening, the trash dispute and on good.
#include "cacheta/system/CachetaInternal.h"
#include "cacheta/system/CachetaSystem.h"
#include "cacheta/system/CachetaVariant.h"
#include "system/SysContainer2.h"
#include "system/SysError.h"
#include "utils/Future.h"

namespace zt {

namespace c = detail::cacheta;

namespace {

// Presses arrive as these exact texts and are compared letter by letter, so the spelling is part
// of the contract with whoever sends them.
constexpr const char* BUY = "BUYPILE_CLIKED";
constexpr const char* TRASH = "DISCARDPILE_CLIKED";
constexpr const char* BOARD = "BOARD_CLIKED";

}  // namespace

// ---------------------------------------------------------------------- the user's plays

pf::Value CachetaSystem::onPlayMobile(const std::string& info, const Ids& piecesIds) {
    if (matchEnded) return false;
    if (tutorial && tell("getDisableBuy").toBoolean()) return false;
    const bool myTurn = currentPlayer == myPlayer;
    const bool onGood = isOnGoodSeat(myPlayer);
    // Out of turn, the user gets through only while a dispute is waiting and he is on good,
    // because he may then claim the trash card.
    if (!myTurn && !(waitingAllPlayersDisputeTrash && onGood)) {
        errorMessage("notyourturn");
        return false;
    }
    // After jumpIn has taken the trash card for the user, a press on the trash would count as a
    // discard, so he must go out through the board instead.
    if (playerHasToGoOut && info == TRASH) {
        errorMessage("selectNineOrTenCardsToGoOut");
        return false;
    }
    // While claims are awaited nothing is drawn at once: the current user's wish is kept in a
    // flag, and endTrashCardDispute plays it if nobody claims the card.
    if (waitingAllPlayersDisputeTrash && buying) {
        if (onGood) {
            if (info == BUY) {
                errorMessage("watingPlayerOnGood");
                if (myTurn) currentPlayerWantsToBuyDeck = true;
                return false;
            }
            if (info == TRASH) {
                // The claim is taken whatever its outcome: a refused one shows its own message.
                onGoOutJump();
                return true;
            }
            errorMessage("notyourturn");
            return false;
        }
        errorMessage("watingPlayerOnGood");
        // Pressing both piles in turn leaves both flags set; endTrashCardDispute tests the deck
        // first, so the deck wins.
        if (info == BUY)
            currentPlayerWantsToBuyDeck = true;
        else if (info == TRASH)
            currentPlayerWantsToBuyDiscard = true;
        return true;
    }
    return play(info, piecesIds);
}

// ---------------------------------------------------------------------- the current seat's plays

pf::Value CachetaSystem::play(const std::string& info, const Ids& piecesIds) {
    const auto hand = handOf(currentPlayer);
    if (!hand || matchEnded) return false;
    // buying stays false until nextPlayer runs, so without this gate a second card could be
    // discarded during the delay and a second pass queued.
    if (turnPassPending) {
        // The turn is passing after a discard: nothing more is played on it.
        c::log().warn("play: {} from {} after the turn's discard is refused", info, currentPlayer);
        return false;
    }
    c::log().info("play: {} player: {} -> {} currentHand: {} handSize: {} deckSize: {}", info, currentPlayer,
                  c::joined(piecesIds), c::joined(hand->getCardsId()), hand->getLenght(),
                  deck ? deck->getLenght() : 0);
    // The opening offer of the turned-up card moves through three flags: PASS hands the choice to
    // the next seat, and REPASS obliges the seat after that to draw from the deck. nextPlayer
    // leaves these flags alone, so what is set here still holds on the next turn.
    if (info == "PASS") {
        if (!needPassOrBuyDiscard) {
            errorMessage("invalidPlay");
            return false;
        }
        needPassOrBuyDiscard = false;
        needRePassOrBuyDiscard = true;
        nextPlayer();
        if (currentPlayer == myPlayer) tell("showRePassButton");
        return true;
    }
    if (info == "REPASS") {
        if (!needRePassOrBuyDiscard) {
            errorMessage("invalidPlay");
            return false;
        }
        needPassOrBuyDiscard = needRePassOrBuyDiscard = false;
        needBuyDeck = true;
        nextPlayer();
        if (currentPlayer == myPlayer) tell("onNeedBuyDeck");
        return true;
    }
    if (info == BUY) return drawFromDeck();
    // The same press means two things: with buying true the trash gives its top card, with buying
    // false it receives the discard. The board only serves the second half of the turn.
    if (info == TRASH || (info == BOARD && !buying)) {
        if (!buying) return discardOrGoOut(piecesIds);
        return takeTrashCard();
    }
    if (info == BOARD) {
        errorMessage("mustbuy");
        return false;
    }
    // Another kind of play is taken without effect.
    tell("trySave");
    return true;
}

// Draws the deck's top card for the current seat and moves the turn to its discarding half. The
// opening offer must be settled first, by taking the card or by both passes.
pf::Value CachetaSystem::drawFromDeck() {
    if (!buying) {
        errorMessage("alreadybuy");
        return false;
    }
    if (needPassOrBuyDiscard || needRePassOrBuyDiscard) {
        errorMessage("needPassOrBuyDiscard");
        return false;
    }
    const auto card = c::topOf(deck);
    if (!card) {
        c::log().warn("play: the draw pile and the trash are both empty; {} cannot draw", currentPlayer);
        return false;
    }
    needPassOrBuyDiscard = needRePassOrBuyDiscard = needBuyDeck = false;
    moveDeckCardToHand(card, handOf(currentPlayer));
    // The refill comes before the new top is read, so the message carries the top of the
    // reshuffled pile. It carries an empty value only when the trash had nothing to give either.
    if (deck->getLenght() == 0) moveTrashToDeck();
    const auto top = c::topOf(deck);
    tell("boughtFromDrawDeck",
         {currentPlayer, card->getCardId(), top ? pf::Value(top->getCardId()) : pf::Value()});
    buying = false;
    tell("trySave");
    return true;
}

// Taking the card is itself an answer to the opening offer, so the two pass flags don't block it;
// only needBuyDeck, set once both seats have passed, does. jumpIn also comes through here, by way
// of play.
pf::Value CachetaSystem::takeTrashCard() {
    if (needBuyDeck) {
        errorMessage("needBuyDeck");
        return false;
    }
    const auto card = c::topOf(discard);
    if (!card) {
        c::log().warn("play: {} asked for the top of an empty trash", currentPlayer);
        return false;
    }
    needPassOrBuyDiscard = needRePassOrBuyDiscard = needBuyDeck = false;
    discard->removeCard(card);
    handOf(currentPlayer)->addCard(card);
    tell("boughtDiscardPile", {currentPlayer, card->getCardId()});
    buying = false;
    tell("trySave");
    return true;
}

// The number of selected cards decides the play. With a minimum of 9, one card is a discard, 2 to
// 8 are refused and 9 or more try to go out; within a trash dispute even a single card is an
// attempt to go out.
pf::Value CachetaSystem::discardOrGoOut(const Ids& ids) {
    if (ids.empty()) {
        errorMessage("noselected");
        return false;
    }
    if (static_cast<int>(ids.size()) >= minCardsToKnock || isInTrashDispute) {
        // goOut reports through a callback, so the caller is given a future that the callback
        // fills; the shared pointer keeps it alive until then.
        auto future = std::make_shared<Future>();
        goOut(ids, [future](bool ok) { future->setResult(pf::Value(ok)); });
        return pf::Value(future);
    }
    if (ids.size() >= 2) {
        errorMessage("discard1");
        return false;
    }
    try {
        discardPlay(ids.front());
    } catch (const SysError& e) {
        // A card the hand lacks: the turn still ends, with the hand's first card on the trash.
        c::log().warn("Error on discardPlay: {} {}", ids.front(), e.what());
        // discardPlay throws before it adds anything to the trash, so this second attempt can't
        // leave two cards there.
        const auto hand = handOf(currentPlayer);
        const Ids held = hand ? hand->getCardsId() : Ids{};
        if (held.empty()) return false;
        try {
            discardPlay(held.front());
        } catch (const SysError& again) {
            c::log().warn("Error on discardPlay: {} {}", held.front(), again.what());
            return false;
        }
    }
    turnPassPending = true;
    // The pass is tied to this turn. If the serial is 7 now and something has raised it to 8 when
    // the frames are over, the step does nothing instead of skipping a seat.
    const uint64_t serial = turnSerial_;
    laterFrames(NEXT_TURN_DELAY_FRAMES, [this, serial] {
        if (serial == turnSerial_ && !matchEnded) nextPlayer();
    });
    tell("trySave");
    return true;
}

// Moves one card from the current hand to the trash, or throws SysError. removeCard is the last
// test, so a card that isn't found, or a text card whose id differs from the one asked for, leaves
// the hand untouched.
void CachetaSystem::discardPlay(const std::string& card, bool faceUp) {
    const auto hand = handOf(currentPlayer);
    const auto found = hand ? hand->getCardById(card) : nullptr;
    if (!found || (sysContainerType == 0 && found->getCardId() != card) || !hand->removeCard(found))
        throw SysError("CachetaSystem.discardPlay(), Could not remove card: " + card);
    discard->addCard(found);
    tell("discardCard", {currentPlayer, found->getCardId(), discard->getLenght(), faceUp});
}

// Expects an empty deck, since the swap turns whatever is left in it into the new trash. The old
// trash goes over whole, its top card included.
void CachetaSystem::moveTrashToDeck() {
    std::swap(deck, discard);
    deck->randomizeCards();
    const auto ids = deck->getCardsId();
    // The top is the container's last card, so ids a, b, c are sent as c, b, a. The list is copied
    // now, and the delayed message shows the order at the shuffle even if cards are drawn
    // meanwhile.
    const std::vector<std::string> topFirst(ids.rbegin(), ids.rend());
    later(RESHUFFLE_SHOW_MS, [this, topFirst] { tell("moveTrashToDrawDeck", {pf::toValue(topFirst)}); });
}

// ---------------------------------------------------------------------- passing the turn

void CachetaSystem::nextPlayer() {
    // An empty table must stop here, as the index below is taken modulo the number of seats.
    if (matchEnded || positions.empty()) return;
    turnPassPending = false;
    buying = true;
    currentPlayerIndex = (currentPlayerIndex + 1) % static_cast<int>(positions.size());
    playerDisputingTrash.clear();
    waitingAllPlayersDisputeTrash = isInTrashDispute = false;
    currentPlayerWantsToBuyDeck = currentPlayerWantsToBuyDiscard = false;
    currentPlayer = positions[static_cast<size_t>(currentPlayerIndex)];
    // Raising the serial makes a pass still queued by discardOrGoOut for the old turn come to
    // nothing.
    ++turnSerial_;
    tell("setCurrentPlayer", {currentPlayer});
    if (tutorial && gameType == CachetaVariant::CACHETA) {
        // The count rises only when the turn reaches seat 0, and the prepared card goes on top of
        // the deck on the second such arrival.
        if (currentPlayerIndex == 0 && ++turnoTutorial == 2 && cardToBuyTutorial) {
            deck->addCard(cardToBuyTutorial);
            cardToBuyTutorial.reset();
        }
        if (currentPlayerIndex == 2 && !playerOnGood.empty() && tell("currentTutorialFrame").toInt() == 14 &&
            c::topOf(discard)) {
            // The tutorial's dispute waits for the user's claim, without a time limit.
            waitingAllPlayersDisputeTrash = true;
            tell("showHighlightOnTrashCard", {c::topOf(discard)->getCardId()});
            tell("naboaTutorialVisible");
            return;
        }
    }
    openDispute();
    // A waiting dispute implies a card on the trash, since canGoOutWithTrashCard fails without
    // one. The current bot isn't scheduled here; endTrashCardDispute does it if nobody claims.
    if (waitingAllPlayersDisputeTrash) {
        tell("showHighlightOnTrashCard", {c::topOf(discard)->getCardId()});
        disputeTimer_ = later(DISPUTE_MS, [this] { endTrashCardDispute(); });
    } else if (isBot(currentPlayer) || staffAutoPlay) {
        scheduleBot(getBotDelay());
    }
}

// Opens the claim window as soon as one seat on good can use the top card. If the current seat is
// the only one on good there is nobody to dispute with, and it can take the card in its normal
// play.
void CachetaSystem::openDispute() {
    if (playerOnGood.empty() || onlyCurrentPlayerOnGood()) return;
    for (const auto& seat : playerOnGood) {
        if (!canGoOutWithTrashCard(seat)) continue;
        waitingAllPlayersDisputeTrash = true;
        if (isBot(seat)) {
            // A bot's claim is entered at once, while the user has to make his own through
            // onGoOutJump.
            const bool claims = botLevel == BOT_HARD || (botLevel == BOT_MEDIUM && chance() > 0.5);
            if (claims) playerDisputingTrash.push_back(seat);
        }
        return;
    }
}

void CachetaSystem::scheduleBot(int64_t ms) {
    laterThisTurn(ms, [this] { playBot(); });
}

// Tests a copy of the hand with the trash card added. With a minimum of 9, three melds of three
// pass if the card is in one of them; the same nine cards without it fail, because the seat would
// not need the trash.
bool CachetaSystem::canGoOutWithTrashCard(const std::string& seat) {
    const auto top = c::topOf(discard);
    if (!top || !handOf(seat)) return false;
    Ids ids = handIds(seat);
    const std::string card = top->getCardId();
    ids.push_back(card);
    const bool runs = seat == myPlayer || botLevel != BOT_EASY;
    const Melds melds = getBestMelds(ids, runs);
    bool holds = false;
    int inMelds = 0;
    for (const auto& m : melds) {
        inMelds += static_cast<int>(m.size());
        holds = holds || c::has(m, card);
    }
    return holds && inMelds >= minCardsToKnock;
}

bool CachetaSystem::onlyCurrentPlayerOnGood() const {
    return playerOnGood.size() == 1 && playerOnGood.front() == currentPlayer;
}

std::string CachetaSystem::previousSeat() const {
    const int n = static_cast<int>(positions.size());
    // Adding n keeps the index from going negative: from seat 0 of 4, (0 - 1 + 4) % 4 gives 3.
    return positions[static_cast<size_t>((currentPlayerIndex - 1 + n) % n)];
}

// Only enters the user's claim; who gets the card is settled when the dispute ends. A repeated
// claim is refused, so a seat is listed once.
bool CachetaSystem::onGoOutJump() {
    if (!waitingAllPlayersDisputeTrash || !buying || !isOnGoodSeat(myPlayer) ||
        c::has(playerDisputingTrash, myPlayer))
        return false;
    if (canGoOutWithTrashCard(myPlayer)) {
        playerDisputingTrash.push_back(myPlayer);
        later(1, [this] { tell("showLoadingIcon", {pf::Value::null()}); });
        if (tutorial) {
            // nextPlayer may have opened the tutorial's dispute without a timer, so the claim
            // starts one itself, after dropping any that is running.
            if (disputeTimer_ && timers_) timers_->cancel(disputeTimer_);
            disputeTimer_ = later(1000, [this] { endTrashCardDispute(); });
        }
        return true;
    }
    // A false claim costs the user his place among the seats on good, except when his seat comes
    // just before the current one.
    if (myPlayer != previousSeat()) {
        std::erase(playerOnGood, myPlayer);
        errorMessage("burned");
    }
    return false;
}

void CachetaSystem::endTrashCardDispute() {
    disputeTimer_ = 0;
    if (!waitingAllPlayersDisputeTrash || matchEnded) return;
    if (const auto top = c::topOf(discard)) tell("stopHighlightOnTrashCard", {top->getCardId()});
    waitingAllPlayersDisputeTrash = false;
    const int n = static_cast<int>(positions.size());
    // Claims are served in table order from the current seat, not in the order they were made.
    // With four seats, the current at 2 and claims from 1 and 3, the search goes 2, 3, 0, 1 and
    // seat 3 wins.
    for (int k = 0; k < n; ++k) {
        const auto& seat = positions[static_cast<size_t>((currentPlayerIndex + k) % n)];
        if (!c::has(playerDisputingTrash, seat)) continue;
        playerDisputingTrash.clear();
        jumpIn(seat);
        return;
    }
    playerDisputingTrash.clear();
    // Nobody claimed, so the wish held back by onPlayMobile is played now; the waiting flag is
    // already down.
    if (currentPlayerWantsToBuyDeck) {
        currentPlayerWantsToBuyDeck = false;
        play(BUY, {});
    } else if (currentPlayerWantsToBuyDiscard) {
        currentPlayerWantsToBuyDiscard = false;
        play(TRASH, {});
    } else if (isBot(currentPlayer) || staffAutoPlay) {
        scheduleBot(getBotDelay());
    }
}

// Gives the turn to the winning seat, passing over those in between, and makes it take the trash
// card.
void CachetaSystem::jumpIn(const std::string& seat) {
    currentPlayerIndex =
        static_cast<int>(std::find(positions.begin(), positions.end(), seat) - positions.begin());
    currentPlayer = seat;
    ++turnSerial_;
    tell("setCurrentPlayer", {seat});
    tell("hideLoadingIcon");
    isInTrashDispute = true;
    currentPlayerWantsToBuyDeck = currentPlayerWantsToBuyDiscard = false;
    // Without this, play would read the trash press as a discard with no card selected and refuse
    // it.
    buying = true;
    play(TRASH, {});
    // An automatic seat tries to go out at once and falls back to botFallback when that fails; the
    // user is instead held to it by playerHasToGoOut.
    if (isBot(seat) || staffAutoPlay) {
        goOut({}, [this](bool ok) {
            if (!ok) botFallback();
        });
        return;
    }
    tell("setHasToGoOut", {true});
    playerHasToGoOut = true;
}

// ---------------------------------------------------------------------- on good

pf::Value CachetaSystem::onOnGoodClikedMobile() {
    if (currentPlayer != myPlayer) {
        errorMessage("notyourturn");
        return false;
    }
    return addOnGood();
}

pf::Value CachetaSystem::addOnGood() {
    auto future = std::make_shared<Future>();
    // The test may answer after the turn has moved on, so the seat is remembered rather than read
    // from currentPlayer later.
    const std::string seat = currentPlayer;
    std::weak_ptr<pf::Record> self = weak_from_this();
    auto answer = [this, self, future, seat](bool onGood) {
        if (!self.lock()) return;
        if (onGood && !matchEnded) {
            if (!isOnGoodSeat(seat)) playerOnGood.push_back(seat);
            tell("showOnGoodBaloon", {seat, ""});
        } else if (seat == myPlayer) {
            errorMessage("youAreNotOnGood");
        }
        future->setResult(pf::Value(onGood && !matchEnded));
    };
    search(
        "isOnGood",
        {pf::toValue(handIds(seat)), currentJokerNumber, pf::toValue(currentJokerSuits), gameType},
        [answer](const pf::Value& r) { answer(r.toBoolean()); },
        // A failed test answers too: the seat is simply not on good.
        [answer](const std::string&) { answer(false); });
    return pf::Value(future);
}

// ---------------------------------------------------------------------- other calls

void CachetaSystem::onReadyToPlay() {
    if (needShowTutorial(gameType, facts_) || matchEnded) return;
    // The flag lets this start a bot just once, however often the call is repeated.
    if ((isBot(currentPlayer) || staffAutoPlay) && !delayedPlayBotTutorial) {
        delayedPlayBotTutorial = true;
        laterThisTurn(READY_BOT_DELAY_MS, [this] { playBot(); });
    }
}

void CachetaSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action != "quit") return;
    // Queued steps are cancelled before the table is released.
    cancelSteps();
    table_.reset();
}

void CachetaSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {facts_.alias(), text, myPlayer});
}

}  // namespace zt
