#include "graphics/cards/Card.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/cards/CardArt.h"
#include "graphics/cards/CardPartArt.h"
#include "graphics/cards/CardServices.h"
#include "graphics/cards/CardStyle.h"
#include "graphics/cards/CardSuitArt.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

Logger& log() {
    return Logger::getLogger("graphics::Card");
}

/// Goes to the label when the clip has it; otherwise the clip stays where it is.
bool gotoLabel(pf::MovieClip* clip, const std::string& label) {
    if (!clip || clip->frameOfLabel(label) == 0) return false;
    clip->gotoAndStop(label);
    return true;
}

void setText(const pf::TextFieldPtr& tf, const std::string& text) {
    if (tf) tf->setText(text);
}

/// Plays a clip from a frame to its last at a frame rate of its own, on the card's clock.
void playRun(pf::MovieClip* clip, int from, double fps, pf::OwnerRef owner) {
    if (!clip) return;
    clip->gotoAndStop(from);
    const int last = clip->totalFrames();
    if (last <= from) return;
    pf::TweenVars v;
    v.ease = pf::Ease::linear;
    v.owner = owner;
    pf::Tween::to(*clip, (last - from) / fps, {{"frame", static_cast<double>(last)}}, v);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

Card::Card(const std::optional<std::string>& gameType) {
    setTotalFrames(13);
    int frame = 3;
    for (const auto& family : CardStyle::families()) addLabel(family, frame++);
    stop();
    // A card made for a game builds only its family's parts.
    if (!gameType) useParts("");
    if (gameType) {
        try {
            setGameType(*gameType);
        } catch (const std::exception&) {
            log().error("Error setting game type to card: {}", *gameType);
            if (!parts_) useParts("");
        }
        if (parts_->suit) parts_->suit->stop();
        if (parts_->card) parts_->card->stop();
        pulsePlayed_ = false;
        trickPlayed_ = false;
    }
}

Card::~Card() = default;

bool Card::supportsRotation() {
    return !DeviceID::isAndroid();
}

std::string Card::getCardName(const std::string& style, bool cardMakerEdition) {
    std::string key = CardStyle::lower(style);
    if (cardMakerEdition && CardStyle::upper(style) == TRADICIONAL) key = "simplificado";
    return ResourceBundle::get(key + "_card");
}

bool Card::cardTypeExists(const std::string& style) {
    return CardStyle::exists(style);
}

bool Card::isCardCode(const std::string& code) {
    if (code.size() != 3 && code.size() != 4 && code.size() != 6) return false;
    const char s = code[0];
    const bool jokerSuit = s == 'x' || s == 'y';
    if (!jokerSuit && s != 'c' && s != 'o' && s != 'p' && s != 'e') return false;
    if (!isDigit(code[1]) || !isDigit(code[2])) return false;
    const int value = (code[1] - '0') * 10 + (code[2] - '0');
    if (value > 13 || (!jokerSuit && value == 0)) return false;
    if (code.size() >= 4 && code[3] != 'a' && code[3] != 'b') return false;
    if (code.size() == 6 && (!isDigit(code[4]) || !isDigit(code[5]))) return false;
    return true;
}

void Card::setGameType(const std::string& gameType) {
    gameType_ = CardStyle::upper(gameType);
    const std::string family = CardStyle::familyOf(gameType_);
    if (family.empty())
        gotoAndStop(2);
    else
        gotoAndStop(family);
    useParts(family);
    show(parts_->forzado, false);
}

void Card::useParts(const std::string& family) {
    if (parts_ && parts_->family == family) return;
    if (parts_) detach(*parts_);
    auto& slot = layouts_[family];
    if (!slot) slot = CardParts::build(family);
    parts_ = slot;
    attach(*parts_);
}

void Card::attach(const CardParts& parts) {
    bool groupAdded = false;
    for (const auto& d : parts.all()) {
        if (parts.flipGroup && d->parent() == parts.flipGroup.get()) {
            if (!groupAdded) addChild(parts.flipGroup);
            groupAdded = true;
            continue;
        }
        addChild(d);
    }
}

void Card::detach(const CardParts& parts) {
    for (const auto& d : parts.all())
        if (d->parent() == this) removeChild(d.get());
    if (parts.flipGroup && parts.flipGroup->parent() == this) removeChild(parts.flipGroup.get());
}

std::optional<std::string> Card::storedStyle() const {
    std::string key = "cardType_" + gameType_;
    if (auto user = DIVUUser::getInstance()) key += user->alias;
    pf::Value stored = Register::getInstance().getValue(key);
    if (stored.isNullish()) return std::nullopt;
    std::string text = stored.toText();
    if (text.empty()) return std::nullopt;
    return text;
}

std::string Card::takeDeckLetter(std::string style, bool upperToo) {
    if (style.empty()) return style;
    const char last = style.back();
    const char lowerLast = static_cast<char>(std::tolower(static_cast<unsigned char>(last)));
    // A style change in a single-deck game always takes the back colour from the last letter.
    if (upperToo) deckColor_ = std::string(1, lowerLast);
    const bool letter = last == 'a' || last == 'b' || (upperToo && (last == 'A' || last == 'B'));
    if (!letter) return style;
    const std::string rest = style.substr(0, style.size() - 1);
    // "VEXA" ends in its own A: the letter is a deck letter only when what stays is a style.
    const std::string whole = CardStyle::upper(style), cut = CardStyle::upper(rest);
    if (CardStyle::faceOf(whole) != CardStyle::Face::Unknown &&
        CardStyle::faceOf(cut) == CardStyle::Face::Unknown)
        return style;
    if (!upperToo) deckColor_ = std::string(1, last);
    return rest;
}

std::string Card::valueText() const {
    const int n = number_;
    if (CardStyle::isSpanish(cardTypeRegister_)) {
        const bool truco = GameType::isTrucoFamily(gameType_);
        if (n == 11) return truco ? "11" : "10";
        if (n == 12) return truco ? "10" : "11";
        if (n == 13) return "12";
        return std::to_string(n);
    }
    const bool french = ResourceBundle::getUserPreferredLocale() == "_fr_FR" || gameType_ == "BELOTE";
    if (n == 1) return "A";
    if (n == 11) return french ? "V" : "J";
    if (n == 12) return french ? "D" : "Q";
    if (n == 13) return french ? "R" : "K";
    return std::to_string(n);
}

bool Card::setValue(const std::string& code, const std::optional<std::string>& style) {
    if (!isCardCode(code)) {
        log().error("Refused card code \"{}\": not a card code; the card keeps {}", code,
                    value_.empty() ? std::string("no code") : value_);
        return false;
    }
    CardParts& p = *parts_;
    const bool oneDeck = GameType::hasOneDeck(gameType_);

    // The style: the given one, else the stored choice, else the game's fallback.
    std::optional<std::string> chosen = style ? style : storedStyle();
    std::string s;
    if (chosen && !chosen->empty()) {
        s = *chosen;
        if (oneDeck) s = takeDeckLetter(s, false);
        s = CardStyle::upper(s);
    }
    if (s.empty()) s = CardStyle::fallbackFor(gameType_);
    cardTypeRegister_ = s;
    if (!oneDeck && code.size() > 3) deckColor_ = code.substr(3, 1);

    suitLetter_ = code.substr(0, 1);
    const bool jokerSuit = suitLetter_ == "x" || suitLetter_ == "y";
    // A joker suit is a joker whatever its value digits say ("x02" is the plain form of "x00").
    number_ = jokerSuit ? 0 : std::stoi(code.substr(1, 2));
    int offset = suitLetter_ == "p" ? 1 : suitLetter_ == "c" ? 2 : suitLetter_ == "e" ? 3 : 0;
    const bool red = CardArt::isRed(suitLetter_);
    const uint32_t color = red ? CardArt::TEXT_RED : CardArt::TEXT_BLACK;
    const std::string text = valueText();
    const CardStyle::Face face = CardStyle::faceOf(s);
    const bool buraco = GameType::isBuracoFamily(gameType_);
    const bool joker = number_ == 0;
    const std::string colorName = red ? "red" : "black";

    if (p.family == "maumau") {
        offset += 8;
        setText(p.valueTxt, "");
        if (p.valueTxt3) {
            gotoLabel(p.valueTxt3.get(), suitLetter_);
            setText(p.valueTxt3->getChild<pf::TextField>("valueTxt2"), text);
        }
        setText(p.valueTxt2, "");
        show(p.valueTxt2, false);
        show(p.smallSuit, false);
    } else if (p.family == "solitaire") {
        gotoLabel(p.valorBuraco.get(), std::to_string(number_) + "_" + colorName);
        gotoLabel(p.naipeBuraco.get(), suitLetter_);
        gotoLabel(p.naipeSolitaire.get(), suitLetter_);
    } else if (buraco && CardStyle::isModern(s) && !joker) {
        gotoLabel(p.valorBuraco.get(), std::to_string(number_) + "_" + colorName);
        gotoLabel(p.naipeBuraco.get(), suitLetter_);
    } else if (buraco && s == TRADICIONAL && !joker) {
        if (p.valorBuraco) {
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
        if (p.naipeBuraco) {
            gotoLabel(p.naipeBuraco.get(), "old");
            gotoLabel(p.naipeBuraco->getChild<pf::MovieClip>("suit").get(), suitLetter_);
        }
    } else {
        if (p.valueTxt) p.valueTxt->setTextColor(color);
        show(p.smallSuit, false);
        show(p.valorBuraco, false);
        show(p.naipeBuraco, false);
        if (face == CardStyle::Face::Spanish) {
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
    if (!value_.empty()) setValue(value_, s);
    cardTypeRegister_ = s;
}

void Card::showCard(bool animate) {
    if (fliped_ != lastFlip_ && animate)
        flip();
    else
        drawSide();
    lastFlip_ = fliped_;
}

void Card::showBackside() {
    fliped_ = true;
    showCard(true);
}

void Card::setFliped(bool v) {
    fliped_ = v;
    showCard(true);
}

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

void Card::hideSuitValue() {
    const CardParts& p = *parts_;
    for (const pf::DisplayObjectPtr& d :
         std::vector<pf::DisplayObjectPtr>{p.suit, p.smallSuit, p.valueTxt, p.espanholValueTxt, p.valueTxt2,
                                           p.valueTxt3, p.valorBuraco, p.naipeBuraco, p.naipeSolitaire})
        show(d, false);
}

void Card::drawFront() {
    CardParts& p = *parts_;
    const std::string& s = cardTypeRegister_;
    CardStyle::Face face = CardStyle::faceOf(s);
    const bool maumau = p.family == "maumau";
    const bool buraco = GameType::isBuracoFamily(gameType_);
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
        if (number_ == 0 && !suitLetter_.empty()) {
            CardPartArt::finishJoker(p.joker);
            show(p.joker, true);
            hideAll({p.suit, p.smallSuit, p.valueTxt, p.espanholValueTxt, p.valueTxt2, p.valueTxt3,
                     p.valorBuraco, p.naipeBuraco, p.naipeSolitaire});
        } else {
            hideAll({p.joker, p.smallSuit, p.valueTxt2, p.valueTxt3, p.espanholValueTxt});
            // An unknown style keeps the plain value text and suit picture, also at Buraco tables.
            if (face == CardStyle::Face::French && (buraco || p.family == "solitaire")) {
                hideAll({p.suit, p.valueTxt});
                show(p.valorBuraco, !suitLetter_.empty());
                show(p.naipeBuraco, !suitLetter_.empty());
                show(p.naipeSolitaire, p.family == "solitaire" && !suitLetter_.empty());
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

        if (highlight_[1] && body->currentFrame() == CardBody::HIGHLIGHT2) p.card->estrelas()->gotoAndPlay(1);
        if (highlight_[4] && !pulsePlayed_ && body->currentFrame() == CardBody::HIGHLIGHT5) {
            pulsePlayed_ = true;
            playRun(p.card->pulse().get(), 1, 12, owner());
        }
        if (trick && !trickPlayed_) {
            trickPlayed_ = true;
            playTrickEffect();
        }
        show(p.shadefx, highlightShade_);
        if (highlightShade_) toFront(p.shadefx);
        show(p.errorHighlight, highlightError_);
        if (highlightError_) toFront(p.errorHighlight);
    }
    show(p.help, false);
}

void Card::showCardMakerPicture() {
    if (suitLetter_.empty()) return;
    CardParts& p = *parts_;
    pf::MovieClip* body = p.card.get();
    if (!gotoLabel(body, CardStyle::lower(cardTypeRegister_) + "_" + CardBody::suitName(suitLetter_))) return;
    if (number_ != 0) {
        int shown = number_;
        if (cardTypeRegister_ == TARVO_ESPANHOL && GameType::isTrucoFamily(gameType_)) {
            if (shown == 11)
                shown = 12;
            else if (shown == 12)
                shown = 11;
        }
        body->gotoAndStop(body->currentFrame() + shown - 1);
    }
    placeWinningMark(true);
    show(body->getChildByName("selectfx"), selected_);
}

void Card::showNapolitanPicture() {
    CardParts& p = *parts_;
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
    const bool deckB = deckColor_ == "b";
    const bool cardMaker = CardStyle::isCardMaker(s);
    pf::MovieClip* body = p.card.get();
    if (CardStyle::hasLabelledBack(s)) {
        // The card maker's backs are crossed: deck a shows the frame ending "_b".
        const bool showB = cardMaker ? !deckB : deckB;
        gotoLabel(body, CardStyle::lower(s) + (showB ? "_b" : "_a"));
    } else {
        body->gotoAndStop(deckB ? CardBody::BACK_B : CardBody::BACK_A);
    }
    show(p.shadow, !cardMaker);
    show(body->getChildByName("highlight"), selected_ || highlight_[0]);
    show(p.shadefx, highlightShade_);
    if (highlightShade_) toFront(p.shadefx);
    show(p.errorHighlight, highlightError_);
    if (highlightError_) toFront(p.errorHighlight);
}

void Card::flip() {
    CardParts& p = *parts_;
    if (!p.flipGroup) {
        auto group = std::make_shared<pf::Sprite>();
        group->setName("flipGroup");
        auto face = p.faceParts();
        // The group takes the place of the lowest face part, so the marks stay above it.
        int at = numChildren();
        for (const auto& d : face) {
            const int i = getChildIndex(d);
            if (i >= 0) at = std::min(at, i);
        }
        addChildAt(group, at);
        for (const auto& d : face) group->addChild(d);
        p.flipGroup = group;
        p.flipScale = group->scaleX();
    }
    const bool cardMaker = CardStyle::isCardMaker(cardTypeRegister_);
    if (value_.empty() || !stage() || !CardServices::extraAnimation()) {
        drawSide();
    } else {
        auto group = p.flipGroup;
        const double scale = p.flipScale;
        pf::Tween::killTweensOf(*group);
        pf::TweenVars out;
        out.ease = pf::Ease::quadOut;
        out.owner = owner();
        pf::Tween::to(*group, 0.1, {{"scaleX", 0.15}}, out);
        pf::TweenVars later;
        later.owner = owner();
        pf::Tween::delayedCall(
            0.1,
            [this, group, scale] {
                drawSide();
                if (CardStyle::isCardMaker(cardTypeRegister_))
                    show(parts_->card->getChildByName("selectfx"), false);
                pf::TweenVars back;
                back.ease = pf::Ease::quadIn;
                back.owner = owner();
                pf::Tween::to(*group, 0.1, {{"scaleX", scale}}, back);
            },
            later);
    }
    if (cardMaker) show(p.card->getChildByName("selectfx"), false);
}

void Card::playTrickEffect() {
    CardParts& p = *parts_;
    const double turn = 11 - 4 * Random().getNext();
    pf::OwnerRef ref = owner();
    pf::TweenVars at;
    at.owner = ref;
    const bool manilha = vazaManilha_, simples = vazaSimples_, draw = vazaDraw_;
    auto flareClip = p.flare;
    auto win = manilha ? p.vazaWinAnimation : simples ? p.vazaWinSimpleAnimation : nullptr;
    auto tie = p.vazaDrawAnimation;
    pf::Tween::delayedCall(
        0.1,
        [win, flareClip, tie, draw, ref] {
            if (win) {
                playRun(win.get(), 2, 30, ref);
                toFront(flareClip);
                playRun(flareClip.get(), 2, 30, ref);
            } else if (draw) {
                playRun(tie.get(), 2, 30, ref);
            }
        },
        at);
    const double sx = scaleX(), sy = scaleY();
    pf::TweenVars grow;
    grow.owner = ref;
    pf::Tween::to(*this, 0.2, {{"scaleX", sx * 1.1}, {"scaleY", sy * 1.1}, {"rotation", rotation() + turn}},
                  grow);
    if (draw) {
        const double x0 = x();
        const double steps[3][2] = {{0.4, -5}, {0.45, 5}, {0.5, 0}};
        for (const auto& step : steps) {
            pf::TweenVars shake;
            shake.delay = step[0];
            shake.owner = ref;
            pf::Tween::to(*this, 0.05, {{"x", x0 + step[1]}}, shake);
        }
    }
    pf::TweenVars settle;
    settle.delay = 0.7;
    settle.ease = pf::Ease::quadInOut;
    settle.owner = ref;
    pf::Tween::to(*this, 0.3, {{"scaleX", sx}, {"scaleY", sy}}, settle);
}

void Card::setHighlight(bool v) {
    highlight_[0] = v;
    if (!v)
        for (int i = 1; i < 5; ++i) highlight_[i] = false;
    showCard(false);
}

void Card::setLevel(int index, bool v) {
    highlight_[index] = v;
    showCard(false);
}

void Card::setHighlightShade(bool v) {
    highlightShade_ = v;
    showCard(false);
}

void Card::setHighlightError(bool v) {
    highlightError_ = v;
    showCard(false);
}

void Card::setTrickMark(bool& flag, bool v) {
    flag = v;
    showCard(false);
}

void Card::setHighlightVazaWinnerManilha(bool v) {
    setTrickMark(vazaManilha_, v);
}

void Card::setHighlightVazaWinnerSimples(bool v) {
    setTrickMark(vazaSimples_, v);
}

void Card::setHighlightVazaDraw(bool v) {
    setTrickMark(vazaDraw_, v);
}

void Card::startDrag(bool lockCenter, std::optional<pf::Rectangle> bounds) {
    initialDragX_ = x();
    initialDragY_ = y();
    pf::Sprite::startDrag(lockCenter, bounds);
}

pf::DisplayObjectPtr Card::getHitBox() const {
    return parts_->hitbox;
}

void Card::enableShade() {
    show(parts_->card->getChildByName("disablefx"), true);
}

void Card::setForzado(bool v) {
    const CardParts& p = *parts_;
    show(p.forzado, v);
    if (v && p.forzado)
        setText(p.forzado->getChild<pf::TextField>("forzarText"),
                ResourceBundle::get("conquianForzarCardText"));
}

void Card::placeWinningMark(bool cardMaker) {
    if (auto& mark = parts_->beloteWinning) {
        mark->setX(cardMaker ? WINNING_MAKER_X : WINNING_X);
        mark->setY(cardMaker ? WINNING_MAKER_Y : WINNING_Y);
    }
}

void Card::showBelotePts(bool showIt, int pts, bool trunfo, bool winning) {
    CardParts& p = *parts_;
    if (fliped_) {
        show(p.belotePts, false);
        show(p.beloteWinning, false);
        return;
    }
    if (p.belotePts) {
        if (showIt) {
            toFront(p.belotePts);
            if (pts > -1) setText(p.belotePts->getChild<pf::TextField>("pts"), std::to_string(pts));
        }
        show(p.belotePts, showIt && pts > -1);
        p.belotePts->gotoAndStop(trunfo ? "green" : "gray");
    }
    auto& mark = p.beloteWinning;
    if (!mark) return;
    if (showIt) {
        toFront(mark);
        placeWinningMark(cardTypeRegister_ == TARVO_139);
    }
    const bool restsAtOut = mark->currentFrameLabel() == "out" && !mark->isPlaying();
    show(mark, false);
    if (!showIt) return;
    if (winning) {
        if (auto crown = mark->getChild<pf::MovieClip>("crown"))
            crown->gotoAndStop(trunfo ? "green" : "gray");
        if (!restsAtOut) mark->gotoAndPlay("in");
        show(mark, true);
    } else if (restsAtOut) {
        // The exit starts from the rest pose at "out".
        mark->gotoAndPlay(mark->frameOfLabel("out") + 1);
        show(mark, true);
    }
}

void Card::addFeedback() {
    CardServices::addFeedback(*this);
}

std::string Card::getSuit() const {
    return value_.substr(0, 1);
}

std::string Card::getNumber() const {
    return value_.size() >= 3 ? value_.substr(1, 2) : std::string();
}

int Card::getWeight() const {
    if (value_.size() <= 4) return 0;
    int w = 0;
    for (size_t i = 4; i < value_.size() && isDigit(value_[i]); ++i) w = w * 10 + (value_[i] - '0');
    return w;
}

std::shared_ptr<pf::Bitmap> Card::getBitmap() {
    auto data = pf::BitmapData::create(static_cast<int>(CardArt::W), static_cast<int>(CardArt::H), true, 0);
    pf::Matrix m;
    m.translate(CardArt::W / 2, CardArt::H / 2);
    data->draw(*this, m, nullptr, "", nullptr, true);
    pf::Shape corners;
    corners.graphics().beginFill(0x000000);
    corners.graphics().drawRect(0, 0, CardArt::W, CardArt::H);
    corners.graphics().drawRoundRect(0, 0, CardArt::W, CardArt::H, 2 * CardArt::RADIUS);
    corners.graphics().endFill();
    data->draw(corners, pf::Matrix(), nullptr, "erase");
    return std::make_shared<pf::Bitmap>(data, "auto", true);
}

std::string Card::toString() const {
    return value_.empty() ? pf::MovieClip::toString() : value_;
}

void Card::show(const pf::DisplayObjectPtr& part, bool visible) {
    if (part) part->setVisible(visible);
}

void Card::toFront(const pf::DisplayObjectPtr& part) {
    if (!part || !part->parent()) return;
    auto* parent = part->parent();
    parent->setChildIndex(part.get(), parent->numChildren() - 1);
}

}  // namespace zt
