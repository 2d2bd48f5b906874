// The Buraco family table's stock and new-meld taps, its handling of refused
// plays and the tip that explains how the card taken from a closed pile must
// be joined.
#include <array>

#include "buraco/BuracoGameScreen.h"
#include "game/GameType.h"
#include "graphics/cards/Card.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/value/Value.h"

namespace zt {

namespace {

/// The surface's lower rail: taps below it are not meant for the melds.
constexpr double kTableTapLimitY = 1500;

int valueOf(const std::string& value) {
    if (value.size() != 2 || value[0] < '0' || value[0] > '9' || value[1] < '0' || value[1] > '9') return -1;
    return (value[0] - '0') * 10 + (value[1] - '0');
}

std::string rankOf(int v) {
    static const std::array<const char*, 14> ranks = {"",  "A", "2", "3",  "4", "5", "6",
                                                      "7", "8", "9", "10", "J", "Q", "K"};
    return v >= 1 && v <= 13 ? ranks[static_cast<size_t>(v)] : "";
}

}  // namespace

bool BuracoGameScreen::isClosedPile(const std::string& t) {
    return t == GameType::TRANCA || t == GameType::TRANCAMANO || t == GameType::BURACOFECHADO ||
           t == GameType::BURACOFECHADOSUJO || t == GameType::BURACOFECHADOSEMTRINCA ||
           t == GameType::BURACOFECHADOSEMTRINCAMANO || t == GameType::BURACOJUSTIFICADOMANO;
}

bool BuracoGameScreen::allowsTrincas(const std::string& t) {
    return t == GameType::TRANCA || t == GameType::TRANCAMANO || t == GameType::BURACOFECHADO ||
           t == GameType::BURACOFECHADOSUJO || t == GameType::VEXABURACO || t == GameType::VEXABURACOMANO;
}

void BuracoGameScreen::armStockAndPile() {
    if (stockArmed || !gameScreen) return;
    stockArmed = true;
    if (auto deck = std::dynamic_pointer_cast<pf::Sprite>(gameScreen->getChildByName("deck_area"))) {
        deck->setButtonMode(true);
        deck->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { onStockTap(&e); }, owner());
    }
    if (auto pile = gameScreen->getChildByName("discard_area")) {
        // Above every card view, so the pile's gestures are never covered.
        gameScreen->removeChild(pile);
        scoreboardLayer->addChild(pile);
        if (auto s = std::dynamic_pointer_cast<pf::Sprite>(pile)) s->setButtonMode(true);
        armPileGestures(pile);
    }
}

void BuracoGameScreen::onStockTap(pf::MouseEvent* e) {
    if (!isMyTurn()) {
        errorMessage(getString("notyourturn"));
        return;
    }
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    propagateMethod("onPlay", pf::List::make({pf::Value("BUY")}));
    cancelHowToBuyMessage();
}

void BuracoGameScreen::onTableTap(pf::MouseEvent* e) {
    if (!hasGameBegan()) return;
    if (e && e->localY > kTableTapLimitY) return;
    showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    onPlayCard();
}

void BuracoGameScreen::errorMessage(const std::string& msg, pf::TimelinePtr timeline) {
    (void)timeline;
    bool handled = false;
    const std::string tip = justificationTip(msg, handled);
    if (handled) return;
    if (!tip.empty()) {
        GameScreen::errorMessage(tip);
        colourJustificationTip(tip);
        return;
    }
    GameScreen::errorMessage(msg);
    cancelHowToBuyMessage();
}

