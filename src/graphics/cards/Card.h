#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "graphics/cards/CardArtClip.h"
#include "graphics/cards/CardBody.h"
#include "graphics/cards/CardParts.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Rectangle.h"
#include "platform/display/TextField.h"

namespace zt {

/// The playing card of every card table. A table makes one per card it
/// shows, tells it the game once and gives it card codes ("c01a13": suit
/// letter, two value digits, deck letter, two weight digits; "o01" or "o01a"
/// are enough where the table does not know more). The card turns a code and
/// a deck style into a face, a whole-card picture or the back of the deck,
/// and carries the selection, the highlight levels, the overlays and marks
/// the tables switch on, the flip animation and the bookkeeping of a drag.
///
/// Frames: 1 the resting frame, 2 the common layout, and one labelled frame
/// per card family of the catalogue (GameTraits::cardFrames, in frame order),
/// each with the named parts that family's frame lays out. A code that is not a card code is
/// refused with a log line and the card keeps what it showed.
class Card : public pf::MovieClip {
  public:
    /// The Buraco table's ghost card, the stand-in that marks where a card would join a meld; the
    /// clip shows it as a joker face and accepts no other code of that form.
    static constexpr const char* GHOST_ID = "x00x00";
    // The deck styles.
    static constexpr const char* TRADICIONAL = "TRADICIONAL";
    static constexpr const char* ESPANHOL = "ESPANHOL";
    static constexpr const char* NAPOLITAN = "NAPOLITAN";
    static constexpr const char* TARVO_139 = "TARVO_139";
    static constexpr const char* TARVO_ESPANHOL = "TARVO_ESPANHOL";
    static constexpr const char* VEXA = "VEXA";
    static constexpr const char* VEXA_20 = "VEXA_20";
    static constexpr const char* VEXA_COPAS = "VEXA_COPAS";
    static constexpr const char* HALLOWEEN = "HALLOWEEN";
    static constexpr const char* HALLOWEEN2 = "HALLOWEEN2";
    static constexpr const char* HALLOWEEN3 = "HALLOWEEN3";
    static constexpr const char* HALLOWEEN4 = "HALLOWEEN4";
    static constexpr const char* HALLOWEEN5 = "HALLOWEEN5";
    static constexpr const char* CONQUIAN = "CONQUIAN";
    static constexpr const char* POKER = "POKER";
    static constexpr const char* CHRISTMAS1 = "CHRISTMAS1";
    static constexpr const char* CHRISTMAS2 = "CHRISTMAS2";
    static constexpr const char* CHRISTMAS3 = "CHRISTMAS3";
    static constexpr const char* EASTER1 = "EASTER1";
    static constexpr const char* EASTER2 = "EASTER2";
    static constexpr const char* EASTER3 = "EASTER3";
    static constexpr const char* SOLITAIRE1 = "SOLITAIRE1";
    static constexpr const char* SOLITAIRE2 = "SOLITAIRE2";
    static constexpr const char* SOLITAIRE3 = "SOLITAIRE3";
    static constexpr const char* FESTAJUNINA = "FESTAJUNINE";
    static constexpr const char* ANNIVERSARY2025 = "ANNIVERSARY2025";
    static constexpr const char* CARNAVAL2026 = "CARNAVAL2026";

    /// With a game type the card takes that game's family frame at once.
    explicit Card(const std::optional<std::string>& gameType = std::nullopt);
    ~Card() override;
    std::string typeName() const override { return "Card"; }

    /// Whether the card may turn around its vertical axis: not on Android devices.
    static bool supportsRotation();
    /// The display name of a style: the message of the key in lower case + "_card"
    /// ("simplificado_card" for TRADICIONAL in the card-maker edition).
    static std::string getCardName(const std::string& style, bool cardMakerEdition = false);
    /// True for exactly one of the 27 style keys.
    static bool cardTypeExists(const std::string& style);
    /// How a face of the game's cards in the deck style writes the number (1 to 13): "A", "7", "K",
    /// "R" in French, the Spanish styles' numbers.
    static std::string faceText(int number, const std::string& gameType, const std::string& style);

