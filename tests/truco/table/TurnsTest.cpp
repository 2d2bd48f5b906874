/*
 * Plays out turns, timers, rounds and match ends on Truco tables by calling their published
 * methods through tell, then moving the clock on with advance. Many calls change the table's state
 * at once but queue their animation, so a test often checks the state straight after the call and
 * the clips only after some time. Calls from the table to its system are counted in a recorder,
 * and a replaced screen hook catches the hand-over to the end screen. Times are in milliseconds,
 * and several checks sit just before and just after the moment a step is due.
 */
#include "TrucoPlayFixture.h"
#include "avatar/Avatar.h"
#include "platform/loop/Trace.h"
#include "support/HeldInterstitials.h"

using namespace zt;
using zt::test::TrucoPlayTest;

namespace {

class TurnsTest : public TrucoPlayTest {
  protected:
    pf::MovieClipPtr light(TrucoGameScreen& t, const std::string& seat) { return t.getPlayerLight(seat); }
    // Null when the seat has no light, so callers that follow the pointer need the light to exist
    // first.
    pf::MovieClipPtr bar(TrucoGameScreen& t, const std::string& seat) {
        auto l = light(t, seat);
        return l ? l->getChild<pf::MovieClip>("bar") : nullptr;
    }
    pf::MovieClipPtr glow(TrucoGameScreen& t, const std::string& seat) {
        auto a = t.getSeatAvatar(seat);
        return a ? a->getChild<pf::MovieClip>("glow") : nullptr;
    }
    /// The scoreboard's marker of a team (1 or 2) for a round (1 to 3).
    int marker(TrucoGameScreen& t, int team, int round) {
        // The tests below read the frames as 1 for unlit, 2 for the round's winner, 3 for its
        // loser and 4 for a tie; -1 means that the clip is not there.
        auto m = t.getScoreboard()->bottom()->getChild<pf::MovieClip>("team" + std::to_string(team) +
                                                                      "_turn" + std::to_string(round));
        return m ? m->currentFrame() : -1;
    }
    void play(TrucoGameScreen& t, const std::string& seat, const std::string& id, bool faceDown = false) {
        tell(t, "playPiece", {id, pf::Value::list({seat, faceDown})});
    }
    /// The final screen seam, as the match-end subsystem fills it: it records the hand-over.
    void installFinalScreens() {
        // Starting from the hooks already set and replacing just one member leaves the others
        // working.
        auto h = ScreenHooks::hooks();
        h.newFinalScreen = [this](Screen&, const pf::MapPtr& info) -> ScreenPtr {
            finalInfo = info;
            ++finalScreens;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(h);
    }
    // The map is kept by pointer, so a test can read what the table put in it after the hand-over.
    pf::MapPtr finalInfo;
    int finalScreens = 0;
};

TEST_F(TurnsTest, TheTurnPassesAfterAQueuedStepAndEnablesTheUsersCardsOnlyOnTheUsersTurn) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    tell(*t, "setCurrentPlayer", {"SOUTH"});
    // The turn itself waits in the queue, while canSave is already set by the call; only after the
    // 300 ms below does the table count it as the user's turn.
    EXPECT_FALSE(t->isMyturn);
    EXPECT_TRUE(t->canSave);
    advance(300);
    EXPECT_TRUE(t->isMyturn);
    EXPECT_TRUE(t->isMyTurn());
    EXPECT_TRUE(t->canPlayCard);
    EXPECT_FALSE(t->distributing);
    EXPECT_EQ(t->getCurrentPlayerPosition(), "SOUTH");
    EXPECT_TRUE(glow(*t, "SOUTH")->visible());
    press(t->hands["SOUTH"][0]);
    EXPECT_TRUE(t->hands["SOUTH"][0]->selected());
    release(t->hands["SOUTH"][0]);

    tell(*t, "setCurrentPlayer", {"WEST"});
    advance(1000);
    EXPECT_FALSE(t->isMyturn);
    EXPECT_TRUE(glow(*t, "WEST")->visible());
    EXPECT_FALSE(glow(*t, "SOUTH")->visible());
    // A press on a card outside the user's turn must not select it, unlike the same press on the
    // first card above.
    press(t->hands["SOUTH"][1]);
    EXPECT_FALSE(t->hands["SOUTH"][1]->selected());

