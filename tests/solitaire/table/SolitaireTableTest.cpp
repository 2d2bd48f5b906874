// The solitaire table at the training room with its own engine, driven by taps and drags at screen
// positions: the deal's stock count and column layout, the waste's fan, a tap against a hold, the
// drop places of a released card, the restart dialog, the next deal, the result panel's ranking
// message and share button, and the pause overlay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "SolitaireTableFixture.h"
#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuSeams.h"
#include "platform/display/TextField.h"
#include "platform/native/ShareKit.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/SolitaireRegistration.h"
#include "savegame/SaveGame.h"
#include "solitaire/system/SolitaireSystem.h"
#include "support/EngineInvoke.h"
#include "support/HeldInterstitials.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::SolitaireTableTest;

namespace {

// The stock count starts at all 52 cards. The seven columns take 1 + 2 + ... + 7 = 28 of them,
// which leaves the 24 expected at the end.
TEST_F(SolitaireTableTest, ADealCountsTheStockDownAndLaysTheColumnsOnTheirSteps) {
    openAndDeal();
    EXPECT_EQ(deckCount(), "52");
    EXPECT_EQ(table->deckList.size(), 52u);
    advance(1200);
    // The cards fly one after the other; the count follows them down.
    advance(400);
    // deckCount gives an empty string when the mark or its text field is missing, and std::stoi
    // throws on that, so a missing count fails the test here. Both bounds below are strict: some
    // cards have left the stock, but not yet all 28.
    const int midway = std::stoi(deckCount());
    EXPECT_LT(midway, 52);
    EXPECT_GT(midway, 24);
    advance(3000);
    EXPECT_EQ(deckCount(), "24");
    EXPECT_EQ(table->deckList.size(), 24u);
    const auto anchor = table->part("pos7");
    ASSERT_TRUE(anchor);
    const auto& seventh = table->cardsOnColumns.at(7);
    ASSERT_EQ(seventh.size(), 7u);
    // fliped() is true for a card lying face down, so the six covered cards report true and the
    // exposed seventh reports false.
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(seventh[i]->fliped()) << i;
    EXPECT_FALSE(seventh[6]->fliped());
    // Six face-down cards below the exposed one, 7 units apart lying down.
    EXPECT_DOUBLE_EQ(seventh[6]->y() - anchor->y(), 6 * 7);
    EXPECT_DOUBLE_EQ(seventh[6]->x(), anchor->x());
}

// Ten draws of one card take the stock from 24 to 14 and give a waste deep enough to hold hidden,
// stacked and fanned cards at once.
TEST_F(SolitaireTableTest, TheWasteFansItsLastThreeCardsAndShowsOnlyItsLastSix) {
    openAndDeal();
    advance(4000);
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        advance(400);
    }
    // The size is asserted, not just expected, because the loops below index the list up to 9.
    ASSERT_EQ(table->discardList.size(), 10u);
    EXPECT_EQ(deckCount(), "14");
    const auto mark = table->part("posdiscard");
    const double x0 = mark->x();
    for (size_t i = 0; i < 10; ++i) {
        // The last three cards are indexes 7, 8 and 9, at offsets 0, 37 and 74. Indexes 0 to 6 lie
        // on the mark too, under the first card of the fan.
        const double step = i < 8 ? 0 : (i == 8 ? 37 : 74);
        EXPECT_DOUBLE_EQ(table->discardList[i]->x(), x0 + step) << i;
        // Indexes 4 to 9 are the six that show. Cards 4 to 6 are covered by card 7 but still count
        // as visible.
        EXPECT_EQ(table->discardList[i]->visible(), i > 3) << i;
        EXPECT_FALSE(table->discardList[i]->fliped()) << i;
    }
    // Only the playable card takes touches.
    for (size_t i = 0; i + 1 < 10; ++i) EXPECT_FALSE(table->discardList[i]->mouseEnabled()) << i;
    EXPECT_TRUE(table->discardList.back()->mouseEnabled());
    // The fanned cards lie on the felt, inside its rim.
    ASSERT_TRUE(table->table);
    // Felt and cards are both measured in the space of their root, so their edges can be compared.
    // The rim of 20 table units is scaled by gameScreen for the same reason.
    const pf::Rectangle felt = table->table->getBounds(table->table->root());
    const double rim = 20 * table->gameScreen->scaleX();
    for (size_t i = 7; i < 10; ++i) {
        const pf::Rectangle b = table->discardList[i]->getBounds(table->discardList[i]->root());
        EXPECT_GE(b.x, felt.x + rim) << i;
        EXPECT_LE(b.x + b.width, felt.x + felt.width - rim) << i;
    }
}

