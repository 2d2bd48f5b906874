#pragma once

#include <memory>

#include "graphics/cards/CardArtClip.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"

namespace zt {

/// The named parts of the card clip, each a small library clip of its own
/// with the frames and children the card's code looks for.
class CardPartArt {
  public:
    static pf::ShapePtr shadow();
    /// Frames 1 to 4 the French suits (o, p, c, e), 9 to 12 the Mau-Mau
    /// suits, 14 to 17 the Spanish suits, 22 the Napolitan blank; with
    /// naipe, the Mau-Mau special-card child `naipe`. The small corner sign is
    /// the clip's own drawing, the big sign its child `pip` (suitPip).
    static CardArtClipPtr suit(bool naipe);
    /// The big sign of a suit clip, which stays in the middle of the face while the clip moves.
    static pf::ShapePtr suitPip(const pf::MovieClip& suit);
    static CardArtClipPtr smallSuit();
    static pf::TextFieldPtr valueText(const std::string& name);
    /// The Mau-Mau corner: a frame per suit letter, text child `valueTxt2`.
    static CardArtClipPtr valueTxt3();
    /// "1_red" ... "13_black", "old" (text child `valueTxt`) and "old10".
    static CardArtClipPtr valorBuraco();
    /// The suit marks of both faces that draw their corners apart from the big suit: frames 1 to 4
    /// the modern face (labels by suit letter), 5 to 8 the old face ("old_" + suit letter). On
    /// every frame the big suit is the clip's own drawing and the small corner suit its child
    /// `corner`, drawn about its origin and resting at the face's corner place (cornerMarks), so
    /// a table can move and size the corner mark alone, the same way for either face.
    static CardArtClipPtr naipeBuraco();
    static constexpr int NAIPE_OLD_FIRST = 5;
    static constexpr double CORNER_SUIT_X = -46, CORNER_SUIT_Y = -14;
    /// Where a face draws its corner marks, in card units about the card's centre: the small
    /// suit's resting centre and drawn size, and the ink of the value (`valorBuraco`) at full size.
    struct CornerMarks {
        double suitX, suitY, suitSize;
        double valueTop, valueHeight, valueCentreX;
    };
    static const CornerMarks& cornerMarks(bool oldFace);
    /// The marks of the face the suit clip shows now.
    static const CornerMarks& cornerMarksOf(const pf::MovieClip& naipeBuraco);
    /// The box, in the value clip's own units, that a table sizes and places as the value mark: a
    /// lone card's mark, about the value's ink. The old face's box is four times as wide (its small
    /// index at the box's left), as its mark is.
    static pf::Rectangle valueMarkBox(const pf::MovieClip& valorBuraco);
    /// The suit clip's box (its big suit and its corner, the corner at rest), in its own units.
    static pf::Rectangle suitMarkBox(pf::MovieClip& naipeBuraco);
    /// Sizes `mark` so that `box` (in its own units) becomes w by h, its top left at (x, y) of its
    /// parent; a width below 0 keeps the mark's width.
    static void placeMark(pf::DisplayObject& mark, const pf::Rectangle& box, double x, double y, double w,
                          double h);
    static CardArtClipPtr naipeSolitaire();
    /// Frame 1 the joker, frame 2 the Scala 40 joker with `jokerColor` and `suit`.
    static CardArtClipPtr joker();
    /// Gives the joker its title, the first time it is shown.
    static void finishJoker(const CardArtClipPtr& joker);
    static CardArtClipPtr help();
    /// Frames "hidden", "kicker" and "win".
    static CardArtClipPtr pokerHigh();
    static pf::ShapePtr shadefx();
    static pf::ShapePtr errorHighlight();
    /// Frames 1 to 3 the meld colours, 4 to 6 the same for the card-maker decks.
    static CardArtClipPtr cardMeldMark();
    static CardArtClipPtr cardPoints();
    /// Text child `forzarText`.
    static CardArtClipPtr forzado();
    /// The points badge (symbol "BeloteCardPts"): frames "green" and "gray", text child `pts`.
    static CardArtClipPtr belotePts();
    /// The crown: child `crown` ("green", "gray"); runs from "in" to a rest at "out", and on from there.
    static pf::MovieClipPtr beloteWinning();
    static pf::MovieClipPtr flare();
    /// The trick marks: frame 1 blank, the effect from frame 2 to the last.
    static pf::MovieClipPtr trickMark(const std::string& name, uint32_t color, bool tie);
    static pf::MovieClipPtr hitbox();
};

}  // namespace zt