    // The user's team called truco last: the user's turn does not allow a save.
    t->canSave = false;
    t->isTrucoCalledByMyTeam = true;
    tell(*t, "setCurrentPlayer", {"SOUTH"});
    // Read without moving the clock, because canSave is decided in the call. It was cleared by
    // hand above, so a true here could only have come from this turn.
    EXPECT_FALSE(t->canSave);
}

TEST_F(TurnsTest, ABurstOfTurnsAndCallsRunsTheStepOfEveryOne) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    advance(3000);
    int vibrations = 0, mostClips = 0;
    // The sink writes to local counters by reference, so the old one has to be put back before
    // this test returns.
    const auto old = pf::setTraceSink([&](const std::string& line) {
        if (line.rfind("vibrate ", 0) == 0) ++vibrations;
    });
    // Two turns of the user, each followed at once by another seat's: both turns alert the user.
    for (int i = 0; i < 2; ++i) {
        tell(*t, "setCurrentPlayer", {"SOUTH"});
        tell(*t, "setCurrentPlayer", {"WEST"});
    }
    // Two calls in one burst: both clips show.
    tell(*t, "trucoCalled", {pf::Value(3), pf::Value(false), pf::Value(t->getNick("SOUTH"))});
    tell(*t, "trucoCalled", {pf::Value(6), pf::Value(true), pf::Value(t->getNick("WEST"))});
    // The clips come and go, so the layer is sampled every 50 ms for 5 s and the highest count
    // kept; 2 means that both calls were on the layer at the same time.
    for (int i = 0; i < 100; ++i) {
        advance(50);
        int clips = 0;
        for (const auto& c : t->animationLayer->children())
            if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(c); mc && mc->getChildByName("trucoCall"))
                ++clips;
        mostClips = std::max(mostClips, clips);
    }
    pf::setTraceSink(old);
    EXPECT_EQ(vibrations, 2);
    EXPECT_EQ(mostClips, 2);
    EXPECT_EQ(t->getCurrentPlayerPosition(), "WEST");
}

TEST_F(TurnsTest, TheTimerOfASeatNotToPlayIsIgnoredAndMinusOneLightsWithoutACountdown) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    turnTo(*t, "WEST");
    // WEST is to play, so a timer for EAST must leave EAST's light dark.
    tell(*t, "showNewPlayTimeTruco", {10000, "EAST"});
    advance(300);
    EXPECT_FALSE(light(*t, "EAST")->visible());
    // Online the current seat's light shows and its bar runs down from full.
    tell(*t, "showNewPlayTimeTruco", {10000, "WEST"});
    advance(5100);
    EXPECT_TRUE(light(*t, "WEST")->visible());
    // The bar travels from -46.5 (full) to -146.55 (empty), about 10 units a second for a 10 s
    // timer. Half way is -96.525, and the tolerance of 3 allows for roughly 0.3 s of drift.
    EXPECT_NEAR(bar(*t, "WEST")->x(), -46.5 + (-146.55 + 46.5) / 2, 3);
    // By now 10.6 s have passed, more than the timer's 10 s, so the bar must rest exactly at its
    // empty end.
    advance(5500);
    EXPECT_DOUBLE_EQ(bar(*t, "WEST")->x(), -146.55);
    // No countdown: the bar stays full.
    turnTo(*t, "SOUTH");
    tell(*t, "showNewPlayTimeTruco", {-1, "SOUTH"});
    advance(3000);
    EXPECT_DOUBLE_EQ(bar(*t, "SOUTH")->x(), -46.5);
    EXPECT_TRUE(glow(*t, "SOUTH")->visible());
}

