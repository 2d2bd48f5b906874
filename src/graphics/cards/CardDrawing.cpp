// Card: drawing the face and the back, the selection and the flip between them.
#include "graphics/cards/Card.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "game/GameTraits.h"
#include "graphics/cards/CardInternal.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/cards/CardServices.h"
#include "graphics/cards/CardStyle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace zt {

using namespace detail::card;

// The turn is played only when the side asked for differs from the one last shown; otherwise the
// current side is simply redrawn. lastFlip_ is brought up to date on both paths, so a change drawn
// with animate false is not played as a turn by a later call.
void Card::showCard(bool animate) {
    if (fliped_ != lastFlip_ && animate)
        flip();
    else
        drawSide();
    lastFlip_ = fliped_;
}

// A card that already has its back up is only redrawn, because showCard then finds fliped_ equal
// to lastFlip_.
void Card::showBackside() {
    fliped_ = true;
    showCard(true);
}

// True puts the back up. Setting the value the card already has still redraws it, but without a
// turn.
void Card::setFliped(bool v) {
    fliped_ = v;
    showCard(true);
}

// Toggles the selection rather than setting it, so two calls leave the card as it was.
void Card::onSelected() {
    selected_ = !selected_;
    showCard();
}

void Card::drawSide() {
    if (fliped_)
        drawBack();
    else
        drawFront();
}

// Covers every value and suit part that a front can switch on, whatever the style, so drawBack
// need not know which front was up before. The joker is not in this list; drawBack hides it
// itself.
void Card::hideSuitValue() {
    const CardParts& p = *parts_;
    for (const pf::DisplayObjectPtr& d :
         std::vector<pf::DisplayObjectPtr>{p.suit, p.smallSuit, p.valueTxt, p.espanholValueTxt, p.valueTxt2,
                                           p.valueTxt3, p.valorBuraco, p.naipeBuraco, p.naipeSolitaire})
        show(d, false);
}

