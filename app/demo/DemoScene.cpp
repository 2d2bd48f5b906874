/*
 * Assembles the demo's card table on a given stage and reacts to its input. The constructor runs
 * build() once, which makes the display tree, the listeners and an empty timeline; from then on
 * clicks lead to flip(), deal(), showDialog() or the tap count. cards_, places_ and turns_ share
 * one index, which is how deal() finds the place and tilt of each card. The listeners are
 * registered with owner_ because they hold this or raw clip pointers, and the destructor cancels
 * them through it.
 */
#include "DemoScene.h"

#include <cmath>

#include "DemoCards.h"
#include "platform/display/DropShadowFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/SharedClips.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace zt::demo {

using namespace pf;

namespace {
// Shared by build(), which stacks the backs here, and deal(), which starts every card from the
// same point.
constexpr double kDeckX = 150, kDeckY = 250;
}

DemoScene::DemoScene(Stage& stage) : stage_(stage) {
    build();
}

// Callbacks are cancelled before anything is taken apart. The tweens made in deal() carry no
// owner_ of their own and hang on the timeline, so that is killed too. The stage is only borrowed
// and would keep the root as its child, so the scene removes it itself.
DemoScene::~DemoScene() {
    owner_.cancelAll();
    if (timeline_) timeline_->kill();
    if (root_ && root_->parent()) root_->parent()->removeChild(root_);
}

