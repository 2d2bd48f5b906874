// The streak record's week arithmetic and the weekly prize draw: hand-worked cases of the week, the
// jokers of the week, the seed and the chain of prize categories.
#include <gtest/gtest.h>

#include <set>

#include "game/DIVUUser.h"
#include "platform/value/ByteArray.h"
#include "platform/value/Map.h"
#include "serialization/Serializer.h"
#include "streak/StreakFacts.h"
#include "streak/StreakPrizeManager.h"
#include "streak/UserStreak.h"

namespace zt {

namespace {

// Dates in the cases move by the manager's own day length, so they stay in step with the unit its
// week arithmetic uses.
constexpr int64_t DAY = StreakPrizeManager::DAY_MS;
// Noon of a day, so that no change of summer time moves the calendar day.
constexpr int64_t NOON = 1798545600000;  // 2026-12-29 12:00 UTC

// Fields that are not passed keep the record's defaults, so jokerUsageLog stays unset until a test
// assigns it.
UserStreak streakOf(int count, int step, bool ready) {
    UserStreak s;
    s.streakCount = count;
    s.currentStep = step;
    s.rewardReady = ready;
    return s;
}

// The rows agree with count / 7, less one while a prize waits, and not below zero: 14 days give
// week 2, but week 1 while the prize is still to be taken, and 5 days with a prize waiting stay at
// 0 instead of -1. The last row has step 0: there the waiting prize takes no week off, so 21 days
// give 3.
TEST(StreakRecordTest, TheWeekOfTheRecordKeepsAWaitingPrizeInItsOwnWeek) {
    struct Case {
        int count, step;
        bool ready;
        int week;
    };
    for (const Case& c : std::vector<Case>{{10, 3, false, 1},
                                           {10, 3, true, 0},
                                           {14, 7, true, 1},
                                           {14, 7, false, 2},
                                           {5, 5, true, 0},
                                           {0, 0, false, 0},
                                           {21, 0, true, 3}}) {
        // The rows share one EXPECT line, so the trace is what tells which of them failed.
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.step) + (c.ready ? " ready" : ""));
        EXPECT_EQ(streakOf(c.count, c.step, c.ready).getWeekIndex(), c.week);
    }
}

// At 10 days and step 3 the week starts after day 7, and logged days come back relative to that
// start: 3 lies before it and is dropped, 9 becomes 2 and 15 becomes 8. That 8 is past the end of
// a seven-day week and is still returned, so a caller must not take the values as limited to 7.
TEST(StreakRecordTest, JokersOfTheWeekAreCountedFromItsFirstDayWithoutAnUpperBound) {
    auto s = streakOf(10, 3, false);
    EXPECT_TRUE(s.getJokersUsedThisWeek().empty()) << "no log";
    s.jokerUsageLog = std::vector<int32_t>{3, 9, 15};
    EXPECT_EQ(s.getJokersUsedThisWeek(), (std::vector<int>{2, 8}));
    // 10 - 7 is 3, while 20 - 7 would be 13 and is held at 7. This count has the upper bound that
    // the joker list lacks.
    EXPECT_EQ(UserStreak::streakToCurrentWeek(10, 1), 3);
    EXPECT_EQ(UserStreak::streakToCurrentWeek(20, 1), 7);
    // 9 - 7 is 2: the previous count is measured from the start of the current week.
    s.previousStreakCount = 9;
    EXPECT_EQ(s.previousWeekStreakCount(), 2);
    // This pins the field order and the writing of an unset check-in as null. The user id and the
    // creation time are not part of the text.
    EXPECT_EQ(
        s.toString(),
        "UserStreak(streakCount=10, previousStreakCount=9, lastCheckin=null, nextRewardAt=0, jokerCount=0, "
        "jokerUsageLog=[3, 9, 15], currentStep=3, rewardReady=false)");
}

