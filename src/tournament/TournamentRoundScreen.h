#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/lobby/RoomChatSlot.h"
#include "graphics/screen/Screen.h"
#include "platform/loop/Timer.h"
#include "tournament/DIVUTournamentData.h"
#include "tournament/TournamentProgress.h"
#include "tournament/TournamentRun.h"

namespace zt {

class Dialog;
class SubscriptionDialog;
class TopMenu;
class TournamentRoundList;

/// The screen of a running tournament: its title, trophy and logo, the clock with its caption, the games
/// of the round and the standings, the queue and, for pro tournaments, the prizes. The server opens each
/// table of the round over it; it keeps its endpoint and clock underneath and is rebuilt when the table
/// closes. The tournament's progress is kept class-wide, for the tables and the end of a match to read.
class TournamentRoundScreen : public Screen {
  public:
    static constexpr const char* LISTENER = "DIVURoomSystemListener";
    static constexpr const char* REMOTE_CLASS = "MobileLoginHandler";

    explicit TournamentRoundScreen(int selectedLevel);
    ~TournamentRoundScreen() override;
    std::string typeName() const override { return "TournamentRoundScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::TournamentRound; }

    /// The running tournament's progress; it outlives every round screen.
    static TournamentProgress& progress();
    static int getCurrentRound() { return progress().currentRound; }
    static int getTotalRounds() { return progress().totalRounds; }
    static std::optional<std::string> getRemainingRoundTime() { return progress().remainingRoundTime; }
    static int getMyPosition() { return progress().myPosition; }
    static int getTeamPosition(const std::vector<std::string>& nicks) {
        return progress().getTeamPosition(nicks);
    }
    static int getTeamPV(const std::vector<std::string>& nicks) { return progress().getTeamPV(nicks); }

    void init() override;
    void reinit() override;
    void deInit() override;
    void goBack() override;
    std::string getRemoteClassName() const override { return REMOTE_CLASS; }
    /// The room chat, opened by the chat entries of the menus: in the top bar, over the round's look.
    void openChat() override;
    RoomChatSlot& roomChat() { return chat_; }
    /// The prize view of a pro tournament: the full prize table for the players entered.
    void onSeePrize();
    void closePrizeView();
    pf::MovieClipPtr awardScreen() const { return awardScreen_; }
    bool hasClassAvailableForInvocation(const std::string& className) const override {
        return className == LISTENER;
    }
    const pf::MethodTable& methodTable() const override;

    // Calls of the server.
    void onStartRound(const pf::Value& games, int currentRound, int totalRounds);
    void endTournamentTurn(const pf::Value& games);
    void updateRoundGame(const pf::Value& game);
    void updateResults(const pf::Value& standings);
    void initTournamentRound(int round);
    void setCurrentRound(int currentRound, int totalRounds);
    void setTimeRemainingRound(const std::string& time);
    void setTimeNextRound(const std::string& time);
    void setTimeEndTournament(const std::string& time);
    void showFinalStandings(const pf::Value& teams, const pf::Value& bonus, const pf::Value& levels,
                            const pf::Value& coins);
    void showWarningTournamentBye(int round);
    void showWarningGameEnded(const pf::Value& gameId, const std::string& text);
    void showWarningNotInTournament(const pf::Value& round, const pf::Value& text);
    void showEnterQueueDialog(const pf::Value& queueSize, const pf::Value& round);
    void getQueueLine(const pf::Value& line);
    void onErrorMessage(const pf::Value& text);
    void onUserMessage(const std::string& nick, const std::string& text);

    int selectedLevel() const { return selectedLevel_; }
    const std::shared_ptr<TournamentRun>& run() const { return run_; }
    std::string clockText() const;
    std::string captionText() const;
    bool inQueue() const { return inQueue_; }
    TournamentRoundList* list() const { return list_.get(); }
    std::shared_ptr<SubscriptionDialog> heldMessage() const { return message_; }

  protected:
    void onGoback() override;

  private:
    RoomChatSlot chat_;
    pf::MovieClipPtr awardScreen_;
    pf::MovieClipPtr audienceDialog_;
    void build();
    void setClock(const std::string& captionKey, const std::string& time);
    void onTimerTick();
    void releaseHeld();
    void holdMessage(const std::string& text, const std::string& buttonLabel,
                     std::function<void()> onClick = {});
    std::shared_ptr<SubscriptionDialog> messageBox(const std::string& text, const std::string& buttonLabel,
                                                   std::function<void()> onClick = {});
    void keepGames(const pf::Value& games);
    void onEnterQueue();
    bool onDisplay() const;

    int selectedLevel_;
    bool poker_;
    bool isThreePlayers_ = false;
    /// The user stands in the tournament's queue.
    bool inQueue_ = false;
    std::shared_ptr<TournamentRun> run_;
    DIVUTournamentDataPtr tournament_;
    std::string shownTitle_;
    std::unique_ptr<TournamentRoundList> list_;
    std::shared_ptr<pf::Timer> timer_;
    std::shared_ptr<SubscriptionDialog> message_;
    std::shared_ptr<Dialog> overlay_;
    std::shared_ptr<TopMenu> topBar_;
    pf::Owner buildOwner_;
    bool onDisplay_ = false;
    bool leaving_ = false;
    /// Answers the screen takes whatever was rebuilt meanwhile; dropped only with the screen.
    pf::Owner screenOwner_;
};

}  // namespace zt
