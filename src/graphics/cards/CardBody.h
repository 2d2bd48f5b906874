#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/cards/CardArtClip.h"
#include "graphics/cards/CardFaceArt.h"
#include "platform/display/TextField.h"

namespace zt {

/// The card's body, the part named `card`: the face in its plain, selected
/// and highlighted looks, the backs, the Mau-Mau faces and the whole-card
/// pictures, one frame each. Frames: 1 face, 2 face selected, 3 back of
/// deck a, 4 back of deck b, 5 to 7 the faces with highlight2 to highlight4,
/// 271 the face with highlight5; labelled frames "maumau_" + suit + "2",
/// style + "_a" / "_b" for the backs of their own, and the picture runs
/// "tarvo_139_" / "tarvo_espanhol_" + suit name (13 frames each, jokers one)
/// and "napolitan_" + suit name (10 frames each).
///
/// Children: `highlight` (glow), `disablefx` (disabled shade), `selectfx`
/// (on the picture frames), `branco` (on the TARVO_139 frames), `estrelas`
/// (frame 5) and `pulse` (frame 271), made when first asked for, and on the
/// Mau-Mau card's body "highlight_" + suit on the Mau-Mau faces.
class CardBody : public CardArtClip {
  public:
    static constexpr int FRAMES = 271;
    static constexpr int FACE = 1;
    static constexpr int SELECTED = 2;
    static constexpr int BACK_A = 3;
    static constexpr int BACK_B = 4;
    static constexpr int HIGHLIGHT2 = 5;
    static constexpr int HIGHLIGHT3 = 6;
    static constexpr int HIGHLIGHT4 = 7;
    static constexpr int HIGHLIGHT5 = 271;

    /// What a frame shows.
    struct FrameArt {
        enum Kind { Face, Back, MauMau, Picture, Joker } kind = Face;
        int look = FACE;           // Face: which of the face looks (its frame number)
        std::string style;         // Back: the style ("" the classic back)
        bool deckB = false;        // Back
        std::string suit;          // MauMau, Picture
        CardFaceArt::Deck deck{};  // Picture, Joker
        int position = 0;          // Picture: place in the run, from 1
        bool second = false;       // Joker: the second joker
    };

    /// With mauMau the Mau-Mau faces get their suit glows.
    explicit CardBody(bool mauMau = false);
    std::string typeName() const override { return "MovieClip"; }

    /// The stars of frame 5 and the pulse of frame 271, made on first use.
    pf::MovieClipPtr estrelas();
    pf::MovieClipPtr pulse();

    static const FrameArt& artOf(int frame);
    static const std::vector<pf::FrameLabel>& labels();
    /// "hearts", "spades", "diamonds", "clubs", "joker" (x), "joker2" (any other letter).
    static std::string suitName(const std::string& letter);

  private:
    static void paint(CardArtClip& clip, int frame);
    /// The helper text of pictures and backs, made when a frame first needs it.
    static pf::TextFieldPtr artText(CardArtClip& clip, const std::string& name);

    pf::MovieClipPtr estrelas_;
    pf::MovieClipPtr pulse_;
};

using CardBodyPtr = std::shared_ptr<CardBody>;

}  // namespace zt
