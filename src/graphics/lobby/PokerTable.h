#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The table clip of the Mau-Mau and poker rooms: eight places (`avatar0` to
/// `avatar7`, `chair0` to `chair7`, `name0` to `name7`), `tableMc`,
/// `tableNumberLabel` and the strip `tableTarja`, on frames labelled "green"
/// (the first), "blue", "red" and "black". Entering the blue, red or black
/// frame sets `frameColor` to that name and turns every chair to its own frame
/// of the same name; the green frame only stops.
class PokerTable : public pf::MovieClip {
  public:
    static constexpr const char* SYMBOL = "PokerTable";
    static constexpr int PLACES = 8;

    PokerTable();
    std::string typeName() const override { return SYMBOL; }

    std::string frameColor;

  private:
    void enterColour(const std::string& colour);
};

}  // namespace zt
