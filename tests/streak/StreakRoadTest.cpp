// The streak screen through the app: opened from the profile menu with the server's record, its week
// and dialog, a complete week's scratch card rubbed away by a finger and its prize collected from
// the server, and the jokers bought.
#include "StreakFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/store/StoreScreen.h"
#include "graphics/table/GameScreen.h"
#include "platform/display/Keyboard.h"
#include "streak/StreakClips.h"
#include "utils/Register.h"

namespace zt::test {

namespace {

// The record reads: count 10, previous 9, third day of the week, next reward at 14, no reward
// waiting, one joker. The numbers checked below follow from these.
TEST_F(StreakRoadTest, FromTheProfileMenuTheWeekShowsAtOnceWithItsCardsAndDialog) {
    signInAs("ana", "segredo", "ana@mail.com");
    auto* s = openStreak(record(10, 9, 3, 14, false, 1));
    ASSERT_TRUE(s) << "the menu's streak row opens the screen";
    EXPECT_FALSE(s->showAnimation);
    // The expected week agrees with the next reward's count in sevens, 14 / 7 = 2, and the card
    // back is one above the week. The table of weeks at the end of the file covers other values,
    // including a waiting reward.
    EXPECT_EQ(s->weekIndex, 2);
    EXPECT_EQ(s->currentSuit, "c");
    EXPECT_EQ(s->currentCardBack, 3);
    EXPECT_EQ(s->cardFrontType, Card::VEXA);
    EXPECT_EQ(s->panel()->currentFrameLabel(), "last");
    EXPECT_EQ(s->dialogFrame(), "firstPlay");
    auto slots = clipIn(s->panel(), "streak_slots");
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        auto slot = clipIn(slots, "card0" + std::to_string(i));
        // Two booleans are compared, so the check works both ways: days 1 to 3 must be past the
        // first frame, and days 4 to 7 must still be on it.
        EXPECT_EQ(slot->currentFrame() >= 2, i <= 3) << "the days played this week, today's included";
    }
    auto card =
        std::dynamic_pointer_cast<Card>(clipIn(clipIn(slots, "card02"), "card")->getChildByName("card"));
    // The slot holds a clip named "card", which in turn holds the Card object under the same name,
    // hence the two lookups.
    ASSERT_TRUE(card);
    EXPECT_EQ(UserStreakScreen::cardCode("c", 2), "c02ac02");
    // Day 0 stands for the seventh day, so a count that divides evenly by seven still gets a card
    // code.
    EXPECT_EQ(UserStreakScreen::cardCode("o", 0), "o07ao07");
    EXPECT_EQ(card->value(), "c02a") << "the card of day two in the week's suit";
    auto counter = clipIn(clipIn(s->panel(), "streakCounter"), "streakCounter");
    EXPECT_EQ(counter->currentFrame(), 2) << "two digits";
    // A digit clip's frame is the digit plus one, as frames start at 1: for 10, the 1 is on frame
    // 2 and the 0 on frame 1.
    EXPECT_EQ(clipIn(counter, "digit1")->currentFrame(), 2);
    EXPECT_EQ(clipIn(counter, "digit2")->currentFrame(), 1);
    EXPECT_EQ(clipIn(s->panel(), "jokerIcon")->currentFrame(), 2) << "a joker held";
    ASSERT_TRUE(tapAt(clipIn(s->dialog(), "skip"), 300));
    EXPECT_FALSE(dynamic_cast<UserStreakScreen*>(active())) << "the dialog's button closes the screen";
}

TEST_F(StreakRoadTest, ACompleteWeekIsRubbedAwayAndItsPrizeCollectedFromTheServer) {
    signInAs("ana", "segredo", "ana@mail.com");
    // A German user: the card's logo has a frame of that language.
    struct Locale {
        // The preferred locale is static and would outlast the test. Resetting it in a destructor
        // covers the early returns of the ASSERT macros too. The logo's label is the locale
        // without its leading underscore, so "_de_DE" gives "de_DE".
        Locale() { ResourceBundle::userPreferredLocale = "_de_DE"; }
        ~Locale() { ResourceBundle::userPreferredLocale.reset(); }
    } german;
    std::vector<pf::Value> asked;
    server.onCall("MobileLoginHandler.collectStreakReward", [&](const ReceivedCall& c) {
        asked = c.args;
        return std::optional<pf::Value>(pf::Value(true));
    });
    // A count of 7 with the reward at 7 and ready is a complete first week, the state in which the
    // scratch card appears.
    auto* s = openStreak(record(7, 6, 7, 7, true));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->dialogFrame(), "streakComplete");
    ASSERT_TRUE(s->prize) << "the week's prize is drawn";
    EXPECT_EQ(clipIn(s->scratchCardClip(), "logo")->currentFrameLabel(), "de_DE");
    auto card = s->scratch();
    ASSERT_TRUE(card && card->stage());
    auto collect = clipIn(s->scratchCardClip(), "btn_collect");
    EXPECT_FALSE(collect->visible()) << "hidden under the cover";
    // The finger starts 10 units below the top edge and moves down a fifth of the height per row,
    // enough to pass the amount that brings out the collect button.
    rub(*card);
    run(200);
    EXPECT_GT(card->getPercentRevealed(), 45);
    ASSERT_TRUE(shownOnStage(collect)) << "uncovered enough: the prize can be collected";
    // The prize is copied before the tap, so the comparison below does not depend on what the
    // screen does with its own prize once it is collected.
    const auto prize = *s->prize;
    ASSERT_TRUE(tapAt(collect, 300));
    ASSERT_TRUE(runUntil([&] { return !asked.empty(); }, 3000));
    // The server is told an avatar part's category in place of its type; other kinds go by their
    // type.
    EXPECT_EQ(asked.at(0).toText(), prize.type == "avatarItem" ? prize.category : prize.type);
    EXPECT_EQ(asked.at(1).toInt(), prize.val) << "the prize the screen shows is the one asked for";
    // The two waits separate two stages: the check mark comes up soon after the server's yes, and
    // the dialog for the next week's deck follows within the three seconds after that.
    run(500);
    EXPECT_TRUE(s->scratchCardClip()->getChildByName("prize_check")->visible());
    run(3000);
    EXPECT_EQ(s->dialogFrame(), "newDeck");
    EXPECT_EQ(s->currentCardBack, 2) << "the next week's back";
    auto slots = clipIn(s->panel(), "streak_slots");
    EXPECT_FALSE(slots->visible()) << "the row the scratch card hid stays hidden under the dialog";
    // The first frame is a day not yet played, so the new week starts with none of its seven cards
    // turned.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(clipIn(slots, "card0" + std::to_string(i))->currentFrame(), 1);
}

