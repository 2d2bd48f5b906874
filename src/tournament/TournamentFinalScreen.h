#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/lobby/RoomChatSlot.h"
#include "graphics/screen/Screen.h"
#include "tournament/DIVUTournamentTeam.h"

namespace zt {

class DragableObject;
class TopMenu;

/// The classification of a tournament that has ended: the podium, the user's own line and every team's
/// line with its points, bonus and levels or coins. It clears the tournament's resume record and leads to
/// the next tournament's waiting room or round when the server says so.
class TournamentFinalScreen : public Screen {
  public:
    static constexpr const char* LISTENER = "DIVURoomSystemListener";
    static constexpr const char* REMOTE_CLASS = "MobileLoginHandler";
    static constexpr int LINES_PER_BATCH = 11;

    TournamentFinalScreen(int level, std::vector<DIVUTournamentTeamPtr> teams, pf::Value bonus,
                          pf::Value levels, pf::Value coins);
    ~TournamentFinalScreen() override;
    std::string typeName() const override { return "TournamentFinalScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::TournamentFinal; }

    void init() override;
    void reinit() override;
    /// The texts again in the new language, and the champion title in its frame.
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
    void updateCoins() override;

    void initTournamentRound(int round);
    void onNextTournamentStarts(const std::string& time);
    void onUserMessage(const std::string& nick, const std::string& message);
    void onErrorMessage(const std::string& message);
    /// The next batch of lines.
    void drawPlayersOnDemand();

    int totalPlayersDrawed() const { return totalPlayersDrawed_; }
    std::vector<pf::MovieClipPtr> lines() const { return lines_; }
    pf::MovieClipPtr ownLine() const;

  protected:
    void onGoback() override;

  private:
    RoomChatSlot chat_;
    void build();
    void showChampionTitle();
    void fitColumnHeadings();
    void drawLine(const pf::MovieClipPtr& line, size_t i, bool own);

    int level_;
    std::vector<DIVUTournamentTeamPtr> teams_;
    pf::Value bonus_, levels_, coins_;
    size_t examined_ = 0;
    int totalPlayersDrawed_ = 0;
    std::vector<pf::MovieClipPtr> lines_;
    std::shared_ptr<pf::Sprite> area_;
    std::unique_ptr<DragableObject> drag_;
    std::shared_ptr<TopMenu> topBar_;
    pf::Owner buildOwner_;
    /// Work of an earlier build that a rebuild leaves to run; dropped only with the screen.
    pf::Owner screenOwner_;
};

}  // namespace zt
