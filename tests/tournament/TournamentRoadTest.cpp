// A tournament through the whole app against the fake server: the list, the entry, the waiting room,
// a round at a Truco table, the standings and the final standings.
#include <gtest/gtest.h>

#include "TournamentFixture.h"
#include "game/GameFactory.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/messaging/Falatrix.h"
#include "graphics/matchend/TournamentInfo.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/util/LobbySelection.h"
#include "tournament/TournamentProUtils.h"
#include "tournament/TournamentText.h"

namespace zt::test {
namespace {

using pf::Value;

// Adds the ways into a waiting room that the tests share: the list with its entry dialog, or an
// entry already remembered as paid. The steps in between run through real taps and the event loop,
// so every wait has a limit.
class TournamentRoadTest : public TournamentTest {
  protected:
    // The numbers 0 to 3 are also the indexes by which the tests ask the list for its boxes. Only
    // the third entry passes false at the end, and its box shows as locked.
    Value fourKinds() {
        return Value::list({tournament(0, "proLevel", "proTournament", 500, 4000),
                            tournament(1, "beginner", "beginnerTournament", 0, 0),
                            tournament(2, "intermediary", "intermediaryTournament", 0, 0, false),
                            tournament(3, "private", "privateTournament", 0, 0)});
    }
    /// The entry of the paid tournament 0 at the list's next start, paid a moment ago.
    void rememberPaidEntry() {
        // The key ends in the tournament's number run together with the hour, 0 and 21:30. The
        // value is the wall time of payment, and taking it from the loop's clock keeps the entry
        // inside the three hours in which it counts.
        Register::getInstance().setValue("alertViewed;TRUCO;021:30",
                                         static_cast<double>(pf::EventLoop::current().wallNow()));
    }
    /// The list, a paid tournament chosen, its fee paid in the entry dialog: the waiting room.
    TournamentPreScreen* enterPaidTournament() {
        // The server's answers are set before the list opens, because the list asks for them on
        // its own. Every step that fails returns null, so callers must assert the room before they
        // use it.
        answerTournamentList(fourKinds());
        server.answer("MobileLoginHandler.checkIfSubscribed", Value(false));
        auto* list = openTournamentList();
        if (!list) return nullptr;
        if (!runUntil([&] { return list->box(0) && list->box(0)->visible(); }, 3000)) return nullptr;
        // The coins are set once the list is up and just before the tap. The 1500 lies above the
        // 500 that tournament 0 is built with, so the entry is not held up for lack of coins.
        UserCredit::userCoinsCache = 1500;
        if (!tapBox(*list, 0)) return nullptr;
        // Waits until the dialog hangs in the display tree and not only until the object exists,
        // because the button in it is tapped next.
        if (!runUntil([&] { return list->subscriptionDialog && list->subscriptionDialog->dialog->parent(); },
                      3000))
            return nullptr;
        auto button = list->subscriptionDialog->dialog->element("button");
        if (!button || !host.tapObject(*button)) return nullptr;
        TournamentPreScreen* room = nullptr;
        // The result of the wait can be ignored: each pass assigns the cast again, so after a
        // timeout room is still null and the caller's assertion fails.
        runUntil([&] { return (room = dynamic_cast<TournamentPreScreen*>(active())) != nullptr; }, 3000);
        return room;
    }
};

TEST_F(TournamentRoadTest, TheListShowsTheTimesAndTheBoxesOfTheServersTournaments) {
    answerTournamentList(fourKinds());
    auto* list = openTournamentList();
    ASSERT_TRUE(list);
    // Waits for the last of the four boxes, so that the checks below do not run on a list that is
    // still being filled.
    ASSERT_TRUE(runUntil([&] { return list->box(3) && list->box(3)->visible(); }, 3000));
    EXPECT_EQ(textOf(list->slot(0), "time"), "21:30");
    // Frame 2 marks the chosen slot and frame 1 the others. The list opens with slot 0 chosen.
    EXPECT_EQ(list->slot(0)->currentFrame(), 2);
    EXPECT_EQ(list->slot(3)->currentFrame(), 1);
    // The pro box shows its coins, the beginner box its points, the intermediary box is locked.
    EXPECT_EQ(textOf(list->box(0), "coins"), "4000");
    EXPECT_EQ(textOf(list->box(1), "pts"), "300 pts");
    EXPECT_EQ(list->box(1)->currentFrame(), Screen::isLandscape() ? 7 : 2);
    EXPECT_TRUE(child(list->box(2), "trophy")->visible());
    EXPECT_EQ(list->box(2)->currentFrame(), 1) << "a kind without a look of its own keeps the first frame";
    EXPECT_EQ(TournamentChoiceScreen::tournamentData.size(), 4u);
    // The bonus text is polled and not read at once, since it may be filled in later than the
    // boxes.
    EXPECT_TRUE(
        runUntil([&] { return textOf(child(list->box(0), "termometerAudience"), "bonusPercent") == "10%"; }));
    const auto calls = server.callsOf("MobileLoginHandler.getOrderedTournamentTimes");
    ASSERT_FALSE(calls.empty());
    // The game goes to this call in lower case, while the invitation and the resume record write
    // it as TRUCO.
    EXPECT_EQ(calls[0].args.at(0).text(), "truco");
}

TEST_F(TournamentRoadTest, ALaterSlotListsItsSubscribersLastBoxFirstAndKeepsAPlace) {
    answerTournamentList(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000),
                                      tournament(1, "beginner", "beginnerTournament", 100, 0),
                                      tournament(2, "freeLevel", "freeTournament", 100, 0)}));
    server.answer("MobileLoginHandler.subscribePlayerInTournament", Value::list({1, 3}));
    auto* list = openTournamentList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->box(2) && list->box(2)->visible(); }, 3000));
    // Choosing slot 2 moves the list off the next start, which changes both the subscriber counts
    // and what a tap on a box does.
    ASSERT_TRUE(host.tapObject(*list->slot(2)));
    run(100);
    EXPECT_EQ(list->slot(2)->currentFrame(), 2);
    EXPECT_EQ(list->slot(0)->currentFrame(), 1);
    // The counts are dealt out from the last box backwards: 1 goes to box 2, 2 to box 1 and 9 to
    // box 0. Reading them forwards would swap the first and last box.
    EXPECT_EQ(textOf(list->box(0), "players"), "9");
    EXPECT_EQ(textOf(list->box(1), "players"), "2");
    EXPECT_EQ(textOf(list->box(2), "players"), "1");
    // A box on a later slot offers the place for that time.
    ASSERT_TRUE(tapBox(*list, 1));
    run(100);
    ASSERT_TRUE(list->openDialog());
    auto remember = list->openDialog()->element("rememberButton");
    ASSERT_TRUE(remember && host.tapObject(*remember));
    ASSERT_TRUE(
        runUntil([&] { return !server.callsOf("MobileLoginHandler.subscribePlayerInTournament").empty(); }));
    const auto call = server.callsOf("MobileLoginHandler.subscribePlayerInTournament").front();
    // Argument 1 is the number of the tapped tournament and argument 2 the time of the chosen
    // slot. 22:30 shows that slot 2 was sent and not the next start at 21:30.
    EXPECT_EQ(call.args.at(1).toInt(), 1);
    EXPECT_EQ(call.args.at(2).text(), "22:30");
    // Box 1 stood at 2 players, so the place just taken makes it 3 once the server's answer is in.
    EXPECT_TRUE(runUntil([&] { return textOf(list->box(1), "players") == "3"; }, 3000));
}