// The server's refusal or error of a collect is told even when the user closed the screen before it came.
TEST_F(StreakRoadTest, ACollectRefusedAfterTheScreenClosedIsStillTold) {
    signInAs("ana", "segredo", "ana@mail.com");
    // One way for the server to turn the collect down: a plain false when error is not set, an
    // exception when it is, and the message the user must then read.
    struct Case {
        const char* what;
        bool error;
        std::string shown;
    };
    // The error case joins the app's own words to the value the exception carries, so "busy" ends
    // up in the text. The refusal carries no value and shows a fixed message.
    for (const Case& c : {Case{"refused", false, "Não foi possível coletar o prêmio. Tente novamente mais tarde."},
                          Case{"error", true, "Collection error busy"}}) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop, so each case starts with no call held, and the handler
        // registered below fills this case's variable.
        std::optional<ReceivedCall> held;
        server.onCall("MobileLoginHandler.collectStreakReward", [&](const ReceivedCall& call) {
            held = call;
            // An empty optional makes the fake server give no answer for now. The held call keeps
            // the method and callback id needed to answer later.
            return std::optional<pf::Value>();
        });
        auto* s = openStreak(record(7, 6, 7, 7, true));
        ASSERT_TRUE(s);
        rub(*s->scratch());
        run(200);
        ASSERT_TRUE(tapAt(clipIn(s->scratchCardClip(), "btn_collect"), 300));
        // The request must have reached the server before the back key is pressed. Otherwise the
        // screen could close with no call pending, and the test would prove nothing.
        ASSERT_TRUE(runUntil([&] { return held.has_value(); }, 3000));
        // The spinner covers the screen: the user leaves by the back key.
        host.pressKey(pf::Keyboard::BACK);
        run(300);
        // The screen has to be gone before the answer is sent, as that order is what is being
        // tested.
        ASSERT_FALSE(dynamic_cast<UserStreakScreen*>(active()));
        // Both answers carry the id of the held call, so the app can match them to the collect it
        // is still waiting on.
        if (c.error)
            server.sendException(held->method, pf::Value("busy"), held->callbackId);
        else
            server.sendResult(held->method, pf::Value(false), held->callbackId);
        ASSERT_TRUE(runUntil(
            [&] {
                // The dialog pointer is null until one has been shown, and may still point to an
                // earlier one. Checking the stage as well as the text makes sure the message is on
                // display now.
                auto msg = Screen::co ? Screen::co->textField("msg") : nullptr;
                return msg && msg->text() == c.shown && Screen::co->stage();
            },
            3000));
        // Dismissing the dialog clears the way for the next case, which starts again from the
        // profile menu.
        ASSERT_TRUE(tapAt(Screen::co->element("ok"), 300));
    }
}

