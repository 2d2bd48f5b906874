// The Truco table's call buttons: which stand on the hand panel or in the
// Spanish dialog in each state, what each press sends, the call id, and the
// envido and flor points and card marks.
#include "TrucoPartsFixture.h"
#include "truco/offline/TrucoGame.h"

using namespace zt;
using zt::test::TrucoPartsTest;

namespace {

/// The rules behind the buttons, which need no clip.
class TrucoButtonRulesTest : public TrucoPartsTest {};

// Puts a table into a state by setting the screen's fields directly, then redraws the panel or
// dialog and lets the clock run until its animation has settled. A button counts as offered by
// where it stands or by whether the dialog shows it.
class TrucoButtonsTest : public TrucoPartsTest {
  protected:
    pf::MovieClipPtr handButton(const TrucoGameScreen& t, const std::string& name) {
        return part(t, name, t.playerHand);
    }
    // A hand button out of use is not hidden but moved to the table's parking coordinates. A
    // missing clip answers false, as a button in use does.
    bool parked(const TrucoGameScreen& t, const std::string& name) {
        auto b = handButton(t, name);
        return b && b->x() == t.realButtonsX && b->y() == t.realButtonsY;
    }
    /// The truco button's label frame.
    std::string trucoLabel(const TrucoGameScreen& t) {
        return label(part(t, "texto", handButton(t, "real_truco_button")));
    }
    /// The Spanish dialog for the user to choose, shown and settled.
    void showChoice(TrucoGameScreen& t) {
        // A choice belongs to the user's own turn, so SOUTH must hold it before the dialog is
        // updated. showAnswer leaves the turn alone, because a call can be answered on another
        // seat's turn.
        t.currentPlayerPosition = "SOUTH";
        t.updateSpanishDialog(true);
        advance(400);
    }
    /// The other team's call is up for the user to answer.
    void showAnswer(TrucoGameScreen& t) {
        // The second true asks for the answer layout, and "bia" is the caller named in the title.
        t.updateSpanishDialog(true, true, "bia");
        advance(400);
    }
    /// Taps the dialog's button and lets its press animation end.
    void tapDialog(TrucoGameScreen& t, int n) {
        // n counts from 1, as the clips button_1 to button_4 do.
        click(part(t, "button_" + std::to_string(n), t.spanishDialog));
        advance(600);
    }
    /// An open truco call of the other team at that level.
    static void opponentCalled(TrucoGameScreen& t, unsigned level) {
        // The level is the one being called, not the one in force before it: in the Spanish game 2
        // is an open truco, 3 a retruco and 4 a vale cuatro.
        t.askTruco = true;
        t.opponentAskTruco = true;
        t.isTrucoCalledByMyTeam = false;
        t.trucoLevel = level;
    }
};

// ---------------------------------------------------------------- the paulista and mineiro panel

TEST_F(TrucoButtonsTest, TheTrucoButtonStandsOnlyWhereTheEngineWouldTakeTheCall) {
    // The call is refused at 12, in the hand of eleven, after the own team's call, and at a score
    // that depends on the game: 11 in TRUCO, 10 in TRUCOMINEIRO. A mineiro level of 10 may still
    // be raised, so level and score must not be mixed up.
    const struct {
        const char* type;
        unsigned level;
        bool eleven, byMyTeam;
        int score;
        bool offered;
    } cases[] = {
        {"TRUCO", 1, false, false, 0, true},          {"TRUCO", 9, false, false, 0, true},
        {"TRUCO", 12, false, false, 0, false},        {"TRUCO", 1, true, false, 0, false},
        {"TRUCO", 3, false, true, 0, false},          {"TRUCO", 1, false, false, 11, false},
        {"TRUCOMINEIRO", 10, false, false, 0, true},  {"TRUCOMINEIRO", 12, false, false, 0, false},
        {"TRUCOMINEIRO", 2, false, false, 10, false}, {"TRUCOMANO", 6, false, false, 0, true},
    };
    for (const auto& c : cases) {
        auto t = openTruco(c.type, "GALERA");
        t->trucoLevel = c.level;
        t->isInElevenHand = c.eleven;
        t->isTrucoCalledByMyTeam = c.byMyTeam;
        // Both teams get the same score, so a row holds whichever team's score the rule looks at.
        t->teamScores[0] = t->teamScores[1] = c.score;
        t->changePlayerHandFrameTo("1", true);
        auto place = part(*t, "truco_button", t->playerHand);
        ASSERT_TRUE(place) << c.type;
        // The clip in the frame only marks a place. The real button is moved onto its coordinates,
        // so the marker itself must stay unseen.
        EXPECT_FALSE(place->visible()) << c.type;
        auto truco = handButton(*t, "real_truco_button");
        EXPECT_EQ(!parked(*t, "real_truco_button"), c.offered) << c.type << " " << c.level;
        if (c.offered) {
            EXPECT_EQ(truco->x(), place->x()) << c.type;
            EXPECT_EQ(truco->y(), place->y()) << c.type;
        }
        EXPECT_TRUE(parked(*t, "real_accept_button")) << c.type;
        EXPECT_TRUE(parked(*t, "real_runaway_button")) << c.type;
        // Without buttons everything waits out of view.
        t->changePlayerHandFrameTo("3", false);
        EXPECT_TRUE(parked(*t, "real_truco_button")) << c.type;
        // The frame label joins the orientation and the number passed in, here "landscape" and
        // "3".
        EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape3") << c.type;
    }
}

TEST_F(TrucoButtonsTest, AnAnswerOffersAcceptRunAndTheRaiseOrCentresThemWithoutARaise) {
    // The raise is missing for two separate reasons: 12 is the highest value, and the hand of
    // eleven takes no calls at any level.
    const struct {
        unsigned level;
        bool eleven;
        bool raise;
    } cases[] = {{3, false, true}, {12, false, false}, {1, true, false}};
    for (const auto& c : cases) {
        auto t = openTruco("TRUCO", "GALERA");
        giveUser(*t, {"o04a04", "c07a07", "p01a01"});
        t->trucoLevel = c.level;
        t->isInElevenHand = c.eleven;
        t->changePlayerHandFrameTo("2", true);
        EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape2");
        auto accept = handButton(*t, "real_accept_button");
        auto run = handButton(*t, "real_runaway_button");
        auto acceptPlace = part(*t, "accept_button", t->playerHand);
        auto runPlace = part(*t, "runaway_button", t->playerHand);
        ASSERT_TRUE(accept && run && acceptPlace && runPlace);
        EXPECT_EQ(accept->y(), acceptPlace->y());
        EXPECT_EQ(run->y(), runPlace->y());
        if (c.raise) {
            EXPECT_EQ(accept->x(), acceptPlace->x());
            EXPECT_EQ(run->x(), runPlace->x());
            EXPECT_EQ(handButton(*t, "real_truco_button")->x(), part(*t, "truco_button", t->playerHand)->x());
        } else {
            // Without a raise the two answers leave their markers for fixed centred places. These
            // are the landscape ones; portrait has its own pair.
            EXPECT_EQ(accept->x(), 447);
            EXPECT_EQ(run->x(), 590);
            EXPECT_TRUE(parked(*t, "real_truco_button"));
        }
        // The answer labels are frames named after the locale.
        EXPECT_EQ(label(part(*t, "texto", accept)), "_pt_BR");
        EXPECT_TRUE(part<pf::DisplayObject>(*t, "doWhat", t->playerHand)->visible());
        // A touch on a card while the call waits only says what to do.
        press(t->hands["SOUTH"][0]);
        EXPECT_EQ(shownMessage(*t), messageOf("trucoNeedTakeAction"));
        t->changePlayerHandFrameTo("2", false);
        EXPECT_TRUE(parked(*t, "real_accept_button"));
        EXPECT_FALSE(part<pf::DisplayObject>(*t, "doWhat", t->playerHand)->visible());
        // The earlier message has to go first, or the check for an empty one below would read it.
        t->hideErrorMessage();
        press(t->hands["SOUTH"][0]);
        EXPECT_EQ(shownMessage(*t), "");
    }
}

TEST_F(TrucoButtonsTest, InPortraitTheCentredAnswersStandAtTheirPortraitPlaces) {
    portrait();
    auto t = openTruco("TRUCOMINEIRO", "GALERA");
    // The hand of eleven takes the raise away, and that is what brings the centred layout.
    t->isInElevenHand = true;
    t->changePlayerHandFrameTo("2", true);
    EXPECT_EQ(handButton(*t, "real_accept_button")->x(), -185);
    EXPECT_EQ(handButton(*t, "real_runaway_button")->x(), 14);
}

TEST_F(TrucoButtonsTest, TheTrucoLabelNamesTheNextRaiseAndTheEnglishFirstCall) {
    // The label names the value the call would raise to, so it depends on the game as well as the
    // level: 6 leads to "9+" in TRUCO and to "10+" in TRUCOMINEIRO. The first call alone differs
    // between the languages.
    const struct {
        const char* type;
        unsigned level;
        const char* portuguese;
        const char* english;
    } cases[] = {{"TRUCO", 1, "truco", "3+"},        {"TRUCO", 3, "6+", "6+"},
                 {"TRUCO", 6, "9+", "9+"},           {"TRUCO", 9, "12+", "12+"},
                 {"TRUCOMINEIRO", 2, "truco", "4+"}, {"TRUCOMINEIRO", 4, "6+", "6+"},
                 {"TRUCOMINEIRO", 6, "10+", "10+"},  {"TRUCOMINEIRO", 10, "12+", "12+"}};
    for (const auto& c : cases) {
        // Set again on each pass, since the one before ended in English.
        useLocale("_pt_BR");
        auto t = openTruco(c.type, "GALERA");
        t->trucoLevel = c.level;
        t->updateTrucoButton();
        EXPECT_EQ(trucoLabel(*t), c.portuguese) << c.type << " " << c.level;
        // The label is written by updateTrucoButton() and must also survive a change of frame, so
        // it is read after both.
        t->changePlayerHandFrameTo("1", true);
        EXPECT_EQ(trucoLabel(*t), c.portuguese) << c.type << " " << c.level;
        useLocale("_en_US");
        t->updateTrucoButton();
        EXPECT_EQ(trucoLabel(*t), c.english) << c.type << " " << c.level;
        // Frame 3 parks the button and frame 1 brings it back; the English label has to be there
        // again on its return.
        t->changePlayerHandFrameTo("3", false);
        t->changePlayerHandFrameTo("1", true);
        EXPECT_EQ(trucoLabel(*t), c.english) << c.type << " " << c.level;
    }
}

TEST_F(TrucoButtonsTest, TheFirstCallLabelAndTheAnswerLabelsFollowTheLocale) {
    useLocale("_en_US");
    auto paulista = openTruco("TRUCO", "GALERA");
    auto mineiro = openTruco("TRUCOMINEIRO", "GALERA");
    paulista->setTrucoBtnText();
    mineiro->setTrucoBtnText();
    EXPECT_EQ(trucoLabel(*paulista), "3+");
    EXPECT_EQ(trucoLabel(*mineiro), "4+");
    useLocale("_pt_BR");
    paulista->setTrucoBtnText();
    mineiro->setTrucoBtnText();
    EXPECT_EQ(trucoLabel(*paulista), "truco");
    EXPECT_EQ(trucoLabel(*mineiro), "truco");
    // For a locale without labels of its own the two kinds of button fall back differently: the
    // answers turn to "_en_US", while the truco button keeps the word "truco" and not "3+".
    useLocale("_de_DE");
    paulista->setTrucoBtnText();
    EXPECT_EQ(label(part(*paulista, "texto", handButton(*paulista, "real_accept_button"))), "_en_US");
    EXPECT_EQ(label(part(*paulista, "texto", handButton(*paulista, "real_runaway_button"))), "_en_US");
    EXPECT_EQ(trucoLabel(*paulista), "truco");
}

TEST_F(TrucoButtonsTest, ATrucoPressAsksForTheCallWhenItsAnimationEnds) {
    auto t = online("TRUCO");
    // Both flags start true so that finding them false at the end shows the press cleared them.
    t->canSave = true;
    t->inTruco = true;
    t->changePlayerHandFrameTo("1", true);
    click(handButton(*t, "real_truco_button"));
    // Nothing goes out at the click itself; the request waits for the press animation, which the
    // next step lets finish.
    EXPECT_TRUE(sent("onTrucoButtonClicked").empty());
    advance(400);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked"));
    EXPECT_EQ(sent("onTrucoButtonClicked"), (std::vector<std::string>{"RAISE"}));
    EXPECT_FALSE(t->canSave);
    EXPECT_FALSE(t->inTruco);
    // After the own call the hand waits in frame 3, without buttons, until the other team answers.
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape3");
    EXPECT_TRUE(parked(*t, "real_truco_button"));
}

TEST_F(TrucoButtonsTest, ATrucoCallInTheHandOfElevenIsRefusedAtTheTable) {
    auto t = online("TRUCO");
    // The button must be brought into view while the hand is still an ordinary one. With
    // isInElevenHand already set, the frame change would park it and there would be nothing to
    // press.
    t->isInElevenHand = false;
    t->changePlayerHandFrameTo("1", true);
    t->isInElevenHand = true;
    click(handButton(*t, "real_truco_button"));
    advance(400);
    EXPECT_EQ(shownMessage(*t), messageOf("cantCallTruco"));
    // The round trip gives anything already sent time to arrive, so an empty record means that
    // nothing was sent and not that it is still on its way.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(sent("onTrucoButtonClicked").empty());
    // A refused call leaves the user on the playing frame, with the turn still to be played.
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape1");
}

TEST_F(TrucoButtonsTest, ATutorialThatBlocksTheTrucoButtonTakesNoPress) {
    auto t = online("TRUCO");
    t->changePlayerHandFrameTo("1", true);
    // This flag is the one difference from the press that sends RAISE, so it alone accounts for
    // the silence.
    t->isTrucoButtonBlockedForTutorial = true;
    click(handButton(*t, "real_truco_button"));
    advance(400);
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_TRUE(sent("onTrucoButtonClicked").empty());
}

TEST_F(TrucoButtonsTest, AnswersCarryTheCallIdOnlyWhenOneIsKnown) {
    auto t = online("TRUCO");
    opponentCalled(*t, 3);
    tell(*t, "setTrucoCallId", {5});
    t->changePlayerHandFrameTo("2", true);
    click(handButton(*t, "real_accept_button"));
    advance(400);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked"));
    // Zero stands for no known call. The answer then goes out as plain "RUNAWAY", where the id 5
    // gave "ACCEPT,5".
    tell(*t, "setTrucoCallId", {0});
    // The first answer moved the hand to another frame, so the answers have to be put up again
    // before the second press.
    t->changePlayerHandFrameTo("2", true);
    click(handButton(*t, "real_runaway_button"));
    advance(400);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked", 2));
    EXPECT_EQ(sent("onTrucoButtonClicked"), (std::vector<std::string>{"ACCEPT,5", "RUNAWAY"}));
}

TEST_F(TrucoButtonsTest, AcceptingMovesTheHandToPlayOrToWaitAndRunningToPlay) {
    auto t = online("TRUCO");
    opponentCalled(*t, 3);
    // After an acceptance the turn decides the frame: 1 to play when it is the user's, 3 to wait
    // when it is not.
    t->isMyturn = true;
    t->changePlayerHandFrameTo("2", true);
    click(handButton(*t, "real_accept_button"));
    advance(400);
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape1");
    t->isMyturn = false;
    t->changePlayerHandFrameTo("2", true);
    click(handButton(*t, "real_accept_button"));
    advance(400);
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape3");
    // isMyturn is still false here, yet running leads to frame 1: unlike accepting, it does not
    // look at the turn.
    t->changePlayerHandFrameTo("2", true);
    click(handButton(*t, "real_runaway_button"));
    advance(400);
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape1");
    EXPECT_FALSE(t->inTruco);
    // The hand of eleven's own acceptance sends nothing.
    t->onAccept();
    // The three presses above account for three calls. A fourth from onAccept() would have arrived
    // by the end of the round trip.
    EXPECT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked", 3));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(sent("onTrucoButtonClicked").size(), 3u);
}

TEST_F(TrucoButtonsTest, ARunPressTakesTheOtherAnswersAwayAndTheTimerRunsAway) {
    auto t = online("TRUCO");
    opponentCalled(*t, 3);
    t->changePlayerHandFrameTo("2", true);
    // The three clicks come with no time between them, before the first animation can end, so only
    // the first may count.
    click(handButton(*t, "real_runaway_button"));
    click(handButton(*t, "real_accept_button"));
    click(handButton(*t, "real_truco_button"));
    advance(400);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked"));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(sent("onTrucoButtonClicked"), (std::vector<std::string>{"RUNAWAY"}));
    // Called directly, as when the time to answer is up; it sends the run without any press.
    t->onRunawayTime();
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked", 2));
    EXPECT_EQ(sent("onTrucoButtonClicked")[1], "RUNAWAY");
}

// ---------------------------------------------------------------- the Spanish dialog

TEST_F(TrucoButtonsTest, TheFirstRoundOffersEnvidoOrFlorBesideTheTruco) {
    auto t = online("TRUCOESPANHOL");
    // The letter is the suit and the digits the value: two cards of suit e and one of c make an
    // envido pair but no flor.
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    showChoice(*t);
    ASSERT_TRUE(dialogUp(*t));
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "4_buttons");
    const std::vector<std::string> envido = {"Trucar/laranja", "Envido/turquesa", "Real envido/verde3",
                                             "Falta envido/verde2"};
    // Builds the expected "text/colour" entries with the table's own translation, so the test does
    // not depend on the wording. bgs needs at least as many entries as keys, since both are read
    // by the same index.
    auto withLabels = [&](std::vector<std::string> keys, std::vector<std::string> bgs) {
        std::vector<std::string> out;
        for (size_t i = 0; i < keys.size(); ++i) out.push_back(t->trucoEspanholText(keys[i]) + "/" + bgs[i]);
        return out;
    };
    EXPECT_EQ(dialogButtons(*t), withLabels({"trucar", "envido", "realEnvido", "faltaEnvido"},
                                            {"laranja", "turquesa", "verde3", "verde2"}));
    EXPECT_EQ(label(part(*t, "icon", part(*t, "button_3", t->spanishDialog))), "realenvido");
    EXPECT_TRUE(part<pf::TextField>(*t, "text_dual", part(*t, "button_3", t->spanishDialog))->visible());
    // Three of a suit: flor.
    giveUser(*t, {"e07a07", "e05a05", "e12a12"});
    showChoice(*t);
    // A flor takes the place of all three envido calls, which leaves two buttons instead of four.
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "2_buttons");
    EXPECT_EQ(dialogButtons(*t), withLabels({"trucar", "flor"}, {"laranja", "magenta"}));
    // Once a card is played, a truco is called or the envido is over, only the truco is left.
    for (int variant = 0; variant < 3; ++variant) {
        // Hand, level and flag are all restored on each pass, so that every variant closes the
        // envido for its own reason only and not through what the pass before left behind.
        giveUser(*t, {"e07a07", "e05a05", "c12a12"});
        t->trucoLevel = 1;
        t->envidoAlreadyPlayed = false;
        // Two cards in hand mean that one has been played, which is enough to close the envido.
        if (variant == 0) t->hands["SOUTH"].pop_back();
        if (variant == 1) t->trucoLevel = 2;
        if (variant == 2) t->envidoAlreadyPlayed = true;
        showChoice(*t);
        EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "1_button") << variant;
        EXPECT_EQ(dialogButtons(*t).size(), 1u) << variant;
    }
}

