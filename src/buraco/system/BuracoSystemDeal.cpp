/*
 * Sets up a hand: the state is reset, a tutorial is switched on or not, a pack is built and dealt,
 * and the starting seat is chosen. startMatch() drives it all and keeps a fixed order, because the
 * deal reads the tutorial flag and may drop the replay that the seat choice asks about next. Cards
 * travel from mainDeck into the hands, then into the two feet, and the remainder goes to deck,
 * from which the Vexa variants turn one card onto the discard pile. A tutorial deal takes the same
 * route but first pulls listed cards to the top of mainDeck. BuracoReplay is shared by these steps
 * and either supplies the deck and first seat or records them.
 */
#include <map>
#include <set>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "system/LocalSystemSeedManager.h"
#include "system/SysCard2.h"
#include "system/SysCardFactory.h"
#include "system/SysContainer2.h"
#include "system/SysError.h"

namespace zt {

namespace b = detail::buraco;

namespace {

using Cards = std::vector<std::string>;

// NORTH and WEST get these same hands in each four-seat tutorial, whatever the variant. An id such
// as c08b07 reads as suit c, value 08, deck letter b and weight 07. The pack holds one card per
// suit, value and deck letter, so an id listed here must not appear in another four-seat hand, in
// the premade stock or in a foot.
const Cards NORTH_FOUR = {"c08b07", "e05a04", "c09a08", "c10b09", "e11b10", "p06b05",
                          "p08a07", "p08b07", "p09a08", "p10b09", "p12b11"};
const Cards WEST_FOUR = {"c11b10", "p04b03", "p04a03", "c13a12", "e02a01", "e04a03",
                         "e13a12", "e13b12", "p02a01", "p09b08", "p01b13"};

// The two hands that change with the variant; a four-seat deal fills the other two seats from
// fixed lists.
struct HandSet {
    Cards south;
    Cards other;  // "EAST" with four seats, "NORTH" with two
};

// Names the kind of tutorial hands to deal, not a game type: several types share one value through
// handSetOf().
enum class Set { NoJokers, Jokers, TrincasNoJokers, JokersAndTrincas };

// Picks the SOUTH and EAST hands for four seats. Hands dealt together must not overlap, so a card
// given to SOUTH in one set has to leave the EAST list of that set.
HandSet fourSeatHands(Set s) {
    const Cards eastPlain = {"c04a03", "c04b03", "c10a09", "c11a10", "c12a11", "e06b05",
                             "e07b06", "o03b02", "o05b04", "o01a13", "e03b02"};
    switch (s) {
        case Set::NoJokers:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e04b03", "e02b01", "e06a05", "c07a06",
                     "c06b05", "p03a02"},
                    eastPlain};
        case Set::Jokers:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e04b03", "x00a01", "c02b01", "c07a06",
                     "c06b05", "p03a02"},
                    eastPlain};
        // SOUTH takes e06b05 in this set, so eastPlain, which lists that card, cannot be used;
        // EAST gets e08b07 in its place.
        case Set::TrincasNoJokers:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e04b03", "e02b01", "e06a05", "e06b05",
                     "c06b05", "p03a02"},
                    {"c04a03", "c04b03", "c10a09", "c11a10", "c12a11", "e08b07", "e07b06", "o03b02", "o05b04",
                     "o01a13", "e03b02"}};
        // SOUTH takes both e06b05 and e08b07 here, so EAST lists neither. Sharing the branch with
        // default means the function returns a pair for whatever value it is given.
        case Set::JokersAndTrincas:
        default:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e08b07", "e02b01", "e06a05", "e06b05",
                     "c06b05", "x00a01"},
                    {"c04a03", "c04b03", "c10a09", "c11a10", "c12a11", "p07a06", "e07b06", "o04b03", "o06b05",
                     "o01a13", "e03b02"}};
    }
}

