#include <gtest/gtest.h>

#include "BuracoTableFixture.h"
#include "buraco/BuracoTutorialClips.h"
#include "buraco/system/BuracoSystem.h"
#include "platform/display/TextField.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace {

/// Training tables whose engine deals the tutorial (the remote switch on).
class BuracoTutorialTest : public zt::test::BuracoTableTest {
  protected:
    BuracoTutorialTest() { remote = zt::test::FakeRemoteConfig::start({{"SHOW_BURACO_TUTORIAL", "true"}}); }
    ~BuracoTutorialTest() override { zt::RemoteConfigFirebase::reset(); }
    std::shared_ptr<zt::test::FakeRemoteConfig> remote;

    /// A signed-in first-timer's Buraco training table, once its tutorial overlay shows.
    std::shared_ptr<zt::BuracoGameScreen> openFirstTutorial() {
        zt::test::signIn();
        zt::Register::getInstance().deleteKey("tutorialBURACO");
        auto t = openBuraco("BURACO", "TREINO");
        advance(100);
        for (int i = 0; i < 60 && !t->tutorial().getTutorial(); ++i) advance(100);
        return t;
    }
};

bool onDisplay(const pf::MovieClipPtr& o) {
    return o && o->parent() && o->visible();
}

/// Taps next while the overlay shows and fires the match's events while it waits, recording the
/// logic frames shown, with "|" where the overlay closed; a foot is taken only when nothing else
/// wakes the prepared frame. Ends when the tutorial is finished.
std::string runTutorial(zt::BuracoGameScreen& t, zt::BuracoSystem& engine) {
    std::string seen;
    for (int step = 0; step < 200 && t.tutorial().getTutorial(); ++step) {
        auto overlay = t.tutorial().getTutorial();
        if (onDisplay(overlay)) {
            seen += (seen.empty() || seen.back() == '|' ? "" : ",") +
                    std::to_string(t.tutorial().getTutorialLogicFrame());
            zt::test::click(overlay->getChildByName("realButton"));
            if (t.tutorial().getTutorial() && !onDisplay(t.tutorial().getTutorial())) seen += "|";
            continue;
        }
        t.tutorial().checkCurrentPlayerTutorialLogic();
        if (!onDisplay(overlay)) t.tutorial().checkBoughtTutorialLogic();
        if (!onDisplay(overlay)) t.tutorial().checkMeldTutorialLogic();
        if (!onDisplay(overlay)) {
            engine.numMortoByTeam["NORTH"] = 1;
            t.tutorial().checkCurrentPlayerTutorialLogic();
        }
    }
    return seen;
}

TEST_F(BuracoTutorialTest, EveryVariantRunsItsStepsToTheEndAndIsStoredAsSeen) {
    const struct {
        const char* type;
        const char* steps;
    } cases[] = {
        {"BURACO", "1|2,14,15|5,7|9,10,11,12,13|16,17,18,19"},
        {"BURACOMANO", "1|2,14,15|5,7|9,10,11,12,13|16,17,18,19"},
        {"BURACOFECHADO", "1|2,4|6,8,7|9,10,11,12,13|14,15|16,17,18,19"},
        {"BURACOFECHADOSUJO", "1|2,4|6,8,7|9,10,11,12,13|14,15|16,18,19"},
        {"VEXABURACO", "1|3|6,8,7|9,10,11,12,13|14,15|16,18,19"},
        {"VEXABURACOMANO", "1|3|6,8,7|9,10,11,12,13|14,15|16,18,19"},
        {"BURACOJUSTIFICADOMANO", "1|2,4|5,7|9,10,11,12,13|14,15|16,17,18,19"},
        {"BURACOFECHADOSEMTRINCA", "1|2,4|5,8,7|9,10,11,12,13|14,15|16,17,18,19"},
        {"BURACOFECHADOSEMTRINCAMANO", "1|2,4|5,8,7|9,10,11,12,13|14,15|16,17,18,19"},
        {"TRANCA", "1|2,4,20,21|6,7|9,10,11,13|14,15,16,17,18,22,23,24,19"},
        {"TRANCAMANO", "1|2,4,20,21|6,7|9,10,11,13|14,15,16,17,18,22,23,24,19"},
    };
    zt::test::signIn();
    for (const auto& c : cases) {
        zt::Register::getInstance().deleteKey(std::string("tutorial") + c.type);
        auto t = openBuraco(c.type, "TREINO");
        advance(100);
        ASSERT_TRUE(t->tutorial().isTutorialEnabled()) << c.type;
        // The deal lands, the table reports it is ready and the engine asks for the tutorial.
        for (int i = 0; i < 60 && !t->tutorial().getTutorial(); ++i) advance(100);
        ASSERT_TRUE(t->tutorial().getTutorial()) << c.type;
        EXPECT_FALSE(tell(*t, "checkShowTutorial").toBoolean()) << c.type << ": shown once";
        EXPECT_EQ(runTutorial(*t, *t->engine()), c.steps) << c.type;
        EXPECT_FALSE(t->tutorial().getTutorial()) << c.type;
        EXPECT_FALSE(t->tutorial().isTutorialEnabled()) << c.type;
        EXPECT_TRUE(zt::Register::getInstance().getBoolean(std::string("tutorial") + c.type)) << c.type;
        t->close(false);
    }
}

