// Card: reading a card code and a deck style, and the parts of the code.
#include "graphics/cards/Card.h"

#include <cctype>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardInternal.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/cards/CardSuitArt.h"
#include "graphics/cards/CosmeticChoices.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace detail::card;

namespace {

// Compares with the characters directly, so bytes outside ASCII are simply no digits and need no
// cast as std::isdigit would.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// A code is a suit letter, two value digits, then optionally a deck letter a or b, and after that
// optionally two weight digits: "c07", "o13b", "e01a25". Five characters are refused, since a
// weight comes only as a pair.
bool Card::isCardCode(const std::string& code) {
    if (code == GHOST_ID) return true;
    if (code.size() != 3 && code.size() != 4 && code.size() != 6) return false;
    const char s = code[0];
    const bool jokerSuit = s == 'x' || s == 'y';
    if (!jokerSuit && s != 'c' && s != 'o' && s != 'p' && s != 'e') return false;
    if (!isDigit(code[1]) || !isDigit(code[2])) return false;
    const int value = (code[1] - '0') * 10 + (code[2] - '0');
    // Suits run from 1 to 13, so "c00" and "c14" are refused; the joker suits x and y also accept
    // 0.
    if (value > 13 || (!jokerSuit && value == 0)) return false;
    if (code.size() >= 4 && code[3] != 'a' && code[3] != 'b') return false;
    if (code.size() == 6 && (!isDigit(code[4]) || !isDigit(code[5]))) return false;
    return true;
}

// The user's stored deck for this game, as written: it may still end in a deck letter and be in
// any case, which setValue sorts out. A missing and an empty entry both count as no choice.
std::optional<std::string> Card::storedStyle() const {
    pf::Value stored = Register::getInstance().getValue(CosmeticChoices::key("cardType_", gameType_));
    if (stored.isNullish()) return std::nullopt;
    std::string text = stored.toText();
    if (text.empty()) return std::nullopt;
    return text;
}

// Splits a trailing deck letter from a style name, keeps it in deckColor_ and returns the rest.
// "VEXAb" gives "VEXA" and b. setValue passes false for upperToo, so an upper-case letter after an
// unknown name stays part of it; changeCardType passes true and accepts either case.
std::string Card::takeDeckLetter(std::string style, bool upperToo) {
    if (style.empty()) return style;
    const char last = style.back();
    const char lowerLast = static_cast<char>(std::tolower(static_cast<unsigned char>(last)));
    // A style change in a single-deck game always takes the back colour from the last letter.
    if (upperToo) deckColor_ = std::string(1, lowerLast);
    if (lowerLast != 'a' && lowerLast != 'b') return style;
    const std::string rest = style.substr(0, style.size() - 1);
    // "VEXA" ends in its own A: the letter is a deck letter only when what stays is a style.
    const std::string whole = CardStyle::upper(style), cut = CardStyle::upper(rest);
    const bool wholeIsStyle = CardStyle::faceOf(whole) != CardStyle::Face::Unknown;
    const bool cutIsStyle = CardStyle::faceOf(cut) != CardStyle::Face::Unknown;
    // For "VEXA" the whole is a style and "VEX" is not, so nothing is cut. For "VEXAa" it is the
    // other way round and the code goes on.
    if (wholeIsStyle && !cutIsStyle) return style;
    // A style given in upper case ("ESPANHOLA", as the rummy tables pass it) still ends in its
    // deck letter when only what stays is a style.
    const bool lowerLetter = last == 'a' || last == 'b';
    if (!lowerLetter && !upperToo && !(cutIsStyle && !wholeIsStyle)) return style;
    if (!upperToo) deckColor_ = std::string(1, lowerLast);
    return rest;
}

// Reads the style from cardTypeRegister_, so setValue has to store the new style before asking for
// the text.
std::string Card::valueText() const {
    return faceText(number_, gameType_, cardTypeRegister_);
}

std::string Card::faceText(int n, const std::string& gameType, const std::string& style) {
    // Card numbers run to 13 while the Spanish courts are marked 10, 11 and 12, so 11, 12 and 13
    // each show one less. Games that swap the courts show 11 as "11" and 12 as "10"; 13 stays
    // "12".
    if (CardStyle::isSpanish(style)) {
        const bool swapped = GameTraits::of(gameType).swapsSpanishCourts;
        if (n == 11) return swapped ? "11" : "10";
        if (n == 12) return swapped ? "10" : "11";
        if (n == 13) return "12";
        return std::to_string(n);
    }
    const bool french =
        ResourceBundle::getUserPreferredLocale() == "_fr_FR" || GameTraits::of(gameType).frenchCourtLetters;
    if (n == 1) return "A";
    if (n == 11) return french ? "V" : "J";
    if (n == 12) return french ? "D" : "Q";
    if (n == 13) return french ? "R" : "K";
    return std::to_string(n);
}

// Puts a code on the card and redraws its face for the style. A refused code returns false before
// anything is touched. After that the order matters: style and deck letter first, then suit and
// number, then the text, which depends on both, and last the clips.
bool Card::setValue(const std::string& code, const std::optional<std::string>& style) {
    if (!isCardCode(code)) {
        cardLog().error("Refused card code \"{}\": not a card code; the card keeps {}", code,
                        value_.empty() ? std::string("no code") : value_);
        return false;
    }
    CardParts& p = *parts_;
    const bool oneDeck = GameType::hasOneDeck(gameType_);

    // The style: the given one, else the stored choice, else the game's fallback.
    std::optional<std::string> chosen = style ? style : storedStyle();
    std::string s;
    // An empty style passed by the caller also skips this block and gets the game's fallback; the
    // stored choice is read only when no style is passed at all.
    if (chosen && !chosen->empty()) {
        s = *chosen;
        // The letter is taken off before upper-casing, because its case helps to tell a deck
        // letter from the end of a name.
        if (oneDeck) s = takeDeckLetter(s, false);
        s = CardStyle::upper(s);
    }
    if (s.empty()) s = CardStyle::fallbackFor(gameType_);
    cardTypeRegister_ = s;
    // With several decks the back colour comes from the code: "c07b" sets b. A three-character
    // code leaves the colour as it was.
    if (!oneDeck && code.size() > 3) deckColor_ = code.substr(3, 1);

    suitLetter_ = code.substr(0, 1);
    const bool jokerSuit = suitLetter_ == "x" || suitLetter_ == "y";
    // A joker suit is a joker whatever its value digits say ("x02" is the plain form of "x00").
    number_ = jokerSuit ? 0 : std::stoi(code.substr(1, 2));
    // Position of the suit in the order o, p, c, e, which the suit clip's frames follow; jokers
    // share 0 with o. For c it is 2, so the suit clip goes to frame 3 in the French style and to
    // 16 in the Spanish.
    int offset = suitLetter_ == "p" ? 1 : suitLetter_ == "c" ? 2 : suitLetter_ == "e" ? 3 : 0;
    const bool red = CardArt::isRed(suitLetter_);
    const uint32_t color = red ? CardArt::TEXT_RED : CardArt::TEXT_BLACK;
    const std::string text = valueText();
    const CardStyle::Face face = CardStyle::faceOf(s);
    const bool modern = GameTraits::of(gameType_).cardFrame.modernFaces;
    const bool joker = number_ == 0;
    const std::string colorName = red ? "red" : "black";

    // The four branches are tried in order. Big-value frames come first, then frames that are
    // modern whatever the style, then games with modern faces in a modern or the traditional deck.
    // Jokers of those games and everything else take the last one.
    if (p.frame.bigValue) {
        offset += 8;
        setText(p.valueTxt, "");
        if (p.valueTxt3) {
            gotoLabel(p.valueTxt3.get(), suitLetter_);
            setText(p.valueTxt3->getChild<pf::TextField>("valueTxt2"), text);
        }
        setText(p.valueTxt2, "");
        show(p.valueTxt2, false);
        show(p.smallSuit, false);
    } else if (p.frame.alwaysModern) {
        gotoLabel(p.valorBuraco.get(), std::to_string(number_) + "_" + colorName);
        gotoLabel(p.naipeBuraco.get(), suitLetter_);
        gotoLabel(p.naipeSolitaire.get(), suitLetter_);
    } else if (modern && CardStyle::isModern(s) && !joker) {
        gotoLabel(p.valorBuraco.get(), std::to_string(number_) + "_" + colorName);
        gotoLabel(p.naipeBuraco.get(), suitLetter_);
    } else if (modern && s == TRADICIONAL && !joker) {
        if (p.valorBuraco) {
            // The value 10 has a frame of its own, with a field named "glyph" in place of
            // "valueTxt". The field is looked up after the jump, because the two frames hold
            // different ones.
            if (text == "10") {
                gotoLabel(p.valorBuraco.get(), "old10");
                if (auto glyph = p.valorBuraco->getChild<pf::TextField>("glyph")) glyph->setTextColor(color);
            } else {
                gotoLabel(p.valorBuraco.get(), "old");
                if (auto t = p.valorBuraco->getChild<pf::TextField>("valueTxt")) {
                    t->setText(text);
                    t->setTextColor(color);
                }
            }
        }
        if (p.naipeBuraco) gotoLabel(p.naipeBuraco.get(), "old_" + suitLetter_);
    } else {
        // The clips of the modern face are hidden here, or they would stay over the plain one when
        // a card changes style.
        if (p.valueTxt) p.valueTxt->setTextColor(color);
        show(p.smallSuit, false);
        show(p.valorBuraco, false);
        show(p.naipeBuraco, false);
        if (face == CardStyle::Face::Spanish) {
            // Exactly one of the two value fields holds text, or neither for Napolitan pictures.
            // changeCardType relies on this to see which kind of face is showing.
            setText(p.valueTxt, "");
            setText(p.espanholValueTxt, text);
            if (p.espanholValueTxt)
                p.espanholValueTxt->setTextColor(CardSuitArt::color(CardSuitArt::Set::Spanish, suitLetter_));
        } else if (face == CardStyle::Face::Napolitan) {
            setText(p.valueTxt, "");
            setText(p.espanholValueTxt, "");
        } else {
            setText(p.valueTxt, text);
            setText(p.espanholValueTxt, "");
        }
    }

    if (p.suit) {
        if (face == CardStyle::Face::Spanish)
            p.suit->gotoAndStop(offset + 14);
        else if (face == CardStyle::Face::Napolitan)
            p.suit->gotoAndStop(22);
        else
            p.suit->gotoAndStop(offset + 1);
        // Looked up only after the suit clip has moved to its frame. Numbers without a picture of
        // their own go back to frame 1, so a reused card does not keep the last one.
        if (auto naipe = p.suit->getChild<pf::MovieClip>("naipe")) {
            const int n = number_;
            if (n == 1 || n == 7 || n == 9 || n == 11 || n == 12 || n == 13)
                gotoLabel(naipe.get(), "n" + std::to_string(n));
            else
                naipe->gotoAndStop(1);
        }
    }

    value_ = code;
    showCard(true);
    const bool cardMaker = face == CardStyle::Face::CardMaker;
    if (cardMaker) show(p.card->getChildByName("selectfx"), false);
    // The mark has frames 1 to 3 for ordinary decks and the same three at 4 to 6 for the TARVO
    // ones. Frame 2 becomes 5 and back again; the tests on f keep a repeated call from shifting it
    // twice.
    if (p.cardMeldMark && p.cardMeldMark->visible()) {
        const int f = p.cardMeldMark->currentFrame();
        if (s.find("TARVO") != std::string::npos) {
            if (f <= 3) p.cardMeldMark->gotoAndStop(f + 3);
        } else if (f > 3) {
            p.cardMeldMark->gotoAndStop(f - 3);
        }
    }
    setHitArea(p.hitbox);
    return true;
}

// Changes the deck style of a card in place. The value text and suit frame are first carried over
// between the French and Spanish fields, then setValue redraws the face if the card has a code.
void Card::changeCardType(const std::string& styleIn) {
    std::string s = styleIn;
    if (GameType::hasOneDeck(gameType_)) s = takeDeckLetter(s, true);
    s = CardStyle::upper(s);
    CardParts& p = *parts_;
    const CardStyle::Face face = CardStyle::faceOf(s);
    if (face == CardStyle::Face::Spanish) {
        if (p.valueTxt && !p.valueTxt->text().empty()) {
            setText(p.espanholValueTxt, p.valueTxt->text());
            show(p.espanholValueTxt, true);
            show(p.valueTxt, false);
            // Frames 1 to 4 are the French suits and 14 to 17 the Spanish ones in the same order,
            // so 13 leads from one to the other. Higher frames, such as those of the big-value
            // cards, are left alone.
            if (p.suit && p.suit->currentFrame() <= 4) p.suit->gotoAndStop(p.suit->currentFrame() + 13);
        }
    } else if (face != CardStyle::Face::Napolitan) {
        if (face == CardStyle::Face::CardMaker) {
            cardTypeRegister_ = s;
            showCardMakerPicture();
        } else if (p.espanholValueTxt && !p.espanholValueTxt->text().empty()) {
            setText(p.valueTxt, p.espanholValueTxt->text());
            if (p.suit && p.suit->currentFrame() >= 14 && p.suit->currentFrame() <= 17)
                p.suit->gotoAndStop(p.suit->currentFrame() - 13);
        }
    }
    if (face != CardStyle::Face::CardMaker) placeWinningMark(false);
    // The deck letter is already off, and setValue does not cut again: "VEXAb" arrives as "VEXA",
    // which is kept whole, so deckColor_ stays b.
    if (!value_.empty()) setValue(value_, s);
    cardTypeRegister_ = s;
}

std::string Card::getSuit() const {
    return value_.substr(0, 1);
}

std::string Card::getNumber() const {
    // The digits as written in the code, so "c07" gives "07" and a joker "x02" gives "02" although
    // number_ is 0. The length test keeps substr from throwing on a card with no code.
    return value_.size() >= 3 ? value_.substr(1, 2) : std::string();
}

// The number after the deck letter: "e01a25" gives 2, then 2 * 10 + 5 = 25. Codes of three or four
// characters weigh 0.
int Card::getWeight() const {
    if (value_.size() <= 4) return 0;
    int w = 0;
    for (size_t i = 4; i < value_.size() && isDigit(value_[i]); ++i) w = w * 10 + (value_[i] - '0');
    return w;
}

}  // namespace zt
