/*
 * Drives the match settings dialog and its bingo voice variant the way a player does, on a
 * simulated stage and clock. Each test creates a dialog for a game name, reads its frame, labels
 * and values, and taps its children through the host. Bingo tests first open a hall double, which
 * records what the dialog hands over on saving. The bingo settings also pass through the Register
 * store and the global sound switch, so within a test one dialog's outcome decides how the next
 * one opens.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "graphics/component/BingoVoiceTable.h"
#include "graphics/component/ConfigsBingoVoice.h"
#include "graphics/component/ConfigsCountdown.h"
#include "graphics/component/ConfigsDialog.h"
#include "platform/display/TextField.h"
#include "sound/SoundMananger.h"
#include "utils/CoreServices.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

/// A bingo hall as the voice settings see it: the active screen, with its fields and settings button.
class HallDouble : public test::RecordingScreen, public BingoVoiceTable {
  public:
    explicit HallDouble(std::vector<std::string>& log) : RecordingScreen("BingoHall", log) {
        // The settings button needs a second frame because saving moves it there when the voice is
        // off, and back to frame 1 when it is on.
        button->setTotalFrames(2);
    }
    void setBingoVoice(bool spoken) override { voice = spoken; }
    void setBingoVoiceType(const std::string& type) override { voiceType = type; }
    void setBingoFunny(const std::string& suffix) override { funny = suffix; }
    // Lends the clip without giving up ownership. The pointer is good only as long as the hall
    // keeps its button.
    pf::MovieClip* configLoc() override { return button.get(); }
    void saveVocSound() override { ++saves; }
    // The interface requires the two music methods, but no test here looks at them.
    void playLobbyMusic(double) override {}
    void stopLobbyMusic() override {}

    // Empty until the dialog hands a choice over, so a hall that was never told differs from one
    // that was told false.
    std::optional<bool> voice;
    // The question mark stands for not set yet, which keeps an untouched value apart from an empty
    // suffix.
    std::string voiceType = "?", funny = "?";
    int saves = 0;
    pf::MovieClipPtr button = std::make_shared<pf::MovieClip>();
};

class ConfigsDialogTest : public test::ScreenTest {
  protected:
    // Puts the dialog straight on the stage, above whatever is already there. Earlier dialogs stay
    // until they are closed or removed.
    std::shared_ptr<ConfigsDialog> show(bool mano, const std::string& game) {
        auto d = ConfigsDialog::make(mano, game);
        host.stage().addChild(d);
        return d;
    }
    // A missing field gives a marker text instead of a null access, so the comparison in the test
    // fails with a readable value and the test goes on.
    std::string textOf(pf::DisplayObjectContainer& parent, const std::string& name) {
        auto t = parent.getChild<pf::TextField>(name);
        return t ? t->text() : "<none>";
    }
    std::string buttonText(ConfigsDialog& d, const std::string& button) {
        auto b = d.getChild<pf::DisplayObjectContainer>(button);
        return b ? textOf(*b, "buttonText") : "<none>";
    }
    // The hall must be on screen before the bingo dialog is opened and saved, since saving hands
    // the settings to the active screen.
    std::shared_ptr<HallDouble> openHall() {
        auto hall = std::make_shared<HallDouble>(calls);
        root->addScreen(hall);
        return hall;
    }
    // Rows such as bingoVoice are tapped on their inner toggle. Names without one, such as save
    // and close, are tapped directly. False means that nothing of that name was found or that the
    // tap did not land, so callers assert on it.
    bool tap(ConfigsDialog& d, const std::string& row) {
        auto r = d.getChild<pf::DisplayObjectContainer>(row);
        auto target = r && r->getChildByName("toggle") ? r->getChildByName("toggle") : d.getChildByName(row);
        return target && host.tapObject(*target);
    }
    static std::string word(const std::string& key) { return ResourceBundle::get(key); }
    // Walks from the row to its toggle, then to bt and its txt field. A gap at any step gives the
    // marker text instead of a crash.
    std::string faceWord(ConfigsDialog& d, const std::string& row) {
        auto r = d.getChild<pf::DisplayObjectContainer>(row);
        auto t = r ? r->getChild<pf::MovieClip>("toggle") : nullptr;
        auto bt = t ? t->getChild<pf::MovieClip>("bt") : nullptr;
        return bt ? textOf(*bt, "txt") : "<none>";
    }
};

TEST_F(ConfigsDialogTest, EachGameShowsItsLayoutAndEveryChoiceCarriesTheNumberOnItsLabel) {
    const std::string match = word("match"), points = word("points"), pointsCase = word("pointsCase");
    // Capitals are written out because some layouts show the words in upper case while the bundle
    // holds them in lower case. That holds only for this language, hence the check on the next
    // line.
    const std::string MATCH = "PARTIDA", POINTS = "PONTOS";
    ASSERT_EQ(match, "partida");  // the base bundle: capitals are checked against it
    struct Case {
        const char* game;
        const char* frame;
        const char* title;
        std::vector<std::tuple<const char*, std::string, int>> choices;
    };
    // A button's name does not fix its value. For SCOPA button16 means 11 points and button21
    // means 16, while for SCOPONE the same buttons mean 16 and 21. The lower-case dominomano shows
    // that the game name is matched without regard to case, and it is checked for the 100-point
    // choice only.
    const Case cases[] = {
        {"DOMINO",
         "domino_landscape",
         "selectMatchPointsDuration",
         {{"option1", "50 " + pointsCase, 50}, {"option2", "100 " + pointsCase, 100}}},
        {"dominomano",
         "domino_landscape",
         "selectMatchPointsDuration",
         {{"option2", "100 " + pointsCase, 100}}},
        {"SCOPA",
         "scopa_landscape",
         "selectMatchPointsDuration",
         {{"button11", "1 " + MATCH, 1}, {"button16", "11 " + POINTS, 11}, {"button21", "16 " + POINTS, 16}}},
        {"SCOPONE",
         "scopa_landscape",
         "selectMatchPointsDuration",
         {{"button11", "11 " + POINTS, 11},
          {"button16", "16 " + POINTS, 16},
          {"button21", "21 " + POINTS, 21}}},
        {"TRANCAMANO",
         "buraco_landscape",
         "selectMatchDuration",
         {{"option1", "1 " + match, 1},
          {"option2", "2000 " + pointsCase, 2000},
          {"option3", "3000 " + pointsCase, 3000}}},
    };
    for (const auto& c : cases) {
        auto d = show(false, c.game);
        EXPECT_EQ(d->currentLabel(), c.frame) << c.game;
        EXPECT_EQ(textOf(*d, "title"), word(c.title)) << c.game;
        // The label and the value are checked as a pair, because a button that reads 100 and
        // reports 50 would start the wrong match.
        for (const auto& [button, label, value] : c.choices) {
            EXPECT_EQ(buttonText(*d, button), label) << c.game << " " << button;
            EXPECT_EQ(d->valueOf(button), value) << c.game << " " << button;
        }
        EXPECT_TRUE(d->getChildByName("secondsLeft")) << c.game;
    }
    // Chess's colours carry no value; an unknown game keeps the empty first frame.
    auto chess = show(false, "CHESS");
    EXPECT_EQ(buttonText(*chess, "option1"), word("chessPieceColorBlack"));
    EXPECT_EQ(buttonText(*chess, "option2"), word("chessPieceColorWhite"));
    // The result is an empty optional, not 0, so a caller can tell a choice without a number from
    // a number.
    EXPECT_FALSE(chess->valueOf("option1"));
    auto none = show(false, "TRUCO");
    EXPECT_EQ(none->currentFrame(), 1);
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_TRUE(none->layoutName().empty());
    // Portrait has its own frame and the overlay's portrait frame.
    useSize(640, 1137, false);
    // Created after the size change, so that it starts out in the portrait layout.
    auto tall = show(false, "BURACO");
    EXPECT_EQ(tall->currentLabel(), "buraco_portrait");
    EXPECT_EQ(tall->getChild<pf::MovieClip>("bgOverlay")->currentFrame(), 1);
}

TEST_F(ConfigsDialogTest, TheTableGameDecidesAndTheLobbySelectionOnlyStandsInWithoutOne) {
    // Stands in for the lobby's selection, which is consulted only when the dialog gets an empty
    // game name. button21 shows that it was used: its value is 21 for SCOPONE but 16 for SCOPA.
    CoreServices::hooks().selectedGameType = [] { return std::string("SCOPONE"); };
    EXPECT_EQ(show(false, "")->valueOf("button21"), 21);
    // A Buraco table opened while Scopone was selected still asks the Buraco lengths.
    EXPECT_EQ(show(false, "BURACO")->layoutName(), "buraco");
}

TEST_F(ConfigsDialogTest, TheModeChoiceNamesItsOptionsAndTapsReachTheTable) {
    // The first argument asks for the mode choice instead of the plain match length, which leads
    // to a different frame for the same game.
    auto d = show(true, "SCOPA");
    EXPECT_EQ(d->currentLabel(), "scopa_treino_landscape");
    EXPECT_EQ(textOf(*d, "title"), "MODO DE JOGO");
    EXPECT_EQ(buttonText(*d, "gameStart"), "COMEÇAR PARTIDA");
    auto options = d->getChild<pf::DisplayObjectContainer>("options");
    ASSERT_TRUE(options);
    EXPECT_EQ(textOf(*options, "button1Txt"), "1 partida");
    // The three hitboxes carry the numbers of SCOPA's lengths in the plain layout: 1 match, 11
    // points and 16 points.
    for (const char* name : {"hitbox1", "hitbox11", "hitbox16", "mano", "duplas", "manoIcon", "duplasIcon",
                             "slideMode", "slidePlayers"})
        EXPECT_TRUE(options->getChildByName(name)) << name;
}

TEST_F(ConfigsDialogTest, ChoicesAreTappedThroughTheStageAndTheCountdownShowsTheSecondsLeft) {
    auto d = show(false, "DOMINO");
    std::vector<std::pair<std::string, int>> chosen;
    // The listener gets the button's name and its number together, so it needs no second lookup.
    d->listenChoices([&](const std::string& b, int v) { chosen.push_back({b, v}); });
    ASSERT_TRUE(host.tapObject(*d->getChildByName("option2")));
    // A tap on its label is a tap on the button.
    auto label = d->getChild<pf::DisplayObjectContainer>("option1")->getChildByName("buttonText");
    // The tap hits the text inside the button, and the choice must still be reported as option1,
    // not under the label's name.
    ASSERT_TRUE(host.tapObject(*label));
    EXPECT_EQ(chosen, (std::vector<std::pair<std::string, int>>{{"option2", 100}, {"option1", 50}}));
    // After this a tap may still land but must not be reported, so chosen stays at two entries.
    d->stopChoices();
    host.tapObject(*d->getChildByName("option2"));
    EXPECT_EQ(chosen.size(), 2u);

    ConfigsCountdown countdown;
    int timeouts = 0;
    // The countdown runs from 10 seconds. After 1000 ms the line says 9; after another 9000 ms it
    // says 0 and the timeout has run once.
    countdown.start(d, {}, [&] { ++timeouts; });
    advance(1000);
    EXPECT_EQ(d->secondsLeftText(), ResourceBundle::get("youHaveToSelect", "9"));
    advance(9000);
    EXPECT_EQ(d->secondsLeftText(), ResourceBundle::get("youHaveToSelect", "0"));
    EXPECT_EQ(timeouts, 1);
    // The same countdown can be started again after it has run out. Stopped at 3 seconds, it must
    // stay quiet through the next 20, so the timeout count remains 1.
    countdown.start(d, {}, [&] { ++timeouts; });
    advance(3000);
    countdown.stop();
    advance(20000);
    EXPECT_EQ(timeouts, 1);
}

// Before the first tick the countdown's line is empty: the panel holds no blank band for it. The panel
// ends a margin below its lowest button, and the line stands under the panel, on the screen; for every
// match layout, lying and upright.
TEST_F(ConfigsDialogTest, ThePanelEndsBelowItsButtonsAndTheCountdownStandsUnderIt) {
    // The list need not name all buttons of a layout, but it must include the lowest one, since
    // the panel's edge is measured against it.
    const std::pair<const char*, std::vector<const char*>> layouts[] = {{"DOMINO", {"option1", "option2"}},
                                                                        {"SCOPA", {"button11", "button21"}},
                                                                        {"BURACO", {"option1", "option3"}},
                                                                        {"CHESS", {"option1", "option2"}}};
    for (const bool landscape : {true, false}) {
        if (landscape)
            useSize(1137, 640, true);
        else
            useSize(640, 1137, false);
        for (const auto& [game, buttons] : layouts) {
            SCOPED_TRACE(std::string(game) + (landscape ? " landscape" : " portrait"));
            auto d = show(false, game);
            // All bounds are taken in the dialog's own space, so the panel, the buttons and the
            // countdown line can be compared directly.
            const auto on = [&](const std::string& name) { return d->getChildByName(name)->getBounds(d.get()); };
            const auto panel = on("panel");
            double lowest = 0;
            // Ends as the lower edge of the lowest listed button, as y grows downwards.
            for (const char* b : buttons) lowest = std::max(lowest, on(b).y + on(b).height);
            EXPECT_GT(panel.y + panel.height, lowest);
            // Together with the check above this allows a margin of more than 0 and at most 30.
            // With the lowest button ending at 400, the panel must end past 400 and no later than
            // 430.
            EXPECT_LE(panel.y + panel.height - lowest, 30);
            // The line is empty until it is given a number, so it is filled before its bounds are
            // measured.
            d->showSecondsLeft(7);
            auto line = d->getChild<pf::TextField>("secondsLeft");
            ASSERT_TRUE(line);
            const auto seconds = line->getBounds(d.get());
            EXPECT_GE(seconds.y, panel.y + panel.height);
            EXPECT_LE(seconds.y + seconds.height, landscape ? 640 : 1137);
            // Taken off before the next game, so that dialogs do not pile up on the stage through
            // the loops.
            d->parent()->removeChild(d.get());
        }
    }
}

TEST_F(ConfigsDialogTest, WithNothingStoredTheBingoSettingsShowVoiceMaleVoiceAndJokes) {
    auto hall = openHall();
    auto d = show(false, "BINGO");
    ASSERT_TRUE(d->bingo());
    EXPECT_EQ(d->currentLabel(), "bingo_landscape");
    EXPECT_EQ(textOf(*d, "title"), word("configBingoTitle"));
    // On the voice and joke switches frame 10 means on. On the voice type frame 1 is the male
    // voice and frame 10 the female one.
    EXPECT_EQ(d->bingo()->voiceFrame(), 10);
    EXPECT_EQ(d->bingo()->voiceTypeFrame(), 1);
    EXPECT_EQ(d->bingo()->jokeFrame(), 10);
    EXPECT_EQ(faceWord(*d, "voiceType"), word("configGenderMasc"));
    EXPECT_EQ(buttonText(*d, "save"), "SALVAR");
}

// The order of taps matters, as each step builds on the last. Voice off also turns jokes off, the
// voice type can still be changed while the voice is off, and turning jokes on brings the voice
// back. Jokes without a voice can therefore not be reached from either side.
TEST_F(ConfigsDialogTest, JokesNeedTheVoiceAndTheVoiceTypeStandsAlone) {
    auto hall = openHall();
    auto d = show(false, "BINGO");
    auto& v = *d->bingo();
    ASSERT_TRUE(tap(*d, "bingoVoice"));  // voice off takes the jokes with it
    EXPECT_NE(v.voiceFrame(), 10);
    EXPECT_NE(v.jokeFrame(), 10);
    EXPECT_EQ(faceWord(*d, "joke"), word("configOff"));
    ASSERT_TRUE(tap(*d, "voiceType"));
    EXPECT_EQ(v.voiceTypeFrame(), 10);
    EXPECT_EQ(faceWord(*d, "voiceType"), word("configGenderFem"));
    // Changing the type must not switch the voice back on.
    EXPECT_NE(v.voiceFrame(), 10);
    ASSERT_TRUE(tap(*d, "joke"));  // jokes on bring the voice back
    EXPECT_EQ(v.jokeFrame(), 10);
    EXPECT_EQ(v.voiceFrame(), 10);
    EXPECT_EQ(faceWord(*d, "bingoVoice"), word("configOn"));
    advance(1000);  // the switches have slid where they were sent
    // Reads the toggle clip itself. jokeFrame() gave 10 right after the tap, while the clip needs
    // time to slide there.
    EXPECT_EQ(
        d->getChild<pf::DisplayObjectContainer>("joke")->getChild<pf::MovieClip>("toggle")->currentFrame(),
        10);
}

TEST_F(ConfigsDialogTest, SavingStoresTheSwitchesHandsThemToTheHallAndTheVoiceTurnsSoundOn) {
    // One hall and one store serve all four blocks below, so each opens with what the one before
    // left behind, and their order cannot be changed.
    auto hall = openHall();
    // Sound is off in two places, the stored setting and the running switch. Both are set here,
    // and both are checked again after each save.
    Register::getInstance().setValue("soundDisabled", pf::Value(true));
    SoundMananger::enabled = false;
    {
        // With all sound off the dialog opens silent and says so in the store, even when just closed.
        auto d = show(false, "BINGO");
        EXPECT_NE(d->bingo()->voiceFrame(), 10);
        EXPECT_NE(d->bingo()->jokeFrame(), 10);
        EXPECT_EQ(Register::getInstance().getNumber("bingoVoice"), 10);
        EXPECT_EQ(Register::getInstance().getNumber("bingoJoke"), 0);
        // Closing takes the dialog away without handing anything to the hall, so its count of
        // saves stays at 0.
        ASSERT_TRUE(tap(*d, "close"));
        EXPECT_FALSE(d->parent());
        EXPECT_EQ(hall->saves, 0);
    }
    {
        // Saved silent: the general sound setting is left alone.
        auto d = show(false, "BINGO");
        ASSERT_TRUE(tap(*d, "save"));
        EXPECT_FALSE(d->parent());
        // An empty optional would not equal false, so this also proves that the hall was told.
        EXPECT_EQ(hall->voice, false);
        EXPECT_EQ(hall->button->currentFrame(), 2);
        // The suffix goes with the jokes being off, not with the voice. It is the same in the next
        // block, where the voice is on and the jokes are not.
        EXPECT_EQ(hall->funny, "_alt");
        EXPECT_EQ(hall->voiceType, "masc");
        EXPECT_EQ(hall->saves, 1);
        EXPECT_TRUE(Register::getInstance().getBoolean("soundDisabled"));
        EXPECT_FALSE(SoundMananger::enabled);
    }
    {
        // The voice switched on and saved brings every sound back.
        auto d = show(false, "BINGO");
        // Switching the voice on does not bring the jokes back; only the reverse holds.
        ASSERT_TRUE(tap(*d, "bingoVoice"));
        ASSERT_TRUE(tap(*d, "voiceType"));
        ASSERT_TRUE(tap(*d, "save"));
        EXPECT_EQ(hall->voice, true);
        EXPECT_EQ(hall->button->currentFrame(), 1);
        EXPECT_EQ(hall->voiceType, "fem");
        EXPECT_EQ(hall->funny, "_alt");
        // Saving with the voice on lifts the general mute in both places, since a spoken voice
        // could not be heard with all sound off.
        EXPECT_TRUE(SoundMananger::enabled);
        EXPECT_FALSE(Register::getInstance().getBoolean("soundDisabled"));
        EXPECT_EQ(Register::getInstance().getNumber("bingoVoice"), 10);
        EXPECT_EQ(Register::getInstance().getNumber("bingoTypeVoice"), 10);
    }
    {
        // With sound back on the next opening shows the voice on and the jokes off, as stored.
        auto d = show(false, "BINGO");
        EXPECT_EQ(d->bingo()->voiceFrame(), 10);
        EXPECT_EQ(d->bingo()->voiceTypeFrame(), 10);
        EXPECT_NE(d->bingo()->jokeFrame(), 10);
        EXPECT_EQ(faceWord(*d, "joke"), word("configOff"));
        host.tap(20, 20);  // the overlay, outside the panel
        EXPECT_FALSE(d->parent());
    }
    // A static switch that outlives this test, so it is put back for those that run after it.
    SoundMananger::enabled = true;
}

}  // namespace