TEST(StreakRecordTest, TheRecordReadsItsFieldsByNameAndSkipsUnknownOnes) {
    auto made = UserStreak::type().create();
    // The record belongs to made; s only refers to it and must not outlive it.
    auto& s = static_cast<UserStreak&>(*made);
    pf::Map wire({{"streakCount", 12},
                  {"jokerUsageLog", pf::Value::list({8})},
                  {"lastCheckin", pf::Value(pf::Date{1798500000000})},
                  {"rewardReady", true},
                  {"somethingNew", "x"}});
    // The loop goes over the record's fields and not over the map's keys, so somethingNew is never
    // asked for, and a field the map lacks, such as currentStep, keeps its default.
    for (const auto& f : UserStreak::type().fields())
        if (wire.hasValue(f.name)) f.set(s, wire.get(f.name));
    EXPECT_EQ(s.streakCount, 12);
    // The log and the check-in time are optional values; ASSERT ends the test before an empty one
    // would be dereferenced.
    ASSERT_TRUE(s.jokerUsageLog);
    EXPECT_EQ(*s.jokerUsageLog, std::vector<int32_t>{8});
    ASSERT_TRUE(s.lastCheckin);
    // The wire holds a date object and the record holds plain milliseconds: the field's setter
    // does the conversion.
    EXPECT_EQ(*s.lastCheckin, 1798500000000);
    EXPECT_TRUE(s.rewardReady);
}

TEST(StreakRecordTest, TheRecordTravelsThroughTheCodecUnderItsClassName) {
    // Registration has to come before decoding, which finds the class by the name written in the
    // bytes.
    UserStreak::registerRecord();
    auto s = std::make_shared<UserStreak>();
    s->streakCount = 5;
    s->lastCheckin = 1798500000000;
    s->jokerUsageLog = std::vector<int32_t>{2};
    pf::ByteArray bytes;
    Serializer::serializeInto(bytes, pf::Value(s));
    // Rewinds to the first byte, so that decoding starts where the record begins and not where
    // writing stopped.
    bytes.setPosition(0);
    auto back = Serializer::deserialize(bytes).recordAs<UserStreak>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->streakCount, 5);
    EXPECT_EQ(back->lastCheckin, s->lastCheckin);
    EXPECT_EQ(back->jokerUsageLog, s->jokerUsageLog);
}

// The rows agree with (days + 1) / 7 in integer division: 5 days give 6 / 7 = 0, 6 days give 7 / 7
// = 1 and 13 days give 14 / 7 = 2. Before the creation day the quotient is cut toward zero: -7
// days give -6 / 7 = 0, where rounding down would give -1, and -8 days give -7 / 7 = -1.
TEST(StreakDrawTest, WeeksCountTheCreationDayAsTheFirstAndTruncateTowardZero) {
    const double created = NOON;
    struct Case {
        int daysAfter, weeks;
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {5, 0}, {6, 1}, {12, 1}, {13, 2}, {-7, 0}, {-8, -1}}) {
        SCOPED_TRACE(c.daysAfter);
        EXPECT_EQ(StreakPrizeManager::weeksSinceCreation(created, NOON + c.daysAfter * DAY), c.weeks);
    }
}

TEST(StreakDrawTest, TheSeedStepsWrapOn32Bits) {
    UserStreak s;
    s.userId = 1000;
    s.nextRewardAt = 14;
    s.creationTime = NOON - 10 * DAY;  // eleven calendar days: one week
    // The value is reached from 17 by multiplying by 31 and adding, in turn, the user id,
    // nextRewardAt and the weeks: 17 * 31 + 1000 = 1527, 1527 * 31 + 14 = 47351, 47351 * 31 + 1 =
    // 1467882. Another order of these steps would give another seed, and with it another prize for
    // the same week.
    EXPECT_EQ(StreakPrizeManager::seedOf(s, NOON), 1467882);
    s.userId = 2147483647;
    s.nextRewardAt = 700;
    s.creationTime = NOON - 21 * DAY;  // three weeks
    // The same steps leave the 32-bit range at once: 527 + 2147483647 wraps to -2147483122, and
    // the next multiplication goes on from that wrapped value.
    EXPECT_EQ(StreakPrizeManager::seedOf(s, NOON), -2146956459);
    // The generator reports the same 32 bits as an unsigned number, here 2148010837, hence the
    // cast.
    EXPECT_EQ(StreakPrizeManager::createRandom(s, NOON).getSeed(), static_cast<uint32_t>(-2146956459));
}

