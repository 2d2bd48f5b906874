#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../graphics/lobby/RoomsFixture.h"
#include "graphics/chat/Chat.h"
#include "graphics/menu/SideMenuHome.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/shell/UserCredit.h"
#include "support/TournamentSamples.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"
#include "tournament/SubscriptionDialog.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentFinalScreen.h"
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentRoundList.h"
#include "tournament/TournamentRoundScreen.h"

namespace zt::test {

/// The whole app signed in as ana, with the fake server playing a scripted tournament of Truco.
class TournamentTest : public RoomsTest, protected TournamentSamples {
  protected:
    TournamentTest() {
        TournamentChoiceScreen::resetSharedState();
        TournamentRoundScreen::progress() = {};
        TournamentPreScreen::resetUsersCountValue();
        Register::getInstance().setValue(TournamentPreScreen::RESUME_KEY, pf::Value::null());
    }
    ~TournamentTest() override {
        TournamentChoiceScreen::resetSharedState();
        TournamentRoundScreen::progress() = {};
        TournamentPreScreen::resetUsersCountValue();
    }

    using TournamentSamples::record;
    using TournamentSamples::roundGame;
    using TournamentSamples::team;
    using TournamentSamples::tournament;

    /// The server's side of the tournament list of Truco.
    void answerTournamentList(pf::Value list) {
        server.answer("MobileLoginHandler.getOrderedTournamentTimes",
                      pf::Value::list({"21:30", "22:00", "22:30", "23:00"}));
        server.answer("MobileLoginHandler.getTournamentDataAndType", std::move(list));
        server.answer("MobileLoginHandler.getAllSubscribedPlayers",
                      pf::Value::list({pf::Value::list({3, 5, 7}), pf::Value::list({1, 2, 9}),
                                       pf::Value::list({0, 0, 0})}));
        server.answer("MobileLoginHandler.getTournamentBonus", pf::Value(10));
    }

    /// From the app's start to the tournament list of Truco, by taps.
    TournamentChoiceScreen* openTournamentList() {
        answerRooms({pf::Value("TREINO"), pf::Value("TORNEIO"), pf::Value("GALERA")});
        // The room buttons are the top of the screen: the room tutorial was seen.
        Register::getInstance().setValue(GuidedTutorial::DONE_KEY, true);
        if (!startSignedIn() || !openRooms("truco")) return nullptr;
        if (!runUntil([&] { return rooms() && rooms()->drawnRooms.size() == 3; }, 3000)) return nullptr;
        auto torneio = findRoomButton("TORNEIO");
        if (!torneio || !host.tapObject(*torneio)) return nullptr;
        TournamentChoiceScreen* list = nullptr;
        runUntil([&] { return (list = dynamic_cast<TournamentChoiceScreen*>(active())) != nullptr; }, 3000);
        return list;
    }

    /// The room button that opens a room type, wherever the room choice placed it.
    pf::MovieClipPtr findRoomButton(const std::string& room) {
        auto* r = rooms();
        if (!r) return nullptr;
        // The room choice's buttons by slot.
        const char* const slots[] = {"treinoButton", "rankeadaProButton", "torneioButton", "galeraButton",
                                     "rankeadaButton"};
        for (size_t i = 0; i < r->drawnRooms.size() && i < 5; ++i)
            if (r->drawnRooms[i].substr(0, r->drawnRooms[i].find(':')) == room) return roomButton(slots[i]);
        return nullptr;
    }

    /// Taps a box of the list: its enter area, through the stage's hit test.
    bool tapBox(TournamentChoiceScreen& list, size_t i) {
        auto b = list.box(i);
        auto hit = b ? child(b, "enterHitbox") : nullptr;
        return hit && host.tapObject(*hit);
    }
    static bool tournamentScreen(Screen* s, ScreenKind kind) { return s && s->is(kind); }

    /// Opens the screen's room chat as a user does: the top bar's menu, then its chat entry.
    bool openChatFromMenu(Screen& screen, RoomChatSlot& slot) {
        std::shared_ptr<TopMenu> top;
        for (const auto& c : screen.children())
            if (auto t = std::dynamic_pointer_cast<TopMenu>(c)) top = t;
        auto menu = top && top->top ? top->top->getChildByName("menu") : nullptr;
        if (!menu || !host.tapObject(*menu)) return false;
        run(500);
        auto home = top->homeMenu();
        auto entry = home ? home->row("sideMenuChat") : nullptr;
        if (!entry || !host.tapObject(*entry)) return false;
        run(800);
        auto chat = std::dynamic_pointer_cast<Chat>(slot.panel());
        return chat && chat->isOpen();
    }
    /// With the screen's problem report open, the chat stays shut: the report lies over the side
    /// menu's chat entry, and the bars' chat buttons ask the active screen, which declines.
    void chatStaysShutUnderTheReport(Screen& screen, RoomChatSlot& slot) {
        screen.openBugReport();
        ASSERT_TRUE(screen.bugReport && screen.bugReport->open());
        EXPECT_FALSE(openChatFromMenu(screen, slot));
        auto chat = std::dynamic_pointer_cast<Chat>(slot.panel());
        ASSERT_TRUE(chat);
        ASSERT_EQ(Screen::activeScreen(), &screen);
        Screen::activeScreen()->openChat();
        run(800);
        EXPECT_FALSE(chat->isOpen());
    }
};

}  // namespace zt::test