std::string BuracoGameScreen::justificationTip(const std::string& msg, bool& handled) {
    handled = false;
    if (!isClosedPile() || (msg != getString("invalidPlay") && msg != getString("invalidgame"))) return "";
    int highlighted = 0;
    std::string toJustify;
    bool hasTwo = false, hasJoker = false;
    for (const auto& c : handOf("SOUTH")) {
        if (!c) continue;
        const std::string v = c->getNumber();
        if (c->highlight3()) {
            ++highlighted;
            toJustify = c->value();
        }
        if (v == "02") hasTwo = true;
        if (v == "00") hasJoker = true;
        if (isTranca() && c->selected() && v == "03" && (c->getSuit() == "p" || c->getSuit() == "e")) {
            GameScreen::errorMessage(getString("black3"));
            handled = true;
            return "";
        }
    }
    if (!boughtThisTurnDiscard || highlighted != 1 || toJustify.size() < 3) return "";
    const std::string value = toJustify.substr(1, 2);
    std::string tip;
    // The red pieces by their ranges in the shown text's units, for the message dialog.
    justificationRedRanges.clear();
    const auto add = [&](const std::string& piece, bool red = false) {
        const int from = static_cast<int>(pf::utf16Length(tip));
        tip += piece;
        if (red && !piece.empty())
            justificationRedRanges.emplace_back(from, static_cast<int>(pf::utf16Length(tip)));
    };
    add(getString("youNeedToJustify") + " ");
    add(getCardTextForHumans(toJustify), true);
    add(", " + getString("youCanMakeNewMelds") + " ");
    if (value == "00") {
        add(getString(allowsTrincas() ? "youCanMakeSequencesTrincasJoker" : "youCanMakeSequencesJoker") +
            " ");
    } else if (allowsTrincas() && value != "02") {
        add(getString("youCanMakeSequences") + " ");
        add(getSequenciaExemplo(value), true);
        add(", " + getString("orTrincasLike") + " ");
        add(getTrincaExemplo(value), true);
        add(". ");
    } else {
        add(getString("youCanMakeOnlySequences") + " ");
        add(getSequenciaExemplo(value), true);
        add(". ");
    }
    if (value == "02") {
        add(getString("theNumberConcat") + " ");
        add("2", true);
        add(" " + getString("the2IsAlsoAJoker"));
    } else if (hasTwo) {
        add(getString("dontForgetTheCard") + " ");
        add("2", true);
        add(", " + getString("whichCanBeUsedAsJoker"));
    } else if (value != "00" && hasJoker) {
        add(getString("dontForgetTheCard") + " ");
        add("Joker", true);
        add(", " + getString("whichIsAJoker"));
    }
    return tip;
}

void BuracoGameScreen::colourJustificationTip(const std::string& tip) {
    // Only a tip too long for the message strip goes to the message dialog, where it is coloured.
    if (pf::utf16Length(tip) <= 75 || !DialogKit::msgOverlay) return;
    auto field = DialogKit::msgOverlay->textField("msg");
    if (!field) return;
    pf::TextFormat red;
    red.color = kJustifyRed;
    for (const auto& [from, to] : justificationRedRanges)
        if (from < field->length()) field->setTextFormat(red, from, std::min(to, field->length()));
}

std::string BuracoGameScreen::getSequenciaExemplo(const std::string& value) const {
    const int v = valueOf(value);
    if (v == 4 && (gameType == GameType::TRANCA || gameType == GameType::TRANCAMANO)) return "4 5 6";
    switch (v) {
        case 1:
        case 13:
            return "Q K A";
        case 10:
            return "9 10 J";
        case 11:
            return "10 J Q";
        case 12:
            return "J Q K";
        default:
            break;
    }
    if (v < 2 || v > 9) return "";
    return rankOf(v - 1) + " " + rankOf(v) + " " + rankOf(v + 1);
}

std::string BuracoGameScreen::getTrincaExemplo(const std::string& value) {
    const int v = valueOf(value);
    const std::string rank = v == 1 || v >= 10 ? rankOf(v) : (value.size() == 2 ? value.substr(1) : "");
    if (rank.empty()) return "";
    return rank + " " + rank + " " + rank;
}

std::string BuracoGameScreen::getCardTextForHumans(const std::string& cardId) {
    if (cardId.size() < 3) return cardId;
    const std::string value = cardId.substr(1, 2);
    if (value == "00") return "Joker";
    const char suit = cardId[0];
    const char* suitKey = suit == 'c'   ? "heartsSuit"
                          : suit == 'e' ? "spadesSuit"
                          : suit == 'o' ? "diamondsSuit"
                          : suit == 'p' ? "clubsSuit"
                                        : nullptr;
    const std::string rank = rankOf(valueOf(value));
    if (!suitKey || rank.empty()) return cardId;
    return rank + " " + getString("of") + " " + getString(suitKey);
}

}  // namespace zt