// A draw takes the top card off the stock (24 to 23) and the undo puts it back at index 23, so the
// place checked is the one the undo computes for the top of a full pile.
TEST_F(SolitaireTableTest, TheStockStepsAQuarterUnitPerCardAndAnUndoneDrawClimbsThePile) {
    openAndDeal();
    advance(4000);
    const auto mark = table->part("posdeck");
    ASSERT_TRUE(mark);
    // The mark plus a fraction shows where the sum is cut, not the mark alone.
    mark->setX(std::floor(mark->x()) + 0.5);
    // With the mark at 100.5 the expected place is trunc(100.5 - 5.75) = trunc(94.75) = 94.
    // Cutting only the mark would give 94.25, and cutting only the step would give 95.5.
    mark->setY(std::floor(mark->y()) + 0.5);
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(400);
    ASSERT_EQ(table->deckList.size(), 23u);
    ASSERT_TRUE(host.tapObject(*table->part("undo")));
    advance(400);
    ASSERT_EQ(table->deckList.size(), 24u);
    EXPECT_TRUE(table->discardList.empty());
    const auto& back = table->deckList.back();
    EXPECT_TRUE(back->fliped());
    EXPECT_TRUE(back->visible());
    EXPECT_FALSE(back->mouseEnabled());
    // Index 23: 23/4 = 5.75 below and left of the mark, cut to a whole unit.
    EXPECT_DOUBLE_EQ(back->x(), std::trunc(mark->x() - 5.75));
    EXPECT_DOUBLE_EQ(back->y(), std::trunc(mark->y() - 5.75));
    // Below the top card every eighth one shows: indexes 0, 8 and 16. The loop stops before index
    // 23, which is visible as the top card although 23 is no multiple of 8.
    for (size_t i = 0; i + 1 < 24; ++i) EXPECT_EQ(table->deckList[i]->visible(), i % 8 == 0) << i;
    EXPECT_EQ(deckCount(), "24");
}

TEST_F(SolitaireTableTest, ARecycleFliesEveryOtherCardBackAndTheStockWaitsForTheLastFlight) {
    // The Register is one store shared by the whole process, so the test sets this back to an
    // empty value at its end, and later tests do not inherit the animation.
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    openAndDeal();
    advance(4000);
    // Each tap draws one card, so 24 taps empty the stock and the next tap turns the waste back
    // instead of drawing.
    for (int i = 0; i < 24; ++i) {
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        advance(400);
    }
    ASSERT_EQ(table->discardList.size(), 24u);
    // The order of the waste is copied first because the recycle empties discardList. The copied
    // pointers then allow a comparison by card, not just by count.
    const std::vector<CardPtr> waste = table->discardList;
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(10);
    ASSERT_EQ(table->deckList.size(), 24u);
    EXPECT_TRUE(table->discardList.empty());
    EXPECT_EQ(table->deckList.front(), waste.back()) << "the waste's top card goes to the bottom";
    // Sound 0.05 s, flights up to 0.30 + 0.2 s, then 0.35 s: the stock takes taps after 0.9 s.
    advance(850);
    // The result of this tap is left unchecked on purpose: the stock may refuse it or swallow it.
    // It lands 860 ms after the recycle began, 40 ms before taps count again, and only the empty
    // waste matters.
    host.tapObject(*table->part("deck_area"));
    advance(100);
    EXPECT_TRUE(table->discardList.empty()) << "a tap during the recycle draws nothing";
    const auto mark = table->part("posdeck");
    size_t shown = 0;
    for (size_t i = 0; i < 24; ++i) {
        const auto& c = table->deckList[i];
        EXPECT_TRUE(c->fliped()) << i;
        EXPECT_FALSE(c->mouseEnabled()) << i;
        // The even indexes 0 to 22 give 12 visible cards and the top card, index 23, is the
        // thirteenth, which is the total checked after the loop.
        EXPECT_EQ(c->visible(), i % 2 == 0 || i == 23) << i;
        EXPECT_DOUBLE_EQ(c->x(), SolitaireGameScreen::getPileEffectX(mark->x(), static_cast<int>(i))) << i;
        // A recycled pile spreads sideways only, with every card at the mark's height, unlike an
        // undone draw, which also moves the card down the y axis by its quarter steps.
        EXPECT_DOUBLE_EQ(c->y(), mark->y()) << i;
        shown += c->visible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 13u);
    // By now 960 ms have passed since the recycle began, past the 900 ms wait, so the same tap
    // that was ignored before must draw.
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(400);
    EXPECT_EQ(table->discardList.size(), 1u);
    Register::getInstance().setValue("extraAnimation", pf::Value());
}

// A short waste turned back: two flights (waits 0.05 and 0.10 s), then the stock waits the last
// flight's wait and 0.05 s more.
TEST_F(SolitaireTableTest, AShortRecycleLetsTheStockBeTappedAfterItsLastFlightsWaitAndAStep) {
    // With every other card flying, a waste of three sends two cards. The shorter wait shows that
    // the stock's lock follows the number of flights and is not a fixed time.
    Register::getInstance().setValue("extraAnimation", pf::Value(true));
    openAndDeal();
    advance(4000);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
        advance(400);
    }
    ASSERT_EQ(table->discardList.size(), 3u);
    // The engine's call of a recycle, on a waste of three.
    ASSERT_TRUE(zt::test::invokeEngine(*table, "discardToDeck", {}).empty());
    // The sound step 0.05 s, the flights to 0.30 s, the step 0.15 s: the stock takes taps at 0.50 s.
    advance(470);
    // At 470 ms the stock is still locked until 500 ms. The accepted tap further down comes at 470
    // + 10 + 50 = 530 ms, so the two taps enclose the limit closely.
    host.tapObject(*table->part("deck_area"));
    advance(10);
    EXPECT_TRUE(table->discardList.empty()) << "a tap during the recycle draws nothing";
    advance(50);
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(400);
    EXPECT_EQ(table->discardList.size(), 1u);
    Register::getInstance().setValue("extraAnimation", pf::Value());
}