TEST_F(TurnsTest, TheUsersTeamsHandOfElevenDecisionRunsThePlainBarOnTheUsersSeat) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    turnTo(*t, "WEST");
    tell(*t, "showNewPlayTimeTruco", {10000, "WEST"});
    advance(300);
    ASSERT_TRUE(light(*t, "WEST")->visible());
    auto avatar = t->getSeatAvatar("SOUTH");
    // The scale is noted before the decision starts, so that the last check can show the avatar
    // never stayed enlarged or shrunk.
    const double scale = avatar->scaleX();
    tell(*t, "elevenHand", {pf::Value(false)});
    advance(7800);
    // The decision's 15 s bar runs on the user's seat; the other seats' lights go.
    EXPECT_TRUE(light(*t, "SOUTH")->visible());
    EXPECT_TRUE(glow(*t, "SOUTH")->visible());
    EXPECT_FALSE(light(*t, "WEST")->visible());
    // At 7.8 s of 15 the bar is just past half way. It moves about 6.7 units a second, so the
    // tolerance of 4 covers some 0.6 s.
    EXPECT_NEAR(bar(*t, "SOUTH")->x(), -46.5 + (-146.55 + 46.5) / 2, 4);
    // The plain bar: no colour steps and no pulse of the avatar.
    advance(5000);
    // 12.8 s of the 15 are gone, about 85 percent. An ordinary timer of the user is already on
    // frame 2 at 70 percent, as the next test shows, so frame 1 here tells the two bars apart.
    EXPECT_EQ(bar(*t, "SOUTH")->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(avatar->scaleX(), scale);
}

TEST_F(TurnsTest, TheUsersTimerGetsItsColourStepsAndHidesOnHidePlayTime) {
    auto t = openPlaying("TRUCOMANO");
    deal(*t, hand);
    turnTo(*t, "SOUTH");
    tell(*t, "showNewPlayTimeTruco", {10000, "SOUTH"});
    // 7 s of a 10 s timer is late enough for the bar to have left its first colour frame.
    advance(7000);
    EXPECT_TRUE(light(*t, "SOUTH")->visible());
    EXPECT_EQ(bar(*t, "SOUTH")->currentFrame(), 2);
    tell(*t, "hidePlayTime", {"SOUTH"});
    advance(300);
    EXPECT_FALSE(light(*t, "SOUTH")->visible());
}

TEST_F(TurnsTest, ACardPlayedByAnySeatGoesToItsPlaceWithItsFace) {
    // The third case is the exception: at 11 : 11 a card sent face down is still shown with its
    // face up.
    struct Case {
        bool faceDown, iron, shownDown;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        auto t = openPlaying("TRUCO");
        if (c.iron) tell(*t, "updateScore", {11, 11, 1});
        deal(*t, hand);
        turnTo(*t, "EAST");
        play(*t, "EAST", "c12ac12", c.faceDown);
        advance(800);
        ASSERT_EQ(t->discard.size(), 1u);
        const auto& card = t->discard[0];
        // A card on the table carries the name of the seat that played it, which is how it can be
        // matched to its owner.
        EXPECT_EQ(card->name(), "EAST");
        EXPECT_EQ(t->pieceIdOf(*card), "c12ac12");
        EXPECT_EQ(card->fliped(), c.shownDown);
        EXPECT_DOUBLE_EQ(card->x(), t->getObj("discard_EAST")->x());
        EXPECT_EQ(t->hands["EAST"].size(), 2u);
        EXPECT_FALSE(t->canPlayCard);
    }
}

TEST_F(TurnsTest, AnotherSeatsCardsCloseUpToPlacesReadAsPointsOfTheTableScreen) {
    auto t = openPlaying("TRUCO");
    // Shifting the table makes the two coordinate systems differ. At x 0 a place read in the wrong
    // one would give the same number and the test could not tell.
    t->setX(30);
    deal(*t, hand);
    turnTo(*t, "EAST");
    play(*t, "EAST", "c12ac12");
    advance(2000);
    ASSERT_EQ(t->hands["EAST"].size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(t->hands["EAST"][static_cast<size_t>(i)]->x(),
                    t->getObj("hand_EAST_" + std::to_string(i))->x() + 30, 0.01)
            << i;
}

TEST_F(TurnsTest, APlayOfTheUserWithACardNoLongerInTheHandIsIgnored) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    turnTo(*t, "SOUTH");
    play(*t, "SOUTH", "o01ao01");
    // The refused play must leave no trace: nothing on the table, three cards in hand and the user
    // still able to play.
    advance(800);
    EXPECT_TRUE(t->discard.empty());
    EXPECT_EQ(t->hands["SOUTH"].size(), 3u);
    EXPECT_TRUE(t->canPlayCard);
}

