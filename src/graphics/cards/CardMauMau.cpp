/*
 * Builds and drives a Mau-Mau card whose look comes from a four-character code. The constructor
 * lays out labelled frames for the fronts, backs and suit marks; setValue checks a code and moves
 * the clips to the matching frames. Changes of side go through showCard, which either draws at
 * once or narrows the face to nothing, calls drawSide and widens it again. drawSide reads the
 * current flags, so state has to be stored before showCard is called. The hit area lies outside
 * the turning face and keeps its width during a turn.
 */
#include "graphics/cards/CardMauMau.h"

#include <cctype>

#include "graphics/cards/Card.h"
#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardServices.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Shape.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace zt {

namespace {

// The order fixes the frame numbers: the constructor labels frames 1 to 4 from this list and
// bigSuitFrame returns the index plus one.
const char* const SUITS[] = {"c", "o", "p", "e"};
// Frames 5 to 10 of bigSuit, in this order. The constructor's pictureTexts must keep the same
// order, or a label would show another card's letter.
const char* const PICTURES[] = {"a", "sete", "9", "j", "q", "k"};

uint32_t suitColour(const std::string& suit) {
    return suit == "c" || suit == "o" ? 0xD93B3B : 0x1D2433;
}

std::shared_ptr<pf::Shape> cardShape(uint32_t fill, uint32_t border) {
    auto s = ClipArt::roundRect(CardArt::W, CardArt::H, 14, fill, 1, 3, border);
    s->setX(CardArt::LEFT);
    s->setY(CardArt::TOP);
    return s;
}

/// A suit's mark: a coloured disc with the suit letter in it.
std::shared_ptr<pf::Sprite> suitMark(const std::string& suit, double r, const std::string& text) {
    auto s = std::make_shared<pf::Sprite>();
    s->graphics().beginFill(suitColour(suit));
    s->graphics().drawCircle(0, 0, r);
    s->graphics().endFill();
    // The text box is 2r by 1.4r and is shifted by half of each, which centres it on the disc:
    // with r = 40 it spans -40 to 40 across and -28 to 28 down.
    auto t = ClipArt::text("t", text, r, 0xFFFFFF, true, "center", 2 * r, 1.4 * r);
    t->setX(-r);
    t->setY(-0.7 * r);
    s->addChild(t);
    return s;
}

}  // namespace

CardMauMau::CardMauMau() {
    setName("CardMauMau");
    face = std::make_shared<pf::Sprite>();
    face->setName("face");
    addChild(face);
    cardClip = std::make_shared<pf::MovieClip>();
    cardClip->setName("card");
    // Frames 1 to 4 are the fronts by suit letter; 5 and 6 are the backs by deck letter. drawSide
    // jumps by these labels.
    cardClip->setTotalFrames(6);
    int frame = 1;
    for (const char* s : SUITS) {
        cardClip->addLabel(s, frame);
        cardClip->placeChild(cardShape(0xFBF7EE, 0x8C96A8), frame, frame);
        ++frame;
    }
    cardClip->addLabel("a", 5);
    cardClip->placeChild(cardShape(0x2D6CDF, 0xFFFFFF), 5, 5);
    cardClip->addLabel("b", 6);
    cardClip->placeChild(cardShape(0xC0392B, 0xFFFFFF), 6, 6);
    auto glow = std::make_shared<pf::Shape>();
    glow->setName("highlight");
    glow->graphics().lineStyle(8, ClipArt::GOLD);
    glow->graphics().drawRoundRect(CardArt::LEFT, CardArt::TOP, CardArt::W, CardArt::H, 28);
    glow->setVisible(false);
    // Given no frame of its own, since it serves fronts and backs alike; highlight() finds it by
    // name.
    cardClip->addChild(glow);
    cardClip->gotoAndStop(1);
    face->addChild(cardClip);

    smallSuit = std::make_shared<pf::MovieClip>();
    smallSuit->setName("smallSuit");
    smallSuit->setTotalFrames(4);
    bigSuit = std::make_shared<pf::MovieClip>();
    bigSuit->setName("bigSuit");
    bigSuit->setTotalFrames(10);
    frame = 1;
    for (const char* s : SUITS) {
        smallSuit->addLabel(s, frame);
        smallSuit->placeChild(suitMark(s, 14, ""), frame, frame);
        bigSuit->addLabel(s, frame);
        bigSuit->placeChild(suitMark(s, 40, ""), frame, frame);
        ++frame;
    }
    const char* pictureTexts[] = {"A", "7", "9", "J", "Q", "K"};
    for (int i = 0; i < 6; ++i) {
        bigSuit->addLabel(PICTURES[i], frame);
        // The picture disc is drawn with suit "p", so it is dark for every suit; the small mark
        // and the value text carry the card's own colour.
        bigSuit->placeChild(suitMark("p", 46, pictureTexts[i]), frame, frame);
        ++frame;
    }
    smallSuit->gotoAndStop(1);
    smallSuit->setX(CardArt::LEFT + 28);
    smallSuit->setY(CardArt::TOP + 70);
    bigSuit->gotoAndStop(1);
    bigSuit->setY(20);
    face->addChild(smallSuit);
    face->addChild(bigSuit);
    valueTxt = ClipArt::text("valueTxt", "0", 36, 0x1D2433, true, "center", 56, 46);
    valueTxt->setX(CardArt::LEFT + 4);
    valueTxt->setY(CardArt::TOP + 8);
    valueTxt->setMouseEnabled(false);
    face->addChild(valueTxt);
    hitbox = ClipArt::hitbox(CardArt::W, CardArt::H);
    hitbox->setX(CardArt::LEFT);
    hitbox->setY(CardArt::TOP);
    addChild(hitbox);
    setMouseChildren(false);
    stop();
    // The value text still reads "0" here, so the marks stay hidden until setValue accepts a code.
    drawSide();
}

