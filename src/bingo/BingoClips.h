#pragma once

#include <cstdint>
#include <memory>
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
/// BingoClips.cpp puts the hall clip together from the parts, each drawn by its concern's file.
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
    /// The centre of the lying gift ball on the lobby view, at the top right under the header.
    static constexpr double LOBBY_GIFT_X = 1083;
    static constexpr double LOBBY_GIFT_Y = 120;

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

  private:
    // The hall's palette.
    static constexpr uint32_t kHall = 0x4B1248;
    static constexpr uint32_t kHallDeep = 0x2E0B2C;
    static constexpr uint32_t kPanel = 0x6A1D64;
    static constexpr uint32_t kInk = 0x2D1A2C;
    static constexpr uint32_t kGold = 0xFFC93C;
    static constexpr uint32_t kCardFace = 0xFFFFFF;
    static constexpr uint32_t kMarked = 0xFF8A3D;

    // What every part is drawn with (BingoClips.cpp).
    static void place(pf::DisplayObject& o, double x, double y);
    template <class T>
    static std::shared_ptr<T> hidden(std::shared_ptr<T> o) {
        o->setVisible(false);
        return o;
    }
    static pf::MovieClipPtr clip(const std::string& name, int frames = 1);
    /// A clip that plays once from frame 2 to its last frame and stays there.
    static pf::MovieClipPtr playOnce(const std::string& name, int frames);
    /// A text that takes no taps, `h` high (1.5 times its size when 0).
    static std::shared_ptr<pf::TextField> label(const std::string& name, const std::string& text, double size,
                                                uint32_t colour, double w, double h = 0,
                                                const std::string& align = "center", bool bold = true);
    /// The table's message box "errorMessage".
    static pf::MovieClipPtr messageStrip(double w, double y);

    // The cards (BingoCardClips.cpp).
    static pf::MovieClipPtr card(const std::string& letter);
    static pf::MovieClipPtr cell(int index);
    static pf::MovieClipPtr tipBadge(const std::string& name);
    static pf::MovieClipPtr cardOverlay(const std::string& name, const std::string& text, uint32_t colour,
                                        int frames);
    static pf::MovieClipPtr bingoButton();

    // The lobby: the purchase panel and the prize card (BingoLobbyClips.cpp).
    static pf::MovieClipPtr buyPanel(double w);
    static pf::MovieClipPtr cardOption(int n, double w);
    static pf::MovieClipPtr priceTag();
    static pf::MovieClipPtr prizeCard(double w);

    // The balls, the history and the end of the round (BingoBallClips.cpp).
    static pf::MovieClipPtr ball(const std::string& name, double radius);
    static std::shared_ptr<pf::TextField> historyNumber(int n, double w, double h);
    static pf::MovieClipPtr finalScreen(double x, double y, double w, double dragW);

    // The gift meter and the power-ups (BingoPowerUpClips.cpp).
    static pf::MovieClipPtr giftMeter(double radius);
    static pf::MovieClipPtr giftBallClip(const std::string& name, double radius);
    static pf::MovieClipPtr slotMarker(int i, double x, double y);
    static pf::MovieClipPtr powerUpInfoPanel();
    /// `landscape`: with the big picture of the kind described (`powerUpShowing`, a frame per slide).
    static pf::MovieClipPtr lobbyGifsInfo(double w, double h, bool landscape);

  public:
    /// The chat entry of a bingo won in the hall ("bingo_chat_bingo"): frames "landscape" and
    /// "portrait", the winner, the prize, the time and a one-shot animation.
    static pf::MovieClipPtr chatBingoEntry();
    /// One row of the chat's winners entry ("bingo_position_winner"): frames "title",
    /// "titlePortrait", "landscape" and "portrait"; its background `bg` on "top", "mid" or "bottom"
    /// (with "Portrait" upright) and a light tint that the rows take in turns.
    static pf::MovieClipPtr positionWinnerRow();
    static constexpr double CHAT_ENTRY_W_LANDSCAPE = 250;
    static constexpr double CHAT_ENTRY_W_PORTRAIT = 400;
    static constexpr double POSITION_ROW_H = 30;

  private:
    // The landscape chat and the winner banner (BingoChatClips.cpp).
    static pf::MovieClipPtr chatPanel();
    static pf::MovieClipPtr chatSwitch();
    static pf::MovieClipPtr feedbackBanner(double w);

    // The practice round (BingoTutorialClips.cpp).
    static pf::MovieClipPtr tutorialClip(bool landscape);
    static pf::MovieClipPtr tutorialCharacter();
    static pf::MovieClipPtr tutorialHighlights(bool landscape, double px, double py);
};

}  // namespace zt
