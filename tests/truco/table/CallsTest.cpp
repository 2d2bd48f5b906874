/*
 * Drives a truco table with named messages and checks what it then shows and remembers: call
 * clips, voices, balloons, banners, scores, manilha panels and signs. A test opens a table, sends
 * a message through tell, moves time on with advance, and reads the table's fields and display
 * children. Time is part of what is tested: a call sets its flags at once, while its clip appears
 * later from a queue and the answer mode follows when the clip ends. The stage frame rate, the API
 * level, the languages and the register outlive a single table, so the tests set them up before
 * they depend on them.
 */
#include "TrucoPlayFixture.h"
#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "platform/display/TextField.h"
#include "sound/GameSoundsFiles.h"
#include "support/NamedInside.h"
#include "support/ShownBounds.h"
#include "utils/Register.h"

using namespace zt;
using S = zt::GameSoundsFiles;

namespace {

// Adds to the shared truco fixture a fixed device frame rate, a full online table and small
// readers for the display tree. The readers return an empty string where a part is missing, so a
// comparison fails with a message instead of dereferencing null.
class TrucoCallsTest : public zt::test::TrucoPlayTest {
  protected:
    // The API level is static and would carry over into other tests, so the old value is kept
    // before it is overwritten and the destructor puts it back.
    TrucoCallsTest() {
        savedApiLevel = Entry::apiLevel;
        // A device of 60 frames per second, so that the call animations' 30 show.
        Entry::apiLevel = 33;
    }
    ~TrucoCallsTest() override { Entry::apiLevel = savedApiLevel; }

    /// An online table of the game type with every seat taken and the parts the calls use.
    std::shared_ptr<TrucoGameScreen> table(const std::string& gameType) {
        // The room name decides the kind of table: "GALERA" gives the online behaviour, while the
        // training test opens "TREINO" itself and so cannot use this helper.
        auto t = openTruco(gameType, "GALERA");
        equip(*t);
        for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
            // Two-seat tables have just SOUTH and NORTH, so the side seats get no player there.
            if (t->isTwoPlayers() && (std::string(seat) == "WEST" || std::string(seat) == "EAST")) continue;
            tell(*t, "enterPlayer", {pf::Value(seat), pf::Value(nickOf(seat)), pf::Value("av1")});
        }
        // Two seconds pass before the test acts, so its own waits are counted from a table whose
        // players have already entered.
        advance(2000);
        // Puts the stage at the device rate, 60 here, which is the value the frame rate checks
        // expect once a call clip has given the rate back.
        host.stage().setFrameRate(Entry::getFps());
        return t;
    }
    // Messages name players by nick, not by seat, so tests turn a seat into the nick that table()
    // entered there: "WEST" becomes "p_WEST", and the user's own seat SOUTH is "ana".
    static std::string nickOf(const std::string& seat) { return seat == "SOUTH" ? "ana" : "p_" + seat; }
    /// The call clips on the animation layer.
    static std::vector<pf::MovieClipPtr> callClips(TrucoGameScreen& t, const std::string& holder) {
        std::vector<pf::MovieClipPtr> out;
        // The layer also carries other animations such as the accept and run banners. A clip
        // counts only if it has a direct child with the holder's name, "trucoCall", "envidoCall"
        // or "florCall", so the kinds are counted apart.
        for (int i = 0; i < t.animationLayer->numChildren(); ++i)
            if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(t.animationLayer->getChildAt(i)))
                if (mc->getChildByName(holder)) out.push_back(mc);
        return out;
    }
    // The holder's frame label tells which call is drawn and at which seat, for example
    // "truco4_west". A missing holder gives "", which matches none of the expected frames.
    static std::string holderFrame(const pf::MovieClipPtr& clip, const std::string& holder) {
        auto h = clip->getChild<pf::MovieClip>(holder);
        return h ? h->currentFrameLabel() : "";
    }
    double frameRate() { return host.stage().frameRate(); }
    // Reads the word on the user's truco button, which names the next raise on offer. Both the
    // button and its "texto" clip may be absent, and either case gives "".
    static std::string trucoLabel(TrucoGameScreen& t) {
        auto button = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
            t.playerHand->getChildByName("real_truco_button"));
        auto texto = button ? button->getChild<pf::MovieClip>("texto") : nullptr;
        return texto ? texto->currentFrameLabel() : "";
    }
    /// The hand's value as the scoreboard shows it.
    static std::string handValue(TrucoGameScreen& t) {
        auto text = t.getScoreboard() ? t.getScoreboard()->bottomText("truco_points") : nullptr;
        return text ? text->text() : "";
    }
    // Returns null when the object is missing or is not a movie clip. Callers dereference the
    // result directly, so the name has to exist on the table under test.
    pf::MovieClipPtr child(TrucoGameScreen& t, const std::string& name) {
        return std::dynamic_pointer_cast<pf::MovieClip>(t.getObj(name));
    }

    // Holds the static API level from before the test, for the destructor.
    int savedApiLevel = 0;
};