/// The facts of a user with every category open: 40 emojis, three reactions, quick chats, an
/// avatar movie, and games with tables and decks to win.
StreakDrawFacts openFacts() {
    // Ownership checks, bought reactions, vip and the unseeded draw are left at their defaults. A
    // test closes a category by setting one of them or by shortening a list.
    StreakDrawFacts f;
    f.emojiCount = 40;
    f.reactions = {"/reactionlove", "/reactionangry", "/reaction duck "};
    f.reactionFrame = [](const std::string& name) { return name == "love" ? 1 : name == "angry" ? 2 : 3; };
    f.quickChats = {"1", "5", "2"};
    f.quickChatKeys = {"qc_hello", "qc_gg", "qc_luck"};
    f.avatarMovieLoaded = true;
    f.avatarItemCount = [](const std::string&) { return 30; };
    // With 30 items of which 10 are free, the items left to win are 11 to 30.
    f.freeAvatarItems = [](const std::string&) { return 10; };
    f.games = {"truco", "domino"};
    // Of these five, casino-red is the one that can be won, so the expected table prize is always
    // id 7.
    f.tablesOf = [](const std::string&) {
        return std::vector<std::string>{"classico-green", "classico-blue", "classico-red", "classico-black",
                                        "casino-red"};
    };
    f.tableId = [](const std::string& t) { return t == "casino-red" ? 7 : 0; };
    f.isDominoGame = [](const std::string& g) { return g == "domino"; };
    f.dominoSets = {"normal", "kids", "black", "wood"};
    f.dominoId = [](const std::string& s) { return s == "black" ? 3 : 4; };
    f.decksOf = [](const std::string&) { return std::vector<std::string>{"free", "gold", "neon"}; };
    // One free deck takes the first of the list out of the draw and leaves gold, id 5, and neon,
    // id 6.
    f.freeDecks = [](const std::string&) { return 1; };
    f.deckId = [](const std::string& d) { return d == "gold" ? 5 : 6; };
    return f;
}

/// A record whose first draw falls below the cut, found by trying user ids in order.
UserStreak recordDrawingBelow(double cut, double above = 0) {
    // The ids have no upper limit, so the caller must ask for a range that some first draw falls
    // into.
    for (int id = 1;; ++id) {
        UserStreak s;
        s.userId = id;
        s.nextRewardAt = 7;
        s.creationTime = NOON - 30 * DAY;
        // This is the generator randomPrize starts from, so the callers must draw at NOON as well:
        // a different week would mean a different seed and a different first draw.
        Random r = StreakPrizeManager::createRandom(s, NOON);
        const double first = r.getNext();
        if (first < cut && first >= above) return s;
    }
}

TEST(StreakDrawTest, TheSameWeekDrawsTheSamePrizeAndAVipUserOnlyJokersOrCoins) {
    auto f = openFacts();
    std::set<std::string> vipTypes;
    for (int id = 1; id <= 200; ++id) {
        UserStreak s;
        s.userId = id;
        s.nextRewardAt = 14;
        s.creationTime = NOON - 40 * DAY;
        f.vip = false;
        const auto a = StreakPrizeManager::randomPrize(s, f, NOON);
        const auto b = StreakPrizeManager::randomPrize(s, f, NOON + 3600000);
        // These three take their game from the unseeded draw, so two calls in the same week may
        // differ. The other kinds depend on the seeded draws and have to repeat exactly.
        if (a.type != "table" && a.type != "card" && a.type != "dominoPiece") {
            EXPECT_EQ(a.type, b.type);
            EXPECT_EQ(a.val, b.val);
        }
        f.vip = true;
        const auto v = StreakPrizeManager::randomPrize(s, f, NOON);
        vipTypes.insert(v.type);
        if (v.type == "coins") {
            EXPECT_GE(v.val, 1000);
            EXPECT_LE(v.val, 20000);
            EXPECT_EQ(v.val % 1000, 0);
        }
    }
    // Comparing the whole set demands that both kinds come up among the 200 records, and that no
    // third one does.
    EXPECT_EQ(vipTypes, (std::set<std::string>{"coins", "joker"}));
}

