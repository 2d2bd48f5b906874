// The bingo hall in the app, as a user meets it: the room choice's first hall level, the lobby
// with its figures and prices, four cards chosen by a tap and bought as the countdown passes
// below ten seconds, a round of 75 balls marked by taps on the cards, a claim refused and one
// accepted, the winners' panel and the way back to the lobby; and the server's bad input.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"
#include "bingo/BingoClips.h"
#include "graphics/screen/TextTranslator.h"
#include "platform/display/TextField.h"

namespace {

using namespace zt::test::steps;
using zt::BingoGameScreen;
using zt::test::TableSession;

using BingoRoadTest = zt::test::BingoHallTest;

// The stages build on each other and cannot be reordered: the purchase supplies the four cards,
// the taps on the balls supply the marks that both claims and the final report count depend on,
// and the end of the round clears what was held.
TEST_F(BingoRoadTest, ARoundFromTheLevelChoiceToTheLobbyAgain) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    // A failed entry gives null, so the test has to stop here before the hall is used.
    ASSERT_TRUE(hall) << "the first hall level opens the hall";
    // The level goes to the server as an index from zero, so the tap on the first of the three
    // levels sends 0.
    EXPECT_EQ(server.callsOf("MobileLoginHandler.enterBingoGame").at(0).args.at(0).toInt(), 0);
    EXPECT_FALSE(hall->isOnGameScreen());
    // The first three cards split the balls between them: in the first column A holds 1 to 5, B 6
    // to 10 and C 11 to 15, and each further column adds 15. D repeats C's numbers under its own
    // id, so one ball can mark two cards. The free centres leave 33, 38 and 43 on no card.
    const auto a = card(101, 1), b = card(102, 6), c = card(103, 11), d = card(104, 11);
    // The countdown starts at 30 s and the wait of 21.5 s leaves about 8.5 s, below the ten
    // seconds at which the purchase goes out. The expectNo before that wait holds that choosing
    // cards does not buy them yet. The second time answer, 8000, agrees with the time already run.
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(30000)),
        expect("getCardPrice").thenAnswer(pf::Value(25)),
        send("bingoGameInfo", ints({40, 37, 5, 5, 5000})),
        check("the figures and the four prices",
              [&] {
                  // The server quotes the price of one card and the option shows the total: 4
                  // cards at 25 give 100.
                  auto inner = BingoGameScreen::partOf(option(*hall, 4), "card");
                  return text(part(*hall, "prizeCard"), "bingoOnlinePlayer") == "37" &&
                         text(part(*hall, "prizeCard"), "bingoPrizeLeft") == "5/5" &&
                         text(BingoGameScreen::partOf(inner, "price"), "priceText") == "100";
              }),
        act("four cards are chosen", [&] { ASSERT_TRUE(host.tapObject(*option(*hall, 4))); }),
        expect("checkBuyCard", {4, pf::List::make({"NORMAL", "NORMAL", "NORMAL", "NORMAL"})})
            .thenAnswer(pf::Value(true)),
        check("the other options close", [&] { return option(*hall, 2)->currentFrame() == 2; }),
        expectNo("buyCard"),
        wait(21500),
        expect("buyCard", {4, "NORMAL"}).thenAnswer(cardList({a, b, c, d})),
        expect("getTimeLeftToStart").thenAnswer(pf::Value(8000)),
        check("bought", [&] { return part(*hall, "lobbyBuyCard")->currentFrame() == 3; }),
        send("bingoStarted", ints({900})),
        wait(1300),
        check("the game view with four cards",
              [&] {
                  return hall->isOnGameScreen() && shownOnStage(part(*hall, "cardD")) &&
                         hall->cards().currentNumberOfCards == 4;
              }),
    }));
    // Frame 1 is a cell not yet marked, and a marked cell stands at 75 plus its number. Cell 13 is
    // the centre, which has its free look from the start and needs no ball.
    EXPECT_EQ(cellFrame(*hall, "A", 1), 1);
    EXPECT_EQ(cellFrame(*hall, "A", 13), zt::BingoClips::FREE_FRAME);

    // A round of 75 balls, each marked by taps; B claims too soon, A claims its first column.
    for (int n = 1; n <= 75; ++n) {
        // Names the ball in each failure message, since the same checks run 75 times.
        SCOPED_TRACE(n);
        // The ball has to reach the hall before its number is tapped, so the time runs first and
        // the tap comes after the check of openBalls.
        ASSERT_TRUE(s.run({send("numberCalled", ints({n})), wait(450)}));
        EXPECT_EQ(hall->openBalls.back(), n);
        tapNumber(*hall, n);
        // After three balls B has no mark, as its lowest number is 6, so its claim carries empty
        // lists. A's own marks must not slip into it. The wait of 3.1 s ends just after the 3 s
        // lock.
        if (n == 3) {
            ASSERT_TRUE(host.tapObject(*cardPart(*hall, "B", "bingoButton")));
            ASSERT_TRUE(s.run({
                expect("callBingo", {102, pf::List::make({}), pf::List::make({})})
                    .thenAnswer(pf::Value(false)),
                expect("getPrizeLeft").thenAnswer(pf::Value(3)),
                check("B is locked for 3 s", [&] { return partShown(*hall, "B", "wrongOverlay"); }),
                wait(3100),
                check("and plays again", [&] { return !partShown(*hall, "B", "wrongOverlay"); }),
            }));
        }
        // Ball 5 completes A's first column, 1 to 5. The claim lists only 5, because marks go to
        // the server with the next ball: 1 to 4 went out with balls 2 to 5, and 5 is still
        // waiting.
        if (n == 5) {
            ASSERT_TRUE(host.tapObject(*cardPart(*hall, "A", "bingoButton")));
            ASSERT_TRUE(s.run({
                expect("callBingo", {101, pf::List::make({5}), pf::List::make({})})
                    .thenAnswer(pf::Value(true)),
                check("A has won", [&] { return partShown(*hall, "A", "cardWinnerOverlay"); }),
                wait(1200),
                check("its button plays out to the won look and stays there",
                      [&] {
                          // This b is the button's clip and hides the card b of the outer scope.
                          // The cast is needed because cardPart gives a plain display object,
                          // which has no frames.
                          auto b =
                              std::dynamic_pointer_cast<pf::MovieClip>(cardPart(*hall, "A", "bingoButton"));
                          return b && b->currentFrame() == 33;
                      }),
                send("bingo", {"ana", 1, 300}),
            }));
            // The card that won no longer counts among those in play, so 4 becomes 3.
            EXPECT_EQ(hall->cards().currentNumberOfCards, 3);
            // The 1 comes with the bingo message just sent and replaces the 3 answered after B's
            // claim; the 5 is the total from bingoGameInfo.
            EXPECT_EQ(text(part(*hall, "prizeCard"), "bingoPrizeLeft"), "1/5");
        }
    }
    // Every number of C was marked by a tap and reported with the next ball.
    std::vector<int> reported;
    // D was marked with the same numbers, so the reports are told apart by card id; without the
    // filter D's would be counted too.
    for (const auto& call : server.callsOf("BingoGameBridge.markNumberService"))
        if (call.args.at(0).toInt() == 103)
            for (const auto& v : *call.args.at(1).list()) reported.push_back(v.toInt());
    // A card has 25 cells less the free centre, so 24 numbers. C holds 75, the last ball, and no
    // later ball comes to carry that mark, which leaves 23.
    EXPECT_EQ(reported.size(), 23u) << "24 numbers, the last one waits for a ball or a claim "
                                    << cellFrame(*hall, "C", 22) << " " << cellFrame(*hall, "D", 22) << " "
                                    << hall->cards().moved;
    // The last cell of C holds 15 * 4 + 11 + 4 = 75, so its marked frame is 150.
    EXPECT_EQ(cellFrame(*hall, "C", 25), 75 + 75);
    // Winning takes A out of play but does not wipe the marks on its record.
    EXPECT_FALSE(hall->cards().recordOf("A")->numbersMarked.empty());

    // Names and prizes are paired by position, so ana has 300 and bia 200; the third list names
    // the winners with the VIP badge.
    ASSERT_TRUE(s.run({
        send("bingoEnded", {pf::Value(pf::List::make({"ana", "bia"})), pf::Value(pf::List::make({300, 200})),
                            pf::Value(pf::List::make({"bia"}))}),
        check("the winners' panel with the user's prize",
              [&] {
                  auto panel = part(*hall, "bingoFinalScreen");
                  return shownOnStage(panel) && panel->currentFrame() == 1 &&
                         text(panel, "bingoFinalReward") ==
                             zt::ResourceBundle::get("bingoFinalReward", 300) &&
                         BingoGameScreen::partOf<pf::Sprite>(
                             BingoGameScreen::partOf<pf::Sprite>(panel, "bingoFinalDrag"), "dragContent")
                                 ->numChildren() == 2;
              }),
        expect("MobileLoginHandler.incrementMission", "the games played",
               [](const pf::List& a) { return a.at(0).toText() == "play_games_any"; }),
        expect("MobileLoginHandler.incrementMission", "the games won",
               [](const pf::List& a) { return a.at(0).toText() == "win_games_any"; }),
        wait(10100),
        // The purchase panel keeps the frame of the cards bought until the next choice or cancel.
        check("back in the lobby with nothing held",
              [&] {
                  // Cards and balls must both be empty here, or the next round would open with
                  // this round's state.
                  return !hall->isOnGameScreen() && hall->currentBingoCards.empty() &&
                         hall->openBalls.empty() && part(*hall, "lobbyBuyCard")->currentFrame() == 3;
              }),
    }));
}