// Picks the SOUTH and NORTH hands for two seats. NORTH_FOUR and WEST_FOUR are not dealt here, so
// their cards are free for the hands, the stock and the feet.
HandSet twoSeatHands(Set s) {
    const Cards northPlain = {"c04a03", "c04b03", "c10a09", "c11a10", "c12a11", "p07a06",
                              "e07b06", "o04b03", "o06b05", "o01a13", "e03b02"};
    switch (s) {
        case Set::NoJokers:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e04b03", "e02b01", "e06a05", "c07a06",
                     "c06b05", "p03a02"},
                    {"c04a03", "c04b03", "c10a09", "c11a10", "c12a11", "p07a06", "e07b06", "o04b03", "c08a07",
                     "o01a13", "e03b02"}};
        case Set::Jokers:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e06b05", "e04b03", "x00a01", "c02b01", "c07a06",
                     "c06b05", "p03a02"},
                    northPlain};
        case Set::TrincasNoJokers:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e04b03", "e02b01", "e06b05", "c07a06",
                     "c06b05", "p03a02"},
                    {"c04a03", "c03b02", "c10a09", "c11a10", "c12a11", "p07a06", "e07b06", "o04b03", "o06b05",
                     "o01a13", "e03b02"}};
        case Set::JokersAndTrincas:
        default:
            return {{"o06a05", "o07b06", "o08a07", "o09a08", "e03a02", "e08a07", "e02b01", "e06a05", "e06b05",
                     "c06b05", "x00a01"},
                    northPlain};
    }
}

// Matches the whole type name, so a type that is not listed, such as BURACOFECHADO or VEXABURACO,
// gets JokersAndTrincas. That set and Jokers both list the joker x00a01, so a new type played
// without jokers has to be added to one of the other lines.
Set handSetOf(const std::string& type) {
    if (type == "BURACO" || type == "BURACOMANO" || type == "BURACOJUSTIFICADOMANO") return Set::NoJokers;
    if (type == "TRANCA" || type == "TRANCAMANO") return Set::TrincasNoJokers;
    if (type == "BURACOFECHADOSEMTRINCA" || type == "BURACOFECHADOSEMTRINCAMANO") return Set::Jokers;
    return Set::JokersAndTrincas;
}

/// Finds a card of the pack by suit, value and deck letter (weights and a
/// joker's "00" set aside); -1 when the pack lacks it.
int findInPack(const SysContainerPtr& pack, const std::string& id) {
    // The id is turned into a card so that both sides are compared through getCardAsInt() and not
    // as text.
    const SysCardPtr wanted = BuracoUtils::createSequenceWithIds({id}).front();
    const auto cards = pack->getCards();
    // The test runs before the decrement, so the body sees size-1 down to 0 and an empty pack ends
    // the loop at once, without the unsigned index wrapping into it.
    for (size_t i = cards->size(); i-- > 0;)
        if ((*cards)[i]->getCardAsInt() == wanted->getCardAsInt()) return static_cast<int>(i);
    return -1;
}

/// Moves a listed card to the top of the pack; false when the pack lacks it.
bool moveToTop(const SysContainerPtr& pack, const std::string& id) {
    const int at = findInPack(pack, id);
    if (at < 0) {
        b::log().warn("A premade card is not in the pack: {}", id);
        return false;
    }
    // The card is fetched before the removal, because removing it shifts the positions and the
    // index no longer points at it.
    const SysCardPtr card = (*pack->getCards())[static_cast<size_t>(at)];
    pack->removeCard(card);
    pack->addCard(card);
    return true;
}