// Back takes off the keep-your-place dialog first; over the audience bonus or the private code it
// closes the list.
TEST_F(TournamentRoadTest, BackClosesTheKeepYourPlaceDialogButTheListUnderTheOthers) {
    answerTournamentList(Value::list({tournament(0, "proLevel", "proTournament", 500, 4000),
                                      tournament(1, "private", "privateTournament", 0, 0)}));
    auto* list = openTournamentList();
    ASSERT_TRUE(list);
    ASSERT_TRUE(runUntil([&] { return list->box(1) && list->box(1)->visible(); }, 3000));
    // A later slot is needed here: on the next start a tap on the box would lead to the entry and
    // not to the keep-your-place dialog.
    ASSERT_TRUE(host.tapObject(*list->slot(2)));
    run(100);
    ASSERT_TRUE(tapBox(*list, 0));
    run(100);
    ASSERT_TRUE(list->openDialog());
    list->goBack();
    run(100);
    EXPECT_FALSE(list->openDialog());
    EXPECT_EQ(active(), list) << "the keep-your-place dialog went, the list stays";
    // Back closes the list in both rounds, so the first round has to open it again before the
    // second can tap the private box.
    for (const bool audience : {true, false}) {
        SCOPED_TRACE(audience ? "audience bonus" : "private code");
        if (audience) {
            auto meter = child(list->box(0), "termometerAudience");
            auto hit = meter ? child(meter, "bonusHitbox") : nullptr;
            ASSERT_TRUE(hit && host.tapObject(*hit));
            run(100);
            ASSERT_TRUE(list->openDialog());
        } else {
            ASSERT_TRUE(tapBox(*list, 1));
            run(100);
            ASSERT_TRUE(list->privateDialog());
        }
        list->goBack();
        // Closing is polled because the list may stay active for a few turns of the loop after
        // goBack.
        ASSERT_TRUE(runUntil([&] { return !dynamic_cast<TournamentChoiceScreen*>(active()); }, 3000))
            << "the list closed";
        if (!audience) break;
        ASSERT_TRUE(host.tapObject(*findRoomButton("TORNEIO")));
        // The closed list must not be used any more, so the same variable is pointed at the newly
        // opened one. Box 1 is awaited as well, because the next round taps it.
        ASSERT_TRUE(
            runUntil([&] { return (list = dynamic_cast<TournamentChoiceScreen*>(active())) != nullptr; }, 3000));
        ASSERT_TRUE(runUntil([&] { return list->box(1) && list->box(1)->visible(); }, 3000));
    }
}

