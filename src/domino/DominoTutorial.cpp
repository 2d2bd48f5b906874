// The domino table's tutorial and its two later single frames.
#include "domino/DominoTutorial.h"

#include "domino/DominoGameScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

using Frames = DominoTutorialFrames;

/// The table's layer for the tutorial: its GUI layer.
pf::DisplayObjectContainer* layerOf(DominoGameScreen& t) {
    return t.guiLayer.get();
}

}  // namespace

DominoTutorial::DominoTutorial(DominoGameScreen& table) : table_(table) {}

DominoTutorial::~DominoTutorial() = default;

DominoTutorialFrames::Variant DominoTutorial::variant() const {
    return Frames::variantOf(table_.gameType);
}

// The wide layout needs a tall portrait screen without ads; with ads that screen falls back to the
// portrait layout.
DominoTutorialFrames::Layout DominoTutorial::layout() const {
    if (Screen::isLandscape()) return Frames::Layout::Landscape;
    if (Screen::isPortraitUltraWide() && !table_.hasAds()) return Frames::Layout::Wide;
    return Frames::Layout::Portrait;
}

// Ads on an ultra-wide portrait screen and no ads on an ordinary one share the middle layout. Only
// an ordinary portrait screen with ads gets PortraitAds.
DominoTutorialFrames::BuyLayout DominoTutorial::buyLayout() const {
    if (Screen::isLandscape()) return Frames::BuyLayout::Landscape;
    const bool wide = Screen::isPortraitUltraWide(), ads = table_.hasAds();
    if (wide && !ads) return Frames::BuyLayout::Wide;
    if ((wide && ads) || (!wide && !ads)) return Frames::BuyLayout::MiddlePortrait;
    return Frames::BuyLayout::PortraitAds;
}

int DominoTutorial::currentTutorialFrame(bool isFirstFrame) const {
    const auto l = layout();
    if (!isFirstFrame) return Frames::first(Frames::Variant::Domino, l);
    return Frames::first(variant(), l);
}

// ---------------------------------------------------------------------- the walk-through

void DominoTutorial::onTurnStart(bool mine) {
    if (!table_.enableTutorial) return;
    if (!held()) {
        // Any configured value other than exactly "true" keeps the tutorial from starting; the
        // default applies "true".
        if (RemoteConfigFirebase::getString("SHOW_DOMINO_TUTORIAL", "true") == "true") showTutorial();
        return;
    }
    if (mine && !outOfFlow_) {
        // A frame still open, or hidden since the first tile, comes back as it was.
        present();
    }
}

void DominoTutorial::showTutorial() {
    if (!table_.enableTutorial) return;
    if (!held()) {
        table_.canSave = false;
        if (!clip_.open("TutorialDomino")) return;
        clip_.goTo(currentTutorialFrame(true));
        outOfFlow_ = false;
        table_.sendInitTutorialEvent();
    }
    present();
}

// Puts the held clip on the GUI layer and wires its controls, for the walk-through and the single
// frames alike. The frame and outOfFlow_ must be set beforehand, because they decide the text, the
// caption and what the two buttons do. It also brings back a hidden clip, without changing its
// frame.
void DominoTutorial::present() {
    auto* layer = layerOf(table_);
    if (!layer || !clip_) return;
    clip_.putOn(*layer);
    Screen::translateTexts(clip_.clip().get());
    clip_.show();
    if (auto background = clip_.child("background")) {
        background->setAlpha(0);
        pf::Tween::to(*background, 0.5, {{"alpha", 1}}, {.owner = table_.owner()});
    }
    disableTutorialBackgroundMouse();
    animateTutorial();
    const pf::OwnerRef owner = table_.owner();
    if (outOfFlow_) {
        clip_.tap("realButton", owner, [this](pf::Event& e) {
            e.stopPropagation();
            exitTutorialOutOfFlow();
        });
        clip_.tap("exit", owner, [this](pf::Event& e) {
            e.stopPropagation();
            exitTutorialOutOfFlow();
        });
    } else {
        clip_.tap("realButton", owner, [this](pf::Event& e) {
            e.stopPropagation();
            nextTutorialFrame();
        });
        clip_.tap("exit", owner, [this](pf::Event& e) {
            e.stopPropagation();
            table_.exitTutorial(&e);
        });
    }
    updateTutorialButton();
    if (auto button = clip_.child("realButton")) Screen::addButtonFeedback(button.get());
    // A start frame is left by trying to play a tile, not by the button, so the button is hidden
    // and the arrow points at the 6-6. This must follow updateTutorialButton(), which makes the
    // button visible.
    if (!outOfFlow_ && Frames::isStart(clip_.frame())) {
        if (auto button = clip_.child("realButton")) button->setVisible(false);
        placeArrow();
    }
}

