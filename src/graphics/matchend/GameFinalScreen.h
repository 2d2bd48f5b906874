#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "graphics/table/FinalScreenView.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "platform/tween/Tween.h"
#include "platform/value/Map.h"

namespace zt {

class Avatar;
class Dialog;
class GameScreen;

/// The end-of-match screen every table opens: the result title (won, lost
/// or drawn), the players with their points, ranking points, places and
/// coins, the score, the footer with its countdown, then the coins panel
/// that counts the prize into the balance, and the close sequence that
/// hands the table back its end of match. One labelled frame per
/// arrangement, result and orientation.
class GameFinalScreen : public Screen, public FinalScreenView {
  public:
    static constexpr int SCORE_MC_COUPLES_4_PLAYERS_FRAME = 1;
    static constexpr int SCORE_MC_SOLO_2_PLAYERS_FRAME = 2;
    static constexpr int SCORE_MC_SINGLE_4_PLAYERS_FRAME = 4;
    static constexpr int SCORE_MC_DEFAULT_LOSE_FRAME = 9;

    using Names = std::vector<std::string>;

    GameFinalScreen(Names team1names, Names team2names, int team1points, int team2points,
                    const std::shared_ptr<GameScreen>& gameScreen, bool single = false,
                    std::string winnerUsername = "", bool isKickedOutScreen = false, bool wasTutorial = false,
                    bool isThreePlayer = false);
    std::string typeName() const override { return "GameFinalScreen"; }

    /// Four players (or two, by seat): the user's points against the best of the others.
    static std::shared_ptr<GameFinalScreen> singleGameFinal(const pf::MapPtr& names, const pf::MapPtr& points,
                                                            const std::shared_ptr<GameScreen>& table,
                                                            bool wasTutorial = false);
    static std::shared_ptr<GameFinalScreen> threePlayerGameFinal(const pf::MapPtr& names,
                                                                 const pf::MapPtr& points,
                                                                 const std::string& winner,
                                                                 const std::shared_ptr<GameScreen>& table,
                                                                 bool wasTutorial = false);
    static std::shared_ptr<GameFinalScreen> lostGameScreenPlayerKickedOut(
        const pf::MapPtr& names, const pf::MapPtr& points, const std::shared_ptr<GameScreen>& table,
        bool wasTutorial = false);
    /// The screen of a table's match information (sides, points, avatars, ranking data), set up
    /// and ready to push: the builder of the tables that hand their match over whole.
    static std::shared_ptr<GameFinalScreen> fromMatchInfo(GameScreen& table, const pf::MapPtr& gameInfo);

    // ------------------------------------------------------------ set-up (Part of the table's calling order)
    void init() override;
    void initScreen(bool forceShow = false);
    void initKickOutScreen();
    void initFrame();
    void initKickedOutFrame();
    using AvatarPtr = std::shared_ptr<Avatar>;
    /// The table's avatar widget of each seat (any may be absent): the panels copy the player's
    /// picture, nick and seat into their own widgets.
    void setAvatars(const AvatarPtr& south, const AvatarPtr& north, const AvatarPtr& west,
                    const AvatarPtr& east);
    /// The four sides one by one, with their points and the table; in a tournament the close
    /// countdown starts again.
    void setDataSingle(Names team1, Names team2, Names team3, Names team4, int team1points, int team2points,
                       int team3points, int team4points, const std::shared_ptr<GameScreen>& gameScreen);
    /// The tournament panel: the round and its balls, each side's match points, tournament points
    /// and place, the match time and the round's remaining time.
    void setTournamentInfo();
    void setRankingData(const pf::MapPtr& data, const std::string& myData) override;