TEST_F(TournamentRoadTest, APaidEntryIsRememberedForThreeHoursAndEntersAgainWithoutTheDialog) {
    auto* room = enterPaidTournament();
    ASSERT_TRUE(room);
    EXPECT_TRUE(server.callsOf("MobileLoginHandler.subscribePlayerInTournament").empty())
        << "the play button opens the waiting room and asks the server nothing";
    // The stored value is a number, the time of the entry, from which the three hours can be
    // counted.
    EXPECT_TRUE(Register::getInstance().getValue(SubscriptionDialog::entryKey(0, "21:30")).isNumeric());
    room->goBack();
    auto* list = dynamic_cast<TournamentChoiceScreen*>(active());
    // The list comes back only after the room has gone, so the cast is repeated until it succeeds.
    // The value assigned before this wait may still be null.
    ASSERT_TRUE(runUntil([&] { return (list = dynamic_cast<TournamentChoiceScreen*>(active())) != nullptr; },
                         3000));
    // Drops the dialog left from the first entry. Otherwise the last check would find that old one
    // and could not tell whether the second tap opened another.
    list->subscriptionDialog.reset();
    ASSERT_TRUE(tapBox(*list, 0));
    ASSERT_TRUE(runUntil([&] { return tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000));
    EXPECT_FALSE(list->subscriptionDialog) << "no entry dialog within the three hours";
}

// Plays the server's side step by step, in an order that matters: each screen must be active
// before the next call is sent, and later checks build on the standings that earlier calls left
// behind.
TEST_F(TournamentRoadTest, AWholeTournamentFromTheEntryToTheFinalStandings) {
    auto* room = enterPaidTournament();
    ASSERT_TRUE(room);
    // The waiting room joins the tournament room and keeps the resume record.
    ASSERT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.initRoom").empty(); }, 3000));
    // Takes the latest call, so that an earlier initRoom cannot be mistaken for the one of this
    // waiting room. Argument 4 is the level, 0 for the paid tournament.
    const auto init = server.callsOf("MobileLoginHandler.initRoom").back();
    EXPECT_EQ(init.args.at(0).text(), "ana");
    EXPECT_EQ(init.args.at(2).text(), "TRUCO");
    EXPECT_EQ(init.args.at(3).text(), "torneio");
    EXPECT_EQ(init.args.at(4).toInt(), 0);
    const Value resume = Register::getInstance().getValue(TournamentPreScreen::RESUME_KEY);
    ASSERT_TRUE(resume.isList());
    EXPECT_EQ((*resume.list())[0].text(), "TRUCO");
    EXPECT_EQ((*resume.list())[1].text(), "TORNEIO");
    EXPECT_TRUE(room->prizePanelShown());
    // Participants arrive and the start counts down.
    server.call("DIVURoomSystemListener.updateUsersCount", {12, 15, Value::list({"ana", "bia", "caio"}),
                                                            Value(pf::Map::make()), Value(pf::Map::make())});
    server.call("DIVURoomSystemListener.onNextTournamentStarts", {"00:00:02"});
    ASSERT_TRUE(runUntil([&] { return room->usersCountValue() == 12; }, 3000));
    EXPECT_EQ(room->currentTotalPlayers(), 12);
    // 1100 ms covers one tick of the clock but not two, so 00:00:02 becomes 00:00:01 without
    // another call from the server.
    run(1100);
    EXPECT_EQ(room->countdownText(), "00:00:01");
    // The first round call hands over to the round screen.
    server.call("DIVURoomSystemListener.setCurrentRound", {1, 3});
    TournamentRoundScreen* round = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (round = dynamic_cast<TournamentRoundScreen*>(active())) != nullptr; }, 3000));
    ASSERT_TRUE(round->run());
    EXPECT_EQ(TournamentRoundScreen::getCurrentRound(), 1);
    EXPECT_EQ(TournamentRoundScreen::getTotalRounds(), 3);
    // Team 1 is sent twice: the first entry is the user's own team as the header, the last is the
    // same team in its place among the others. It starts second, with 3 tournament points against
    // 6.
    server.call("DIVURoomSystemListener.updateResults",
                {Value::list({team(1, 2, {"ana", "bia"}, 3, 20), team(2, 1, {"caio", "duda"}, 6, 30),
                              team(1, 2, {"ana", "bia"}, 3, 20)})});
    // Game 7 sets ana's team 1 against team 2. Game 8 gives team 4 no players, so the round's list
    // is also built with an empty side.
    server.call("DIVURoomSystemListener.onStartRound",
                {Value::list({roundGame(7, {{1, {"ana", "bia"}}, {2, {"caio", "duda"}}}),
                              roundGame(8, {{3, {"eva", "fabi"}}, {4, {}}})}),
                 1, 3});
    server.call("DIVURoomSystemListener.setTimeRemainingRound", {"00:10:00"});
    ASSERT_TRUE(runUntil([&] { return round->clockText() == "00:10:00"; }, 3000));
    ASSERT_TRUE(round->list());
    EXPECT_TRUE(round->list()->headerRow()->visible());
    EXPECT_EQ(round->list()->rows().size(), 1u);
    // The server opens the round's table over the round screen; the table reads the running tournament.
    server.call("DIVURoomSystemListener.showGameUserInterface", {"TRUCO", "p77", Value::null()});
    ASSERT_TRUE(runUntil([&] { return active() && active()->isGameTable(); }, 5000));
    EXPECT_EQ(TournamentInfo::getCurrentRound(), 1);
    EXPECT_EQ(TournamentInfo::getTotalRounds(), 3);
    run(2000);
    // The clock stood at 00:10:00 when the table was called for, and two seconds take it to
    // 00:09:58. It keeps running although the round screen is no longer the active one.
    EXPECT_EQ(TournamentInfo::getRemainingRoundTime(), "00:09:58");
    // The round's result reaches the round screen under the table.
    server.call("DIVURoomSystemListener.updateRoundGame",
                {roundGame(7, {{1, {"ana", "bia"}}, {2, {"caio", "duda"}}}, {12, 4}, {9, 6})});
    // The result brings 12 game points to 4 and tournament points of 9 to 6. With 9 against 6,
    // ana's team moves from second place to first and caio's drops to second.
    ASSERT_TRUE(runUntil([&] { return TournamentRoundScreen::getMyPosition() == 1; }, 3000));
    EXPECT_EQ(TournamentInfo::getTeamPV({"ana"}), 9);
    EXPECT_EQ(TournamentInfo::getTeamPosition({"caio"}), 2);
    // The final standings close the table and clear the resume record.
    server.call(
        "DIVURoomSystemListener.showFinalStandings",
        {Value::list({team(1, 1, {"ana", "bia"}, 9, 32), team(1, 1, {"ana", "bia"}, 9, 32),
                      team(2, 2, {"caio", "duda"}, 6, 34)}),
         Value::list({5, 5, 2}), Value::list({Value::list({3, 4}), Value::list({3, 4}), Value::list({1, 2})}),
         Value::list({1000, 1000, 600})});
    TournamentFinalScreen* final = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (final = dynamic_cast<TournamentFinalScreen*>(active())) != nullptr; }, 3000));
    EXPECT_FALSE(active()->isGameTable());
    EXPECT_TRUE(Register::getInstance().getValue(TournamentPreScreen::RESUME_KEY).isNullish());
    // Three entries came, but team 1 is there twice, as header and in its place. The header copy
    // gets no line of its own, so two lines remain.
    EXPECT_EQ(final->lines().size(), 2u);
    EXPECT_EQ(textOf(final->ownLine(), "position"), "1º");
    EXPECT_EQ(textOf(final->lines()[0], "level1"), "1000") << "the coins as they came";
    // The round stays known to the rest of the app after the round screen left.
    EXPECT_EQ(TournamentInfo::getCurrentRound(), 1);
}