TEST_F(TurnsTest, RoundsLightTheMarkersOfWinnerLoserAndTieAndCollectTheCards) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    for (const auto& [seat, id] : std::vector<std::pair<std::string, std::string>>{
             {"SOUTH", "p04ap04"}, {"WEST", "o04ao04"}, {"NORTH", "o05ao05"}, {"EAST", "o06ao06"}})
        play(*t, seat, id);
    // Sent without moving the clock after the four plays. The discard list and the round number
    // change at once, while markers and cards follow through the queue.
    tell(*t, "endTurn", {"NORTH"});
    EXPECT_TRUE(t->discard.empty());
    EXPECT_EQ(t->currentTurn, 1u);
    EXPECT_TRUE(t->myTeamWonTurn);
    advance(5000);
    // NORTH is the user's partner, so team 1 gets the winner's frame and team 2 the loser's.
    EXPECT_EQ(marker(*t, 1, 1), 2);
    EXPECT_EQ(marker(*t, 2, 1), 3);
    // Every card of the round left the table.
    for (const auto& c : t->allCards)
        if (t->pieceIdOf(*c) == "p04ap04") {
            EXPECT_FALSE(c->parent());
        }
    // A tie of two seats.
    play(*t, "SOUTH", "c07ac07");
    play(*t, "WEST", "o07ao07");
    tell(*t, "endTurnTied", {pf::Value::list({"SOUTH", "WEST"})});
    advance(5000);
    EXPECT_EQ(marker(*t, 1, 2), 4);
    EXPECT_EQ(marker(*t, 2, 2), 4);
    EXPECT_EQ(t->currentTurn, 2u);
}

TEST_F(TurnsTest, ARefusalCollectsTheRoundFaceDownWithoutAMarker) {
    auto t = openPlaying("TRUCOMANO");
    deal(*t, hand);
    play(*t, "NORTH", "c12ac12");
    advance(800);
    auto card = t->discard.at(0);
    // An empty list of seats and a false flag stand for a round ended by a refusal: the round is
    // counted, yet no marker lights.
    t->endTurnTied(pf::List::make(), false);
    EXPECT_EQ(t->currentTurn, 1u);
    // After the round's pause of 1.2 s the card turns as it starts for the pile, 0.3 s later.
    advance(1300);
    // The turn is due 1.5 s after the call, so the checks at 1.3 s and 1.7 s stand on either side
    // of it.
    EXPECT_FALSE(card->fliped());
    advance(400);
    EXPECT_TRUE(card->fliped());
    advance(4000);
    EXPECT_FALSE(card->parent());
    EXPECT_EQ(marker(*t, 1, 1), 1);
    EXPECT_EQ(marker(*t, 2, 1), 1);
}

TEST_F(TurnsTest, TheRoundMarkersOfAResumeSetTheRoundAndAskToPlayOn) {
    auto t = openPlaying("TRUCOMANO");
    deal(*t, hand);
    // Taken beforehand so that the check below counts just the request caused by the resume,
    // whatever was recorded while the table was opened and dealt.
    const size_t ready = rec->count("onReadyToPlay");
    tell(*t, "updateScoreLigth", {pf::Value::list({"NORTH"}), 1});
    advance(50);
    // The round sent is counted from zero: 1 lights the markers of round 2 and makes it the
    // current one. With two players NORTH is the opponent, so team 2 is the winner.
    EXPECT_EQ(t->currentTurn, 2u);
    EXPECT_EQ(marker(*t, 2, 2), 2);
    EXPECT_EQ(marker(*t, 1, 2), 3);
    EXPECT_EQ(rec->count("onReadyToPlay"), ready + 1);
    EXPECT_FALSE(t->distributing);
    tell(*t, "sumTurn");
    EXPECT_EQ(t->currentTurn, 3u);
}