// The same press and release is done twice on one card and differs only in its length, by one
// millisecond around the limit. The long hold comes first, so the mistake count is still 0 when it
// is checked.
TEST_F(SolitaireTableTest, AQuickReleaseOnItsOwnColumnIsATapAndALongerHoldSendsTheCardBack) {
    openAndDeal();
    advance(4000);
    // The card must have no legal place: a playable one would leave its column on the tap, and no
    // mistake would be counted. unplayable gives a null card when there is none, which the
    // assertion below catches.
    const auto [card, column] = unplayable();
    ASSERT_TRUE(card) << "the seeded deal has an unplayable exposed card";
    // The resting place is read before any press, since both releases are later compared with it.
    const double x = card->x(), y = card->y();
    const pf::Point p = top(card);
    // Held 501 ms: not a tap; the card goes back and nothing is counted. It shows selected while held.
    host.pointerDown(p.x, p.y);
    advance(501);
    EXPECT_TRUE(card->selected());
    host.pointerUp(p.x, p.y);
    // The card needs time to travel back. Its position is compared only after that, and exactly.
    advance(600);
    EXPECT_FALSE(card->selected());
    EXPECT_EQ(barValue("mistakes"), "0");
    EXPECT_DOUBLE_EQ(card->x(), x);
    EXPECT_DOUBLE_EQ(card->y(), y);
    // Released within 500 ms: a tap; the card has nowhere to go, so it is one mistake and 25 points.
    host.pointerDown(p.x, p.y);
    // Exactly 500 ms still counts as a tap, so the limit is inclusive; 501 ms above was already a
    // hold.
    advance(500);
    host.pointerUp(p.x, p.y);
    advance(800);
    EXPECT_EQ(barValue("mistakes"), "1");
    // The bar's text and the engine's own counter are checked separately, so a count that is kept
    // but not shown, or shown but not kept, fails.
    EXPECT_EQ(table->engine()->errors, 1);
    EXPECT_EQ(table->cardsOnColumns.at(column).back(), card);
    EXPECT_DOUBLE_EQ(card->x(), x);
}

TEST_F(SolitaireTableTest, ACardTappedOntoItsFoundationLiesThereUnselected) {
    openAndDeal();
    advance(4000);
    auto stock = table->getObj("deck_area");
    ASSERT_TRUE(stock);
    // An exposed card or the waste's card that is next on its foundation, the stock drawn until one shows.
    auto homeBound = [&]() -> CardPtr {
        // Columns are numbered from 1 to 7, not from 0. Only the last card of each is asked about,
        // as the others are covered.
        for (int c = 1; c <= 7; ++c)
            if (auto card = table->getLastCardOnColumn(c);
                card && table->engine()->canMoveScreenCardToFoundation(card->value()))
                return card;
        // The waste can be empty before the first draw or after a recycle, and calling back() on
        // an empty vector is undefined, so the emptiness test has to come first.
        if (!table->discardList.empty() &&
            table->engine()->canMoveScreenCardToFoundation(table->discardList.back()->value()))
            return table->discardList.back();
        return nullptr;
    };
    CardPtr card = homeBound();
    // Forty taps bound the search: 24 draws empty the stock, one tap turns the waste back, and 15
    // more draw again. A deal without such a card then fails the assertion below instead of
    // looping for ever.
    for (int tap = 0; tap < 40 && !card; ++tap) {
        ASSERT_TRUE(host.tapObject(*stock));
        advance(800);
        card = homeBound();
    }
    ASSERT_TRUE(card) << "the seeded deal sends a card home";
    const pf::Point p = top(card);
    host.pointerDown(p.x, p.y);
    // A hold of 100 ms is well within the 500 ms of a tap, so the card is sent by the tap rule and
    // not by a drop.
    advance(100);
    host.pointerUp(p.x, p.y);
    advance(1000);
    // The pile is looked up by the card's own suit, so a card that landed on another foundation
    // would not be found at its back.
    const auto& home = table->foundations.at(card->getSuit());
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home.back(), card);
    EXPECT_FALSE(card->selected());
}

// The card is placed by setting its coordinates and checkIntersects is asked directly. No drop
// takes place, so one card can serve all the cases without changing the deal.
TEST_F(SolitaireTableTest, AReleasedCardIsOfferedToTheFirstPlaceItOverlaps) {
    openAndDeal();
    advance(4000);
    auto card = table->getLastCardOnColumn(1);
    ASSERT_TRUE(card);
    const auto p3 = table->part("pos3"), p4 = table->part("pos4"), f = table->part("hitbox8");
    struct Case {
        const char* name;
        double x, y;
        int place;
    };
    // Halfway between the anchors of columns 3 and 4 the card touches both. The expected answer is
    // 3, the lower number, as the columns are tried in order.
    const double between = (p3->x() + p4->x()) / 2;
    // The bounds are taken in the hit box's parent, not on the stage, because the centre worked
    // out from them is assigned to the card's x and y.
    const pf::Rectangle home = f->getBounds(f->parent());
    const Case cases[] = {
        {"over column 3 alone", p3->x(), p3->y() + 200, 3},
        {"where columns 3 and 4 overlap", between, p3->y() + 200, 3},
        {"over the foundations", home.x + home.width / 2, home.y + home.height / 2, 8},
        {"over the stock, no place", table->part("posdeck")->x(), table->part("posdeck")->y(), 0},
    };
    for (const auto& c : cases) {
        card->setX(c.x);
        card->setY(c.y);
        EXPECT_EQ(table->checkIntersects(card), c.place) << c.name;
    }
}

}  // namespace