TEST_F(TrucoButtonsTest, TheSingleTrucoButtonReadsTheNextCall) {
    // The button names the call above the current level: at 1 it offers the truco, at 2 the
    // retruco, at 3 the vale 4. Text and icon are checked apart, because the icon changes to "3+"
    // and "4+" while the text uses words.
    const struct {
        unsigned level;
        const char* text;
        const char* icon;
    } cases[] = {{1, "trucar", "trucar"}, {2, "retruco", "3+"}, {3, "vale 4", "4+"}};
    for (const auto& c : cases) {
        auto t = openTruco("TRUCOESPANHOL", "GALERA");
        t->trucoLevel = c.level;
        // With the envido over, the truco is the one call left, which gives the single-button
        // layout.
        t->envidoAlreadyPlayed = true;
        showChoice(*t);
        EXPECT_EQ(dialogButtons(*t), (std::vector<std::string>{std::string(c.text) + "/laranja"})) << c.level;
        EXPECT_EQ(label(part(*t, "icon", part(*t, "button_1", t->spanishDialog))), c.icon) << c.level;
    }
}

TEST_F(TrucoButtonsTest, AfterValeCuatroNoCallIsLeftAndTheDialogStaysAway) {
    auto t = openTruco("TRUCOESPANHOL", "GALERA");
    t->trucoLevel = 4;
    showChoice(*t);
    // At level 4 there is nothing to raise to, so the dialog stays hidden rather than opening
    // without buttons.
    EXPECT_FALSE(t->spanishDialog->visible());
}

