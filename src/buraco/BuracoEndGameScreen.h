#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/tween/Tween.h"
#include "platform/value/Value.h"

namespace zt {

class Avatar;
class BuracoGameScreen;

/// The score sheet that closes every hand of the Buraco family: the local
/// team ("1" side) and the opponents ("2" side) row by row, the hand's and
/// the game's totals, who leads, the players, and the Next and share
/// buttons. Outside the training room a countdown presses Next by itself.
/// Leaving it tells the table to go on (onMatchEnded), once.
///
/// Frames: "buraco", "tranca" or "vexaburaco", then "_landscape" or
/// "_portrait", then "_mano" on two-seat tables; the sheet stays on its
/// first frame until init picks one.
class BuracoEndGameScreen : public pf::MovieClip {
  public:
    BuracoEndGameScreen(std::vector<std::string> team1names, std::vector<std::string> team2names,
                        pf::MapPtr team1points, pf::MapPtr team2points,
                        const std::shared_ptr<BuracoGameScreen>& gameScreen, int totalPoints1,
                        int totalPoints2, std::string gType, bool landscape);
    ~BuracoEndGameScreen() override;
    std::string typeName() const override { return "BuracoEndGameScreen"; }

    /// The sheet of the match's last hand says the match is over: its total is the final one, the
    /// leaders are the winners and its button leads to the result. Set before init.
    void init(const pf::DisplayObjectPtr& logo);
    void setAvatars(const std::shared_ptr<Avatar>& south, const std::shared_ptr<Avatar>& north,
                    const std::shared_ptr<Avatar>& west, const std::shared_ptr<Avatar>& east);
    void setUserVipAvatar(const pf::MapPtr& userVipMap, bool isFourPlayer);
    void setGameLogo(const pf::DisplayObjectPtr& logo);
    /// Leaving the sheet (Next or the end of the countdown); later calls do nothing.
    void onGameEnded();
    void shareImpl();

    /// The frame label init picks for a game type, orientation and seat count.
    static std::string frameFor(const std::string& gType, bool landscape, bool twoPlayers);
    /// The game types whose sheet has the rows of the 500 and 1000 canastas.
    static bool is1000Variant(const std::string& gType);
    /// The countdown's seconds for a room (0: none).
    static int countdownSeconds(const std::string& roomType);
    bool hasCountdown() const { return static_cast<bool>(countdown); }
    bool isLeft() const { return left; }

  private:
    void buildArt();
    void arrange();
    void fillRows();
    void fillTotals();
    void fillLeaders();
    void fillCaptions();
    void startCountdown();
    void armButtons();
    std::shared_ptr<Avatar> avatarAt(int i) const;
    void setRowValue(const std::string& name, const pf::MapPtr& points, const std::string& key);

    std::vector<std::string> team1names, team2names;
    pf::MapPtr team1points, team2points;
    std::weak_ptr<BuracoGameScreen> table;
    int totalPoints1 = 0, totalPoints2 = 0;
    std::string gType;
    bool landscape = true;
    bool twoPlayers = false;
    bool left = false;
    pf::TweenPtr countdown;
    pf::Owner owner_;
};

}  // namespace zt