// Follows a call from message to answer mode. For TRUCOMINEIRO at level 4 from WEST: askTruco is
// set at once, the clip stands on "truco4_west" after 150 ms, the button now offers "6+", and 1800
// ms later the clip is gone and inTruco is set. After a call of 12 in TRUCO the button goes back
// to "truco", as there is nothing higher to offer.
TEST_F(TrucoCallsTest, EachTrucoCallShowsItsClipFrameVoiceAndLabel) {
    struct Case {
        const char* type;
        int level;
        const char* caller;
        const char* frame;
        std::string voice;
        const char* label;  // "" where the label does not change
    } cases[] = {
        {"TRUCOMINEIRO", 4, "WEST", "truco4_west", S::TRUCO_3_SFX, "6+"},
        {"TRUCOMINEIRO", 6, "EAST", "truco6_east", S::TRUCO_6_SFX, "10+"},
        {"TRUCOMINEIRO", 10, "WEST", "truco10_west", S::TRUCO_10_SFX, "12+"},
        {"TRUCO", 3, "EAST", "truco_east", S::TRUCO_3_SFX, "6+"},
        {"TRUCO", 9, "NORTH", "truco9_north", S::TRUCO_9_SFX, "12+"},
        {"TRUCO", 12, "WEST", "truco12_west", S::TRUCO_12_SFX, "truco"},
        {"TRUCOMANO", 6, "NORTH", "truco6_north", S::TRUCO_6_SFX, "9+"},
        {"TRUCOESPANHOL", 2, "WEST", "truco_gauderio_west", S::TRUCO_GAUDERIO_TRUCO_SFX, ""},
        {"TRUCOESPANHOL", 3, "EAST", "retruco_east", S::TRUCO_RETRUCO_SFX, ""},
        {"TRUCOESPANHOL", 4, "SOUTH", "vale4_south", S::TRUCO_VALE4_SFX, ""},
    };
    for (const auto& c : cases) {
        auto t = table(c.type);
        // Read before the call, because the Spanish cases expect the button to keep whatever label
        // it had.
        const std::string before = trucoLabel(*t);
        // The second argument says that the other team called. The SOUTH case passes true as well
        // and still ends with inTruco set, so it is this flag, not the caller's seat, that decides
        // who answers.
        tell(*t, "trucoCalled", {pf::Value(c.level), pf::Value(true), pf::Value(nickOf(c.caller))});
        EXPECT_TRUE(t->askTruco) << c.type << " " << c.level;
        EXPECT_TRUE(callClips(*t, "trucoCall").empty()) << "the call waits for its turn on the queue";
        advance(150);
        auto clips = callClips(*t, "trucoCall");
        // An assert, not an expect, since the lines below index the first clip and an empty list
        // would be read out of bounds.
        ASSERT_EQ(clips.size(), 1u) << c.type << " " << c.level;
        EXPECT_EQ(holderFrame(clips[0], "trucoCall"), c.frame) << c.type << " " << c.level;
        EXPECT_EQ(clips[0]->currentFrameLabel(), "land");
        // Spanish tables have their own voice table because the same level means another call
        // there: level 3 is the retruco voice, but the first truco voice elsewhere.
        EXPECT_EQ(t->isEspanhol() ? TrucoGameScreen::spanishTrucoCallVoice(c.level)
                                  : TrucoGameScreen::trucoCallVoice(c.level),
                  c.voice)
            << c.type << " " << c.level;
        EXPECT_EQ(trucoLabel(*t), *c.label ? std::string(c.label) : before) << c.type << " " << c.level;
        EXPECT_EQ(t->trucoLevel, static_cast<unsigned>(c.level));
        EXPECT_TRUE(t->opponentAskTruco);
        advance(1800);
        EXPECT_TRUE(callClips(*t, "trucoCall").empty()) << "the clip leaves after 1.8 s";
        EXPECT_TRUE(t->inTruco) << "the other team called: the user's side answers";
    }
}

// Level 7 is not a call of this game. The clip still shows, but with no frame to go to it stays on
// frame 1; the voice falls back to that of the first call and the button keeps "truco".
TEST_F(TrucoCallsTest, AnUnknownLevelLeavesTheClipOnItsFrameAndTheVoiceIsTheFirst) {
    auto t = table("TRUCO");
    tell(*t, "trucoCalled", {pf::Value(7), pf::Value(true), pf::Value(nickOf("WEST"))});
    advance(150);
    auto clips = callClips(*t, "trucoCall");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0]->getChild<pf::MovieClip>("trucoCall")->currentFrame(), 1);
    EXPECT_EQ(TrucoGameScreen::trucoCallVoice(7), S::TRUCO_3_SFX);
    EXPECT_EQ(trucoLabel(*t), "truco");
}

// With the second argument false the call belongs to the user's team: isTrucoCalledByMyTeam is
// set, and even after the clip ends inTruco stays false. The optional fourth argument is the
// call's id, which is 7 here and falls back to 0 when the next call brings none.
TEST_F(TrucoCallsTest, ACallByTheUsersTeamIsNoQuestionForTheUser) {
    auto t = table("TRUCO");
    tell(*t, "trucoCalled", {pf::Value(3), pf::Value(false), pf::Value(nickOf("NORTH")), pf::Value(7)});
    advance(150);
    EXPECT_TRUE(t->isTrucoCalledByMyTeam);
    EXPECT_FALSE(t->opponentAskTruco);
    EXPECT_EQ(t->currentTrucoCallId, 7);
    advance(1800);
    EXPECT_FALSE(t->inTruco);

    // The other team's raise makes the user's side answer.
    tell(*t, "trucoCalled", {pf::Value(6), pf::Value(true), pf::Value(nickOf("EAST"))});
    // Covers the wait on the queue and the whole clip, because inTruco changes at the clip's end
    // and not when the message arrives.
    advance(2000);
    EXPECT_FALSE(t->isTrucoCalledByMyTeam);
    EXPECT_EQ(t->currentTrucoCallId, 0) << "a call without an id forgets the last one";
    EXPECT_TRUE(t->inTruco);
}

// The flags and the id are stored without a seat being found, but the clip needs one. With no
// clip, the rate never drops to 30 and nothing ends later to switch on the answer mode.
TEST_F(TrucoCallsTest, ACallFromANickWithoutASeatSetsTheFieldsAndShowsNothing) {
    auto t = table("TRUCO");
    tell(*t, "trucoCalled", {pf::Value(3), pf::Value(true), pf::Value("nobody"), pf::Value(4)});
    advance(150);
    EXPECT_TRUE(t->askTruco);
    EXPECT_TRUE(t->opponentAskTruco);
    EXPECT_EQ(t->currentTrucoCallId, 4);
    EXPECT_TRUE(callClips(*t, "trucoCall").empty());
    EXPECT_EQ(frameRate(), 60);
    advance(2000);
    EXPECT_FALSE(t->inTruco) << "no answer mode without a caller";
}