TEST_F(BuracoTutorialTest, TheFirstFrameWaitsForNextBeforeTheFirstTurnAndTheHintsFollowTheClosingSteps) {
    auto t = openFirstTutorial();
    auto& engine = *t->engine();
    auto overlay = t->tutorial().getTutorial();
    ASSERT_TRUE(onDisplay(overlay));
    EXPECT_EQ(overlay->currentFrame(), 1);
    EXPECT_EQ(t->tutorial().currentTutorialFrame(), 1);
    EXPECT_EQ(overlay->getChild<pf::TextField>("msg")->text(),
              zt::GameScreen::getString("buracoFamilyTutorial1"));
    advance(3000);
    EXPECT_EQ(engine.turnCount, 0) << "no turn before the first frame is left";
    // The button's label lets the tap through to the button: the label takes no taps.
    auto label = overlay->getChild<pf::TextField>("btnText");
    EXPECT_FALSE(label->mouseEnabled());
    zt::test::click(overlay->getChildByName("realButton"));
    EXPECT_FALSE(onDisplay(overlay));
    advance(100);
    EXPECT_GT(engine.turnCount, 0) << "leaving frame 1 gives the first turn";
    // Buying while the first-turn frame is prepared shows nothing; the turn shows frame 2.
    t->tutorial().checkBoughtTutorialLogic();
    EXPECT_FALSE(onDisplay(overlay));
    t->tutorial().checkCurrentPlayerTutorialLogic();
    EXPECT_TRUE(onDisplay(overlay));
    EXPECT_EQ(t->tutorial().getTutorialLogicFrame(), 2);
    for (int i = 0; i < 3; ++i) zt::test::click(overlay->getChildByName("realButton"));
    ASSERT_EQ(t->tutorial().getShownTutorialHints().size(), 1u);
    EXPECT_EQ(t->tutorial().getShownTutorialHints()[0], zt::BuracoGameScreen::TutorialHint::Buy);
    EXPECT_EQ(t->tutorial().getTutorialLogicFrame(), 5);
    // The skip control leaves the tutorial and stores it as seen.
    t->tutorial().checkBoughtTutorialLogic();
    ASSERT_TRUE(onDisplay(overlay));
    zt::test::click(overlay->getChildByName("exit"));
    EXPECT_FALSE(t->tutorial().getTutorial());
    EXPECT_TRUE(zt::Register::getInstance().getBoolean("tutorialBURACO"));
}