TEST_F(TournamentRoadTest, AnAcceptedInvitationOpensTheListThenTheInvitedTournament) {
    answerRooms({Value("TREINO"), Value("TORNEIO"), Value("GALERA")});
    answerTournamentList(fourKinds());
    Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
    ASSERT_TRUE(startSignedIn());
    // Without a remembered payment the entry dialog would stand between the list and the room, and
    // nobody in this test taps it.
    rememberPaidEntry();
    // The invitation names the tournament by its negated number (0 here).
    Falatrix::enterGameInvite("TRUCO", "TORNEIO", 0);
    // The list is awaited on its own before the room. A single wait for the room would also pass
    // if the invitation skipped the list.
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<TournamentChoiceScreen*>(active()) != nullptr; }, 3000));
    TournamentPreScreen* room = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (room = dynamic_cast<TournamentPreScreen*>(active())) != nullptr; }, 5000));
    EXPECT_EQ(room->level(), 0);
    EXPECT_EQ(RoomChoiceScreen::selectedRoomType(), "TORNEIO");
}

}  // namespace
}  // namespace zt::test

namespace zt::test {

namespace {

// The waiting room's chat: a line of the server waits in it, the home side menu's chat entry opens it,
// and the back key leaves the room with the chat open, as from the room itself.
TEST_F(TournamentRoadTest, TheWaitingRoomsChatOpensFromTheSideMenuAndBackLeavesTheRoomFromIt) {
    auto* room = enterPaidTournament();
    ASSERT_TRUE(room);
    server.call("DIVURoomSystemListener.onUserMessage", {"rui", "boa sorte a todos"});
    // The message arrives while the chat is still shut. The line must be kept until the chat is
    // opened, which happens only below.
    run(300);
    auto chat = std::dynamic_pointer_cast<Chat>(room->roomChat().panel());
    ASSERT_TRUE(chat) << "the app's chat panel";
    ASSERT_TRUE(openChatFromMenu(*room, room->roomChat()));
    ASSERT_TRUE(runUntil([&] { return !chat->chatText.empty(); }, 3000));
    EXPECT_EQ(chat->chatText.back(), "rui: boa sorte a todos");
    // Back is pressed once and on the room itself. Had it only shut the chat, the room would still
    // be active and the wait below would run out.
    room->goBack();
    EXPECT_TRUE(runUntil([&] { return !tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000))
        << "back left the room, chat and all";
    EXPECT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.exitRoom").empty(); }, 3000));
}

TEST_F(TournamentRoadTest, TheWaitingRoomsChatStaysShutWhileTheProblemReportIsOpen) {
    auto* room = enterPaidTournament();
    ASSERT_TRUE(room);
    // The steps are shared through the fixture; this test supplies the waiting room and its chat.
    chatStaysShutUnderTheReport(*room, room->roomChat());
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// The prize table of a pro tournament: its button opens places 4 to 15 with their prizes for the
// players counted so far and moves the participants below; its close button brings the top three back.
TEST_F(TournamentRoadTest, ThePrizeTableOpensToPlaceFifteenAndClosesBackToTheTopThree) {
    auto* room = enterPaidTournament();
    ASSERT_TRUE(room);
    ASSERT_TRUE(room->prizePanelShown());
    // The 40 is the count of players on which the prizes are worked out, and the same number goes
    // into the expected amounts below.
    server.call("DIVURoomSystemListener.updateUsersCount",
                {40, 12, Value::list({"ana", "rui"}), Value(pf::Map::make()), Value(pf::Map::make())});
    run(300);
    auto prizes = std::dynamic_pointer_cast<pf::MovieClip>(child(room->background, "prizePanel"));
    auto box = child(room->background, "participantsBox");
    ASSERT_TRUE(prizes && box);
    const bool land = Screen::isLandscape();
    // Each orientation has its own pair of frames, the collapsed look first: 3 and 4 in landscape,
    // 1 and 2 in portrait.
    EXPECT_EQ(prizes->currentFrame(), land ? 3 : 1);
    EXPECT_FALSE(child(prizes, "coins15")) << "the collapsed look shows the top three";
    // Kept before the table opens, so that the box can be checked to move down and then to return
    // to exactly this height.
    const double boxY = box->y();
    ASSERT_TRUE(host.tapObject(*child(prizes, "bigPrizeBtn")));
    run(200);
    EXPECT_TRUE(room->prizesExpanded());
    EXPECT_EQ(prizes->currentFrame(), land ? 4 : 2);
    ASSERT_TRUE(child<pf::MovieClip>(prizes, "closeBtn"));
    EXPECT_EQ(child<pf::MovieClip>(prizes, "closeBtn")->currentFrame(), 2) << "the close button's second look";
    const std::string g = LobbySelection::selectedGameType.value_or("");
    // Takes the first, a middle and the last of the places that only the full table shows. The
    // expected text comes from the same award function, so this checks that each field gets its
    // own place's prize, not the amounts themselves.
    for (int place : {4, 10, 15})
        EXPECT_EQ(textOf(prizes, "coins" + std::to_string(place)),
                  TournamentText::formatInt(TournamentProUtils::getMinAward(g, place, 40)))
            << place;
    EXPECT_GT(box->y(), boxY) << "the participants move below the full table";
    ASSERT_TRUE(host.tapObject(*child(prizes, "closeBtn")));
    run(200);
    EXPECT_FALSE(room->prizesExpanded());
    EXPECT_EQ(prizes->currentFrame(), land ? 3 : 1);
    EXPECT_EQ(box->y(), boxY);
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// An invitation accepted while the tournament list is open closes that list first, then the road opens
// the list afresh and enters the invited tournament.
TEST_F(TournamentRoadTest, AnInvitationAcceptedOnTheListClosesItBeforeTheRoadGoesOn) {
    answerTournamentList(fourKinds());
    auto* first = openTournamentList();
    ASSERT_TRUE(first);
    // Paid beforehand, so that the reopened list goes on to the room without stopping at the entry
    // dialog.
    rememberPaidEntry();
    // The raw pointer may dangle once the list is closed. A weak pointer can be asked later and
    // does not itself keep the screen alive.
    std::weak_ptr<Screen> before = first->self();
    Falatrix::enterGameInvite("TRUCO", "TORNEIO", 0);
    TournamentPreScreen* room = nullptr;
    ASSERT_TRUE(
        runUntil([&] { return (room = dynamic_cast<TournamentPreScreen*>(active())) != nullptr; }, 5000));
    auto old = before.lock();
    // Both outcomes count as closed: the screen has been freed, or something still holds it but it
    // is marked as deleted.
    EXPECT_TRUE(!old || old->deleted) << "the list that stood in the way was closed";
    EXPECT_EQ(room->level(), 0);
}

}  // namespace

}  // namespace zt::test

namespace zt::test {

namespace {

// A home side menu the waiting room still refers to while it is hidden does not keep back from leaving.
TEST_F(TournamentRoadTest, BackLeavesTheWaitingRoomPastAHiddenHomeMenuItStillRefersTo) {
    auto* room = enterPaidTournament();
    ASSERT_TRUE(room);
    std::shared_ptr<TopMenu> top;
    for (const auto& c : room->children())
        if (auto t = std::dynamic_pointer_cast<TopMenu>(c)) top = t;
    ASSERT_TRUE(top && top->top);
    run(300);
    // The home menu is fetched only after this tap and a wait, since it is the tap that brings it
    // up.
    ASSERT_TRUE(host.tapObject(*top->top->getChildByName("menu")));
    run(500);
    auto home = top->homeMenu();
    ASSERT_TRUE(home) << "tapped";
    ASSERT_TRUE(home->open);
    // Hides the menu directly and does not close it, which leaves the room with a reference to a
    // menu nobody can see.
    home->setVisible(false);
    // Makes sure of the setup: if the room had already let go of the menu, the back press below
    // would prove nothing about a hidden one.
    ASSERT_EQ(room->sideMenuHome.get(), static_cast<ScreenSideMenu*>(home.get()));
    room->goBack();
    EXPECT_TRUE(runUntil([&] { return !tournamentScreen(active(), ScreenKind::TournamentPre); }, 3000))
        << "the first back press leaves the room";
    EXPECT_TRUE(runUntil([&] { return !server.callsOf("MobileLoginHandler.exitRoom").empty(); }, 3000));
    EXPECT_TRUE(Register::getInstance().getValue(TournamentPreScreen::RESUME_KEY).isNullish());
}

}  // namespace

}  // namespace zt::test