// Mineiro and espanhol have fixed manilhas, while in paulista the turned-up card decides: a 3
// makes the fours manilhas, a 7 the twelves and a 12 the elevens. The order is that of Truco, not
// of the numbers, so 7 is followed by 12 and 12 by 11.
TEST_F(TurnsTest, ManilhasFollowTheVariantAndThePaulistaVira) {
    struct Case {
        const char* type;
        const char* vira;
        std::vector<std::string> yes, no;
    } cases[] = {
        {"TRUCOMINEIRO", "", {"p04ap04", "c07ac07", "e01ae01", "o07ao07"}, {"o04ao04", "e07ae07", "p01ap01"}},
        {"TRUCOESPANHOL", "", {"p01ap01", "e07ae07", "e01ae01", "o07ao07"}, {"c07ac07", "p04ap04"}},
        {"TRUCO", "c03ac03", {"p04ap04", "o04ao04"}, {"p05ap05", "c03ac03"}},
        {"TRUCO", "o07ao07", {"e12ae12"}, {"e11ae11"}},
        {"TRUCO", "c03ac03", {"e04ae04"}, {}},
        {"TRUCO", "p12ap12", {"c11ac11"}, {"c13ac13"}},
    };
    for (const auto& c : cases) {
        auto t = openPlaying(c.type);
        if (*c.vira) t->setPieceId(*t->getObjAs<Card>("flop"), c.vira);
        for (const auto& id : c.yes) EXPECT_TRUE(t->isManilha(id)) << c.type << " " << c.vira << " " << id;
        for (const auto& id : c.no) EXPECT_FALSE(t->isManilha(id)) << c.type << " " << c.vira << " " << id;
    }
    auto t = openPlaying("TRUCOESPANHOL");
    // Being a manilha is not enough to be the zap: p01ap01 passes isManilha in this variant above
    // and still fails here.
    EXPECT_TRUE(t->isZap("e01ae01"));
    EXPECT_FALSE(t->isZap("p01ap01"));
    auto m = openPlaying("TRUCOMINEIRO");
    EXPECT_TRUE(m->isZap("p04ap04"));
    EXPECT_FALSE(m->isZap("c07ac07"));
}

TEST_F(TurnsTest, TheIronHandIsReadFromTheScoreNotFromTheScoreboardsText) {
    // The score that makes an iron hand depends on the variant: 11 : 11 in paulista, 10 : 10 in
    // mineiro, and none of the scores tried for espanhol.
    struct Case {
        const char* type;
        int a, b;
        bool iron;
    } cases[] = {{"TRUCO", 11, 11, true},
                 {"TRUCO", 11, 10, false},
                 {"TRUCOMINEIRO", 10, 10, true},
                 {"TRUCOMINEIRO", 11, 11, false},
                 {"TRUCOESPANHOL", 11, 11, false}};
    for (const auto& c : cases) {
        auto t = openPlaying(c.type);
        tell(*t, "updateScore", {c.a, c.b, 1});
        EXPECT_EQ(t->isInIronHand(), c.iron) << c.type << " " << c.a << ":" << c.b;
    }
    // A scoreboard whose texts say 11 : 11 while the score is 3 : 5 is no iron hand.
    auto t = openPlaying("TRUCO");
    tell(*t, "updateScore", {3, 5, 1});
    // Writes to the scoreboard directly, past the table's own updateScore, so that the two
    // disagree.
    t->getScoreboard()->updateScore(11, 11);
    EXPECT_FALSE(t->isInIronHand());
}

TEST_F(TurnsTest, TheOtherTeamsZapFliesToTheMiddleBreaksTheGlassAndReachesItsPlace) {
    auto t = openPlaying("TRUCO");
    // With a 3 turned up the fours are manilhas, which is what gives p04ap04 its special flight
    // when WEST plays it.
    t->setPieceId(*t->getObjAs<Card>("flop"), "c03ac03");
    deal(*t, hand);
    turnTo(*t, "WEST");
    play(*t, "WEST", "p04ap04");
    advance(350);
    auto card = t->discard.at(0);
    // The card is still nearing the middle, hence the wide tolerance; 200 ms later it must stand
    // exactly there, with the glass shown.
    EXPECT_NEAR(card->x(), 566.4, 40);
    advance(200);
    ASSERT_TRUE(t->glassBreak);
    EXPECT_EQ(t->glassBreak->parent(), t->gameScreen.get());
    EXPECT_DOUBLE_EQ(card->x(), 566.4);
    advance(1000);
    EXPECT_DOUBLE_EQ(card->x(), t->getObj("discard_WEST")->x());
    advance(1500);
    EXPECT_FALSE(t->glassBreak->parent());
    // Face down, the zap is a card like any other.
    turnTo(*t, "NORTH");
    play(*t, "EAST", "o06ao06");
    play(*t, "WEST", "p04ap04", true);
    advance(300);
    // The glassBreak pointer stays set from the first zap, so only its parent tells whether the
    // clip was shown again.
    EXPECT_FALSE(t->glassBreak->parent());
}