namespace {

TEST_F(SolitaireTableTest, TheBackKeyInADealAsksBeforeLeavingAndContinueKeepsTheDeal) {
    openAndDeal();
    advance(4000);
    ASSERT_FALSE(table->leavePrompt());
    host.pressKey(27);
    advance(100);
    // The cast gives null both when no prompt came up and when it is not a container, so the one
    // assertion below covers both before a child is looked up.
    auto prompt = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->leavePrompt());
    ASSERT_TRUE(prompt);
    auto go = prompt->getChildByName("continueButton");
    ASSERT_TRUE(go);
    ASSERT_TRUE(host.tapObject(*go));
    advance(100);
    EXPECT_FALSE(table->leavePrompt());
    // A parent screen shows that the table was not closed, and the full seventh column that the
    // deal was not replaced or cleared.
    EXPECT_TRUE(table->parentScreen());
    EXPECT_EQ(table->cardsOnColumns.at(7).size(), 7u);
}

// As a deal starts the lobby, and the save prompt when one asked, fade out for half a second and
// count as shown until they are removed.
TEST_F(SolitaireTableTest, TheLobbyAndTheSavePromptCountAsShownUntilTheirFadeEnds) {
    openAndDeal();
    // The test keeps its own pointer to the clip, so it can still ask for the clip's parent after
    // the lobby has dropped it.
    auto lobby = table->lobby().clip();
    ASSERT_TRUE(lobby);
    EXPECT_TRUE(lobby->parent());
    // openAndDeal returns 50 ms after the tap, early in the half-second fade: the clip is already
    // partly transparent but still has its parent.
    EXPECT_LT(lobby->alpha(), 1);
    advance(500);
    EXPECT_FALSE(table->lobby().shown());
    EXPECT_FALSE(lobby->parent());
    advance(3500);
    // Closing the table in the middle of a deal saves it, and that save makes the next table's
    // play button bring up the prompt instead of dealing.
    table->close(false);
    advance(200);
    ASSERT_TRUE(SaveGame::hasGameSaved("SOLITAIRE"));
    // These are the steps of leaveAndResume, written out because that helper runs 600 ms past the
    // load button and would return after the fade this test has to look into.
    table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    advance(100);
    ASSERT_TRUE(host.tapObject(*table->lobby().clip()->getChildByName("playButton")));
    advance(100);
    auto prompt = table->savePrompt();
    ASSERT_TRUE(prompt);
    ASSERT_TRUE(host.tapObject(*prompt->getChildByName("loadButton")));
    // 100 ms into the fade both must still count as shown; the further 500 ms below bring the
    // total to 600 ms, past its end.
    advance(100);
    EXPECT_EQ(table->savePrompt(), prompt);
    EXPECT_TRUE(table->lobby().shown());
    advance(500);
    EXPECT_FALSE(table->savePrompt());
    EXPECT_FALSE(prompt->parent());
    EXPECT_FALSE(table->lobby().shown());
}

TEST_F(SolitaireTableTest, TheRestartDialogDealsTheSameCardsAgainOrANewDeal) {
    openAndDeal();
    advance(4000);
    // This handle is read again after the restart, so the move count of 0 expected there must come
    // from the same engine object, reset for the new deal.
    auto engine = table->engine();
    auto columns = [&] {
        std::vector<std::string> codes;
        // The codes are joined column by column, face-down cards included, so two equal lists mean
        // the same 28 cards in the same places.
        for (int c = 1; c <= 7; ++c)
            for (const auto& card : table->cardsOnColumns.at(c)) codes.push_back(card->value());
        return codes;
    };
    const auto dealt = columns();
    // One draw makes the deal differ from a fresh one. Without it, zero moves and 24 stock cards
    // after the restart would prove nothing.
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(500);
    ASSERT_EQ(engine->moves, 1);

    // The same deal: its cards come back where they were dealt, 500 points fewer to start with.
    ASSERT_TRUE(host.tapObject(*table->part("restart")));
    advance(100);
    ASSERT_TRUE(table->restartDialogShown());
    // The dialog stands over everything on the stage.
    EXPECT_EQ(table->restartDialogShown()->parent(), static_cast<pf::DisplayObjectContainer*>(&host.stage()));
    ASSERT_TRUE(host.tapObject(*table->restartDialogShown()->getChildByName("restart")));
    advance(4000);
    EXPECT_FALSE(table->restartDialogShown());
    EXPECT_EQ(columns(), dealt);
    EXPECT_EQ(engine->moves, 0);
    EXPECT_EQ(table->deckList.size(), 24u);
    // A fresh deal starts at 10000 points, so the replay of the same cards starts at 10000 - 500 =
    // 9500. The new deal at the end starts at the full 10000 again.
    EXPECT_EQ(barValue("pts"), "9500");

    // Close leaves the deal as it is; a new deal deals other cards.
    ASSERT_TRUE(host.tapObject(*table->part("restart")));
    advance(100);
    ASSERT_TRUE(host.tapObject(*table->restartDialogShown()->getChildByName("close")));
    advance(100);
    EXPECT_FALSE(table->restartDialogShown());
    EXPECT_EQ(columns(), dealt);
    ASSERT_TRUE(host.tapObject(*table->part("restart")));
    advance(100);
    ASSERT_TRUE(host.tapObject(*table->restartDialogShown()->getChildByName("newseed")));
    advance(4000);
    EXPECT_NE(columns(), dealt);
    EXPECT_EQ(table->deckList.size(), 24u);
    EXPECT_EQ(barValue("pts"), "10000");
}