TEST_F(StreakRoadTest, AnAvatarPartWonShowsAsTheStoresTileWithoutAPriceAndIsMarkedNewOnceCollected) {
    // The user owns nothing, so the part drawn is not passed over. The next test changes only this
    // answer and gets an emoji from the same record.
    server.answer("MobileLoginHandler.getBoughtItems", pf::Value(pf::Map::make()));
    signInAs("ana", "segredo", "ana@mail.com");
    // The part can be drawn only once this movie is in, so the streak screen must not be opened
    // earlier.
    ASSERT_TRUE(avatarMovieLoaded());
    std::vector<pf::Value> asked;
    server.onCall("MobileLoginHandler.collectStreakReward", [&](const ReceivedCall& c) {
        asked = c.args;
        return std::optional<pf::Value>(pf::Value(true));
    });
    auto* s = openStreak(avatarWeek());
    ASSERT_TRUE(s && s->prize);
    EXPECT_EQ(s->prize->type, "avatarItem");
    EXPECT_EQ(s->prize->category, "clothes");
    EXPECT_EQ(s->prize->val, 18) << "a paid part: above the category's free ones";
    auto prize = clipIn(s->scratchCardClip(), "prize");
    EXPECT_EQ(prize->currentFrameLabel(), "avatarItem");
    auto holder = clipIn(prize, "item");
    ASSERT_TRUE(holder && holder->numChildren() == 1);
    auto tile = std::dynamic_pointer_cast<pf::MovieClip>(holder->getChildAt(0));
    ASSERT_TRUE(tile);
    // The name of the part's clip is built from "selection" and the category, so it changes with
    // the prize's category.
    auto part = clipIn(clipIn(tile, "itemSelection"), "selectionclothes");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->currentFrame(), 18) << "the tile shows the part won";
    EXPECT_EQ(textOf(tile, "title"), StoreScreen::avatarCategoryTitle("clothes"));
    EXPECT_FALSE(tile->getChildByName("priceButton")->visible()) << "a prize has no price";

    rub(*s->scratch());
    run(200);
    auto collect = clipIn(s->scratchCardClip(), "btn_collect");
    // Visibility is checked between the rub and the tap, while the uncovered prize is still
    // waiting to be collected.
    ASSERT_TRUE(shownOnStage(tile)) << "the tile shows once the cover is rubbed away";
    ASSERT_TRUE(tapAt(collect, 300));
    ASSERT_TRUE(runUntil([&] { return !asked.empty(); }, 3000));
    EXPECT_EQ(asked.at(0).toText(), "clothes") << "an avatar part is named by its category";
    EXPECT_EQ(asked.at(1).toInt(), 18);
    // The list of arguments fills when the server gets the call. The app still has to receive the
    // yes and write its marks, which this wait allows for.
    run(500);
    auto& store = Register::getInstance();
    // Both register keys begin with the user's name, here "ana". The first holds a map from
    // category to a list of part numbers, the second a plain list for the one category.
    const auto newInStore = store.getValue("ananewItemsAvatar");
    ASSERT_TRUE(newInStore.isMap());
    const auto clothes = newInStore.map()->get("clothes");
    // A size of exactly one also shows that the part was not added twice.
    ASSERT_TRUE(clothes.isList() && clothes.list()->size() == 1);
    EXPECT_EQ(clothes.list()->at(0).toInt(), 18) << "the store's avatar editor marks it new";
    const auto marked = store.getValue("ananew_clothes");
    ASSERT_TRUE(marked.isList() && marked.list()->size() == 1);
    EXPECT_EQ(marked.list()->at(0).toInt(), 18);
}

