#pragma once

#include <cstdint>
#include <string>

#include "graphics/util/SymbolClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"

namespace zt {

/// A power-up icon: a clip of its kind's class, with the server's id of that power-up once known.
/// Frame 1 idle; from frame 2 the armed or in-use animation, as long as the in-use period.
class BingoPowerUpIcon : public SymbolClip {
  public:
    explicit BingoPowerUpIcon(const std::string& key) : SymbolClip(key) {}
    int giftId = 0;
};

/// The bingo hall's art, in the design space (1137 × 640 landscape, 640 wide portrait): the hall
/// clip "BingoScreen" with its six view labels and named parts, the card clip with its 25 cells,
/// the ball clips, the history panel and the winner entry of the end-of-round panel.
class BingoClips {
  public:
    static constexpr double CARD_W = 250;
    static constexpr double CARD_H = 334;
    static constexpr double CELL = 46;
    /// Frame of a cell clip: n (1 to 75) unmarked, 75 + n marked, the free centre, a joker.
    static constexpr int FREE_FRAME = 151;
    static constexpr int JOKER_FRAME = 152;
    /// History panel number colours.
    static constexpr uint32_t CALLED = 0xFFFFFF;
    static constexpr uint32_t NOT_CALLED = 0x862574;

    static void registerAll();
    /// The hall clip laid out for one orientation; its first frame is the landscape lobby.
    static pf::MovieClipPtr hallScreen(bool landscape);
    /// The landscape history of the 75 numbers ("bingoHistoricPanel").
    static pf::MovieClipPtr historicPanel(bool portrait);
    /// One winner line of the end-of-round panel ("bingo_final_screen_winner").
    static pf::MovieClipPtr winnerEntry();
    static constexpr double WINNER_H = 70;
    static constexpr double WINNER_W = 164;

    /// The panel of the winning patterns opened from the prize card's demo ("bingoKindsPanel").
    static pf::MovieClipPtr kindsPanel();
    /// The icon of a power-up kind.
    static std::shared_ptr<BingoPowerUpIcon> powerUpIcon(const std::string& key);
    /// Redraws the gift meter's ring for a level from 0 to 100.
    static void drawMeterRing(pf::MovieClip& meter, int level);
    /// Redraws a cell clip after its frame changed (number, marked look, free centre, joker).
    static void showCell(pf::MovieClip& cell, int frame);
    /// A ball clip shows a number: its range frame (1 to 5) and its text.
    static void showBall(pf::MovieClip& ball, int number);
    /// The range colours of the five columns B I N G O.
    static uint32_t rangeColour(int frame);
};

}  // namespace zt
