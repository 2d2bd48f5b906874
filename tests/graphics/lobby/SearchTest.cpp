#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "avatar/Avatar.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/lobby/SearchRow.h"
#include "graphics/lobby/SearchScreen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TablePanels.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/InputManager.h"
#include "support/StandInTable.h"
#include "utils/ZTStringUtils.h"

namespace {

using namespace zt;
using pf::Value;

TEST(SearchRowTest, EveryRowIsReadByItsFieldsPositions) {
    struct Case {
        const char* row;
        const char* nick;
        const char* game;
        int table;
        bool online, running, isFriend;
        const char* roomType;
    };
    const Case cases[] = {
        {"ana:Truco:Casual:5:true:false:true:GALERA:TRUCO", "ana", "Truco", 5, true, false, true, "GALERA"},
        {"bia:true:false", "bia", "", 0, true, false, false, ""},
        {"caio:Truco:Casual:12:true", "caio", "Truco", 12, true, false, false,
         ""},  // lacking fields read empty
        {"duda", "duda", "", 0, false, false, false, ""},
        {"eva:Truco:Casual:-3:true:false:false:GALERA:TRUCO", "eva", "Truco", 0, true, false, false,
         "GALERA"},
        // A row of more fields than the long form, or of a short row's fields after four, is read by
        // position all the same.
        {"a:na:Truco:Casual:5:true:true:false:GALERA:TRUCO", "a", "na", 0, false, true, true, "false"},
        {"b:i:a:true:true", "b", "i", 0, true, false, false, ""},
    };
    for (const auto& c : cases) {
        SearchRow r = SearchRow::parse(c.row);
        EXPECT_EQ(r.nick, c.nick) << c.row;
        EXPECT_EQ(r.game, c.game) << c.row;
        EXPECT_EQ(r.table(), c.table) << c.row;
        EXPECT_EQ(r.online, c.online) << c.row;
        EXPECT_EQ(r.running, c.running) << c.row;
        EXPECT_EQ(r.isFriend, c.isFriend) << c.row;
        EXPECT_EQ(r.roomType, c.roomType) << c.row;
    }
}

class SearchTest : public test::LobbyTest {
  protected:
    std::shared_ptr<SearchScreen> openSearch(bool invite) {
        auto panel = std::make_shared<SearchScreen>(invite);
        host.stage().addChild(panel);
        return panel;
    }
    pf::DisplayObjectPtr part(SearchScreen& s, const std::string& name) { return s.part(name); }
};

TEST_F(SearchTest, APlayerFoundAtATableOfAJoinableRoomIsGoneToInTheirRoom) {
    signIn();
    orientation(false);
    answerRoom(3);
    server.onCall("MobileLoginHandler.getPlayersSearch", [](const test::ReceivedCall& c) {
        EXPECT_EQ(c.args[0].text(), "rui");
        EXPECT_EQ(c.args[1].toInt(), -1);
        EXPECT_EQ(c.args[2].toInt(), 70);
        EXPECT_EQ(c.args[9].toInt(), 30);
        return std::optional<Value>(Value::list(
            {Value("amigo:true:true"), Value("rui:Truco Paulista:Casual:5:true:false:false:GALERA:TRUCO"),
             Value("zeca:false:false")}));
    });
    auto search = openSearch(true);
    auto nick =
        std::dynamic_pointer_cast<pf::Sprite>(part(*search, "nick"))->getChild<pf::TextField>("input_text");
    nick->setText("rui");
    tap(part(*search, "sex_option_1"));
    tap(part(*search, "sex_option_2"));  // both: "F" is sent
    tap(part(*search, "search"));
    ASSERT_TRUE(runUntil([&] { return search->showsResults(); }, 3000));
    // The player searched for comes first, before the friends.
    ASSERT_EQ(search->mcResultList.size(), 3u);
    EXPECT_EQ(search->mcResultList[0]->name(), "row_rui");
    EXPECT_EQ(search->mcResultList[1]->name(), "row_amigo");
    auto row = search->mcResultList[0];
    EXPECT_EQ(row->getChild<pf::TextField>("game")->text(),
              ZTStringUtils::firstLetterInUpperCase("jogando") + ": Truco Paulista - Casual (5)");
    auto button = row->getChild<pf::MovieClip>("button");
    EXPECT_EQ(button->currentFrame(), 4);
    EXPECT_EQ(button->getChild<pf::TextField>("button_txt")->text().rfind("IR AT", 0), 0u);
    EXPECT_EQ(search->mcResultList[2]->getChild<pf::MovieClip>("status")->currentFrame(), 3);
    tap(button);
    run(100);
    auto* list = dynamic_cast<MobileRoomScreen*>(active());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getGameType(), "truco");
    // The room as the row names it, lower-cased: the server is asked for it, the lobby keeps it, and
    // the list still has its room's title.
    EXPECT_EQ(list->getRoomType(), "casual");
    EXPECT_EQ(LobbySelection::selectedRoomType, std::optional<std::string>("casual"));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.initRoom").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.initRoom").back().args.at(3).text(), "casual");
    auto top = list->screenClip()->getChild<pf::Sprite>("top");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getChild<pf::TextField>("title")->text(), ResourceBundle::get("GALERA_NEW_NAME"));
    // The room, not the player's table.
    run(1000);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.enterTable").empty());
    // A table the server opens from that room is a table of the casual room.
    server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    auto* table = dynamic_cast<GameScreen*>(active());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getRoomType(), "GALERA");
}