    void setGameType(const std::string& gameType);
    /// Reads the code and draws the card in the style, or without one in the
    /// user's stored choice for the game, or the game's fallback. False (and
    /// a log line, nothing changed) for a code that is not a card code.
    bool setValue(const std::string& code, const std::optional<std::string>& style = std::nullopt);
    /// Forgets the card's code (a pooled view): the face stays as drawn until the next setValue.
    void clearValue() { value_.clear(); }
    /// Redraws the card in another style (a final deck letter picks the back in single-deck games).
    void changeCardType(const std::string& style);
    /// Draws the side `fliped` asks for, turning over when it changed and animate is on.
    void showCard(bool animate = true);
    void showBackside();
    void onSelected();
    /// Hides the suit and value parts of the face.
    void hideSuitValue();
    /// Records where the drag starts, then drags.
    void startDrag(bool lockCenter = false, std::optional<pf::Rectangle> bounds = std::nullopt);
    /// The touch area, for drop and tap tests.
    pf::DisplayObjectPtr getHitBox() const;
    /// Shows the body's disabled shade.
    void enableShade();
    /// The forced mark of Conquián.
    void setForzado(bool show);
    /// The points badge and the winning crown of Belote and Sueca.
    void showBelotePts(bool show, int pts = -1, bool trunfo = false, bool winning = false);
    /// Makes the card a button with the standard press feedback.
    void addFeedback();
    /// The suit letter; the two value digits ("01"); the weight digits as a number (0 when absent).
    std::string getSuit() const;
    std::string getNumber() const;
    int getWeight() const;
    /// A 160 × 228 picture of the card, its corners rounded with a radius of 14.
    std::shared_ptr<pf::Bitmap> getBitmap();
    /// The card code when one is set.
    std::string toString() const override;

    // State.
    const std::string& value() const { return value_; }
    int number() const { return number_; }
    const std::string& gameType() const { return gameType_; }
    const std::string& cardTypeRegister() const { return cardTypeRegister_; }
    const std::string& deckColor() const { return deckColor_; }
    void setDeckColor(const std::string& color) { deckColor_ = color; }
    bool fliped() const { return fliped_; }
    /// Turns the card face down (true) or up, with the flip when the side changes.
    void setFliped(bool v);
    bool lastFlip() const { return lastFlip_; }
    /// Tables clear it to make the next showCard turn over.
    void setLastFlip(bool v) { lastFlip_ = v; }
    bool selected() const { return selected_; }
    /// Does not redraw.
    void setSelected(bool v) { selected_ = v; }
    bool highlight() const { return highlight_[0]; }
    /// Setting it false also clears highlight2 to highlight5.
    void setHighlight(bool v);
    bool highlight2() const { return highlight_[1]; }
    bool highlight3() const { return highlight_[2]; }
    bool highlight4() const { return highlight_[3]; }
    bool highlight5() const { return highlight_[4]; }
    void setHighlight2(bool v) { setLevel(1, v); }
    void setHighlight3(bool v) { setLevel(2, v); }
    void setHighlight4(bool v) { setLevel(3, v); }
    void setHighlight5(bool v) { setLevel(4, v); }
    bool highlightShade() const { return highlightShade_; }
    void setHighlightShade(bool v);
    bool highlightError() const { return highlightError_; }
    void setHighlightError(bool v);
    void setHighlightVazaWinnerManilha(bool v);
    void setHighlightVazaWinnerSimples(bool v);
    void setHighlightVazaDraw(bool v);
    bool dragLocked() const { return dragLocked_; }
    void setDragLocked(bool v) { dragLocked_ = v; }
    double initialDragX() const { return initialDragX_; }
    void setInitialDragX(double v) { initialDragX_ = v; }
    double initialDragY() const { return initialDragY_; }
    void setInitialDragY(double v) { initialDragY_ = v; }

