// What the user meets at a Truco training table when opening the table's
// drawers: the scoreboard opened and closed by its arrow, the partner-signs
// drawer opened and closed, a sign tapped; all by taps at screen positions.
#include "TrucoPlayFixture.h"
#include "support/TrainingSetup.h"
#include "truco/offline/TrucoGame.h"

using namespace zt;
using zt::test::TrucoPlayTest;

namespace {

class BoardAndSignsTest : public TrucoPlayTest {
  protected:
    /// A four-seat training table of easy bots, dealt, on the user's turn.
    std::shared_ptr<TrucoGameScreen> dealtTraining(const std::string& gameType = "TRUCO") {
        zt::test::signIn();
        zt::test::showTrainingSetup(gameType);
        auto t = openTruco(gameType, "TREINO");
        if (!t->engine) return nullptr;
        pf::DisplayObjectPtr dialog;
        for (int i = 0; i < 50 && !(dialog = t->guiLayer->getChildByName("BotDificultyDialog")); ++i)
            advance(100);
        if (!dialog) return nullptr;
        zt::test::playTrainingLevel(dialog, "easy");
        for (int i = 0; i < 300 && !(t->hands["SOUTH"].size() == 3 && !t->distributing); ++i) advance(100);
        advance(2000);
        return t;
    }
    /// A Spanish training table on the user's turn, the dialog offering the calls (dialog up).
    std::shared_ptr<TrucoGameScreen> spanishCallsOffered() {
        auto t = dealtTraining("TRUCOESPANHOL");
        if (!t) return nullptr;
        for (int i = 0; i < 600 && !(t->spanishDialog && t->spanishDialog->visible()); ++i) advance(100);
        advance(1000);
        return t->spanishDialog ? t : nullptr;
    }
    /// Taps the clip where it shows on the screen, through the stage's hit test.
    void tapOnScreen(const pf::DisplayObjectPtr& o, int settleMs = 1200) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(host.tapObject(*o));
        advance(settleMs);
    }
    static bool above(const pf::DisplayObject& a, const pf::DisplayObject& b) {
        return a.parent() && a.parent() == b.parent() &&
               a.parent()->getChildIndex(&a) > a.parent()->getChildIndex(&b);
    }
};

TEST_F(BoardAndSignsTest, TheOpenScoreboardShowsTheWholeNamesAndCoversTheTopCardsPanel) {
    auto t = dealtTraining();
    ASSERT_TRUE(t);
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    ASSERT_EQ(board->scoreBoardState, BuracoScoreboard::HALF_OPEN);
    auto arrow = board->getChildByName("closeButton");
    tapOnScreen(arrow);
    ASSERT_EQ(board->scoreBoardState, BuracoScoreboard::OPEN);
    for (const char* name : {"team1", "team2"}) {
        auto names = board->bottomText(name);
        ASSERT_TRUE(names);
        EXPECT_LE(names->textWidth() + 4, names->width()) << names->text();
    }
    EXPECT_EQ(board->getTeamNames()[0].size(), 2u);
    // No edge of the panel under the open board shows beside it.
    auto panel = t->getObj("manilhas_panel");
    ASSERT_TRUE(panel);
    const auto b = board->getBounds(&host.stage()), p = panel->getBounds(&host.stage());
    EXPECT_GE(b.x + b.width, p.x + p.width);
    // Long names are set smaller to fit; short ones after them are written at the full size again.
    const std::vector<std::pair<std::string, double>> names = {{"bot-Recycler-Max", 0},
                                                               {"bia", BuracoScoreboard::TEAM_NAME_SIZE}};
    for (const auto& [nick, size] : names) {
        board->southPlayer = "Player";
        board->northPlayer = nick;
        board->updateTeamNames();
        auto team1 = board->bottomText("team1");
        EXPECT_LE(team1->textWidth() + 4, team1->width()) << nick;
        if (size > 0) {
            EXPECT_EQ(team1->getTextFormat().size.value_or(0), size) << nick;
        }
    }
}

