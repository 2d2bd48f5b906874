/*
 * Describes how a match is written to a save and read back, and brings a loaded match back to life
 * on the table. type() builds the list of saved fields, each tied to a member or to its own writer
 * and reader. After a load, refresh() starts a new match if the cards are missing, refuses one in
 * which restoredDamage() finds a contradiction, and otherwise sends the table its whole state
 * through tell(). The order of those messages matters: seats, then hands, then the board and its
 * jokers, then the turn. Last, it picks up the step at which the save was made, which may be a
 * bot's turn, a discard or the end of a game.
 */
#include <algorithm>
#include <exception>
#include <set>

#include "platform/value/Convert.h"
#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "scala40/system/Scala40System.h"
#include "utils/Logger.h"

namespace zt {

namespace {

/// The cards of a match: two decks with their jokers.
constexpr int SCALA40_CARDS = 108;
/// Far beyond any match length the table offers.
constexpr int SCALA40_MOST_POINTS = 10000;

Logger& scala40RestoreLog() {
    static Logger& l = Logger::getLogger("scala40::Scala40System");
    return l;
}

using S = Scala40System;

// Registers a map keyed by text as one saved field, with T deduced from the member passed in. The
// reader clears the member first, so entries from before the load cannot mix with the saved ones,
// and a value that is not a map leaves it empty.
template <class T>
void seatMap(pf::RecordType& t, const char* name, std::map<std::string, T> S::*member) {
    t.field(
        name,
        [member](const pf::Record& r) {
            auto out = pf::Map::make();
            for (const auto& [k, v] : static_cast<const S&>(r).*member) out->put(k, pf::toValue(v));
            return pf::Value(out);
        },
        [member](pf::Record& r, const pf::Value& v) {
            auto& target = static_cast<S&>(r).*member;
            target.clear();
            if (const auto m = v.map())
                for (const auto& k : m->getKeys()) target[k] = pf::fromValue<T>(m->get(k));
        });
}

}  // namespace

// A match holds its replay system in a field of its own, so the types of both are registered.
void Scala40System::registerSaveClasses() {
    SaveGame::addClass(Scala40System::type());
    SaveGame::addClass(Scala40ReplaySystem::type());
}

// The list is built once, on the first call, and the same object is returned from then on.
const pf::RecordType& Scala40System::type() {
    static const pf::RecordType t = [] {
        auto r = pf::RecordType::of<S>(ALIAS);
        r.field("positions", &S::positions)
            .field("botLevel", &S::botLevel)
            .field("myPlayer", &S::myPlayer)
            .field("deck", &S::deck)
            .field("discard", &S::discard)
            .field("submittedMeldsContainer", &S::submittedMeldsContainer)
            .field("submittedMelds", &S::submittedMelds)
            .field("submitedMeldsInWaiting", &S::submitedMeldsInWaiting)
            .field("cardToSuitChoice", &S::cardToSuitChoice)
            .field(
                "jokerSuitByMeldId",
                [](const pf::Record& x) {
                    auto out = pf::Map::make();
                    // Meld indexes are numbers but the map is written with text keys, so index 3
                    // is saved as "3" and turned back by std::stoi in the reader.
                    for (const auto& [k, v] : static_cast<const S&>(x).jokerSuitByMeldId)
                        out->put(std::to_string(k), pf::Value(v));
                    return pf::Value(out);
                },
                [](pf::Record& x, const pf::Value& v) {
                    auto& target = static_cast<S&>(x).jokerSuitByMeldId;
                    target.clear();
                    if (const auto m = v.map())
                        for (const auto& k : m->getKeys()) {
                            // std::stoi throws on a key that is no number or does not fit an int.
                            // Catching it inside the loop loses that one entry and keeps the
                            // others.
                            try {
                                target[std::stoi(k)] = m->get(k).toText();
                            } catch (const std::exception&) {
                                scala40RestoreLog().warn("A saved joker suit of meld \"{}\" is dropped", k);
                            }
                        }
                })
            .field("currentPlayer", &S::currentPlayer)
            .field("currentPlayerIndex", &S::currentPlayerIndex)
            .field("firstPlayer", &S::firstPlayer)
            .field("gameFirstPlayerIndex", &S::gameFirstPlayerIndex)
            .field("isInFirstRound", &S::isInFirstRound)
            .field("buying", &S::buying)
            .field("isFirstBuy", &S::isFirstBuy)
            .field("lastCardDraw", &S::lastCardDraw)
            .field("isOpeningAndKnocking", &S::isOpeningAndKnocking)
            .field("matchEnded", &S::matchEnded)
            .field("gameScored", &S::gameScored)
            .field("isGameLocked", &S::isGameLocked)
            .field("hadToShowTutorial", &S::hadToShowTutorial)
            .field("discarded", &S::discarded)
            .field("alreadyDiscarded", &S::alreadyDiscarded)
            .field("nextPlayerCallScheduled", &S::nextPlayerCallScheduled)
            .field("botBought", &S::botBought)
            .field("saveBuyCheck", &S::saveBuyCheck)
            .field("deckSize", &S::deckSize)
            .field("maxPoints", &S::maxPoints)
            .field("cardsPerPlayer", &S::cardsPerPlayer)
            .field("initialPoints", &S::initialPoints)
            .field("sysContainerType", &S::sysContainerType)
            .field("gameType", &S::gameType)
            .field("elapsedTime", &S::elapsedTime)
            .field("cheat_autoplay", &S::cheat_autoplay)
            .field("replaySystem", &S::replaySystem)
            // The bots' chances go on where they were, so that a restored game plays as the saved one.
            .field(
                "chanceState",
                [](const pf::Record& x) {
                    return pf::Value(static_cast<double>(static_cast<const S&>(x).chance_.getSeed()));
                },
                [](pf::Record& x, const pf::Value& v) {
                    // A value that is not a number leaves chance_ as it is.
                    if (v.isNumeric()) static_cast<S&>(x).chance_ = Random::fromNumber(v.toNumber());
                });
        seatMap(r, "hands", &S::hands);
        seatMap(r, "nickPerPosition", &S::nickPerPosition);
        seatMap(r, "botsToUse", &S::botsToUse);
        seatMap(r, "playersPoints", &S::playersPoints);
        seatMap(r, "playersAchieved40points", &S::playersAchieved40points);
        return r;
    }();
    return t;
}

// ---------------------------------------------------------------------- refresh

std::string Scala40System::restoredDamage() const {
    // Returns the first contradiction found, worded for the log, or an empty text when there is
    // none. It changes nothing.
    const int seats = static_cast<int>(positions.size());
    std::set<std::string> seated(positions.begin(), positions.end());
    if (static_cast<int>(seated.size()) != seats) return "a seat twice";
    // Once a game is scored the seats it put out, the user's too, have left the table and the seat
    // indexes wait for the next game: only a game in play must seat the user and its turn.
    if (!(matchEnded && gameScored)) {
        if (!seated.count(myPlayer)) return "the user's seat is not at the table";
        // The range has to be tested before the next check uses the index on positions.
        if (currentPlayerIndex < 0 || currentPlayerIndex >= seats) return "a turn index out of range";
        if (positions[currentPlayerIndex] != currentPlayer) return "the turn seat is not the turn index's";
        // -1 is a valid value: nextPlayer() sets it when the turn comes back to the first player
        // and the first round is over. With four seats, -1 to 3 pass.
        if (firstPlayer < -1 || firstPlayer >= seats) return "a first player out of range";
        if (gameFirstPlayerIndex < -1 || gameFirstPlayerIndex >= seats)
            return "a game's first player out of range";
    }
    // endGame() puts out a seat whose points reach maxPoints, so a limit of 0 would put out each
    // seat it scores.
    if (maxPoints <= 0 || maxPoints > SCALA40_MOST_POINTS) return "a match length out of range";
    // Each of the two decks' cards lies in one place only: a hand, a pile or the board.
    std::set<std::string> cards;
    // held counts every card met while the set keeps each id once, so a repeated card shows as a
    // difference: 108 cards with one id twice give held 108 but a set of 107.
    size_t held = 0;
    const auto place = [&](const SysContainerPtr& from) {
        if (!from) return;
        for (const auto& id : from->getCardsId()) {
            cards.insert(id);
            ++held;
        }
    };
    place(deck);
    place(discard);
    // This goes over the whole map and not just positions, so cards in the hand of a seat that is
    // out still count towards the 108.
    for (const auto& [seat, h] : hands) place(h);
    place(submittedMeldsContainer);
    if (held != cards.size()) return "a card in two places";
    if (static_cast<int>(held) != SCALA40_CARDS) return std::to_string(held) + " cards in play";
    return {};
}

// Returns false only for a damaged save. It returns true when play goes on, when a new match
// replaces the save and when the game had already ended.
bool Scala40System::refresh() {
    if (!replaySystem) replaySystem = std::make_shared<Scala40ReplaySystem>();
    // The code below uses the deck, the discard pile and the hand of each seat without testing
    // them for null, so this check has to come first.
    if (!deck || !discard || !submittedMeldsContainer || positions.empty() ||
        std::any_of(positions.begin(), positions.end(), [&](const std::string& s) { return !hand(s); })) {
        // A save without its cards cannot be played on: a new match starts instead.
        scala40RestoreLog().warn("A restored match without its cards is replaced by a new one");
        onBeginConfirmation();
        return true;
    }
    // Nothing has been sent to the table yet, so a refusal leaves it as it was.
    if (const std::string damage = restoredDamage(); !damage.empty()) {
        scala40RestoreLog().warn("refresh refused: the saved match is damaged ({})", damage);
        return false;
    }
    tutorialEnded(gameType, facts_);
    // Names and pictures go by allSeats(), while the hands below go by positions, from which
    // endGame() removes the seats that are out.
    for (const auto& seat : allSeats()) {
        const bool user = seat == myPlayer;
        tell("enterPlayer",
             {seat, nickPerPosition[seat], user ? facts_.avatar() : facts_.botPicture(botsToUse[seat])});
    }
    tell("allPlayersLoaded");
    tell("setGameBegan", {true});
    // The clock is not needed to play, so a failure here is logged and the restore goes on.
    try {
        facts_.showElapsed(elapsedTime);
    } catch (const std::exception& e) {
        scala40RestoreLog().warn("The match clock was not set: {}", e.what());
    }
    auto nicks = pf::Map::make();
    for (const auto& seat : allSeats()) nicks->put(seat, pf::Value(nickPerPosition[seat]));
    tell("beginDistributionScala40", {pf::toValue(positions), pf::Value(nicks), true, maxPoints});
    tell("updateScore", {pointsValue()});

    auto shown = pf::Map::make();
    int inHands = 0;
    for (const auto& seat : positions) {
        auto ids = hand(seat)->getCardsId();
        // Melds of the user that still wait for a joker's suit are shown with the hand. The first
        // card decides for the whole meld: if the hand lacks it, all its cards are appended, so 10
        // cards and a waiting meld of 3 show as 13.
        if (seat == myPlayer)
            for (const auto& meld : submitedMeldsInWaiting)
                if (!meld.empty() && std::find(ids.begin(), ids.end(), meld.front()) == ids.end())
                    ids.insert(ids.end(), meld.begin(), meld.end());
        inHands += static_cast<int>(ids.size());
        shown->put(seat, pf::toValue(ids));
    }
    // firstPlayer is used as an index below. It may be -1, and restoredDamage() does not check its
    // range once a game is scored, so both bounds are tested here.
    const bool firstRound =
        isInFirstRound && firstPlayer >= 0 && firstPlayer < static_cast<int>(positions.size());
    auto top = deck->getTopCard();
    // The first number is the deck plus the cards shown in hands: 55 in the deck and 52 in hands
    // send 107. An empty deck has no top card and sends null.
    tell("distributeCardsScala40",
         {deck->getLenght() + inHands, pf::toValue(discard->getCardsId()), pf::Value(shown),
          firstRound ? pf::Value(positions[firstPlayer]) : pf::Value(""),
          top ? pf::Value(top->getCardId()) : pf::Value::null(), true, currentPlayer, buying});
    tell("moveMeldToBoard", {"", pf::toValue(submittedMelds), -1});
    // The suit is taken by reference, so a correction below is kept in jokerSuitByMeldId and not
    // just sent to the table.
    for (auto& [index, suit] : jokerSuitByMeldId) {
        // The index comes from the save and may point at no meld on the board; such an entry is
        // passed over.
        if (index < 0 || index >= static_cast<int>(submittedMelds.size())) continue;
        const auto& meld = submittedMelds[index];
        const auto joker =
            std::find_if(meld.begin(), meld.end(), [](const std::string& c) { return isJoker(c); });
        if (joker == meld.end()) continue;
        // With a joker and three suits present only one suit is left, so a saved suit that the set
        // already has is replaced by it. A set of three leaves two choices, and the saved one
        // stands.
        if (meld.size() == 4 && isSetMeld(meld)) {
            // A complete set's joker can only be the suit it lacks.
            const auto suits = getSuitsNotPresent(meld);
            if (!suits.empty() && std::find(suits.begin(), suits.end(), suit) == suits.end())
                suit = suits.front();
        }
        tell("setSuitReplace", {*joker, suit});
    }
    tell("updateScore", {pointsValue()});
    tell("setCurrentPlayer", {currentPlayer});
    // nextPlayer() gives these two flags the same values when it hands the turn to a seat that
    // does not play itself.
    if (currentPlayer == myPlayer && !buying && saveBuyCheck) {
        buying = true;
        saveBuyCheck = false;
    }
    tell("finishLoading", {pf::toValue(allSeats())});
    tell("endRefresh");
    // A turn that is still at its draw cannot have made its discard.
    if (currentPlayer == myPlayer && buying) alreadyDiscarded = false;
    if (lastCardDraw && currentPlayer == myPlayer) tell("refreshCardToJustify", {*lastCardDraw});
    // The melds are read when the delay ends and not now, so one that has left the waiting list by
    // then opens no dialog.
    if (!cardToSuitChoice.empty() && currentPlayer == myPlayer && !submitedMeldsInWaiting.empty())
        later(3000, [this] {
            for (const auto& meld : submitedMeldsInWaiting)
                tell("showChooseSuitDialog",
                     {pf::toValue(getReplacebleSuitsForJoker(meld)), pf::toValue(meld)});
        });
    // onReadyToPlay() clears botBought unless this flag is set, and uses the flag up. It is set
    // for a bot saved between its draw and its discard, so that the draw still counts.
    resumeKeepsDraw_ = seatPlaysItself(currentPlayer) && botBought && !discarded;
    if (matchEnded) {
        // The game ended before the save: score it if that had not run, or show its end again
        // so that the table acknowledges it.
        if (!gameScored)
            endGame();
        else
            tell("endMatch", {pointsValue()});
        return true;
    }
    if (discarded) {
        // An empty hand after the discard means the seat has gone out, so the game ends instead of
        // passing the turn. The hand exists here: in a game still in play, currentPlayer was
        // matched to a seat, and each seat was checked for a hand.
        if (hand(currentPlayer)->getLenght() == 0) {
            endGame();
            return true;
        }
        // A discard whose change of turn had not been scheduled yet passes the turn as well:
        // the restored game must not wait for a step that was never queued.
        cancelBotMoves();
        // Bot moves are cancelled first, since one still waiting would belong to the turn that is
        // now over.
        scheduleNextPlayer();
    }
    return true;
}

}  // namespace zt