TEST(StreakDrawTest, AJokerTurnsIntoCoinsAboveThreeJokers) {
    auto f = openFacts();
    f.vip = true;
    auto s = recordDrawingBelow(0.3);
    s.jokerCount = 3;
    const auto jokers = StreakPrizeManager::randomPrize(s, f, NOON);
    EXPECT_EQ(jokers.type, "joker");
    EXPECT_EQ(jokers.val, 2);
    // The record is otherwise unchanged, so the joker count alone turns the prize: 3 is the
    // highest count that still gets jokers.
    s.jokerCount = 4;
    EXPECT_EQ(StreakPrizeManager::randomPrize(s, f, NOON).type, "coins");
}

TEST(StreakDrawTest, AnOwnedAvatarItemPassesOnToTheEmojiTestAndAnOwnedEmojiIsNeverOffered) {
    auto f = openFacts();
    // A first draw this low passes the avatar, emoji and reaction tests alike, so closing one
    // category uncovers the next in the chain.
    const auto s = recordDrawingBelow(0.25);
    const auto item = StreakPrizeManager::randomPrize(s, f, NOON);
    ASSERT_EQ(item.type, "avatarItem");
    EXPECT_GT(item.val, 10) << "a paid item";
    EXPECT_LE(item.val, 30);
    f.ownsAvatarItem = [](const std::string&, int) { return true; };
    const auto emoji = StreakPrizeManager::randomPrize(s, f, NOON);
    ASSERT_EQ(emoji.type, "emoji") << "the same first draw passes the emoji test too";
    EXPECT_GE(emoji.val, 10);
    EXPECT_LT(emoji.val, 40);
    // With the emojis under 25 owned, a pick that lands on one of them is repeated within the same
    // draw of a prize.
    f.ownsEmoji = [](int n) { return n < 25; };
    const auto unowned = StreakPrizeManager::randomPrize(s, f, NOON);
    EXPECT_EQ(unowned.type, "emoji");
    EXPECT_GE(unowned.val, 25) << "tries until one is not owned";
    f.ownsEmoji = [](int) { return true; };
    EXPECT_EQ(StreakPrizeManager::randomPrize(s, f, NOON).type, "reaction")
        << "twenty owned emojis yield nothing";
    f.avatarMovieLoaded = false;
    f.ownsEmoji = [](int) { return false; };
    EXPECT_EQ(StreakPrizeManager::randomPrize(s, f, NOON).type, "emoji")
        << "without the movie, no avatar item";
}

// A category that can yield nothing still takes its draw: the next category reads the same draws
// whatever the reason the first gave nothing.
TEST(StreakDrawTest, ACategoryThatCanYieldNothingStillTakesItsDraw) {
    auto f = openFacts();
    const auto s = recordDrawingBelow(0.25);
    f.ownsAvatarItem = [](const std::string&, int) { return true; };
    const auto afterOwned = StreakPrizeManager::randomPrize(s, f, NOON);
    ASSERT_EQ(afterOwned.type, "emoji");
    f.ownsAvatarItem = [](const std::string&, int) { return false; };
    f.avatarItemCount = [](const std::string&) { return 10; };  // only the free items
    const auto afterNone = StreakPrizeManager::randomPrize(s, f, NOON);
    ASSERT_EQ(afterNone.type, "emoji");
    // An equal id shows that both emojis were picked at the same place in the sequence; a skipped
    // draw would shift every pick after it.
    EXPECT_EQ(afterNone.val, afterOwned.val);

    auto g = openFacts();
    // Fixing the unseeded draw keeps both calls on one game, so that the decks compared come from
    // the same list.
    g.unseeded = [] { return 0.1; };  // truco
    const auto tableWeek = recordDrawingBelow(0.85, 0.80);
    g.ownsTable = [](int) { return true; };
    const auto afterOwnedTables = StreakPrizeManager::randomPrize(tableWeek, g, NOON);
    ASSERT_EQ(afterOwnedTables.type, "card");
    g.ownsTable = [](int) { return false; };
    // Classic tables alone leave nothing to win, which is a different reason from owning the
    // tables, yet the deck drawn afterwards must be the same.
    g.tablesOf = [](const std::string&) {
        return std::vector<std::string>{"classico-green", "classico-blue", "classico-red", "classico-black"};
    };
    const auto afterClassics = StreakPrizeManager::randomPrize(tableWeek, g, NOON);
    ASSERT_EQ(afterClassics.type, "card");
    EXPECT_EQ(afterClassics.val, afterOwnedTables.val);
}