/// The pack holds every card of the variant exactly once.
bool wholePack(const SysContainerPtr& pack) {
    // Two packs of 52 make 104 cards, and the variants with jokers add 4.
    const size_t want = ZeraruRirfile::hasJoker() ? 108 : 104;
    const auto cards = pack->getCards();
    if (cards->size() != want) return false;
    std::map<int, int> seen;
    for (const auto& c : *cards) {
        if (!c) return false;
        // The size alone would not show this: a joker standing in for a missing card still gives
        // 104.
        if (c->isJokerSuit() && !ZeraruRirfile::hasJoker()) return false;
        // With the size already matched, a repeated code means that another card is missing, so
        // one repeat is enough to refuse the deck.
        if (++seen[c->getCardAsInt()] > 1) return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------- tutorial gate

bool BuracoSystem::needShowTutorial(const std::string& gameType, const BuracoFacts& facts) {
    // The mark set by tutorialEnded() wins over everything below. Without it the tutorial is shown
    // in any environment but prod, where the flag decides.
    if (facts.mark("tutorial" + gameType)) return false;
    if (facts.env() != "prod") return true;
    return facts.flag("SHOW_BURACO_TUTORIAL");
}

// Uses its own mark, for example tutorialBURACOcoins. Ending a tutorial sets only tutorialBURACO,
// so it does not change this answer.
bool BuracoSystem::needPayTutorial(const std::string& gameType, const BuracoFacts& facts) {
    return !facts.mark("tutorial" + gameType + "coins");
}

// Writes the mark that needShowTutorial() reads, one per game type, so finishing one variant's
// tutorial leaves the others still to be shown.
void BuracoSystem::tutorialEnded(const std::string& gameType, const BuracoFacts& facts) {
    facts.setMark("tutorial" + gameType);
}

// The premade lists fix only part of the pack: with four seats they name 44 hand cards, 6 stock
// cards and 22 foot cards, and the shuffle orders the others. A type without an entry gets 0,
// which setTutorialSeed() uses like any other seed.
uint32_t BuracoSystem::tutorialSeed(const std::string& gameType) {
    static const std::map<std::string, uint32_t> seeds = {{"BURACO", 802u},
                                                          {"TRANCA", 4u},
                                                          {"TRANCAMANO", 3373039018u},
                                                          {"BURACOFECHADOSEMTRINCA", 5u},
                                                          {"VEXABURACO", 14u},
                                                          {"BURACOMANO", 14u},
                                                          {"BURACOJUSTIFICADOMANO", 666u},
                                                          {"BURACOFECHADO", 10u},
                                                          {"BURACOFECHADOSUJO", 544u},
                                                          {"VEXABURACOMANO", 862u},
                                                          {"BURACOFECHADOSEMTRINCAMANO", 14u}};
    const auto it = seeds.find(gameType);
    return it == seeds.end() ? 0 : it->second;
}

// Switches tutorial mode on and sets the round to 1; in spite of its name it answers nothing.
void BuracoSystem::isTutorial() {
    tutorial = true;
    tutorialRound = 1;
}

// ---------------------------------------------------------------------- start of a hand

void BuracoSystem::startMatch() {
    BuracoReplay& replayBefore = BuracoReplay::get();
    // The record is cleared only when there is no replay to play, since a loaded one is still
    // needed for its deck and first seat.
    if (!replayBefore.hasReplay()) BuracoReplay::clear();
    // Fetched again after clear(), so that nothing below leans on the reference taken before it.
    BuracoReplay& replay = BuracoReplay::get();
    mortosRefresh.clear();
    lastDiscard = nullptr;
    clearCards();
    cleanUpContainers();
    gameEnded = false;
    handScored = false;
    setToEndMatchOnEndThisPlay = false;
    // Switched off first, so a tutorial in the previous hand does not carry over when neither
    // branch below applies.
    tutorial = false;
    tutorialRound = 0;
    if (facts_.forcedTutorial() || needShowTutorial(getGameType(), facts_)) {
        tell("setShowTutorial", {true});
        isTutorial();
        // The forced request serves one hand; left standing, it would turn the next hand into a
        // tutorial too.
        facts_.clearForcedTutorial();
    } else if (replay.hasReplay() && replay.isTutorial()) {
        // The recorded deck dates from before the premade cards were pulled out, so a replayed
        // tutorial must go through the premade deal again. No setShowTutorial message is sent on
        // this path.
        isTutorial();
    }
    createAndDistributeCards();
    // Comes after the deal, because a refused replay deck calls deleteReplay() there and
    // chooseFirstSeat() asks hasReplay() once more.
    chooseFirstSeat();
    turnCount = 0;
    firstMeldPlayed = false;
}

void BuracoSystem::chooseFirstSeat() {
    BuracoReplay& replay = BuracoReplay::get();
    const int seats = static_cast<int>(positions().size());
    if (replay.hasReplay()) {
        // A recorded seat outside the table is pulled to the nearest end: seat 3 in a two-seat
        // game becomes 1.
        currentPosition = std::clamp(replay.getFirstPlayer(), 0, seats - 1);
        return;
    }
    if (tutorial) {
        currentPosition = isMano() ? 0 : 2;
        // Both the seat and the tutorial mark are recorded, since startMatch() relies on
        // isTutorial() to rebuild this hand from a replay.
        replay.setFirstPlayer(currentPosition);
        replay.setTutorial(true);
        return;
    }
    replay.setTutorial(false);
    if (facts_.staffMarker("worbyK6")) {
        currentPosition = 1;
        replay.setFirstPlayer(currentPosition);
        return;
    }
    // With four seats, a draw of 1 after three finished hands goes 1, 0, 3, 2. With two seats the
    // index flips once per hand, so the same draw ends at 0.
    int index = SysContainer2::rd().nextIndex(seats);
    // The starting seat moves on by one seat per finished hand.
    for (size_t i = 0; i < totalT1PointsByMatch.size(); ++i)
        index = seats == 2 ? 1 - index : (index == 0 ? 3 : index - 1);
    currentPosition = index;
    replay.setFirstPlayer(currentPosition);
}

// Gives each seat and pile a new container instead of emptying the old one, and must run before
// the deal, which writes into these containers.
void BuracoSystem::clearCards() {
    for (const auto& seat : positions()) {
        handsMemory[seat].clear();
        handsMemorySys[seat].clear();
        handsPileMemorySys[seat].clear();
        auto hand = SysCardFactory::create();
        // moveDeckCardToHand() reads the seat's name back from the container for its message.
        hand->setPosition(seat);
        hands[seat] = hand;
    }
    morto = {SysCardFactory::create(), SysCardFactory::create()};
    mainDeck = SysCardFactory::create();
    deck = SysCardFactory::create();
    discard = SysCardFactory::create();
    // Melds, feet and batidas are counted by team, so there are two keys even when four seats
    // play.
    melds["NORTH"].clear();
    melds["SOUTH"].clear();
    for (const std::string team : {"SOUTH", "NORTH"}) {
        numMortoByTeam[team] = 0;
        numBatidasByTeam[team] = 0;
    }
}

// Covers the whole hands map, including a seat that is no longer in positions() and that
// clearCards() therefore left alone.
void BuracoSystem::cleanUpContainers() {
    for (const auto& c : {mainDeck, deck, discard})
        if (c) c->clear();
    for (const auto& f : morto)
        if (f) f->clear();
    for (const auto& [seat, hand] : hands)
        if (hand) hand->clear();
}

// Replaces the shared generator, and so has to run before createAndDistributeCards() shuffles.
void BuracoSystem::setTutorialSeed() {
    SysContainer2::rd() = Random(tutorialSeed(getGameType()));
    tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});
}

