#pragma once

// What the sources of the Truco table's clips share: the three layouts of the
// table and where its parts stand in each, the colours of the calls, and the
// small drawing helpers (signs, faces, bursts, bubbles, little cards, keyed
// animations).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/util/SymbolClip.h"
#include "platform/display/Graphics.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt::detail::trucoclips {

/// The table's layouts: its frames "landscape", "portrait" and "portrait_ads".
enum class Layout { Landscape, Portrait, PortraitAds };

constexpr double LAND_W = 1137, LAND_H = 640, PORT_W = 640, PORT_H = 1137;
/// What the layout with the advert strip keeps free under the table.
constexpr double ADS_STRIP = 80;

inline bool isLand(Layout l) {
    return l == Layout::Landscape;
}
/// The frame label of a layout ("landscape", "portrait", "portrait_ads").
std::string layoutName(Layout l);

// ------------------------------------------------------------------ colours

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t INK = 0x1B2233;
constexpr uint32_t BOARD = 0x16243A;  // the dark panels, as the scoreboard's
constexpr uint32_t BOARD_EDGE = 0x2C3E5C;
constexpr uint32_t MUTED = 0x9FB0C8;
constexpr uint32_t CARD_RED = 0xCC0E00;   // the red of the card faces' indices
constexpr uint32_t ORANGE = 0xF07F1E;     // truco
constexpr uint32_t GREEN = 0x27AE60;      // accept
constexpr uint32_t GREEN2 = 0x138D75;     // falta envido
constexpr uint32_t GREEN3 = 0x6AB04C;     // real envido
constexpr uint32_t RED = 0xE0463C;        // run, refuse
constexpr uint32_t TURQUOISE = 0x1AA6B7;  // envido
constexpr uint32_t MAGENTA = 0xC2185B;    // flor
constexpr uint32_t MAGENTA2 = 0x9C27B0;   // contra flor
constexpr uint32_t MAGENTA3 = 0x6A1B9A;   // contra flor al resto
constexpr uint32_t DISABLED = 0x8C96A8;
constexpr uint32_t GOLD = 0xF2C94C;
constexpr uint32_t SKIN = 0xF2C29B;

uint32_t shade(uint32_t rgb, double factor);

// ------------------------------------------------------------------ where things stand

/// The places of one seat's parts on the table, in the table clip's space.
struct SeatSpots {
    pf::Point avatar;   // the avatar while the game runs ("avatar_mini_")
    pf::Point discard;  // the played card ("discard_")
    double discardScale = 0;
    pf::Point hand[3];  // the three cards of another seat ("hand_" seat "_" i)
    double handRotation[3] = {0, 0, 0};
    double handScale = 0;
    pf::Point balloon;     // the answer balloon ("ballon_")
    int balloonTail = 4;   // where its tail points: 1 left, 2 up, 3 right, 4 down
    pf::Point sign;        // the sign bubble ("smile_")
    pf::Point score;       // the envido score balloon ("score_balloon_")
    int scoreFrame = 1;    // its tail: 1 left, 2 up, 3 right, 4 down
    pf::Point chat;        // the chat balloon's corner ("msg_")
    pf::Point call;        // where the calls of the seat burst out (the call clips)
    double callScale = 1;  // the burst's size there: smaller where the seat's cards and the vira crowd it
};

/// The four seats of the table clip, as the table names them: "NORTH", "SOUTH", "WEST", "EAST".
const std::vector<std::string>& seatNames();

SeatSpots seatSpots(Layout l, const std::string& seat, bool twoPlayers);

/// Where the banners of the answers and the results dialog show: the middle of the table, in
/// portrait under the opponents' score balloons.
pf::Point tableCentre(Layout l);

/// The zone where a card is dropped or tapped to play it: the middle of the table.
pf::Rectangle playZone(Layout l);

/// The pile, the vira and what stands by them.
struct PileSpots {
    pf::Point deck, flop;
    double scale;
    pf::Rectangle area;  // "deckArea"
    pf::Point manilhas;  // the manilha panel's corner
    pf::Point hideHelp;  // the tip of the hide hint
    pf::Point playHelp;  // the middle of the play hint
};

PileSpots pileSpots(Layout l);