    // ------------------------------------------------------------ next step
    void nextButtonClicked();
    void closeFinalScreen();
    /// The end of the tournament close countdown.
    void onTimeEnd();
    void nextScreen();
    void showNextButton();
    void showRake();
    void onGotCoinsOffline(int coins, std::function<void()> followUp);
    /// The coins panel's reward video: the next video pays `rewardVideoCoins`.
    void videoReward();
    void showEmojiFinalScreen(const std::string& emoji, const std::string& seat);
    /// Opens the emoji strip when closed, closes it when open.
    void openEmojiList();
    /// Puts the game's logo over the layout's logo place, at its height when `resize`.
    void setGameLogo(const pf::DisplayObjectPtr& logo, bool resize = true);
    /// Shares a picture of the screen through the platform's share service.
    void facebookShare();
    /// The vote on the bot partner of a training match: one per screen.
    void likeButtonClicked();
    void deslikeButtonClicked();

    // ------------------------------------------------------------ closing
    /// The close sequence: clips stopped, the advert of a training match, then onCloseFinalScreen.
    void onGameEnded(bool showAds = true);
    void onCloseFinalScreen();
    /// Takes the screen off without telling the table.
    void closeQuietly();
    /// The one way off the stage, whichever road leads here (the close sequence, the table's own
    /// close, the back key, a screen walk): timers and music stop and the table shows again.
    void close(bool showParent = true) override;
    /// The back key leaves the screen as its buttons do, so the table hears that the match ended.
    void goBack() override;
    /// A clip over its table rather than a screen of its own: no screen view is counted for it.
    void trackScreenView() override {}

    /// The winner test: a named winner on the user's side, else more points (fewer where fewer
    /// points win; a tie is no win).
    bool isWinner(int a, int b) const;
    /// Hearts, Scala 40 and Chinchón: fewer points win.
    bool fewerPointsWin() const;
    /// The match time as the table's scoreboard shows it; empty without a scoreboard clock.
    std::string scoreboardTimeText() const;
    /// A rewarded interstitial when one can show, else an interstitial; true when one showed.
    static bool showEndAdvert(bool inGame);
    /// Stops every clip of the container at any depth and takes their press feedback away.
    static void stopChild(pf::DisplayObjectContainer& container);
    /// The best of the points: the highest, or the lowest where fewer points win.
    int bestPoints(std::vector<int> points) const;
    bool iWon() const { return isWinner(myPoints, oppPoints); }
    /// The sound of the result: won or lost.
    std::string resultSound() const;
    /// The panel that shows the user.
    pf::DisplayObjectContainer* getMyPlayerPanel() const;
    /// [with rake, pure]: the amounts the coins panel works from.
    std::pair<int, int> getRakeInfo() const;

    // Data.
    std::weak_ptr<GameScreen> screen;
    Names team1names, team2names, team3names, team4names;
    int team1points = 0, team2points = 0, team3points = 0, team4points = 0;
    pf::MapPtr playersPoints;
    bool single = false;
    bool isThreePlayer = false;
    bool isKickedOut = false;
    std::string winnerUsername;
    bool wasTutorial = false;
    int myPoints = 0, oppPoints = 0;
    bool isASoloGame = false;
    int scoreCurrentFrame = SCORE_MC_COUPLES_4_PLAYERS_FRAME;
    std::optional<double> totalCoins, totalPoints;
    int coinsWithRake = 0, coinsPure = 0, bonus = 0, rewardVideoCoins = 0;
    bool initialized = false;
    bool initializedAfterIntertitial = false;
    bool onGameFinalScreen = false;
    bool waitingPointsResultToOpenNextScreen = false;
    std::shared_ptr<Dialog> coinDialog, offlineDialog;
    pf::MovieClipPtr panel, score;
    bool emojiListOpen = false;
    pf::MovieClipPtr emojisPanel;
    pf::DisplayObjectPtr myLogo;
    /// The share button of the layout (three players, tournament), or none.
    pf::DisplayObjectPtr facebook;
    /// Seconds of the tournament close countdown, and the countdown running.
    int tournamentCloseTime = 20;
    std::shared_ptr<pf::Timer> myTimer;

