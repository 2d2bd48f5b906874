#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Timer.h"
#include "platform/value/Map.h"

namespace zt {

class MauMauGameScreen;

/// The ranking over the Mau-Mau table at the end of a match: the fewest points first, the winner in
/// row 1 with the trophy (or a draw when nobody has points), play again, share and exit, and a
/// countdown of ten seconds after which it closes and hands the table on.
///
/// Rows 2 to 8 take the other places by the number of players: 4 players rows 4 to 6, 6 players rows 3
/// to 7, any other number rows 2 on.
class MauMauEndScreen : public pf::MovieClip {
  public:
    static constexpr int COUNTDOWN_TICKS = 11;

    MauMauEndScreen(pf::MapPtr gameInfo, std::weak_ptr<MauMauGameScreen> gameScreen, pf::MapPtr playerNames);
    ~MauMauEndScreen() override;
    std::string typeName() const override { return "MauMauEndScreen"; }

    void showInfo();
    /// The seats from the fewest points to the most; `isDraw` when no player has more than 0 points.
    std::vector<std::string> getOrderedPlayers();
    /// The standings of a result map (its keys in the map's order), with whether it is a draw.
    static std::vector<std::string> orderedPlayers(const pf::Map& gameInfo, bool& isDraw);
    /// The rows (2 to 8) the places after the first take for `players` players.
    static std::vector<int> rowsFor(int players);

    void setTimer();
    void jogarButtonClicked();
    /// A picture of the stage at half size, handed to the installed social app (the countdown then
    /// stays stopped) or posted to the social network, whose answer resumes the countdown.
    void shareButtonClicked();
    void onFacebookCallback();
    /// The social network's answer without the screen: the spinner and the network's window go, and
    /// the confirmation tells a victory when `won`.
    static void confirmShare(bool won);
    /// The share sheet's picture scale.
    static constexpr double SHARE_SCALE = 0.5;
    void onGameEnded();

    bool isDraw = true;
    pf::MapPtr gameInfo;
    pf::MapPtr playerNames;

  private:
    void build();
    void showNames(const std::vector<std::string>& standings);
    void showPoints(const std::vector<std::string>& standings);
    void showPlaces(const std::vector<std::string>& standings);
    void showAvatars(const std::vector<std::string>& standings);
    void hideBorders(const std::vector<std::string>& standings);
    void setText(const std::string& field, const std::string& text);
    std::string nickOf(const std::string& seat) const;
    std::string pointsOf(const std::string& seat) const;
    void onTick();
    bool userWon() const;

    std::weak_ptr<MauMauGameScreen> gameScreen_;
    std::vector<std::string> standings_;
    std::shared_ptr<pf::Timer> myTimer_;
    int ticks_ = 0;
    bool closed_ = false;
};

}  // namespace zt
