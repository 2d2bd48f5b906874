/*
 * Sets up a Klondike deal, runs its clock, links it to the table and lays out its saved record.
 * startGame resets the counters, reseeds the shared generator where needed, shuffles or clones a
 * deck and hands over to dealDeck, which fills the columns and sends them to the table a second
 * later. Calls from the table arrive by name through methodTable and answerCall, and tellList
 * carries the engine's own calls back. Delayed steps go through later and cancel, which track
 * pending ids in steps_. setFacts has to come before setGui, which announces the player from the
 * facts.
 */
#include "solitaire/system/SolitaireSystem.h"

#include <algorithm>

#include "platform/value/Map.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireBotSystem.h"
#include "solitaire/system/SolitaireCards.h"
#include "solitaire/system/SolitaireLockCheck.h"
#include "solitaire/system/SolitaireSeed.h"
#include "system/LocalEngineCalls.h"
#include "system/LocalSystemSeedManager.h"
#include "utils/Logger.h"

namespace zt {

namespace {

using C = SolitaireCards;

Logger& solitaireLog() {
    static Logger& l = Logger::getLogger("solitaire::SolitaireSystem");
    return l;
}

// The tutorial deal's fixed cards: column, position (0 at the bottom), card.
struct TutorialPlace {
    int column;
    int position;
    int suit;
    int value;
};
// No card may appear twice across this table and the two stock constants below, because dealDeck
// takes each one out of the shuffled deck and puts it back at its fixed place. The ten places
// include the top card of all seven columns, so the face-up cards of the tutorial do not depend on
// the shuffle.
constexpr TutorialPlace TUTORIAL_PLACES[] = {
    {1, 0, C::CLUBS, 2},  {2, 1, C::SPADES, 5},  {3, 2, C::SPADES, 7}, {4, 2, C::CLUBS, 3},
    {4, 3, C::HEARTS, 4}, {5, 3, C::SPADES, 13}, {5, 4, C::CLUBS, 1},  {6, 5, C::SPADES, 12},
    {7, 5, C::CLUBS, 4},  {7, 6, C::HEARTS, 6}};
// Under the stock, from the very bottom up; the five of clubs goes on top.
constexpr std::pair<int, int> TUTORIAL_UNDER_STOCK[] = {{C::HEARTS, 13}, {C::CLUBS, 13}, {C::DIAMONDS, 13},
                                                        {C::SPADES, 6},  {C::CLUBS, 6},  {C::DIAMONDS, 6}};
constexpr std::pair<int, int> TUTORIAL_TOP_OF_STOCK = {C::CLUBS, 5};

// The tableau is stored as maps from the column number (1 to 7) to the column and to its count of
// cards face down. A save of an earlier version holds them as lists, first column first: read too.
template <class T>
pf::Value byColumnValue(const std::vector<T>& columns) {
    auto map = pf::Map::make();
    // Index 0 is stored under key 1 and index 6 under key 7, the same numbers that column() takes.
    for (size_t i = 0; i < columns.size(); ++i) map->put(static_cast<int>(i) + 1, pf::toValue(columns[i]));
    return pf::Value(map);
}

// Reads back what byColumnValue wrote. A value that is neither a list nor a map gives an empty
// vector, and a map with keys 1, 2 and 4 gives two columns, because reading stops at the missing
// 3.
template <class T>
std::vector<T> byColumnFromValue(const pf::Value& v) {
    if (v.isList()) return pf::fromValue<std::vector<T>>(v);
    std::vector<T> columns;
    if (!v.isMap()) return columns;
    const auto map = v.map();
    for (int number = 1; number <= 7; ++number) {
        // A column missing from the map leaves the tableau short, which the restore refuses.
        if (!map->contains(number)) break;
        columns.push_back(pf::fromValue<T>(map->get(number)));
    }
    return columns;
}

}  // namespace

// A step that is already on its way can still fire after this, so the flag is cleared first and
// the closures made by later() test it before they touch the engine. The ids left in steps_ are
// then cancelled one by one.
SolitaireSystem::~SolitaireSystem() {
    *alive_ = false;
    if (timers_)
        for (auto id : steps_) timers_->cancel(id);
}

// The engine's record nests the others: piles, the moves in playHistory and the duel bot. A new
// record type stored in one of its fields needs a line here too.
void SolitaireSystem::registerSaveClasses() {
    SaveGame::addClass(SolitaireSystem::type());
    SaveGame::addClass(SolitaireBotSystem::type());
    SaveGame::addClass(SolitaireMove::type());
    SaveGame::addClass(SysContainer2::type());
}

// ---------------------------------------------------------------------- attaching

void SolitaireSystem::setGui(std::weak_ptr<SystemTable> table) {
    gui_ = std::move(table);
    // An expired table means detaching, so nothing is announced. Otherwise the alias and avatar
    // are read from facts_ at this moment; facts set later do not repeat the announcement.
    if (gui_.expired()) return;
    tell("enterPlayer", "SOUTH", facts_.alias(), facts_.avatar());
    tell("beginDistribution");
}

void SolitaireSystem::setTimers(std::shared_ptr<SystemTimers> timers) {
    timers_ = std::move(timers);
    // A running bot is attached again here and in setFacts, so that it works with the same timers
    // and facts as this engine, whichever of the two setters is called last.
    if (botSystem) botSystem->attachTo(this, timers_, facts_);
}

void SolitaireSystem::setFacts(SolitaireFacts facts) {
    facts_ = std::move(facts);
    if (botSystem) botSystem->attachTo(this, timers_, facts_);
}

pf::Value SolitaireSystem::tellList(const std::string& method, const pf::List& args) {
    // The engine that plays the bot's side has no table to show anything on, so all it tells is
    // dropped here and the shared game code needs no checks of its own.
    if (isBotSystem) return {};
    return LocalEngineCalls::tell(gui_, method, args, solitaireLog());
}

pf::Value SolitaireSystem::codes(const std::vector<int>& cards) {
    // The table names cards by their string ids, so the integer codes are converted before they
    // are sent.
    return pf::toValue(C::ids(cards));
}

// Runs fn once after ms milliseconds and returns an id for cancel(). Without timers the step is
// dropped and the id is 0, which cancel() takes as nothing pending.
SystemTimers::Id SolitaireSystem::later(int64_t ms, std::function<void()> fn) {
    if (!timers_) {
        solitaireLog().warn("No timers: a delayed step is dropped");
        return 0;
    }
    // The closure needs its own id to leave steps_, but the id is known only once schedule has
    // returned. Both therefore share this cell, which is filled in afterwards.
    auto id = std::make_shared<SystemTimers::Id>(0);
    // A weak pointer lets the closure find out that the engine is gone without keeping the flag
    // alive; the raw this may be used only after that test.
    std::weak_ptr<bool> alive = alive_;
    *id = timers_->schedule(ms, [this, alive, id, fn = std::move(fn)] {
        if (alive.expired() || !*alive.lock()) return;
        // The id is removed before fn runs, so that steps_ holds only pending steps while fn
        // schedules or cancels others.
        std::erase(steps_, *id);
        fn();
    });
    steps_.push_back(*id);
    return *id;
}

// Takes the id by reference and sets it to 0, so cancelling the same member twice does nothing the
// second time.
void SolitaireSystem::cancel(SystemTimers::Id& id) {
    if (id != 0 && timers_) timers_->cancel(id);
    std::erase(steps_, id);
    id = 0;
}

// ---------------------------------------------------------------------- the calls by name

const pf::MethodTable& SolitaireSystem::callsTable() {
    // A member function pointer does not carry its C++ default arguments, so the defaults are
    // listed again here for the trailing parameters. They have to be kept in step with the header:
    // startGame takes five arguments and lists four defaults, which leaves buyQtt required.
    static const pf::MethodTable table =
        pf::MethodTable::of<SolitaireSystem>()
            .add("startGame", &SolitaireSystem::startGame,
                 {pf::Value(false), pf::Value(false), pf::Value(false), pf::Value(0)})
            .add("onBeginConfirmation", &SolitaireSystem::onBeginConfirmation)
            .add("onPropagableAction", &SolitaireSystem::onPropagableAction, {pf::Value::null()})
            .add("onUserMessage", &SolitaireSystem::onUserMessage, {pf::Value(false)})
            .add("onBuy", &SolitaireSystem::onBuy)
            .add("playOnColumn", &SolitaireSystem::playOnColumn,
                 {pf::Value(false), pf::Value(false), pf::Value(false)})
            .add("foundationPlayCheck", &SolitaireSystem::foundationPlayCheck)
            .add("checkPossiblePlay", &SolitaireSystem::checkPossiblePlay,
                 {pf::Value(true), pf::Value(false), pf::Value(false), pf::Value::null()})
            .add("finishGame", &SolitaireSystem::finishGame, {pf::Value(false)})
            .add("getTip", &SolitaireSystem::getTip)
            .add("undoMove", &SolitaireSystem::undoMove)
            .add("refillUndos", &SolitaireSystem::refillUndos)
            .add("unlockGame", &SolitaireSystem::unlockGame)
            .add("pauseGame", &SolitaireSystem::pauseGame)
            .add("unpauseGame", &SolitaireSystem::unpauseGame)
            .add("newGame", &SolitaireSystem::newGame, {pf::Value(false)})
            .add("surrender", &SolitaireSystem::surrender)
            .add("onEndGame", &SolitaireSystem::onEndGame)
            .add("setCheatSeed", &SolitaireSystem::setCheatSeed);
    return table;
}

const pf::MethodTable& SolitaireSystem::methodTable() const {
    // Every published call goes through answerCall, so that nothing the table sends can end
    // in an error that escapes the engine.
    static const pf::MethodTable table = LocalEngineCalls::published<SolitaireSystem>(
        callsTable(), [](SolitaireSystem& s, const std::string& name, const pf::List& args) {
            return s.answerCall(name, args);
        });
    return table;
}

pf::Value SolitaireSystem::answerCall(const std::string& name, const pf::List& args) {
    // Looks the name up in callsTable(), the table of direct calls, and not in methodTable(),
    // whose entries lead back here and would recurse. The last argument is the fallback answer,
    // false.
    return LocalEngineCalls::answer(*this, callsTable(), name, args, solitaireLog(), "SolitaireSystem",
                                    pf::Value(false));
}

void SolitaireSystem::onPropagableAction(const std::string& action, const pf::Value&) {
    // Only "quit" has an effect. The table is released before the bot is killed, so whatever the
    // engine tells while the bot shuts down no longer reaches it.
    if (action != "quit") return;
    gui_.reset();
    if (botSystem) killBot();
}

void SolitaireSystem::onUserMessage(const std::string& text, bool) {
    tell("userMessage", facts_.alias(), text, "SOUTH");
    tell("propagateReaction", text);
}

const std::vector<std::string>& SolitaireSystem::tableCalls() {
    // A method name used in a new tell() call has to be added here as well, since this list is
    // what the table's published methods are compared with.
    static const std::vector<std::string> names = {"activateFinishButton",
                                                   "addPowerupListeners",
                                                   "allPlayersLoaded",
                                                   "animateElementsVisibility",
                                                   "animateUndoText",
                                                   "beginDistribution",
                                                   "blockUnlockButton",
                                                   "buyCards",
                                                   "buyPowerOffline",
                                                   "buyUndo",
                                                   "callInitEndScreen",
                                                   "createDeck",
                                                   "disableFinishButton",
                                                   "discardToDeck",
                                                   "distributeColumns",
                                                   "duelMyWin",
                                                   "enableCard",
                                                   "enableUnlock",
                                                   "endDuelGame",
                                                   "endGame",
                                                   "enterPlayer",
                                                   "errorMessage",
                                                   "highlightTipDeck",
                                                   "highlightTipToColumn",
                                                   "highlightTipToFoundation",
                                                   "highlightTipUnlock",
                                                   "iLost",
                                                   "iWon",
                                                   "moveToColumn",
                                                   "moveToDiscard",
                                                   "moveToFoundation",
                                                   "onServerCallback",
                                                   "playCompleteSound",
                                                   "powerupCdAnimation",
                                                   "propagateReaction",
                                                   "refreshFoundations",
                                                   "refreshRanking",
                                                   "removeCards",
                                                   "returnToOriginalPosition",
                                                   "sendDuelPlay",
                                                   "sendRequestInfo",
                                                   "setGameBegan",
                                                   "setGameModeRefresh",
                                                   "setMatchTime",
                                                   "setMistakes",
                                                   "setMoves",
                                                   "setPoints",
                                                   "setPreventPause",
                                                   "setRedMoves",
                                                   "setReward",
                                                   "setSeedText",
                                                   "setTime",
                                                   "setUndoMark",
                                                   "shouldBuyPowerup",
                                                   "stopLoop",
                                                   "tipCdAnimation",
                                                   "toSetUndo",
                                                   "unblockUnlockButton",
                                                   "unbuyCards",
                                                   "undoCdAnimation",
                                                   "updateDuelFoundation",
                                                   "updateProgressBar",
                                                   "userMessage"};
    return names;
}

bool SolitaireSystem::needShowTutorial() const {
    // The tutorial stays due until a value that counts as true is stored under this key; dealDeck
    // asks again at each deal.
    return !facts_.stored("tutorialSOLITAIRE").toBoolean();
}

bool SolitaireSystem::checkLocked(const SolitaireDeal& deal, int buyQtd) {
    return SolitaireLockCheck::checkLocked(deal, buyQtd);
}

// ---------------------------------------------------------------------- piles

SysContainer2& SolitaireSystem::column(int number) {
    // Columns are numbered from 1, so number 7 reads index 6. Number 0 wraps to a huge index and
    // at() throws std::out_of_range, as it does for any column before makeEmptyPiles or a restore
    // has filled playColumns.
    return *playColumns.at(static_cast<size_t>(number - 1));
}

const SysContainer2& SolitaireSystem::column(int number) const {
    return *playColumns.at(static_cast<size_t>(number - 1));
}

SysContainer2& SolitaireSystem::getSuitFoundation(int suitIndex) {
    switch (suitIndex) {
        case C::DIAMONDS:
            return *foundationDiamonds;
        case C::SPADES:
            return *foundationSpades;
        case C::HEARTS:
            return *foundationHearts;
        default:
            // Clubs share this branch with any index that is no suit, so a wrong index yields the
            // clubs pile and no error.
            return *foundationClubs;
    }
}

const SysContainer2& SolitaireSystem::getSuitFoundation(int suitIndex) const {
    // The cast only reuses the switch above; the pile is handed out as const again and nothing is
    // modified.
    return const_cast<SolitaireSystem*>(this)->getSuitFoundation(suitIndex);
}

// Creates new containers instead of clearing the old ones, and gives playColumns the seven entries
// that column() relies on. firstSeed is left alone, because a restart still needs it after this
// call.
void SolitaireSystem::makeEmptyPiles() {
    deck = std::make_shared<SysContainer2>();
    discard = std::make_shared<SysContainer2>();
    foundationHearts = std::make_shared<SysContainer2>();
    foundationSpades = std::make_shared<SysContainer2>();
    foundationDiamonds = std::make_shared<SysContainer2>();
    foundationClubs = std::make_shared<SysContainer2>();
    playColumns.clear();
    for (int i = 0; i < 7; ++i) playColumns.push_back(std::make_shared<SysContainer2>());
    flippedQuantity.assign(7, 0);
}

SolitaireDeal SolitaireSystem::snapshot() const {
    SolitaireDeal d;
    d.waste = discard->list;
    d.stock = deck->list;
    // Both vectors may be shorter than seven after a restore from a damaged save. The bounds keep
    // this from reading past their ends, and a missing count is taken as 0.
    for (size_t i = 0; i < 7 && i < playColumns.size(); ++i) {
        d.columns[i] = playColumns[i]->list;
        d.flipped[i] = i < flippedQuantity.size() ? flippedQuantity[i] : 0;
    }
    for (int s = 0; s < 4; ++s) d.foundations[static_cast<size_t>(s)] = getSuitFoundation(s).list;
    return d;
}

// ---------------------------------------------------------------------- starting a deal

void SolitaireSystem::startGame(int buyQtt, bool sameSeed, bool duel, bool isLocalDuel, double seed) {
    if (!duel && !isLocalDuel) {
        // A solo deal's clock starts at its first move; a duel's was started by the table just before.
        stopClock();
        timerMade_ = false;
        paused = false;
    }
    const int wins = facts_.stored("solitaire_matches").toInt();
    const int easyMatches = facts_.remote("solitaire_easy_matches", 5);
    gameEnded = false;
    gameLost = false;
    // Only 1 and 3 are valid draw counts; any other value becomes 1.
    buyQuantity = buyQtt == 3 ? 3 : 1;
    finished = false;
    gameRunning = true;
    undosAvailable = startingUndos;
    if (!facts_.passport()) tell("setUndoMark", startingUndos);
    undoQtt = unlocks = tips = errors = 0;
    lastError.clear();
    isDuel = duel || isLocalDuel;
    localDuel = isLocalDuel;
    points = startingPoints;
    // A restart needs the full deck of the previous deal. If firstSeed does not hold 52 cards, the
    // request is treated as a new deal.
    const bool restart = sameSeed && firstSeed && firstSeed->lenght() == 52;
    if (restart) {
        restarted += 1;
        // Each restart in a row lowers the starting score by another 500: 9500 after the first,
        // 9000 after the second, and 0 from the twentieth on. A fresh deal sets the count back to
        // 0.
        points = std::max(0, startingPoints - 500 * restarted);
    } else {
        restarted = 0;
    }
    tell("setMistakes", 0);
    changePoints(0);
    tell("setTime", "00:00");
    timeElapsed = 0;
    playHistory.clear();
    moves = 0;
    tell("setMoves", 0);
    buttonActivated = false;
    unlockEnabled = false;
    makeEmptyPiles();
    // With the default limit of 5, stored match counts 0 to 5 get an easy deal. So does a player
    // with enough unfinished games, and so does a duel against the bot.
    const bool easy =
        wins <= easyMatches ||
        gamesStartedAndNotFinished >= facts_.remote("solitaire_lost_matches_before_easy_seed", 5) ||
        localDuel;
    if (restart) {
        // Dealing empties the deck card by card, so a clone is dealt and firstSeed stays whole for
        // the next restart.
        deck = std::static_pointer_cast<SysContainer2>(firstSeed->clone());
    } else {
        // This is a reference to the shared generator, so the assignments below reseed it for the
        // shuffle and must come before shuffledDeck. When none of them applies, the generator
        // simply carries on from its present state.
        Random& rd = SysContainer2::rd();
        if (isOnlineDuel()) {
            rd = Random::fromNumber(seed);
        } else if (easy) {
            const uint32_t s = SolitaireSeed(buyQuantity, facts_).getSeed();
            // Seed 0 means that the easy table is used up, and the deal falls back to an ordinary
            // shuffle.
            if (s > 0) rd = Random(s);
        }
        // Comes last so that it overrides both the duel seed and the easy seed, but only where the
        // facts allow cheats.
        if (cheatSeed > 0 && facts_.cheats()) rd = Random::fromNumber(cheatSeed);
        tell("setSeedText", std::to_string(LocalSystemSeedManager::prepareSeed()));
        shuffledDeck(*deck);
        // Taken before dealDeck rearranges or deals anything, so it holds the plain shuffle of all
        // 52 cards. The duel bot is given the same deck.
        firstSeed = std::static_pointer_cast<SysContainer2>(deck->clone());
    }
    dealDeck();
}

void SolitaireSystem::shuffledDeck(SysContainer2& deck) {
    deck.clear();
    // The shuffle starts from the order built here, so changing these arguments changes the deal
    // that a given seed produces.
    deck.createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true, false, "a");
    deck.randomizeCards();
}

