#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zt {

class GameScreen;
class MatchmakingOverlay;

/// Bots and the owner: the fill-with-bots button and its countdown, the bot level at training
/// tables, fake humans at stake tables, the table's owner and kicks, and the waiting overlay while
/// the seats fill. The table owns it and keeps the published names and the hooks its classes
/// override, which forward here; the match start takes the button for its begin button too.
class TableBots {
  public:
    explicit TableBots(GameScreen& table) : table_(table) {}
    TableBots(const TableBots&) = delete;
    TableBots& operator=(const TableBots&) = delete;

    // The bodies of the table's hooks of the same names.
    void drawBotsButton(bool add);
    void setBotsButtonPosition();
    void addBotsButton();
    void restartBotsButtonTimerToPlayAgain();
    void onBeginWithBots();
    void onSelectBotLevel(int level);
    /// Shows the bot-level dialog on the table's GUI layer (one at a time); the chosen level goes to
    /// `chosen` while the table is alive.
    void openBotLevelDialog(std::function<void(int level)> chosen);
    void onSetOwner(const std::string& owner);
    /// Keeps the table's owner without restarting the bots button (tables that never offer it again).
    void keepOwner(const std::string& owner) { tableOwner_ = owner; }
    void onPlayerKicked(const std::string& pos, const std::string& msg);
    /// Hands the tip tags to the waiting overlay.
    void initMatchmakingTags(const std::vector<std::string>& tags);

    /// `botsButton`, made with the first need (the match start takes it for its begin button too).
    const pf::MovieClipPtr& ensureBotsButton();
    /// Replaces the button's press handler (none with an empty function).
    void setBotsButtonPress(std::function<void()> press);
    /// Hides the button; a running countdown bar stops and the button is back on its 1st frame.
    void resetBotsButton();
    /// At a ranked-pro table, asks for fake humans when the remote configuration turns them on.
    void checkStartWithFakeHumans();
    bool isOwner() const;
    void removeMatchmakingScreen();
    bool isMatchmakingScreenVisible() const { return matchmakingScreen != nullptr; }
    /// The waiting overlay's operations; null while none is set.
    MatchmakingOverlay* matchmakingOverlay() const;
    /// A player who took a seat, for the waiting overlay.
    void enterPlayerMatchmaking(const std::string& position, const std::string& nick);

    /// The fill-with-bots button, which the match start also takes for its begin button.
    pf::MovieClipPtr botsButton;
    /// The countdown bar's tween while it fills.
    pf::TweenPtr botsBarTween;
    bool myPlayerKicked = false;
    pf::DisplayObjectPtr botDificultyDialog;
    pf::DisplayObjectPtr matchmakingScreen;

  private:
    bool checkFakeHumanEnabled() const;
    /// Schedules the fake-human request of the user's tier.
    void startWithFakeHumans();
    /// The fill-with-bots countdown: the button's bar fills over 45 s before it takes a press.
    void startBotsTimer();
    void addRankeadaProBotsButton(const std::string& tableType);
    /// The lone user of a casual table plays a training game instead.
    void gotoTrainingRoom();
    /// The lone user of a casual table fills it with bots after all.
    void completeWithBots();

    GameScreen& table_;
    /// The one press handler of `botsButton` (fill with bots, begin or pay).
    pf::ListenerId botsButtonPress_ = 0;
    /// The player id of the table's owner as the server names it (`owner`; the name is taken by
    /// the display object's owner token).
    std::string tableOwner_;
    /// The pending fake-human request.
    pf::TaskHandle fakeHumansRequest_;
};

}  // namespace zt