TEST_F(SolitaireTableTest, ANextDealWaitsForAnInterstitialButNotForEver) {
    openAndDeal();
    advance(31000);
    int asked = 0;
    std::function<void()> onClose;
    // The hooks are shared by all screens. A copy is kept and set again at the end, which also
    // removes the lambdas below that refer to this test's local variables.
    const auto saved = ScreenHooks::hooks();
    auto hooks = saved;
    // Returning true says that an advert is showing. The close callback is only stored in onClose,
    // so the advert stays open until the test itself calls it.
    hooks.showAdInterestitial = [&](bool) {
        ++asked;
        return true;
    };
    hooks.interestialOnCloseCallBack = [&](std::function<void()> cb) { onClose = std::move(cb); };
    ScreenHooks::set(hooks);
    table->endGame(pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 12000}, {"mode", 1}}));
    advance(1500);
    ASSERT_TRUE(table->resultPanel());
    ASSERT_TRUE(host.tapObject(*table->resultPanel()->getChildByName("ok")));
    advance(300);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(onClose);
    // A long video advert still showing holds the deal.
    advance(30000);
    // An empty stock shows that no deal has begun, since a new deal starts by putting all 52 cards
    // there.
    EXPECT_TRUE(table->deckList.empty());
    // The advert never says it closed: the next deal comes all the same.
    advance(static_cast<int64_t>(SolitaireGameScreen::INTERSTITIAL_CAP_S * 1000) + 4000);
    EXPECT_EQ(table->deckList.size(), 24u);
    EXPECT_EQ(table->engine()->moves, 0);
    // A late close starts no second deal.
    const auto first = table->getLastCardOnColumn(7);
    if (onClose) onClose();
    advance(4000);
    EXPECT_EQ(table->getLastCardOnColumn(7), first);
    ScreenHooks::set(saved);
}

TEST_F(SolitaireTableTest, ANextDealComesOnceWhenTheInterstitialClosesAndAtOnceWhenNoneShows) {
    for (const bool shows : {true, false}) {
        SCOPED_TRACE(shows ? "an advert shows" : "no advert shows");
        // Each pass has its own recorder, which notes every request in asked, answers with shows
        // and keeps the close callback for the test to call.
        zt::test::HeldInterstitials adverts(shows);
        openAndDeal();
        advance(31000);
        table->endGame(
            pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 12000}, {"mode", 1}}));
        advance(1500);
        ASSERT_TRUE(table->resultPanel());
        ASSERT_TRUE(host.tapObject(*table->resultPanel()->getChildByName("ok")));
        advance(300);
        // One in-game advert (the table left before may ask for its own after leaving).
        EXPECT_EQ(std::count(adverts.asked.begin(), adverts.asked.end(), true), 1);
        if (shows) {
            EXPECT_TRUE(table->deckList.empty()) << "the advert holds the next deal";
            ASSERT_TRUE(adverts.close);
            adverts.close();
        } else {
            EXPECT_FALSE(adverts.close) << "a refused advert leaves no close to wait for";
        }
        advance(4000);
        // Both passes must end the same way: a full deal with 24 cards left and no moves, whether
        // it was started by the close or at once.
        EXPECT_EQ(table->deckList.size(), 24u);
        EXPECT_EQ(table->engine()->moves, 0);
        // Neither a second close nor the wait's limit deals again.
        const auto first = table->getLastCardOnColumn(7);
        if (adverts.close) adverts.close();
        // The wait runs past the cap, so a time limit left armed after the advert closed would
        // show here as a second deal.
        advance(static_cast<int64_t>(SolitaireGameScreen::INTERSTITIAL_CAP_S * 1000) + 1000);
        EXPECT_EQ(table->getLastCardOnColumn(7), first);
        // The table is closed and given time while this pass's recorder still exists; the next
        // pass makes another recorder and another table.
        table->close(false);
        table.reset();
        advance(500);
    }
}