// The rate belongs to the whole stage, so a clip made for 30 frames per second lowers it for
// everything shown. It is 30 at 150 ms and back at 60 by 1940 ms.
TEST_F(TrucoCallsTest, TheCallAnimationsPlayAtThirtyFramesAndGiveTheDeviceRateBack) {
    auto t = table("TRUCO");
    tell(*t, "trucoCalled", {pf::Value(3), pf::Value(true), pf::Value(nickOf("WEST"))});
    advance(150);
    EXPECT_EQ(frameRate(), 30);
    advance(1790);
    EXPECT_EQ(frameRate(), 60);
}

// The rate is not counted per clip: the end of the first one restores 60 although the second is
// still on the layer. A change that counts running clips would alter the middle check here.
TEST_F(TrucoCallsTest, TwoCallsCloseTogetherShowTwoClipsAndTheFirstEndGivesTheDeviceRateBack) {
    auto t = table("TRUCO");
    auto clips = [&] { return callClips(*t, "trucoCall").size(); };
    tell(*t, "trucoCalled", {pf::Value(3), pf::Value(true), pf::Value(nickOf("WEST"))});
    advance(150);
    tell(*t, "trucoCalled", {pf::Value(6), pf::Value(false), pf::Value(nickOf("SOUTH"))});
    // Polls in steps of 50 ms because the moment the queue lets the second clip out is not fixed
    // by the test. The limit of 20 steps, one second, keeps a failure from looping forever.
    for (int i = 0; i < 20 && clips() < 2; ++i) advance(50);
    ASSERT_EQ(clips(), 2u) << "the second call shows while the first still does";
    // Up to two seconds, longer than the 1.8 s of a clip, so the first must have ended by then.
    for (int i = 0; i < 40 && clips() == 2; ++i) advance(50);
    ASSERT_EQ(clips(), 1u) << "the first clip has ended";
    EXPECT_EQ(frameRate(), 60) << "the device rate is back while the second clip still plays";
    for (int i = 0; i < 40 && clips() == 1; ++i) advance(50);
    EXPECT_EQ(clips(), 0u);
    EXPECT_EQ(frameRate(), 60);
}

// The stage outlives the table, so the rate has to come back even when the table closes in the
// middle of a clip. The test's own pointer keeps the closed table alive, which lets inTruco be
// read afterwards.
TEST_F(TrucoCallsTest, ATableClosedDuringACallStillGivesTheRateBack) {
    auto t = table("TRUCO");
    tell(*t, "trucoCalled", {pf::Value(3), pf::Value(true), pf::Value(nickOf("WEST"))});
    advance(150);
    EXPECT_EQ(frameRate(), 30);
    t->close(false);
    advance(1900);
    EXPECT_EQ(frameRate(), 60);
    EXPECT_FALSE(t->inTruco) << "the end of the clip does nothing at a closed table";
}

// Envido and flor share one path with different holders, fields and sounds, so a flag in the case
// picks between them. The frame ends in the caller's seat; the level 9 frame also carries the
// locale, where "de-DE" has no frame of its own and falls back to the es_ES one.
TEST_F(TrucoCallsTest, EnvidoAndFlorCallsShowTheirClipsAndAskTheUserToAnswer) {
    struct Case {
        bool flor;
        int level;
        const char* locale;
        const char* frame;
        std::string sound;
    } cases[] = {
        {false, 4, "pt-BR", "envido_west", S::TRUCO_ENVIDO_SFX},
        {false, 5, "pt-BR", "real_envido_west", S::TRUCO_REAL_ENVIDO_SFX},
        {false, 6, "pt-BR", "falta_envido_west", S::TRUCO_FALTA_ENVIDO_SFX},
        {true, 7, "pt-BR", "flor_west", S::TRUCO_FLOR_SFX},
        {true, 8, "pt-BR", "contra_flor_west", S::TRUCO_CONTRA_FLOR_SFX},
        {true, 9, "pt-BR", "contra_flor_resto_west_pt_BR", S::TRUCO_CONTRA_FLOR_RESTO_SFX},
        {true, 9, "es-ES", "contra_flor_resto_west_es_ES", S::TRUCO_CONTRA_FLOR_RESTO_SFX},
        {true, 9, "de-DE", "contra_flor_resto_west_es_ES", S::TRUCO_CONTRA_FLOR_RESTO_SFX},
    };
    for (const auto& c : cases) {
        // The language has to be in place and the loaded bundles dropped before the table is
        // built, or the table would still work with the previous case's locale.
        languages = {c.locale};
        ResourceBundle::resetAll();
        auto t = table("TRUCOESPANHOL");
        const std::string holder = c.flor ? "florCall" : "envidoCall";
        // The last argument is the user's own points for this call. 27 is held back while the clip
        // plays, so the hand value reads 0 at first and 27 once the clip has ended.
        tell(*t, c.flor ? "florCalled" : "envidoCalled",
             {pf::Value(c.level), pf::Value(true), pf::Value(nickOf("WEST")), pf::Value(27)});
        EXPECT_FALSE(t->askTruco) << "no truco flag for envido or flor";
        advance(150);
        auto clips = callClips(*t, holder);
        ASSERT_EQ(clips.size(), 1u) << c.frame;
        EXPECT_EQ(holderFrame(clips[0], holder), c.frame);
        // The holder's current frame has the shout as its first child, a clip with its own
        // timeline, which is why its playing state is checked apart from the holder's.
        auto shout = std::dynamic_pointer_cast<pf::MovieClip>(
            clips[0]->getChild<pf::MovieClip>(holder)->getChildAt(0));
        ASSERT_TRUE(shout);
        EXPECT_TRUE(shout->isPlaying()) << "the shout plays from its second frame";
        EXPECT_EQ(
            c.flor ? TrucoGameScreen::florCallSound(c.level) : TrucoGameScreen::envidoCallSound(c.level),
            c.sound);
        EXPECT_EQ(frameRate(), 30);
        EXPECT_EQ(c.flor ? t->florLevel : t->envidoLevel, static_cast<unsigned>(c.level));
        EXPECT_TRUE(c.flor ? t->opponentAskFlor : t->opponentAskEnvido);
        EXPECT_EQ(c.flor ? t->florHandValue : t->envidoHandValue, 0u) << "the points wait for the clip's end";
        advance(1800);
        EXPECT_TRUE(callClips(*t, holder).empty());
        EXPECT_EQ(frameRate(), 60);
        EXPECT_EQ(c.flor ? t->florHandValue : t->envidoHandValue, 27u) << c.frame;
    }
}