TEST_F(TrucoButtonsTest, TheOtherTeamsTrucoIsAnsweredWithTheRaiseTheEngineTakes) {
    // Levels 2 and 3 can still be raised, so a third button stands between accepting and refusing.
    // Level 4 is the top and leaves just those two.
    const struct {
        unsigned level;
        const char* frame;
        size_t buttons;
        const char* object;
        const char* message;
    } cases[] = {{2, "3_buttons_answer", 3, "truco", "truco"},
                 {3, "3_buttons_answer", 3, "retruco", "retruco"},
                 {4, "2_buttons_answer", 2, "vale4", "valeQuatro"}};
    for (const auto& c : cases) {
        auto t = openTruco("TRUCOESPANHOL", "GALERA");
        opponentCalled(*t, c.level);
        showAnswer(*t);
        EXPECT_EQ(t->spanishDialog->currentFrameLabel(), c.frame) << c.level;
        auto buttons = dialogButtons(*t);
        ASSERT_EQ(buttons.size(), c.buttons) << c.level;
        // Accept comes first and refuse last whatever the number of buttons, so a raise can only
        // stand between them.
        EXPECT_EQ(buttons.front(), t->trucoEspanholText("aceito") + "/verde") << c.level;
        EXPECT_EQ(buttons.back(), t->trucoEspanholText("recuso") + "/vermelho") << c.level;
        EXPECT_EQ(text(*t, "play_text", t->spanishDialog), t->trucoEspanholText(c.message)) << c.level;
        auto avatar = part(*t, "avatar", t->spanishDialog);
        EXPECT_EQ(avatar->currentFrameLabel(), "truco");
        EXPECT_EQ(label(part(*t, "obj", part(*t, "gaucho", avatar))), c.object);
        EXPECT_EQ(text(*t, "play_title", t->spanishDialog), GameScreen::getString("playerAsked", {"bia"}));
        // A truco avatar shows no points.
        EXPECT_EQ(text(*t, "play_value", t->spanishDialog), "");
    }
}

