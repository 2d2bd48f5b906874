#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/GameTraits.h"
#include "graphics/cards/CardArtClip.h"
#include "graphics/cards/CardBody.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// The named parts one family frame of the card clip lays out. A part the
/// family lacks is null.
struct CardParts {
    std::string family;  // "" for the common frame (and the resting frame)
    /// What the family's frame lays out (a label the card clip lacks has none of the optional parts).
    GameTraits::CardFrame frame;

    pf::ShapePtr shadow;
    CardBodyPtr card;
    CardArtClipPtr suit;
    CardArtClipPtr smallSuit;
    pf::TextFieldPtr valueTxt;
    pf::TextFieldPtr espanholValueTxt;
    pf::TextFieldPtr valueTxt2;
    CardArtClipPtr valueTxt3;
    CardArtClipPtr valorBuraco;
    CardArtClipPtr naipeBuraco;
    CardArtClipPtr naipeSolitaire;
    CardArtClipPtr joker;
    CardArtClipPtr help;
    CardArtClipPtr pokerHigh;
    CardArtClipPtr cardMeldMark;
    CardArtClipPtr cardPoints;
    CardArtClipPtr forzado;
    pf::ShapePtr shadefx;
    pf::ShapePtr errorHighlight;
    CardArtClipPtr belotePts;
    pf::MovieClipPtr beloteWinning;
    pf::MovieClipPtr vazaWinAnimation;
    pf::MovieClipPtr vazaWinSimpleAnimation;
    pf::MovieClipPtr vazaDrawAnimation;
    pf::MovieClipPtr flare;
    pf::MovieClipPtr hitbox;

    /// The face parts gathered for the flip, made on the first flip, and its scale then.
    pf::SpritePtr flipGroup;
    double flipScale = 1;

    /// The parts of a family, made new, in the order they stack.
    static std::shared_ptr<CardParts> build(const std::string& family);
    /// Every present part, bottom first.
    std::vector<pf::DisplayObjectPtr> all() const;
    /// The present face parts in the order the flip gathers them.
    std::vector<pf::DisplayObjectPtr> faceParts() const;
};

}  // namespace zt