// Fills mainDeck and deals it out. Hands come first and feet second, and a replay gives the same
// deal from the same deck only while that order stays. At the end mainDeck is empty and deck holds
// the remaining cards.
void BuracoSystem::createAndDistributeCards() {
    BuracoReplay& replay = BuracoReplay::get();
    if (tutorial && !replay.hasReplay())
        setTutorialSeed();
    else
        tell("setSeedText", {std::to_string(LocalSystemSeedManager::prepareSeed())});

    bool filled = false;
    if (replay.hasReplay()) {
        // A deck that cannot be read leaves filled false, so it ends in the same fallback as a
        // deck that reads but is incomplete.
        try {
            replay.crateAndPutDeckInAGivenOrder(mainDeck);
            filled = wholePack(mainDeck);
        } catch (const std::exception& e) {
            b::log().exception("The replay's deck cannot be read", e);
        }
        if (!filled) {
            // A deck that is not the variant's whole pack would deal a broken hand: play on without the
            // replay.
            b::log().error("The replay's deck is not a whole pack; the hand is dealt afresh");
            replay.deleteReplay();
            // Cards already read from the replay must go, or the new pack would be added on top of
            // them.
            mainDeck->clear();
        }
    }
    if (!filled) {
        const bool jokers = ZeraruRirfile::hasJoker();
        // The letter keeps the two copies of a card apart, which findInPack() and the repeat test
        // in wholePack() depend on.
        for (const char* letter : {"a", "b"})
            mainDeck->createDeck(true, true, true, true, true, true, true, true, true, true, true, true, true,
                                 jokers, letter);
        mainDeck->randomizeCards();
        // Recorded straight after the shuffle, while mainDeck still holds the whole pack. Taken
        // later, the text would lack the dealt cards and wholePack() would refuse it on replay.
        replay.setDeck(getDeckAsString());
    }

    tell("createDeck", {mainDeck->getLenght() - 22});
    tell("beginDistribution");
    tell("updateFoot", {"", 0});

    if (tutorial) {
        setPremadeTutorialCards();
    } else {
        for (const auto& seat : positions())
            for (int i = 0; i < HAND_SIZE; ++i) moveDeckCardToHand(b::topOf(mainDeck), hands[seat]);
    }
    mortoCounter = 2;
    firstMortoTeam = "";
    if (tutorial) {
        setPremadeTutorialMortoCards();
    } else {
        for (const auto& foot : morto)
            for (int i = 0; i < HAND_SIZE; ++i) moveDeckCardToMorto(b::topOf(mainDeck), foot);
    }
    // The extras are kept out of tutorials and replays, whose cards are already settled, and run
    // while the undealt cards are still in mainDeck.
    if (!tutorial && !replay.hasReplay()) {
        dealStaffExtras();
        dealStaffRedThrees();
    }
    // Copied before mainDeck is cleared; from here on the stock is deck.
    deck->addCards(*mainDeck->getCards());
    mainDeck->clear();
    for (const auto& seat : positions()) sortPlayerHand(seat);
    if (BuracoLogger::DOLOG) printHands();
    // These variants start with one stock card face up on the discard pile. The message also
    // carries the deck type of the next stock card, or an empty text when none is left.
    if (isVexaBuraco() || isVexaBuracoMano()) {
        const SysCardPtr top = deck->removeTopCard();
        if (top) {
            discard->addCard(top);
            const SysCardPtr next = b::topOf(deck);
            tell("moveCardFromDeckToDiscard",
                 {top->getCardId(true), next ? next->getDecktype() : std::string()});
        }
    }
}

