/*
 * Draws a poker card from stacked clips and keeps its state: code, side and selection. setValue
 * splits the code into suit, number and deck colour and sets the suit and index clips. Changes of
 * side or selection made through setFliped, showBackside and onSelected then go through showCard
 * to drawSide, which picks the body frame and what is visible. setSelected just stores its flag,
 * so it needs a showCard call to be seen.
 */
#include "graphics/cards/CardPoker.h"

#include <algorithm>

#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardBackArt.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/cards/CardServices.h"
#include "graphics/cards/CardSuitArt.h"
#include "platform/display/Shape.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& pokerLog() {
    return Logger::getLogger("graphics::CardPoker");
}

// Both the suit clip and the index clip use these labels, so one suit letter sends them to
// matching frames.
const std::vector<pf::FrameLabel>& suitLabels() {
    static const std::vector<pf::FrameLabel> labels = {{"o", 1}, {"p", 2}, {"c", 3}, {"e", 4}};
    return labels;
}

// Frames count from 1 and letterAt from 0. Frames 5 to 13 of the suit clip give an empty letter,
// so nothing is drawn there and 13 can serve as the blank.
std::string letterOf(int frame) {
    return frame >= 1 && frame <= 4 ? CardSuitArt::letterAt(frame - 1) : "";
}

}  // namespace

CardPoker::CardPoker() {
    stop();
    auto shadow = CardPartArt::shadow();
    addChild(shadow);
    card_ = std::make_shared<CardArtClip>(3, std::vector<pf::FrameLabel>{{"highlight1", 2}, {"back", 3}},
                                          [](CardArtClip& c, int f) {
                                              auto& g = c.graphics();
                                              g.clear();
                                              if (f == 3) {
                                                  CardBackArt::draw(g, "POKER", false);
                                              } else {
                                                  CardArt::face(g, f == 2 ? 0xF4F8FF : CardArt::FACE);
                                                  if (f == 2) CardArt::outline(g, CardArt::SELECT, 1, 4, 0);
                                              }
                                          });
    card_->setName("card");
    auto glow = std::make_shared<pf::Shape>();
    glow->setName("highlight");
    CardArt::outline(glow->graphics(), CardArt::GLOW, 0.3, 9, -9);
    CardArt::outline(glow->graphics(), CardArt::GLOW, 1, 4, -2);
    glow->setVisible(false);
    // Placed over all three body frames, so highlight() finds the glow whichever side is showing.
    card_->placeChild(glow, 1, 3);
    addChild(card_);

    suitClip_ = std::make_shared<CardArtClip>(13, suitLabels(), [](CardArtClip& c, int f) {
        auto& g = c.graphics();
        g.clear();
        const std::string s = letterOf(f);
        if (s.empty()) return;
        CardSuitArt::draw(g, CardSuitArt::Set::French, s, -47, -38, 28);
        CardSuitArt::draw(g, CardSuitArt::Set::French, s, 14, 40, 96);
    });
    suitClip_->setName("suit");
    addChild(suitClip_);

    numb_ = std::make_shared<CardArtClip>(4, suitLabels(), [](CardArtClip& c, int f) {
        if (auto t = c.getChild<pf::TextField>("valueTxt"))
            t->setTextColor(CardArt::isRed(letterOf(f)) ? CardArt::TEXT_RED : CardArt::TEXT_BLACK);
    });
    numb_->setName("numb");
    numb_->placeChild(CardPartArt::valueText("valueTxt"), 1, 4);
    // The text child is added after the clip is made, so a draw of frame 1 before that has no text
    // to colour. Leaving the frame and coming back enters it again with the text in place.
    numb_->gotoAndStop(2);
    numb_->gotoAndStop(1);
    addChild(numb_);

    hitbox_ = CardPartArt::hitbox();
    addChild(hitbox_);
    suitClip_->setVisible(false);
    numb_->setVisible(false);
}

// For example "e12r" gives suit "e", number 12 shown as "Q", and deck colour "r". The colour is
// read at the fourth character, so a one-digit value needs a leading zero, as in "e01r".
void CardPoker::setValue(const std::string& code, bool showIt) {
    // The value is the number at the second and third characters; no digits read as 0.
    int number = 0;
    for (size_t i = 1; i < 3 && i < code.size() && code[i] >= '0' && code[i] <= '9'; ++i)
        number = number * 10 + (code[i] - '0');
    suit_ = code.substr(0, std::min<size_t>(1, code.size()));
    if (suitClip_->frameOfLabel(suit_) == 0) {
        suitClip_->gotoAndStop(13);
        pokerLog().debug("invalid poker card: {}", code);
    } else {
        suitClip_->gotoAndStop(suit_);
        numb_->gotoAndStop(suit_);
    }
    // Numbers without a letter are shown as they are. A 0 becomes the text "0", which drawSide
    // takes as the sign to hide the index.
    std::string text = std::to_string(number);
    if (number == 1)
        text = "A";
    else if (number == 11)
        text = "J";
    else if (number == 12)
        text = "Q";
    else if (number == 13)
        text = "K";
    if (auto t = numb_->getChild<pf::TextField>("valueTxt")) t->setText(text);
    // The length is tested first because substr throws when its start lies past the end of the
    // string.
    deckColor_ = code.size() > 3 ? code.substr(3, 1) : "";
    // Must be set before showCard, since drawSide hides suit and index while the value is empty.
    value_ = code;
    setHitArea(hitbox_);
    if (showIt) showCard();
}

void CardPoker::setFliped(bool v) {
    if (v) {
        showBackside();
        return;
    }
    fliped_ = false;
    showCard();
}

void CardPoker::showBackside() {
    fliped_ = true;
    showCard();
}

void CardPoker::showCard(bool) {
    // Without a turn around the vertical axis every change of side is drawn at once.
    drawSide();
    // Records the side just drawn, so after a draw it equals fliped_.
    lastFlip_ = fliped_;
}

void CardPoker::drawSide() {
    if (fliped_) {
        suitClip_->setVisible(false);
        numb_->setVisible(false);
        card_->gotoAndStop("back");
        return;
    }
    suitClip_->setVisible(!value_.empty());
    auto t = numb_->getChild<pf::TextField>("valueTxt");
    numb_->setVisible(!value_.empty() && !(t && t->text() == "0"));
    if (selected_)
        card_->gotoAndStop("highlight1");
    else
        card_->gotoAndStop(1);
}

void CardPoker::highlight(bool on) {
    if (auto glow = card_->getChildByName("highlight")) glow->setVisible(on);
}

// On a card showing its back the new selection is stored but not visible; it appears once the face
// is drawn.
void CardPoker::onSelected() {
    selected_ = !selected_;
    showCard();
}

void CardPoker::addFeedback() {
    CardServices::addFeedback(*this);
}

}  // namespace zt