TEST_F(SolitaireTableTest, ASignedInPlayersResultTellsTheWeeksPlaceAndTheRankingMessageAndShares) {
    auto user = zt::test::signIn();
    connect();
    bool ended = false;
    // Before the deal: 12th of all time with 9000 points; after it 7th.
    server.onCall("MobileLoginHandler.requestMyRankingByPointsOrCredtisAllRankings",
                  [&](const zt::test::ReceivedCall&) -> std::optional<pf::Value> {
                      // Each of the five parts is a place and its points. The last is the all-time
                      // one, 12-9000 before the deal and 7-9500 after it. The lambda reads ended
                      // on each call, so flipping the flag changes the next answer.
                      return pf::Value(ended ? "2-9500:7-9500:9-9500:40-9500:7-9500"
                                             : "30-800:45-800:80-800:300-800:12-9000");
                  });
    openAndDeal();
    advance(4000);
    // The ranking from before the deal has to arrive before ended is flipped; otherwise it would
    // be answered with the new places and no rise from 12th to 7th could be seen.
    ASSERT_TRUE(pumpUntil([&] { return table->preRank.position[SolitaireStanding::ALL] == 12; }));
    ended = true;
    table->endGame(pf::Map::make({{"moves", 90}, {"timeElapsed", "04:37"}, {"points", 9500}, {"mode", 1}}));
    advance(1500);
    auto panel = table->resultPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(pumpUntil([&] { return table->postRank.position[SolitaireStanding::WEEK] == 7; }));
    const auto sent = server.callsOf("MobileLoginHandler.updateHighscoreRankingPoints");
    // Exactly one score report is allowed: a second would mean that the result was sent twice.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args.at(0).toText(), "SOLITAIRE1");
    EXPECT_EQ(sent[0].args.at(1).toText(), user->alias);
    EXPECT_EQ(sent[0].args.at(2).toInt(), 9500);
    // A missing parent or field gives "(none)" instead of a null access, so the failed comparison
    // shows what was absent.
    auto text = [&](const pf::DisplayObjectPtr& parent, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
        auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr;
        return t ? t->text() : std::string("(none)");
    };
    EXPECT_EQ(text(panel, "ranking_qtd"), "7");
    auto label = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("ranking_label"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->visible());
    EXPECT_EQ(label->currentFrame(), 9);
    // A rise from 12th to 7th of all time enters the first ten, so the message is the all-time one
    // filled with 10, not with the place itself.
    EXPECT_EQ(text(label, "text"), GameScreen::getString("topAll", {"10"}));
    EXPECT_FALSE(panel->getChildByName("join_bt")->visible());

    // The share list belongs to a single object that outlives the test, so the count before the
    // tap is kept and only the growth by one is checked.
    const size_t shared = pf::ShareKit::instance().shares.size();
    ASSERT_TRUE(host.tapObject(*panel->getChildByName("share")));
    advance(600);
    EXPECT_EQ(pf::ShareKit::instance().shares.size(), shared + 1);
}

TEST_F(SolitaireTableTest, GoingToTheBackgroundPausesARunningDealUntilATapOnTheOverlay) {
    openAndDeal();
    advance(4000);
    // Before the first move the clock stands: nothing to pause.
    table->onHandleDeactivate();
    EXPECT_FALSE(table->pauseOverlay());
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    // The draw starts the clock, and 2.5 seconds let it run before the pause.
    advance(2500);
    auto engine = table->engine();
    ASSERT_EQ(engine->moves, 1);
    table->onHandleDeactivate();
    auto overlay = table->pauseOverlay();
    ASSERT_TRUE(overlay);
    // The pause is held in two flags, one in the engine and one on the table. Both must be set
    // together here and cleared together by the tap on the overlay.
    EXPECT_TRUE(engine->paused);
    EXPECT_TRUE(table->paused);
    auto title = std::dynamic_pointer_cast<pf::TextField>(overlay->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), GameScreen::getString("gamePaused"));
    // The clock stands while paused; coming back does not end the pause.
    const std::string time = barValue("timer");
    advance(5000);
    table->onHandleActivate();
    EXPECT_EQ(barValue("timer"), time);
    EXPECT_TRUE(table->pauseOverlay());
    ASSERT_TRUE(host.tapObject(*overlay));
    advance(100);
    EXPECT_FALSE(table->pauseOverlay());
    EXPECT_FALSE(engine->paused);
    EXPECT_FALSE(table->paused);
    // The timer text is compared with the one read at the pause. More than two seconds pass, so a
    // clock counting whole seconds must show another value.
    advance(2100);
    EXPECT_NE(barValue("timer"), time);
}

TEST_F(SolitaireTableTest, TheLobbysRankingEntryOpensOnePanelOfTheCentreModeAndATapOnTheLobbyClosesIt) {
    zt::test::signIn();
    ASSERT_NO_FATAL_FAILURE(openLobbyConnected());
    auto& lobby = table->lobby();
    auto entry = lobby.clip()->getChildByName("rankingHitbox");
    ASSERT_TRUE(entry && entry->visible());
    ASSERT_TRUE(host.tapObject(*entry));
    auto panel = lobby.rankingDialog();
    ASSERT_TRUE(panel);
    // The fixture stores 1 as the last selected mode, so the lobby opens with mode 1 in the centre
    // and the ranking must start on it.
    EXPECT_EQ(panel->selectedRankingSolitaire, 1);
    EXPECT_EQ(panel->gameType, "SOLITAIRE");
    // A second tap within the moment after opening neither opens another nor closes it.
    advance(100);
    ASSERT_TRUE(host.tapObject(*entry));
    EXPECT_EQ(lobby.rankingDialog(), panel);
    // With the 100 ms before the second tap, 300 ms have passed since the panel opened, so the
    // next tap is no longer ignored.
    advance(200);
    // A tap on the lobby's felt, clear of its parts.
    auto felt = lobby.clip()->getChildByName("table_big");
    std::optional<pf::Point> clear;
    for (double y = 200; y < 1100 && !clear; y += 37)
        for (double x = 10; x < 1130 && !clear; x += 41) {
            // hitTarget gives the object that would take the touch. The walk up its parents ends
            // at the felt if the point belongs to it, or at null if another part of the lobby or
            // the panel covers it.
            const pf::DisplayObject* hit = host.stage().input().hitTarget(x, y);
            for (; hit && hit != felt.get(); hit = hit->parent()) {
            }
            if (hit) clear = pf::Point{x, y};
        }
    // The scan stops at its first free point; if the grid finds none, clear stays empty and the
    // test ends before using it.
    ASSERT_TRUE(clear);
    host.tap(clear->x, clear->y);
    EXPECT_FALSE(lobby.rankingDialog());
    EXPECT_FALSE(panel->parent());
}

