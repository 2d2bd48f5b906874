// The waiting room's participants: the avatar strip, the others line, the list in pages with its search
// and friend requests, and the updates that wait while the list is open.
#include <gtest/gtest.h>

#include "tournament/TournamentRoomClips.h"

#include "TournamentFixture.h"
#include "graphics/util/LobbySelection.h"

namespace zt::test {
namespace {

using pf::Value;

// Drives the waiting room through the messages a server sends and reads the result from the drawn
// clips. Each test opens the room, sends an update, waits for the count to arrive and then looks
// at the participants box.
class TournamentParticipantsTest : public TournamentTest {
  protected:
    // Opens the waiting room directly, without tapping through the tournament list. The shared
    // choice that the list would have left, the game type, the tournament data and the selected
    // type, therefore has to be set before open. Returns null when sign-in fails or the screen
    // does not appear in time, so callers assert on it first.
    TournamentPreScreen* openRoom() {
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        if (!startSignedIn()) return nullptr;
        LobbySelection::selectedGameType = "truco";
        TournamentChoiceScreen::tournamentData = {
            tournament(0, "beginner", "beginnerTournament", 100, 0).recordAs<DIVUTournamentData>()};
        TournamentChoiceScreen::selectedTournamentType = "0";
        TournamentPreScreen::open(0, "21:30", "");
        TournamentPreScreen* room = nullptr;
        runUntil([&] { return (room = dynamic_cast<TournamentPreScreen*>(active())) != nullptr; }, 3000);
        return room;
    }
    // Plays the server's update of the room. The count travels apart from the nicks and may differ
    // from their number, and friends and blocked players go as maps with the nick as key.
    void update(int count, std::vector<std::string> nicks, std::vector<std::string> friends = {},
                std::vector<std::string> blocked = {}) {
        auto list = pf::List::make();
        for (const auto& n : nicks) list->push_back(Value(n));
        auto f = pf::Map::make(), b = pf::Map::make();
        for (const auto& n : friends) f->put(n, Value(true));
        for (const auto& n : blocked) b->put(n, Value(true));
        server.call("DIVURoomSystemListener.updateUsersCount", {count, 10, Value(list), Value(f), Value(b)});
    }
    pf::MovieClipPtr box(TournamentPreScreen& room) {
        return child<pf::MovieClip>(room.background, "participantsBox");
    }
    // Numbered nicks from 1, so nicks(3) gives p1, p2, p3. Another prefix gives a list that shares
    // no name with the first.
    static std::vector<std::string> nicks(int n, const std::string& prefix = "p") {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
        return out;
    }
};

TEST_F(TournamentParticipantsTest, FriendsLeadTheStripAndTheOthersLineCountsTheRest) {
    auto* room = openRoom();
    ASSERT_TRUE(room);
    // The friend is second in the message but must come first on the strip. The others line then
    // counts 3 - 1 = 2.
    update(3, {"bia", "caio", "duda"}, {"caio"});
    // The update arrives asynchronously, and the count is the sign that it has. Successive updates
    // in a test use different counts, since an unchanged one would end the wait before the message
    // was handled.
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 3; }, 3000));
    EXPECT_EQ(textOf(box(*room), "firstName"), "caio");
    EXPECT_EQ(textOf(box(*room), "others"), ResourceBundle::get("tournamentTotalOfPlayers", 2));
    // Taken while the others line has text, as the resting position that both directions are
    // measured from.
    const double nameY = child(box(*room), "firstName")->y();
    // Alone, the first name takes the room of the others line, once however many updates come.
    const double shift = Screen::isLandscape() ? 50 : 95;
    // The second pass catches a shift that adds up: the name must land on the same two heights
    // each time.
    for (int i = 0; i < 2; ++i) {
        update(1, {"caio"}, {"caio"});
        ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 1; }, 3000));
        EXPECT_EQ(textOf(box(*room), "others"), "");
        EXPECT_DOUBLE_EQ(child(box(*room), "firstName")->y(), nameY + shift);
        // With a second player the others line has text again, so the name must return to its
        // resting height.
        update(2, {"caio", "bia"}, {"caio"});
        ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 2; }, 3000));
        EXPECT_DOUBLE_EQ(child(box(*room), "firstName")->y(), nameY);
    }
    // Five or more candidates take the strip's fifth look.
    update(7, nicks(7), nicks(7));
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 7; }, 3000));
    EXPECT_EQ(child<pf::MovieClip>(box(*room), "avatarStrip")->currentFrame(), 5);
}

// The last count belongs to the app: a new waiting room's others line starts from it.
TEST_F(TournamentParticipantsTest, ANewWaitingRoomsOthersLineStartsFromTheLastCountOfAnyRoom) {
    auto* room = openRoom();
    ASSERT_TRUE(room);
    update(4, {"bia", "caio", "duda", "eva"});
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 4; }, 3000));
    room->goBack();
    // Waits for the old room to leave the screen. Otherwise the search for the next room could
    // find the old one and pass without a new room being built.
    ASSERT_TRUE(runUntil([&] { return !tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000));
    TournamentPreScreen::open(0, "21:30", "");
    TournamentPreScreen* next = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (next = dynamic_cast<TournamentPreScreen*>(active())) != nullptr; }, 3000));
    // No update is sent to the new room, so the 4 is carried over and its others line shows 4 - 1
    // = 3.
    EXPECT_EQ(TournamentPreScreen::usersCountValue(), 4);
    EXPECT_EQ(textOf(box(*next), "others"), ResourceBundle::get("tournamentTotalOfPlayers", 3));
}

