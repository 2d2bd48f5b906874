// The guided first deal in the app, as a new player meets it: the first solitaire table opens on
// the tutorial's scripted deal instead of the mode lobby, and every step is played by the taps and
// drags it asks for, to a normal deal; "cancel" at the welcome and "exit" leave for a fresh table,
// and a replay passes the welcome over.
#include <gtest/gtest.h>

#include "SolitaireAppTest.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/native/AnalyticsKit.h"
#include "solitaire/SolitaireTutorial.h"
#include "solitaire/system/SolitaireSeed.h"
#include "solitaire/system/SolitaireSystem.h"
#include "utils/ResourceBundle.h"

namespace {

using zt::CardPtr;
using zt::SolitaireGameScreen;
using zt::SolitaireTutorial;

class SolitaireTutorialRoadTest : public zt::test::SolitaireAppTest {
  protected:
    SolitaireTutorialRoadTest() {
        for (const char* n : {"tutorial_begin", "tutorial_skip", "tutorial_complete", "start_match",
                              "play_SOLITAIRE0", "play_SOLITAIRE1"})
            before_[n] = pf::AnalyticsKit::instance().events(n).size();
    }
    size_t eventsOf(const std::string& name) {
        return pf::AnalyticsKit::instance().events(name).size() - before_[name];
    }
    /// The first table, at the tutorial's first shown step.
    SolitaireGameScreen* openTutorial() {
        auto* t = openFromGameChoice();
        if (!t || !runUntil([&] { return t->tutorial().running(); }, 5000)) return nullptr;
        return t;
    }
    pf::DisplayObjectPtr control(SolitaireGameScreen& t, const std::string& name) {
        return t.tutorial().overlay() ? t.tutorial().overlay()->getChildByName(name) : nullptr;
    }
    void tapControl(SolitaireGameScreen& t, const std::string& name) {
        auto c = control(t, name);
        ASSERT_TRUE(c) << name << " at step " << t.tutorial().step();
        ASSERT_TRUE(host.tapObject(*c)) << name;
        run(100);
    }
    /// The card of a column with the code, none when it lies elsewhere.
    static CardPtr inColumn(SolitaireGameScreen& t, int column, const std::string& code) {
        for (const auto& c : t.cardsOnColumns.at(column))
            if (c->value() == code) return c;
        return nullptr;
    }
    size_t onFoundation(SolitaireGameScreen& t, const std::string& suit) {
        return t.foundations.at(suit).size();
    }
    /// Waits for the move's flight and the step it advances to.
    bool reaches(SolitaireGameScreen& t, int step) {
        return runUntil([&] { return t.tutorial().step() == step; }, 3000);
    }
    std::map<std::string, size_t> before_;
};

TEST_F(SolitaireTutorialRoadTest, TheFirstTableLeadsThroughEveryStepToANormalDeal) {
    const std::string ranking = "MobileLoginHandler.requestMyRankingByPointsOrCredtisAllRankings";
    server.answer(ranking, pf::Value("7-120:5-300:4-900:3-2000:2-5000"));
    auto* t = openTutorial();
    ASSERT_TRUE(t);
    auto& tut = t->tutorial();
    // The guided deal starts as every deal does: the draw-one standing before it is asked for and kept.
    ASSERT_TRUE(runUntil([&] { return t->preRank.position[zt::SolitaireStanding::ALL] == 2; }, 3000));
    const auto asked = server.callsOf(ranking);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_EQ(asked[0].args.size(), 2u);
    EXPECT_EQ(asked[0].args[0].toText(), "SOLITAIRE1");
    EXPECT_EQ(asked[0].args[1], pf::Value(false));
    // No lobby: the scripted draw-one deal, laid at once.
    EXPECT_FALSE(t->lobby().shown());
    EXPECT_EQ(t->engine()->buyQuantity, 1);
    EXPECT_EQ(t->deckList.size(), 24u);
    ASSERT_EQ(tut.step(), 1);
    EXPECT_EQ(tut.overlay()->currentFrame(), zt::Screen::isLandscape() ? 15 : 1);
    EXPECT_EQ(eventsOf("tutorial_begin"), 1u);
    // The opening counts with the suffix 0 before any mode; the guided deal then plays draw one.
    EXPECT_EQ(eventsOf("start_match"), 2u);
    EXPECT_EQ(eventsOf("play_SOLITAIRE1"), 1u);
    EXPECT_EQ(eventsOf("play_SOLITAIRE0"), 1u);
    auto text = [&](const std::string& name) {
        auto f = std::dynamic_pointer_cast<pf::TextField>(control(*t, name));
        return f ? f->text() : std::string("(none)");
    };
    EXPECT_EQ(text("msg"), zt::GameScreen::getString("tutorialSolitaire1"));
    EXPECT_EQ(text("msgtitle"), zt::GameScreen::getString("welcome"));
    EXPECT_EQ(inColumn(*t, 5, "p01a13"), t->getLastCardOnColumn(5));

    tapControl(*t, "confirm");
    ASSERT_EQ(tut.step(), 2);
    for (const char* suit : {"e", "p", "c", "o"})
        EXPECT_TRUE(t->part(std::string("tutorial") + suit)->visible());
    tapControl(*t, "confirm");
    ASSERT_EQ(tut.step(), 3);
    EXPECT_EQ(text("msgb"), zt::GameScreen::getString("tutorialSolitaire3b"));
    ASSERT_TRUE(tut.arrow());
    EXPECT_FALSE(t->part("tutoriale")->visible());
    EXPECT_TRUE(t->part("tutorialp")->visible());

    // Only the step's column takes taps: the queen of spades stays where it lies.
    tapCard(t->getLastCardOnColumn(6));
    run(600);
    EXPECT_EQ(t->getLastCardOnColumn(6)->value(), "e12a11");
    EXPECT_EQ(tut.step(), 3);

    tapCard(t->getLastCardOnColumn(5));  // the ace of clubs
    ASSERT_TRUE(reaches(*t, 4));
    tapCard(t->getLastCardOnColumn(1));  // the two of clubs
    ASSERT_TRUE(reaches(*t, 5));
    EXPECT_EQ(onFoundation(*t, "p"), 2u);
    ASSERT_TRUE(tut.targetHighlight());
    dragToColumn(*t, t->getLastCardOnColumn(2), 7);  // the five of spades onto the six of hearts
    ASSERT_TRUE(reaches(*t, 6));
    dragToColumn(*t, t->getLastCardOnColumn(4), 7);  // the four of hearts onto the five
    ASSERT_TRUE(reaches(*t, 7));

    // The three of clubs dragged onto a column and held goes back; a quick tap sends it home.
    auto three = t->getLastCardOnColumn(4);
    ASSERT_EQ(three->value(), "p03a02");
    dragToColumn(*t, three, 7, 700);
    run(800);
    EXPECT_EQ(t->getLastCardOnColumn(4), three);
    EXPECT_EQ(tut.step(), 7);
    tapCard(three);
    ASSERT_TRUE(reaches(*t, 8));
    // While the lesson runs only its own steps give cards a touch: neither the clubs foundation's
    // top card nor a column card outside the step's column takes one.
    auto hitAt = [&](const CardPtr& card) {
        const pf::Point p = strip(card);
        for (auto* hit = host.stage().input().hitTarget(p.x, p.y); hit; hit = hit->parent())
            if (hit == card.get()) return true;
        return false;
    };
    EXPECT_FALSE(hitAt(t->foundations.at("p").back()));
    EXPECT_FALSE(hitAt(t->getLastCardOnColumn(6)));

    dragToColumn(*t, inColumn(*t, 7, "c06a05"), 3);  // the six of hearts with its run onto the seven
    ASSERT_TRUE(reaches(*t, 9));
    EXPECT_EQ(t->cardsOnColumns.at(3).back()->value(), "c04a03");
    tapCard(t->getLastCardOnColumn(7));  // the four of clubs
    ASSERT_TRUE(reaches(*t, 10));
    dragToColumn(*t, t->getLastCardOnColumn(5), 1);  // the king of spades to the empty column
    ASSERT_TRUE(reaches(*t, 11));
    EXPECT_EQ(t->cardsOnColumns.at(1).front()->value(), "e13a12");

    // One tap on the stock draws the five of clubs; the stock takes no second tap meanwhile.
    ASSERT_TRUE(host.tapObject(*t->part("deck_area")));
    ASSERT_TRUE(reaches(*t, 12));
    run(500);
    ASSERT_EQ(t->discardList.size(), 1u);
    EXPECT_EQ(t->discardList.back()->value(), "p05a04");
    host.tapObject(*t->part("deck_area"));
    run(500);
    EXPECT_EQ(t->discardList.size(), 1u);
    tapCard(t->discardList.back());
    ASSERT_TRUE(reaches(*t, 13));
    EXPECT_EQ(onFoundation(*t, "p"), 5u);
    EXPECT_TRUE(tut.arrow());
    EXPECT_TRUE(tut.secondArrow());
    // Above the button standing, to its left and pointing at it lying.
    for (const auto& [arrow, name] : {std::pair{tut.arrow(), "unlock"}, std::pair{tut.secondArrow(), "dica"}}) {
        auto button = t->part(name);
        const bool lying = zt::Screen::isLandscape();
        EXPECT_EQ(arrow->x(), button->x() - (lying ? 125 : 0)) << name;
        EXPECT_EQ(arrow->y(), button->y() - (lying ? 0 : 125)) << name;
        EXPECT_NEAR(arrow->rotation(), lying ? -90 : 0, 1e-9) << name;  // 270 degrees
    }
    tapControl(*t, "bg");
    ASSERT_EQ(tut.step(), 14);
    tapControl(*t, "bg");

    // The deal goes on as a normal one, never saved.
    EXPECT_FALSE(tut.running());
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_EQ(eventsOf("tutorial_complete"), 1u);
    EXPECT_EQ(eventsOf("tutorial_skip"), 0u);
    EXPECT_TRUE(zt::Register::getInstance().getValue(SolitaireTutorial::SEEN_KEY).toBoolean());
    EXPECT_TRUE(zt::Register::getInstance().getValue(SolitaireTutorial::COMPLETE_KEY).toBoolean());
    EXPECT_FALSE(t->canSave);
    for (int c = 1; c <= 7; ++c)
        for (const auto& card : t->cardsOnColumns.at(c))
            EXPECT_EQ(card->mouseEnabled(), !card->fliped()) << c;
    ASSERT_TRUE(host.tapObject(*t->part("deck_area")));
    run(600);
    EXPECT_EQ(t->discardList.size(), 1u);  // the five went home: the next card is the only one
    EXPECT_EQ(t->engine()->moves, t->movesBar);
}

// A deal whose card under the five of spades is the three of diamonds: there the two of clubs would fit.
TEST_F(SolitaireTutorialRoadTest, ACardOnTheFoundationStaysThereWhileTheLessonRunsSoItsNextStepCanBeMade) {
    constexpr uint32_t redThreeUnderTheFive = 165628461;
    auto used = pf::List::make();
    for (uint32_t seed : zt::SolitaireSeed::seedMode1())
        if (seed != redThreeUnderTheFive) used->push_back(pf::Value(seed));
    zt::Register::getInstance().setValue(zt::SolitaireSeed::storeKey(1), pf::Value(used));
    auto* t = openTutorial();
    ASSERT_TRUE(t);
    auto& tut = t->tutorial();
    tapControl(*t, "confirm");
    tapControl(*t, "confirm");
    tapCard(t->getLastCardOnColumn(5));  // the ace of clubs
    ASSERT_TRUE(reaches(*t, 4));
    tapCard(t->getLastCardOnColumn(1));  // the two of clubs
    ASSERT_TRUE(reaches(*t, 5));
    dragToColumn(*t, t->getLastCardOnColumn(2), 7);  // the five of spades onto the six of hearts
    ASSERT_TRUE(reaches(*t, 6));
    ASSERT_EQ(t->getLastCardOnColumn(2)->value(), "o03a02");
    // The two of clubs takes no touch while the lesson runs: tapped, then dragged onto the three, it
    // stays home and the step waits.
    const auto two = t->foundations.at("p").back();
    tapCard(two);
    run(1000);
    dragToColumn(*t, two, 2);
    run(1000);
    EXPECT_EQ(onFoundation(*t, "p"), 2u);
    EXPECT_EQ(t->foundations.at("p").back(), two);
    EXPECT_EQ(t->getLastCardOnColumn(2)->value(), "o03a02");
    EXPECT_EQ(tut.step(), 6);
    // The lesson goes on: the four of hearts, then the three of clubs home.
    dragToColumn(*t, t->getLastCardOnColumn(4), 7);
    ASSERT_TRUE(reaches(*t, 7));
    tapCard(t->getLastCardOnColumn(4));
    ASSERT_TRUE(reaches(*t, 8));
    EXPECT_EQ(onFoundation(*t, "p"), 3u);
}

TEST_F(SolitaireTutorialRoadTest, CancelAtTheWelcomeSkipsItAndAFreshTableShowsTheLobby) {
    auto* t = openTutorial();
    ASSERT_TRUE(t);
    tapControl(*t, "cancel");
    ASSERT_TRUE(runUntil(
        [&] {
            auto* fresh = dynamic_cast<SolitaireGameScreen*>(active());
            return fresh && fresh != t && fresh->lobby().shown();
        },
        5000));
    EXPECT_EQ(eventsOf("tutorial_skip"), 1u);
    EXPECT_EQ(eventsOf("tutorial_complete"), 0u);
    // The fresh table's opening counts once with the suffix 0; its lobby deals nothing yet.
    EXPECT_EQ(eventsOf("start_match"), 3u);
    EXPECT_EQ(eventsOf("play_SOLITAIRE0"), 2u);
    EXPECT_TRUE(zt::Register::getInstance().getValue(SolitaireTutorial::SEEN_KEY).toBoolean());
    EXPECT_FALSE(dynamic_cast<SolitaireGameScreen*>(active())->tutorial().running());
}

// The app held upright or lying, signed in or with no server (whose failing reconnections restore the
// stored orientation): the fresh table after "No, thanks" keeps the stage in the table's orientation,
// with the lobby's close button, menu and arrows where a finger reaches them.
class SolitaireCancelOrientationTest : public SolitaireTutorialRoadTest,
                                       public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(SolitaireCancelOrientationTest, CancelAtTheWelcomeLeavesALobbyInTheStagesOrientation) {
    const auto [upright, offline] = GetParam();
    zt::Register::getInstance().setValue("preferredOrientation", upright ? "portrait" : "landscape");
    if (upright) host.stage().setSize(640, 1137);
    auto* t = offline ? openOfflineFromGameChoice() : openFromGameChoice();
    ASSERT_TRUE(t && runUntil([&] { return t->tutorial().running(); }, 5000));
    const bool tableLying = zt::Screen::isLandscape();
    EXPECT_EQ(host.stage().stageWidth() > host.stage().stageHeight(), tableLying);
    tapControl(*t, "cancel");
    SolitaireGameScreen* fresh = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            fresh = dynamic_cast<SolitaireGameScreen*>(active());
            return fresh && fresh != t && fresh->lobby().shown();
        },
        5000));
    // Whatever the connection does meanwhile, the open table keeps the stage.
    run(8000);
    ASSERT_EQ(fresh, dynamic_cast<SolitaireGameScreen*>(active()));
    ASSERT_TRUE(fresh->lobby().shown());
    const double w = host.stage().stageWidth(), h = host.stage().stageHeight();
    EXPECT_EQ(zt::Screen::isLandscape(), tableLying);
    EXPECT_EQ(w > h, zt::Screen::isLandscape());
    EXPECT_EQ(fresh->lobby().clip()->currentFrame(), zt::Screen::isLandscape() ? 2 : 1);
    for (const char* name : {"leave", "menu", "leftarrow", "rightarrow", "playButton"}) {
        SCOPED_TRACE(name);
        auto o = fresh->lobby().clip()->getChildByName(name);
        ASSERT_TRUE(o);
        if (!o->visible()) continue;
        const pf::Rectangle b = o->getBounds(&host.stage());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        EXPECT_TRUE(x > 0 && x < w && y > 0 && y < h) << x << "," << y << " on " << w << "x" << h;
        bool hit = false;
        for (auto* at = host.stage().input().hitTarget(x, y); at && !hit; at = at->parent())
            hit = at == o.get();
        EXPECT_TRUE(hit);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, SolitaireCancelOrientationTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()), [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Upright" : "Lying") +
                                    (std::get<1>(info.param) ? "Offline" : "SignedIn");
                         });