TEST(StreakDrawTest, ReactionsQuickChatsTablesAndDecksFollowTheirOwnedLists) {
    auto f = openFacts();
    // From 0.60 up to 0.70 the first draw misses the avatar and emoji tests and passes the
    // reaction one. With reactions and quick chats both closed, it comes to the joker.
    const auto reactionWeek = recordDrawingBelow(0.70, 0.60);
    auto p = StreakPrizeManager::randomPrize(reactionWeek, f, NOON);
    ASSERT_EQ(p.type, "reaction");
    EXPECT_GE(p.val, 1);
    EXPECT_LE(p.val, 3);
    f.reactionsBought = {1, 2, 3};
    p = StreakPrizeManager::randomPrize(reactionWeek, f, NOON);
    EXPECT_EQ(p.type, "quickchat") << "all reactions owned: the quick chat test follows";
    EXPECT_EQ(p.text, p.frame) << "the message of the phrase's key";
    f.ownsQuickChat = [](int) { return true; };
    EXPECT_EQ(StreakPrizeManager::randomPrize(reactionWeek, f, NOON).type, "joker");

    const auto tableWeek = recordDrawingBelow(0.85, 0.80);
    // The unseeded draw chooses between the two games: 0.1 lands on the first and 0.9 on the
    // second.
    f.unseeded = [] { return 0.1; };  // truco
    p = StreakPrizeManager::randomPrize(tableWeek, f, NOON);
    ASSERT_EQ(p.type, "table");
    EXPECT_EQ(p.val, 7);
    EXPECT_EQ(p.frame, "casino-red");
    f.ownsTable = [](int id) { return id == 7; };
    p = StreakPrizeManager::randomPrize(tableWeek, f, NOON);
    ASSERT_EQ(p.type, "card") << "no table left: the deck test follows";
    EXPECT_EQ(p.game, "truco");
    EXPECT_TRUE(p.val == 5 || p.val == 6);
    f.unseeded = [] { return 0.9; };  // domino
    p = StreakPrizeManager::randomPrize(tableWeek, f, NOON);
    ASSERT_EQ(p.type, "dominoPiece");
    EXPECT_TRUE(p.frame == "black" || p.frame == "wood") << "the first two sets are free";
}

TEST(StreakDrawTest, TheAppsFactsSeeTheDecksFeltsAndDominoSetsTheUserOwns) {
    // The user and the bought items are static, which is how fromApp sees them without being
    // passed anything.
    DIVUUser::setInstance(std::make_shared<DIVUUser>("7", "ana"));
    // Each kind has its own list of ids, and ids are matched whole: owning card 21 does not make
    // deck 2 owned.
    DIVUUser::itemsBought = pf::Map::make({{"cardMobile", pf::Value(pf::List::make({pf::Value(21)}))},
                                           {"tableMobile", pf::Value(pf::List::make({pf::Value(3)}))},
                                           {"dominoPieceMobile", pf::Value(pf::List::make({pf::Value(1)}))}});
    const auto f = StreakFacts::fromApp();
    EXPECT_TRUE(f.ownsDeck(21));
    EXPECT_FALSE(f.ownsDeck(2));
    EXPECT_TRUE(f.ownsTable(3));
    EXPECT_TRUE(f.ownsDomino(1));
    EXPECT_FALSE(f.ownsDomino(0));
    // The checks above are EXPECTs, which carry on after a failure, so this reset is reached and
    // later tests do not inherit the user or the purchases.
    DIVUUser::setInstance(nullptr);
    DIVUUser::itemsBought = nullptr;
}

}  // namespace

}  // namespace zt