void SolitaireSystem::dealDeck() {
    tell("beginDistribution");
    tell("createDeck", 52);
    // Duels skip the tutorial, since its fixed cards would make the columns differ from the
    // shuffled deck that the bot receives.
    const bool tutorial = needShowTutorial() && !isDuel;
    if (tutorial) {
        buyQuantity = 1;
        // The fixed cards leave the deck before the columns are dealt, otherwise they could also
        // turn up in a random place. Seventeen go out here, which leaves 35.
        for (const auto& p : TUTORIAL_PLACES) deck->removeCardAsInt(C::make(p.suit, p.value));
        deck->removeCardAsInt(C::make(TUTORIAL_TOP_OF_STOCK.first, TUTORIAL_TOP_OF_STOCK.second));
        for (const auto& [s, v] : TUTORIAL_UNDER_STOCK) deck->removeCardAsInt(C::make(s, v));
    }
    for (int i = 1; i <= 7; ++i) distributeCardsToColumn(i, i, tutorial);
    if (tutorial) {
        // The columns took 18 of the 35 cards, so 17 remain. With six placed under them and one on
        // top, the stock holds 24, which together with the 28 in the columns makes 52. The
        // remaining cards are copied first because clear() empties the list they come from.
        std::vector<int> rest = deck->list;
        deck->clear();
        for (const auto& [s, v] : TUTORIAL_UNDER_STOCK) deck->addCardAsInt(C::make(s, v));
        for (int c : rest) deck->addCardAsInt(c);
        deck->addCardAsInt(C::make(TUTORIAL_TOP_OF_STOCK.first, TUTORIAL_TOP_OF_STOCK.second));
    }
    if (localDuel) {
        if (!botSystem) startBotSystem();
        // The bot deals for itself from the complete deck, so it gets firstSeed and not deck,
        // which has already lost the column cards.
        botSystem->botGameDeck(*firstSeed, 1);
        startDuelTimer();
    }
    // If a new deal begins within the second, the distribution still pending from the previous one
    // is dropped, so the table draws the columns once.
    cancel(distribute_);
    distribute_ = later(1000, [this, tutorial] {
        // The step has fired, so its id is cleared and a later cancel() does not act on a finished
        // timer.
        distribute_ = 0;
        auto cols = pf::Map::make();
        auto flips = pf::Map::make();
        for (int i = 1; i <= 7; ++i) {
            // The columns are read when the step fires, not when it was scheduled, so the table
            // gets the position as it stands then.
            cols->put(i, codes(column(i).list));
            flips->put(i, pf::Value(flippedQuantity[static_cast<size_t>(i - 1)]));
        }
        // The tutorial distribution also carries the face-down counts, and it does not ask the
        // table to add the power-up listeners.
        if (tutorial) {
            tell("distributeColumns", pf::Value(cols), false, pf::Value(flips));
        } else {
            tell("distributeColumns", pf::Value(cols));
            tell("addPowerupListeners");
        }
    });
}