TEST_F(TurnsTest, TheGlassBreakFadesOutWithinASecondAndAHalfWithOrWithoutItsEndSignal) {
    // With the clip's end signal, and with none (the clip held on its first frame): the fade is
    // scheduled as the break begins either way.
    for (bool signal : {true, false}) {
        SCOPED_TRACE(signal ? "end signal" : "no end signal");
        auto t = openPlaying("TRUCO");
        t->setPieceId(*t->getObjAs<Card>("flop"), "c03ac03");
        deal(*t, hand);
        turnTo(*t, "WEST");
        play(*t, "WEST", "p04ap04");
        // Steps of 10 ms, for at most 2 s, fix the moment the glass appears to within one step, so
        // that the times below can be counted from it.
        for (int i = 0; i < 200 && !(t->glassBreak && t->glassBreak->parent()); ++i) advance(10);
        ASSERT_TRUE(t->glassBreak && t->glassBreak->parent());
        // Stopping the clip keeps it from reaching its last frame, so a fade that waited for the
        // end would never start.
        if (!signal) t->glassBreak->stop();
        advance(900);
        EXPECT_TRUE(t->glassBreak->parent());
        EXPECT_DOUBLE_EQ(t->glassBreak->alpha(), 1);
        // 1450 ms after the break was seen the clip must be gone, whichever way this pass of the
        // loop runs.
        advance(550);
        EXPECT_FALSE(t->glassBreak->parent());
    }
}

TEST_F(TurnsTest, TheEndOfAHandCollectsEveryCardStillHeld) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    // The cards are copied out first because endMatch empties the hands at once, while the cards
    // themselves leave the screen later.
    std::vector<std::shared_ptr<Card>> held;
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"})
        for (const auto& c : t->hands[s]) held.push_back(c);
    // Both flags are raised by hand so that their clearing by endMatch can be seen.
    t->askTruco = t->isTrucoCalledByMyTeam = true;
    tell(*t, "endMatch");
    for (const char* s : {"SOUTH", "WEST", "NORTH", "EAST"}) EXPECT_TRUE(t->hands[s].empty()) << s;
    EXPECT_FALSE(t->askTruco);
    EXPECT_FALSE(t->isTrucoCalledByMyTeam);
    advance(1000);
    for (const auto& c : held) EXPECT_FALSE(c->parent());
}

// Between training hands an advert may hold the queue: it plays on when the advert closes, or nine
// seconds after it showed when no close ever comes; a close after that changes nothing.
TEST_F(TurnsTest, AnAdvertBetweenTrainingHandsHoldsTheQueueUntilItClosesOrNineSeconds) {
    for (const bool closes : {true, false}) {
        SCOPED_TRACE(closes ? "the advert closes" : "the advert never closes");
        zt::test::HeldInterstitials adverts;
        auto t = openTruco("TRUCO", "TREINO");
        equip(*t);
        rec = std::make_shared<zt::test::TrucoRecorder>();
        // The recorder takes over as the table's system, so the calls to the table's system go to
        // it instead of the training engine.
        t->setTableSystem(rec);
        advance(31000);
        deal(*t, hand);
        zt::test::nextDrawUnder(11, 2);
        tell(*t, "endMatch");
        advance(1000);
        // Comparing the whole list checks two things at once: there was a single request, and its
        // flag was true.
        ASSERT_EQ(adverts.asked, std::vector<bool>{true}) << "one advert, asked for as an in-game one";
        EXPECT_TRUE(t->animTimeline->paused());
        advance(3000);
        EXPECT_TRUE(t->animTimeline->paused());
        if (closes) {
            ASSERT_TRUE(adverts.close);
            adverts.close();
        } else {
            // With the 4 s already spent this makes 9.5 s, just past the nine-second limit.
            advance(5500);
        }
        EXPECT_FALSE(t->animTimeline->paused());
        if (!closes) {
            EXPECT_FALSE(adverts.close) << "the close is no longer listened to";
        }
        // The next hand's queue runs, and no late close or limit holds it.
        t->animTimeline->pause();
        if (adverts.close) adverts.close();
        advance(10000);
        EXPECT_TRUE(t->animTimeline->paused()) << "nothing resumes a queue paused for another reason";
        t->animTimeline->resume();
        t->close(false);
        advance(500);
    }
}

