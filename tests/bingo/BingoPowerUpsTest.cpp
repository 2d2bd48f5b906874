// The gift meter and the power-ups in the app's hall against the fake server: the meter filled by
// missed balls earns a power-up, each kind is used by taps on its icon and on the cards, and a
// change the server fails leaves the card out of play for the round.
#include <gtest/gtest.h>

#include "BingoHallFixture.h"
#include "bingo/BingoClips.h"
#include "utils/ResourceBundle.h"

namespace {

using namespace zt::test::steps;
using zt::BingoGameScreen;
using zt::BingoPowerUps;
using zt::test::TableSession;

// The helpers look icons and cells up afresh at each tap, because an icon leaves the tray when its
// power-up is spent and a card can be replaced mid-test. A missing part comes back as null or
// false instead of failing inside the helper, so the caller decides whether that breaks the test.
class BingoPowerUpsTest : public zt::test::BingoHallTest {
  protected:
    /// The hall on its game view with one card (column c holding 15c + 1 to 15c + 5).
    BingoGameScreen* playing(TableSession& s) { return BingoHallTest::playing(s, {card(501, 1)}); }
    // Searches the tray in list order and returns the first icon of the kind, so with two of one
    // kind the later one stays out of reach until the first is spent. Null means that no unused
    // power-up of that kind waits.
    pf::MovieClipPtr icon(BingoGameScreen& h, const std::string& key) {
        for (auto& i : h.powerUps().unusedPowerUpList)
            if (i->typeName() == key) return i;
        return nullptr;
    }
    // False covers both a kind that is absent from the tray and a tap that the host could not
    // deliver, so asserting on the result also proves that the icon was there.
    bool tapIcon(BingoGameScreen& h, const std::string& key) {
        auto i = icon(h, key);
        return i && host.tapObject(*i);
    }
    // The argument is a cell position from 1 to 25, not a bingo number. Cells run down the
    // columns, so on card 501 cells 1 to 5 hold the numbers 1 to 5, but cell 12 is column 2, row 1
    // and holds 15 × 2 + 1 + 1 = 32.
    bool tapCell(BingoGameScreen& h, const std::string& letter, int cell) {
        auto hit = cardPart(h, letter, "n" + std::to_string(cell));
        return hit && host.tapObject(*hit);
    }
};

// The balls 6, 7 and 8 belong to the first column, where the card holds 1 to 5, so all three are
// misses worth 40 each. The level saved runs 40, 80, then 120 less the 100 of a full meter, which
// is 20. Filling the meter is what makes the hall ask for a power-up.
TEST_F(BingoPowerUpsTest, ThreeMissesFillTheMeterAndTheJokerLandsOnTheCard) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    // The server's two answers feed later steps: the kind from newPowerUp goes back in saveGift,
    // and the 55 that saveGift returns is the id the hall must quote in updateGift once the joker
    // is used. Changing one of these numbers means changing its partner.
    ASSERT_TRUE(s.run({
        send("numberCalled", ints({6})),
        expect("saveGiftLevel", {40}),
        wait(450),
        send("numberCalled", ints({7})),
        expect("saveGiftLevel", {80}),
        wait(450),
        send("numberCalled", ints({8})),
        expect("saveGiftLevel", {20}),
        wait(1500),
        expect("newPowerUp", {"77"}).thenAnswer(pf::Value(BingoPowerUps::JOKER)),
        expect("saveGift", {BingoPowerUps::JOKER}).thenAnswer(pf::Value(55)),
        wait(500),
        check("the joker waits in the tray",
              [&] {
                  // The null check comes first because the icon appears only after both answers
                  // have arrived.
                  return icon(*hall, BingoPowerUps::JOKER) && shownOnStage(icon(*hall, BingoPowerUps::JOKER));
              }),
        act("it is used", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::JOKER)); }),
        // The joker's marks go first, then the gift is reported used.
        expect("markNumberJoker", "the card and a number not called",
               [](const pf::List& a) { return a.at(0).toInt() == 501 && a.at(1).toInt() > 0; }),
        expect("updateGift", {55}),
        wait(2000),
        check("the icon is gone", [&] { return hall->powerUps().unusedPowerUpList.empty(); }),
    }));
    // The joker is counted on the card in slot A, and the meter still holds the 20 left over from
    // the third miss: spending the power-up does not touch the level.
    EXPECT_EQ(hall->powerUps().getJokerCount("A"), 1);
    EXPECT_EQ(hall->powerUps().giftInitialLevelBar, 20);
}