void DemoScene::build() {
    root_ = std::make_shared<Sprite>();
    root_->setName("demo");
    stage_.addChild(root_);

    auto felt = std::make_shared<Shape>();
    felt->setName("felt");
    Matrix m;
    // A square box as wide as the felt, lifted by 248, puts the centre of the light at (568.5,
    // 320.5), the middle of the 1137 by 640 table, and keeps it round.
    m.createGradientBox(1137, 1137, 0, 0, -248);
    felt->graphics().beginGradientFill("radial", {0x2A8A5A, Palette::FELT, Palette::FELT_DARK}, {1, 1, 1},
                                       {0, 150, 255}, m);
    felt->graphics().drawRect(0, 0, 1137, 640);
    root_->addChild(felt);

    auto title = SharedClips::label("Card table", 34, 0xFFFFFF, true);
    title->setX(40);
    title->setY(24);
    root_->addChild(title);
    auto subtitle = SharedClips::label("Tap a card to turn it, drag the chip, deal again.", 18, 0xCFE8DA);
    subtitle->setX(42);
    subtitle->setY(74);
    root_->addChild(subtitle);

    // The deck.
    for (int i = 0; i < 4; ++i) {
        auto back = DemoCards::card('e', "A");
        back->gotoAndStop("back");
        // Each back sits 1.5 up and left of the one before, which gives the pile its thickness.
        // Only the last one, on top, casts a shadow.
        back->setX(kDeckX - i * 1.5);
        back->setY(kDeckY - i * 1.5);
        back->setMouseEnabled(false);
        if (i == 3) back->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0, 0.3, 8, 8)});
        root_->addChild(back);
    }

    const char suits[5] = {'c', 'e', 'o', 'p', 'c'};
    const char* values[5] = {"A", "7", "Q", "K", "3"};
    for (int i = 0; i < 5; ++i) {
        auto card = DemoCards::card(suits[i], values[i]);
        card->setName("card" + std::to_string(i + 1));
        // Fans the hand around its middle card: offset runs from -2 to 2, so the first card lies
        // at (264, 523) turned by -14 degrees and the third at (420, 505) upright.
        double offset = i - 2;
        places_.push_back({420 + offset * 78, 505 + std::abs(offset) * 9});
        turns_.push_back(offset * 7);
        card->setX(places_.back().x);
        card->setY(places_.back().y);
        card->setRotation(turns_.back());
        card->setButtonMode(true);
        card->setMouseChildren(false);
        // The listeners are stored with the card, so capturing its shared_ptr would make a cycle.
        // The raw pointer holds because cards_ keeps the clip for as long as the scene lives.
        MovieClip* raw = card.get();
        card->addEventListener(
            MouseEvent::CLICK, [this, raw](Event&) { flip(*raw); }, owner_);
        card->addEventListener(
            MouseEvent::ROLL_OVER,
            [raw](Event&) { raw->setFilters({std::make_shared<GlowFilter>(0xFFE066, 0.9, 14, 14, 2)}); },
            owner_);
        card->addEventListener(
            MouseEvent::ROLL_OUT, [raw](Event&) { raw->setFilters({}); }, owner_);
        root_->addChild(card);
        cards_.push_back(card);
    }

    // A chip to drag around the felt.
    chip_ = std::make_shared<Sprite>();
    chip_->setName("chip");
    auto& g = chip_->graphics();
    g.beginFill(Palette::DANGER);
    g.drawCircle(0, 0, 34);
    g.endFill();
    // The fill has ended, so this circle is a plain ring: 6 wide on radius 25, it covers 22 to 28.
    g.lineStyle(6, 0xFFFFFF, 1);
    g.drawCircle(0, 0, 25);
    g.lineStyle();
    auto chipValue = SharedClips::label("100", 18, 0xFFFFFF, true, "center");
    chipValue->setX(-chipValue->width() / 2);
    chipValue->setY(-chipValue->height() / 2);
    chip_->addChild(chipValue);
    chip_->setMouseChildren(false);
    chip_->setButtonMode(true);
    chip_->setX(640);
    chip_->setY(300);
    chip_->setFilters({std::make_shared<DropShadowFilter>(3, 90, 0, 0.35, 6, 6)});
    // The drag keeps the chip's origin within x 60 to 700 and y 150 to 450, which includes its
    // starting point.
    chip_->addEventListener(
        MouseEvent::MOUSE_DOWN, [this](Event&) { chip_->startDrag(false, Rectangle(60, 150, 640, 300)); },
        owner_);
    // Listens on the stage, not the chip: the pointer can leave the chip once the drag bounds hold
    // it back, and the release must still end the drag.
    stage_.addEventListener(
        MouseEvent::MOUSE_UP, [this](Event&) { chip_->stopDrag(); }, owner_);
    root_->addChild(chip_);

    // The side panel.
    auto panel = SharedClips::panel(300, 420);
    panel->setName("panel");
    panel->setX(800);
    panel->setY(120);
    root_->addChild(panel);
    auto heading = SharedClips::label("Scores", 28, Palette::TEXT, true);
    heading->setX(24);
    heading->setY(18);
    panel->addChild(heading);
    auto scores = std::make_shared<TextField>();
    TextFormat sf;
    sf.size = 20;
    sf.color = Palette::TEXT;
    scores->setDefaultTextFormat(sf);
    scores->setMultiline(true);
    scores->setSelectable(false);
    scores->setAutoSize("left");
    scores->setHtmlText(
        "<b>Ana</b>  12 points<br/><b>Bruno</b>  9 points<br/><font color=\"#7A7F91\">You  7 points</font>");
    scores->setX(24);
    scores->setY(66);
    panel->addChild(scores);

    auto nickLabel = SharedClips::label("Your nick", 16, Palette::TEXT_MUTED);
    nickLabel->setX(24);
    nickLabel->setY(172);
    panel->addChild(nickLabel);
    auto nick = std::make_shared<TextField>();
    nick->setName("nick");
    TextFormat nf;
    nf.size = 20;
    nf.color = Palette::TEXT;
    nick->setDefaultTextFormat(nf);
    nick->setType("input");
    nick->setBorder(true);
    nick->setBorderColor(Palette::PANEL_EDGE);
    nick->setBackground(true);
    nick->setBackgroundColor(0xF7F6F2);
    nick->setMaxChars(16);
    nick->setRestrict("a-zA-Z0-9_");
    nick->setWidth(252);
    nick->setHeight(36);
    nick->setX(24);
    nick->setY(196);
    panel->addChild(nick);

    tapsLabel_ = SharedClips::label("", 18, Palette::TEXT_MUTED);
    tapsLabel_->setX(24);
    tapsLabel_->setY(244);
    panel->addChild(tapsLabel_);
    // Needs tapsLabel_ to exist; the label is created empty and gets its first text, "Taps: 0",
    // here.
    updateTaps();

    deal_ = SharedClips::button("Deal", 120, 56, Palette::PRIMARY);
    deal_->setName("deal");
    deal_->setX(24);
    deal_->setY(282);
    deal_->addEventListener(
        MouseEvent::CLICK, [this](Event&) { deal(); }, owner_);
    panel->addChild(deal_);
    count_ = SharedClips::button("Count", 120, 56, Palette::SUCCESS);
    count_->setName("count");
    // The two buttons fill the width of the one below: 24 to 144, a gap of 12, then 156 to 276,
    // which leaves 24 free at the right of the 300 wide panel.
    count_->setX(156);
    count_->setY(282);
    count_->addEventListener(
        MouseEvent::CLICK,
        [this](Event&) {
            ++taps_;
            updateTaps();
        },
        owner_);
    panel->addChild(count_);
    dialog_ = SharedClips::button("Show a dialog", 252, 48, Palette::ACCENT);
    dialog_->setName("dialog");
    dialog_->setX(24);
    dialog_->setY(352);
    dialog_->addEventListener(
        MouseEvent::CLICK, [this](Event&) { showDialog(); }, owner_);
    panel->addChild(dialog_);

    // Created empty so that deal() can kill and refill it without a null check, even the first
    // time.
    timeline_ = Timeline::create({.owner = owner_});
}