TEST_F(SolitaireTableTest, ARowsPictureInTheLobbysRankingOpensThatPlayersCard) {
    zt::test::signIn();
    std::vector<std::string> cards;
    auto hooks = ScreenHooks::hooks();
    // The hook is replaced in the live set, not in a copy as in the other tests, so the copy taken
    // just before is what restores it.
    ScreenHooks::hooks().openPlayerCard = [&](const std::string& nick) { cards.push_back(nick); };
    server.onCall("MobileLoginHandler.requestMyRankingPage",
                  [](const zt::test::ReceivedCall&) -> std::optional<pf::Value> {
                      // The second field of each row is the player's name. The row of bia, second
                      // in the answer, appears as card3, and that name must reach openPlayerCard.
                      return pf::Value(pf::List::make(
                          {pf::Value("1:ana:900:0:false"), pf::Value("2:bia:800:0:false"), pf::Value(2)}));
                  });
    ASSERT_NO_FATAL_FAILURE(openLobbyConnected());
    auto& lobby = table->lobby();
    ASSERT_TRUE(host.tapObject(*lobby.clip()->getChildByName("rankingHitbox")));
    auto panel = lobby.rankingDialog();
    ASSERT_TRUE(panel);
    // The rows come with the server's answer, so the test waits for the panel and the row to be
    // visible before it looks inside the row.
    ASSERT_TRUE(ml.pumpUntil([&] { return panel->visible() && panel->getChildByName("card3")->visible(); }));
    auto avatarCase = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        std::dynamic_pointer_cast<pf::DisplayObjectContainer>(panel->getChildByName("card3"))
            ->getChildByName("avatarCase"));
    ASSERT_TRUE(avatarCase);
    ASSERT_TRUE(host.tapObject(*avatarCase->getChildByName("avatar")));
    ScreenHooks::set(hooks);
    EXPECT_EQ(cards, std::vector<std::string>{"bia"});
}

TEST_F(SolitaireTableTest, TheInGameMenuReachesTheSolitaireTablesOwnEntries) {
    // The menu knows the table only through its hooks, and this installs the solitaire ones; the
    // calls below go through them and not to the table directly.
    SolitaireRegistration::make().install();
    openAndDeal();
    advance(4000);
    auto& menu = GameMenuSeams::hooks();
    EXPECT_FALSE(menu.solitaireLobbyOpen(*table));
    EXPECT_FALSE(menu.isSolitaireDuel(*table));
    ASSERT_TRUE(host.tapObject(*table->part("deck_area")));
    advance(500);
    ASSERT_EQ(table->engine()->moves, 1);
    // The menu's restart: the same deal again.
    menu.restartSolitaireSameSeed(*table);
    advance(4000);
    EXPECT_EQ(table->engine()->moves, 0);
    // The counter tells a replay of the same deal from a new one, which zero moves alone would
    // not.
    EXPECT_EQ(table->engine()->restarted, 1);
}

TEST_F(SolitaireTableTest, AfterASignInTheResultOffersNoJoinTheAvatarIsTheAccountsAndTheLobbyIsNew) {
    auto panel = dealToResult();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->getChildByName("join_bt")->visible());
    EXPECT_FALSE(panel->getChildByName("ranking_label")->visible()) << "a guest has no ranking";
    auto user = zt::test::signIn();
    // The sign-in by itself changes no part of the open table; afterLogin is the call that updates
    // the result panel already on screen, so the same panel pointer is checked again.
    table->afterLogin();
    EXPECT_FALSE(panel->getChildByName("join_bt")->visible());
    auto avatar = table->getObjAs<Avatar>("avatar_img");
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->playerName, "ana");
}

TEST_F(SolitaireTableTest, ASignInWhileTheLobbyShowsBuildsItAnew) {
    table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    advance(100);
    // Holding the old clip keeps it alive, so the new one cannot get the same address, and its
    // loss of a parent can still be checked.
    auto before = table->lobby().clip();
    ASSERT_TRUE(before);
    zt::test::signIn();
    table->afterLogin();
    ASSERT_TRUE(table->lobby().shown());
    EXPECT_NE(table->lobby().clip(), before);
    EXPECT_FALSE(before->parent());
    EXPECT_TRUE(table->lobby().clip()->stage());
}