// The kinds and ids of showGiftLoaded pair up by position: choose is 7, change is 8 and time is 9,
// and each updateGift below must carry the id of the icon that was used. The order of use matters,
// since the joker made by choose is the one that change must later carry to the new card.
TEST_F(BingoPowerUpsTest, ChooseChangeAndTimeByTaps) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    // The refused tap on the 1 must leave choose armed, because the 2 is tapped next without
    // touching the icon again. The ball 1 is called before everything else so that there is a
    // called number both to refuse and to carry the time hint.
    ASSERT_TRUE(s.run({
        send("numberCalled", ints({1})),
        wait(500),
        send("showGiftLoaded",
             {pf::List::make({BingoPowerUps::CHOOSE, BingoPowerUps::CHANGE, BingoPowerUps::TIME}),
              pf::List::make({7, 8, 9})}),
        check("three icons, the last entry nearest",
              [&] { return hall->powerUps().unusedPowerUpList.size() == 3; }),
        // Choose: a called number is refused, one not called becomes a joker.
        act("choose armed", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHOOSE)); }),
        act("the 1, called", [&] { ASSERT_TRUE(tapCell(*hall, "A", 1)); }),
        expectNo("markNumberJoker"),
        act("the 2", [&] { ASSERT_TRUE(tapCell(*hall, "A", 2)); }),
        expect("updateGift", {7}),
        expect("markNumberJoker", {501, 2}),
        check("a joker", [&] { return cellFrame(*hall, "A", 2) == zt::BingoClips::JOKER_FRAME; }),
        // Time: the hint on the called 1, gone after 12 s and its fade.
        act("time", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::TIME)); }),
        expect("updateGift", {9}),
        check("the hint on the 1",
              [&] {
                  return shownOnStage(BingoGameScreen::partOf(hall->cards().cellClip("A", 1), "giftHint"));
              }),
        wait(13500),
        check("the hints are over",
              [&] {
                  // Two things must end together: the hall's own hint state is cleared and the
                  // clip on the cell is hidden. The clip itself stays part of the cell, so its
                  // visibility is read directly.
                  return !hall->powerUps().newBallGiftHint &&
                         !BingoGameScreen::partOf(hall->cards().cellClip("A", 1), "giftHint")->visible();
              }),
        // Change with a new card: its joker comes along.
        act("change armed", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHANGE)); }),
    }));
    // Change was armed at the end of the previous run, so this tap selects the whole card and the
    // choice of cell 12 has no meaning of its own. The expected argument is the id of the old
    // card, 501, while the answer holds its replacement.
    ASSERT_TRUE(s.run({
        act("the card tapped", [&] { ASSERT_TRUE(tapCell(*hall, "A", 12)); }),
        expect("changeCard", {501}).thenAnswer(pf::Value(card(502, 6))),
        expect("updateGift", {8}),
        wait(1000),
        check("the new card with the called numbers it holds marked",
              [&] {
                  // The slot letter stays A while the record behind it changes from 501 to 502, so
                  // code that remembers a card by letter must fetch the record again after a
                  // change.
                  return hall->cards().recordOf("A")->bingoCardId == 502 && cellFrame(*hall, "A", 13) == 151;
              }),
    }));
    // Still one and not two: the joker moved with the change, it was not added to the one chosen
    // earlier.
    EXPECT_EQ(hall->powerUps().getJokerCount("A"), 1);
    // The server's log covers the whole test and also holds the earlier joker call for 501, so
    // calls are filtered by the new card's id. The number the joker lands on is left open; what
    // counts is that it was reported once for 502.
    size_t jokersForNew = 0;
    for (const auto& c : server.callsOf("BingoGameBridge.markNumberJoker"))
        jokersForNew += c.args.at(0).toInt() == 502;
    EXPECT_EQ(jokersForNew, 1u);
    // A second change the server fails: the card takes no more taps this round and the use is not
    // reported.
    int before = 0;
    // A null answer stands for the failed change. The id asked for is now 502, which shows that
    // the hall sends the current card and not the one it started with.
    ASSERT_TRUE(s.run({
        send("showGiftLoaded", {pf::List::make({BingoPowerUps::CHANGE}), pf::List::make({10})}),
        act("change again", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHANGE)); }),
        act("the card tapped", [&] { ASSERT_TRUE(tapCell(*hall, "A", 7)); }),
        expect("changeCard", {502}).thenAnswer(pf::Value::null()),
        expectNo("updateGift"),
        act("a mark tried on it",
            [&] {
                // The frame is read after the failed answer and just before the tap, so whatever
                // the failure itself did to the card's look is not mistaken for a mark. The tap's
                // result is ignored, since only its lack of effect matters.
                before = cellFrame(*hall, "A", 2);
                tapCell(*hall, "A", 2);
            }),
        wait(200),
        check("the card is out of play",
              [&] {
                  // The clip can still be read although its record is gone. The icon is spent as
                  // well, even though no updateGift was sent for it.
                  return cellFrame(*hall, "A", 2) == before && !hall->cards().recordOf("A") &&
                         hall->currentBingoCards.empty() && hall->powerUps().unusedPowerUpList.empty();
              }),
    }));
}