// Without the points argument the table counts them from the dealt cards. Envido takes the two
// cards of one suit, 20 + 7 + 5 = 32, and leaves out the 12 of the other suit; flor takes all
// three of a suit, 20 + 7 + 5 + 3 = 35.
TEST_F(TrucoCallsTest, ACallWithoutTheUsersPointsShowsThePointsOfTheUsersCards) {
    struct Case {
        bool flor;
        std::vector<std::string> cards;
        unsigned points;
    } cases[] = {
        {false, {"e07ae07", "e05ae05", "o12ao12"}, 32},
        {true, {"e07ae07", "e05ae05", "e03ae03"}, 35},
    };
    for (const auto& c : cases) {
        auto t = table("TRUCOESPANHOL");
        deal(*t, c.cards);
        tell(*t, c.flor ? "florCalled" : "envidoCalled",
             {pf::Value(c.flor ? 7 : 4), pf::Value(true), pf::Value(nickOf("WEST"))});
        // Long enough for the clip to end, since the points are set and the dialog opens after it.
        advance(2500);
        EXPECT_EQ(c.flor ? t->florHandValue : t->envidoHandValue, c.points);
        ASSERT_TRUE(t->spanishDialog && t->spanishDialog->visible());
        auto value = t->spanishDialog->getChild<pf::TextField>("play_value");
        ASSERT_TRUE(value);
        // Searches for the number inside the text, so the wording around it may change.
        EXPECT_NE(value->text().find(std::to_string(c.points)), std::string::npos) << value->text();
    }
}

// The answer picks the balloon's frame, 1 for accepting and 2 for running away, and the seat picks
// the balloon. It is visible from the start but with alpha 0, so the fade has to be checked
// through alpha and not through visible().
TEST_F(TrucoCallsTest, TrucoAnswersShowBalloonsOnFourSeatTablesOnly) {
    auto four = table("TRUCO");
    auto west = child(*four, "ballon_west");
    tell(*four, "trucoAnswered", {pf::Value("RUNAWAY"), pf::Value(nickOf("WEST"))});
    EXPECT_TRUE(west->visible());
    EXPECT_EQ(west->currentFrame(), 2);
    EXPECT_DOUBLE_EQ(west->alpha(), 0);
    advance(450);
    EXPECT_DOUBLE_EQ(west->alpha(), 1) << "it fades in in 0.4 s";
    advance(1500);
    EXPECT_DOUBLE_EQ(west->alpha(), 0) << "and fades out 1 s after";

    tell(*four, "trucoAnswered", {pf::Value("ACCEPT"), pf::Value(nickOf("EAST"))});
    EXPECT_EQ(child(*four, "ballon_east")->currentFrame(), 1);

    // On a two-seat table a truco answer leaves the balloon hidden, while an envido or flor answer
    // to the same seat shows it.
    auto two = table("TRUCOMANO");
    tell(*two, "trucoAnswered", {pf::Value("ACCEPT"), pf::Value(nickOf("NORTH"))});
    EXPECT_FALSE(child(*two, "ballon_north")->visible());
    // Envido and flor answers show their balloons on every table, the raise's empty word too.
    tell(*two, "envidoOrFlorAnswered", {pf::Value(""), pf::Value(nickOf("NORTH"))});
    EXPECT_TRUE(child(*two, "ballon_north")->visible());
    EXPECT_EQ(child(*two, "ballon_north")->currentFrame(), 1);
}

// Covers a message that has no nick at all as well as nicks that sit nowhere; neither may touch a
// balloon.
TEST_F(TrucoCallsTest, AnswersWithoutANickOrASeatShowNothing) {
    auto t = table("TRUCO");
    tell(*t, "trucoAnswered", {pf::Value("ACCEPT")});
    tell(*t, "trucoAnswered", {pf::Value("ACCEPT"), pf::Value("nobody")});
    tell(*t, "envidoOrFlorAnswered", {pf::Value("RUNAWAY"), pf::Value("nobody")});
    for (const char* seat : {"ballon_south", "ballon_north", "ballon_west", "ballon_east"})
        EXPECT_FALSE(child(*t, seat)->visible()) << seat;
}

// Running away has two sounds: one for the user's own seat, used also when the seat is empty, and
// one for any other seat, so NORTH counts as an opponent here. Words other than ACCEPT and
// RUNAWAY, such as RAISE, give no sound.
TEST_F(TrucoCallsTest, EachAnswerHasItsSound) {
    EXPECT_EQ(TrucoGameScreen::answerSound("ACCEPT", "WEST"), S::TRUCO_ACCEPT_SFX);
    EXPECT_EQ(TrucoGameScreen::answerSound("RUNAWAY", "NORTH"), S::TRUCO_OPPONENT_GAVE_UP_SFX);
    EXPECT_EQ(TrucoGameScreen::answerSound("RUNAWAY", "SOUTH"), S::TRUCO_GIVE_UP_SFX);
    EXPECT_EQ(TrucoGameScreen::answerSound("RUNAWAY", ""), S::TRUCO_GIVE_UP_SFX);
    EXPECT_EQ(TrucoGameScreen::answerSound("", "WEST"), "");
    EXPECT_EQ(TrucoGameScreen::answerSound("RAISE", "WEST"), "");
}

