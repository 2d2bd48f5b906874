/*
 * Checks the lobby's table widgets against a recording room, and then the lobby clips by
 * themselves. Widgets get their players through applyUsers, addPerson and removePerson; taps are
 * sent as mouse events, and what a widget asks for ends up in the FakeRoom. The room's game, room
 * type and page size are set before a widget is built. Multi-size tables translate between server
 * seats and their own seats in both directions, which several tests trace. The clip tests at the
 * end need no room: they move a timeline and look at what its frame scripts did.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "../ShellFixture.h"
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/lobby/MauMauTable.h"
#include "graphics/lobby/PokerTable.h"
#include "graphics/lobby/SketchTable.h"
#include "graphics/lobby/Table.h"
#include "graphics/lobby/TableRoom.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"

namespace {

using namespace zt;
using pf::Value;

// Stands in for the lobby screen: it answers the widgets' questions from plain fields and writes
// down their requests. The two flags of enterTable are dropped, so no test can tell them apart.
struct FakeRoom : TableRoom {
    // Table number and asked seat, in order of the taps. A seat of -1 comes from a tap on the
    // table's body, which names no place.
    std::vector<std::pair<int, int>> entered;
    std::vector<std::string> cards;
    std::string game = "truco", room = "GALERA";
    unsigned perPage = 9;
    void enterTable(int n, int pos, bool, bool) override { entered.emplace_back(n, pos); }
    void onShowUserProfile(const std::string& nick) override { cards.push_back(nick); }
    std::string getGameType() const override { return game; }
    std::string getRoomType() const override { return room; }
    unsigned getTablesPerPage() const override { return perPage; }
};

// Widgets keep to the pointer of the fixture's room. They are locals of the test body, so they are
// gone before the room is.
class WidgetsTest : public test::ShellTest {
  protected:
    // The clips are registered before the test body runs, so they are known when the first widget
    // is built.
    WidgetsTest() { LobbyTableClips::registerAll(); }
    // Hooks are shared by the whole program; left in place, the page colours of one test would
    // reach the next.
    ~WidgetsTest() override { LobbyTablesHooks::reset(); }
    // A null target fails the test, but ASSERT_TRUE only leaves this helper: the test body goes on
    // after it.
    static void tap(const pf::DisplayObjectPtr& o, const char* type = pf::MouseEvent::CLICK) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(type);
        o->dispatchEvent(e);
    }
    // An empty nick becomes a null entry, which is how a feed marks a free seat.
    static pf::ListPtr list(const std::vector<std::string>& nicks) {
        auto l = pf::List::make();
        for (const auto& n : nicks) l->push_back(n.empty() ? Value::null() : Value(n));
        return l;
    }
    // The part counts only if its place is visible too. A missing place or part gives false
    // instead of an error.
    static bool shows(const pf::SpritePtr& place, const char* part) {
        auto c = place ? place->getChildByName(part) : nullptr;
        return place && place->visible() && c && c->visible();
    }
    FakeRoom room;
};

// Having had no feed and having had an empty one are different states: before the first feed the
// seats are hidden, while a null list shows them all as free.
TEST_F(WidgetsTest, APlainTableShowsNoSeatBeforeItsFirstFeedAndFreeSeatsAfterAnEmptyOne) {
    Table t(4, &room, 4);
    for (const auto& a : t.avatars) EXPECT_FALSE(a->visible());
    EXPECT_EQ(t.tableNumberLabel->text(), "4");
    t.applyUsers(nullptr);
    for (const auto& a : t.avatars) EXPECT_TRUE(shows(a, "emptyAvatar"));
    // The list may be shorter than the table. The fourth seat is not named here and counts as
    // free, so the four entries ending in "" below describe the same players. A list with only
    // "ana" lacks "bia" and differs.
    t.applyUsers(list({"ana", "", "bia"}));
    EXPECT_TRUE(shows(t.avatars[0], "avatarImage"));
    EXPECT_TRUE(shows(t.avatars[0], "border"));
    EXPECT_TRUE(shows(t.avatars[1], "emptyAvatar"));
    EXPECT_TRUE(t.sameUsers(list({"ana", "", "bia", ""})));
    EXPECT_FALSE(t.sameUsers(list({"ana"})));
    EXPECT_FALSE(t.sameUsers(nullptr));
}

// The index in avatars is the seat, not the number in the picture's name: seat 1 of a two-seat
// table is drawn as avatar3, opposite avatar1.
TEST_F(WidgetsTest, ATwoSeatTableSeatsItsPlayersFaceToFace) {
    Table t(1, &room, 2);
    EXPECT_EQ(t.avatars[0]->name(), "avatar1");
    EXPECT_EQ(t.avatars[1]->name(), "avatar3");
    t.applyUsers(list({"", "bia"}));
    EXPECT_FALSE(t.clip->getChildByName("avatar2")->visible());
    EXPECT_FALSE(t.clip->getChildByName("avatar4")->visible());
    // The taken place asks nothing; the free one asks for its seat.
    tap(t.avatars[1]);
    EXPECT_TRUE(room.entered.empty());
    tap(t.avatars[0]);
    ASSERT_EQ(room.entered.size(), 1u);
    // Table 1, seat index 0: a plain table sends the index as it is, unlike the multi-size ones
    // below.
    EXPECT_EQ(room.entered[0], std::make_pair(1, 0));
}

TEST_F(WidgetsTest, TheBodyOfAFullTableAsksNothingWhileMultiSizeTablesAlwaysAsk) {
    Table plain(2, &room, 2);
    plain.applyUsers(list({"ana", "bia"}));
    tap(plain.tableMc);
    EXPECT_TRUE(room.entered.empty());
    // Taking one person out by nick frees a seat, and the same tap on the body now sends a
    // request, with -1 for no chosen seat.
    plain.removePerson("bia");
    tap(plain.tableMc);
    ASSERT_EQ(room.entered.size(), 1u);
    EXPECT_EQ(room.entered[0], std::make_pair(2, -1));

    room.entered.clear();
    room.game = "maumau";
    MauMauTable mm(1, &room);
    // The feed has eight server places even for a table of four. Here the odd ones are filled,
    // which are the four seats of table 1, so the table is full.
    mm.applyUsers(list({"", "a", "", "b", "", "c", "", "d"}));
    ASSERT_TRUE(mm.isTableFull());
    tap(mm.tableMc);
    ASSERT_EQ(room.entered.size(), 1u);
    EXPECT_EQ(room.entered[0], std::make_pair(1, -1));
}

TEST_F(WidgetsTest, MultiSizeTablesFollowTheirNumberAndMapServerSeats) {
    // Sizes run in pairs and repeat after six tables: 5 and 6 have eight seats, 7 and 8 are back
    // to four.
    const int sizes[] = {4, 4, 6, 6, 8, 8, 4, 4, 6, 6, 8, 8};
    for (int n = 1; n <= 12; ++n) EXPECT_EQ(MauMauTable::sizeOf(n), sizes[n - 1]) << n;
    struct Case {
        int table, serverSeat, tableSeat;
    };
    // A four-seat table uses the odd server seats, so 5 becomes (5 - 1) / 2 = 2 and 0 has no
    // place. On six-seat table 3, server seat 4 is table seat 3 and seat 3 is left out. Eight-seat
    // table 5 keeps the numbers: 7 stays 7.
    const Case cases[] = {{1, 5, 2}, {1, 1, 0}, {1, 7, 3}, {1, 0, -1}, {3, 4, 3}, {3, 3, -1}, {5, 7, 7}};
    room.game = "maumau";
    for (const auto& c : cases) {
        MauMauTable t(c.table, &room);
        EXPECT_EQ(t.tableSeat(c.serverSeat), c.tableSeat) << c.table << "/" << c.serverSeat;
    }
    MauMauTable four(1, &room);
    // addPerson takes a server seat; users and names are indexed by table seat, so 5 is found
    // under 2.
    four.addPerson("caio", 5);
    ASSERT_TRUE(four.users[2]);
    EXPECT_EQ(*four.users[2], "caio");
    EXPECT_EQ(four.names[2]->text(), "caio");
    four.addPerson("nobody", 4);  // not a seat of a four-seat table
    // The person sent to seat 4 was ignored and not moved to a neighbouring seat, so "caio" is
    // still the only one.
    EXPECT_EQ(std::count_if(four.users.begin(), four.users.end(), [](auto& u) { return u.has_value(); }), 1);
    // A tap on a free place sends its server seat.
    tap(four.avatars[1]);
    ASSERT_EQ(room.entered.size(), 1u);
    // The way back: table seat 1 is sent as server seat 3.
    EXPECT_EQ(room.entered[0], std::make_pair(1, 3));
    SketchTable six(4, &room);
    tap(six.chairs[3]);
    ASSERT_EQ(room.entered.size(), 2u);
    // On a six-seat table, table seat 3 goes out as server seat 4, the reverse of the case {3, 4,
    // 3} above.
    EXPECT_EQ(room.entered[1], std::make_pair(4, 4));
}

TEST_F(WidgetsTest, ADrawingTableWithABotShowsOnlyTheTakenChairsAndNoBotName) {
    room.game = "sketch";
    SketchTable t(1, &room);
    // Chairs and names are numbered by table seat, from 0.
    for (size_t j = 0; j < t.chairs.size(); ++j) {
        ASSERT_TRUE(t.chairs[j]);
        EXPECT_EQ(t.chairs[j]->name(), "chair" + std::to_string(j));
        ASSERT_TRUE(t.names[j]);
        EXPECT_EQ(t.names[j]->name(), "name" + std::to_string(j));
    }
    for (const auto& c : t.chairs) EXPECT_TRUE(c->visible());
    // Entries 1 and 7 are the server seats in use, which gives chairs 0 and 3 on this four-seat
    // table. The bot keeps its chair, but its nick is not written beside it.
    t.applyUsers(list({"", "bot_7", "", "", "", "", "", "rui"}));
    EXPECT_TRUE(t.chairs[0]->visible());   // server seat 1
    EXPECT_FALSE(t.chairs[1]->visible());  // server seat 3, free
    EXPECT_FALSE(t.chairs[2]->visible());  // server seat 5, free
    EXPECT_TRUE(t.chairs[3]->visible());   // server seat 7
    EXPECT_EQ(t.names[0]->text(), "");
    EXPECT_EQ(t.names[3]->text(), "rui");
    t.removePerson("rui");
    EXPECT_EQ(t.names[3]->text(), "");
}

// A press on a person brings up the button, and a second press on the same person opens the card.
// The seat whose button is up is kept in profileSeat, and -1 stands for none.
TEST_F(WidgetsTest, TheProfileButtonShowsOnAPressAndASecondPressOpensTheCard) {
    Table t(3, &room, 4);
    t.applyUsers(list({"ana", "bot_1", "bia"}));
    // A bot's picture offers nothing.
    tap(t.avatars[1], pf::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(t.profileSeat, -1);
    tap(t.avatars[0], pf::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(t.profileSeat, 0);
    EXPECT_TRUE(t.getChildByName("ShowProfileBtn"));
    // Another person only hides it.
    tap(t.avatars[2], pf::MouseEvent::MOUSE_DOWN);
    EXPECT_EQ(t.profileSeat, -1);
    EXPECT_TRUE(room.cards.empty());
    // The press that hid the button of "ana" did not start one for "bia". It takes two more: this
    // one shows her button, the next opens her card.
    tap(t.avatars[2], pf::MouseEvent::MOUSE_DOWN);
    tap(t.avatars[2], pf::MouseEvent::MOUSE_DOWN);
    ASSERT_EQ(room.cards.size(), 1u);
    EXPECT_EQ(room.cards[0], "bia");
    // Left alone it fades away after 2 s and 1 s. It stands centred on the seat's picture, and a tap
    // on it opens the card and leaves it to its timer.
    tap(t.avatars[0], pf::MouseEvent::MOUSE_DOWN);
    auto button = t.getChildByName("ShowProfileBtn");
    ASSERT_TRUE(button);
    // Both rectangles are measured in the table's own space, or their centres could not be
    // compared.
    const auto seat = t.avatars[0]->getBounds(&t), shown = button->getBounds(&t);
    EXPECT_NEAR(shown.x + shown.width / 2, seat.x + seat.width / 2, 0.01);
    EXPECT_NEAR(shown.y + shown.height / 2, seat.y + seat.height / 2, 0.01);
    tap(button);
    ASSERT_EQ(room.cards.size(), 2u);
    EXPECT_EQ(room.cards[1], "ana");
    EXPECT_TRUE(t.getChildByName("ShowProfileBtn"));
    // After 1.9 s the button is still inside its 2 s. The next 1.3 s bring the total to 3.2 s,
    // past the 1 s fade.
    advance(1900);
    EXPECT_TRUE(t.getChildByName("ShowProfileBtn"));
    advance(1300);
    EXPECT_FALSE(t.getChildByName("ShowProfileBtn"));
}

TEST_F(WidgetsTest, AChangedFeedLeavesAShownProfileButtonToItsTimer) {
    // Someone joins the table (the room feeds the widget its new seat list), or the shown person
    // leaves it: either way the button runs out its 2 s and its 1 s fade.
    for (const bool personLeaves : {false, true}) {
        SCOPED_TRACE(personLeaves ? "the person leaves" : "someone joins");
        Table t(3, &room, 4);
        t.applyUsers(list({"ana", "", "bia"}));
        tap(t.avatars[0], pf::MouseEvent::MOUSE_DOWN);
        ASSERT_TRUE(t.getChildByName("ShowProfileBtn"));
        // The change comes at 0.5 s. The button must stand at 1.9 s and be gone at 3.2 s; a timer
        // started again by the change would run until 3.5 s and fail the last check.
        advance(500);
        if (personLeaves)
            t.removePerson("ana");
        else
            t.applyUsers(list({"ana", "caio", "bia"}));
        EXPECT_TRUE(t.getChildByName("ShowProfileBtn"));
        // The seat stays noted even when its person has left, since the button is still up.
        EXPECT_EQ(t.profileSeat, 0);
        advance(1400);
        EXPECT_TRUE(t.getChildByName("ShowProfileBtn"));
        advance(1300);
        EXPECT_FALSE(t.getChildByName("ShowProfileBtn"));
    }
}

TEST_F(WidgetsTest, PokerTablesOfStakeRoomsTakeTheirPageColour) {
    // The hook, the room type and the page size are all in place before the tables are built,
    // because their colour is checked with no feed in between.
    LobbyTablesHooks::Hooks h;
    h.tableColorOfPage = [](int page) { return page == 2 ? std::string("blue") : std::string("red"); };
    LobbyTablesHooks::set(h);
    room.game = "poker";
    room.room = "ABONADOS";
    room.perPage = 6;
    // With six tables to a page, 7 and 8 are on page 2 and 3 is on page 1, so the hook answers
    // "blue" for table 8 and "red" for table 3. Tables 7 and 8 share a page, yet only 8 shows
    // tableTarja.
    MauMauTable eight(8, &room), seven(7, &room), three(3, &room);
    EXPECT_EQ(eight.clip->currentFrameLabel(), "blue");
    EXPECT_TRUE(eight.clip->getChildByName("tableTarja")->visible());
    EXPECT_FALSE(seven.clip->getChildByName("tableTarja")->visible());
    EXPECT_EQ(three.clip->currentFrameLabel(), "red");
    EXPECT_TRUE(three.clip->getChildByName("tableTarja")->visible());
    // Only the table built after this follows the new game. The loop below still finds the earlier
    // ones blue and red.
    room.game = "maumau";
    MauMauTable plain(8, &room);
    EXPECT_EQ(plain.clip->currentFrame(), 1);
    EXPECT_FALSE(plain.clip->getChildByName("tableTarja")->visible());
    // The colour frame names the clip's colour and turns the eight chairs to theirs; green only stops.
    for (const auto& [table, colour] :
         std::vector<std::pair<MauMauTable*, std::string>>{{&eight, "blue"}, {&three, "red"}, {&plain, ""}}) {
        auto clip = std::dynamic_pointer_cast<PokerTable>(table->clip);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->frameColor, colour);
        for (int i = 0; i < 8; ++i) {
            auto chair = clip->getChild<pf::MovieClip>("chair" + std::to_string(i));
            ASSERT_TRUE(chair) << i;
            EXPECT_EQ(chair->currentFrameLabel(), colour.empty() ? "green" : colour) << i;
        }
    }
    auto black = std::dynamic_pointer_cast<PokerTable>(plain.clip);
    // Moving the clip by hand is enough to turn the chairs: the colour comes from the frame's
    // script, with no need of the widget or the hook.
    black->gotoAndStop("black");
    EXPECT_EQ(black->frameColor, "black");
    EXPECT_EQ(black->getChild<pf::MovieClip>("chair5")->currentFrameLabel(), "black");
}

}  // namespace

namespace {

// True only for an interactive child with its mouse input off. A missing child or one that takes
// no input at all gives false, so a renamed text field fails the test.
bool passesThePointer(const pf::MovieClip& clip, const char* name) {
    auto t = std::dynamic_pointer_cast<pf::InteractiveObject>(clip.getChildByName(name));
    return t && !t->mouseEnabled();
}

TEST(ListMovieClipsTest, TheClipsNoScreenDrivesRunTheirOwnFrameScripts) {
    auto start = zt::LobbyTableClips::startMatchButton();
    EXPECT_EQ(start->currentFrame(), 1);
    EXPECT_FALSE(start->isPlaying());
    EXPECT_TRUE(start->getChildByName("coinSlot"));
    EXPECT_TRUE(passesThePointer(*start, "txt"));
    EXPECT_TRUE(passesThePointer(*start, "txt2"));

    auto charge = zt::LobbyTableClips::tableChargeDialog();
    // The fields are looked up again after each jump, since a setting made on one frame need not
    // hold for the text shown on another.
    for (int frame : {1, 2, 3, 6}) {
        charge->gotoAndStop(frame);
        EXPECT_TRUE(passesThePointer(*charge, "title")) << frame;
        EXPECT_TRUE(passesThePointer(*charge, "desc")) << frame;
    }

    auto tile = zt::LobbyTableClips::tenTablesTile();
    EXPECT_TRUE(tile->getChildByName("bg") && tile->getChildByName("coin"));
    EXPECT_TRUE(passesThePointer(*tile, "num"));
    EXPECT_TRUE(passesThePointer(*tile, "tablesTxt"));

    auto panel = zt::LobbyTableClips::panelBackground();
    EXPECT_TRUE(panel->isPlaying());
    int completed = 0;
    panel->addEventListener(pf::Event::COMPLETE, [&](pf::Event&) { ++completed; });
    // Starting at 21 and stepping once lands on 22, where the opening part stops by itself.
    // COMPLETE must not be sent yet: it belongs to the closing part, whose frame 42 sends it once
    // and stops.
    panel->gotoAndPlay(21);
    panel->nextFrame();
    EXPECT_EQ(panel->currentFrame(), 22);
    EXPECT_FALSE(panel->isPlaying());
    auto close = std::dynamic_pointer_cast<pf::Sprite>(panel->getChildByName("closeButton"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->hitArea(), panel->getChildByName("hitbox"));
    EXPECT_EQ(completed, 0);
    panel->gotoAndPlay("close");
    panel->gotoAndStop(42);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(panel->isPlaying());
}

TEST(ListMovieClipsTest, TheRoomListsBackgroundsTakeDragsOnTheirWholeFloor) {
    auto sketch = zt::LobbyTableClips::roomScreenSketch();
    auto floor = sketch->getChildByName("floor");
    ASSERT_TRUE(floor);
    // The floor is never seen but still serves as the hit area, so a drag works on parts of the
    // room with nothing drawn on them.
    EXPECT_FALSE(floor->visible());
    EXPECT_EQ(sketch->hitArea(), floor);
    auto horiz = zt::LobbyTableClips::roomScreenHoriz();
    // Frame 1 is visited twice because the floor may be another object after a jump; the hit area
    // has to be the one on the clip now.
    for (int frame : {1, 2, 1}) {
        horiz->gotoAndStop(frame);
        ASSERT_TRUE(horiz->getChildByName("floor")) << frame;
        EXPECT_EQ(horiz->hitArea(), horiz->getChildByName("floor")) << frame;
    }
}

}  // namespace