TEST_F(SolitaireTutorialRoadTest, TheButtonsAnswerDuringItAndARestartedDealEndsItAsSkipped) {
    auto* t = openTutorial();
    ASSERT_TRUE(t);
    tapControl(*t, "confirm");
    tapControl(*t, "confirm");
    ASSERT_EQ(t->tutorial().step(), 3);
    // The ace's step lets taps through to the table: the undo is refused, the restart opens its dialog.
    run(1500);
    ASSERT_TRUE(host.tapObject(*t->part("undo")));
    run(300);
    EXPECT_TRUE(t->tutorial().running());
    ASSERT_TRUE(host.tapObject(*t->part("restart")));
    run(300);
    // Opening the dialog is no restart yet: the lesson goes on until one of its deals is chosen.
    EXPECT_TRUE(t->tutorial().running());
    EXPECT_EQ(eventsOf("tutorial_skip"), 0u);
    auto dialog = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(
        host.stage().getChildByName("SolitaireDialogs"));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->getChildByName("newseed"));
    ASSERT_TRUE(host.tapObject(*dialog->getChildByName("restart")));
    run(300);
    EXPECT_FALSE(t->tutorial().running());
    EXPECT_FALSE(t->enableTutorial);
    EXPECT_EQ(eventsOf("tutorial_skip"), 1u);
}