// The argument says whether the user's team asked. On a two-seat table that decides who answered:
// true gives the opponent's text and false the user's. On a four-seat table the text speaks of the
// team either way.
TEST_F(TrucoCallsTest, TheAcceptedAndRunAwayBannersSayWhoDid) {
    struct Case {
        const char* type;
        bool myTeamAsked;
        const char* accepted;
        const char* ranAway;
    } cases[] = {
        {"TRUCOMANO", true, "opponent_accepted_bet", "opponent_runaway_bet"},
        {"TRUCOMANO", false, "you_accepted_bet", "you_runaway_bet"},
        {"TRUCO", true, "team_accepted_bet", "team_runaway_bet"},
        {"TRUCO", false, "team_accepted_bet", "team_runaway_bet"},
    };
    for (const auto& c : cases) {
        auto t = table(c.type);
        tell(*t, "trucoAcceptAnim", {pf::Value(c.myTeamAsked)});
        ASSERT_TRUE(t->trucoAcceptAnimMC);
        auto anim = t->trucoAcceptAnimMC->getChild<pf::MovieClip>("anim");
        auto label = anim->getChild<pf::MovieClip>("texto_light")->getChild<pf::TextField>("label");
        // The accept banner keeps its light and shadow texts in two separate clips, while the run
        // banner has both fields in one "texto" clip. Text and shadow must be set together or the
        // shadow shows another word.
        auto shadow = anim->getChild<pf::MovieClip>("texto_shadow")->getChild<pf::TextField>("shadow_label");
        EXPECT_EQ(label->text(), GameScreen::getString(c.accepted)) << c.type;
        EXPECT_EQ(shadow->text(), label->text());
        EXPECT_EQ(t->trucoAcceptAnimMC->parent(), t->animationLayer.get());

        tell(*t, "trucoRunAnim", {pf::Value(c.myTeamAsked)});
        ASSERT_TRUE(t->trucoRunAnimMC);
        auto texto = t->trucoRunAnimMC->getChild<pf::MovieClip>("anim")->getChild<pf::MovieClip>("texto");
        const std::string ran = GameScreen::getString(c.ranAway);
        EXPECT_EQ(texto->getChild<pf::TextField>("label")->text(), ran) << c.type;
        EXPECT_EQ(texto->getChild<pf::TextField>("shadow_label")->text(), ran);
    }
}

// canSave is turned off by hand, so finding it true later proves that the banner's end turned it
// on.
TEST_F(TrucoCallsTest, TheBannersEndAllowSavingAndANewOneReplacesTheOld) {
    auto t = table("TRUCO");
    t->canSave = false;
    tell(*t, "trucoAcceptAnim", {pf::Value(false)});
    // Keeps the first banner alive after the table lets go of it, so that its missing parent can
    // be checked.
    auto first = t->trucoAcceptAnimMC;
    tell(*t, "trucoAcceptAnim", {pf::Value(true)});
    EXPECT_FALSE(first->parent()) << "the older banner went";
    EXPECT_NE(t->trucoAcceptAnimMC, first);
    advance(2000);
    EXPECT_FALSE(t->trucoAcceptAnimMC) << "the banner ends after its frames at 30 per second";
    EXPECT_TRUE(t->canSave);

    // Switched off again, since the accept banner has already set it and would hide a run banner
    // that does not.
    t->canSave = false;
    tell(*t, "trucoRunAnim", {pf::Value(false)});
    advance(2000);
    EXPECT_FALSE(t->trucoRunAnimMC);
    EXPECT_TRUE(t->canSave);
}

TEST_F(TrucoCallsTest, AcceptedOnlineShowsTheBannerUnlessItWasARaise) {
    auto t = table("TRUCO");
    // Sets the state of a call waiting for an answer directly, without playing a clip first.
    t->askTruco = t->inTruco = true;
    tell(*t, "trucoAccepted", {pf::Value(3), pf::Value(false)});
    EXPECT_TRUE(t->trucoAcceptAnimMC);
    EXPECT_FALSE(t->askTruco);
    EXPECT_FALSE(t->inTruco);
    EXPECT_EQ(handValue(*t), "3");
    // Lets the first banner end and its field empty; otherwise the check after the raise would
    // find the old banner.
    advance(2000);

    // A RAISE answer leaves isTrucoRaise set for the acceptance that follows. That acceptance
    // skips the banner and clears the flag, so the next plain acceptance shows one again.
    tell(*t, "trucoAnswered", {pf::Value("RAISE"), pf::Value(nickOf("WEST"))});
    EXPECT_TRUE(t->isTrucoRaise);
    tell(*t, "trucoAccepted", {pf::Value(6), pf::Value(true)});
    EXPECT_FALSE(t->trucoAcceptAnimMC) << "a raise accepts without the banner";
    EXPECT_FALSE(t->isTrucoRaise);
}

// At a training table the accept and run messages change the state but start no banner;
// waitingElevenHandResponse is still cleared. The online table at the end shows the contrast for
// the same run message.
TEST_F(TrucoCallsTest, AtTrainingTablesTheEngineStartsTheBannersItself) {
    zt::test::signIn();
    auto t = openTruco("TRUCO", "TREINO");
    equip(*t);
    tell(*t, "trucoAccepted", {pf::Value(3), pf::Value(false)});
    EXPECT_FALSE(t->trucoAcceptAnimMC);
    t->waitingElevenHandResponse = true;
    tell(*t, "runawayTruco", {pf::Value(false)});
    EXPECT_FALSE(t->trucoRunAnimMC);
    EXPECT_FALSE(t->waitingElevenHandResponse);

    auto online = table("TRUCO");
    tell(*online, "runawayTruco", {pf::Value(true)});
    EXPECT_TRUE(online->trucoRunAnimMC);
    EXPECT_FALSE(online->askTruco);
}

// The three arguments are the two scores, in the order the scoreboard returns them, and the hand's
// value, which becomes trucoLevel and the text under the score.
TEST_F(TrucoCallsTest, TheScoreShowsOnTheScoreboardWithTheHandsValue) {
    auto t = table("TRUCOMINEIRO");
    tell(*t, "updateScore", {pf::Value(5), pf::Value(8), pf::Value(4)});
    auto scores = t->getScoreboard()->getScores();
    EXPECT_EQ(scores[0], 5);
    EXPECT_EQ(scores[1], 8);
    EXPECT_EQ(t->trucoLevel, 4u);
    EXPECT_EQ(handValue(*t), "4");
}

