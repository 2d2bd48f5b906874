// The Buraco table's meld calls: the meld played goes to the meld area, and
// the achievement events: during offline games of plain Buraco the local
// engine reports the player's deeds and the table forwards each to the
// server's achievement handler; online the server sees the plays itself and
// the table sends nothing.
#include "buraco/BuracoGameScreen.h"
#include "connection/DIVUSharedController.h"
#include "game/GameType.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

// Joined straight onto each event name in sendAchievement, so the trailing dot is needed:
// "onDirectBeat" goes out as "BuracoAchievementsProcessor.onDirectBeat".
const std::string kProcessor = "BuracoAchievementsProcessor.";

}  // namespace

// The false values line up with the trailing bool parameters: three for meldPlayed (refresh to
// playingRedThree) and four for achievementsMeldPlayed (pureCanasta to first). Keep count and
// order in step with the signatures when either changes.
void BuracoGameScreen::addMeldMethods(pf::MethodTable& t) {
    t.add("meldPlayed", &BuracoGameScreen::meldPlayed, {pf::Value(false), pf::Value(false), pf::Value(false)})
        .add("achievementsMeldPlayed", &BuracoGameScreen::achievementsMeldPlayed,
             {pf::Value(false), pf::Value(false), pf::Value(false), pf::Value(false)})
        .add("achievementsEndGame", &BuracoGameScreen::achievementsEndGame)
        .add("achievementsMoveFootToHand", &BuracoGameScreen::achievementsMoveFootToHand)
        .add("achievementsFinalBeat", &BuracoGameScreen::achievementsFinalBeat)
        .add("achievementsDirectBeat", &BuracoGameScreen::achievementsDirectBeat)
        .add("achievementDoubleBeat", &BuracoGameScreen::achievementDoubleBeat)
        .add("achievementPlayThousandCanastaVirada", &BuracoGameScreen::achievementPlayThousandCanastaVirada)
        .add("achievementBoughtCards", &BuracoGameScreen::achievementBoughtCards)
        .add("achievementPassedJoker", &BuracoGameScreen::achievementPassedJoker)
        .add("achievementPassedCard", &BuracoGameScreen::achievementPassedCard);
}

void BuracoGameScreen::meldPlayed(const std::string& pos, int indexMeld, const pf::Value& meld,
                                  const pf::Value& hand, bool refresh, bool dirtiedCleanCanasta,
                                  bool playingRedThree) {
    melds_.meldPlayed(pos, indexMeld, meld, hand, refresh, dirtiedCleanCanasta, playingRedThree);
}

// Common exit for the achievement methods below, which decide for themselves whether an event
// applies. A set achievementSender takes the place of the shared controller, and it receives
// params as given, so it can be handed a null list.
void BuracoGameScreen::sendAchievement(const std::string& event, pf::ListPtr params) {
    if (achievementSender) {
        achievementSender(kProcessor + event, std::move(params));
        return;
    }
    auto* c = DIVUSharedController::getInstance();
    // With neither a sender nor a controller the event is dropped silently; nothing queues it for
    // later.
    if (!c) return;
    // Unlike the sender above, this route turns a null params into an empty list, so an event
    // without arguments still carries a list.
    c->propagateMethodWithErrorCallback(kProcessor + event, nullptr, nullptr,
                                        params ? params : pf::List::make(), true);
}

// Sends one or two events for a single play, the cards event always first. The last two flags
// aren't part of that event; they only choose the second one.
void BuracoGameScreen::achievementsMeldPlayed(const pf::Value& meldCardIds, bool inserting, bool pureCanasta,
                                              bool cleaned, bool cleanedCanasta, bool first) {
    if (!hasLocalSystemAchievements()) return;
    sendAchievement(
        "onPlayCardsFromHandMobile",
        pf::List::make({meldCardIds, pf::Value(inserting), pf::Value(pureCanasta), pf::Value(cleaned)}));
    // A cleaned canasta takes precedence, so even a new meld then sends no onPlayMeld. Inserting
    // into a meld without cleaning a canasta sends nothing more, while a new meld with first true
    // adds onPlayMeld with [true].
    if (cleanedCanasta)
        sendAchievement("onCanastraCleaned");
    else if (!inserting)
        sendAchievement("onPlayMeld", pf::List::make({pf::Value(first)}));
}

void BuracoGameScreen::achievementsEndGame(bool won) {
    if (hasLocalSystemAchievements()) sendAchievement("onGameEndedMobile", pf::List::make({pf::Value(won)}));
}

