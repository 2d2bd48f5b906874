#pragma once

#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Map.h"

namespace zt {

/// The Sueca end-of-hand panel: the hand's result for the user's side, both sides' card points,
/// victory, more-than-90, carried and subtotal rows (each only when it counts, the rows below moving
/// up) and the match totals, with each seat's name, picture and VIP mark. The table adds and removes
/// the clip `matchScreen`.
class SuecaGameMatchScreen {
  public:
    /// Card points that make a hand worth one game point more.
    static constexpr int MORE_THAN = 90;

    SuecaGameMatchScreen();

    void updateScore(int ptsCards1, int ptsCards2, int total1, int total2, int accumulated, bool isBandeirada,
                     bool landscape);
    void setPlayerNick(const std::string& position, const std::string& nick);
    void setUserVip(const pf::MapPtr& isVipMap);
    void setPortrait();

    pf::MovieClipPtr matchScreen;

  private:
    void put(const std::string& field, const std::string& text);
    void show(const std::string& name, bool visible);
    void placeRows(bool more90, bool carried, bool subtotal, bool landscape);
};

}  // namespace zt