// The manilha is the rank after the vira in truco order, 4 5 6 7 Q J K A 2 3, and 3 wraps round to
// 4. The queen (12) comes before the jack (11), so adding one to the number would be wrong.
// Spanish text writes Q, J, K and A as 10, 11, 12 and 1: a vira of 7 gives "Q" or "10".
TEST_F(TrucoCallsTest, ThePaulistaManilhaFollowsTheVira) {
    struct Case {
        int vira;
        const char* french;
        const char* spanish;
    } cases[] = {{4, "5", "5"},   {5, "6", "6"},  {6, "7", "7"}, {7, "Q", "10"}, {12, "J", "11"},
                 {11, "K", "12"}, {13, "A", "1"}, {1, "2", "2"}, {2, "3", "3"},  {3, "4", "4"}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrucoGameScreen::paulistaManilhaText(c.vira, false), c.french) << c.vira;
        EXPECT_EQ(TrucoGameScreen::paulistaManilhaText(c.vira, true), c.spanish) << c.vira;
    }
}

// The vira is a 3, so all four rows of the panel read "4", with the suits in the order p, c, e, o.
// The "flop" object marks the place: it hides as soon as the message arrives, and the card later
// stands at its coordinates.
TEST_F(TrucoCallsTest, TheViraMovesToItsPlaceAndDrawsThePaulistaPanel) {
    auto t = table("TRUCO");
    // The register is a singleton, so the switch is set here instead of relying on what an earlier
    // test left there.
    Register::getInstance().setValue("truco_hintsOn", pf::Value(true));
    tell(*t, "showVira", {pf::Value("p03ap03")});
    ASSERT_TRUE(t->viraCard);
    EXPECT_FALSE(t->viraCard->visible()) << "it waits on the pile for its turn";
    EXPECT_FALSE(t->getObj("flop")->visible());
    advance(500);
    EXPECT_EQ(t->currentViraCard, t->viraCard);
    EXPECT_TRUE(t->viraCard->visible());
    EXPECT_DOUBLE_EQ(t->viraCard->x(), t->getObj("flop")->x());
    EXPECT_DOUBLE_EQ(t->viraCard->y(), t->getObj("flop")->y());
    auto panel = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t->getObj("manilhas_panel"));
    EXPECT_TRUE(panel->visible());
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(panel->getChild<pf::TextField>("manilha" + n + "_text")->text(), "4");
        EXPECT_EQ(panel->getChild<pf::MovieClip>("manilha" + n + "_suit")->currentFrameLabel(),
                  std::string(1, "pceo"[i - 1]));
    }
    EXPECT_EQ(panel->getChild<pf::TextField>("manilha2_text")->textColor(), 0xCC0E00u);

    // With the stored switch off the panel hides; a vira after the game ended is made anew.
    Register::getInstance().setValue("truco_hintsOn", pf::Value(false));
    // With no card held, showVira has to create one instead of reusing the old one.
    t->viraCard.reset();
    tell(*t, "showVira", {pf::Value("o13ao13")});
    advance(500);
    ASSERT_TRUE(t->viraCard);
    EXPECT_FALSE(panel->visible());
    // The texts are updated even while the panel is hidden: a vira of 13, the king, gives "A".
    EXPECT_EQ(panel->getChild<pf::TextField>("manilha1_text")->text(), "A");
}

// In TRUCOMINEIRO the manilhas are fixed, 4 of p, 7 of c, ace of e and 7 of o, so the panel reads
// "47A7" whatever is dealt. What varies is the drawing: the reference card's style chooses the
// suit frames, the text colour and whether the ace is "A" or "1".
TEST_F(TrucoCallsTest, TheFixedManilhaPanelsFollowTheDeckStyle) {
    auto panelOf = [](TrucoGameScreen& t) {
        return std::dynamic_pointer_cast<pf::DisplayObjectContainer>(t.getObj("manilhas_panel"));
    };
    auto suits = [](const pf::DisplayObjectContainer& p) {
        std::string s;
        for (int i = 1; i <= 4; ++i)
            s +=
                p.getChild<pf::MovieClip>("manilha" + std::to_string(i) + "_suit")->currentFrameLabel() + " ";
        return s;
    };
    auto texts = [](const pf::DisplayObjectContainer& p) {
        std::string s;
        for (int i = 1; i <= 4; ++i)
            s += p.getChild<pf::TextField>("manilha" + std::to_string(i) + "_text")->text();
        return s;
    };
    auto t = table("TRUCOMINEIRO");
    auto panel = panelOf(*t);
    tell(*t, "updateManilhasTrucoMineiro");
    EXPECT_EQ(texts(*panel), "") << "no reference card: nothing drawn";

    auto reference = std::make_shared<Card>(t->gameType);
    reference->setValue("o04ao04");
    reference->changeCardType(Card::CONQUIAN);
    // The table and the test share this one card, so the later change of its style reaches the
    // table without assigning it again.
    t->currentViraCard = reference;
    tell(*t, "updateManilhasTrucoMineiro");
    EXPECT_EQ(suits(*panel), "p_esp_noframe c_esp_noframe e_esp_noframe o_esp_noframe ");
    EXPECT_EQ(texts(*panel), "47A7");
    EXPECT_EQ(panel->getChild<pf::TextField>("manilha2_text")->textColor(), 0u);
    // After a resume the refresh form draws French suits for this style.
    tell(*t, "refreshManilhasTrucoMineiro");
    EXPECT_EQ(suits(*panel), "p c e o ");
    EXPECT_EQ(texts(*panel), "47A7");
    EXPECT_EQ(panel->getChild<pf::TextField>("manilha2_text")->textColor(), 0xCC0E00u);
    EXPECT_EQ(panel->getChild<pf::TextField>("manilha4_text")->textColor(), 0xCC0E00u);

    reference->changeCardType(Card::ESPANHOL);
    tell(*t, "refreshManilhasTrucoMineiro");
    EXPECT_EQ(texts(*panel), "4717");

    // The Spanish panel is always swords 1, clubs 1, swords 7, golds 7; its refresh needs no card.
    auto spanish = table("TRUCOESPANHOL");
    tell(*spanish, "refreshManilhasTrucoEspanhol");
    EXPECT_EQ(suits(*panelOf(*spanish)), "e_esp_noframe p_esp_noframe e_esp_noframe o_esp_noframe ");
    EXPECT_EQ(texts(*panelOf(*spanish)), "1177");
}