TEST_F(StreakRoadTest, AnAvatarPartTheUserOwnsPassesTheDrawOnToTheEmojis) {
    // The bought list's key is "clothesMobile", while the prize and the register use "clothes".
    // Part 18 is the one this record's draw would otherwise give.
    server.answer(
        "MobileLoginHandler.getBoughtItems",
        pf::Value(pf::Map::make({{"clothesMobile", pf::Value(pf::List::make({pf::Value(18)}))}})));
    signInAs("ana", "segredo", "ana@mail.com");
    // The avatar movie is awaited although an emoji is expected, so that it is ownership that
    // turns the part down, and not a movie still loading.
    ASSERT_TRUE(avatarMovieLoaded());
    ASSERT_TRUE(chatMoviesLoaded());
    run(500);
    auto* s = openStreak(avatarWeek());
    ASSERT_TRUE(s && s->prize);
    ASSERT_EQ(s->prize->type, "emoji") << "the same first draw, tested against the next category";
    auto prize = clipIn(s->scratchCardClip(), "prize");
    EXPECT_EQ(prize->currentFrameLabel(), "emoji");
    auto holder = clipIn(prize, "item");
    ASSERT_TRUE(holder && holder->numChildren() == 1);
    auto emoji = std::dynamic_pointer_cast<pf::MovieClip>(holder->getChildAt(0));
    ASSERT_TRUE(emoji) << "the emoji library clip";
    EXPECT_EQ(emoji->currentFrame(), s->prize->val) << "the emoji granted is the one shown";
    EXPECT_FALSE(emoji->getChildByName("vip2")->visible());
}

TEST_F(StreakRoadTest, JokersAreBoughtFromTheServerAndTheScratchCardKeepsItsStrokes) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The server answers a purchase with a whole record. This one differs from the record the
    // screen opens with only in its jokers, 2 where there were 0.
    auto bought = record(7, 6, 7, 7, true, 2);
    server.onCall("MobileLoginHandler.buyJokers", [&](const ReceivedCall& c) {
        EXPECT_EQ(c.args.at(0).toInt(), UserStreakScreen::JOKER_PACKAGE_AMOUNT);
        EXPECT_EQ(c.args.at(1).toInt(), UserStreakScreen::JOKER_PACKAGE_PRICE);
        return std::optional<pf::Value>(pf::Value(bought));
    });
    auto* s = openStreak(record(7, 6, 7, 7, true));
    ASSERT_TRUE(s);
    auto card = s->scratch();
    ASSERT_TRUE(card);
    const auto b = card->getBounds(&host.stage());
    // One short stroke near the top left corner leaves most of the cover in place, so the card is
    // still being scratched when the jokers are bought.
    host.pointerDown(b.x + 20, b.y + 20);
    host.pointerMove(b.x + 60, b.y + 40);
    host.pointerUp(b.x + 60, b.y + 40);
    run(100);
    // The number of strokes is kept before the purchase dialog takes the scratch card's place.
    const auto strokes = card->eraseHistory.size();
    ASSERT_GT(strokes, 0u);
    const auto prize = *s->prize;
    ASSERT_TRUE(tapAt(s->panel()->getChildByName("jokerIcon"), 300));
    EXPECT_EQ(s->dialogFrame(), "buy2Jokers");
    EXPECT_EQ(textOf(clipIn(s->dialog(), "buyBtn"), "price"), "5.000");
    ASSERT_TRUE(tapAt(clipIn(s->dialog(), "buyBtn"), 300));
    // The record is read through the screen on each pass, so the wait also sees a new record
    // object put in place of the old one.
    ASSERT_TRUE(runUntil([&] { return s->userStreak->jokerCount == 2; }, 3000));
    EXPECT_EQ(textOf(s->panel(), "jokers"), "2");
    // Nothing is tapped during this wait: the dialog has to go back to the complete week by its
    // own timing.
    run(8000);
    EXPECT_EQ(s->dialogFrame(), "streakComplete") << "the purchase dialog closes by itself";
    ASSERT_TRUE(s->scratch());
    // The card is fetched from the screen again, since it may not be the object held before the
    // purchase. Equal counts show that strokes are neither lost nor added a second time.
    EXPECT_EQ(s->scratch()->eraseHistory.size(), strokes) << "the strokes are replayed on the card";
    EXPECT_EQ(s->prize->val, prize.val) << "the same prize for the life of the screen";
}