// The power-up's information panel shows its drawn texts in the user's language of the moment.
TEST_F(BingoPowerUpsTest, TheInformationPanelIsTranslatedWhenItShows) {
    // The hall is built before the locale is switched, so a panel that took its texts at creation
    // would show the wrong language here.
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    if (!hall->isLandscape) GTEST_SKIP() << "the panel is the landscape hall's";
    // The locale is static state shared with other tests in the process, so the old value is kept
    // for the last line to put back. Both switches go together with a resetAll.
    const auto locale = zt::ResourceBundle::userPreferredLocale;
    zt::ResourceBundle::resetAll();
    zt::ResourceBundle::userPreferredLocale = "_en_US";
    ASSERT_TRUE(s.run({
        send("showGiftLoaded", {pf::List::make({BingoPowerUps::CHANGE}), pf::List::make({10})}),
        act("change tapped", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHANGE)); }),
    }));
    auto info = part(*hall, "powerUpInfo");
    ASSERT_TRUE(info && info->visible());
    EXPECT_EQ(info->currentFrame(), 4);
    EXPECT_EQ(text(info, "desc"), zt::ResourceBundle::get("bingoPowerUpInfo4"));
    // Guards the check above it: if the two bundles held the same text, a panel in the wrong
    // language would pass unnoticed.
    EXPECT_NE(text(info, "desc"), zt::ResourceBundle::getMessages(true)->getString("bingoPowerUpInfo4"));
    zt::ResourceBundle::resetAll();
    zt::ResourceBundle::userPreferredLocale = locale;
}

