// The performance screen through the app: opened by taps from the profile menu, a search by game,
// period and room, the result with its ring, and back to the form with the choices kept.
#include <gtest/gtest.h>

#include "../menu/MenuFixture.h"
#include "avatar/Avatar.h"
#include "graphics/component/ComboBox.h"
#include "graphics/performance/DesemprenhoScreen.h"
#include "graphics/profile/PerformancePieSlice.h"
#include "graphics/screen/TextTranslator.h"

namespace zt::test {

namespace {

// Walks through the performance screen as a user does, from the profile menu to a search, its
// result and back. openPerformance taps its way to the screen, choose picks an entry from one of
// the form's lists, and the search button sends the call whose scripted answer fills the result.
// Answers are registered before the search that needs them, and the cases wait for showingResult()
// because the reply comes later than the tap.
class PerformanceRoadTest : public MenuTest {
  protected:
    void SetUp() override {
        server.answer("MobileLoginHandler.getNotifications", pf::Value(pf::List::make()));
    }
    // Follows the taps one by one and gives null as soon as one fails. The cast also gives null
    // when another screen is active at the end, so callers need a single check.
    DesemprenhoScreen* openPerformance() {
        auto top = bar();
        if (!top || !tapAt(top->top->getChildByName("perfil"), 500)) return nullptr;
        auto menu = top->profileMenu();
        if (!menu || !tapAt(menu->row("performanceUpper"), 400)) return nullptr;
        return dynamic_cast<DesemprenhoScreen*>(active());
    }
    static pf::Value answer(std::initializer_list<pf::Value> values) {
        auto l = pf::List::make();
        for (const auto& v : values) l->push(v);
        return pf::Value(l);
    }
    // The open list is a direct child of the screen. A ComboBox that is not on the stage is passed
    // over.
    std::shared_ptr<ComboBox> list(DesemprenhoScreen* s) {
        for (const auto& c : s->children())
            if (auto box = std::dynamic_pointer_cast<ComboBox>(c); box && box->stage()) return box;
        return nullptr;
    }
    // Opens the list with its button and looks for the row by its shown text, so the label must be
    // given in the user's language. Gives false if no list opens or no row carries the label.
    bool choose(DesemprenhoScreen* s, const std::string& button, const std::string& label) {
        if (!tapAt(s->perform()->getChildByName(button), 200)) return false;
        auto l = list(s);
        if (l)
            for (const auto& row : l->itens)
                if (textOf(row, "item") == label) return tapAt(row, 200);
        return false;
    }
};

TEST_F(PerformanceRoadTest, ASearchShowsTheRecordItsSharesAndItsRingAndBackKeepsTheChoices) {
    signInAs("ana", "segredo", "ana@mail.com");
    // One win, one loss, no draw, three matches and one leave, in that order; 26 is the ranking
    // and the last value the creation time.
    server.onCall("MobileLoginHandler.getPlayerPerformance", [](const ReceivedCall&) {
        return std::optional<pf::Value>(answer(
            {pf::Value(1), pf::Value(1), pf::Value(0), pf::Value(3), pf::Value(1), pf::Value("12h 30m"),
             pf::Value(26), pf::Value(1500), pf::Value(4), pf::Value("creation:1577836800000")}));
    });
    // Nine values without a creation entry and with no matches, for the empty result of the room
    // search.
    server.onCall("MobileLoginHandler.getPlayerPerformanceByRoom", [](const ReceivedCall&) {
        return std::optional<pf::Value>(
            answer({pf::Value(0), pf::Value(0), pf::Value(0), pf::Value(0), pf::Value(0), pf::Value("0m"),
                    pf::Value(0), pf::Value(0), pf::Value(0)}));
    });
    auto* s = openPerformance();
    ASSERT_TRUE(s);
    auto topo = std::dynamic_pointer_cast<pf::MovieClip>(s->perform()->getChildByName("topo"));
    EXPECT_EQ(textOf(topo, "title"), ResourceBundle::get("performanceUpper"));
    for (const char* name : {"back", "close"})
        EXPECT_TRUE(TextTranslator::hasFeedback(*s->perform()->getChildByName(name))) << name;
    ASSERT_TRUE(choose(s, "game", ResourceBundle::get("all")));
    ASSERT_TRUE(tapAt(s->perform()->getChildByName("search"), 300));
    ASSERT_TRUE(runUntil([&] { return s->showingResult(); }, 3000));
    const auto calls = server.callsOf("MobileLoginHandler.getPlayerPerformance");
    // Fatal, because the lines below read the first call.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].toText(), "ana");
    // The choice of all games is sent as "APP". The period was not touched, and the form sends
    // "weekly" for it.
    EXPECT_EQ(calls[0].args[1].toText(), "APP");
    EXPECT_EQ(calls[0].args[2].toText(), "weekly");
    auto r = s->resultContent();
    ASSERT_TRUE(r);
    EXPECT_EQ(textOf(r, "desempName"), "ana");
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<pf::MovieClip>(s->perform()->getChildByName("topo")), "title"),
              ResourceBundle::get("performanceUpper"));
    // The player's picture holder is on show in the result's avatar.
    auto avatar = std::dynamic_pointer_cast<Avatar>(r->getChildByName("avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->pictureHolder() && avatar->pictureHolder()->stage());
    // One of three matches, cut to 33.33; the single leave gives the same share.
    EXPECT_EQ(textOf(r, "victoryPerc"), "33.33%");
    EXPECT_EQ(textOf(r, "leavePerc"), "33.33%");
    EXPECT_EQ(textOf(r, "drawPerc"), "0%");
    EXPECT_EQ(textOf(r, "ranking"), "26");
    // The legend's labels are the art's own texts, in the user's language.
    EXPECT_EQ(textOf(r, "victoryLabel"), ResourceBundle::get("statsWins"));
    EXPECT_EQ(textOf(r, "totalMatchsLabel"), ResourceBundle::get("statsMatches"));
    // The line is visible because the answer ended with a creation entry. The second search has
    // none and hides it.
    EXPECT_TRUE(r->getChildByName("since")->visible());
    auto green = std::dynamic_pointer_cast<PerformancePieSlice>(r->getChildByName("pizzaGreen"));
    auto blue = std::dynamic_pointer_cast<PerformancePieSlice>(r->getChildByName("pizzaBlue"));
    ASSERT_TRUE(green && blue);
    EXPECT_TRUE(green->visible());
    EXPECT_FALSE(blue->visible()) << "no draws, no blue arc";
    EXPECT_FALSE(r->getChildByName("pizzaGray")->visible());
    // Back: the form with the same choices; a room choice asks by room.
    ASSERT_TRUE(tapAt(s->perform()->getChildByName("back"), 300));
    EXPECT_FALSE(s->showingResult());
    EXPECT_EQ(textOf(std::dynamic_pointer_cast<pf::MovieClip>(s->perform()->getChildByName("game")), "ptext"),
              ResourceBundle::get("all"));
    // The game is still set from before; choosing a room is what sends the next search to the
    // other server method.
    ASSERT_TRUE(choose(s, "roomFilter", ResourceBundle::get("PERFORMANCE_SCREEN_TREINO_LABEL")));
    ASSERT_TRUE(tapAt(s->perform()->getChildByName("search"), 300));
    ASSERT_TRUE(runUntil([&] { return s->showingResult(); }, 3000));
    const auto byRoom = server.callsOf("MobileLoginHandler.getPlayerPerformanceByRoom");
    ASSERT_EQ(byRoom.size(), 1u);
    // The room follows as the fourth argument, under its plain name and not the translated label.
    EXPECT_EQ(byRoom[0].args[3].toText(), "TREINO");
    EXPECT_TRUE(s->resultContent()->getChildByName("pizzaGray")->visible()) << "no matches: the grey ring";
    EXPECT_FALSE(s->resultContent()->getChildByName("since")->visible());
    // Close: the profile menu shows again.
    ASSERT_TRUE(tapAt(s->perform()->getChildByName("close"), 600));
    EXPECT_FALSE(dynamic_cast<DesemprenhoScreen*>(active()));
    ASSERT_TRUE(bar()->profileMenu());
    EXPECT_TRUE(bar()->profileMenu()->open);
}

TEST_F(PerformanceRoadTest, AServerErrorShowsItsMessageAndKeepsTheForm) {
    signInAs("ana", "segredo", "ana@mail.com");
    // The handler sends the exception itself, tied to the waiting call by its callback id, and
    // returns an empty optional so that no ordinary answer is given as well.
    server.onCall("MobileLoginHandler.getPlayerPerformance", [this](const ReceivedCall& c) {
        server.sendException(c.method, pf::Value("txtBugReportOpt3"), c.callbackId);
        return std::optional<pf::Value>();
    });
    auto* s = openPerformance();
    ASSERT_TRUE(s);
    // Nothing is chosen first: the form's initial choices are enough for a search.
    ASSERT_TRUE(tapAt(s->perform()->getChildByName("search"), 300));
    // The server sends a text key, and the stage must show its translation.
    ASSERT_TRUE(runUntil([&] { return stageShows(ResourceBundle::get("txtBugReportOpt3")); }, 3000));
    EXPECT_FALSE(s->showingResult());
}

}  // namespace

}  // namespace zt::test