// The take step wakes on any card the user draws, a red three's replacement too.
TEST_F(BuracoTutorialTest, ARedThreesReplacementDrawWakesTheTakeStep) {
    zt::test::signIn();
    zt::Register::getInstance().deleteKey("tutorialTRANCA");
    auto t = openBuraco("TRANCA", "TREINO");
    for (int i = 0; i < 60 && !t->tutorial().getTutorial(); ++i) advance(100);
    auto overlay = t->tutorial().getTutorial();
    ASSERT_TRUE(onDisplay(overlay));
    zt::test::click(overlay->getChildByName("realButton"));
    advance(100);
    t->tutorial().checkCurrentPlayerTutorialLogic();
    for (int i = 0; i < 10 && onDisplay(overlay); ++i) zt::test::click(overlay->getChildByName("realButton"));
    ASSERT_FALSE(onDisplay(overlay));
    ASSERT_EQ(t->tutorial().getTutorialLogicFrame(), 6);
    std::vector<std::string> hand = t->handView().getSouthHand();
    hand.push_back("c03b02");
    tell(
        *t, "boughtFromDrawDeck",
        {pf::Value("SOUTH"), pf::Value("c03b02"), ids(hand), pf::Value("a"), pf::Value(40), pf::Value(true)});
    EXPECT_TRUE(onDisplay(overlay));
    EXPECT_EQ(t->tutorial().getTutorialLogicFrame(), 6);
}

TEST_F(BuracoTutorialTest, TheFrameFollowsTheScreenLayoutAndTheManoTexts) {
    // Portrait with adverts (nobody holds the pass): frame 48 + step on a screen at least twice as tall as
    // wide, 96 + step on a shorter one.
    useSize(640, 1400, false);
    zt::test::signIn();
    zt::Register::getInstance().deleteKey("tutorialTRANCAMANO");
    auto t = openBuraco("TRANCAMANO", "TREINO");
    for (int i = 0; i < 60 && !t->tutorial().getTutorial(); ++i) advance(100);
    ASSERT_TRUE(t->tutorial().getTutorial());
    EXPECT_EQ(t->tutorial().getTutorial()->currentFrame(), 49);
    t->close(false);
    useSize(640, 1137, false);
    zt::Register::getInstance().deleteKey("tutorialBURACOJUSTIFICADOMANO");
    auto j = openBuraco("BURACOJUSTIFICADOMANO", "TREINO");
    for (int i = 0; i < 60 && !j->tutorial().getTutorial(); ++i) advance(100);
    ASSERT_TRUE(j->tutorial().getTutorial());
    EXPECT_EQ(j->tutorial().getTutorial()->currentFrame(), 97);
    EXPECT_EQ(j->tutorial().currentTutorialFrame(), 1);
}

TEST_F(BuracoTutorialTest, AMeldBoxTakesTouchesOnlyInsideItsHitbox) {
    auto box = zt::BuracoTutorialClips::meldEventBox(80, 120);
    ASSERT_TRUE(box->getChildByName("hitbox"));
    EXPECT_EQ(box->hitArea(), box->getChild<pf::Sprite>("hitbox"));
}

}  // namespace

namespace {

TEST_F(BuracoTutorialTest, ASecondEleventhCardDuringTheFirstFrameStartsNoTurnOfItsOwn) {
    auto t = openFirstTutorial();
    auto& engine = *t->engine();
    ASSERT_TRUE(onDisplay(t->tutorial().getTutorial()));
    // The eleventh card lands once more while the first frame waits for next.
    const auto hand = t->handView().getSouthHand();
    ASSERT_EQ(hand.size(), 11u);
    auto ids = std::make_shared<pf::List>();
    for (const auto& id : hand) ids->push_back(pf::Value(id));
    tell(*t, "distributeBuraco",
         {pf::Value("SOUTH"), pf::Value(hand.back()), pf::Value(40), pf::Value(ids), pf::Value("a")});
    advance(3000);
    EXPECT_EQ(engine.turnCount, 0);
    zt::test::click(t->tutorial().getTutorial()->getChildByName("realButton"));
    advance(100);
    EXPECT_EQ(engine.turnCount, 1) << "the first frame starts the first turn, once";
}

}  // namespace

namespace {

TEST_F(BuracoTutorialTest, TheTutorialSpeaksGermanFrenchAndItalian) {
    zt::test::signIn();
    const struct {
        const char* locale;
        const char* opening;
    } cases[] = {{"_de_DE", "Willkommen!"}, {"_fr_FR", "Bienvenue !"}, {"_it_IT", "Benvenuto!"}};
    for (const auto& c : cases) {
        zt::ResourceBundle::resetAll();
        zt::ResourceBundle::userPreferredLocale = c.locale;
        zt::Register::getInstance().deleteKey("tutorialBURACO");
        auto t = openBuraco("BURACO", "TREINO");
        for (int i = 0; i < 60 && !t->tutorial().getTutorial(); ++i) advance(100);
        ASSERT_TRUE(onDisplay(t->tutorial().getTutorial())) << c.locale;
        const std::string msg = t->tutorial().getTutorial()->getChild<pf::TextField>("msg")->text();
        EXPECT_EQ(msg.rfind(c.opening, 0), 0u) << c.locale << ": " << msg;
        t->close(false);
    }
    zt::ResourceBundle::resetAll();
    zt::ResourceBundle::userPreferredLocale.reset();
}

}  // namespace

