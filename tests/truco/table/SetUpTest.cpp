// The Truco table as built for each game type, seat count and orientation,
// and its state parts: the envido and flor results, the waiting dialog, the
// manilha title, the friendly-end hooks, reinit and the support ticket.
#include <functional>

#include "TrucoPartsFixture.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/table/BuracoScoreboard.h"
#include "savegame/SaveGame.h"
#include "truco/offline/TrucoGame.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::TrucoPartsTest;

namespace {

/// What the table holds and answers whatever its clip.
class TrucoTableStateTest : public TrucoPartsTest {};

// Tests that look into the table's clip by part name: which parts show, on which frame and where.
// They set the screen size before a table opens and compare the result with fixed numbers or with
// a freshly made clip.
class TrucoTableSetUpTest : public TrucoPartsTest {
  protected:
    /// The result record of one seat as the engine sends it.
    static pf::Value seatResult(int score, const pf::Value& team) {
        // The team stays a pf::Value so that a test can send it as a number or as a string, both
        // of which the envido test does.
        return pf::Value(pf::Map::make({{"score", score}, {"team", team}}));
    }
    // The order in which the helpers below seat and deal to the players; the seat name also makes
    // the nick, so SOUTH is entered as "nSOUTH".
    static constexpr const char* kFourSeats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    /// A four-seat online table on a portrait screen, every seat taken.
    std::shared_ptr<TrucoGameScreen> seatedPortrait() {
        // The screen comes first, because the table opened on the next line has to find the
        // portrait size and the enabled game types already in place.
        portrait();
        auto t = online("TRUCO");
        for (const char* s : kFourSeats) tell(*t, "enterPlayer", {s, std::string("n") + s, ""});
        tell(*t, "allPlayersLoaded");
        return t;
    }
};

TEST_F(TrucoTableSetUpTest, TwoSeatTablesKeepTwoSeatsNameThemMeAndHimAndHideTheSigns) {
    for (const char* type : {"TRUCOMANO", "TRUCOMINEIROMANO"}) {
        auto t = openTruco(type, "GALERA");
        // The whole vector is compared, so the order NORTH before SOUTH counts as well as the
        // absence of WEST and EAST.
        EXPECT_EQ(t->getDirections(), (std::vector<std::string>{"NORTH", "SOUTH"})) << type;
        ASSERT_TRUE(t->getScoreboard()) << type;
        EXPECT_EQ(t->getScoreboard()->bottomText("nos")->text(), GameScreen::getString("me")) << type;
        EXPECT_EQ(t->getScoreboard()->bottomText("eles")->text(), GameScreen::getString("him")) << type;
        ASSERT_TRUE(t->getSmilePanel()) << type;
        EXPECT_FALSE(t->getSmilePanel()->visible()) << type;
        EXPECT_FALSE(part(*t, "avatar_hide_west")->visible()) << type;
        EXPECT_FALSE(part(*t, "avatar_hide_east")->visible()) << type;
    }
    // The four-seat table is the counter-check: the same parts show there, so it is the seat count
    // that hides them above.
    auto four = openTruco("TRUCO", "GALERA");
    EXPECT_TRUE(four->getSmilePanel()->visible());
    EXPECT_TRUE(part(*four, "avatar_hide_west")->visible());
}

TEST_F(TrucoTableSetUpTest, ATableWaitsForItsFirstDealWithEveryPartPutAway) {
    auto t = openTruco("TRUCO", "GALERA");
    for (const char* name :
         {"deck", "flop", "manilhas_panel", "hide_help", "play_help", "smile_south", "ballon_north",
          "discard_east", "avatar_mini_west", "avatar_show_north", "avatar_hide_south2"})
        EXPECT_FALSE(t->getObj(name)->visible()) << name;
    EXPECT_EQ(t->getObj("playArea")->alpha(), 0);
    // The play area is fully transparent yet last in the child list, so it lies above the clip's
    // other children without covering them from sight.
    EXPECT_EQ(t->gameScreen->getChildIndex(t->getObj("playArea")), t->gameScreen->numChildren() - 1);
    EXPECT_FALSE(t->getScoreboard()->visible());
    EXPECT_EQ(t->getScoreboard()->getScores(), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(label(part(*t, "avatar_hide_north")), "placeHolder");
    ASSERT_TRUE(t->playerHand);
    EXPECT_FALSE(t->playerHand->visible());
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape1");
    EXPECT_EQ(part(*t, "manilhas_panel")->currentFrame(), 1);
    EXPECT_EQ(label(part(*t, "play_help")), "landscape_help");
    // The signs panel of the landscape frame starts tucked away, the other two hidden.
    auto signs = t->getSmilePanel();
    EXPECT_EQ(signs->name(), "smilePanel_landscape");
    EXPECT_FALSE(t->smilePanelOpen);
    // The tray counts as closed when it stands at the closed x, which lies left of its initial
    // place; visibility plays no part in that check.
    EXPECT_EQ(signs->x(), t->smilePanelClosedPosX);
    EXPECT_LT(t->smilePanelClosedPosX, t->smilePanelInitPos.x);
    EXPECT_FALSE(part(*t, "smilePanel_portrait", t->playerHand)->visible());
}

TEST_F(TrucoTableSetUpTest, TheDealTargetsAreTheHandPanelsPlacesOnTheTableAndTheSeatsPlaces) {
    auto t = openTruco("TRUCO", "GALERA");
    for (const auto& seat : {"NORTH", "SOUTH", "WEST", "EAST"}) {
        EXPECT_TRUE(t->hands[seat].empty()) << seat;
        // The size is asserted, not just expected, because the code further down indexes the marks
        // up to [2].
        ASSERT_EQ(t->handsMark[seat].size(), 3u) << seat;
        for (const auto& mark : t->handsMark[seat]) {
            ASSERT_TRUE(mark) << seat;
            EXPECT_FALSE(mark->visible()) << seat;
        }
    }
    // For another seat the mark is the very object of the table clip, while the user's marks carry
    // places computed from the hand panel.
    EXPECT_EQ(t->handsMark["NORTH"][1], t->getObj("hand_north_1"));
    // The user's places stand where they show on the table: the hand panel's offset added.
    auto fresh = TrucoClips::trucoScreen(false, true);
    // An untouched clip serves as the reference. It has to stand on the same frame as the table's
    // panel, landscape1, before its places are read. A place at x 400 in a panel standing at x 10,
    // for instance, must give a mark at x 410.
    auto hand = std::dynamic_pointer_cast<pf::MovieClip>(fresh->getChildByName("player_hand"));
    hand->gotoAndStop("landscape1");
    auto place = hand->getChildByName("card_2");
    EXPECT_DOUBLE_EQ(t->handsMark["SOUTH"][2]->x(), place->x() + t->playerHand->x());
    EXPECT_DOUBLE_EQ(t->handsMark["SOUTH"][2]->y(), place->y() + t->playerHand->y());
}

TEST_F(TrucoTableStateTest, TheHintsSwitchIsStoredWithTheRemoteDefaultTheFirstTime) {
    auto first = openTruco("TRUCOMINEIRO", "GALERA");
    EXPECT_TRUE(first->helpEnabled);
    // The key is the game type in lower case plus "_hintsOn". Opening the table is enough to store
    // the value, with no change made by the user.
    EXPECT_TRUE(Register::getInstance().getValue("trucomineiro_hintsOn").toBoolean());
    // The TRUCO key is separate from the TRUCOMINEIRO one used above. It is written before the
    // table opens, so the stored false has to win over the default.
    Register::getInstance().setValue("truco_hintsOn", false);
    auto off = openTruco("TRUCO", "GALERA");
    EXPECT_FALSE(off->helpEnabled);
}

TEST_F(TrucoTableSetUpTest, TheTrucoButtonsWaitAtTheTrucoButtonsPlaceOfConstruction) {
    auto t = openTruco("TRUCOMINEIRO", "GALERA");
    auto fresh = TrucoClips::trucoScreen(false, true);
    auto hand = std::dynamic_pointer_cast<pf::MovieClip>(fresh->getChildByName("player_hand"));
    // The expected place is read from a fresh clip, since the buttons of the opened table may
    // already have been moved.
    auto parked = hand->getChildByName("real_truco_button");
    EXPECT_EQ(t->realButtonsX, parked->x());
    EXPECT_EQ(t->realButtonsY, parked->y());
    // The three buttons share one parking place, so the accept and runaway buttons are expected at
    // the truco button's coordinates and not at their own.
    for (const char* name : {"real_truco_button", "real_accept_button", "real_runaway_button"}) {
        EXPECT_EQ(part(*t, name, t->playerHand)->x(), t->realButtonsX) << name;
        EXPECT_EQ(part(*t, name, t->playerHand)->y(), t->realButtonsY) << name;
    }
    // The Spanish table has no such buttons to park: its calls live in the answer dialog.
    auto spanish = openTruco("TRUCOESPANHOL", "GALERA");
    EXPECT_EQ(spanish->realButtonsX, 0);
    EXPECT_EQ(spanish->playerHand->currentFrameLabel(), "landscape1_esp");
    ASSERT_TRUE(spanish->spanishDialog);
    EXPECT_FALSE(spanish->spanishDialog->visible());
}

TEST_F(TrucoTableSetUpTest, OnlyATallPortraitTableWithoutAdvertsIsStretched) {
    portrait(1400);
    test::signIn(true);
    auto tall = openTruco("TRUCO", "GALERA");
    auto design = TrucoClips::trucoScreen(false, false);
    design->gotoAndStop("portrait");
    // The screen is 1400 high against the 1137 that the portrait helper uses by default. The hand
    // panel moves down by the full difference, 1400 - 1137 = 263, while the deck's y is multiplied
    // by 1400 / 1137, about 1.231.
    const double ratio = 1400.0 / 1137;
    const double handY = design->getChildByName("player_hand")->y();
    EXPECT_DOUBLE_EQ(tall->playerHand->y(), handY + (1400 - 1137));
    EXPECT_DOUBLE_EQ(tall->getObj("deck")->y(), design->getChildByName("deck")->y() * ratio);
    EXPECT_EQ(tall->orientationString, "portrait");
    EXPECT_EQ(tall->playerHand->currentFrameLabel(), "portrait1");
    // With adverts nothing moves, however tall the screen.
    DIVUUser::setInstance(nullptr);
    // The screen is still 1400 high; the dropped user is the one thing changed since the table
    // above, so the missing stretch comes from the adverts and not from the size.
    auto ads = openTruco("TRUCO", "GALERA");
    EXPECT_DOUBLE_EQ(ads->playerHand->y(), handY);
    EXPECT_DOUBLE_EQ(ads->getObj("deck")->y(), design->getChildByName("deck")->y());
}

TEST_F(TrucoTableSetUpTest, TwoSeatPortraitTablesDrawThePileAndPanelsLarger) {
    portrait();
    auto two = openTruco("TRUCOMANO", "GALERA");
    auto design = TrucoClips::trucoScreen(true, false);
    // The reference clip goes to the frame the table itself chose, which can be portrait or
    // portrait_ads, so that both sides are read from the same layout.
    design->gotoAndStop(two->orientationString);
    auto at = [&](const std::string& name) { return design->getChildByName(name); };
    EXPECT_DOUBLE_EQ(two->getObj("deck")->scaleX(), at("deck")->scaleX() * 1.2);
    EXPECT_DOUBLE_EQ(two->getObj("discard_north")->scaleX(), at("discard_north")->scaleX() * 1.2);
    EXPECT_DOUBLE_EQ(two->getObj("manilhas_panel")->x(), at("manilhas_panel")->x() - 50);
    // The two-seat portrait table uses frame 2 of this panel; the landscape table in the test of
    // the first deal uses frame 1.
    EXPECT_EQ(part(*two, "manilhas_panel")->currentFrame(), 2);
    auto deck = two->getObj("deck");
    // The height is taken from the table's own deck and not from the reference clip, so the help
    // follows the deck at the size it is drawn here.
    EXPECT_DOUBLE_EQ(two->getObj("hide_help")->y(), deck->y() - deck->height() / 2);
    EXPECT_DOUBLE_EQ(two->getObj("hide_help")->x(), at("hide_help")->x() - 6);
    // In portrait the signs panel stays open in front of the advert placeholder.
    auto four = openTruco("TRUCO", "GALERA");
    EXPECT_TRUE(four->smilePanelOpen);
    EXPECT_EQ(four->getSmilePanel()->name(),
              four->orientationString == "portrait_ads" ? "smilePanel_portrait_ads" : "smilePanel_portrait");
}

TEST_F(TrucoTableSetUpTest, InPortraitTheSignsTrayLeavesTheUsersSeatUncovered) {
    auto t = seatedPortrait();
    // The deck has to be created and the distribution begun before cards are dealt; three rounds
    // over four seats then hand out twelve cards.
    tell(*t, "createDeck");
    tell(*t, "beginDistribution");
    for (int round = 0; round < 3; ++round)
        for (const char* s : kFourSeats) tell(*t, "distribute", {s, "o05ao05"});
    // The deal's moves and the avatars' way to their places in play take time. Measuring earlier
    // would compare the tray with a seat that has not arrived.
    advance(8000);
    auto tray = t->getObj("black_rectangle", t->playerHand.get());
    // In play the user's seat stands left of the cards.
    auto avatar = t->getSeatAvatar("SOUTH");
    ASSERT_TRUE(tray && avatar);
    // Two boxes that do not meet prove nothing if one part is hidden, so all three are required to
    // be showing before the bounds are compared.
    ASSERT_TRUE(tray->visible() && t->playerHand->visible() && avatar->visible());
    // The seat's picture with its ring, and its turn light with the timer bar under it.
    auto ring = avatar->getChildByName("border");
    auto light = t->getPlayerLight("SOUTH");
    ASSERT_TRUE(ring && light);
    // The tray sits inside the hand panel and the seat parts have other parents, so both bounds
    // are taken in stage coordinates; local ones could not be compared.
    const pf::Rectangle r = tray->getBounds(&host.stage());
    // The cast gives both pointers one type, which the braced list of the loop needs.
    for (const pf::DisplayObject* o : {ring.get(), static_cast<pf::DisplayObject*>(light.get())}) {
        const pf::Rectangle a = o->getBounds(&host.stage());
        EXPECT_FALSE(r.intersects(a))
            << o->name() << " " << a.x << "," << a.y << " " << a.width << " tray " << r.x << "," << r.y;
    }
}

TEST_F(TrucoTableStateTest, ATrainingTableAsksWhetherTheIronHandLessonIsDue) {
    test::signIn();
    auto due = openTruco("TRUCO", "TREINO");
    // The expected value is asked of the engine class instead of being written down, so the test
    // holds whether or not the lesson is due for this user.
    EXPECT_EQ(due->needShowIronHandTutorial, TrucoGame::needShowIronHandTutorial());
    auto online = openTruco("TRUCO", "GALERA");
    EXPECT_FALSE(online->needShowIronHandTutorial);
}

TEST_F(TrucoTableStateTest, ARestoredSpanishMatchKeepsItsVariantAndSeats) {
    test::signIn();
    auto t = openTruco("TRUCOESPANHOL", "TREINO");
    ASSERT_TRUE(t->engine);
    t->engine->onFillWithBots(1);
    advance(100);
    // The save is taken while the table is open, since the table hands out the system to be saved,
    // and it is filed under the game type that the restoring table opens with.
    SaveGame::saveSystem(t->savableSystem(), "TRUCOESPANHOL");
    t->close(false);
    auto restored = openTruco("TRUCOESPANHOL", "TREINO", true);
    ASSERT_TRUE(restored->engine);
    // The engine's variant name is "espanhol", not the table's game type; together with the four
    // players it shows that the match came back in its own shape.
    EXPECT_EQ(restored->engine->variation, "espanhol");
    EXPECT_EQ(restored->engine->totalPlayers, 4);
}

TEST_F(TrucoTableStateTest, ADamagedSaveIsKeptAsideTheUserToldAndAFreshMatchStarts) {
    test::signIn();
    // Each case spoils a single field of a running engine, so the rest of the save stays as the
    // engine wrote it and the refusal can be put down to that field. A four-seat table has no slot
    // 9.
    const struct {
        const char* what;
        std::function<void(TrucoGame&)> damage;
    } cases[] = {{"a turn seat out of range", [](TrucoGame& g) { g.currentSlot = 9; }},
                 {"an unknown bot level", [](TrucoGame& g) { g.diff = 7; }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Register(SaveGame::DAMAGED_FILE).close();
        auto t = openTruco("TRUCO", "TREINO");
        ASSERT_TRUE(t->engine);
        t->engine->onFillWithBots(1);
        advance(100);
        // The damage is done right before saving, with no loop time in between, so the running
        // engine does not get to act on the bad value.
        c.damage(*t->engine);
        SaveGame::saveSystem(t->savableSystem(), "TRUCO");
        t->close(false);
        // The message overlay is shared by all tables and outlives the one just closed. It is
        // taken off its parent here, so that finding it on the stage later means the resumed table
        // put it up.
        if (zt::DialogKit::msgOverlay && zt::DialogKit::msgOverlay->parent())
            zt::DialogKit::msgOverlay->parent()->removeChild(zt::DialogKit::msgOverlay.get());

        auto resumed = openTruco("TRUCO", "TREINO", true);
        advance(100);
        // A new engine seats the user again; the damaged save is gone from the saves, kept aside.
        ASSERT_TRUE(resumed->engine);
        // The two pointers have different types, so the engine is cast to the interface before the
        // addresses are compared; the table must be driven by this new engine.
        EXPECT_EQ(resumed->localSystem.get(), static_cast<pf::Invocable*>(resumed->engine.get()));
        // The save held slot 9 in one case and level 7 in the other; the values 0 and 1 are those
        // of a new match.
        EXPECT_EQ(resumed->engine->currentSlot, 0);
        EXPECT_EQ(resumed->engine->diff, 1);
        EXPECT_EQ(resumed->getNick("SOUTH"), "ana");
        EXPECT_FALSE(SaveGame::hasGameSaved("TRUCO"));
        EXPECT_GE(Register(SaveGame::DAMAGED_FILE).size(), 1u);
        EXPECT_TRUE(zt::DialogKit::msgOverlay && zt::DialogKit::msgOverlay->stage());
        // The check above lets the test go on after a failure, so a missing overlay is turned into
        // a null field here and the assert stops the case cleanly.
        auto text = zt::DialogKit::msgOverlay ? zt::DialogKit::msgOverlay->textField("msg") : nullptr;
        ASSERT_TRUE(text);
        // The expected text goes through the dialog's own conversion, because what the field shows
        // may differ from the raw resource string.
        EXPECT_EQ(text->text(), zt::Dialog::shownText(ResourceBundle::get("savedGameDamaged")));
        resumed->close(false);
    }
}

// ---------------------------------------------------------------- envido and flor results

TEST_F(TrucoTableSetUpTest, AnAcceptedEnvidoShowsItsResultsAndHandsTheTurnBack) {
    auto t = online("TRUCOESPANHOL");
    // The flag is raised beforehand so that its clearing by the accepted call can be seen.
    t->opponentAskFlor = true;
    t->currentPlayerPosition = "SOUTH";
    // WEST's team is the number 1 and EAST's the string "1"; with team 0 as the winner both have
    // to read as losing.
    auto scores = pf::Map::make({{"SOUTH", seatResult(33, 0)},
                                 {"WEST", seatResult(27, 1)},
                                 {"NORTH", seatResult(20, pf::Value(0))},
                                 {"EAST", seatResult(31, pf::Value("1"))}});
    tell(*t, "acceptEnvidoOrFlor", {pf::Value(scores), 0, 5, true, 5});
    EXPECT_TRUE(t->envidoAlreadyPlayed);
    EXPECT_FALSE(t->opponentAskFlor);
    auto results = part(*t, "results_dialog");
    // The results come about 2 s after the call: still hidden at 1900 ms, shown at 2100 ms.
    advance(1900);
    EXPECT_FALSE(results->visible());
    advance(200);
    ASSERT_TRUE(results->visible());
    EXPECT_EQ(results->currentFrameLabel(), "win");
    EXPECT_EQ(text(*t, "play_title", results), GameScreen::getString("teamWin"));
    EXPECT_EQ(text(*t, "play_text", results), GameScreen::getString("pointsForTeam", {"5"}));
    auto avatar = part(*t, "avatar", results);
    EXPECT_EQ(avatar->currentFrameLabel(), "envido");
    // The call's name is a frame label two levels down, on "obj" inside "gaucho" inside the
    // avatar; code 5 is realEnvido.
    EXPECT_EQ(label(part(*t, "obj", part(*t, "gaucho", avatar))), "realEnvido");
    // Each seat's balloon: its frame, its points, and "win" only for a team strictly equal to the winner.
    const struct {
        const char* seat;
        int frame;
        const char* result;
        const char* score;
    } balloons[] = {{"south", 4, "win", "33"},
                    {"west", 1, "lose", "27"},
                    {"north", 2, "win", "20"},
                    {"east", 3, "lose", "31"}};
    // The team decides and not the points: NORTH wins with 20 although EAST loses with 31.
    for (const auto& b : balloons) {
        auto balloon = part(*t, std::string("score_balloon_") + b.seat);
        EXPECT_TRUE(balloon->visible()) << b.seat;
        EXPECT_EQ(balloon->currentFrame(), b.frame) << b.seat;
        EXPECT_EQ(label(part(*t, "balloon_number", balloon)), b.result) << b.seat;
        EXPECT_EQ(text(*t, "score", balloon), b.score) << b.seat;
    }
    // A new call hides the dialog early; the 7 s still hand the turn back.
    results->setVisible(false);
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    t->envidoAlreadyPlayed = true;
    // The clock stands at 2100 ms and the results appeared at about 2000, so 7000 more reaches
    // 9100, just past the 7 s that end at about 9000. The balloons have to go then too.
    advance(7000);
    EXPECT_FALSE(results->visible());
    for (const char* seat : {"south", "west", "north", "east"})
        EXPECT_FALSE(part(*t, std::string("score_balloon_") + seat)->visible()) << seat;
    // dialogUp wants the dialog at its resting height and not merely visible, so its movement
    // needs time to finish.
    advance(400);
    EXPECT_TRUE(dialogUp(*t));
}

TEST_F(TrucoTableSetUpTest, ALostResultSaysSoAndTheFlorGauchoShows) {
    auto t = online("TRUCOESPANHOL");
    t->currentPlayerPosition = "EAST";
    // Called directly, the results show at once, without the 2 s wait of the accepted call. Code 8
    // is contraFlor, which puts the avatar on its flor frame, as code 5 puts it on the envido
    // frame above.
    t->showPlayResults(pf::Map::make({{"SOUTH", seatResult(0, 0)}}), 1, 8, false, 6);
    auto results = part(*t, "results_dialog");
    EXPECT_EQ(results->currentFrameLabel(), "lose");
    EXPECT_EQ(text(*t, "play_title", results), GameScreen::getString("opponentWin"));
    auto avatar = part(*t, "avatar", results);
    EXPECT_EQ(avatar->currentFrameLabel(), "flor");
    EXPECT_EQ(label(part(*t, "obj", part(*t, "gaucho", avatar))), "contraFlor");
    advance(7100);
    EXPECT_FALSE(results->visible());
    // Not the user's turn: the dialog stays away.
    EXPECT_FALSE(t->spanishDialog->visible());
}

TEST_F(TrucoTableSetUpTest, TheWaitingDialogNamesTheCallOfTheUsersTeam) {
    auto t = online("TRUCOESPANHOL");
    // Code 9 is contraFlorResto: its text goes into the title and, as a flor call, it selects the
    // flor frame of the avatar.
    t->showWaitingPlayDialog(9);
    auto results = part(*t, "results_dialog");
    ASSERT_TRUE(results->visible());
    EXPECT_EQ(results->currentFrameLabel(), "waiting");
    EXPECT_EQ(text(*t, "play_title", results),
              GameScreen::getString("teamRequested", {t->trucoEspanholText("contraFlorResto")}));
    EXPECT_EQ(text(*t, "play_text", results), GameScreen::getString("waitingOtherPlayers"));
    EXPECT_EQ(part(*t, "avatar", results)->currentFrameLabel(), "flor");
    t->hideWaitingPlayDialog();
    EXPECT_FALSE(results->visible());
}

TEST_F(TrucoTableStateTest, PlayNamesOfTheCodesAndEnvidoForAnyOther) {
    // Codes 4 to 6 are the envido calls and 7 to 9 the flor calls. The values 0, 1 and 10 lie
    // outside on both sides and fall back to "envido" instead of failing.
    const std::pair<int, const char*> names[] = {{4, "envido"}, {5, "realEnvido"}, {6, "faltaEnvido"},
                                                 {7, "flor"},   {8, "contraFlor"}, {9, "contraFlorResto"},
                                                 {1, "envido"}, {0, "envido"},     {10, "envido"}};
    for (const auto& [code, name] : names) EXPECT_EQ(TrucoGameScreen::getPlayName(code), name) << code;
}

TEST_F(TrucoTableSetUpTest, ARefusedEnvidoGivesTheTurnBackToTheUserWhoseTurnItIs) {
    auto t = online("TRUCOESPANHOL");
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    // Both questions are marked open, so that one refusal is seen to clear the two of them.
    t->opponentAskEnvido = true;
    t->opponentAskFlor = true;
    t->currentPlayerPosition = "SOUTH";
    // The waiting dialog is put up first, to give the refusal something to take away.
    t->showWaitingPlayDialog(4);
    tell(*t, "runawayEnvidoOrFlor");
    EXPECT_TRUE(t->envidoAlreadyPlayed);
    EXPECT_FALSE(t->opponentAskEnvido);
    EXPECT_FALSE(t->opponentAskFlor);
    EXPECT_FALSE(part(*t, "results_dialog")->visible());
    advance(400);
    EXPECT_TRUE(dialogUp(*t));
    // The envido is over: only the truco call is left.
    EXPECT_EQ(dialogButtons(*t), (std::vector<std::string>{"trucar/laranja"}));
    // The dialog is still up from the user's turn, so this second refusal has to take it down, not
    // just refrain from showing it.
    t->currentPlayerPosition = "WEST";
    tell(*t, "runawayEnvidoOrFlor");
    advance(400);
    EXPECT_FALSE(t->spanishDialog->visible());
}

// ---------------------------------------------------------------- manilha title, votes, reinit, ticket

TEST_F(TrucoTableSetUpTest, TheManilhaTitleUsesTheFrenchCourtLettersInFrenchOnly) {
    auto t = openTruco("TRUCO", "GALERA");
    auto panel = part(*t, "manilhas_panel");
    // Three court letters and a digit: J, Q and K become V, D and R in French, while 7 has no
    // other form and must pass through unchanged.
    const char* shown[] = {"J", "Q", "K", "7"};
    for (int i = 0; i < 4; ++i)
        part<pf::TextField>(*t, "manilha" + std::to_string(i + 1) + "_text", panel)->setText(shown[i]);
    useLocale("_fr_FR");
    t->setTrucoPanelText();
    EXPECT_EQ(text(*t, "title", panel), GameScreen::getString("manilhaTruco"));
    std::vector<std::string> texts;
    for (int i = 1; i <= 4; ++i) texts.push_back(text(*t, "manilha" + std::to_string(i) + "_text", panel));
    EXPECT_EQ(texts, (std::vector<std::string>{"V", "D", "R", "7"}));
    useLocale("_en_US");
    // The fields now read V, D, R and 7, so this call has to bring the letters back and not merely
    // skip the French change.
    t->setTrucoPanelText();
    texts.clear();
    for (int i = 1; i <= 4; ++i) texts.push_back(text(*t, "manilha" + std::to_string(i) + "_text", panel));
    EXPECT_EQ(texts, (std::vector<std::string>{"J", "Q", "K", "7"}));
}

TEST_F(TrucoTableSetUpTest, AFriendlyEndVoteTakesTheSpanishDialogAwayAndBringsItBack) {
    auto t = online("TRUCOESPANHOL");
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    t->currentPlayerPosition = "SOUTH";
    t->updateSpanishDialog(true);
    advance(400);
    ASSERT_TRUE(dialogUp(*t));
    // The map pairs the players' ids with their nicks.
    tell(*t, "onEndFriendlyPropose",
         {"p2", pf::Value(pf::Map::make({{"p1", "ana"}, {"p2", "bia"}})), "p1", "bia"});
    EXPECT_TRUE(t->isVotationRunning);
    advance(400);
    EXPECT_FALSE(t->spanishDialog->visible());
    tell(*t, "onEndFriendlyFinished", {false});
    advance(400);
    EXPECT_TRUE(dialogUp(*t));
    // Another seat's turn: after the vote the dialog stays away.
    t->currentPlayerPosition = "EAST";
    tell(*t, "onEndFriendlyPropose",
         {"p2", pf::Value(pf::Map::make({{"p1", "ana"}, {"p2", "bia"}})), "p1", "bia"});
    // Here the vote ends with no time passed since the proposal, and the wait comes afterwards, so
    // the dialog must settle as hidden even when the two messages arrive back to back.
    tell(*t, "onEndFriendlyFinished", {false});
    advance(400);
    EXPECT_FALSE(t->spanishDialog->visible());
}

TEST_F(TrucoTableSetUpTest, OnAPaulistaTableTheVoteLeavesTheHandPanelAlone) {
    auto t = online("TRUCO");
    // The label is copied before the vote, to be compared with the panel's frame after it.
    const std::string frame = t->playerHand->currentFrameLabel();
    tell(*t, "onEndFriendlyPropose",
         {"p2", pf::Value(pf::Map::make({{"p1", "ana"}, {"p2", "bia"}})), "p1", "bia"});
    tell(*t, "onEndFriendlyFinished", {true});
    EXPECT_EQ(t->playerHand->currentFrameLabel(), frame);
    EXPECT_FALSE(t->isVotationRunning);
}

TEST_F(TrucoTableSetUpTest, ReinitRewiresTheSignsPanelOfFourSeatTablesOnly) {
    auto t = openTruco("TRUCO", "GALERA");
    auto signs = t->getSmilePanel();
    // The panel is put on a frame that does not fit the landscape table on purpose. Reinit must
    // correct it with four seats and leave it alone with two.
    signs->gotoAndStop("portrait");
    t->reinit();
    EXPECT_EQ(signs->currentFrameLabel(), "landscape");
    auto two = openTruco("TRUCOMANO", "GALERA");
    auto twoSigns = two->getSmilePanel();
    twoSigns->gotoAndStop("portrait");
    two->reinit();
    EXPECT_EQ(twoSigns->currentFrameLabel(), "portrait");
}

TEST_F(TrucoTableStateTest, ATrainingTicketLogsTheSeedFirstAndAnOnlineOneDoesNot) {
    captureConsole();
    connect();
    test::signIn();
    auto t = openTruco("TRUCO", "TREINO");
    ASSERT_TRUE(t->engine);
    // A known seed is planted in the engine, so the exact log line can be looked for.
    t->engine->currentSeed = 4242;
    t->sendTicket(
        "bot jogou errado", std::nullopt, [](const pf::Value&) {}, [](const pf::Value&) {});
    EXPECT_TRUE(consoleHas("Seed: 4242"));
    // Without this the seed line of the training ticket would still be in the capture and the
    // check on the online table would fail.
    console.clear();
    auto online = openTruco("TRUCO", "GALERA");
    online->sendTicket(
        "sumiu a carta", std::nullopt, [](const pf::Value&) {}, [](const pf::Value&) {});
    EXPECT_FALSE(consoleHas("Seed:"));
}

TEST_F(TrucoTableStateTest, TheTableAnswersItsOwnDelaysAndPlaces) {
    auto t = openTruco("TRUCO", "GALERA");
    EXPECT_EQ(t->onPayDelay(), 2);
    EXPECT_EQ(t->getAchievementIconPos().x, 750);
    EXPECT_EQ(t->getAchievementIconPos().y, 0);
    EXPECT_EQ(t->getAchievmentDialogPos().x, 960);
    EXPECT_EQ(t->getAchievmentDialogPos().y, 640);
}

}  // namespace