// A change in the practice round only spends its icon: the card stays in play as it is and
// nothing goes to the server.
TEST_F(BingoPowerUpsTest, AChangeInThePracticeRoundOnlySpendsItsIcon) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({
        send("showGiftLoaded", {pf::List::make({BingoPowerUps::CHANGE}), pf::List::make({10})}),
        check("the change icon", [&] { return icon(*hall, BingoPowerUps::CHANGE) != nullptr; }),
        act("change armed", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHANGE)); }),
    }));
    // The practice flag is set after the icon was armed, so it is the tap on the card that meets
    // the practice round. The tip count is set too, because the spent change must also leave the
    // card's tip hidden.
    hall->tutorialCompleted = false;
    hall->cards().setTipCount("A", 3);
    ASSERT_TRUE(tapCell(*hall, "A", 12));
    // Both absences are checked while the practice round is still on, before the flag is put back.
    ASSERT_TRUE(s.run({expectNo("changeCard"), expectNo("updateGift")}));
    hall->tutorialCompleted = true;
    EXPECT_TRUE(hall->powerUps().unusedPowerUpList.empty());
    EXPECT_FALSE(hall->powerUps().powerUpChange);
    ASSERT_TRUE(hall->cards().recordOf("A"));
    EXPECT_EQ(hall->cards().recordOf("A")->bingoCardId, 501);
    EXPECT_EQ(hall->currentBingoCards.size(), 1u);
    EXPECT_FALSE(shownOnStage(BingoGameScreen::partOf(hall->cards().cardClip("A"), "tipDown")));
}

// A number marked before it was called may be chosen: the joker takes its cell, and its mark still
// goes to the server with the next ball.
TEST_F(BingoPowerUpsTest, AMarkedNumberChosenForTheJokerIsStillReportedWithTheNextBall) {
    // The ball 9 is not on the card, so the report that follows it can hold the 3 only because of
    // the earlier mark. This catches a joker that wipes the pending mark when it takes over the
    // cell.
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({
        act("the 3, not called, marked", [&] { ASSERT_TRUE(tapCell(*hall, "A", 3)); }),
        wait(300),
        send("showGiftLoaded", {pf::List::make({BingoPowerUps::CHOOSE}), pf::List::make({7})}),
        act("choose armed", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHOOSE)); }),
        act("the marked 3", [&] { ASSERT_TRUE(tapCell(*hall, "A", 3)); }),
        expect("updateGift", {7}),
        expect("markNumberJoker", {501, 3}),
        check("a joker", [&] { return cellFrame(*hall, "A", 3) == zt::BingoClips::JOKER_FRAME; }),
        send("numberCalled", ints({9})),
        expect("markNumberService", "the card with its marked 3",
               [](const pf::List& a) {
                   // The arguments are the card's id and a list of marked numbers. The list is
                   // searched and not compared whole, so other marks may travel with the 3.
                   if (a.at(0).toInt() != 501 || !a.at(1).isList()) return false;
                   for (const auto& v : *a.at(1).list())
                       if (v.toInt() == 3) return true;
                   return false;
               }),
    }));
}

TEST_F(BingoPowerUpsTest, AJokerTappedWhileChooseIsArmedLeavesChooseArmedAndTheChooseReportsItself) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    // Zero means that no cell is chosen yet. It lives outside the run because one step sets it and
    // a later matcher reads it.
    int chosen = 0;
    ASSERT_TRUE(s.run({
        send("showGiftLoaded",
             {pf::List::make({BingoPowerUps::CHOOSE, BingoPowerUps::JOKER}), pf::List::make({7, 55})}),
        act("choose armed", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::CHOOSE)); }),
        act("the joker used", [&] { ASSERT_TRUE(tapIcon(*hall, BingoPowerUps::JOKER)); }),
        expect("markNumberJoker", "the joker's number",
               [](const pf::List& a) { return a.at(0).toInt() == 501; }),
        expect("updateGift", {55}),
        wait(2000),
        check("choose still armed, its icon alone in the tray",
              [&] {
                  // Using the joker must remove its own icon and nothing else, so the armed flag
                  // and the remaining entry are checked together.
                  const auto& q = hall->powerUps().unusedPowerUpList;
                  return hall->powerUps().powerUpChoose && q.size() == 1 &&
                         q.front()->typeName() == BingoPowerUps::CHOOSE;
              }),
        act("a cell that is no joker chosen",
            [&] {
                // The joker's landing place is not known beforehand, so the first cell that is not
                // a joker is searched, passing over the free centre, 13. If the joker took cell 2,
                // the choice is 3 and the number expected below is 15 × 0 + 1 + 2 = 3.
                for (int cell = 2; cell <= 25 && !chosen; ++cell)
                    if (cell != 13 && cellFrame(*hall, "A", cell) != zt::BingoClips::JOKER_FRAME)
                        chosen = cell;
                ASSERT_TRUE(tapCell(*hall, "A", chosen));
            }),
        expect("updateGift", {7}),
        expect("markNumberJoker", "the chosen number",
               [&](const pf::List& a) {
                   // Cell c of the card runs down the columns: 15 × column + 1 + row.
                   return a.at(0).toInt() == 501 &&
                          a.at(1).toInt() == 15 * ((chosen - 1) / 5) + 1 + (chosen - 1) % 5;
               }),
        wait(500),
        check("the tray is empty and nothing is armed",
              [&] { return hall->powerUps().unusedPowerUpList.empty() && !hall->powerUps().powerUpChoose; }),
    }));
}

