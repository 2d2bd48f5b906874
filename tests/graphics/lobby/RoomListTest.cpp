/*
 * Opens the table list of a game room inside a headless app and checks what it shows and sends as
 * the scripted server, the player's taps and the passing of time act on it. Most tests take the
 * same path: sign in, script the room's answer, open the list, wait until the seats of a table are
 * known, then act and compare widgets, page bar and recorded server calls. The answer has to be
 * scripted before the list opens, and the orientation has to be set first where a test wants the
 * upright layout from the start. Time moves only through `run` and `runUntil`, in milliseconds, so
 * a check that something did not happen is preceded by a wait long enough for it to have happened.
 * The lobby hooks, the credit cache and the last selected table are static and outlive a single
 * list.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "graphics/chat/Chat.h"
#include "graphics/component/DragableObject.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/RoomChat.h"
#include "graphics/lobby/SessionsBar.h"
#include "graphics/lobby/Table.h"
#include "graphics/matchend/PayGameDialog.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/GameScreen.h"
#include "graphics/util/ResumeRecord.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/TextField.h"
#include "utils/WebViewer.h"

namespace {

using namespace zt;
using pf::Value;

// Helpers for the page bar and for the closing order of stacked panels. The bar's buttons are
// looked up by name at each call, so a test may use them again after the bar has drawn another
// group.
class RoomListTest : public test::LobbyTest {
  protected:
    // The hooks are static, so without this reset the page colours set by one test would carry
    // over into the next.
    ~RoomListTest() override { LobbyTablesHooks::reset(); }
    /// The page bar's button at a position of its group, or one of its arrows ("back", "next").
    static pf::DisplayObjectPtr barChild(MobileRoomScreen& list, const std::string& name) {
        auto row = list.sessions()->getChild<pf::Sprite>("buttons");
        return row ? row->getChildByName(name) : nullptr;
    }
    /// Over a list, a page opened from the coins menu's statement row.
    std::shared_ptr<MobileRoomScreen> listWithAPageOpen() {
        // The result is null when the list has no profile bar or its coins menu did not come up. A
        // value-returning helper cannot use the ASSERT macros, which return void, so callers have
        // to check the pointer themselves.
        signIn();
        answerRoom(2);
        auto list = openList("truco", "GALERA");
        EXPECT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
        if (!list->profile) return nullptr;
        list->profile->openMenuCredits(false);
        auto menu = list->profile->creditsMenu();
        if (!menu) return nullptr;
        run(400);
        // Scripted before the tap on the statement row, because that tap is what leads to the link
        // being asked for and the page opened.
        server.answer("MobileLoginHandler.getCreditsReportLink", Value("https://site.example/extrato?u=ana"));
        EXPECT_TRUE(host.tapObject(*menu->row("tableExtract")));
        EXPECT_TRUE(runUntil([&] { return WebViewer::isOpen(); }, 3000));
        return list;
    }
    /// Three presses of the key over a list with a page open.
    void pageMenuAndListClosedBy(uint32_t key) {
        // A failed ASSERT here leaves only this helper, not the test that called it. The callers
        // have nothing after the call, so nothing runs on a missing list.
        auto list = listWithAPageOpen();
        ASSERT_TRUE(list && WebViewer::isOpen());
        auto press = [&] {
            // Escape is dispatched as a key-down event on the stage, while the other key goes
            // through the host's own key press, so the two callers cover two input routes with the
            // same expectations.
            if (key == pf::Keyboard::ESCAPE) {
                pf::KeyboardEvent k(pf::KeyboardEvent::KEY_DOWN, true, false, key, key);
                host.stage().dispatchEvent(k);
            } else {
                host.pressKey(key);
            }
            // Gives each closing half a second to finish, so the next press meets the state the
            // checks have just described.
            run(500);
        };
        // The page goes, and nothing more.
        press();
        EXPECT_FALSE(WebViewer::isOpen());
        EXPECT_EQ(active(), list.get());
        EXPECT_TRUE(list->profile->creditsMenu());
        // Then the menu under it, then the list.
        press();
        EXPECT_FALSE(list->profile->creditsMenu());
        EXPECT_EQ(active(), list.get());
        press();
        // The shared pointer keeps the list object alive after it has left the screen, which is
        // what allows its flag to be read here.
        EXPECT_TRUE(list->deleted);
    }
    // The position counts from 1 within the group on show and is not the page number: with groups
    // of 20, position 1 of the second group is page 21.
    static pf::DisplayObjectPtr pageButton(MobileRoomScreen& list, int position) {
        return barChild(list, "bt" + std::to_string(position));
    }
    // An empty string comes back when the button is absent, is no container or has no "room" text,
    // so a comparison with a number fails plainly instead of crashing.
    static std::string pageShown(MobileRoomScreen& list, int position) {
        auto b = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(pageButton(list, position));
        auto t = b ? std::dynamic_pointer_cast<pf::TextField>(b->getChildByName("room")) : nullptr;
        return t ? t->text() : std::string();
    }
};

TEST_F(RoomListTest, ATableListFollowsTheSeatsTheServerAnnouncesAndAFreeChairOpensTheTable) {
    signIn();
    answerRoom(5);
    auto list = openList("truco", "GALERA");
    // Table 9 is the last of a nine-table page, so waiting for it, not for table 1, covers the far
    // end of the page before the loop below looks at it.
    ASSERT_TRUE(runUntil([&] { return list->usersOf(9) != nullptr; }, 5000));
    auto init = server.callsOf("MobileLoginHandler.initRoom");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].args[0].text(), "ana");
    EXPECT_EQ(init[0].args[2].text(), "truco");
    EXPECT_EQ(init[0].args[3].text(), "GALERA");
    EXPECT_EQ(list->maxPages, 5);
    EXPECT_EQ(list->sessions()->maxSessions(), 5);
    // The first page's nine tables are on the list, seated as the server said.
    for (int n = 1; n <= 9; ++n) {
        auto w = list->tableWidget(n);
        ASSERT_TRUE(w) << n;
        EXPECT_EQ(w->parent(), list->content()) << n;
    }
    // The same widget pointer is kept through the seat changes below, so the checks show that a
    // widget on the list is updated in place.
    auto t3 = list->tableWidget(3);
    ASSERT_TRUE(t3->users[0]);
    EXPECT_EQ(*t3->users[0], "p3");
    // Seats change live.
    server.call("DIVURoomSystemListener.addUserOnTable", {"rui", 3, 2});
    server.call("DIVURoomSystemListener.removeUserFromTable", {"p3", 3});
    // The removal is sent after the addition, so once it shows, the addition sent before it is
    // expected to show as well.
    ASSERT_TRUE(runUntil([&] { return !t3->users[0].has_value(); }, 3000));
    ASSERT_TRUE(t3->users[2]);
    EXPECT_EQ(*t3->users[2], "rui");
    // The seats are held twice: the widget has an empty optional for a free chair, the list has a
    // null value. Both have to follow each announcement.
    EXPECT_TRUE((*list->usersOf(3))[0].isNull());
    EXPECT_EQ((*list->usersOf(3))[2].text(), "rui");
    // A seat of a table without a widget is kept for it.
    server.call("DIVURoomSystemListener.addUserOnTable", {"zeca", 40, 1});
    // Five pages of nine make 45 tables, so table 40 belongs to page 5 and has no widget yet. Its
    // seat record comes into being with this one message and has room for eight chairs.
    ASSERT_TRUE(runUntil([&] { return list->usersOf(40) != nullptr; }, 3000));
    EXPECT_EQ(list->usersOf(40)->size(), 8u);
    EXPECT_FALSE(list->tableWidget(40));

    // A free chair taken: the price is 0, the request goes out and the table opens.
    tap(t3->avatars[1]);
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.enterTable").empty(); }, 3000));
    auto enter = server.callsOf("MobileLoginHandler.enterTable")[0];
    EXPECT_EQ(enter.args[0].text(), "ana");
    // The chair sent is the index of the tapped avatar: `avatars[1]` of table 3 gives table 3,
    // chair 1.
    EXPECT_EQ(enter.args[1].toInt(), 3);
    EXPECT_EQ(enter.args[2].toInt(), 1);
    EXPECT_EQ(RoomScreen::lastSelectedTableNumber, 3);
    // The loading cover stays from the request until the table opens, and is checked to be gone at
    // the end of the test.
    EXPECT_TRUE(Screen::hasSimpleLoading());
    server.call("DIVURoomSystemListener.addUserOnTable", {"ana", 3, 1});
    server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    auto* table = dynamic_cast<GameScreen*>(active());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getGameType(), "TRUCO");
    // The server's message names the game but not the room, so the room type has to come from the
    // list the table was opened from.
    EXPECT_EQ(table->getRoomType(), "GALERA");
    EXPECT_FALSE(Screen::hasSimpleLoading());
}

TEST_F(RoomListTest, TheFreeChairButtonAsksForAnyChairAndPagesComeWithThePageBar) {
    signIn();
    answerRoom(3);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto top = list->screenClip()->getChild<pf::Sprite>("top");
    ASSERT_TRUE(top);
    tap(top->getChildByName("freeTable"));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.enterFreeChair").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.enterFreeChair")[0].args[0].text(), "ana");
    // The test scripts no answer to the free-chair request, so the loading cover is taken away by
    // hand before the page bar is tapped.
    zt::Screen::removeSimpleLoading();
    // Landscape: page 2 from the page bar slides in over a second, with its seats asked for.
    ASSERT_TRUE(host.tapObject(*pageButton(*list, 2)));
    // 300 ms falls well inside the one-second slide, so the next tap is made while page changes
    // are locked.
    run(300);
    EXPECT_FALSE(list->canChangeSession);
    ASSERT_TRUE(host.tapObject(*pageButton(*list, 3)));  // ignored while sliding
    ASSERT_TRUE(runUntil([&] { return list->canChangeSession; }, 3000));
    // Still page 2 when the lock opens: the tap on page 3 during the slide had no effect.
    EXPECT_EQ(list->currentPage, 2);
    auto asked = server.callsOf("MobileLoginHandler.requestRoomTableUses");
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked.back().args[1].toInt(), 2);
    // Page 2 begins at table (2 - 1) * 9 + 1 = 10. Table 1 still has its widget, which is only off
    // the list's content; upright, by contrast, far tables lose their widgets.
    ASSERT_TRUE(list->tableWidget(10));
    EXPECT_EQ(list->tableWidget(10)->parent(), list->content());
    EXPECT_NE(list->tableWidget(1)->parent(), list->content());
    EXPECT_EQ(list->sessions()->selectedPage, 2);
}

TEST_F(RoomListTest, ThePageBarBrowsesGroupsByItsArrowsAndATapInTheNextGroupSlidesThere) {
    signIn();
    answerRoom(45);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto bar = list->sessions();
    EXPECT_EQ(bar->maxSessions(), 45);
    // A group holds 20 pages here, so 45 pages take three groups: 1 to 20, 21 to 40 and 41 to 45.
    EXPECT_EQ(bar->maxPage, 3);
    EXPECT_EQ(pageShown(*list, 1), "1");
    EXPECT_EQ(pageShown(*list, 20), "20");
    // Back on the first group does nothing; next shows 21 to 40, the selection kept on page 1.
    ASSERT_TRUE(host.tapObject(*barChild(*list, "back")));
    EXPECT_EQ(bar->group, 1);
    ASSERT_TRUE(host.tapObject(*barChild(*list, "next")));
    run(50);
    EXPECT_EQ(bar->group, 2);
    EXPECT_EQ(pageShown(*list, 1), "21");
    // Browsing moves only `group`. The selected page and the page on the list change when a page
    // button is tapped.
    EXPECT_EQ(bar->selectedPage, 1);
    EXPECT_EQ(list->currentPage, 1);
    ASSERT_TRUE(host.tapObject(*pageButton(*list, 1)));
    // Both conditions are needed: the lock is also open before the slide begins, so on its own it
    // could pass at once with page 1 still shown.
    ASSERT_TRUE(runUntil([&] { return list->canChangeSession && list->currentPage == 21; }, 5000));
    EXPECT_EQ(bar->selectedPage, 21);
    auto selected = std::dynamic_pointer_cast<pf::MovieClip>(pageButton(*list, 1));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->currentLabel(), "blue-selected");
    auto asked = server.callsOf("MobileLoginHandler.requestRoomTableUses");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().args[1].toInt(), 21);
    // The last group is short and the next arrow stops there.
    ASSERT_TRUE(host.tapObject(*barChild(*list, "next")));
    // Two taps from group 2: the first reaches group 3 and the second finds no further group.
    ASSERT_TRUE(host.tapObject(*barChild(*list, "next")));
    run(50);
    EXPECT_EQ(bar->group, 3);
    // Position 5 of the third group is page 40 + 5 = 45, the last one, so there is no sixth
    // button.
    EXPECT_EQ(pageShown(*list, 5), "45");
    EXPECT_FALSE(pageButton(*list, 6));
    EXPECT_EQ(list->currentPage, 21);
}

TEST_F(RoomListTest, InLandscapeThePageTurnedToIsTheFurthestSeenEvenWhenTurningBack) {
    signIn();
    answerRoom(5);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    ASSERT_TRUE(Screen::isLandscape());
    // Page 3 first, then back to page 2. After the second turn `maxSeenPage` reads 2, so in
    // landscape it follows the page turned to and does not hold the highest one reached.
    for (int page : {3, 2}) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(host.tapObject(*pageButton(*list, page)));
        ASSERT_TRUE(runUntil([&] { return list->canChangeSession && list->currentPage == page; }, 5000));
        EXPECT_EQ(list->maxSeenPage, page);
    }
}

TEST_F(RoomListTest, AFailedPriceQueryCountsAsFreeUntilTheCacheGoesAndAPriceAsksForTheFee) {
    signIn();
    answerRoom(2);
    int priceCalls = 0;
    // Captured by reference, so the test changes the server's answer by assigning it. While it is
    // null the handler sends an exception for the call's callback id and returns no value.
    Value price = Value::null();
    server.onCall("MobileLoginHandler.getPriceForMatchGalera", [&](const test::ReceivedCall& c) {
        ++priceCalls;
        if (price.isNull())
            server.sendException("MobileLoginHandler.getPriceForMatchGalera", "boom", c.callbackId);
        return price.isNull() ? std::optional<Value>() : std::optional<Value>(price);
    });
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto enters = [&] { return server.callsOf("MobileLoginHandler.enterTable").size(); };
    // A tap on the table itself, not on one of its chairs, asks for no particular chair: the
    // request carries -1 in the chair's place, as checked further down.
    tap(list->tableWidget(2)->tableMc);
    ASSERT_TRUE(runUntil([&] { return enters() == 1; }, 3000));
    EXPECT_EQ(priceCalls, 1);
    EXPECT_FALSE(list->payGameDialog);
    // The failed answer is kept like any other answer.
    zt::Screen::removeSimpleLoading();
    tap(list->tableWidget(2)->tableMc);
    ASSERT_TRUE(runUntil([&] { return enters() == 2; }, 3000));
    // The second entry went out while the price was asked for only once, so the answer came from
    // the cache.
    EXPECT_EQ(priceCalls, 1);
    // Once the cache goes (a sign-in empties it), a price asks for the fee first, in the app's
    // entry-fee dialog.
    zt::Screen::removeSimpleLoading();
    // Without this the kept answer would be used again and the new price would not be asked for.
    zt::DIVUSharedController::getInstance()->cleanCache();
    // 1000 coins stand against the fee of 500 set on the next line.
    UserCredit::userCoinsCache = 1000;
    price = Value(500);
    tap(list->tableWidget(2)->tableMc);
    // The list holds the dialog by a more general type, so it is cast to read its cost. The wait
    // below also asks for its stage, since a tap on "ok" needs a dialog that is on screen.
    auto fee = [&] { return std::dynamic_pointer_cast<PayGameDialog>(list->payGameDialog); };
    ASSERT_TRUE(runUntil([&] { return priceCalls == 2 && fee() && fee()->stage(); }, 3000));
    // The price alone enters nothing: the count stays at two until "ok" is tapped, and then
    // becomes three.
    EXPECT_EQ(enters(), 2u);
    EXPECT_EQ(fee()->cost, 500u);
    tap(fee()->element("ok"));
    ASSERT_TRUE(runUntil([&] { return enters() == 3; }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.enterTable")[2].args[1].toInt(), 2);
    EXPECT_EQ(server.callsOf("MobileLoginHandler.enterTable")[2].args[2].toInt(), -1);

    // A price beyond any table's is the server's fault: nothing is entered and no fee is asked.
    zt::Screen::removeSimpleLoading();
    zt::DIVUSharedController::getInstance()->cleanCache();
    // A finite number, yet far beyond the range of any integer type, so it cannot be turned into a
    // fee. The cache is emptied just before, or the 500 would be used again.
    price = Value::number(1e300);
    tap(list->tableWidget(2)->tableMc);
    ASSERT_TRUE(runUntil([&] { return priceCalls == 3; }, 3000));
    // An entry or a fee dialog would follow the price's answer, so time passes before the checks
    // that neither came.
    run(500);
    EXPECT_EQ(enters(), 3u);
    EXPECT_FALSE(list->payGameDialog);
    EXPECT_TRUE(stageShows(ResourceBundle::get("serviceOut")));
}

TEST_F(RoomListTest, APageCountBeyondAnyRoomsShowsTheMostAndLogsIt) {
    signIn();
    answerRoom(2000000000);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    // Two billion still fits a signed 32-bit integer, so the count arrives as a positive number
    // and is cut to 1000. The log names the count received, not the one used.
    EXPECT_EQ(list->maxPages, 1000);
    EXPECT_TRUE(consoleHas("2000000000 pages"));
}

TEST_F(RoomListTest, ARoomOfNoPagesHasNoPageToTurnToAndANegativeCountIsRefused) {
    signIn();
    answerRoom(0);
    auto list = openList("truco", "GALERA", 3);
    ASSERT_TRUE(runUntil([&] { return list->maxPages == 0; }, 5000));
    run(100);
    // The list stays on its first page with no page to turn to.
    EXPECT_EQ(list->currentPage, 1);
    // The first argument is the page to go to and the second the page being left. The wait after
    // it is longer than a one-second slide, so a turn would have ended by then.
    list->changeSession(2, 1);
    run(1500);
    EXPECT_EQ(list->currentPage, 1);
    server.call("DIVURoomSystemListener.setPages", {-1});
    // `maxPages` is 0 before and after this message, so the logged line is what tells that the
    // refused count was handled.
    ASSERT_TRUE(runUntil([&] { return consoleHas("-1 pages"); }, 3000));
    EXPECT_EQ(list->maxPages, 0);
}

TEST_F(RoomListTest, PortraitKeepsOnlyTheTablesNearThePageShown) {
    signIn();
    // Set before the list opens, so that it is laid out upright from the start.
    orientation(false);
    answerRoom(8);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr && list->maxPages == 8; }, 5000));
    // The table numbers below rest on nine tables a page.
    ASSERT_EQ(list->tablesPerPage, 9u);
    // Reaching page 5 drops tables 1 to 26 and keeps 27 to the end of the page after the highest one.
    list->changeSession(5, 1);
    run(100);
    // Page 5 holds tables 37 to 45. The range kept ends at 54, the last table of page 6, and
    // begins at 27, the last table of page 3.
    for (int n = 1; n <= 26; ++n) EXPECT_FALSE(list->tableWidget(n)) << n;
    for (int n = 27; n <= 54; ++n) EXPECT_TRUE(list->tableWidget(n)) << n;
    EXPECT_FALSE(list->tableWidget(55));
    // Scrolling back builds the dropped ones again with their seats.
    list->changeSession(1, 5);
    run(100);
    ASSERT_TRUE(list->tableWidget(1));
    ASSERT_TRUE(list->tableWidget(1)->users[0]);
    EXPECT_EQ(*list->tableWidget(1)->users[0], "p1");
    // Upright, the tables stand in two columns, odd numbers at x 10 and even ones at x 300. Rows
    // are 204 apart from y 100, so table 4, in the second row, is at 304.
    EXPECT_EQ(list->tableWidget(3)->x(), 10);
    EXPECT_EQ(list->tableWidget(4)->x(), 300);
    EXPECT_EQ(list->tableWidget(4)->y(), 100 + 204);
}

TEST_F(RoomListTest, TablesPerPageFollowTheGame) {
    signIn();
    struct Case {
        const char* game;
        unsigned perPage;
        const char* widget;
    };
    const Case cases[] = {{"sketch", 6, "SketchTable"},
                          {"maumau", 6, "MauMauTable"},
                          {"pokertexas", 6, "MauMauTable"},
                          {"truco", 9, "Table"},
                          {"buraco", 9, "Table"}};
    for (const auto& c : cases) {
        // This list is built but not opened: the number of tables a page is settled by the
        // constructor from the game's name.
        MobileRoomScreen list(c.game, "GALERA");
        EXPECT_EQ(list.tablesPerPage, c.perPage) << c.game;
    }
    answerRoom(2);
    auto list = openList("maumau", "GALERA");
    ASSERT_TRUE(list->tableWidget(1));
    EXPECT_EQ(list->tableWidget(1)->typeName(), "MauMauTable");
    EXPECT_EQ(list->tableWidget(3)->numChairs, 6);
}

// Hidden templates, one per kind and size, give every placed widget its chairs' and avatars' places.
TEST_F(RoomListTest, EveryPlacedTableTakesItsChairsAndAvatarsFromTheTemplateOfItsSize) {
    signIn();
    for (const auto& [game, multiSize] : {std::pair{"maumau", true}, std::pair{"truco", false}}) {
        SCOPED_TRACE(game);
        answerRoom(2);
        auto list = openList(game, "GALERA");
        ASSERT_TRUE(list->tableWidget(1));
        // Mau-mau mixes tables of 4, 6 and 8 chairs and so needs three templates. For truco the
        // expected size is read from a placed table, so the test fixes one size without naming it.
        const std::vector<int> sizes =
            multiSize ? std::vector<int>{4, 6, 8} : std::vector<int>{list->tableWidget(1)->numChairs};
        const auto& templates = list->templateWidgets();
        ASSERT_EQ(templates.size(), sizes.size());
        for (size_t i = 0; i < sizes.size(); ++i) {
            EXPECT_EQ(templates[i]->numChairs, sizes[i]);
            EXPECT_FALSE(templates[i]->visible());
            EXPECT_FALSE(templates[i]->stage());
        }
        for (int n = 1; n <= static_cast<int>(list->tablesPerPage); ++n) {
            auto w = list->tableWidget(n);
            ASSERT_TRUE(w && w->stage()) << n;
            // A widget is compared with the template of its own chair count, since places differ
            // between sizes.
            const auto t = std::find_if(templates.begin(), templates.end(),
                                        [&](const auto& t) { return t->numChairs == w->numChairs; });
            ASSERT_NE(t, templates.end()) << n;
            for (size_t k = 0; k < w->avatars.size(); ++k) {
                // Either side may have an empty avatar slot, which is skipped. Both are read with
                // the same index, so a template's avatar list must be at least as long as the
                // widget's.
                if (!w->avatars[k] || !(*t)->avatars[k]) continue;
                EXPECT_DOUBLE_EQ(w->avatars[k]->x(), (*t)->avatars[k]->x()) << n << " " << k;
                EXPECT_DOUBLE_EQ(w->avatars[k]->y(), (*t)->avatars[k]->y()) << n << " " << k;
            }
        }
        // The first game's list is closed before the next pass opens another.
        list->close(false);
        run(300);
    }
}

TEST_F(RoomListTest, TheFreeTableFilterShowsOnlyTheTablesTheServerListed) {
    signIn();
    orientation(false);
    answerRoom(4);
    // A listed table past the pages the room announced is shown all the same.
    server.answer("MobileLoginHandler.getFreeTables", Value::list({Value(3), Value(12), Value(500)}));
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto filter =
        list->screenClip()->getChild<pf::Sprite>("semitop")->getChild<pf::MovieClip>("onlyFreeTables");
    tap(filter);
    // The cover must be gone as well as the numbers present, so the checks see the filtered list
    // drawn.
    ASSERT_TRUE(runUntil([&] { return !Screen::hasSimpleLoading() && list->freeTables.size() == 3; }, 3000));
    EXPECT_EQ(filter->currentFrame(), 2);
    EXPECT_FALSE(list->sessions()->visible());
    int shown = 0;
    // Counted by parent and not by the size of the map, because a table can have a widget without
    // being on the list's content.
    for (auto& [n, w] : list->tables)
        if (w->parent() == list->content()) ++shown;
    EXPECT_EQ(shown, 3);
    // Four pages of nine end at table 36, so table 500 has a widget only because the server listed
    // it.
    ASSERT_TRUE(list->tableWidget(500));
    EXPECT_EQ(list->tableWidget(500)->parent(), list->content());
    // Filtered tables are placed by their order in the answer, not by their number: table 3 comes
    // first, in the top row, and table 12 second, in the right column.
    EXPECT_EQ(list->tableWidget(3)->y(), 100);
    EXPECT_EQ(list->tableWidget(12)->x(), 300);
    // The second tap switches the filter off: the page bar returns, the scroll is back at the top
    // and table 1 is on the list again.
    tap(filter);
    run(100);
    EXPECT_TRUE(list->sessions()->visible());
    EXPECT_EQ(list->getDragContainerY(), 0);
    EXPECT_EQ(list->tableWidget(1)->parent(), list->content());
}

TEST_F(RoomListTest, AStakeRoomShowsItsLevelAlertWhenThePageChangesColour) {
    LobbyTablesHooks::Hooks h;
    // Pages 1 to 4 are green, 5 to 8 blue and later ones red, so the page turns below can stay
    // within a colour or cross into another.
    h.tableColorOfPage = [](int page) {
        return std::string(page <= 4 ? "green" : page <= 8 ? "blue" : "red");
    };
    signIn();
    // After the app's own links, which would colour the pages from the stake lobby's levels.
    LobbyTablesHooks::set(h);
    answerRoom(20);
    auto list = openList("pokertexas", "ABONADOS");
    auto alert = [&] { return list->tableLimitAlert(); };
    // The stake room runs the start-page rule on page 1 too: the first page's alert shows.
    ASSERT_TRUE(runUntil([&] { return alert()->visible(); }, 5000));
    EXPECT_EQ(alert()->currentFrameLabel(), "green");
    const std::string first = alert()->getChild<pf::TextField>("pingoTable")->text();
    // The first page's text names a stake of 50 and calls it a blind. The word used for the other
    // games' stake must not be in it.
    EXPECT_NE(first.find("50"), std::string::npos);
    EXPECT_NE(first.find("BLIND"), std::string::npos);
    EXPECT_EQ(first.find(ResourceBundle::get("pingo")), std::string::npos);
    // Hidden by hand so the next check can tell whether page 2 brings it back. Page 2 is green
    // like page 1, so it does not.
    alert()->setVisible(false);
    list->changeSession(2, 1);
    run(1500);
    EXPECT_FALSE(alert()->visible());
    list->changeSession(5, 2);
    run(500);
    ASSERT_TRUE(alert()->visible());
    // From page 2 to page 5 the colour goes from green to blue, which is what shows the alert, now
    // with a stake of 250.
    EXPECT_EQ(alert()->currentFrameLabel(), "blue");
    EXPECT_NE(alert()->getChild<pf::TextField>("pingoTable")->text().find("250"), std::string::npos);
    // Shown for 6 s, then it fades away.
    run(7500);
    EXPECT_FALSE(alert()->visible());
    // Past the four levels' pages the last stake stands.
    list->changeSession(18, 5);
    run(500);
    ASSERT_TRUE(alert()->visible());
    EXPECT_EQ(alert()->currentFrameLabel(), "red");
    // The stake as plain digits.
    EXPECT_NE(alert()->getChild<pf::TextField>("pingoTable")->text().find("10000"), std::string::npos);
}

// The page bar draws its buttons on the first fill the server sends; a later fill shows when the bar
// next draws a group.
TEST_F(RoomListTest, ThePageBarDrawsTheFirstFillAtOnceAndLaterOnesWithItsNextGroup) {
    signIn();
    answerRoom(45);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    // Gives the frame of the button's fill mark, or 0 when the button or mark is missing or the
    // mark is hidden, so "no fill drawn" can be compared like any other value.
    auto fill = [&](int position) {
        auto b = std::dynamic_pointer_cast<pf::MovieClip>(pageButton(*list, position));
        auto mark = b ? b->getChild<pf::MovieClip>("borderLight") : nullptr;
        return mark && mark->visible() ? mark->currentFrame() : 0;
    };
    auto send = [&](double fraction) {
        auto all = pf::List::make();
        // One fraction for each of the 45 pages, all equal.
        for (int i = 0; i < 45; ++i) all->push_back(Value(fraction));
        server.call("DIVURoomSystemListener.setRoomFulness", {Value(all)});
    };
    EXPECT_EQ(fill(1), 0);
    send(0.5);
    ASSERT_TRUE(runUntil([&] { return fill(1) == 10; }, 3000));
    send(1);
    // Nothing is expected to change, so time passes for the second fill to arrive before the mark
    // is found still on the first one's frame.
    run(500);
    EXPECT_EQ(fill(1), 10);
    // Going to the next group and back draws the first group again, this time with the stored full
    // value: frame 18 in place of 10.
    ASSERT_TRUE(host.tapObject(*barChild(*list, "next")));
    ASSERT_TRUE(host.tapObject(*barChild(*list, "back")));
    run(50);
    EXPECT_EQ(fill(1), 18);
}

// Laid out again for a turned phone, the list puts the filter strip in front of the top bar.
TEST_F(RoomListTest, TurnedUprightTheFilterStripStandsInFrontOfTheTopBar) {
    signIn();
    answerRoom(3);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    orientation(false);
    // The list was laid out for landscape. The test changes the orientation and then asks for the
    // new layout itself.
    list->reinit();
    auto clip = list->screenClip();
    auto top = clip->getChildByName("top"), strip = clip->getChildByName("semitop");
    ASSERT_TRUE(top && strip);
    // Children with a higher index are drawn later, so the strip's greater index puts it in front.
    EXPECT_LT(clip->getChildIndex(top.get()), clip->getChildIndex(strip.get()));
    // The room background's floor of the new frame is where it takes presses.
    auto room = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("roomBg"));
    ASSERT_TRUE(room);
    // Checked on its own first, since the comparison below would also pass if both the hit area
    // and the floor were missing.
    ASSERT_TRUE(room->hitArea());
    EXPECT_EQ(room->hitArea(), room->getChildByName("floor"));
}

// A language chosen while the list is up: upright, the filter strip speaks it.
TEST_F(RoomListTest, UprightTheFilterStripTakesANewLanguage) {
    signIn();
    orientation(false);
    answerRoom(3);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto strip = list->screenClip()->getChild<pf::MovieClip>("semitop");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->currentFrameLabel(), ResourceBundle::getLocaleFrame());
    ResourceBundle::setUserPreferredLocale("english");
    list->languageChanged();
    // Looked up again by name, so the checks read the strip now on screen even if the language
    // change put a new one there.
    strip = list->screenClip()->getChild<pf::MovieClip>("semitop");
    EXPECT_EQ(strip->currentFrameLabel(), "_en_US");
    EXPECT_EQ(strip->getChild<pf::TextField>("moreSpots")->text(), ResourceBundle::get("onlyFreeTables"));
    // Pins the English wording itself. The comparison above takes both sides from the app, so it
    // would pass even with a text left in another language.
    EXPECT_EQ(ResourceBundle::get("onlyFreeTables"), "Only free tables") << "the English text";
}

TEST_F(RoomListTest, InPortraitAStakeRoomsBarShowsSixLevelColouredPagesAndATapScrollsToOne) {
    LobbyTablesHooks::Hooks h;
    h.tableColorOfPage = [](int page) { return std::string(page <= 4 ? "green" : "blue"); };
    signIn();
    LobbyTablesHooks::set(h);
    orientation(false);
    answerRoom(13);
    auto list = openList("truco", "ABONADOS");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto bar = list->sessions();
    // Six pages to a group upright: 13 pages make three groups, the last with a single page.
    EXPECT_EQ(bar->maxPage, 3);
    EXPECT_EQ(pageShown(*list, 6), "6");
    EXPECT_FALSE(pageButton(*list, 7));
    auto label = [&](int position) {
        auto b = std::dynamic_pointer_cast<pf::MovieClip>(pageButton(*list, position));
        return b ? b->currentLabel() : std::string();
    };
    EXPECT_EQ(label(1), "green-selected");
    EXPECT_EQ(label(5), "blue");
    ASSERT_TRUE(host.tapObject(*pageButton(*list, 5)));
    run(300);
    EXPECT_EQ(bar->selectedPage, 5);
    EXPECT_EQ(label(5), "blue-selected");
    EXPECT_EQ(label(1), "green");
    // Page 5 starts four page heights down, so the content is moved up by that much.
    EXPECT_EQ(list->getDragContainerY(), -list->pageHeight() * 4);
    // The jump from green page 1 to blue page 5 crosses a colour, so the alert shows in this
    // layout too.
    ASSERT_TRUE(list->tableLimitAlert()->visible());
    EXPECT_EQ(list->tableLimitAlert()->currentFrameLabel(), "blue");
}

// While the problem report is open, the chat stays shut: the report lies over the side menu's chat
// entry, and the bars' chat buttons ask the active screen to open it, which it declines.
TEST_F(RoomListTest, TheChatStaysShutWhileTheProblemReportIsOpen) {
    signIn();
    answerRoom(2);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    auto chat = std::dynamic_pointer_cast<zt::Chat>(list->lobbyChat());
    ASSERT_TRUE(chat && list->profile);
    list->openBugReport();
    ASSERT_TRUE(list->bugReport && list->bugReport->open());
    auto menu = list->profile->top ? list->profile->top->getChildByName("menu") : nullptr;
    ASSERT_TRUE(menu && host.tapObject(*menu));
    run(500);
    auto home = list->profile->homeMenu();
    auto entry = home ? home->row("sideMenuChat") : nullptr;
    ASSERT_TRUE(entry && host.tapObject(*entry));
    // As long as the wait given elsewhere for the panel to slide in, so a chat that had begun to
    // open would be seen as open.
    run(800);
    EXPECT_FALSE(chat->isOpen());
    // The report and the side menu leave the list as the active screen, so the call below asks the
    // list itself, as a bar's chat button would.
    ASSERT_EQ(Screen::activeScreen(), list.get());
    Screen::activeScreen()->openChat();
    run(800);
    EXPECT_FALSE(chat->isOpen());
}

TEST_F(RoomListTest, EscapeClosesTheOpenChatFirstAndThenLeavesTheList) {
    signIn();
    answerRoom(2);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    server.call("DIVURoomSystemListener.onUserMessage", {"rui", "bom jogo a todos"});
    // The list carries the app's chat panel; what came before its first opening shows when it opens.
    auto chat = std::dynamic_pointer_cast<zt::Chat>(list->lobbyChat());
    ASSERT_TRUE(chat);
    // Lets the message arrive while the chat has not yet been opened, which is the case being
    // checked.
    run(300);
    list->openChat();
    ASSERT_TRUE(chat->isOpen());
    ASSERT_TRUE(runUntil([&] { return !chat->chatText.empty(); }, 3000));
    EXPECT_EQ(chat->chatText.back(), "rui: bom jogo a todos");
    run(800);  // the panel has slid in
    auto escape = [&] {
        pf::KeyboardEvent key(pf::KeyboardEvent::KEY_DOWN, true, false, 27, 27);
        host.stage().dispatchEvent(key);
    };
    escape();
    run(800);
    EXPECT_FALSE(chat->isOpen());
    // The first Escape was used up by the chat, so the list is still the active screen. The second
    // has no chat to close and reaches the list.
    EXPECT_EQ(active(), list.get());
    escape();
    run(100);
    EXPECT_NE(active(), list.get());
    EXPECT_TRUE(list->deleted);
}

TEST_F(RoomListTest, TheBackKeyClosesAPageOpenedFromTheCoinsMenuThenTheMenuThenLeavesTheList) {
    pageMenuAndListClosedBy(pf::Keyboard::BACK);
}

TEST_F(RoomListTest, EscapeClosesAPageOpenedFromTheCoinsMenuThenTheMenuThenLeavesTheList) {
    pageMenuAndListClosedBy(pf::Keyboard::ESCAPE);
}

// The back step the server's closing runs 10 s later takes the page away first, and only that.
TEST_F(RoomListTest, AServerErrorThatEndsTheRoomUnderAPageClosesThePageFirst) {
    auto list = listWithAPageOpen();
    ASSERT_TRUE(list && WebViewer::isOpen());
    server.call("DIVURoomSystemListener.exitRoomByError", {"A sala foi fechada."});
    ASSERT_TRUE(runUntil([&] { return stageShows("A sala foi fechada."); }, 3000));
    // Just past the ten-second delay, so the delayed back step has run once. It was spent on the
    // page, which leaves the list active.
    run(10500);
    EXPECT_FALSE(WebViewer::isOpen());
    EXPECT_EQ(active(), list.get());
    // Then the menu and the list go with the back key.
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    host.pressKey(pf::Keyboard::BACK);
    run(500);
    EXPECT_TRUE(list->deleted);
}

TEST_F(RoomListTest, AServerErrorThatEndsTheRoomLeavesTheListTenSecondsLater) {
    signIn();
    answerRoom(2);
    auto list = openList("truco", "GALERA");
    ASSERT_TRUE(runUntil([&] { return list->usersOf(1) != nullptr; }, 5000));
    server.call("DIVURoomSystemListener.exitRoomByError", {"A sala foi fechada."});
    ASSERT_TRUE(runUntil([&] { return stageShows("A sala foi fechada."); }, 3000));
    // Halfway through the delay the list must still be there.
    run(5000);
    EXPECT_EQ(active(), list.get());
    auto shown = topDialog();
    // The message is taken off by hand, so the leaving that follows does not depend on the dialog
    // staying up or being answered.
    if (shown && shown->parent()) shown->parent()->removeChild(shown.get());
    // With the 5 seconds before it this makes 11, past the ten-second mark.
    run(6000);
    EXPECT_TRUE(list->deleted);
}

}  // namespace