void SolitaireSystem::distributeCardsToColumn(int number, int count, bool tutorial) {
    // Appends to whatever the column holds, so the column must be empty and the deck must have
    // enough cards left.
    SysContainer2& col = column(number);
    for (int p = 0; p < count; ++p) {
        // The value -1 marks a position without a fixed card, which is then filled from the top of
        // the deck. Outside the tutorial that is the case for all positions.
        int card = -1;
        if (tutorial)
            for (const auto& t : TUTORIAL_PLACES)
                if (t.column == number && t.position == p) card = C::make(t.suit, t.value);
        if (card < 0) card = deck->removeTopCardAsInt();
        col.addCardAsInt(card);
    }
    // All cards but the last one dealt lie face down: column 1 has none and column 7 has six.
    flippedQuantity[static_cast<size_t>(number - 1)] = count - 1;
}

std::vector<std::vector<std::string>> SolitaireSystem::firstDistribution() {
    // Works on the engine's own deck and columns, so makeEmptyPiles must have run and the deck
    // must be filled. Of 52 cards, 24 stay in the stock.
    for (int i = 1; i <= 7; ++i) distributeCardsToColumn(i, i, false);
    std::vector<std::vector<std::string>> out;
    for (int i = 1; i <= 7; ++i) out.push_back(C::ids(column(i).list));
    return out;
}