  private:
    /// close, with the music loop stopped or left to the table that has just started it again.
    void closeScreen(bool showParent, bool stopMusic);
    /// One tap handler on a button (any earlier one goes), with the press feedback.
    static void tapTo(const pf::DisplayObjectPtr& button, std::function<void()> fn);
    void goToLabel(const std::string& label);
    std::string portraitSuffix() const;
    std::string room() const;
    GameScreen* table() const;
    /// The table steps back while the screen stands on the stage over it.
    void hideTable();
    void bindPanels();
    void initializeGameFinalScreen();
    bool inTournament() const;
    void initializeGameFinalScreenTournament();
    void initTournamentFrame();
    void onTimeTournamentEvent();
    void stopTournamentTimer();
    void setAvatarsTournament(const AvatarPtr& south, const AvatarPtr& north, const AvatarPtr& west,
                              const AvatarPtr& east);
    void setAvatarsThreePlayer(const AvatarPtr& south, const AvatarPtr& north, const AvatarPtr& east);
    /// The avatars the table gave, placed again once the names are set (the table may give them
    /// before or after the set-up).
    void applyAvatars();
    /// The avatar widget of a player panel, or none.
    AvatarPtr panelAvatar(size_t panel) const;
    void facebookShareImpl();
    /// A player's panel shows the player's face by the nick until the table's avatar comes.
    void showFace(pf::DisplayObjectContainer& playerPanel, const std::string& nick);
    void initThreePlayerFinalScreenFrame();
    void initScoreElements();
    void footerSetup(int frame);
    void startCountdown();
    void stopCountdown();
    void playAgainClicked();
    void exitClicked();
    void checkNotLoggedReward();
    void checkNoInternetReward();
    void openPrompt(const std::string& kind, const std::string& title, const std::string& desc);
    void closeOfflineDialog();
    void checkOfflineReward();
    void fillRow(size_t row, const std::string& nick, const pf::MapPtr& data, bool teamsWon);
    void setThreePlayerInfo(const pf::MapPtr& data);
    /// The interstitial before the screen, when one applies and shows; the screen then waits for it.
    bool showInterstitialFirst();
    void initAfterIntertitial();
    void makeBarAnimation();
    void setText(const pf::DisplayObjectContainer* in, const std::string& name,
                 const std::string& text) const;

    void setEmoji();
    void enableEmojiClick();
    void disableEmojiClick();
    void onEmojiClick(pf::MovieClip& slot);
    void startFinalMusic();
    /// The end-of-match loop from its start, once the screen has settled.
    void restartFinalMusic();
    void showLikePanel();
    void ratePartner(bool liked);
    void ultraWidePortraitAdjust();
    /// The result layout's entrance plays on this device and game (not at under 60 frames a
    /// second, not in Solitaire).
    bool playsEntrance() const;
    /// The result layout waits on its first frame for an entrance that will play, else rests on
    /// its settled frame.
    void readyEntrance();
    /// Plays the result layout's entrance once, from its first frame to its last.
    void playEntrance();

    std::vector<std::shared_ptr<pf::MovieClip>> players_;
    /// The ranking lines last given: the set-up fills the rows anew, and applies them again.
    pf::MapPtr rankingGiven_;
    std::string ownRankingGiven_;
    /// The table's widgets as given; kept, as the screen may be set up again after the table gave them.
    std::vector<AvatarPtr> givenAvatars_;
    /// The coins panel's face copied from the table's own seat, a name on it.
    std::weak_ptr<Avatar> ownFaceCopied_;
    std::vector<std::pair<std::weak_ptr<pf::MovieClip>, pf::ListenerId>> emojiClicks_;
    pf::ListenerId emojiOpenClick_ = 0;
    bool partnerRated_ = false;
    pf::TaskHandle afterAdvert_;
    pf::TweenPtr countdown_;
    bool closing_ = false;
};

using GameFinalScreenPtr = std::shared_ptr<GameFinalScreen>;

}  // namespace zt