TEST_F(SolitaireTutorialRoadTest, ExitEndsItAsCompletedAndAReplayPassesTheWelcomeOver) {
    auto* t = openTutorial();
    ASSERT_TRUE(t);
    tapControl(*t, "confirm");
    tapControl(*t, "confirm");
    ASSERT_EQ(t->tutorial().step(), 3);
    tapControl(*t, "exit");
    ASSERT_TRUE(runUntil(
        [&] {
            auto* fresh = dynamic_cast<SolitaireGameScreen*>(active());
            return fresh && fresh != t && fresh->lobby().shown();
        },
        5000));
    EXPECT_EQ(eventsOf("tutorial_complete"), 1u);
    EXPECT_TRUE(zt::Register::getInstance().getValue(SolitaireTutorial::COMPLETE_KEY).toBoolean());

    // The tutorial entries of the rules and the in-game menu clear the seen key and restart the table.
    auto* lobbyTable = dynamic_cast<SolitaireGameScreen*>(active());
    zt::Register::getInstance().setValue(SolitaireTutorial::SEEN_KEY, pf::Value::null());
    lobbyTable->restartMatch();
    ASSERT_TRUE(runUntil(
        [&] {
            auto* fresh = dynamic_cast<SolitaireGameScreen*>(active());
            return fresh && fresh != lobbyTable && fresh->tutorial().running();
        },
        5000));
    auto* replay = dynamic_cast<SolitaireGameScreen*>(active());
    EXPECT_EQ(replay->tutorial().step(), 2);
    EXPECT_FALSE(replay->lobby().shown());
    EXPECT_EQ(eventsOf("tutorial_begin"), 2u);
}

}  // namespace
