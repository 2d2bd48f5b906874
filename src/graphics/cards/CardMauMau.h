#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace zt {

/// A view of one Mau-Mau card on its own code (suit letter, two number digits, deck letter). It holds
/// `card` (the face by suit letter, the back by deck letter, with its child `highlight`), the small
/// suit mark `smallSuit`, the centre picture `bigSuit` (by suit letter, or "a", "sete", "9", "j", "q"
/// and "k" for the cards with a picture of their own), the value text `valueTxt` and the tap area
/// `hitbox`. A change of side turns the face about its vertical axis where the device can.
class CardMauMau : public pf::MovieClip {
  public:
    static constexpr double FLIP_HALF_S = 0.2;

    CardMauMau();
    std::string typeName() const override { return "CardMauMau"; }

    /// Takes the code's face; false, the card unchanged, for a code that names no card.
    bool setValue(const std::string& code);
    const std::string& value() const { return value_; }
    bool flipped() const { return flipped_; }
    void setFlipped(bool v);
    const std::string& deckColor() const { return deckColor_; }
    void setDeckColor(const std::string& letter) { deckColor_ = letter; }
    const std::string& suit() const { return suit_; }
    bool selected() const { return selected_; }
    void setSelected(bool v) { selected_ = v; }
    void onSelected();
    void highlight(bool on);
    void hideSuitValue();
    /// Shows the side the face-down flag asks for, turning when it changes and `animate` holds.
    void showCard(bool animate = true);
    void showBackside();
    void addFeedback();

    /// The text a number shows: "A", "J", "Q", "K" or the number.
    static std::string valueText(int number);
    /// The centre picture's frame label of a card.
    static std::string bigSuitLabel(const std::string& suit, int number);
    /// The centre picture's frame of a label.
    static int bigSuitFrame(const std::string& label);

    pf::MovieClipPtr cardClip, smallSuit, bigSuit;
    pf::TextFieldPtr valueTxt;
    std::shared_ptr<pf::Sprite> hitbox;
    /// The face parts that turn together.
    std::shared_ptr<pf::Sprite> face;

  private:
    void drawSide();

    std::string value_;
    bool flipped_ = false;
    std::string deckColor_;
    std::string suit_;
    bool selected_ = false;
    /// The side last shown: true for the back.
    bool lastFlipped_ = false;
};

}  // namespace zt
