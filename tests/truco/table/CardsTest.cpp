/*
 * Plays deals, taps, drags and style changes on a truco table screen and checks where the cards
 * end up, which way they face and what is sent out. Game messages enter through `tell`, user input
 * through taps, presses and releases, and `advance` runs the clock so that queued moves can
 * finish. Outgoing calls are read back from `rec` as text, a name followed by its arguments. The
 * order matters throughout: a table is opened, dealt and given a turn before its cards can be
 * played, and a played card leaves the hand on `playPiece`, not on the tap.
 */
#include "TrucoPlayFixture.h"
#include "avatar/Avatar.h"
#include "platform/tween/Tween.h"

using namespace zt;
using zt::test::TrucoPlayTest;

namespace {

class CardsTest : public TrucoPlayTest {
  protected:
    // Looks the card up afresh on each call, so an index means the hand as it is now: after a
    // `playPiece` the same index may name another card. `at` throws on an index past the end
    // instead of reading beyond the hand.
    std::shared_ptr<Card> own(TrucoGameScreen& t, size_t i) { return t.hands["SOUTH"].at(i); }
    /// The user's turn on a dealt table.
    std::shared_ptr<TrucoGameScreen> myTurnAt(const std::string& gameType) {
        auto t = openPlaying(gameType);
        deal(*t, hand);
        turnTo(*t, "SOUTH");
        return t;
    }
};

TEST_F(CardsTest, APileIsFifteenFaceDownPlaceholdersAndADealFliesOneCardAfterAnother) {
    auto t = openPlaying("TRUCO");
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"})
        tell(*t, "enterPlayer", {s, std::string("n") + s, ""});
    tell(*t, "createDeck");
    // The fifteen cover a full table: four seats take three cards each, and three are left over.
    ASSERT_EQ(t->allCards.size(), 15u);
    ASSERT_EQ(t->deck.size(), 15u);
    for (const auto& c : t->deck) {
        EXPECT_TRUE(c->fliped());
        // Cards in the pile share one placeholder code; a card gets its real code when
        // `distribute` names it.
        EXPECT_EQ(c->value(), "o01a01");
        EXPECT_FALSE(c->mouseEnabled());
        EXPECT_EQ(c->parent(), t->gameScreen.get());
    }
    tell(*t, "beginDistribution");
    EXPECT_FALSE(t->firstDist);
    EXPECT_TRUE(t->playerHand->visible());
    const std::vector<std::string> seats = {"SOUTH", "WEST", "NORTH", "EAST"};
    // One card per seat and round. The user's seat gets the three different codes of `hand`, the
    // other seats the same code each time, which does no harm because their cards stay face down.
    for (int round = 0; round < 3; ++round)
        for (const auto& s : seats) tell(*t, "distribute", {s, s == "SOUTH" ? hand[round] : "o05ao05"});
    // The pile shrinks as the messages come in, ahead of the animation: 15 - 12 = 3 while
    // `distributing` is still true.
    EXPECT_EQ(t->deck.size(), 3u);
    EXPECT_TRUE(t->distributing);
    // The shuffle takes about 2 s, the twelve moves 1.8 s: half way through the deal the user's
    // last card is still on its way.
    advance(3000);
    EXPECT_EQ(rec->count("onReadyToPlay"), 0u);
    // This brings the clock to 6 s, past the roughly 3.8 s that shuffle and moves need together,
    // so the ready call must have gone out by now.
    advance(3000);
    EXPECT_EQ(rec->count("onReadyToPlay"), 1u);
    EXPECT_FALSE(t->distributing);
    EXPECT_EQ(codes(*t, t->hands["SOUTH"]), hand);
    for (const auto& c : t->hands["SOUTH"]) EXPECT_FALSE(c->fliped());
    for (const char* s : {"WEST", "NORTH", "EAST"}) {
        ASSERT_EQ(t->hands[s].size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(t->hands[s][i]->fliped()) << s;
            auto place = t->getObj(std::string("hand_") + s + "_" + std::to_string(i));
            EXPECT_DOUBLE_EQ(t->hands[s][i]->x(), place->x()) << s;
        }
    }
    EXPECT_EQ(rec->count("onReadyToPlay"), 1u);
}

TEST_F(CardsTest, OwnCardsTakeTheFramesPlacesAsPointsOfTheTableScreen) {
    // Dealt while another seat is to play, the user's cards wait at the waiting frame's places.
    auto t = openPlaying("TRUCO");
    // A screen left at x = 0 would hide the difference between its own coordinates and those
    // outside it. Shifted by 30, the expected x has to include that offset.
    t->setX(30);
    deal(*t, hand);
    ASSERT_EQ(t->playerHand->currentFrameLabel(), "landscape3");
    for (int i = 0; i < 3; ++i) {
        auto place = t->getObj("idle_card_" + std::to_string(i), t->playerHand.get());
        ASSERT_TRUE(place);
        EXPECT_NEAR(t->hands["SOUTH"][static_cast<size_t>(i)]->x(), t->playerHand->x() + place->x() + 30,
                    0.01)
            << i;
    }
}

TEST_F(CardsTest, TheFirstDealOfALandscapeTableBringsTheSignsPanelOut) {
    auto t = openPlaying("TRUCO");
    auto panel = t->getSmilePanel();
    ASSERT_TRUE(panel);
    // Closed beforehand, so the open panel below can be put down to the deal.
    ASSERT_FALSE(t->smilePanelOpen);
    deal(*t, hand);
    EXPECT_TRUE(t->smilePanelOpen);
    EXPECT_DOUBLE_EQ(panel->x(), t->smilePanelInitPos.x);
    // The next hand leaves the panel as the user left it.
    deal(*t, hand);
    EXPECT_TRUE(t->smilePanelOpen);
}

TEST_F(CardsTest, AFourthCardForASeatHasNoPlaceAndStaysOnThePile) {
    auto t = openPlaying("TRUCOMANO");
    deal(*t, hand);
    const size_t left = t->deck.size();
    // The card still leaves the pile and joins the hand, giving four cards there and one fewer
    // here, but its code is never applied: it keeps the placeholder `o01a01`.
    tell(*t, "distribute", {"NORTH", "o06ao06"});
    advance(1000);
    ASSERT_EQ(t->hands["NORTH"].size(), 4u);
    EXPECT_EQ(t->pieceIdOf(*t->hands["NORTH"].back()), "o01a01");
    EXPECT_EQ(t->deck.size(), left - 1);
}

TEST_F(CardsTest, ATapOnACardThenOnThePlayAreaSendsThePlayAndOnlyPlayPieceMovesTheCard) {
    auto t = myTurnAt("TRUCO");
    ASSERT_TRUE(t->isMyturn);
    ASSERT_TRUE(t->canPlayCard);
    tap(own(*t, 1));
    EXPECT_TRUE(own(*t, 1)->selected());
    EXPECT_FALSE(t->canSave);
    tap(own(*t, 2));
    EXPECT_FALSE(own(*t, 1)->selected());
    EXPECT_TRUE(own(*t, 2)->selected());
    // Tapping the selected card again is not a toggle; it stays selected.
    tap(own(*t, 2));
    EXPECT_TRUE(own(*t, 2)->selected());
    zt::test::click(t->getObj("playArea"));
    advance(50);
    EXPECT_EQ(rec->calls.back(), "trucoPlay e03ae03");
    EXPECT_EQ(rec->count("onPieceSelection"), 0u);
    // Sending the play lowers this flag at once, which is what stops a second tap. The hand still
    // holds three cards because the move waits for `playPiece`.
    EXPECT_FALSE(t->canPlayCard);
    ASSERT_EQ(t->hands["SOUTH"].size(), 3u);
    // A second tap sends nothing more.
    zt::test::click(t->getObj("playArea"));
    advance(50);
    EXPECT_EQ(rec->count("trucoPlay"), 1u);
    tell(*t, "playPiece", {"e03ae03", pf::Value::list({"SOUTH", false})});
    advance(1000);
    ASSERT_EQ(t->hands["SOUTH"].size(), 2u);
    ASSERT_EQ(t->discard.size(), 1u);
    EXPECT_EQ(t->discard[0]->name(), "SOUTH");
    EXPECT_FALSE(t->discard[0]->fliped());
    auto place = t->getObj("discard_SOUTH");
    EXPECT_DOUBLE_EQ(t->discard[0]->x(), place->x());
    // The card lands exactly on its place but may lie up to 10 either side of the place's angle;
    // the extra 0.0001 absorbs rounding.
    EXPECT_NEAR(t->discard[0]->rotation(), place->rotation(), 10.0001);
}

TEST_F(CardsTest, WithoutASelectedCardThePlayAreaAndThePileSayNoCardIsSelected) {
    auto t = myTurnAt("TRUCO");
    zt::test::click(t->getObj("playArea"));
    EXPECT_EQ(errorShown(*t), ResourceBundle::get("nocardselected"));
    EXPECT_EQ(rec->count("trucoPlay"), 0u);
}

TEST_F(CardsTest, AFaceDownCardIsRefusedInTheFirstRoundAndAnnouncedInTheLaterOnes) {
    auto t = myTurnAt("TRUCO");
    tap(own(*t, 0));
    zt::test::click(t->deck.back());
    // The refusal shows by 400 ms with the card not yet turned back; after 300 ms more it must be
    // face up again.
    advance(400);
    EXPECT_EQ(rec->count("trucoPlay"), 0u);
    EXPECT_EQ(errorShown(*t), ResourceBundle::get("cantplayflipped"));
    advance(300);
    EXPECT_FALSE(own(*t, 0)->fliped());
    // In the second round the pile tap hides the card and plays it.
    tell(*t, "updateScoreLigth", {pf::Value::list({"SOUTH"}), 0, false});
    ASSERT_EQ(t->currentTurn, 1u);
    tap(own(*t, 0));
    zt::test::click(t->deck.back());
    advance(400);
    // Two calls must exist before `size() - 2` is used, since the unsigned subtraction would wrap.
    // The selection is announced first, with the flag true for face down, and the play follows it.
    ASSERT_GE(rec->calls.size(), 2u);
    EXPECT_EQ(rec->calls[rec->calls.size() - 2], "onPieceSelection p04ap04,3,true");
    EXPECT_EQ(rec->calls.back(), "trucoPlay p04ap04");
    EXPECT_TRUE(own(*t, 0)->fliped());
}

TEST_F(CardsTest, ThePileTakesTapsAtItsPlaceOnTheScreenOnTheUsersTurn) {
    auto t = myTurnAt("TRUCO");
    advance(3000);  // the shuffle's steps have all run
    // Nothing selected: the pile says so.
    ASSERT_TRUE(host.tapObject(*t->deck.back()));
    EXPECT_EQ(errorShown(*t), ResourceBundle::get("nocardselected"));
    // In the second round a card tapped, then the pile tapped, goes face down.
    tell(*t, "updateScoreLigth", {pf::Value::list({"SOUTH"}), 0, false});
    turnTo(*t, "SOUTH");
    advance(500);
    ASSERT_TRUE(host.tapObject(*own(*t, 0)));
    EXPECT_TRUE(own(*t, 0)->selected());
    // Only the top card of the pile answers: the one beneath it takes no tap.
    const size_t sent = rec->calls.size();
    zt::test::click(t->deck.front());
    advance(400);
    EXPECT_EQ(rec->calls.size(), sent);
    EXPECT_FALSE(own(*t, 0)->fliped());
    ASSERT_TRUE(host.tapObject(*t->deck.back()));
    advance(400);
    ASSERT_GE(rec->calls.size(), 2u);
    EXPECT_EQ(rec->calls[rec->calls.size() - 2], "onPieceSelection p04ap04,3,true");
    EXPECT_EQ(rec->calls.back(), "trucoPlay p04ap04");
}

TEST_F(CardsTest, ThePileTapTurnsAHiddenCardBackOnlyWhileItMayBeUnturned) {
    auto t = myTurnAt("TRUCO");
    t->canPlayCard = false;  // nothing is played by these taps
    tap(own(*t, 0));
    // Lowered again after the tap, so that the flag is down when the pile is clicked, whatever the
    // selection did to it.
    t->canPlayCard = false;
    zt::test::click(t->deck.back());
    advance(400);
    EXPECT_TRUE(own(*t, 0)->fliped());
    EXPECT_TRUE(t->canUnflip);
    // The second tap on the pile reverses the first and uses up `canUnflip`.
    zt::test::click(t->deck.back());
    advance(300);
    EXPECT_FALSE(own(*t, 0)->fliped());
    EXPECT_FALSE(t->canUnflip);
}

TEST_F(CardsTest, TheHandNeverHoldsTwoFaceDownCards) {
    auto t = myTurnAt("TRUCO");
    t->onFlipCard(own(*t, 0));
    EXPECT_TRUE(own(*t, 0)->fliped());
    // Hiding a second card turns the first one face up again. `canUnflip` stays true because it
    // now serves the newly hidden card.
    t->onFlipCard(own(*t, 1));
    EXPECT_FALSE(own(*t, 0)->fliped());
    EXPECT_TRUE(own(*t, 1)->fliped());
    EXPECT_TRUE(t->canUnflip);
}

TEST_F(CardsTest, ACardDraggedOntoThePlayAreaIsPlayedAndOneDroppedOnThePileInTheFirstRoundComesBack) {
    auto t = myTurnAt("TRUCO");
    auto card = own(*t, 1);
    auto area = t->getObj("playArea");
    press(card);
    // The card is moved by hand, without a move event, so the highlight has to come from the
    // screen checking its position as time advances.
    card->setX(area->x() + 200);
    card->setY(area->y() + 100);
    advance(50);
    EXPECT_TRUE(card->highlight());
    release(card);
    advance(50);
    EXPECT_EQ(rec->calls.back(), "trucoPlay c07ac07");
    EXPECT_FALSE(t->cardDragged);

    // The zero count of `trucoPlay` below relies on each opened table starting a new record, as
    // the first half has already sent one play.
    auto t2 = myTurnAt("TRUCO");
    auto c2 = own(*t2, 0);
    const double restX = c2->x();
    auto pile = t2->getObj("deck");
    press(c2);
    c2->setX(pile->x() + 30);
    c2->setY(pile->y() + 45);
    advance(50);
    // Hovering over the pile turns the card before it is let go. The release is then refused in
    // the first round, so the card must both turn back and return to `restX`.
    EXPECT_TRUE(c2->fliped());
    release(c2);
    advance(600);
    EXPECT_EQ(rec->count("trucoPlay"), 0u);
    EXPECT_FALSE(c2->fliped());
    EXPECT_DOUBLE_EQ(c2->x(), restX);
}

TEST_F(CardsTest, ARefusedPressStillEndsAtTheNextReleaseAnywhere) {
    auto t = myTurnAt("TRUCO");
    // A truco call is open: the card does not follow the finger, but the press is remembered.
    t->askTruco = true;
    auto card = own(*t, 0);
    press(card);
    EXPECT_EQ(t->cardDragged, card);
    // Sent to the stage and not to the card: a finger may lift anywhere, and a `cardDragged` left
    // set would outlive the press.
    pf::MouseEvent up(pf::MouseEvent::MOUSE_UP);
    host.stage().dispatchEvent(up);
    EXPECT_FALSE(t->cardDragged);
    EXPECT_EQ(rec->count("trucoPlay"), 0u);
}

TEST_F(CardsTest, ALongStillPressShowsTheFlipButtonForTwoSecondsThenItFades) {
    auto t = myTurnAt("TRUCO");
    auto card = own(*t, 0);
    press(card);
    advance(1000);
    ASSERT_TRUE(t->flipButton);
    EXPECT_EQ(t->flipButton->parent(), card.get());
    // The button is a child of the card, so these are offsets within the card, not places on the
    // table.
    EXPECT_DOUBLE_EQ(t->flipButton->x(), -2);
    EXPECT_DOUBLE_EQ(t->flipButton->y(), -360);
    // Its press turns the card (after a queued 0.1 s) and goes no further.
    press(t->flipButton);
    EXPECT_TRUE(t->flippedWithFlipButton);
    advance(200);
    EXPECT_TRUE(card->fliped());
    advance(3200);
    EXPECT_FALSE(t->flipButton->parent());
    // The next long press brings a new button, which turns again.
    release(card);
    advance(200);
    auto second = own(*t, 1);
    press(second);
    advance(850);
    ASSERT_TRUE(t->flipButton);
    ASSERT_EQ(t->flipButton->parent(), second.get());
    // A low frame tells a button that has just started from one that has already run through its
    // fade.
    EXPECT_LT(t->flipButton->currentFrame(), 17);
}

TEST_F(CardsTest, TheSpanishTableNeverTurnsACardAndPlaysTheSelectedOneFaceUpFromThePile) {
    auto t = openPlaying("TRUCOESPANHOL");
    tell(*t, "createDeck");
    // Nobody is signed in: the Spanish faces are applied and stored with every pile.
    EXPECT_EQ(Register::getInstance().getString("cardType_TRUCOESPANHOL"), "ESPANHOLa");
    deal(*t, hand);
    turnTo(*t, "SOUTH");
    // In the hints test the same message comes before a selection that does show `hide_help`, so
    // its absence at the end here comes from the game type.
    tell(*t, "sumTurn");
    t->onFlipCard(own(*t, 0));
    EXPECT_FALSE(own(*t, 0)->fliped());
    press(own(*t, 0));
    advance(1000);
    // Either outcome will do: no button was ever made, or one exists but is not attached to a
    // card.
    EXPECT_FALSE(t->flipButton && t->flipButton->parent());
    zt::test::click(t->deck.back());
    advance(400);
    EXPECT_EQ(rec->calls.back(), "trucoPlay p04ap04");
    EXPECT_EQ(rec->count("onPieceSelection"), 0u);
    EXPECT_FALSE(t->getObj("hide_help")->visible());
}

TEST_F(CardsTest, InTheIronHandTheCardsArriveFaceDownAndMayBePlayedSoInTheFirstRound) {
    auto t = openPlaying("TRUCO");
    // The score has to arrive before the deal, because the iron hand decides which way the cards
    // face as they land.
    tell(*t, "updateScore", {11, 11, 1});
    ASSERT_TRUE(t->isInIronHand());
    deal(*t, hand);
    for (const auto& c : t->hands["SOUTH"]) EXPECT_TRUE(c->fliped());
    turnTo(*t, "SOUTH");
    for (const auto& c : t->hands["SOUTH"]) EXPECT_TRUE(c->fliped());
    t->onFlipCard(own(*t, 0));
    EXPECT_TRUE(own(*t, 0)->fliped());
    tap(own(*t, 0));
    // The pile plays nothing in this hand. The play area does, and without the face-down refusal
    // of a normal first round or an `onPieceSelection`.
    zt::test::click(t->deck.back());
    advance(400);
    EXPECT_EQ(rec->count("trucoPlay"), 0u);
    zt::test::click(t->getObj("playArea"));
    advance(50);
    EXPECT_EQ(rec->calls.back(), "trucoPlay p04ap04");
    EXPECT_EQ(rec->count("onPieceSelection"), 0u);
    // Played face down, it shows face up.
    tell(*t, "playPiece", {"p04ap04", pf::Value::list({"SOUTH", true})});
    // The message carries true where an ordinary face-up play carries false, yet the card ends
    // face up on the table.
    advance(1000);
    EXPECT_FALSE(t->discard.back()->fliped());
}

TEST_F(CardsTest, TheSeatsNicksNameTheScoreboardsTeams) {
    struct Case {
        const char* type;
        std::vector<std::string> seats;
        std::string team1, team2;
    } cases[] = {{"TRUCOMANO", {"SOUTH", "NORTH"}, "nSOUTH", "nNORTH"},
                 {"TRUCO", {"SOUTH", "WEST", "NORTH", "EAST"}, "nSOUTH | nNORTH", "nEAST | nWEST"}};
    for (const auto& c : cases) {
        auto t = openPlaying(c.type);
        for (const auto& s : c.seats) tell(*t, "enterPlayer", {s, "n" + s, ""});
        auto names = t->getScoreboard()->getTeamNames();
        // A team of one is compared by its nick alone, a team of two by both nicks joined with a
        // bar.
        EXPECT_EQ(names[0].size() == 1 ? names[0][0] : names[0][0] + " | " + names[0][1], c.team1) << c.type;
        EXPECT_EQ(names[1].size() == 1 ? names[1][0] : names[1][0] + " | " + names[1][1], c.team2) << c.type;
        EXPECT_EQ(t->getNick("SOUTH"), "nSOUTH") << c.type;
    }
}

TEST_F(CardsTest, TheVipBadgeFollowsTheSeatAndLeavesWithIt) {
    auto t = openPlaying("TRUCO");
    tell(*t, "enterPlayer", {"SOUTH", "ana", ""});
    auto avatar = t->getObjAs<pf::DisplayObjectContainer>("avatar_hide_south");
    ASSERT_TRUE(avatar);
    auto badge = avatar->getChildByName("bottom_left");
    ASSERT_TRUE(badge);
    tell(*t, "setUserVip", {"SOUTH", true});
    EXPECT_TRUE(badge->visible());
    EXPECT_TRUE(t->seats().getUserVip("SOUTH"));
    tell(*t, "setUserVip", {"SOUTH", false});
    EXPECT_FALSE(badge->visible());
    // Shown once more, so that the badge vanishing below is the work of `hideHand` and not of the
    // earlier false.
    tell(*t, "setUserVip", {"SOUTH", true});
    tell(*t, "hideHand", {"SOUTH"});
    EXPECT_FALSE(badge->visible());
}

TEST_F(CardsTest, HidePlayTimeAlwaysHidesTheUsersOwnTimer) {
    auto t = openPlaying("TRUCO");
    auto south = t->getObj("current_player_south");
    auto north = t->getObj("current_player_north");
    south->setVisible(true);
    north->setVisible(true);
    // The message names NORTH, yet it is the user's timer that goes, while the named seat's stays
    // visible.
    tell(*t, "hidePlayTime", {"NORTH"});
    advance(300);
    EXPECT_FALSE(south->visible());
    EXPECT_TRUE(north->visible());
}

TEST_F(CardsTest, TheHintsShowOnTheUsersSelectionUnlessTheRemoteSwitchIsOff) {
    auto t = myTurnAt("TRUCO");
    tell(*t, "sumTurn");
    tap(own(*t, 0));
    auto play = t->getObjAs<pf::DisplayObjectContainer>("play_help");
    auto hide = t->getObjAs<pf::DisplayObjectContainer>("hide_help");
    EXPECT_TRUE(play->visible());
    EXPECT_TRUE(hide->visible());
    EXPECT_EQ(play->getChild<pf::TextField>("subtitle")->text(), ResourceBundle::get("trucoPlayCardHelp"));
    EXPECT_EQ(hide->getChild<pf::TextField>("subtitle")->text(), ResourceBundle::get("trucoHideCardHelp"));
    t->toggleHints(false);
    EXPECT_FALSE(play->visible());
    EXPECT_FALSE(t->helpEnabled);
    // Switching the hints back on restores them for the card already selected; no new tap is
    // needed.
    t->toggleHints(true);
    EXPECT_TRUE(play->visible());

    // The switch is set before the second table opens, and the reset at the end keeps this shared
    // setting from reaching later tests.
    auto remote = zt::test::FakeRemoteConfig::start({{"SHOW_PLAY_AND_HIDE_HELP", "false"}});
    auto t2 = myTurnAt("TRUCO");
    tell(*t2, "sumTurn");
    tap(own(*t2, 0));
    EXPECT_FALSE(t2->getObj("play_help")->visible());
    EXPECT_FALSE(t2->getObj("hide_help")->visible());
    RemoteConfigFirebase::reset();
}

TEST_F(CardsTest, TheTutorialsDeckChoiceKeepsAStyleOfTheChosenKindAndReplacesTheOther) {
    // Signing in comes first because the user's name is part of the key under which the style is
    // stored.
    zt::test::signIn();
    auto& store = Register::getInstance();
    auto t = openPlaying("TRUCO");
    ASSERT_EQ(t->cardTypeKey(), "cardType_TRUCOana");
    // This style counts as French although its name contains ESPANHOL, so a plain search for that
    // word would sort it wrongly. The French choice must leave it untouched.
    store.setValue("cardType_TRUCOana", "TARVO_ESPANHOLb");
    t->changeCardsToFrenchCards();
    EXPECT_TRUE(t->isFrechCardSelected);
    EXPECT_EQ(store.getString("cardType_TRUCOana"), "TARVO_ESPANHOLb");
    t->changeCardsToSpanishCards();
    EXPECT_FALSE(t->isFrechCardSelected);
    EXPECT_EQ(store.getString("cardType_TRUCOana"), "ESPANHOLa");
    // Going back does not bring the earlier style back: the Spanish choice overwrote it, so the
    // French default is stored.
    t->changeCardsToFrenchCards();
    EXPECT_EQ(store.getString("cardType_TRUCOana"), "TRADICIONALa");
}

TEST_F(CardsTest, AStyleChangeReachesEveryCardInPlay) {
    auto t = myTurnAt("TRUCO");
    tell(*t, "showVira", {"o05ao05"});
    // The vira has to come to rest before its x is noted, or the comparison at the end would be
    // against a point on its way.
    advance(1000);
    ASSERT_TRUE(t->viraCard);
    const double viraX = t->viraCard->x();
    t->changeCardType("ESPANHOLa");
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"})
        for (const auto& c : t->hands[s]) EXPECT_EQ(c->cardTypeRegister(), "ESPANHOL") << s;
    for (const auto& c : t->deck) EXPECT_EQ(c->cardTypeRegister(), "ESPANHOL");
    // The vira takes the new faces where it lies; it does not come out of the pile again.
    EXPECT_EQ(t->viraCard->cardTypeRegister(), "ESPANHOL");
    EXPECT_TRUE(t->viraCard->visible());
    EXPECT_DOUBLE_EQ(t->viraCard->x(), viraX);
}

}  // namespace