// A null card or one that is not in mainDeck throws before the hand is touched. The message is
// built after the move, so the first card from a 104-card pack reports 103 - 22 = 81.
void BuracoSystem::moveDeckCardToHand(const SysCardPtr& card, const SysContainerPtr& hand) {
    if (!card || !mainDeck->removeCard(card))
        throw SysError("BuracoSystem.moveDeckCardToHand(), Could not remove card: " +
                       (card ? card->getCardId() : std::string("null")));
    hand->addCard(card);
    tell("distributeBuraco", {hand->getPosition(), card->getCardId(true), mainDeck->getLenght() - 22,
                              b::gsIds(hand), card->getDecktype(), false});
}

// Follows the same rule as a deal to a hand, but sends no message, so the client is not told which
// cards lie in a foot.
void BuracoSystem::moveDeckCardToMorto(const SysCardPtr& card, const SysContainerPtr& foot) {
    if (!card || !mainDeck->removeCard(card))
        throw SysError("BuracoSystem.moveDeckCardToMorto(), Could not remove card: " +
                       (card ? card->getCardId() : std::string("null")));
    foot->addCard(card);
}

// ---------------------------------------------------------------------- premade tutorial deals

void BuracoSystem::setPremadeTutorialCards() {
    const Set set = handSetOf(getGameType());
    const HandSet hs = isMano() ? twoSeatHands(set) : fourSeatHands(set);
    for (const auto& seat : positions()) {
        if (seat == "SOUTH")
            setPremadeTutorialCardsToHand(hs.south, seat);
        else if (seat == "NORTH" && !isMano())
            setPremadeTutorialCardsToHand(NORTH_FOUR, seat);
        else if (seat == "WEST")
            setPremadeTutorialCardsToHand(WEST_FOUR, seat);
        else
            setPremadeTutorialCardsToHand(hs.other, seat);
    }
    // The stock is arranged after the hands: a hand card that is missing is replaced by the top
    // card, which would otherwise eat into this list. The two-seat list can use e05a04, which
    // belongs to NORTH with four seats.
    if (isMano())
        setPremadeTutorialDeck({"e05a04", "c05a04", "e08b07", "e12b11", "p02b01"});
    else
        setPremadeTutorialDeck({"c05a04", "p11a10", "p10a09", "e05b04", "e12b11", "p02b01"});
}