void DemoScene::updateTaps() {
    tapsLabel_->setText("Taps: " + std::to_string(taps_));
}

// Fakes a turn in two halves of 0.12 s: the card is squeezed to no width, changes its frame while
// nothing of it can be seen, and widens again to the scale it had.
void DemoScene::flip(MovieClip& card) {
    // A tap during a running turn would read a half-squeezed scaleX as the width to return to, so
    // a card in motion ignores it.
    if (Tween::isTweening(card)) return;
    const double sx = card.scaleX();
    MovieClip* raw = &card;
    Tween::to(card, 0.12, {{"scaleX", 0}},
              {.ease = Ease::cubicIn,
               .onComplete =
                   [this, raw, sx] {
                       raw->gotoAndStop(raw->currentFrameLabel() == "face" ? "back" : "face");
                       Tween::to(*raw, 0.12, {{"scaleX", sx}}, {.ease = Ease::cubicOut, .owner = owner_});
                   },
               .owner = owner_});
}

void DemoScene::deal() {
    // Stops an unfinished deal first, so that its remaining steps can't move cards that are put
    // back on the deck below.
    timeline_->kill();
    for (size_t i = 0; i < cards_.size(); ++i) {
        auto& card = *cards_[i];
        // Turns started by flip() run outside the timeline and have to be stopped card by card.
        // One cut short may leave scaleX anywhere down to 0, hence the reset to 1.
        Tween::killTweensOf(card);
        card.setX(kDeckX);
        card.setY(kDeckY);
        card.setRotation(0);
        card.setScaleX(1);
        card.gotoAndStop("back");
        card.setAlpha(1);
        // Raising the cards one by one keeps their own order, the last dealt on top. The chip is
        // raised after them and so stays above the hand.
        root_->setChildIndex(cards_[i].get(), root_->numChildren() - 1);
    }
    root_->setChildIndex(chip_.get(), root_->numChildren() - 1);
    for (size_t i = 0; i < cards_.size(); ++i) {
        MovieClip* raw = cards_[i].get();
        // Appended tweens run one after another, so five cards take 5 x 0.28 = 1.4 s. Each shows
        // its face only on arrival.
        timeline_->append(
            Tween::to(*raw, 0.28, {{"x", places_[i].x}, {"y", places_[i].y}, {"rotation", turns_[i]}},
                      {.ease = Ease::cubicOut, .onComplete = [raw] { raw->gotoAndStop("face"); }}));
    }
}

void DemoScene::showDialog() {
    // openDialog_ doubles as the flag that a dialog is up, so further requests do nothing until it
    // is closed.
    if (openDialog_) return;
    openDialog_ = SharedClips::dialogFrame("Round over",
                                           "You won this round with the ace of hearts. Play again?", "Play");
    // Chosen before the children are fetched by name; the frame has to hold "ok", "close" and
    // "overlay". A square stage counts as landscape.
    openDialog_->gotoAndStop(stage_.stageWidth() >= stage_.stageHeight() ? "landscape" : "portrait");
    root_->addChild(openDialog_);
    // Serves both buttons. The dialog leaves the display list while the pointer is still set; the
    // reset then lets showDialog() open a new one.
    auto close = [this](Event&) {
        if (openDialog_) root_->removeChild(openDialog_);
        openDialog_.reset();
    };
    openDialog_->getChildByName("ok")->addEventListener(MouseEvent::CLICK, close, owner_);
    openDialog_->getChildByName("close")->addEventListener(MouseEvent::CLICK, close, owner_);
    // The usual entrance: a short slide into place, the backdrop fading in.
    auto overlay = openDialog_->getChildByName("overlay");
    openDialog_->setY(-24);
    Tween::to(*openDialog_, 0.4, {{"y", 0}}, {.ease = Ease::cubicOut, .owner = owner_});
    // The backdrop is a child of the dialog and slides with it, but its fade takes 0.2 s, half the
    // time of the slide.
    overlay->setAlpha(0.2);
    Tween::to(*overlay, 0.2, {{"alpha", 1}}, {.ease = Ease::cubicOut, .owner = owner_});
}

}  // namespace zt::demo