TEST_F(SearchTest, InviteModeGivesEachOnlinePlayerTheActionOfTheFirstRuleThatHolds) {
    signIn();
    LobbySelection::selectedGameType = "truco";
    RoomScreen::lastSelectedTableNumber = 9;
    struct Reset {
        ~Reset() { RoomScreen::lastSelectedTableNumber = 0; }
    } reset;
    struct Case {
        const char* row;
        int look, status;
        const char* label;  // the start of the button's text, where the case sets one
        bool invites;       // a tap sends the invitation (look 1 without it: the button as the row was made)
    };
    const struct {
        bool landscape;
        std::vector<Case> cases;
    } lobbies[] = {
        {false,
         {
             // A joinable room: go to it, also with the player at a running table.
             {"bia:Truco Paulista:Casual:5:true:true:false:GALERA:TRUCO", 4, 1, "IR AT", false},
             // A table of a room not joined from here: the profile, and the invitation while not running.
             {"caio:Truco Paulista:Pro:5:true:false:false:RANKEADAPRO:TRUCO", 1, 2, "", true},
             {"duda:Truco Paulista:Pro:5:true:true:false:RANKEADAPRO:TRUCO", 4, 2, "VER PERFIL", false},
         }},
        {true,
         {
             // At the user's own table: the button stays as the row was made.
             {"eva:Truco Paulista:Casual:9:true:false:false:GALERA:TRUCO", 1, 1, "", false},
             // In the user's tournament: the profile.
             {"fabi:Truco Paulista:Casual:0:true:false:false:TORNEIO:TRUCO", 4, 2, "", false},
             {"gil:Truco Paulista:Casual:4:true:false:false:GALERA:TRUCO", 1, 1, "", true},
         }},
    };
    for (const auto& lobby : lobbies) {
        orientation(lobby.landscape);
        auto search = openSearch(true);
        std::vector<Value> rows;
        for (const auto& c : lobby.cases) rows.emplace_back(c.row);
        search->onGetSearch(Value::list(rows));
        ASSERT_EQ(search->mcResultList.size(), lobby.cases.size());
        for (size_t i = 0; i < lobby.cases.size(); ++i) {
            const auto& c = lobby.cases[i];
            SCOPED_TRACE(c.row);
            auto row = search->mcResultList[i];
            auto button = row->getChild<pf::MovieClip>("button");
            ASSERT_TRUE(button && row->getChild<pf::MovieClip>("status"));
            EXPECT_EQ(button->currentFrame(), c.look);
            EXPECT_EQ(row->getChild<pf::MovieClip>("status")->currentFrame(), c.status);
            if (*c.label) {
                auto text = button->getChild<pf::TextField>("button_txt");
                ASSERT_TRUE(text);
                EXPECT_EQ(text->text().rfind(c.label, 0), 0u) << text->text();
            }
            const size_t before = server.callsOf("MobileLoginHandler.inviteFriendToGame").size();
            if (c.invites || c.look == 1) {
                tap(button);
                run(200);
                EXPECT_EQ(server.callsOf("MobileLoginHandler.inviteFriendToGame").size(),
                          before + (c.invites ? 1 : 0));
            }
        }
    }
}

