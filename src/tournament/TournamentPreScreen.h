#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/lobby/RoomChatSlot.h"
#include "graphics/screen/Screen.h"
#include "platform/loop/Timer.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/DIVUTournamentGame.h"
#include "tournament/DIVUTournamentTeam.h"
#include "tournament/TournamentParticipants.h"

namespace zt {

class Dialog;
class DragableObject;
class TopMenu;
class TournamentRoundScreen;

/// The tournament's waiting room: it joins the server's tournament room of one tournament, counts down
/// to the start, shows the audience bonus, the prize table of pro tournaments and the participants, keeps
/// the resume record, and hands over to the round screen on the first call of a running tournament.
class TournamentPreScreen : public Screen {
  public:
    static constexpr const char* LISTENER = "DIVURoomSystemListener";
    static constexpr const char* REMOTE_CLASS = "MobileLoginHandler";
    static constexpr const char* RESUME_KEY = "tournamentResumeData";

    TournamentPreScreen(int level, std::string hour, std::string trophyName);
    ~TournamentPreScreen() override;
    std::string typeName() const override { return "TournamentPreScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::TournamentPre; }

    /// A new waiting room over the active screen.
    static std::shared_ptr<TournamentPreScreen> open(int level, const std::string& hour,
                                                     const std::string& trophyName);

    void init() override;
    void reinit() override;
    void deInit() override;
    void goBack() override;
    void languageChanged() override;
    std::string getRemoteClassName() const override { return REMOTE_CLASS; }
    /// The room chat, opened by the chat entries of the menus.
    void openChat() override {
        if (canOpenChat()) chat_.open(false);
    }
    RoomChatSlot& roomChat() { return chat_; }
    bool hasClassAvailableForInvocation(const std::string& className) const override {
        return className == LISTENER;
    }
    const pf::MethodTable& methodTable() const override;

    // Calls of the server.
    void updateUsersCount(int count, int bonus, const pf::Value& nicks, const pf::Value& friends,
                          const pf::Value& blocked);
    void onNextTournamentStarts(const std::string& time);
    void onUserMessage(const std::string& nick, const std::string& message);
    void onErrorMessage(const std::string& message);
    void initTournamentRound(int round);
    /// The header: in the look upright, where it scrolls with the content; lying, outside the scroll panel.
    pf::MovieClipPtr header() const;
    /// Any other round call: hand-over, then the same call on the round screen.
    void handOver(const std::string& method, const pf::List& args);

    int level() const { return level_; }
    const std::string& hour() const { return hour_; }
    std::string countdownText() const;
    bool countingDown() const { return timer_ && timer_->running(); }
    int currentTotalPlayers() const { return currentTotalPlayers_; }
    /// The count of the latest `updateUsersCount` any waiting room received (0 before the first): one
    /// value for the whole app, which the participants panel reads.
    static int usersCountValue() { return usersCountValue_; }
    static void resetUsersCountValue() { usersCountValue_ = 0; }
    TournamentParticipants& participants() { return participants_; }
    bool prizePanelShown() const;
    /// The full prize table (places 4 to 15) and back to the top three.
    void openMoreAward();
    void closeMoreAward();
    bool prizesExpanded() const { return prizesExpanded_; }
    /// The scroll panel the whole look stands in.
    DragableObject* scrollPanel() const { return scroll_.get(); }

  protected:
    void onGoback() override;

  private:
    RoomChatSlot chat_;
    void build();
    void fill();
    void writeTitle();
    void makeThermometer();
    void setThermometer(int people);
    void updatePrizes(int count);
    void layRulesAroundPlayers(TournamentParticipants::Change change);
    void openHelpOverlay();
    void wirePrizeButtons();
    /// Places the participants box (and in portrait the rules link) below the prize panel's look.
    void layBelowPrizes();
    void makeScrollPanel();
    void onRememberTournament();
    void onTimerTick();
    void stopTimer();
    std::shared_ptr<TournamentRoundScreen> goToRoundScreen();

    int level_;
    std::string hour_;
    std::string trophyName_;
    DIVUTournamentDataPtr tournament_;
    bool isProTournament_ = false;
    bool privateTournament_ = false;
    int currentTotalPlayers_ = 1;
    static inline int usersCountValue_ = 0;
    int bonus_ = 0;
    int thermometerStep_ = 1;
    TournamentParticipants participants_;
    std::shared_ptr<pf::Timer> timer_;
    std::shared_ptr<Dialog> errorOverlay_;
    std::shared_ptr<Dialog> helpDialog_;
    std::shared_ptr<TopMenu> topBar_;
    pf::Owner buildOwner_;
    bool handedOver_ = false;
    bool prizesExpanded_ = false;
    std::shared_ptr<pf::Sprite> scrollHost_;
    std::shared_ptr<pf::Sprite> headerHolder_;
    pf::MovieClipPtr header_;
    std::unique_ptr<DragableObject> scroll_;
    double boxY_ = 0, rulesY_ = 0;
};

}  // namespace zt