TEST_F(StreakRoadTest, TheEndOfATrainingMatchOpensTheStreakScreenWithTheServersRecord) {
    server.answer("MobileLoginHandler.sendTrainingMatchResultToStatsServer",
                  pf::Value(record(7, 6, 7, 7, true)));
    GameScreen* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(tapIntoTrainingTable("truco", "easy", table));
    loseTheMatch(*table);
    // The match result must have reached the server first, because its reply brings the record
    // that the streak screen opens with.
    ASSERT_TRUE(runUntil(
        [&] { return !server.callsOf("MobileLoginHandler.sendTrainingMatchResultToStatsServer").empty(); },
        5000));
    UserStreakScreen* streak = tapOnToTheStreak(*table);
    ASSERT_TRUE(streak) << "the table shows the record the server answered";
    // The entrance is played after a match; opened from the profile menu, the screen shows its
    // final state at once and this flag is false.
    EXPECT_TRUE(streak->showAnimation);
    ASSERT_TRUE(runUntil([&] { return streak->dialogFrame() == "streakComplete"; }, 10000))
        << "the entrance plays to the week's scratch card";
    // On its way in, the card already speaks the user's language.
    auto award = clipIn(streak->dialog(), "awardCard");
    ASSERT_TRUE(award);
    // The card's contents are read part of the way through its entrance, so the test waits for the
    // clip to get that far.
    ASSERT_TRUE(runUntil([&] { return award->currentFrame() >= 16; }, 3000));
    // The clip moves on while the test polls and may already have reached its end. The texts are
    // checked only while the entrance is still running, and the test goes on either way.
    if (award->currentFrame() < StreakClips::AWARD_FRAMES) {
        auto card = clipIn(award, "scratch_card");
        EXPECT_EQ(textOf(card, "scratch_here"), ResourceBundle::get("streak_scratch_here"));
        EXPECT_EQ(clipIn(card, "logo")->currentFrameLabel(), ResourceBundle::getUserPreferredLocale().substr(1));
    }
    // The dialog reaches its frame before the prize is there, so the prize needs a wait of its
    // own.
    ASSERT_TRUE(runUntil([&] { return streak->prize.has_value(); }, 3000))
        << "the card enters with its prize";
    EXPECT_TRUE(streak->scratch() && streak->scratch()->stage());
}

// Opened from the menu, the dialog at the end tells what the counts say: a streak that fell, a leap
// that jokers filled (three days or more with its own words, two with the dialog's), a first play of
// the day, or, for someone who has not played today, the words that ask for today's game.
TEST_F(StreakRoadTest, TheDialogAtTheEndFollowsTheRecordsCounts) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The profile menu's entry: its message as written, marked new.
    ASSERT_TRUE(tapAt(bar()->top->getChildByName("perfil"), 500));
    auto menu = bar()->profileMenu();
    ASSERT_TRUE(menu);
    auto row = menu->row("streak");
    ASSERT_TRUE(row);
    EXPECT_EQ(textOf(row, "itemText"), ResourceBundle::get("streak"));
    auto badge = clipIn(row, "promo");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->visible());
    EXPECT_EQ(badge->currentLabel(), "novidade");
    auto header = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        clipIn(menu, "sideMenu")->getChildByName("topo"));
    ASSERT_TRUE(header);
    // openStreak opens the profile menu by itself, so the menu opened here for the badge has to be
    // closed before the cases run.
    ASSERT_TRUE(tapAt(header->getChildByName("close"), 600));
    const double now = 1798545600000.0, twoDaysAgo = now - 2 * 86400000.0;
    // One record and the dialog it must lead to. The text is a resource key and not the words
    // themselves, so the cases do not depend on the language.
    struct Case {
        const char* what;
        int count, previous, step;
        double lastCheckin;  // 0: none
        const char* frame;
        const char* text;  // the message the dialog's text takes; empty: the dialog's own words
    };
    // The difference between count and previous picks the frame: 10 - 7 = 3 and 10 - 8 = 2 are
    // leaps filled by jokers, 10 - 9 = 1 is a plain day, and 2 - 9 is a fall. The record's own
    // joker count is 0 in all of them, so the counts alone decide. Cases three and four differ
    // only in the last check-in, which changes the words but not the frame.
    for (const Case c : {
             Case{"grew by three", 10, 7, 3, now - 3600000, "jokerUsed", "streak_jokers_used"},
             Case{"grew by two", 10, 8, 3, now - 3600000, "jokerUsed", ""},
             Case{"played today", 10, 9, 3, now - 3600000, "firstPlay", ""},
             Case{"not yet today", 10, 9, 3, twoDaysAgo, "firstPlay", "streak_increment2"},
             Case{"never played", 0, 0, 0, 0, "firstPlay", "streak_increment3"},
             Case{"fell", 2, 9, 2, twoDaysAgo, "streakReset", ""},
         }) {
        SCOPED_TRACE(c.what);
        // The class name is needed because the new variable is also called record and hides the
        // fixture's function from its own initializer.
        auto record = StreakRoadTest::record(c.count, c.previous, c.step, 14, false);
        // The fixture sets a check-in one hour before the start of the clock, so a user who never
        // played needs the value cleared and not just left alone.
        if (c.lastCheckin > 0)
            record->lastCheckin = c.lastCheckin;
        else
            record->lastCheckin.reset();
        auto* s = openStreak(record);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->dialogFrame(), c.frame);
        const std::string shown = textOf(s->dialog(), "dialogTxt");
        // Each of the three messages must show exactly when the case names it. An empty text
        // matches none of the keys, so all three must then be absent.
        for (const char* key : {"streak_jokers_used", "streak_increment2", "streak_increment3"})
            EXPECT_EQ(shown == ResourceBundle::get(key), std::string(c.text) == key) << key;
        // The panel's own close button is used here, whichever dialog is showing. The screen must
        // be gone before the next case opens it from the menu.
        ASSERT_TRUE(tapAt(clipIn(s->panel(), "streak_close"), 300));
        ASSERT_FALSE(dynamic_cast<UserStreakScreen*>(active()));
    }
}