// Works in two passes: the style first decides which value, suit and joker parts show, then the
// body frame and the effects over it are set. The branches also hide parts that belong to other
// styles, because a part keeps its visibility from the previous draw and the style may have
// changed since.
void Card::drawFront() {
    CardParts& p = *parts_;
    const std::string& s = cardTypeRegister_;
    CardStyle::Face face = CardStyle::faceOf(s);
    const bool maumau = p.frame.bigValue;
    const bool modern = GameTraits::of(gameType_).cardFrame.modernFaces;
    auto hideAll = [&](std::initializer_list<pf::DisplayObjectPtr> parts) {
        for (const auto& d : parts) show(d, false);
    };

    if (maumau) {
        show(p.valueTxt2, true);
        show(p.valueTxt3, true);
        show(p.suit, true);
        show(p.valueTxt, true);
        hideAll({p.smallSuit, p.espanholValueTxt, p.joker});
    } else if (face == CardStyle::Face::French || face == CardStyle::Face::Unknown) {
        // Number 0 with a suit letter is a joker. Number 0 without a letter goes to the else
        // branch, where the empty letter keeps both value and suit hidden.
        if (number_ == 0 && !suitLetter_.empty()) {
            CardPartArt::finishJoker(p.joker);
            show(p.joker, true);
            hideAll({p.suit, p.smallSuit, p.valueTxt, p.espanholValueTxt, p.valueTxt2, p.valueTxt3,
                     p.valorBuraco, p.naipeBuraco, p.naipeSolitaire});
        } else {
            hideAll({p.joker, p.smallSuit, p.valueTxt2, p.valueTxt3, p.espanholValueTxt});
            // An unknown style keeps the plain value text and suit picture, also at Buraco tables.
            if (face == CardStyle::Face::French && (modern || p.frame.alwaysModern)) {
                // The plain and the modern value and suit pairs exclude each other; with both on,
                // the card would show its value twice.
                hideAll({p.suit, p.valueTxt});
                show(p.valorBuraco, !suitLetter_.empty());
                show(p.naipeBuraco, !suitLetter_.empty());
                show(p.naipeSolitaire, p.frame.alwaysModern && !suitLetter_.empty());
            } else {
                show(p.suit, !suitLetter_.empty());
                show(p.valueTxt, !suitLetter_.empty());
                hideAll({p.valorBuraco, p.naipeBuraco, p.naipeSolitaire});
            }
        }
    } else if (face == CardStyle::Face::Spanish) {
        show(p.espanholValueTxt, !suitLetter_.empty());
        show(p.suit, !suitLetter_.empty());
        hideAll({p.valueTxt, p.smallSuit, p.valueTxt2, p.valueTxt3, p.joker, p.valorBuraco, p.naipeBuraco,
                 p.naipeSolitaire});
    } else {
        // Whole-card pictures carry their own value and suit.
        hideAll({p.valueTxt, p.smallSuit, p.valueTxt2, p.valueTxt3, p.joker, p.suit, p.valorBuraco,
                 p.naipeBuraco, p.naipeSolitaire});
    }

    // Body frame: the later level in this list wins; a trick mark shows the plain face.
    int frame = CardBody::FACE;
    // With selected_ and highlight_[2] set, frame goes from 1 to 2 to 6 and stays 6; a trick mark
    // then puts it back to 1. The result is used only by the gotoAndStop(frame) branch below, as
    // Mau-Mau, card maker and Napolitan faces find their frame by label.
    if (selected_) frame = CardBody::SELECTED;
    if (highlight_[1]) frame = CardBody::HIGHLIGHT2;
    if (highlight_[2]) frame = CardBody::HIGHLIGHT3;
    if (highlight_[3]) frame = CardBody::HIGHLIGHT4;
    if (highlight_[4]) frame = CardBody::HIGHLIGHT5;
    const bool trick = vazaManilha_ || vazaSimples_ || vazaDraw_;
    if (trick) frame = CardBody::FACE;
    pf::MovieClip* body = p.card.get();

    if (maumau) {
        gotoLabel(body, "maumau_" + suitLetter_ + "2");
        // On these faces highlight_[0] lights the glow named after the suit, so the common glow is
        // put out.
        show(body->getChildByName("highlight"), false);
        show(body->getChildByName("highlight_" + suitLetter_), highlight_[0]);
        show(p.shadow, true);
    } else {
        if (face == CardStyle::Face::CardMaker) {
            showCardMakerPicture();
            show(p.shadow, false);
        } else if (face == CardStyle::Face::Napolitan) {
            showNapolitanPicture();
            show(p.shadow, false);
        } else {
            body->gotoAndStop(frame);
            show(p.shadow, true);
        }
        show(body->getChildByName("highlight"), highlight_[0]);

        if (highlight_[1]) p.card->estrelas()->gotoAndPlay(1);
        // The pulse and the trick effect are guarded by flags because drawFront runs at every
        // redraw and would otherwise start them again. The stars above have no such guard and
        // restart at frame 1 each time.
        if (highlight_[4] && !pulsePlayed_) {
            pulsePlayed_ = true;
            playRun(p.card->pulse().get(), 1, 12, owner());
        }
        if (trick && !trickPlayed_) {
            trickPlayed_ = true;
            playTrickEffect();
        }
        show(p.shadefx, highlightShade_);
        if (highlightShade_) toFront(p.shadefx);
        // The error mark is raised after the shade, so with both set it ends up on top.
        show(p.errorHighlight, highlightError_);
        if (highlightError_) toFront(p.errorHighlight);
    }
    show(p.help, false);
}

// Without a suit letter, or when the label cannot be reached, this returns early and leaves the
// winning mark and the selection effect as they were.
void Card::showCardMakerPicture() {
    if (suitLetter_.empty()) return;
    CardParts& p = *parts_;
    pf::MovieClip* body = p.card.get();
    if (!gotoLabel(body, CardStyle::lower(cardTypeRegister_) + "_" + CardBody::suitName(suitLetter_))) return;
    // A joker's run is a single frame, so the label alone already shows the right picture.
    if (number_ != 0) {
        int shown = number_;
        // The swap works on a copy: in such a game an 11 shows the twelfth picture and a 12 the
        // eleventh, while number_ keeps its value.
        if (cardTypeRegister_ == TARVO_ESPANHOL && GameTraits::of(gameType_).swapsSpanishCourts) {
            if (shown == 11)
                shown = 12;
            else if (shown == 12)
                shown = 11;
        }
        // The label left the body on card 1 of the run, hence the minus one: in a run starting at
        // frame 20, number 5 stops at 24.
        body->gotoAndStop(body->currentFrame() + shown - 1);
    }
    placeWinningMark(true);
    show(body->getChildByName("selectfx"), selected_);
}

void Card::showNapolitanPicture() {
    CardParts& p = *parts_;
    // drawFront does not hide espanholValueTxt for this style, so a card that had a Spanish face
    // before would keep that text over the picture without these lines.
    setText(p.valueTxt, "");
    setText(p.espanholValueTxt, "");
    show(p.valueTxt, false);
    show(p.espanholValueTxt, false);
    show(p.suit, false);
    pf::MovieClip* body = p.card.get();
    if (!suitLetter_.empty() && gotoLabel(body, "napolitan_" + CardBody::suitName(suitLetter_))) {
        // The weight picks the picture; a code without a weight of the forty-card deck
        // is placed by its value (the figures 11 to 13 are the eighth to tenth cards).
        int w = getWeight();
        // Without a usable weight, number 5 gives 5 and number 12 gives 9, the ninth picture.
        // Numbers 0 and 8 to 10 give 0, and the body then stays on the first frame of the run.
        if (w < 1 || w > 10) w = number_ <= 7 ? number_ : number_ >= 11 ? number_ - 3 : 0;
        if (w >= 1) body->gotoAndStop(body->currentFrame() + w - 1);
    }
    show(body->getChildByName("selectfx"), selected_);
    show(p.shadefx, highlightShade_);
}