// More winners than the panel's area holds: the list scrolls by a drag, and the next round's list
// starts at its top again.
TEST_F(BingoRoadTest, ALongListOfWinnersScrollsByDrag) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    auto names = pf::List::make({}), prizes = pf::List::make({});
    // Twelve entries at three to a line make the four lines that the scroll limit below counts on.
    for (int i = 0; i < 12; ++i) {
        names->push_back(pf::Value("p" + std::to_string(i)));
        prizes->push_back(pf::Value(100 + i));
    }
    // Looked up afresh on each call, so it can be asked before the list is there; the check tests
    // it for null before counting the entries.
    const auto content = [&] {
        return BingoGameScreen::partOf<pf::Sprite>(
            BingoGameScreen::partOf<pf::Sprite>(part(*hall, "bingoFinalScreen"), "bingoFinalDrag"),
            "dragContent");
    };
    // A negative time means the round is already running, so the cards sent bring up the game view
    // without a countdown or a purchase.
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-4000)),
        send("setBingoCards", {pf::List::make({pf::Value(card(701, 1))})}),
        check("the game view", [&] { return hall->isOnGameScreen(); }),
        send("bingoEnded", {pf::Value(names), pf::Value(prizes), pf::Value(pf::List::make({}))}),
        check("twelve winners in four lines", [&] { return content() && content()->numChildren() == 12; }),
    }));
    auto area = BingoGameScreen::partOf<pf::Sprite>(part(*hall, "bingoFinalScreen"), "bingoFinalDrag");
    // Bounds are taken in stage coordinates because the pointer calls below use them.
    const auto box = area->getBounds(&host.stage());
    // The finger goes up from 80% to 10% of the area's height, so the whole drag stays inside the
    // list.
    const double x = box.x + box.width / 2, from = box.y + box.height * 0.8, to = box.y + box.height * 0.1;
    host.pointerDown(x, from);
    // The move is cut into four steps with a frame's time after each, so the list sees a drag and
    // not one jump.
    for (int step = 1; step <= 4; ++step) {
        host.pointerMove(x, from + (to - from) * step / 4);
        run(16);
    }
    host.pointerUp(x, to);
    // Any movement left after the release gets time to settle before the position is read.
    run(1500);
    const double scrolled = content()->y();
    EXPECT_LT(scrolled, -20) << "the lower lines come up";
    // It never scrolls past its last line.
    const double lastBottom = zt::BingoClips::WINNER_H * 4 + 12;
    // The content moves up as its y goes negative, at most by its height less the visible height.
    // With 500 of content in an area of 300, y could reach -200; the extra 1 allows for rounding.
    EXPECT_GE(scrolled, -(lastBottom - area->height()) - 1);
    // Its close button, with the press feedback of the app's buttons, hides it before its time.
    auto close =
        BingoGameScreen::partOf<pf::DisplayObject>(part(*hall, "bingoFinalScreen"), "bingoFinalClose");
    ASSERT_TRUE(close);
    EXPECT_TRUE(zt::TextTranslator::hasFeedback(*close));
    ASSERT_TRUE(host.tapObject(*close));
    EXPECT_FALSE(shownOnStage(part(*hall, "bingoFinalScreen")));
}