void DominoTutorial::nextTutorialFrame(bool animate) {
    if (!held()) return;
    // On the last frame the step button closes the tutorial as completed instead of advancing.
    if (Frames::isLast(clip_.frame())) {
        if (clip_.onTable()) closeTutorial();
        updateTutorialButton();
        return;
    }
    updateTutorialButton();
    if (clip_.visible()) {
        clip_.goTo(Frames::next(clip_.frame()));
        disableTutorialBackgroundMouse();
        Screen::translateTexts(clip_.clip().get());
        if (animate) animateTutorial();
    } else {
        // A hidden clip comes back where it is, without moving on.
        present();
    }
    if (table_.hasBoneyard() && table_.passButton) table_.passButton->gotoAndStop(3);
    // Run again after the frame change, so the button follows the marker of the frame now showing.
    updateTutorialButton();
    if (Frames::isStart(clip_.frame())) {
        if (auto button = clip_.child("realButton")) button->setVisible(false);
        placeArrow();
    }
}

// Does nothing when the user holds no 6-6 or that tile is not on display. The arrow joins the
// tile's own parent, so the tile's x and y can be used directly, with the arrow 70 units higher.
void DominoTutorial::placeArrow() {
    auto six = table_.getHandPiece("SOUTH", "66");
    if (!six || !six->parent()) return;
    if (!discardArrow_) discardArrow_ = pf::ClipLibrary::createAs<pf::MovieClip>("TutorialArrow");
    if (!discardArrow_) return;
    discardArrow_->setScale(0.5);
    discardArrow_->setX(six->x());
    discardArrow_->setY(six->y() - 70);
    discardArrow_->setVisible(true);
    six->parent()->addChild(discardArrow_);
}

void DominoTutorial::onFirstTileAttempt() {
    if (!table_.enableTutorial || !held() || !Frames::isStart(clip_.frame())) return;
    // The step must come before the hiding, because nextTutorialFrame() presents a hidden clip
    // again instead of advancing it. The clip then waits on the new frame until onTurnStart()
    // shows it at the user's next turn.
    nextTutorialFrame(false);
    clip_.hide();
    if (auto connect = clip_.childAs<pf::MovieClip>("domino_can_connect")) connect->gotoAndStop(1);
    tutorialStars_ = true;
}

void DominoTutorial::onTilePlayed() {
    if (!discardArrow_) return;
    if (discardArrow_->parent()) discardArrow_->parent()->removeChild(discardArrow_.get());
    discardArrow_.reset();
}

// Reading the flag clears it, so one first-tile attempt yields the effect once.
bool DominoTutorial::takeStars() {
    const bool stars = tutorialStars_;
    tutorialStars_ = false;
    return stars;
}