// The argument false means that the user's own team is at eleven. Its partner's cards turn face up
// and play is blocked until the decision; accepting gives canPlayCard back and ends the waiting,
// but leaves isInElevenHand on.
TEST_F(TrucoCallsTest, TheUsersTeamDecidesItsHandOfElevenWithThePartnersCardsShown) {
    auto t = table("TRUCO");
    for (int i = 0; i < 3; ++i) {
        auto card = std::make_shared<Card>(t->gameType);
        // Gives the values c04ac04, c05ac05 and c06ac06, put straight into the partner's hand face
        // down so that turning them can be seen.
        card->setValue("c0" + std::to_string(i + 4) + "ac0" + std::to_string(i + 4));
        card->setFliped(true);
        t->hands["NORTH"].push_back(card);
    }
    t->canPlayCard = true;
    tell(*t, "elevenHand", {pf::Value(false)});
    EXPECT_TRUE(t->isInElevenHand);
    EXPECT_TRUE(t->waitingElevenHandResponse);
    EXPECT_TRUE(t->myTeamIsInElevenHand);
    EXPECT_TRUE(t->inTruco);
    EXPECT_FALSE(t->canPlayCard);
    for (const auto& card : t->hands["NORTH"]) EXPECT_FALSE(card->fliped());

    tell(*t, "elevenHandAccepted", {pf::Value(false)});
    EXPECT_TRUE(t->trucoAcceptAnimMC);
    EXPECT_TRUE(t->canPlayCard);
    EXPECT_FALSE(t->inTruco);
    EXPECT_FALSE(t->waitingElevenHandResponse);
    EXPECT_TRUE(t->isInElevenHand) << "it stays until the game ends";
}

// On a two-seat table NORTH is the opponent and not a partner, so the card must stay face down
// whichever team is at eleven.
TEST_F(TrucoCallsTest, AHandOfElevenOnATwoSeatTableShowsNoOpponentsCards) {
    auto t = table("TRUCOMANO");
    auto card = std::make_shared<Card>(t->gameType);
    card->setValue("c04ac04");
    card->setFliped(true);
    t->hands["NORTH"].push_back(card);
    tell(*t, "elevenHand", {pf::Value(false)});
    EXPECT_TRUE(card->fliped());
    tell(*t, "elevenHand", {pf::Value(true)});
    EXPECT_TRUE(card->fliped());
}

// The accepted hand is worth 4 in TRUCOMINEIRO and 3 in the other two games.
TEST_F(TrucoCallsTest, AnAcceptedHandOfElevenIsWorthThreeOrFourAndTellsTheController) {
    connect();
    for (const auto& [type, value] : {std::pair{"TRUCO", 3}, {"TRUCOMINEIRO", 4}, {"TRUCOMANO", 3}}) {
        auto t = table(type);
        tell(*t, "elevenHand", {pf::Value(true)});
        tell(*t, "elevenHandAccepted", {pf::Value(true)});
        EXPECT_EQ(handValue(*t), std::to_string(value)) << type;
        ASSERT_TRUE(waitForCalls("TrucoController.onScreenReady", 1)) << type;
        // Clears the recorded calls so that the next game type waits for a call of its own and is
        // not satisfied by this one.
        server.clearCalls();
        t->close(false);
    }
}

// Without an argument the message means true. It also clears firstDist.
TEST_F(TrucoCallsTest, SetElevenHandMarksTheHandAndEndsTheFirstDeal) {
    auto t = table("TRUCO");
    tell(*t, "setElevenHand");
    EXPECT_TRUE(t->isInElevenHand);
    EXPECT_FALSE(t->firstDist);
    tell(*t, "setElevenHand", {pf::Value(false)});
    EXPECT_FALSE(t->isInElevenHand);
}

// The list position is the manilha and its value is the sign that stands for it. The smile clip
// shows frame value + 1, so 3, 1, 4, 2 become frames 4, 2, 5, 3, while the suit frame follows the
// position. A tap sends the manilha's name by position, not the sign's number: the first panel
// sends MANILHA_PAUS although it shows sign 3.
TEST_F(TrucoCallsTest, TheSignsOfTheHandFaceTheirManilhasAndATapSendsTheSign) {
    connect();
    auto t = table("TRUCO");
    tell(*t, "signsMappingAcquired",
         {pf::Value(pf::List::make({pf::Value(3), pf::Value(1), pf::Value(4), pf::Value(2)}))});
    auto panel = t->getSmilePanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->visible());
    const int faces[4] = {4, 2, 5, 3};
    for (int i = 0; i < 4; ++i) {
        auto sign =
            std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("panel_" + std::to_string(i)));
        EXPECT_EQ(sign->getChild<pf::MovieClip>("smile")->currentFrame(), faces[i]) << i;
        EXPECT_EQ(sign->getChild<pf::MovieClip>("suit")->currentFrame(), i + 1) << i;
    }
    zt::test::click(panel->getChildByName("panel_0"));
    ASSERT_TRUE(waitForCalls("TrucoController.onSignClicked", 1));
    EXPECT_EQ(server.callsOf("TrucoController.onSignClicked")[0].args.join(","), "MANILHA_PAUS");
    zt::test::click(panel->getChildByName("panel_3"));
    ASSERT_TRUE(waitForCalls("TrucoController.onSignClicked", 2));
    EXPECT_EQ(server.callsOf("TrucoController.onSignClicked")[1].args.join(","), "MANILHA_OURO");

    // The sign comes back at the seat, for 0.12 s.
    tell(*t, "playerSign", {pf::Value("SOUTH"), pf::Value(3)});
    auto bubble = child(*t, "smile_south");
    EXPECT_EQ(bubble->currentFrame(), 4);
    // The second sign arrives 60 ms into the first. At 160 ms the first one's time is over, yet
    // the second still shows; 150 ms after its own start the bubble is back on its resting frame
    // 1.
    advance(60);
    tell(*t, "playerSign", {pf::Value("SOUTH"), pf::Value(1)});
    advance(100);
    EXPECT_EQ(bubble->currentFrame(), 2) << "a new sign starts its own 0.12 s";
    advance(50);
    EXPECT_EQ(bubble->currentFrame(), 1);
}