TEST_F(SearchTest, PagesKeepTheLastSixtyRowsAndAFailedSearchSaysSo) {
    signIn();
    int asked = 0;
    server.onCall("MobileLoginHandler.getPlayersSearch", [&](const test::ReceivedCall& c) {
        ++asked;
        std::vector<Value> rows;
        const int from = c.args[8].toInt();
        for (int i = 0; i < 30; ++i) rows.push_back(Value("p" + std::to_string(from + i) + ":true:false"));
        return std::optional<Value>(Value::list(rows));
    });
    auto search = openSearch(false);
    tap(part(*search, "search"));
    ASSERT_TRUE(runUntil([&] { return search->mcResultList.size() == 30; }, 3000));
    // A plain search offers the player card.
    EXPECT_EQ(search->mcResultList[0]->getChild<pf::MovieClip>("button")->currentFrame(), 4);
    for (int page = 1; page <= 2; ++page) {
        auto more = search->list()->getChildByName("loadMore");
        ASSERT_TRUE(more);
        tap(more);
        ASSERT_TRUE(runUntil([&] { return asked == page + 1; }, 3000)) << page << " asked " << asked;
        run(100);
    }
    ASSERT_EQ(search->mcResultList.size(), 60u);
    EXPECT_EQ(search->mcResultList.front()->name(), "row_p30");
    EXPECT_EQ(search->mcResultList.back()->name(), "row_p89");
    search->onGetSearch(Value::null());
    EXPECT_TRUE(stageShows(ResourceBundle::get("serviceOut")));
    EXPECT_FALSE(search->list()->getChildByName("loadMore")) << "a failed page offers no more";
    // The results' close gives a fresh form in the same place.
    tap(part(*search, "close"));
    EXPECT_FALSE(search->parent());
    ASSERT_TRUE(SearchScreen::currentInstance);
    EXPECT_FALSE(SearchScreen::currentInstance->showsResults());
}

// A found player's row shows their picture widget, which takes no taps of its own; the row's profile
// button pushes the player's card over the screen below, even over a card already open.
TEST_F(SearchTest, ARowsProfileButtonPushesThePlayersCardOverTheScreenBelow) {
    signIn();
    orientation(false);
    server.onCall("MobileLoginHandler.getPlayersSearch", [](const test::ReceivedCall&) {
        return std::optional<Value>(Value::list({Value("caio:true:false"), Value("duda:true:false")}));
    });
    Screen* lobby = active();
    auto search = openSearch(false);
    tap(part(*search, "search"));
    ASSERT_TRUE(runUntil([&] { return search->mcResultList.size() == 2; }, 3000));
    auto row = search->mcResultList[0];
    auto avatar = row->getChild<Avatar>("avatar");
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->playerName, "caio");
    EXPECT_TRUE(avatar->pictureHolder());
    // A tap on the picture opens nothing.
    const auto at = pf::HeadlessHost::centerOf(*avatar);
    host.tap(at.x, at.y);
    run(100);
    EXPECT_EQ(active(), lobby);
    ASSERT_TRUE(tapWhereHit(row->getChild<pf::MovieClip>("button")));
    ASSERT_TRUE(runUntil([&] { return active() != lobby; }, 3000));
    auto* card = dynamic_cast<UserInteractionScreen*>(active());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->userName, "caio");
    EXPECT_EQ(card->parentScreen(), lobby);
    EXPECT_FALSE(SearchScreen::currentInstance);
    // A panel opened over that card: the next card goes over it.
    auto again = openSearch(false);
    tap(part(*again, "search"));
    ASSERT_TRUE(runUntil([&] { return again->mcResultList.size() == 2; }, 3000));
    ASSERT_TRUE(tapWhereHit(again->mcResultList[1]->getChild<pf::MovieClip>("button")));
    ASSERT_TRUE(runUntil([&] { return active() != card; }, 3000));
    auto* next = dynamic_cast<UserInteractionScreen*>(active());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->userName, "duda");
    EXPECT_EQ(next->parentScreen(), card);
}