// The clip is taken off the table but still held, so held() stays true until the clip is closed.
// Clearing enableTutorial stops later turns from presenting it again, and wasTutorial_ opens the
// way for the buy and automatic-pass frames.
void DominoTutorial::closeTutorial(bool isFromSkipButton) {
    if (isFromSkipButton)
        table_.sendSkipTutorialEvent();
    else
        table_.sendCompleteTutorialEvent();
    clip_.detach();
    clip_.untap("realButton");
    table_.enableTutorial = false;
    wasTutorial_ = true;
    if (discardArrow_) discardArrow_->setVisible(false);
    // The next game of this variant is an ordinary one.
    std::string type = table_.gameType;
    // The key uses the upper-case game type, so "dominodraw" gives "tutorialDOMINODRAW". The cast
    // to unsigned char is needed because toupper is undefined for negative char values.
    for (auto& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    Register::getInstance().setValue("tutorial" + type, pf::Value(true));
    Register::getInstance().save();
}

void DominoTutorial::exitTutorial() {
    closeTutorial(true);
    // closeTutorial() has just set this flag; clearing it afterwards means a skipped tutorial
    // brings no buy or automatic-pass frame.
    wasTutorial_ = false;
    clip_.close();
}

void DominoTutorial::onHandEnd() {
    // A frame left over from the hand goes with it; a tutorial still on starts again at the next turn.
    clip_.close();
    // Both flags describe the clip just closed. wasTutorial_ and tutorialBuy_ are kept, so the
    // single frames can still come in a later hand, and the buy frame does not repeat.
    outOfFlow_ = false;
    wasAutoPassFrame_ = false;
}

// ---------------------------------------------------------------------- a frame's look

void DominoTutorial::animateTutorial() {
    const int f = clip_.frame();
    const std::string key = Frames::message(f, variant());
    if (!key.empty()) clip_.setText("msg", table_.getString(key));
    clip_.passTaps("msg");
    if (auto button = clip_.childAs<pf::DisplayObjectContainer>("realButton"))
        if (auto caption = button->getChild<pf::TextField>("btnText")) {
            // A single frame has no successor, so its button reads "close", as on the
            // walk-through's last frame.
            caption->setText(table_.getString(outOfFlow_ || Frames::isLast(f) ? "close" : "next"));
            caption->setMouseEnabled(false);
        }
    bool loop = true;
    const std::string picture = Frames::picture(f, loop);
    if (auto p = picture.empty() ? nullptr : clip_.childAs<pf::MovieClip>(picture))
        AnimationPlayer::play(p, 1, -1, 30, loop, loop ? 20 : 1);
}

// The clip's "bg" child serves as a position marker: the button moves onto it and the marker is
// hidden. If either is absent, nothing changes.
void DominoTutorial::updateTutorialButton() {
    auto marker = clip_.child("bg");
    auto button = clip_.child("realButton");
    if (!marker || !button) return;
    button->setX(marker->x());
    button->setY(marker->y());
    button->setVisible(true);
    marker->setVisible(false);
}

void DominoTutorial::disableTutorialBackgroundMouse() {
    auto mc = clip_.clip();
    if (!mc) return;
    // The table stays playable beneath: only the clip's controls and pictures catch taps.
    mc->setMouseEnabled(false);
    if (auto background = std::dynamic_pointer_cast<pf::InteractiveObject>(clip_.child("background")))
        background->setMouseEnabled(false);
    if (auto background = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(clip_.child("background")))
        background->setMouseChildren(false);
    // The height is reset on each call, since the frame before may have been raised. On an
    // ordinary portrait screen with ads, frame 8 sits at -90 and frame 9 returns to 0.
    mc->setY(0);
    const bool shortPortraitWithAds =
        !Screen::isLandscape() && table_.hasAds() && !Screen::isPortraitUltraWide();
    static const int raised[] = {8, 10, 12, 23, 24, 26, 27, 28, 40, 42, 44, 45, 46};
    if (shortPortraitWithAds)
        for (int f : raised)
            if (f == clip_.frame()) mc->setY(-90);
}

// ---------------------------------------------------------------------- the single frames

void DominoTutorial::checkOutOfFlowTutorial() {
    if (!wasTutorial_ || tutorialBuy_) return;
    if (!table_.hasBoneyard() || table_.hands["SOUTH"].empty() ||
        table_.hands[DominoGameScreen::TRASH].empty())
        return;
    // Checked before tutorialBuy_ is set, so a turn on which buying is not possible does not use
    // up the one showing. The same holds for a frame number of 0.
    if (!table_.canBuy(false)) return;
    const int frame = Frames::buy(variant(), buyLayout());
    if (frame == 0) return;
    tutorialBuy_ = true;
    showOutOfFlowTutorial(frame);
}

// Clearing wasTutorial_ makes this happen once and also rules out a buy frame afterwards. The pass
// itself is held over: wasAutoPassFrame_ makes exitTutorialOutOfFlow() carry it out when the user
// closes the frame.
bool DominoTutorial::showAutoPassTutorial() {
    if (!wasTutorial_) return false;
    wasTutorial_ = false;
    wasAutoPassFrame_ = true;
    showOutOfFlowTutorial(Frames::autoPass(variant(), layout()));
    return true;
}

void DominoTutorial::showOutOfFlowTutorial(int frame) {
    // Whatever clip is held, even one already off the table, is closed so that a new one can open
    // at the wanted frame. outOfFlow_ is set before present() so that the buttons leave the frame
    // rather than step on.
    clip_.close();
    if (!clip_.open("TutorialDomino")) return;
    clip_.goTo(frame);
    outOfFlow_ = true;
    present();
}

void DominoTutorial::exitTutorialOutOfFlow() {
    clip_.close();
    outOfFlow_ = false;
    if (wasAutoPassFrame_) {
        // Cleared before the pass is made, so the held-over pass runs once even if the table calls
        // back into the tutorial.
        wasAutoPassFrame_ = false;
        table_.onPassButtonClicked(nullptr, true);
    }
}

void DominoTutorial::onUserBuyOrPass() {
    // Other frames stay open, and a buy frame already taken off the table is not closed a second
    // time.
    if (!clip_.onTable() || !Frames::isBuy(clip_.frame())) return;
    closeTutorial();
}

}  // namespace zt
