#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Map.h"

namespace zt {

class Avatar;

/// The Hearts end-of-hand panel: every player for himself, so its four rank slots ("firstPlayer" …
/// "fourthPlayer", each with "Avatar", "Name", "Current", "Total", "Winner" and the seat colour
/// "Label") hold the players ranked by their match totals, the lowest first; a player keeps his
/// seat's colour whatever his rank, and once someone reaches 50 the lowest are marked as winners.
/// The table adds and removes the clip `matchScreen`; the panel never does.
class HeartsGameMatchScreen {
  public:
    static constexpr int GAME_END_POINTS = 50;
    using AvatarPtr = std::shared_ptr<Avatar>;
    using Seats = std::array<std::string, 4>;

    explicit HeartsGameMatchScreen(bool landscape);

    /// The seat order of the score arguments, the ranking's tie-break and the colours.
    static const Seats& positions();
    static const Seats& slots();

    void setTexts();
    void updateScore(int south, int west, int north, int east);
    void updateTotalScore(int south, int west, int north, int east);
    void setAvatars(const AvatarPtr& south, const AvatarPtr& north, const AvatarPtr& west,
                    const AvatarPtr& east);
    void setUserVip(const pf::MapPtr& isVipMap);
    void setPlayerNick(const std::string& position, const std::string& nick);

    using Scores = std::map<std::string, int>;
    /// The four seats by their score in the map (missing: 0), lowest first, ties in seat order.
    static Seats getRankedPositions(const Scores& scores);
    void applySlots(const Seats& ranked);
    void renderCurrentScores(const Seats& ranked);
    void checkEndGame(int south, int west, int north, int east, const Seats& ranked);
    void applyPlayerColor(const std::string& slot, const std::string& position);
    void setGameLogo();
    /// The logo on the panel now; null before the first.
    const pf::DisplayObjectPtr& gameLogo() const { return logo_; }

    pf::MovieClipPtr matchScreen;
    std::map<std::string, AvatarPtr> avatarsByPosition;
    std::map<std::string, bool> isVipByPosition;
    Scores totalScoresByPosition;
    Scores currentScoresByPosition;
    Seats currentRankedPositions = positions();

  private:
    pf::DisplayObjectPtr part(const std::string& slot, const std::string& suffix) const;
    void write(const std::string& slot, const std::string& suffix, const std::string& text);

    pf::DisplayObjectPtr logo_;
};

}  // namespace zt