namespace {

TEST_F(BuracoTutorialTest, TheStepsPointAtTheDealtCardsAndTheirPicturesRestAfterTheirPasses) {
    zt::test::signIn();
    zt::Register::getInstance().deleteKey("tutorialTRANCA");
    auto t = openBuraco("TRANCA", "TREINO");
    for (int i = 0; i < 60 && !t->tutorial().getTutorial(); ++i) advance(100);
    auto overlay = t->tutorial().getTutorial();
    ASSERT_TRUE(onDisplay(overlay));
    // The next button as a finger finds it, through the stage's hit test.
    auto tapNext = [&] {
        auto button = overlay->getChildByName("realButton");
        ASSERT_TRUE(button && button->visible());
        const pf::Point p = button->localToGlobal({85, 25});
        host.tap(p.x, p.y);
    };
    tapNext();
    for (int i = 0; i < 600 && !onDisplay(overlay); ++i) advance(100);
    ASSERT_TRUE(onDisplay(overlay));
    ASSERT_EQ(t->tutorial().getTutorialLogicFrame(), 2);
    for (int i = 0; i < 3; ++i) tapNext();
    ASSERT_EQ(t->tutorial().getTutorialLogicFrame(), 21);
    // The black three's step has its picture beside the text.
    EXPECT_TRUE(overlay->getChild<pf::MovieClip>("tutorial_tranca_3preto"));
    tapNext();
    EXPECT_FALSE(onDisplay(overlay));
    // A draw from the stock wakes the step that selects a meld: both arrows over its cards.
    advance(1000);
    auto stock = t->getObj("deck1");
    ASSERT_TRUE(stock);
    tapOnTable(*t, stock->x(), stock->y());
    for (int i = 0; i < 30 && !onDisplay(overlay); ++i) advance(100);
    ASSERT_TRUE(onDisplay(overlay));
    ASSERT_EQ(t->tutorial().getTutorialLogicFrame(), 6);
    auto arrow = overlay->getChildByName("arrow"), arrow2 = overlay->getChildByName("arrow2");
    auto seven = t->handView().getCard("o07b06"), six = t->handView().getCard("e06b05");
    ASSERT_TRUE(arrow && arrow2 && seven && six);
    EXPECT_TRUE(arrow->visible());
    EXPECT_TRUE(arrow2->visible());
    EXPECT_DOUBLE_EQ(arrow->x(), seven->x() - 30);
    EXPECT_DOUBLE_EQ(arrow->y(), seven->y() - 100);
    EXPECT_DOUBLE_EQ(arrow2->x(), six->x() - 40);
    EXPECT_DOUBLE_EQ(arrow2->y(), six->y() - 100);
    // The wild card's step: one arrow, and the picture of the two filling a run, which plays its
    // passes (the later ones from frame 16) and rests on its last frame after the thirtieth.
    tapNext();
    ASSERT_EQ(t->tutorial().getTutorialLogicFrame(), 7);
    EXPECT_TRUE(arrow->visible());
    EXPECT_FALSE(arrow2->visible());
    auto picture = overlay->getChild<pf::MovieClip>("tutorial_buraco_curinga_b");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isPlaying());
    const double frameMs = 1000.0 / host.stage().frameRate();
    // 80 frames to the first count, 65 from frame 16 to each later one.
    advance(static_cast<int>((80 + 28 * 65 + 30) * frameMs));
    EXPECT_TRUE(picture->isPlaying()) << "still in its thirtieth pass";
    advance(static_cast<int>(60 * frameMs));
    EXPECT_FALSE(picture->isPlaying());
    EXPECT_EQ(picture->currentFrame(), 81);
}

}  // namespace
