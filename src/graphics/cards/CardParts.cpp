/*
 * Creates the display parts that one family's card clip uses and hands them out as lists. build
 * looks the family up in GameTraits, makes the parts shared by all families, and adds the optional
 * ones that the frame's flags ask for, leaving the others null. all and faceParts then go through
 * fixed lists and drop the nulls, so a caller can attach or move what they return without testing
 * each part. No part is given a parent here.
 */
#include "graphics/cards/CardParts.h"

#include "graphics/cards/CardPartArt.h"

namespace zt {

std::shared_ptr<CardParts> CardParts::build(const std::string& family) {
    auto p = std::make_shared<CardParts>();
    p->family = family;
    // The known frame is copied, so changing p->frame later leaves the GameTraits entry alone. An
    // unknown family still gets a working set: its own label, trick marks off, and CardFrame's
    // defaults for the other flags.
    if (const GameTraits::CardFrame* known = GameTraits::cardFrameOf(family))
        p->frame = *known;
    else
        p->frame = {.label = family, .trickMarks = false};
    const GameTraits::CardFrame& f = p->frame;
    // One flag decides three things that have to agree: how the body is made, whether the suit
    // clip carries its `naipe` child, and whether the two extra value texts exist.
    const bool maumau = f.bigValue;

    p->shadow = CardPartArt::shadow();
    p->card = std::make_shared<CardBody>(maumau);
    p->card->setName("card");
    p->suit = CardPartArt::suit(maumau);
    p->smallSuit = CardPartArt::smallSuit();
    p->valueTxt = CardPartArt::valueText("valueTxt");
    p->espanholValueTxt = CardPartArt::valueText("espanholValueTxt");
    if (maumau) {
        p->valueTxt2 = CardPartArt::valueText("valueTxt2");
        p->valueTxt3 = CardPartArt::valueTxt3();
    }
    // Either flag brings this pair, while naipeSolitaire needs alwaysModern. A family with
    // modernFaces alone therefore has valorBuraco and naipeBuraco but a null naipeSolitaire.
    if (f.modernFaces || f.alwaysModern) {
        p->valorBuraco = CardPartArt::valorBuraco();
        p->naipeBuraco = CardPartArt::naipeBuraco();
    }
    if (f.alwaysModern) p->naipeSolitaire = CardPartArt::naipeSolitaire();
    p->joker = CardPartArt::joker();
    p->help = CardPartArt::help();
    if (f.handStrength) p->pokerHigh = CardPartArt::pokerHigh();
    if (f.meldMark) p->cardMeldMark = CardPartArt::cardMeldMark();
    if (f.pointsMark) p->cardPoints = CardPartArt::cardPoints();
    if (f.forcedMark) p->forzado = CardPartArt::forzado();
    p->shadefx = CardPartArt::shadefx();
    p->errorHighlight = CardPartArt::errorHighlight();
    if (f.pointsBadge) {
        p->belotePts = CardPartArt::belotePts();
        p->beloteWinning = CardPartArt::beloteWinning();
    }
    // The three marks and the flare are made together or not at all. The last argument is true
    // just for the draw mark, which gets the tie form of the effect.
    if (f.trickMarks) {
        p->vazaWinAnimation = CardPartArt::trickMark("vazaWinAnimation", 0xF2C94C, false);
        p->vazaWinSimpleAnimation = CardPartArt::trickMark("vazaWinSimpleAnimation", 0xFFFFFF, false);
        p->vazaDrawAnimation = CardPartArt::trickMark("vazaDrawAnimation", 0xB8BCC6, true);
        p->flare = CardPartArt::flare();
    }
    // Like the shadow, the body, the trick marks and the flare, the hitbox is left out of the
    // hiding list below, so it keeps the visibility it was made with.
    p->hitbox = CardPartArt::hitbox();

    // What a new card keeps hidden until it is drawn.
    for (const pf::DisplayObjectPtr& d : std::vector<pf::DisplayObjectPtr>{
             p->suit, p->smallSuit, p->valueTxt, p->espanholValueTxt, p->valueTxt2, p->valueTxt3,
             p->valorBuraco, p->naipeBuraco, p->naipeSolitaire, p->joker, p->help, p->pokerHigh,
             p->cardMeldMark, p->cardPoints, p->forzado, p->shadefx, p->errorHighlight, p->belotePts,
             p->beloteWinning})
        if (d) d->setVisible(false);
    return p;
}

// The list sets the stacking order, from the shadow at the bottom to the hitbox on top. It is
// written out by hand, so a new part member must be added here too or callers will miss it.
// flipGroup is left out because it is a container for face parts, not a part itself. The vector is
// new on each call but shares ownership of the parts.
std::vector<pf::DisplayObjectPtr> CardParts::all() const {
    std::vector<pf::DisplayObjectPtr> out;
    for (const pf::DisplayObjectPtr& d : std::vector<pf::DisplayObjectPtr>{shadow,
                                                                           card,
                                                                           suit,
                                                                           smallSuit,
                                                                           valueTxt,
                                                                           espanholValueTxt,
                                                                           valueTxt2,
                                                                           valueTxt3,
                                                                           valorBuraco,
                                                                           naipeBuraco,
                                                                           naipeSolitaire,
                                                                           joker,
                                                                           help,
                                                                           pokerHigh,
                                                                           cardMeldMark,
                                                                           cardPoints,
                                                                           forzado,
                                                                           shadefx,
                                                                           errorHighlight,
                                                                           belotePts,
                                                                           beloteWinning,
                                                                           vazaWinAnimation,
                                                                           vazaWinSimpleAnimation,
                                                                           vazaDrawAnimation,
                                                                           flare,
                                                                           hitbox})
        if (d) out.push_back(d);
    return out;
}

// This order is not the one in all(): help and pokerHigh come straight after the body, under the
// suit and values, and the joker comes before valorBuraco. Points, forced mark, shade, error
// highlight, badge, crown, trick marks, flare and hitbox are absent, so they are not gathered with
// the face.
std::vector<pf::DisplayObjectPtr> CardParts::faceParts() const {
    std::vector<pf::DisplayObjectPtr> out;
    for (const pf::DisplayObjectPtr& d : std::vector<pf::DisplayObjectPtr>{
             shadow, card, help, pokerHigh, suit, smallSuit, valueTxt, espanholValueTxt, valueTxt2, valueTxt3,
             joker, valorBuraco, naipeBuraco, naipeSolitaire, cardMeldMark})
        if (d) out.push_back(d);
    return out;
}

}  // namespace zt