void Card::drawBack() {
    CardParts& p = *parts_;
    hideSuitValue();
    show(p.joker, false);
    show(p.help, false);
    show(p.pokerHigh, false);
    const std::string& s = cardTypeRegister_;
    // Any colour other than "b" counts as deck a.
    const bool deckB = deckColor_ == "b";
    const bool cardMaker = CardStyle::isCardMaker(s);
    pf::MovieClip* body = p.card.get();
    if (CardStyle::hasLabelledBack(s)) {
        // The card maker's backs are crossed: deck a shows the frame ending "_b".
        const bool showB = cardMaker ? !deckB : deckB;
        // For deck b this asks for the label ending "_a" with a card maker style and "_b" with the
        // others.
        gotoLabel(body, CardStyle::lower(s) + (showB ? "_b" : "_a"));
    } else {
        body->gotoAndStop(deckB ? CardBody::BACK_B : CardBody::BACK_A);
    }
    show(p.shadow, !cardMaker);
    // A back has no selected frame of its own, so selection and highlight_[0] share the glow.
    show(body->getChildByName("highlight"), selected_ || highlight_[0]);
    show(p.shadefx, highlightShade_);
    if (highlightShade_) toFront(p.shadefx);
    show(p.errorHighlight, highlightError_);
    if (highlightError_) toFront(p.errorHighlight);
}

// Squeezes the face parts as one: they are moved once into a group, and later turns only tween
// that group's scaleX.
void Card::flip() {
    CardParts& p = *parts_;
    if (!p.flipGroup) {
        auto group = std::make_shared<pf::Sprite>();
        group->setName("flipGroup");
        auto face = p.faceParts();
        // The group takes the place of the lowest face part: in front of every part it would hide
        // the marks shown over the face (the forced mark, the trick marks), which nothing brings
        // back to the front.
        int at = numChildren();
        // The places must be read before the parts move, since addChild takes them out of the
        // card's own child list. Parts at 2, 3 and 5 put the group at 2; a negative index is
        // skipped.
        for (const auto& d : face) {
            const int i = getChildIndex(d);
            if (i >= 0) at = std::min(at, i);
        }
        addChildAt(group, at);
        for (const auto& d : face) group->addChild(d);
        p.flipGroup = group;
        // Saved once, while the group is at rest. Read at the start of each turn, it could be the
        // width of a half-finished one, and the card would stay narrow.
        p.flipScale = group->scaleX();
    }
    const bool cardMaker = CardStyle::isCardMaker(cardTypeRegister_);
    // With no value, off the stage or with extra animation switched off, the new side is drawn at
    // once.
    if (value_.empty() || !stage() || !CardServices::extraAnimation()) {
        drawSide();
    } else {
        auto group = p.flipGroup;
        const double scale = p.flipScale;
        pf::Tween::killTweensOf(*group);
        pf::TweenVars out;
        out.ease = pf::Ease::quadOut;
        out.owner = owner();
        // The group narrows to 0.15 of its width, the delayed call changes the side at that
        // narrowest moment, and a second tween widens it again. Until the call runs, the old side
        // stays visible.
        pf::Tween::to(*group, 0.1, {{"scaleX", 0.15}}, out);
        pf::TweenVars later;
        later.owner = owner();
        pf::Tween::delayedCall(
            0.1,
            [this, group, scale] {
                // The side is chosen when the call runs, so it follows the value fliped_ has by
                // then.
                drawSide();
                // drawSide may just have shown the effect again for a selected card, so it has to
                // be hidden after the drawing, not before.
                if (CardStyle::isCardMaker(cardTypeRegister_))
                    show(parts_->card->getChildByName("selectfx"), false);
                pf::TweenVars back;
                back.ease = pf::Ease::quadIn;
                back.owner = owner();
                pf::Tween::to(*group, 0.1, {{"scaleX", scale}}, back);
            },
            later);
    }
    // Does the same for the side drawn at once, and during an animated turn for the old side still
    // on view.
    if (cardMaker) show(p.card->getChildByName("selectfx"), false);
}

}  // namespace zt