TEST_F(TournamentParticipantsTest, TheOpenListPagesSearchesAndSendsFriendRequests) {
    auto* room = openRoom();
    ASSERT_TRUE(room);
    // Fourteen nicks with one friend and one blocked player: the blocked one drops out and 13
    // remain, whatever the count of 15 says.
    update(15, nicks(14), {"p2"}, {"p3"});
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 15; }, 3000));
    ASSERT_TRUE(host.tapObject(*child(box(*room), "expandBtn")));
    auto& panel = room->participants();
    ASSERT_TRUE(panel.expanded());
    // The first page draws one row more than pageSize.
    const size_t page = static_cast<size_t>(panel.pageSize() + 1);
    EXPECT_EQ(panel.rowNicks().size(), page);
    // A blocked nick shows nowhere.
    EXPECT_EQ(panel.shown().size(), 13u);
    const double backHeight = child(box(*room), "listBg")->height();
    panel.drawMorePlayers();
    // The second page stops at the 13 players there are when two full pages would hold more.
    EXPECT_EQ(panel.rowNicks().size(), std::min<size_t>(2 * page, 13));
    EXPECT_DOUBLE_EQ(child(box(*room), "listBg")->height(),
                     backHeight + panel.pageSize() * TournamentRoomClips::PLAYER_INFO_HEIGHT)
        << "the background grows by the rows to come";
    // The search ignores case and surrounding spaces. Six nicks contain p1, the exact one and p10
    // to p14.
    panel.search(" P1 ");
    EXPECT_EQ(panel.rowNicks(), (std::vector<std::string>{"p1", "p10", "p11", "p12", "p13", "p14"}));
    panel.search("zz");
    EXPECT_TRUE(child(box(*room), "notFound")->visible());
    // A friend has no request button; another player's button sends one.
    panel.search("p");
    // The button's frame tells the state: 3 for a friend, and 2 once a request has been sent.
    EXPECT_EQ(child<pf::MovieClip>(panel.row("p2"), "button")->currentFrame(), 3);
    auto button = child<pf::MovieClip>(panel.row("p4"), "button");
    ASSERT_TRUE(host.tapObject(*button));
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.addFriend").empty(); }, 3000));
    EXPECT_EQ(server.callsOf("MobileLoginHandler.addFriend").front().args.at(0).text(), "p4");
    EXPECT_EQ(button->currentFrame(), 2);
}

// The count and the list part ways here. The count changes as soon as the message arrives, while
// the open list keeps its rows, so they do not change under the user's finger. Closing the list
// brings in the waiting names.
TEST_F(TournamentParticipantsTest, AnUpdateWhileTheListIsOpenWaitsUntilItCloses) {
    auto* room = openRoom();
    ASSERT_TRUE(room);
    update(4, nicks(4));
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 4; }, 3000));
    ASSERT_TRUE(host.tapObject(*child(box(*room), "expandBtn")));
    auto& panel = room->participants();
    // The q names share nothing with the p names, so the comparison shows at once which of the two
    // lists is drawn.
    update(6, nicks(6, "q"));
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 6; }, 3000));
    EXPECT_EQ(panel.shown(), nicks(4));
    ASSERT_TRUE(host.tapObject(*child(box(*room), "collapseBtn")));
    EXPECT_FALSE(panel.expanded());
    EXPECT_EQ(panel.shown(), nicks(6, "q"));
}

// The waiting room scrolls as a whole; a flick that takes it to its end draws the open list's next page.
TEST_F(TournamentParticipantsTest, AFlickToTheEndOfTheWaitingRoomDrawsTheListsNextPage) {
    auto* room = openRoom();
    ASSERT_TRUE(room);
    update(15, nicks(14));
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 15; }, 3000));
    ASSERT_TRUE(host.tapObject(*child(box(*room), "expandBtn")));
    auto& panel = room->participants();
    // Read after the list is opened, so the first page is already counted and growth can come from
    // the flick alone.
    const size_t before = panel.rowNicks().size();
    const double x = host.stage().stageWidth() / 2.0, h = host.stage().stageHeight();
    // The finger travels upward, from 85 to 20 percent of the height, which moves the content
    // towards its end.
    const double from = h * 0.85, to = h * 0.2;
    host.pointerDown(x, from);
    for (int step = 1; step <= 4; ++step) {
        host.pointerMove(x, from + (to - from) * step / 4);
        run(16);
    }
    host.pointerUp(x, to - 40);  // let go while still moving: a flick
    // Leaves time for the room to glide on after the release, because the end is reached by the
    // momentum of the flick.
    run(1500);
    EXPECT_GT(panel.rowNicks().size(), before);
}

}  // namespace
}  // namespace zt::test