TEST_F(TrucoButtonsTest, AnOpenValeCuatroIsNeverOfferedAsACall) {
    // After a vote, the dialog shows as a choice while the other team's vale cuatro is open: the
    // engine would refuse a call at vale cuatro, so the answers are offered instead.
    auto t = online("TRUCOESPANHOL");
    opponentCalled(*t, 4);
    // The user holds the turn, and that is why the dialog comes back once the vote has ended.
    t->currentPlayerPosition = "SOUTH";
    tell(*t, "onEndFriendlyPropose", {"p2", pf::Value(pf::Map::make({{"p1", "ana"}})), "p1", "bia"});
    advance(400);
    // While the vote runs only the open vale cuatro may be answered.
    t->updateSpanishDialog(true);
    advance(400);
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "2_buttons_answer");
    tell(*t, "onEndFriendlyFinished", {false});
    advance(400);
    ASSERT_TRUE(dialogUp(*t));
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "2_buttons_answer");
    EXPECT_EQ(dialogButtons(*t), (std::vector<std::string>{t->trucoEspanholText("aceito") + "/verde",
                                                           t->trucoEspanholText("recuso") + "/vermelho"}));
    tapDialog(*t, 1);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked"));
    // No call id was set on this table, so the answer goes out without a number.
    EXPECT_EQ(sent("onTrucoButtonClicked"), (std::vector<std::string>{"ACCEPT"}));
    // The answer is given: asked to show again before the call is settled, the dialog offers nothing.
    showChoice(*t);
    EXPECT_FALSE(t->spanishDialog->visible());
    // Below vale cuatro an open call shown as a choice offers its raise, which answers it too.
    auto other = online("TRUCOESPANHOL");
    opponentCalled(*other, 3);
    // Closes the envido, so that the raise is the only button the choice can hold.
    other->envidoAlreadyPlayed = true;
    showChoice(*other);
    EXPECT_EQ(other->spanishDialog->currentFrameLabel(), "1_button");
    EXPECT_EQ(dialogButtons(*other), (std::vector<std::string>{"vale 4/laranja"}));
}