// The week's look: a waiting prize of the week before shows that week whole; a week number of 0
// takes the fifth deck style; the counter writes three digits and a minus sign.
TEST_F(StreakRoadTest, TheWeeksLookAndTheCounterFollowTheWeekNumber) {
    signInAs("ana", "segredo", "ana@mail.com");
    // One record with the look it must give. The first number in counter is the frame of the whole
    // counter, and each one after it belongs to the digit clip of that position.
    struct Case {
        const char* what;
        int count, step, nextRewardAt;
        bool ready;
        int week;
        const char* suit;
        int back;
        const char* style;
        bool previousWeek;
        std::vector<int> counter;  // the counter's frame, then each digit clip's frame
    };
    // The expected weeks agree with the next reward in sevens, less one while a prize waits: 14 /
    // 7 - 1 = 1, 7 / 7 - 1 = 0 and 126 / 7 = 18. Weeks 2 and 18 share the suit "c" but not the
    // deck style, so suit and style do not change in step. The counter's frame is the number of
    // characters and the minus sign is frame 11: -12 has three characters, then frames 11, 2 and
    // 3.
    const std::vector<Case> cases = {
        {"the week before waits", 10, 3, 14, true, 1, "e", 2, Card::TRADICIONAL, true, {2, 2, 1}},
        {"week 0", 7, 7, 7, true, 0, "o", 1, Card::TARVO_ESPANHOL, false, {1, 8}},
        {"three digits", 123, 4, 126, false, 18, "c", 19, Card::ESPANHOL, false, {3, 2, 3, 4}},
        {"below zero", -5, 0, 0, false, 0, "o", 1, Card::TARVO_ESPANHOL, false, {2, 11, 6}},
        {"far below zero", -12, 0, 0, false, 0, "o", 1, Card::TARVO_ESPANHOL, false, {3, 11, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Previous equals count, so neither a leap nor a fall plays a part; the look depends on
        // the other values.
        auto* s = openStreak(record(c.count, c.count, c.step, c.nextRewardAt, c.ready));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->weekIndex, c.week);
        EXPECT_EQ(s->currentSuit, c.suit);
        EXPECT_EQ(s->currentCardBack, c.back);
        EXPECT_EQ(s->cardFrontType, c.style);
        EXPECT_EQ(s->showPreviousWeek, c.previousWeek);
        // The record is on day 3 of the new week, yet all seven cards must be turned, because the
        // week on show is the finished one whose prize still waits.
        if (c.previousWeek) {
            auto slots = clipIn(s->panel(), "streak_slots");
            for (int i = 1; i <= 7; ++i)
                EXPECT_GE(clipIn(slots, "card0" + std::to_string(i))->currentFrame(), 2) << "all seven days";
        }
        auto counter = clipIn(clipIn(s->panel(), "streakCounter"), "streakCounter");
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->currentFrame(), c.counter[0]);
        for (size_t d = 1; d < c.counter.size(); ++d)
            EXPECT_EQ(clipIn(counter, "digit" + std::to_string(d))->currentFrame(), c.counter[d]) << d;
        // The screen is closed directly, without a tap, and given time to leave so that the next
        // case can reach the profile menu.
        s->close();
        run(300);
    }
}

}  // namespace

}  // namespace zt::test
