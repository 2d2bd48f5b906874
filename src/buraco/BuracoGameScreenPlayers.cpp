// The players around the Buraco family table once the deal has begun: the
// avatars going to their seats, the other hands' taps that show them enlarged
// with their name banners (the next press on the table only hides them), and
// the line between the two teams' melds.
#include <vector>

#include "buraco/BuracoGameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

const char* const kSeatKeys[] = {"south", "north", "east", "west"};

}  // namespace

void BuracoGameScreen::onTableCompleted() {
    for (const char* s : kSeatKeys) {
        auto avatar = getObj(std::string("avatar_hide_") + s);
        auto rest = getObj(std::string("avatar_off_") + s);
        if (!avatar || !rest) continue;
        pf::Tween::to(*avatar, 0.5,
                      {{"x", rest->x()},
                       {"y", rest->y()},
                       {"rotation", rest->rotation()},
                       {"alpha", rest->alpha()},
                       {"scaleX", rest->scaleX()},
                       {"scaleY", rest->scaleY()}},
                      {.delay = 1, .ease = pf::Ease::linear, .owner = owner()});
    }
    armPlayerStrips();
    showDivider();
    pileView_.showUI();
}

void BuracoGameScreen::armPlayerStrips() {
    if (playerStripsArmed) return;
    playerStripsArmed = true;
    // The other hands and every avatar show the players.
    std::vector<pf::DisplayObjectPtr> targets;
    for (const char* s : {"north", "east", "west"}) {
        if (isTwoPlayers() && std::string(s) != "north") continue;
        auto strip = getObj(std::string("hand_") + s + "_event", guiLayer.get());
        targets.push_back(strip ? strip : getObj(std::string("hand_") + s + "_event"));
    }
    for (const char* s : kSeatKeys) targets.push_back(getObj(std::string("avatar_hide_") + s));
    for (const auto& target : targets)
        if (target)
            target->on<pf::MouseEvent>(
                pf::MouseEvent::MOUSE_DOWN, [this](pf::MouseEvent&) { showPlayersAndNames(); }, owner());
}

void BuracoGameScreen::showDivider() {
    auto classic = getObj("divisao_central");
    auto fresh = getObj("divisao_central_new");
    const bool newLook = looks().isNewTable;
    if (classic) classic->setVisible(!newLook);
    if (fresh) fresh->setVisible(newLook);
    const bool columns = isMeldsVertical();
    for (const auto& divider : {classic, fresh}) {
        auto clip = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(divider);
        if (!clip) continue;
        if (auto rows = clip->getChildByName("rows")) rows->setVisible(!columns);
        if (auto upright = clip->getChildByName("columns")) upright->setVisible(columns);
    }
    if (columns) {
        melds_.updateDivisaoCentral();
        for (const auto& divider : {classic, fresh})
            if (divider) divider->setX(melds_.getDivisaoCentralX());
    }
}

bool BuracoGameScreen::hidePlayersIfShown() {
    if (!isShowingPlayers) return false;
    hidePlayersAndNames();
    return true;
}

void BuracoGameScreen::showPlayersAndNames() {
    if (!gameBegan) return;
    showPlayers();
    showNames();
}

void BuracoGameScreen::hidePlayersAndNames() {
    hidePlayers();
    hideNames();
}

void BuracoGameScreen::showNames() {
    if (namesCall) namesCall->kill();
    pf::OwnerRef alive = owner();
    // Players hidden again within the quarter second keep their names hidden: the next press goes to
    // the table, and nothing would hide the banners (PlayersHiddenAtOnceLeaveNoNameBannerBehind).
    namesCall = pf::Tween::delayedCall(0.25,
                                       [this, alive] {
                                           if (!alive.alive() || !isShowingPlayers) return;
                                           for (const auto& seat : getDirections()) {
                                               auto back = getObj("fundo_nome_" + TableText::lowerKey(seat));
                                               if (!back || getNickByPosition(seat).empty()) continue;
                                               moveToTop(back);
                                               updateNameTexts();
                                               back->setVisible(true);
                                           }
                                       },
                                       {.owner = owner()});
}

void BuracoGameScreen::updateNameTexts() {
    for (const auto& seat : getDirections()) {
        const std::string nick = getNickByPosition(seat);
        if (nick.empty()) continue;
        const std::string s = TableText::lowerKey(seat);
        const int cards = static_cast<int>(handView_.handOf(seat).size());
        const std::string text = nick + "\n" + ResourceBundle::get("xCards", cards);
        for (const char* suffix : {"NameTxt2", "NameTxt"})
            if (auto field = nameText(s + suffix)) {
                field->setText(text);
                // Above the banners and the cards on the melds, the shade under the text.
                if (field->parent()) field->parent()->addChild(field);
            }
    }
}

std::shared_ptr<pf::TextField> BuracoGameScreen::nameText(const std::string& name) const {
    if (auto field = scoreboardLayer->getChild<pf::TextField>(name)) return field;
    return gameScreen ? gameScreen->getChild<pf::TextField>(name) : nullptr;
}

void BuracoGameScreen::hideNames() {
    if (namesCall) namesCall->kill();
    namesCall.reset();
    for (const char* s : kSeatKeys)
        if (auto back = getObj(std::string("fundo_nome_") + s)) back->setVisible(false);
    eraseNameTexts();
}

void BuracoGameScreen::eraseNameTexts() {
    // Behind the table's art, where nothing of them shows until the names are raised again.
    if (!gameScreen) return;
    for (const char* s : kSeatKeys)
        for (const char* suffix : {"NameTxt2", "NameTxt"})
            if (auto field = nameText(std::string(s) + suffix)) gameScreen->addChildAt(field, 0);
}

}  // namespace zt