TEST_F(TrucoButtonsTest, AnAnsweredTrucoShownAsAChoiceOffersItsRaiseAndTheNextCallItsAnswers) {
    auto t = online("TRUCOESPANHOL");
    opponentCalled(*t, 2);
    t->envidoAlreadyPlayed = true;
    showAnswer(*t);
    tapDialog(*t, 1);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked"));
    // The partner's answer is still awaited: shown as a choice, the dialog offers the raise to retruco.
    showChoice(*t);
    // An accepted truco at level 2 still has a raise above it, so the dialog returns. An accepted
    // vale cuatro has none, and there it stays hidden.
    ASSERT_TRUE(dialogUp(*t));
    EXPECT_EQ(dialogButtons(*t), (std::vector<std::string>{"retruco/laranja"}));
    // The other team raises: a new call, a new answer.
    opponentCalled(*t, 3);
    // The answer given at level 2 must not count for level 3, or the user could not reply to the
    // retruco.
    showAnswer(*t);
    ASSERT_TRUE(dialogUp(*t));
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "3_buttons_answer");
}

TEST_F(TrucoButtonsTest, AfterAVoteOnAnotherSeatsTurnTheDialogStaysAwayWithACallOpen) {
    auto t = online("TRUCOESPANHOL");
    opponentCalled(*t, 2);
    t->envidoAlreadyPlayed = true;
    // With the turn at WEST the end of the vote must not bring the dialog back, although the call
    // is still open.
    t->currentPlayerPosition = "WEST";
    showAnswer(*t);
    tell(*t, "onEndFriendlyPropose", {"p2", pf::Value(pf::Map::make({{"p1", "ana"}})), "p1", "bia"});
    advance(400);
    EXPECT_FALSE(t->spanishDialog->visible());
    tell(*t, "onEndFriendlyFinished", {false});
    advance(400);
    EXPECT_FALSE(t->spanishDialog->visible());
    // The dialog went away without an answer in the user's name.
    EXPECT_TRUE(sent("onTrucoButtonClicked").empty());
}

TEST_F(TrucoButtonsTest, AnotherSeatsTurnOnlyParksTheButtons) {
    // The Spanish answer dialog stays up for the user's answer.
    auto spanish = online("TRUCOESPANHOL");
    opponentCalled(*spanish, 2);
    spanish->envidoAlreadyPlayed = true;
    showAnswer(*spanish);
    ASSERT_TRUE(dialogUp(*spanish));
    tell(*spanish, "setCurrentPlayer", {"WEST"});
    advance(400);
    // The user owes an answer whoever holds the turn, so the change of turn must leave this dialog
    // and its layout alone.
    EXPECT_TRUE(dialogUp(*spanish));
    EXPECT_EQ(spanish->spanishDialog->currentFrameLabel(), "3_buttons_answer");
    // The paulista panel keeps its answer frame and prompt; its buttons go to their parking place.
    auto t = online("TRUCO");
    giveUser(*t, {"o04a04", "c07a07", "p01a01"});
    t->trucoLevel = 3;
    t->changePlayerHandFrameTo("2", true);
    // The buttons have to be on the panel beforehand, or finding them parked later would prove
    // nothing.
    ASSERT_FALSE(parked(*t, "real_accept_button"));
    tell(*t, "setCurrentPlayer", {"WEST"});
    advance(400);
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape2");
    for (const char* b : {"real_truco_button", "real_accept_button", "real_runaway_button"})
        EXPECT_TRUE(parked(*t, b)) << b;
    EXPECT_TRUE(part<pf::DisplayObject>(*t, "doWhat", t->playerHand)->visible());
}

