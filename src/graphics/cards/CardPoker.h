#pragma once

#include <memory>
#include <string>

#include "graphics/cards/CardArtClip.h"
#include "platform/display/MovieClip.h"

namespace zt {

/// A lighter card clip laid out for poker: suit and value only, one back, a
/// selected face and a plain highlight. No deck styles, no family frames:
/// its value letters are always A, J, Q and K, and its deck colour comes
/// from the code.
///
/// Parts: `card` (frame 1 face, "highlight1" selected face, "back"; child
/// `highlight`), `suit` (a frame per suit letter, 13 blank), `numb` (a frame
/// per suit letter, text child `valueTxt`) and `hitbox`.
class CardPoker : public pf::MovieClip {
  public:
    CardPoker();
    std::string typeName() const override { return "CardPoker"; }

    static bool supportsRotation() { return false; }

    /// Reads the code and, with show, draws the current side.
    void setValue(const std::string& code, bool show = true);
    bool fliped() const { return fliped_; }
    /// True turns to the back when the side changed; false shows the card.
    void setFliped(bool v);
    void showBackside();
    /// Draws the side asked for, at once (the card does not turn).
    void showCard(bool animate = true);
    /// Shows or hides the body's glow, without redrawing.
    void highlight(bool on);
    void onSelected();
    void addFeedback();

    const std::string& value() const { return value_; }
    const std::string& suitLetter() const { return suit_; }
    const std::string& deckColor() const { return deckColor_; }
    void setDeckColor(const std::string& c) { deckColor_ = c; }
    bool selected() const { return selected_; }
    void setSelected(bool v) { selected_ = v; }
    bool lastFlip() const { return lastFlip_; }

    const CardArtClipPtr& card() const { return card_; }
    const CardArtClipPtr& suit() const { return suitClip_; }
    const CardArtClipPtr& numb() const { return numb_; }
    const pf::MovieClipPtr& hitbox() const { return hitbox_; }

  private:
    void drawSide();

    CardArtClipPtr card_;
    CardArtClipPtr suitClip_;
    CardArtClipPtr numb_;
    pf::MovieClipPtr hitbox_;
    std::string value_;
    std::string suit_;
    std::string deckColor_;
    bool fliped_ = false;
    bool lastFlip_ = false;
    bool selected_ = false;
};

using CardPokerPtr = std::shared_ptr<CardPoker>;

}  // namespace zt