TEST_F(BoardAndSignsTest, TheHalfOpenScoreboardsSideLabelsEndBeforeTheirRoundLights) {
    auto t = dealtTraining();
    ASSERT_TRUE(t);
    auto board = t->getScoreboard();
    ASSERT_TRUE(board);
    // The longest words of the languages: each is set smaller rather than run into its lights.
    for (const char* word : {"Them", "Nosotros", "Ellos"}) {
        for (const char* label : {"nos", "eles"}) board->bottomText(label)->setText(word);
        board->openHalfScoreBoard();
        advance(500);
        ASSERT_EQ(board->scoreBoardState, BuracoScoreboard::HALF_OPEN);
        for (const auto& [label, light] :
             {std::pair{"nos", "team1_turn1"}, std::pair{"eles", "team2_turn1"}}) {
            auto text = board->bottomText(label);
            auto first = board->bottom()->getChildByName(light);
            ASSERT_TRUE(text && first && text->visible());
            const double textRight = text->getBounds(&host.stage()).x + 2 + text->textWidth();
            EXPECT_LT(textRight, first->getBounds(&host.stage()).x) << word << " runs into the lights";
        }
    }
}

TEST_F(BoardAndSignsTest, TheSignsDrawerLeavesTheUsersCardsInFrontAndASignShowsOnTheUsersBubble) {
    auto t = dealtTraining();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->hands["SOUTH"].size(), 3u);
    auto panel = t->getSmilePanel();
    ASSERT_TRUE(panel);
    auto close = t->getObj("close", panel.get());
    const bool wasOpen = t->smilePanelOpen;
    for (int i = 0; i < 2; ++i) {
        tapOnScreen(close);
        EXPECT_EQ(t->smilePanelOpen, i == 0 ? !wasOpen : wasOpen);
        for (const auto& card : t->hands["SOUTH"]) EXPECT_TRUE(above(*card, *t->playerHand)) << "tap " << i;
    }
    if (!t->smilePanelOpen) tapOnScreen(close);
    auto bubble = std::dynamic_pointer_cast<pf::MovieClip>(t->getObj("smile_SOUTH"));
    ASSERT_TRUE(bubble);
    auto sign = t->getObj("panel_0", panel.get());
    ASSERT_TRUE(host.tapObject(*sign));
    advance(33);
    // The face the engine dealt to the sign, for the moment the sign lasts.
    EXPECT_EQ(bubble->currentFrame(), t->engine->shuffledSigns[0] + 1);
    advance(300);
    EXPECT_EQ(bubble->currentFrame(), 1);
}

TEST_F(BoardAndSignsTest, TheSpanishCallDialogLeavesTheUsersCardsInFront) {
    auto t = spanishCallsOffered();
    ASSERT_TRUE(t && t->spanishDialog->visible());
    ASSERT_FALSE(t->hands["SOUTH"].empty());
    for (const auto& card : t->hands["SOUTH"]) EXPECT_TRUE(above(*card, *t->playerHand));
}

TEST_F(BoardAndSignsTest, TheSpanishCallDialogClearsTheUsersCardsAvatarAndTimer) {
    auto t = spanishCallsOffered();
    ASSERT_TRUE(t && t->spanishDialog->visible());
    ASSERT_EQ(t->hands["SOUTH"].size(), 3u);
    auto light = t->getPlayerLight("SOUTH");
    auto avatar = t->getSeatAvatar("SOUTH");
    ASSERT_TRUE(light && avatar);
    // The seat's picture and its turn light, whose timer bar runs under it; and the user's cards.
    std::vector<std::pair<std::string, pf::Rectangle>> others = {{"avatar", avatar->getBounds(&host.stage())},
                                                                 {"light", light->getBounds(&host.stage())}};
    for (const auto& card : t->hands["SOUTH"]) others.push_back({"card", card->getBounds(&host.stage())});
    // The calls offered on the user's turn, then the widest layout: the answers to a call.
    for (const char* layout : {"4_buttons", "4_buttons_answer"}) {
        t->spanishDialog->gotoAndStop(layout);
        const pf::Rectangle d = t->spanishDialog->getBounds(&host.stage());
        for (const auto& [name, r] : others)
            EXPECT_FALSE(d.intersects(r)) << layout << " " << name << " " << r.x << "," << r.width
                                          << " dialog " << d.x << "," << d.width;
    }
}

}  // namespace