// ---------------------------------------------------------------------- the clock

void SolitaireSystem::checkCreateTimer() {
    // Later moves stop here, because the flag stays set even while the clock is stopped. Only code
    // that clears it, as startGame does for a solo deal, lets this method start the clock again.
    if (timerMade_) return;
    timerMade_ = true;
    startClock();
    tell("setPreventPause", false);
    // The first second is counted at once, so a new deal shows 00:01 as soon as the clock starts.
    onTimerTick();
}

void SolitaireSystem::startClock() {
    // Dropping the pending tick first keeps a single chain of ticks; a second chain would make the
    // time run twice as fast.
    cancel(clock_);
    clock_ = later(1000, [this] {
        clock_ = 0;
        // The next tick is scheduled before this one is handled, so if handling it stops the
        // clock, that tick is cancelled too and the clock stays stopped.
        startClock();
        onTimerTick();
    });
}

void SolitaireSystem::stopClock() {
    cancel(clock_);
}

void SolitaireSystem::onTimerTick() {
    // Time advances by a fixed 1000 ms per tick and is not measured, so periods with the clock
    // stopped do not count.
    timeElapsed += 1000;
    changePoints(bleedTime, false);
    tell("setTime", clockText(timeElapsed));
}

std::string SolitaireSystem::clockText(double ms) {
    // Fractions of a second are cut off and full hours are dropped: 3725000 ms is 3725 seconds, or
    // 62 minutes and 5 seconds, and reads "02:05".
    const auto seconds = static_cast<long long>(ms / 1000);
    auto two = [](long long n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
    return two(seconds / 60 % 60) + ":" + two(seconds % 60);
}

// ---------------------------------------------------------------------- the saved record

const pf::RecordType& SolitaireSystem::type() {
    // The quoted names are the keys in the save, so renaming one cuts the field off from existing
    // saves. Members not listed, such as finished, gameEnded, blocked and unlockEnabled, are not
    // saved and start from their initial values in a restored engine.
    static const pf::RecordType t =
        pf::RecordType::of<SolitaireSystem>(ALIAS)
            .field("deck", &SolitaireSystem::deck)
            .field("discard", &SolitaireSystem::discard)
            .field(
                "playColumns",
                [](const pf::Record& r) {
                    // Both column fields go through the map helpers, so a save carries column
                    // numbers 1 to 7 and not vector indexes.
                    return byColumnValue(static_cast<const SolitaireSystem&>(r).playColumns);
                },
                [](pf::Record& r, const pf::Value& v) {
                    static_cast<SolitaireSystem&>(r).playColumns =
                        byColumnFromValue<std::shared_ptr<SysContainer2>>(v);
                })
            .field(
                "flippedQuantity",
                [](const pf::Record& r) {
                    return byColumnValue(static_cast<const SolitaireSystem&>(r).flippedQuantity);
                },
                [](pf::Record& r, const pf::Value& v) {
                    static_cast<SolitaireSystem&>(r).flippedQuantity = byColumnFromValue<int>(v);
                })
            .field("foundationHearts", &SolitaireSystem::foundationHearts)
            .field("foundationSpades", &SolitaireSystem::foundationSpades)
            .field("foundationDiamonds", &SolitaireSystem::foundationDiamonds)
            .field("foundationClubs", &SolitaireSystem::foundationClubs)
            .field(
                "foundationsMap",
                // The foundations by suit letter: the same four piles as the fields above, which are
                // what a restore reads.
                [](const pf::Record& r) {
                    // This entry is only written. Its setter ignores the value, so a restore
                    // cannot replace the four piles with separate copies.
                    const auto& s = static_cast<const SolitaireSystem&>(r);
                    return pf::Value(pf::Map::make({{"o", pf::toValue(s.foundationDiamonds)},
                                                    {"e", pf::toValue(s.foundationSpades)},
                                                    {"p", pf::toValue(s.foundationClubs)},
                                                    {"c", pf::toValue(s.foundationHearts)}}));
                },
                [](pf::Record&, const pf::Value&) {})
            .field("firstSeed", &SolitaireSystem::firstSeed)
            .field("buyQuantity", &SolitaireSystem::buyQuantity)
            .field("moves", &SolitaireSystem::moves)
            .field("points", &SolitaireSystem::points)
            .field("restarted", &SolitaireSystem::restarted)
            .field("errors", &SolitaireSystem::errors)
            .field("lastError", &SolitaireSystem::lastError)
            .field("tips", &SolitaireSystem::tips)
            .field("undoQtt", &SolitaireSystem::undoQtt)
            .field("unlocks", &SolitaireSystem::unlocks)
            .field("undosAvailable", &SolitaireSystem::undosAvailable)
            .field("playHistory", &SolitaireSystem::playHistory)
            .field("timeElapsed", &SolitaireSystem::timeElapsed)
            .field("paused", &SolitaireSystem::paused)
            .field("gameRunning", &SolitaireSystem::gameRunning)
            .field("isDuel", &SolitaireSystem::isDuel)
            .field("localDuel", &SolitaireSystem::localDuel)
            .field("botSystem", &SolitaireSystem::botSystem)
            .field("isBotSystem", &SolitaireSystem::isBotSystem)
            .field("gamesStartedAndNotFinished", &SolitaireSystem::gamesStartedAndNotFinished)
            .field("elapsedTime", &SolitaireSystem::elapsedTime);
    return t;
}

}  // namespace zt