TEST_F(TrucoButtonsTest, WhileAVoteRunsNoCallIsOffered) {
    auto t = online("TRUCOESPANHOL");
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    // This hand would otherwise bring up the four-button choice, so the running vote alone keeps
    // the dialog away.
    t->isVotationRunning = true;
    showChoice(*t);
    EXPECT_FALSE(t->spanishDialog->visible());
    EXPECT_FALSE(t->canPlayEnvido());
}

TEST_F(TrucoButtonsTest, EnvidoAnswersClimbWithTheCall) {
    // The codes follow the buttons from left to right: 2 accepts, 1 refuses, and those between are
    // the higher calls still open. An envido at level 4 can be answered with 5 or 6, level 5 only
    // with 6, and level 6 with no raise.
    const struct {
        unsigned level;
        const char* frame;
        std::vector<int> codes;
    } cases[] = {{4, "4_buttons_answer", {2, 5, 6, 1}},
                 {5, "3_buttons_answer", {2, 6, 1}},
                 {6, "2_buttons_answer", {2, 1}}};
    for (const auto& c : cases) {
        auto t = online("TRUCOESPANHOL");
        giveUser(*t, {"e07a07", "e05a05", "c12a12"});
        t->opponentAskEnvido = true;
        t->envidoLevel = c.level;
        // 32 is what this hand is worth, 7 + 5 + 20, and the dialog writes it beside the name of
        // the call.
        t->envidoHandValue = 32;
        showAnswer(*t);
        EXPECT_EQ(t->spanishDialog->currentFrameLabel(), c.frame) << c.level;
        const std::string call = TrucoGameScreen::getPlayName(static_cast<int>(c.level));
        EXPECT_EQ(text(*t, "play_text", t->spanishDialog), t->trucoEspanholText(call));
        EXPECT_EQ(text(*t, "play_value", t->spanishDialog),
                  GameScreen::getString("playValue", {t->trucoEspanholText(call), "32"}));
        EXPECT_EQ(part(*t, "avatar", t->spanishDialog)->currentFrameLabel(), "envido");
        // The two envido cards show their marks with the points.
        EXPECT_TRUE(t->hands["SOUTH"][0]->cardMeldMark()->visible());
        // The third card is of another suit and adds nothing to the envido, so it stays unmarked.
        EXPECT_FALSE(t->hands["SOUTH"][2]->cardMeldMark()->visible());
        EXPECT_EQ(dialogButtons(*t).size(), c.codes.size());
        for (size_t i = 0; i < c.codes.size(); ++i) {
            // Each press is taken once the dialog shows again.
            showAnswer(*t);
            // i counts from 0 and the buttons from 1, so the code at index 0 belongs to button_1.
            tapDialog(*t, static_cast<int>(i) + 1);
        }
        ASSERT_TRUE(waitForCalls("TrucoController.onEnvidoButtonClickedMobile", c.codes.size()));
        std::vector<std::string> codes;
        for (int code : c.codes) codes.push_back(std::to_string(code));
        EXPECT_EQ(sent("onEnvidoButtonClickedMobile"), codes) << c.level;
        // Clears the record, so that the next level is compared with its own calls alone.
        server.clearCalls();
    }
}

TEST_F(TrucoButtonsTest, WithFlorTheUserAnswersAnEnvidoWithTheFlor) {
    auto t = online("TRUCOESPANHOL");
    // Three cards of suit o make a flor.
    giveUser(*t, {"o01a01", "o06a06", "o03a03"});
    t->opponentAskEnvido = true;
    t->envidoLevel = 5;
    showAnswer(*t);
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "3_buttons_answer");
    // At this level a hand without flor could raise to the falta envido; here the flor stands in
    // that place.
    EXPECT_EQ(dialogButtons(*t), (std::vector<std::string>{t->trucoEspanholText("aceito") + "/verde",
                                                           t->trucoEspanholText("flor") + "/magenta",
                                                           t->trucoEspanholText("recuso") + "/vermelho"}));
    tapDialog(*t, 2);
    ASSERT_TRUE(waitForCalls("TrucoController.onFlorButtonClickedMobile"));
    // The flor goes out as code 7 through its own request, although the call it answers was an
    // envido.
    EXPECT_EQ(sent("onFlorButtonClickedMobile"), (std::vector<std::string>{"7"}));
    EXPECT_TRUE(sent("onEnvidoButtonClickedMobile").empty());
}