void BuracoGameScreen::achievementsMoveFootToHand(bool hasPureCanasta, int turnCount) {
    if (hasLocalSystemAchievements())
        sendAchievement("onGotFootMobile", pf::List::make({pf::Value(hasPureCanasta), pf::Value(turnCount)}));
}

void BuracoGameScreen::achievementsFinalBeat(bool lastCardDeck, int cardsPlayedThisTurn) {
    // Every offline variant reports the final beat, not only plain Buraco.
    if (engine_)
        sendAchievement("onFinalBeat",
                        pf::List::make({pf::Value(lastCardDeck), pf::Value(cardsPlayedThisTurn)}));
}

void BuracoGameScreen::achievementsDirectBeat() {
    if (hasLocalSystemAchievements()) sendAchievement("onDirectBeat");
}

void BuracoGameScreen::achievementDoubleBeat() {
    if (hasLocalSystemAchievements()) sendAchievement("onDoubleBeat");
}

void BuracoGameScreen::achievementPlayThousandCanastaVirada() {
    if (hasLocalSystemAchievements()) sendAchievement("onPlayThousandCanastaVirada");
}

// The values travel by position, without names, so their order here is part of the message.
void BuracoGameScreen::achievementBoughtCards(int numberCards, bool fromDiscard, bool twentyCards) {
    if (hasLocalSystemAchievements())
        sendAchievement("onBoughtCards", pf::List::make({pf::Value(numberCards), pf::Value(fromDiscard),
                                                         pf::Value(twentyCards)}));
}

void BuracoGameScreen::achievementPassedJoker() {
    if (hasLocalSystemAchievements()) sendAchievement("onPassedJoker");
}

void BuracoGameScreen::achievementPassedCard() {
    if (hasLocalSystemAchievements()) sendAchievement("onPassedCard");
}

// Flattens the score sheet into one list of fourteen numbers: ten from scores1, three from
// scores2, and firstFoot.
void BuracoGameScreen::achievementsEndMatch(const pf::Value& gameInfo) {
    // The map pointer is tested as well as the type because it is dereferenced just below.
    if (!hasLocalSystemAchievements() || !gameInfo.isMap() || !gameInfo.map()) return;
    const auto& sheet = *gameInfo.map();
    // An absent or non-map score entry becomes null, which num reads as all zeros, so the list
    // keeps its full length.
    auto scoresOf = [&](const char* key) {
        const pf::Value v = sheet.get(key);
        return v.isMap() ? v.map() : nullptr;
    };
    const auto s1 = scoresOf("scores1"), s2 = scoresOf("scores2");
    auto num = [](const pf::MapPtr& m, const char* key) {
        return m ? WireNumber::toIntOr(m->get(key), 0, std::string("the hand's score sheet ") + key) : 0;
    };
    const int foot2 = num(s2, "FOOT");
    // Any nonzero foot2 gives 0. With foot2 at 0, "NORTH" gives 1 and any other text, an empty one
    // included, gives 2.
    const int firstFoot = foot2 != 0 ? 0 : sheet.get("firstMortoTeam").toText() == "NORTH" ? 1 : 2;
    // Order matters, as no keys are sent. The scores2 canastas go as one sum: entries of 100, 200,
    // 0 and 0 are sent as 300.
    auto numbers = pf::List::make({pf::Value(num(s1, "MELD")), pf::Value(num(s1, "DIRTY_CANASTA")),
                                   pf::Value(num(s1, "PURE_CANASTA")), pf::Value(num(s1, "500_CANASTA")),
                                   pf::Value(num(s1, "1000_CANASTA")), pf::Value(num(s1, "TOTAL")),
                                   pf::Value(num(s1, "FOOT")), pf::Value(num(s1, "NUMBER_MELDS")),
                                   pf::Value(num(s1, "SAME_SUIT_CANASTAS")),
                                   pf::Value(num(s1, "CLEAN_CANASTAS_HEARTS")), pf::Value(num(s2, "TOTAL")),
                                   pf::Value(num(s2, "DIRTY_CANASTA") + num(s2, "PURE_CANASTA") +
                                             num(s2, "500_CANASTA") + num(s2, "1000_CANASTA")),
                                   pf::Value(foot2), pf::Value(firstFoot)});
    // The list is wrapped in another, so the event carries one argument holding all the numbers,
    // not fourteen separate arguments.
    sendAchievement("onMatchEndedMobile", pf::List::make({pf::Value(numbers)}));
}

}  // namespace zt
