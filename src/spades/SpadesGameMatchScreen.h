#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/Timer.h"
#include "platform/value/Map.h"

namespace zt {

class Avatar;

/// The figures of a Spades hand as the server gives them at its end, per partnership (1: South and
/// North, 2: West and East).
struct SpadesHandScore {
    int team1 = 0, team2 = 0;          // the hand's points
    int total1 = 0, total2 = 0;        // the match totals
    int wins1 = 0, wins2 = 0;          // tricks taken
    int bids1 = 0, bids2 = 0;          // tricks bid
    int contract1 = 0, contract2 = 0;  // contract points
    int bags1 = 0, bags2 = 0;          // overtrick points
    int penalty1 = 0, penalty2 = 0;    // bag penalties
    int nil1 = 0, nil2 = 0;            // nil points
};

/// The Spades end-of-hand panel: both partnerships' tricks against their bids, contract, overtrick,
/// penalty and nil points, the hand's points, the totals and bag counts, the winner marks and each
/// seat's name, picture and VIP mark. The table adds and removes the clip `matchScreen`.
class SpadesGameMatchScreen {
  public:
    SpadesGameMatchScreen();
    /// The panel laid out for the table's orientation (made anew when it differs).
    void setOrientation(bool landscape);

    void updateScore(const SpadesHandScore& score, bool landscape);
    void setLogo(const pf::DisplayObjectPtr& logo);
    void setPlayerNick(const std::string& position, const std::string& nick);
    void setPlayerImage(const std::shared_ptr<Avatar>& avatar);
    void setUserVip(const pf::MapPtr& isVipMap);
    /// The panel's countdown to the next hand: `nextTimer` shows the seconds left and loses one a
    /// second until it reaches 1 or the table stops it.
    void createNextScreenTimer(int seconds, pf::OwnerRef owner);
    void stopNextScreenTimer();
    /// A team's bag count: the total's last digit, and 10 more after a bag penalty this hand.
    static int bagCount(int total, int penalty);

    pf::MovieClipPtr matchScreen;

  private:
    void write(const std::string& field, const std::string& text);
    std::shared_ptr<Avatar> seatAvatar(const std::string& position) const;

    void showSecondsLeft(int seconds);

    bool landscape_ = true;
    pf::DisplayObjectPtr logo_;
    std::unique_ptr<pf::Timer> nextTimer_;
};

}  // namespace zt