TEST_F(SolitaireTableTest, AFreshTableShowsAPendingStreakAfterATurnOfTheLoopButNotAfterABotDuel) {
    const auto saved = ScreenHooks::hooks();
    auto hooks = saved;
    int shown = 0;
    hooks.showStreakScreen = [&](Screen&, const pf::Value&) {
        ++shown;
        return true;
    };
    ScreenHooks::set(hooks);
    for (const bool botDuel : {false, true}) {
        shown = 0;
        table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
        root->addScreen(table);
        advance(100);
        // The two duel flags are set together, and before restartGame, so that they are in place
        // when it decides about the streak.
        table->isDuel = table->isLocalDuel = botDuel;
        table->matchEnd().userStreakToShow = pf::Value(7);
        table->restartGame();
        // Nothing may show inside the restartGame call itself; the streak comes with the next turn
        // of the loop, which the 10 ms below provide.
        EXPECT_EQ(shown, 0);
        advance(10);
        EXPECT_EQ(shown, botDuel ? 0 : 1) << botDuel;
        if (table->parentScreen()) table->close(false);
    }
    ScreenHooks::set(saved);
}

TEST_F(SolitaireTableTest, TheConnectionComingBackRefreshesTheShownLobbyInPlace) {
    table = GameScreen::make<SolitaireGameScreen>("SOLITAIRE", "TREINO", "p1", pf::Value::null(), true);
    root->addScreen(table);
    advance(100);
    auto clip = table->lobby().clip();
    ASSERT_TRUE(clip);
    // The arrow moves the lobby off the mode it opened on, so a refresh that fell back to the
    // stored mode would be noticed.
    ASSERT_TRUE(host.tapObject(*clip->getChildByName("rightarrow")));
    advance(700);
    const std::string mode = table->lobby().getMode();
    table->reinit();
    // The same clip must remain, in contrast to afterLogin, which replaces it: a reconnection must
    // not lose what the player has chosen.
    EXPECT_EQ(table->lobby().clip(), clip);
    EXPECT_EQ(table->lobby().getMode(), mode);
    EXPECT_TRUE(clip->stage());
}

TEST_F(SolitaireTableTest, TheArmedFinishButtonCallsForAttentionEveryFiveSecondsUntilItIsTapped) {
    openAndDeal();
    advance(4000);
    // The engine arms it once the stock, the waste and the face-down cards are gone.
    table->activateFinishButton();
    auto complete = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(table->part("complete"));
    ASSERT_TRUE(complete);
    auto content = std::dynamic_pointer_cast<pf::MovieClip>(complete->getChildByName("content"));
    ASSERT_TRUE(content);
    advance(300);
    EXPECT_EQ(content->currentFrame(), 1);
    // 0.4 s after arming, a run of its 20 frames at 30 a second, then the plain face for 5 s.
    std::vector<int> frames;
    // 40 steps of 33 ms cover 0.3 s to 1.62 s after arming. The run lasts from 0.4 s for 20/30 =
    // 0.67 s, so the samples hold its last frame and end on the plain face.
    for (int i = 0; i < 40; ++i) {
        advance(33);
        frames.push_back(content->currentFrame());
    }
    EXPECT_EQ(*std::max_element(frames.begin(), frames.end()), 20);
    EXPECT_EQ(frames.back(), 1);
    advance(3000);
    EXPECT_EQ(content->currentFrame(), 1);
    bool again = false;
    // The 5 s rest ends about 6.1 s after arming. The search starts at 4.62 s and may take 120 x
    // 33 ms = 3.96 s, so it reaches the second run with room to spare.
    for (int i = 0; i < 120 && !again; ++i) {
        advance(33);
        again = content->currentFrame() > 1;
    }
    EXPECT_TRUE(again);
    // Disarmed (a card turned face down again by an undo), it fades with its loop still running;
    // armed again, one loop runs, not two.
    table->disableFinishButton();
    EXPECT_TRUE(table->completeAnimating());
    advance(500);
    EXPECT_EQ(complete->alpha(), 0);
    table->activateFinishButton();
    advance(500);
    EXPECT_TRUE(table->completeAnimating());
    // Tapped: the run stops for good.
    ASSERT_TRUE(host.tapObject(*complete));
    advance(100);
    EXPECT_FALSE(table->completeAnimating());
    const int at = content->currentFrame();
    // Eight seconds are longer than the 5 s rest and a run together, so a loop still alive would
    // have played again by now.
    advance(8000);
    EXPECT_EQ(content->currentFrame(), at);
}

TEST_F(SolitaireTableTest, APlayersTextFixesTheNextDealsSeedOnlyOutsideProduction) {
    openAndDeal();
    advance(4000);
    // The name is taken from the engine's own game info, so the message counts as written by the
    // player at this table.
    const std::string alias = table->engine()->requestGameInfo()->get("nick", "").toText();
    zt::Entry::FORCE_ENV = "prod";
    table->userMessage(alias, "777", "SOUTH");
    // Production is tried first, while the seed is still 0, so the unchanged value shows that the
    // text was ignored. The same text then sets 777 in the other environment.
    EXPECT_EQ(table->engine()->cheatSeed, 0);
    zt::Entry::FORCE_ENV = "dev";
    table->userMessage(alias, "777", "SOUTH");
    EXPECT_EQ(table->engine()->cheatSeed, 777);
    // FORCE_ENV is static and would otherwise carry the forced environment into the tests that run
    // after this one.
    zt::Entry::FORCE_ENV.reset();
}

}  // namespace
