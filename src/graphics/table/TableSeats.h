#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Map.h"

namespace zt {

class Avatar;
class GameScreen;

/// Who sits where beyond the nick maps: the players walking in and out with their avatars, the
/// avatars' pictures and VIP flags, the bots' pictures, the seats left, and the chairs. The table
/// keeps the nick maps (`players`, `playerByPosition`), the own seat and the seat list, which every
/// concern and game reads; it owns this part and keeps the published names and the hooks its
/// classes override, which forward here.
class TableSeats {
  public:
    explicit TableSeats(GameScreen& table);
    TableSeats(const TableSeats&) = delete;
    TableSeats& operator=(const TableSeats&) = delete;

    // The bodies of the table's hooks of the same names.
    void enterPlayer(const std::string& position, const std::string& nick, const std::string& avatar);
    void hideHand(const std::string& position);
    void allPlayersLoaded();
    std::string getBeganAvatarEnter(const std::string& pos) const;
    std::string getBeganAvatarExit(const std::string& pos) const;
    std::shared_ptr<Avatar> getAvatar(const std::string& nick) const;
    void setAvatarImg(const std::string& userName, const pf::Value& avatarImg);
    void updatePlayerAvatar();
    void setUserVip(const std::string& position, bool isVip);
    void moveChairIn(const std::string& position);
    void moveChairOut(const std::string& position);
    void chairIn();
    void chairOut();

    /// Records the seat and loads the avatar; answers [position, display nick, avatar].
    std::vector<std::string> handleBotAndAvatarNicks(const std::string& position, const std::string& nick,
                                                     const std::string& avatar);
    /// Distinct bot indexes for "WEST", "NORTH" and "EAST".
    static pf::MapPtr getMapByPositionOfOfflineBotsIndex(const std::string& gameType = "");
    void setEnterDuration(double duration) { enterDuration_ = duration; }
    void clearUserAvatar(const std::string& user);
    bool getUserVip(const std::string& position) const;
    const pf::MapPtr& getUserVipMap() const { return vips_; }
    void hideAvatar();
    /// Every seat of the table holds a player.
    bool isBoardFull() const;
    /// Whether the seat is one of this table's (getDirections): a call may fill an empty seat, never
    /// make up one beyond the table's count.
    bool hasSeat(const std::string& seat) const;
    /// hasSeat; a seat the table has not got is logged under the call's name.
    bool acceptsSeat(const std::string& call, const std::string& seat) const;
    /// Former nicks a seat keeps in `players` beside its present one: the oldest goes past this.
    static constexpr int MAX_FORMER_NICKS_PER_SEAT = 5000;
    /// The seats with a player now, but the one given.
    int seatedCount(const std::string& exceptSeat = {}) const;

    /// Seat to the name of its avatar clip.
    pf::MapPtr playersAvatars = pf::Map::make();
    /// Seat to the nick the end-of-match screen shows (kept when the player leaves).
    pf::MapPtr finalScreenNames = pf::Map::make();

  private:
    /// Records nick to seat and seat to nick; a seat keeps at most MAX_FORMER_NICKS_PER_SEAT others.
    void recordNick(const std::string& position, const std::string& nick);
    void enterPlayerAnim(const std::string& position);
    void leavePlayerAnim(const std::string& position);

    GameScreen& table_;
    pf::MapPtr vips_ = pf::Map::make();
    double enterDuration_ = 0.5;
    double chairDuration_ = 0.5;
    /// The rest scales of the avatar's parts, read at the first pop-in.
    double whiteScale_ = 0;
    double maskScale_ = 0;
    double imageScale_ = 0;
    /// The picture holder's rest place in its avatar, read with the rest scales.
    double imageRestX_ = 0;
    double imageRestY_ = 0;
    /// Seats whose player left and that nobody took since (some tables keep the leaver's nick).
    std::vector<std::string> leftSeats_;
    /// The nick that the seat record just wrote for the first time, until its entry runs.
    std::string newNick_;
};

}  // namespace zt
