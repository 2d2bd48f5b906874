#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/StaffLogoTaps.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Animation.h"
#include "platform/value/Map.h"

namespace zt {

class ComboBox;
class DIVUShared;
class RankingPanel;
class SolitaireGameScreen;

/// The mode lobby the solitaire table lays over itself: a carousel of three mode cards (duel, draw
/// one, draw three), the header, the highscore banner, the online counts and the play button. The
/// centre card is the choice; play starts its deal (or offers the saved one) on the table.
class SolitaireModeLobby {
  public:
    static constexpr double MOVE_S = 0.5;

    static constexpr double RANKING_CLOSE_ARM_S = 0.2;

    explicit SolitaireModeLobby(SolitaireGameScreen& table);
    ~SolitaireModeLobby();

    /// Builds a new lobby (refresh false) or refreshes the one shown in place.
    void createLobby(bool refresh = false);
    /// The lobby clip while shown, its fade out included (the table's `buyConfig`); null otherwise.
    const pf::MovieClipPtr& clip() const { return buyConfig_; }
    bool shown() const { return buyConfig_ != nullptr; }
    /// Fades the lobby out and removes it; it counts as shown until it is removed.
    void close(bool fade = true);
    /// The centre card's mode: "1", "3" or "duel".
    std::string getMode() const;
    void changeLeftMode();
    void changeRightMode();
    void selectGameMode();
    void setSelectionBall();
    void setGameLogo();
    void setHighscoreBanner();
    void updateUsersOnline(const pf::MapPtr& count, bool drawThree);
    void setOnlineDuelPlayerCount(int count);
    /// The ranking summaries of draw one and three ("position-points" of five periods, joined by ":").
    void gotPreRanking(int mode, const std::string& summary);
    bool animating() const { return animating_; }
    void openLogin();
    /// The lobby's menu button: the in-game side menu opens (or closes) over the lobby.
    void openMenu();
    /// A tap on a signed-in player's picture: the picture change.
    void onChangeAvatar();
    /// The ranking panel of the centre mode (the table's own mode when no lobby shows), on its own
    /// server channel; nothing while one is open.
    void showRanking();
    void closeRankingDialog();
    /// An open ranking panel shows the mode of the deal that starts.
    void rankingFollowsMode(int mode);
    const std::shared_ptr<RankingPanel>& rankingDialog() const { return rankingDialog_; }
    /// The shown lobby in the new language: logo, banner, play button and the modes' labels.
    void languageChanged();
    /// A press on the game logo (six in a row lead to the staff password).
    void onLogoPressed() { staffTaps_.press(); }
    const StaffLogoTaps& staffTaps() const { return staffTaps_; }
    /// After the staff password: the server environments; a choice restarts the app on it.
    void showEnvironments();
    const std::shared_ptr<ComboBox>& environmentList() const { return envList_; }

  private:
    /// The lobby is no longer shown, unless another one was built since.
    void forget(const pf::MovieClipPtr& clip);
    pf::MovieClipPtr card(const std::string& name) const;
    void hook(const std::string& name, void (SolitaireModeLobby::*action)(), bool onPress = false);
    void arrange();
    void showWhiteDoorDialog();
    /// The move's three tweens, started together on the table's animation queue.
    void playMove(const std::vector<pf::AnimationPtr>& tweens);
    /// The wrapping card's last stretch to its stop, which ends the move.
    void finishMove(pf::MovieClip& card, double seconds, double stop);
    void moveDone();
    void showPlayButton();

    SolitaireGameScreen& table_;
    pf::MovieClipPtr buyConfig_;
    /// The mode cards in screen order: left, centre, right.
    std::vector<pf::MovieClipPtr> modeList_;
    bool animating_ = false;
    bool started_ = false;
    /// The lobby shown is fading out.
    bool closing_ = false;
    std::vector<std::string> myInfo1_, myInfo3_;
    std::shared_ptr<RankingPanel> rankingDialog_;
    std::unique_ptr<DIVUShared> sharedRanking_;
    uint64_t lobbyCloseListener_ = 0;
    pf::TaskHandle armClose_;
    StaffLogoTaps staffTaps_{[this] { showEnvironments(); }};
    std::shared_ptr<ComboBox> envList_;
};

}  // namespace zt