TEST_F(TurnsTest, TheMatchEndHandsTheScoreboardsPointsAndTheSeatsToTheEndScreenTwoSecondsLater) {
    installFinalScreens();
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    tell(*t, "updateScore", {12, 7, 1});
    t->getScoreboard()->updateScore(12, 7);
    // The server's 99 points must give way to the scoreboard's 12, and T2, which is not in the map
    // at all, must be added with 7.
    auto info = pf::Map::make({{"T1", pf::Value(pf::Map::make({{"GAME_POINTS", pf::Value(99)}}))}});
    tell(*t, "endGame", {pf::Value(info)});
    // The checks at 1.9 s and 2.1 s enclose the two-second delay.
    advance(1900);
    EXPECT_EQ(finalScreens, 0);
    advance(200);
    ASSERT_EQ(finalScreens, 1);
    EXPECT_EQ(finalInfo->get("T1").map()->get("GAME_POINTS").toInt(), 12);
    EXPECT_EQ(finalInfo->get("T2").map()->get("GAME_POINTS").toInt(), 7);
    EXPECT_EQ(finalInfo->get("T1_NAMES").list()->join(","), "ana,bot-NORTH");
    EXPECT_EQ(finalInfo->get("T2_NAMES").list()->join(","), "bot-WEST,bot-EAST");
    // The hand-over also resets the table for another match: the deck and the turned-up card are
    // gone and the scores are back to 0 : 0.
    EXPECT_TRUE(t->firstDist);
    EXPECT_FALSE(t->firstGame);
    EXPECT_FALSE(t->viraCard);
    EXPECT_TRUE(t->deck.empty());
    EXPECT_EQ(t->getScoreboard()->getScores(), (std::array<int, 2>{0, 0}));
    EXPECT_FALSE(t->getScoreboard()->visible());
}

TEST_F(TurnsTest, CallbacksNeverReachAClosedTable) {
    installFinalScreens();
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    tell(*t, "endGame", {pf::Value(pf::Map::make())});
    turnTo(*t, "WEST");
    t->setPieceId(*t->getObjAs<Card>("flop"), "c03ac03");
    play(*t, "WEST", "p04ap04");
    // At this point the end screen's two-second wait is still running and the zap has just been
    // played, so the table closes with work pending. The 5 s that follow are long enough for the
    // end screen to have appeared.
    advance(600);
    t->close(false);
    advance(5000);
    EXPECT_EQ(finalScreens, 0);
}

TEST_F(TurnsTest, ClosingATableLeavesTheStoredOrientationAlone) {
    auto& store = Register::getInstance();
    store.setValue("preferredOrientation", "portrait");
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    t->close(false);
    advance(2000);
    EXPECT_EQ(store.getString("preferredOrientation"), "portrait");
}

TEST_F(TurnsTest, TheEndScreensCloseClearsTheTableUnlessANewMatchBegan) {
    auto t = openPlaying("TRUCO");
    deal(*t, hand);
    // A new match has already begun, so closing the end screen must neither clear the table nor
    // report onEndGame to its system.
    t->gameBegan = true;
    t->onGameEnded();
    EXPECT_TRUE(t->playerHand->visible());
    EXPECT_EQ(rec->count("onEndGame"), 0u);
    t->gameBegan = false;
    t->onGameEnded();
    advance(50);
    EXPECT_FALSE(t->playerHand->visible());
    EXPECT_FALSE(t->getScoreboard()->visible());
    EXPECT_EQ(rec->count("onEndGame"), 1u);
}

}  // namespace