/// The hand panel's place on the table and the places on its frames, in the panel's space.
struct HandSpots {
    pf::Point panel;    // the panel on the table
    pf::Point card[3];  // frame 1 ("card_"), also the Spanish frame
    double cardScale = 0;
    pf::Point mini[3];  // frame 2 ("mini_card_")
    double miniScale = 0;
    pf::Point idle[3];  // frame 3 ("idle_card_")
    double idleScale = 0;
    pf::Point trucoButton;   // frame 1's placeholder
    pf::Point answerRow[3];  // frame 2: accept, raise, run
    pf::Point prompt;        // frame 2: the centre of the top of "doWhat"
    pf::Point parking;       // where the working buttons wait, out of view
    pf::Point signs;         // the signs panel of the layout, open
    pf::Point dialog;        // the Spanish answer dialog at rest
    double buttonW = 0, buttonH = 0;
    /// How far right of its origin a button is drawn: the panel's fixed answer places
    /// (accept 447 and run 590 across in landscape, -185 and 14 in portrait) are button
    /// origins that centre the pair on the screen.
    double buttonInset = 0;
};

HandSpots handSpots(Layout l);

// ------------------------------------------------------------------ building blocks

std::string lower(std::string s);
SymbolClipPtr symbol(const std::string& name, int frames = 1);
pf::MovieClipPtr clip(const std::string& name, int frames = 1);

/// A text field at a place: Open Sans, not selectable, in a fixed box (width 0: sized to its text).
pf::TextFieldPtr text(const std::string& name, const std::string& content, double size, uint32_t color,
                      bool bold, const std::string& align, double x, double y, double w = 0, double h = 0,
                      bool multiline = false);
/// A hidden place for the code to read: a card's outline at a position, scale and rotation.
std::shared_ptr<pf::Sprite> place(const std::string& name, double x, double y, double scale,
                                  double rotation = 0);
/// A shape of one rounded rectangle.
std::shared_ptr<pf::Shape> rounded(double x, double y, double w, double h, double r, uint32_t fill,
                                   double alpha = 1);
/// A rounded rectangle raised off the table: a soft shadow under it, its fill and, with a width, its
/// edge. `corner` is the corners' radius, `drop` how far down the shadow falls.
void raised(pf::Graphics& g, double x, double y, double w, double h, double corner, uint32_t fill,
            double fillAlpha = 1, double edgeWidth = 0, uint32_t edge = 0, double drop = 5);
/// Takes no touches, nor do its children: the drawn parts that only show.
void inert(pf::Sprite& s);
/// A flat pill with a darker lip under it, as the app's buttons.
void pill(pf::Graphics& g, double x, double y, double w, double h, double r, uint32_t color);

// ------------------------------------------------------------------ drawings

/// A clip `name` with one frame per suit and style: "p", "c", "e", "o", then each with "_esp_noframe".
pf::MovieClipPtr suitClip(const std::string& name, double size);
/// A small card's face (its suit sign) or back, centred on (cx, cy).
void miniCard(pf::Graphics& g, double cx, double cy, double w, const std::string& suit, bool spanish,
              bool back = false);
/// A small card with its value in the corner.
std::shared_ptr<pf::Sprite> miniCardSprite(double cx, double cy, double w, const std::string& value,
                                           const std::string& suit, bool spanish, bool back = false);
/// A face for the partners' signs: 0 neutral, 1 to 4 the four signs.
void signFace(pf::Graphics& g, int sign, double cx, double cy, double r);
/// A star burst of the given points around an ellipse.
void burst(pf::Graphics& g, double cx, double cy, double rx, double ry, int points, double depth,
           uint32_t color, double rotationDeg = 0);
/// A speech balloon body with its tail: 0 none, 1 left, 2 up, 3 right, 4 down.
void balloon(pf::Graphics& g, double x, double y, double w, double h, double r, int tail, uint32_t fill,
             uint32_t edge = 0, double edgeWidth = 0);
/// A round-capped stroke through the points.
void stroke(pf::Graphics& g, double width, uint32_t color, const std::vector<pf::Point>& pts,
            double alpha = 1);
/// A small flower (the flor), centred.
void flower(pf::Graphics& g, double cx, double cy, double r, uint32_t petals);
/// A check mark and a cross, centred.
void check(pf::Graphics& g, double cx, double cy, double s, uint32_t color);
void cross(pf::Graphics& g, double cx, double cy, double s, uint32_t color);

// ------------------------------------------------------------------ animation

/// Keys the child on every frame of first..last with what `at` answers for the frame's share
/// of the run (0 on the first, 1 on the last).
void animate(pf::MovieClip& mc, const pf::DisplayObject* child, int first, int last,
             const std::function<pf::MovieClip::KeyProps(double)>& at);
/// Eases for the keyed runs.
double easeOutBack(double t);
/// A clip that stops on its last frame when it plays there.
void stopAtEnd(const pf::MovieClipPtr& mc);

/// The message keys of the tutorial pages.
const std::vector<std::string>& tutorialMessageKeys();

}  // namespace zt::detail::trucoclips