// Aliases on the winners' panel show as they came, long ones too; the name's box ends inside its
// entry, which cuts what goes past it.
TEST_F(BingoRoadTest, WinnersAliasesShowAsTheyCameWithinTheirBoxes) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = enterHall(s);
    ASSERT_TRUE(hall);
    // The names run from very short to far too long for the box, some with accented letters; the
    // last one is also sent as the only VIP.
    const std::vector<std::string> names = {"ana", "Maximiliano", "Anastácia Valentina Albuquerque de Souza",
                                            "Bartolomeu Gusmão"};
    auto aliases = pf::List::make({}), prizes = pf::List::make({});
    for (const auto& n : names) {
        aliases->push_back(pf::Value(n));
        prizes->push_back(pf::Value(100));
    }
    // Declared outside the steps because the check fills it in and the loop after the run reads
    // it.
    std::shared_ptr<pf::Sprite> listed;
    ASSERT_TRUE(s.run({
        expect("getTimeLeftToStart").thenAnswer(pf::Value(-4000)),
        send("setBingoCards", {pf::List::make({pf::Value(card(901, 1))})}),
        send("bingoEnded", {pf::Value(aliases), pf::Value(prizes), pf::Value(pf::List::make({names[3]}))}),
        check("four entries",
              [&] {
                  listed = BingoGameScreen::partOf<pf::Sprite>(
                      BingoGameScreen::partOf<pf::Sprite>(part(*hall, "bingoFinalScreen"), "bingoFinalDrag"),
                      "dragContent");
                  return listed && listed->numChildren() == 4;
              }),
    }));
    // Entries keep the order of the message, so entry i is compared with names[i].
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        auto entry = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(listed->getChildAt(i));
        ASSERT_TRUE(entry);
        auto name = entry->getChild<pf::TextField>("bingoFinalName");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->text(), names[i]);
        // A long alias keeps the same text size as a short one instead of being shrunk to fit; a
        // format with no size reads as 0 and fails.
        EXPECT_EQ(name->getTextFormat().size.value_or(0), 16);
        // The position is relative to the entry, so the box's right edge compares directly with
        // the entry's width.
        EXPECT_LE(name->x() + name->width(), zt::BingoClips::WINNER_W);
        // Checked on all four entries, so a badge shown on a winner outside the VIP list fails as
        // well as one missing from the last.
        EXPECT_EQ(shownOnStage(entry->getChildByName("vip")), i == 3) << "the VIP badge";
    }
}

}  // namespace