// A level of 99 is saved as it came and earns nothing yet. The ball 70 misses, since the last
// column holds 61 to 65, and 99 + 40 = 139 fills the meter and leaves 39.
TEST_F(BingoPowerUpsTest, AFullLevelFromTheServerEarnsOneAndTheRestCarriesOn) {
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({
        send("currentGiftLevel", ints({99})),
        expect("saveGiftLevel", {99}),
        wait(500),
        send("numberCalled", ints({70})),
        expect("saveGiftLevel", {39}),
        wait(200),
        expect("newPowerUp").thenAnswer(pf::Value("BINGO_PU_NOTHING")),
        wait(300),
        check("a power-up of no kind is left out",
              [&] { return hall->powerUps().unusedPowerUpList.empty(); }),
    }));
}

// The server answers the earned power-up only once the round has ended and the lobby shows: the
// power-up is still kept with the server and waits in the tray of the game view.
TEST_F(BingoPowerUpsTest, APowerUpAnsweredWhileTheLobbyShowsIsStillSavedAndQueued) {
    // The newPowerUp call is left unanswered on purpose, and the wait after bingoEnded lets the
    // hall return to the lobby with the request still open.
    TableSession s(server, ml, hallAddress());
    BingoGameScreen* hall = playing(s);
    ASSERT_TRUE(hall);
    ASSERT_TRUE(s.run({
        send("numberCalled", ints({6})),
        wait(450),
        send("numberCalled", ints({7})),
        wait(450),
        send("numberCalled", ints({8})),
        wait(1500),
        expect("newPowerUp", {"77"}),
        send("bingoEnded", {pf::Value(pf::List::make({"bia"})), pf::Value(pf::List::make({200})),
                            pf::Value(pf::List::make({}))}),
        wait(10100),
        check("back in the lobby", [&] { return !hall->isOnGameScreen(); }),
        act("the server answers the power-up now",
            [&] {
                // The loop keeps the latest matching call. Its callback id is what ties the late
                // answer to the open request, hence the check that the call came with a callback.
                const zt::test::ReceivedCall* asked = nullptr;
                for (const auto& c : server.calls())
                    if (c.method == "BingoGameBridge.newPowerUp") asked = &c;
                ASSERT_TRUE(asked && asked->withCallback);
                server.sendResult(asked->method, pf::Value(BingoPowerUps::TIME), asked->callbackId);
            }),
        expect("saveGift", {BingoPowerUps::TIME}).thenAnswer(pf::Value(61)),
        wait(500),
        check("the power-up waits in the game view's tray with the server's id",
              [&] {
                  // The icon must hang on the game view although the lobby is showing, so its
                  // parent is checked and not whether it can be seen. The 61 proves that
                  // saveGift's answer reached the icon.
                  auto i = icon(*hall, BingoPowerUps::TIME);
                  auto* pu = dynamic_cast<zt::BingoPowerUpIcon*>(i.get());
                  return pu && pu->giftId == 61 && i->parent() == hall->gameScreen.get();
              }),
    }));
}

}  // namespace