TEST_F(SearchTest, ATableOpensThePlayerSearchInInviteModeAndItsInvitationsCarryTheSeat) {
    signIn();
    auto t = GameScreen::make<test::StandInGameTable>("TRUCO", "GALERA", "p1", Value::null(), false);
    active()->addScreen(t);
    run(100);
    auto panel = std::dynamic_pointer_cast<SearchScreen>(
        TablePanels::hooks().playerSearch(*t, true, "NORTH", "https://l/x"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->invitePlayer);
    EXPECT_EQ(SearchScreen::currentInstance, panel.get());
    t->addChild(panel);
    // A friend offline can still be invited; the invitation carries the seat and the link.
    panel->onGetSearch(Value::list({Value("amiga:false:true")}));
    ASSERT_EQ(panel->mcResultList.size(), 1u);
    auto button = panel->mcResultList[0]->getChild<pf::MovieClip>("button");
    EXPECT_EQ(button->currentFrame(), 1);
    tap(button);
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.inviteFriendToGame").empty(); }, 3000));
    auto invite = server.callsOf("MobileLoginHandler.inviteFriendToGame")[0];
    EXPECT_EQ(invite.args[0].text(), "amiga");
    EXPECT_EQ(invite.args[1].text(), "NORTH");
    EXPECT_EQ(invite.args[2].text(), "https://l/x");
    EXPECT_EQ(button->currentFrame(), 2);
}

TEST_F(SearchTest, TheLandscapeResultsScrollOnThePanelItselfFromBelowTheBar) {
    signIn();
    orientation(true);
    std::vector<Value> rows;
    for (int i = 0; i < 30; ++i) rows.push_back(Value("p" + std::to_string(i) + ":true:false"));
    server.answer("MobileLoginHandler.getPlayersSearch", Value::list(rows));
    auto search = openSearch(false);
    tap(part(*search, "search"));
    ASSERT_TRUE(runUntil([&] { return search->mcResultList.size() == 30; }, 3000));
    auto list = search->list();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->parent(), search.get());
    EXPECT_DOUBLE_EQ(list->x(), part(*search, "scroll_area")->x());
    for (size_t i = 0; i < 30; i += 29) EXPECT_DOUBLE_EQ(search->mcResultList[i]->y(), 120 + 120.0 * i) << i;
    EXPECT_DOUBLE_EQ(list->getChildByName("loadMore")->y(), 120 + 120.0 * 30);
    // The list shows 340 units of rows under the bar: the first row takes touches, the fourth is out of
    // sight.
    auto hits = [&](const pf::DisplayObjectPtr& row) {
        const auto c = row->localToGlobal({row->width() / 2, 54});
        for (auto* hit = host.stage().input().hitTarget(c.x, c.y); hit; hit = hit->parent())
            if (hit == row.get()) return true;
        return false;
    };
    EXPECT_TRUE(hits(search->mcResultList[0]));
    EXPECT_FALSE(hits(search->mcResultList[3]));
}

TEST_F(SearchTest, TheLandscapeFormScrollsInItsOwnPanelAndARotationLaysThePanelOutAgain) {
    signIn();
    orientation(true);
    server.answer("MobileLoginHandler.getPlayersSearch",
                  Value::list({Value("rui:Truco Paulista:Casual:5:true:false:false:GALERA:TRUCO")}));
    auto search = openSearch(false);
    auto panel = search->getChild<pf::MovieClip>("panel");
    auto scroller = panel->getChild<pf::Sprite>("form_scroll");
    ASSERT_TRUE(scroller);
    EXPECT_TRUE(scroller->mask());
    EXPECT_NEAR(scroller->height(), SearchScreen::FORM_SCROLL_HEIGHT, 1);
    // The controls moved into the scrolling panel and still answer.
    EXPECT_FALSE(panel->getChildByName("search"));
    auto content = scroller->getChild<pf::Sprite>("dragContent");
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->getChildByName("onlineBox"));
    tap(part(*search, "onlineBox_title"));
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(part(*search, "onlineBox"))->currentFrame(), 2);
    tap(part(*search, "search"));
    ASSERT_TRUE(runUntil([&] { return search->showsResults(); }, 3000));
    // The answer switches the form's panel off and empties it.
    EXPECT_FALSE(panel->getChildByName("form_scroll"));
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.getPlayersSearch").at(0).args[4].toBoolean());

    // The phone turns: the shell lays the open panel out again, with the last page it received.
    orientation(false);
    Entry::getInstance()->changeOri();
    auto* turned = SearchScreen::currentInstance;
    ASSERT_TRUE(turned);
    EXPECT_NE(turned, search.get());
    EXPECT_FALSE(search->parent());
    EXPECT_EQ(turned->currentFrame(), 2);
    ASSERT_TRUE(turned->list());
    EXPECT_EQ(turned->mcResultList.size(), 1u);
}

}  // namespace