TEST_F(TrucoButtonsTest, AFlorWithoutAFlorToAnswerItCanOnlyBeRefused) {
    auto t = online("TRUCOESPANHOL");
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    t->opponentAskFlor = true;
    t->florLevel = 7;
    // Read before the dialog is updated, as a flor answer leaves the title as it was.
    const std::string title = text(*t, "play_title", t->spanishDialog);
    showAnswer(*t);
    EXPECT_EQ(t->spanishDialog->currentFrameLabel(), "2_buttons_answer");
    EXPECT_EQ(text(*t, "play_title", t->spanishDialog), title);
    auto accept = part(*t, "button_1", t->spanishDialog);
    // The accept button keeps its place but is turned off: grey frame, no mouse, and its colours
    // at half strength.
    EXPECT_EQ(label(part(*t, "bg_color", accept)), "disabled");
    EXPECT_FALSE(accept->mouseEnabled());
    EXPECT_DOUBLE_EQ(accept->colorTransform().redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(accept->colorTransform().blueMultiplier, 0.5);
    // The tap on the disabled button must send nothing, so the single "1" recorded below comes
    // from the refusal after it.
    tapDialog(*t, 1);
    tapDialog(*t, 2);
    ASSERT_TRUE(waitForCalls("TrucoController.onFlorButtonClickedMobile"));
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(sent("onFlorButtonClickedMobile"), (std::vector<std::string>{"1"}));
    // With no flor the cards carry no flor marks, and the envido pair is not marked either.
    EXPECT_FALSE(t->hands["SOUTH"][0]->cardMeldMark()->visible());
    // Shown again, a button is whole again.
    t->opponentAskFlor = false;
    // With the flor call gone and the envido closed, button_1 becomes the truco button. The clip
    // is the same one, so its mouse and colours have to be restored.
    t->envidoAlreadyPlayed = true;
    showChoice(*t);
    accept = part(*t, "button_1", t->spanishDialog);
    EXPECT_TRUE(accept->mouseEnabled());
    EXPECT_DOUBLE_EQ(accept->colorTransform().redMultiplier, 1);
}

TEST_F(TrucoButtonsTest, FlorAnswersClimbWithTheCallAndRefusingSendsOne) {
    // As with the envido, each step up removes one raise: level 7 leaves two, 8 leaves one, and 9
    // leaves only accepting and refusing.
    const struct {
        unsigned level;
        const char* frame;
        std::vector<std::string> bgs;
    } cases[] = {{7, "4_buttons_answer", {"verde", "magenta2", "magenta3", "vermelho"}},
                 {8, "3_buttons_answer", {"verde", "magenta3", "vermelho"}},
                 {9, "2_buttons_answer", {"verde", "vermelho"}}};
    for (const auto& c : cases) {
        auto t = online("TRUCOESPANHOL");
        giveUser(*t, {"o01a01", "o06a06", "o03a03"});
        t->opponentAskFlor = true;
        t->florLevel = c.level;
        // The flor of this hand: 1 + 6 + 3 + 20 = 30.
        t->florHandValue = 30;
        const std::string title = text(*t, "play_title", t->spanishDialog);
        showAnswer(*t);
        EXPECT_EQ(t->spanishDialog->currentFrameLabel(), c.frame) << c.level;
        // A flor answer names no caller: the title keeps what it showed.
        EXPECT_EQ(text(*t, "play_title", t->spanishDialog), title) << c.level;
        std::vector<std::string> bgs;
        // Looks at all four places and keeps the visible ones, so a button left showing from a
        // wider layout would be caught.
        for (int i = 1; i <= 4; ++i)
            if (auto b = part(*t, "button_" + std::to_string(i), t->spanishDialog); b->visible())
                bgs.push_back(label(part(*t, "bg_color", b)));
        EXPECT_EQ(bgs, c.bgs) << c.level;
        EXPECT_EQ(text(*t, "play_value", t->spanishDialog),
                  GameScreen::getString("playValue",
                                        {t->trucoEspanholText(TrucoGameScreen::getPlayName(c.level)), "30"}));
        // The refusal is the last visible button, so its number is the count of colours: 4 at
        // level 7, but 2 at level 9.
        tapDialog(*t, static_cast<int>(c.bgs.size()));
        ASSERT_TRUE(waitForCalls("TrucoController.onFlorButtonClickedMobile"));
        EXPECT_EQ(sent("onFlorButtonClickedMobile"), (std::vector<std::string>{"1"})) << c.level;
        server.clearCalls();
    }
}

TEST_F(TrucoButtonsTest, ASpanishPressIsTakenOnceUntilTheDialogShowsAgain) {
    auto t = online("TRUCOESPANHOL");
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    showChoice(*t);
    auto envido = part(*t, "button_2", t->spanishDialog);
    // The first click blocks the dialog at once, before its animation ends. The second click and
    // the one on the truco button therefore find it blocked.
    click(envido);
    click(envido);
    click(part(*t, "button_1", t->spanishDialog));
    EXPECT_TRUE(t->isPlayButtonBlocked);
    advance(600);
    ASSERT_TRUE(waitForCalls("TrucoController.onEnvidoButtonClickedMobile"));
    ASSERT_TRUE(server.roundTrip(ml));
    // 4 is the code of the plain envido, the second button.
    EXPECT_EQ(sent("onEnvidoButtonClickedMobile"), (std::vector<std::string>{"4"}));
    EXPECT_TRUE(sent("onTrucoButtonClicked").empty());
    EXPECT_FALSE(t->spanishDialog->visible());
    showChoice(*t);
    // Showing the dialog is what lifts the block; without that the user's next call would be lost.
    EXPECT_FALSE(t->isPlayButtonBlocked);
}

TEST_F(TrucoButtonsTest, ASpanishTrucoCallHidesTheDialogAndAsksForTheCall) {
    auto t = online("TRUCOESPANHOL");
    t->envidoAlreadyPlayed = true;
    t->canSave = true;
    showChoice(*t);
    tapDialog(*t, 1);
    ASSERT_TRUE(waitForCalls("TrucoController.onTrucoButtonClicked"));
    EXPECT_EQ(sent("onTrucoButtonClicked"), (std::vector<std::string>{"RAISE"}));
    EXPECT_FALSE(t->canSave);
    EXPECT_FALSE(t->spanishDialog->visible());
    // The Spanish table has hand frames of its own, marked "_esp", and rests in the first one
    // after a call, where the paulista table goes to frame 3.
    EXPECT_EQ(t->playerHand->currentFrameLabel(), "landscape1_esp");
}

TEST_F(TrucoButtonsTest, TheTurnComesBackAfterTheResults) {
    auto t = online("TRUCOESPANHOL");
    // Leaves the truco as the one call to offer, so there is something for the dialog to show when
    // the turn returns.
    t->envidoAlreadyPlayed = true;
    t->currentPlayerPosition = "WEST";
    t->handlePlayerTurn();
    advance(400);
    EXPECT_FALSE(t->spanishDialog->visible());
    t->currentPlayerPosition = "SOUTH";
    t->handlePlayerTurn();
    advance(400);
    EXPECT_TRUE(dialogUp(*t));
}

// ---------------------------------------------------------------- points and marks

TEST_F(TrucoButtonRulesTest, EnvidoAndFlorPointsOfTheUsersHand) {
    // Two cards of a suit give their sum plus 20, and values from 10 up count nothing: 7 + 5 + 20
    // = 32, but 12 and 13 give just 20. With three of a suit the envido takes the best two, 6 + 3
    // + 20 = 29, and the flor all three, 30. Without a pair the highest card counts alone, so 11,
    // 4 and 2 give 4.
    const struct {
        std::vector<std::string> cards;
        unsigned envido, flor;
    } cases[] = {
        {{"e07a07", "e05a05", "c12a12"}, 32, 0}, {{"o01a01", "o06a06", "o03a03"}, 29, 30},
        {{"e11a11", "c04a04", "p02a02"}, 4, 0},  {{"p12a12", "p13a13", "o03a03"}, 20, 0},
        {{"e10a10", "c11a11", "p12a12"}, 0, 0},
    };
    auto t = openTruco("TRUCOESPANHOL", "GALERA");
    for (const auto& c : cases) {
        giveUser(*t, c.cards);
        EXPECT_EQ(t->calculateEnvidoValue(), c.envido) << c.cards[0];
        EXPECT_EQ(t->calculateFlorValue(), c.flor) << c.cards[0];
    }
    // A card already played this round still counts: the hand is the one dealt.
    giveUser(*t, {"o01a01", "o06a06"});
    auto played = std::make_shared<Card>(t->gameType);
    played->setValue("o03a03");
    // The name is the seat, so the card counts towards the hand that SOUTH was dealt.
    played->setName("SOUTH");
    t->discard.push_back(played);
    EXPECT_EQ(t->calculateFlorValue(), 30u);
    // Two cards in hand and the one in the discard make up the three that were dealt.
    EXPECT_EQ(t->getPlayerStartHand().size(), 3u);
    // With true a hand that has already played a card may still have its flor; with false it may
    // not.
    EXPECT_TRUE(t->canPlayFlor(true));
    EXPECT_FALSE(t->canPlayFlor(false));
}

TEST_F(TrucoButtonRulesTest, CardMarksShowTheFlorAndEnvidoCardsWithTheirPoints) {
    auto t = openTruco("TRUCOESPANHOL", "GALERA");
    // The 7 and the 12 of suit e are the envido pair, and the 5 of suit c is the odd card out.
    giveUser(*t, {"e07a07", "e12a12", "c05a05"});
    t->setupCardMark();
    auto& hand = t->hands["SOUTH"];
    EXPECT_EQ(hand[0]->cardMeldMark()->currentFrame(), 1);
    EXPECT_EQ(label(hand[0]->cardPoints()), "green");
    EXPECT_EQ(part<pf::TextField>(*t, "pts", hand[0]->cardPoints())->text(), "07");
    // The 12 belongs to the pair but is worth nothing, so its mark reads "0" and not its face
    // value.
    EXPECT_EQ(part<pf::TextField>(*t, "pts", hand[1]->cardPoints())->text(), "0");
    EXPECT_FALSE(hand[2]->cardMeldMark()->visible());
    EXPECT_FALSE(hand[2]->cardPoints()->visible());
    // The other team called flor: the envido pair is not marked.
    t->opponentAskFlor = true;
    t->setupCardMark();
    EXPECT_FALSE(hand[0]->cardMeldMark()->visible());
    // A flor: every card, magenta, the played one raised.
    giveUser(*t, {"o01a01", "o06a06"});
    auto played = std::make_shared<Card>(t->gameType);
    played->setValue("o03a03");
    played->setName("SOUTH");
    t->discard = {played};
    t->setupCardMark();
    // The mark has a frame for each kind: 1 for an envido card, 2 for a flor card.
    EXPECT_EQ(t->hands["SOUTH"][0]->cardMeldMark()->currentFrame(), 2);
    EXPECT_EQ(label(t->hands["SOUTH"][0]->cardPoints()), "magenta");
    EXPECT_EQ(label(played->cardPoints()), "magenta_up");
    EXPECT_EQ(part<pf::TextField>(*t, "pts", played->cardPoints())->text(), "03");
}

TEST_F(TrucoButtonRulesTest, EnvidoIsForTheFirstRoundOfAHandWithoutTruco) {
    auto t = openTruco("TRUCOESPANHOL", "GALERA");
    giveUser(*t, {"e07a07", "e05a05", "c12a12"});
    EXPECT_TRUE(t->canPlayEnvido());
    // Rounds count from 0, so 1 is the second. Being past the first round rules the envido out
    // even with the argument true.
    t->currentTurn = 1;
    EXPECT_FALSE(t->canPlayEnvido(true));
    t->currentTurn = 0;
    t->trucoLevel = 2;
    EXPECT_FALSE(t->canPlayEnvido(true));
    t->trucoLevel = 1;
    // A short hand stops the envido only without the argument; with true the card already played
    // is allowed for.
    t->hands["SOUTH"].pop_back();
    EXPECT_FALSE(t->canPlayEnvido());
    EXPECT_TRUE(t->canPlayEnvido(true));
    auto paulista = openTruco("TRUCO", "GALERA");
    // Three cards of one suit would serve for both calls in the Spanish game, so here it is the
    // game type alone that refuses them.
    giveUser(*paulista, {"e07a07", "e05a05", "e12a12"});
    EXPECT_FALSE(paulista->canPlayEnvido(true));
    EXPECT_FALSE(paulista->canPlayFlor(true));
}

}  // namespace
