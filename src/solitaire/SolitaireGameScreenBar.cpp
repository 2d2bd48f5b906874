// The solitaire table's running figures (time, moves, points, errors, undos) and the controls' fades.
#include "connection/DIVUSharedController.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"

namespace zt {

namespace {

// A null parent, a parent that is no container, and a missing or non-text child all end here
// without effect, so callers can pass a lookup's result unchecked.
void writeText(const pf::DisplayObjectPtr& parent, const std::string& name, const std::string& text) {
    auto container = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    if (!container) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(container->getChildByName(name))) t->setText(text);
}

/// A figure floating from its spot: it fades in over 0.3 s, rises over 1 s from 0.3 s and fades out
/// over 0.3 s from 1.3 s; a float still running starts again.
void floatFigure(pf::TextField& label, const std::string& text, pf::Point spot, pf::Owner& owner) {
    // A run lasts 1.6 s in all. Without this, its delayed rise and fade-out would go on driving y
    // and alpha against the new run's tweens.
    pf::Tween::killTweensOf(label);
    label.setText(text);
    label.setX(spot.x);
    label.setY(spot.y);
    label.setAlpha(0);
    pf::Tween::to(label, 0.3, {{"alpha", 1}}, {.owner = owner});
    pf::Tween::to(label, 1, {{"y", spot.y - SolitaireClips::FIGURE_RISE}}, {.delay = 0.3, .owner = owner});
    pf::Tween::to(label, 0.3, {{"alpha", 0}}, {.delay = 1.3, .owner = owner});
}

}  // namespace

void SolitaireGameScreen::setTime(const std::string& time) {
    timeBar = time;
    writeText(getObj(isDuel ? "duel_header" : "bar"), "timer", time);
}

void SolitaireGameScreen::setMoves(int count) {
    movesBar = count;
    if (!isDuel) {
        writeText(getObj("bar"), "moves", std::to_string(count));
        return;
    }
    // A duel shows the player's own count on the blue side; setRedMoves fills the other side.
    writeText(getObj("duel_header"), "blue_moves", std::to_string(count));
    // Unless the duel is local, the count also goes out under gameId as one text, kind and figure
    // parted by a semicolon: 12 moves give "moves;12".
    if (!isLocalDuel)
        if (auto* c = DIVUSharedController::getInstance())
            c->propagateMethod("SolitaireManager.sendSolitaireGameAction",
                               {pf::Value(gameId), pf::Value("moves;" + std::to_string(count))});
}

void SolitaireGameScreen::setRedMoves(int count) {
    redMoves = count;
    writeText(getObj("duel_header"), "red_moves", std::to_string(count));
}

void SolitaireGameScreen::setPoints(int points, int changeQuantity) {
    if (isDuel) return;
    pointsBar = points;
    auto bar = getObjAs<pf::DisplayObjectContainer>("bar");
    writeText(bar, "pts", std::to_string(points));
    // The total is already written by now, so a change of 0 updates the figure without floating a
    // label.
    if (changeQuantity == 0 || !bar) return;
    // Two labels take turns, so a second loss soon after the first floats beside it instead of
    // cutting it short. changeQuantity is the size of the loss: 5 floats as "-5".
    auto label = std::dynamic_pointer_cast<pf::TextField>(
        bar->getChildByName("pts_anim" + std::to_string(animToUse_)));
    animToUse_ = animToUse_ == 1 ? 2 : 1;
    if (label)
        floatFigure(*label, "-" + std::to_string(changeQuantity),
                    SolitaireClips::pointsLabelSpot(isLandscape()), owner());
}

void SolitaireGameScreen::setMistakes(int count) {
    // Tested before the store, so in a duel or without a bar mistakesBar keeps its last value.
    if (isDuel || !getObj("bar")) return;
    mistakesBar = count;
    writeText(getObj("bar"), "mistakes", std::to_string(count));
}

void SolitaireGameScreen::setUndoMark(int count) {
    forceUpdateCoins();
    auto undo = getObjAs<pf::DisplayObjectContainer>("undo");
    if (!undo) return;
    auto counter = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(undo->getChildByName("counter"));
    if (isDuel) {
        if (counter) counter->setVisible(false);
        return;
    }
    const bool coins = shouldBuyPowerup(undoCost);
    // With 2 undos left the counter shows 2 and both price marks hide; at 0 the counter hides and
    // exactly one mark shows, cash_bg when shouldBuyPowerup accepts the cost, ad_mark otherwise.
    if (counter) counter->setVisible(count > 0);
    writeText(counter, "num", std::to_string(count));
    if (auto cash = undo->getChildByName("cash_bg")) cash->setVisible(count <= 0 && coins);
    if (auto ad = undo->getChildByName("ad_mark")) ad->setVisible(count <= 0 && !coins);
    // The vip mark is only ever hidden here; at 0 it stays as it was.
    if (count > 0)
        if (auto vip = undo->getChildByName("vip")) vip->setVisible(false);
}

void SolitaireGameScreen::animateUndoText() {
    auto bar = getObjAs<pf::DisplayObjectContainer>("bar");
    auto label = bar ? bar->getChild<pf::TextField>("moves_anim") : nullptr;
    if (label) floatFigure(*label, "+1", SolitaireClips::undoLabelSpot(isLandscape()), owner());
}

void SolitaireGameScreen::animateElementsVisibility(bool visible, bool endGame) {
    const double alpha = visible ? 1 : 0;
    std::vector<std::string> names = {"undo", "restart", "surrender", "dica", "unlock"};
    // At the end of a deal only the buttons above fade; the bar, the avatar, the stock and the
    // foundation marks keep their alpha.
    if (!endGame) {
        if (!isDuel) names.insert(names.end(), {"avatar_img", "bar"});
        names.insert(names.end(), {"deckmark", "btncards"});
        for (const auto& s : suits) names.push_back("house" + s);
    }
    for (const auto& name : names)
        if (auto o = getObj(name)) pf::Tween::to(*o, 0.4, {{"alpha", alpha}}, {.owner = owner()});
}

}  // namespace zt