// The rows are fixed here as in the Spanish manilha panel, 1 of e, 1 of p, 7 of e and 7 of o, so
// the number is written next to the suit.
TEST_F(TrucoCallsTest, TheSpanishSignsShowItsFourTopCards) {
    auto t = table("TRUCOESPANHOL");
    tell(*t, "signsMappingAcquired",
         {pf::Value(pf::List::make({pf::Value(1), pf::Value(2), pf::Value(3), pf::Value(4)}))});
    auto panel = t->getSmilePanel();
    const char* suits[4] = {"e", "p", "e", "o"};
    const char* numbers[4] = {"1", "1", "7", "7"};
    for (int i = 0; i < 4; ++i) {
        auto sign =
            std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("panel_" + std::to_string(i)));
        EXPECT_EQ(sign->getChild<pf::MovieClip>("suit")->currentFrameLabel(), suits[i]);
        EXPECT_EQ(sign->getChild<pf::TextField>("trump_number")->text(), numbers[i]);
    }
}

TEST_F(TrucoCallsTest, ATwoSeatTableIgnoresTheSigns) {
    auto t = table("TRUCOMANO");
    auto panel = t->getSmilePanel();
    ASSERT_TRUE(panel);
    // Hidden first, so that a message which wrongly opened the panel would be noticed.
    panel->setVisible(false);
    tell(*t, "signsMappingAcquired",
         {pf::Value(pf::List::make({pf::Value(3), pf::Value(1), pf::Value(4), pf::Value(2)}))});
    EXPECT_FALSE(panel->visible());
    tell(*t, "playerSign", {pf::Value("NORTH"), pf::Value(2)});
    EXPECT_EQ(child(*t, "smile_north")->currentFrame(), 1);
}

// The hand's frame label without its final number names the panel. "portrait_ads2" also begins
// with "portrait", so the longer name has to win over the plain portrait panel. The two panels not
// in use must be hidden.
TEST_F(TrucoCallsTest, TheSignsPanelOfTheHandsFrameIsTheOneInUse) {
    auto t = table("TRUCO");
    for (const auto& [frame, use] : {std::pair{"landscape1", "smilePanel_landscape"},
                                     {"portrait_ads2", "smilePanel_portrait_ads"},
                                     {"portrait3", "smilePanel_portrait"}}) {
        t->playerHand->gotoAndStop(frame);
        auto panel = t->getSmilePanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->name(), use);
        for (const char* other : {"smilePanel_landscape", "smilePanel_portrait", "smilePanel_portrait_ads"}) {
            if (std::string(other) == use) continue;
            EXPECT_FALSE(t->playerHand->getChildByName(other)->visible()) << other;
        }
    }
}

// Pressing twice goes through both directions from whichever state the table starts in. Closed
// means the closed x position and the button on frame 2; open means the recorded first position
// and frame 1.
TEST_F(TrucoCallsTest, TheSignsPanelSlidesClosedAndOpen) {
    auto t = table("TRUCO");
    t->playerHand->gotoAndStop("landscape1");
    auto panel = t->getSmilePanel();
    ASSERT_TRUE(panel);
    // A closed position of 0 is taken as not yet recorded; the test then supplies both ends of the
    // slide, 300 apart, so that the two states can be told apart.
    if (t->smilePanelClosedPosX == 0) {
        // The places the construction records, where it has not.
        t->smilePanelInitPos = {panel->x(), panel->y()};
        t->smilePanelClosedPosX = panel->x() - 300;
    }
    auto close = panel->getChild<pf::MovieClip>("close");
    for (int press = 0; press < 2; ++press) {
        const bool wasOpen = t->smilePanelOpen;
        t->smilePanelClicked(close);
        advance(900);
        EXPECT_EQ(t->smilePanelOpen, !wasOpen);
        EXPECT_EQ(close->currentFrame(), wasOpen ? 2 : 1);
        EXPECT_DOUBLE_EQ(panel->x(), wasOpen ? t->smilePanelClosedPosX : t->smilePanelInitPos.x);
    }
}

}  // namespace

namespace {

// Compares the bounds of the call's words with those of the vira and of the caller's cards, for
// both side seats in both orientations, since the layout differs between them.
TEST_F(TrucoCallsTest, ASideSeatsCallBurstsClearOfItsCardsAndTheVira) {
    for (const bool landscape : {true, false}) {
        // The orientation is set before the table opens, so that the table is laid out for it.
        orientTables(landscape, "truco");
        auto t = openPlaying("TRUCO", false);
        deal(*t, {"e07a07", "c03a03", "o05a05"});
        tell(*t, "showVira", {"p01a01"});
        advance(1000);
        auto vira = t->currentViraCard;
        // A hidden or missing vira would make the overlap check pass without meaning anything.
        ASSERT_TRUE(vira && vira->visible()) << landscape;
        for (const char* seat : {"WEST", "EAST"}) {
            // These tables seat players named "bot-" plus the seat, so the nick is built here and
            // not with nickOf.
            tell(*t, "trucoCalled", {pf::Value(3), pf::Value(true), pf::Value("bot-" + std::string(seat))});
            advance(500);  // the burst has sprung out and holds
            auto clips = callClips(*t, "trucoCall");
            ASSERT_EQ(clips.size(), 1u) << seat;
            auto words = zt::test::namedInside(*clips[0], "words");
            ASSERT_TRUE(words) << seat;
            const auto call = zt::test::shownBounds(*words);
            EXPECT_FALSE(call.intersects(zt::test::shownBounds(*vira)))
                << seat << " over the vira, " << landscape;
            for (const auto& card : t->hands[seat])
                EXPECT_FALSE(call.intersects(zt::test::shownBounds(*card)))
                    << seat << " over its own cards, " << landscape;
            // Lets the clip of WEST leave before EAST calls; otherwise two clips would be found
            // where one is expected.
            advance(2000);
        }
        t->close(false);
    }
}

}  // namespace