    // Named parts of the shown family frame; null where the family has none.
    const CardBodyPtr& card() const { return parts_->card; }
    const pf::ShapePtr& shadow() const { return parts_->shadow; }
    const CardArtClipPtr& suit() const { return parts_->suit; }
    const CardArtClipPtr& smallSuit() const { return parts_->smallSuit; }
    const pf::TextFieldPtr& valueTxt() const { return parts_->valueTxt; }
    const pf::TextFieldPtr& espanholValueTxt() const { return parts_->espanholValueTxt; }
    const pf::TextFieldPtr& valueTxt2() const { return parts_->valueTxt2; }
    const CardArtClipPtr& valueTxt3() const { return parts_->valueTxt3; }
    const CardArtClipPtr& valorBuraco() const { return parts_->valorBuraco; }
    const CardArtClipPtr& naipeBuraco() const { return parts_->naipeBuraco; }
    const CardArtClipPtr& naipeSolitaire() const { return parts_->naipeSolitaire; }
    const CardArtClipPtr& joker() const { return parts_->joker; }
    const CardArtClipPtr& help() const { return parts_->help; }
    const CardArtClipPtr& pokerHigh() const { return parts_->pokerHigh; }
    const CardArtClipPtr& cardMeldMark() const { return parts_->cardMeldMark; }
    const CardArtClipPtr& cardPoints() const { return parts_->cardPoints; }
    const CardArtClipPtr& forzado() const { return parts_->forzado; }
    const pf::ShapePtr& shadefx() const { return parts_->shadefx; }
    const pf::ShapePtr& errorHighlight() const { return parts_->errorHighlight; }
    const CardArtClipPtr& belotePts() const { return parts_->belotePts; }
    const pf::MovieClipPtr& beloteWinning() const { return parts_->beloteWinning; }
    const pf::MovieClipPtr& flare() const { return parts_->flare; }
    const pf::MovieClipPtr& vazaWinAnimation() const { return parts_->vazaWinAnimation; }
    const pf::MovieClipPtr& vazaWinSimpleAnimation() const { return parts_->vazaWinSimpleAnimation; }
    const pf::MovieClipPtr& vazaDrawAnimation() const { return parts_->vazaDrawAnimation; }
    const pf::MovieClipPtr& hitbox() const { return parts_->hitbox; }

    /// Where the winning crown stands, on standard faces and on card-maker pictures.
    static constexpr double WINNING_X = 0, WINNING_Y = -126;
    static constexpr double WINNING_MAKER_X = 48, WINNING_MAKER_Y = -126;

  private:
    /// Whether the text is a card code the card can show.
    /// Also true for GHOST_ID, the one code that is not a card the clip draws.
    static bool isCardCode(const std::string& code);
    void useParts(const std::string& family);
    std::optional<std::string> storedStyle() const;
    /// Splits a trailing deck letter off a style in single-deck games.
    std::string takeDeckLetter(std::string style, bool upperToo);
    std::string valueText() const;
    void drawFront();
    void drawBack();
    void drawSide();
    void flip();
    void showCardMakerPicture();
    void showNapolitanPicture();
    void playTrickEffect();
    void setLevel(int index, bool v);
    void setTrickMark(bool& flag, bool v);
    void placeWinningMark(bool cardMaker);
    static void show(const pf::DisplayObjectPtr& part, bool visible);
    static void toFront(const pf::DisplayObjectPtr& part);

    void attach(const CardParts& parts);
    void detach(const CardParts& parts);

    std::shared_ptr<CardParts> parts_;
    // The layouts made so far, by family ("" for frames 1 and 2, which share one).
    std::map<std::string, std::shared_ptr<CardParts>> layouts_;

    std::string value_;
    int number_ = 0;
    std::string suitLetter_;
    std::string deckColor_ = "a";
    std::string gameType_;
    std::string cardTypeRegister_;
    bool fliped_ = false;
    bool lastFlip_ = false;
    bool selected_ = false;
    bool highlight_[5] = {false, false, false, false, false};
    bool highlightShade_ = false;
    bool highlightError_ = false;
    bool vazaManilha_ = false;
    bool vazaSimples_ = false;
    bool vazaDraw_ = false;
    bool dragLocked_ = false;
    double initialDragX_ = -1;
    double initialDragY_ = -1;
    bool pulsePlayed_ = false;
    bool trickPlayed_ = false;
};

using CardPtr = std::shared_ptr<Card>;

}  // namespace zt