void BuracoSystem::setPremadeTutorialCardsToHand(const std::vector<std::string>& cards,
                                                 const std::string& seat) {
    // A listed card the pack lacks is replaced by the pack's top card, so the hand is always whole.
    for (const auto& id : cards) {
        moveToTop(mainDeck, id);
        moveDeckCardToHand(b::topOf(mainDeck), hands[seat]);
    }
}

// Each card lands on top of the one before, so the last one listed is drawn first: p02b01, then
// e12b11.
void BuracoSystem::setPremadeTutorialDeck(const std::vector<std::string>& cards) {
    for (const auto& id : cards) moveToTop(mainDeck, id);
}

void BuracoSystem::setPremadeTutorialMortoCards() {
    std::vector<std::string> foot0 = {"e01a13", "o12b11", "o02a01", "p12a11", "o11b10", "e10a09",
                                      "p01a13", "p06a05", "e08a07", "c06a05", "o13b12"};
    // This type maps to JokersAndTrincas, whose two-seat SOUTH hand already holds e08a07. The foot
    // takes o08b07 instead, as the first card would no longer be in the pack.
    if (getGameType() == "VEXABURACOMANO") foot0[8] = "o08b07";
    const std::vector<std::string> foot1 = {"o04a03", "o05a04", "o10b09", "o07a06", "c01a13", "c05b04",
                                            "p11b10", "e07a06", "p05b04", "e01b13", "c09b08"};
    // The stock's premade top stays on top: each foot is taken from just below it.
    const auto stockTop = [this] {
        // Must equal the length of the lists in setPremadeTutorialCards(): 5 with two seats, 6
        // with four. A smaller number would leave premade stock cards to be buried under the foot
        // cards.
        const size_t n = isMano() ? 5 : 6;
        // Cards come off from the top and go in at the front, so the list runs from bottom to top.
        // With p02b01 above e12b11 it ends in e12b11, p02b01, the order in which they are put
        // back.
        SysCardList top;
        for (size_t i = 0; i < n && mainDeck->getLenght() > 0; ++i)
            top.insert(top.begin(), mainDeck->removeTopCard());
        return top;
    };
    const SysCardList top = stockTop();
    for (size_t f = 0; f < 2; ++f) {
        // All ids of a foot are raised first and then dealt, so they arrive in reverse order. If
        // one is missing, the last card dealt is whatever lies below them.
        for (const auto& id : f == 0 ? foot0 : foot1) moveToTop(mainDeck, id);
        for (int i = 0; i < HAND_SIZE; ++i) moveDeckCardToMorto(b::topOf(mainDeck), morto[f]);
    }
    mainDeck->addCards(top);
}

}  // namespace zt