std::string CardMauMau::valueText(int number) {
    switch (number) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(number);
    }
}

// A number without a picture falls back to the suit letter: "c" with 5 gives "c", while "c" with 7
// gives "sete".
std::string CardMauMau::bigSuitLabel(const std::string& suit, int number) {
    switch (number) {
        case 1:
            return "a";
        case 7:
            return "sete";
        case 9:
            return "9";
        case 11:
            return "j";
        case 12:
            return "q";
        case 13:
            return "k";
        default:
            return suit;
    }
}

// Turns a label into its frame number: "e" gives 4, "sete" gives 6, and an unknown label gives 1.
int CardMauMau::bigSuitFrame(const std::string& label) {
    for (int i = 0; i < 4; ++i)
        if (label == SUITS[i]) return i + 1;
    for (int i = 0; i < 6; ++i)
        if (label == PICTURES[i]) return i + 5;
    return 1;
}

// Every check comes before the first write, so a refused code changes nothing. The digit test also
// keeps std::stoi from throwing. For example, "p07a" gives suit "p", number 7 and deck "a", so the
// text is "7" and bigSuit goes to frame 6. Characters after the fourth are not checked but stay in
// value_.
bool CardMauMau::setValue(const std::string& code) {
    if (code.size() < 4 || !std::isdigit(static_cast<unsigned char>(code[1])) ||
        !std::isdigit(static_cast<unsigned char>(code[2])))
        return false;
    const std::string suit = code.substr(0, 1), deck = code.substr(3, 1);
    const int number = std::stoi(code.substr(1, 2));
    const bool known = suit == "c" || suit == "o" || suit == "p" || suit == "e";
    if (!known || number < 1 || number > 13 || (deck != "a" && deck != "b")) return false;
    suit_ = suit;
    value_ = code;
    deckColor_ = deck;
    smallSuit->gotoAndStop(suit_);
    valueTxt->setText(valueText(number));
    valueTxt->setTextColor(suitColour(suit_));
    // By frame: the picture label "9" would read as a frame number.
    bigSuit->gotoAndStop(bigSuitFrame(bigSuitLabel(suit_, number)));
    setHitArea(hitbox);
    showCard();
    return true;
}

void CardMauMau::setFlipped(bool v) {
    flipped_ = v;
    showCard();
}

void CardMauMau::onSelected() {
    // A toggle, unlike setSelected, which stores a given state and does not redraw.
    selected_ = !selected_;
    showCard(false);
}

void CardMauMau::highlight(bool on) {
    if (auto glow = cardClip->getChildByName("highlight")) glow->setVisible(on);
}

// Lasts until the next face-up draw, when drawSide sets the visibility of all three again.
void CardMauMau::hideSuitValue() {
    smallSuit->setVisible(false);
    bigSuit->setVisible(false);
    valueTxt->setVisible(false);
}

void CardMauMau::showBackside() {
    flipped_ = true;
    showCard();
}

void CardMauMau::showCard(bool animate) {
    const bool turns = flipped_ != lastFlipped_ && animate;
    // Stored before the early return, so a side changed without animation counts as shown and does
    // not set off a turn at the next call.
    lastFlipped_ = flipped_;
    if (!turns || value_.empty() || !stage() || !Card::supportsRotation()) {
        pf::Tween::killTweensOf(*face);
        // A turn cut short may have left the face narrowed, so full width is restored before the
        // side is drawn.
        face->setScaleX(1);
        drawSide();
        return;
    }
    // A quarter turn at a constant rate, the side switched edge-on, and back.
    pf::Tween::killTweensOf(*face);
    pf::Tween::to(*face, FLIP_HALF_S, {{"scaleX", 0}},
                  {.ease = pf::Ease::linear,
                   .onComplete =
                       [this] {
                           // The face has no width at this moment, which hides the switch. The
                           // flag is read now, not when the turn began.
                           drawSide();
                           pf::Tween::to(*face, FLIP_HALF_S, {{"scaleX", 1}},
                                         {.ease = pf::Ease::linear, .owner = owner()});
                       },
                   .owner = owner()});
}

void CardMauMau::drawSide() {
    if (flipped_) {
        hideSuitValue();
        // With no deck letter set yet, the clip stays on the frame it was on.
        if (!deckColor_.empty()) cardClip->gotoAndStop(deckColor_);
        return;
    }
    // "0" is the constructor's start text and stands for no card; setValue accepts 1 to 13, so no
    // real card shows it.
    const bool marks = valueTxt->text() != "0";
    smallSuit->setVisible(marks);
    bigSuit->setVisible(marks);
    valueTxt->setVisible(marks);
    if (!suit_.empty()) cardClip->gotoAndStop(suit_);
    addFeedback();
}

void CardMauMau::addFeedback() {
    CardServices::addFeedback(*this);
}

}  // namespace zt
