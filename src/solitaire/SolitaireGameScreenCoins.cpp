// The solitaire table's coin count and sign-in prompt: the balance as the table shows it (lying on
// the table, upright in the info bar, and on the lobby's coin header), and which of the two a
// player sees.
#include "game/DIVUUser.h"
#include "graphics/shell/CoinsManager.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/TableText.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "solitaire/SolitaireGameScreen.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

pf::DisplayObjectPtr childOf(const pf::DisplayObjectPtr& parent, const std::string& name) {
    auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(parent);
    return c ? c->getChildByName(name) : nullptr;
}

void writeText(const pf::DisplayObjectPtr& field, const std::string& text) {
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(field)) t->setText(text);
}

/// Shown or hidden, and taking touches only when shown.
void showLive(const pf::DisplayObjectPtr& o, bool shown) {
    if (!o) return;
    o->setVisible(shown);
    if (auto i = std::dynamic_pointer_cast<pf::InteractiveObject>(o)) i->setMouseEnabled(shown);
}

/// One frame per power of ten: 1 below 10, 2 below 100, … 11 from ten thousand million on.
int digitsFrame(double coins) {
    int frame = 1;
    for (double limit = 10; coins >= limit && frame < 11; limit *= 10) ++frame;
    return frame;
}

}  // namespace

SolitaireGameScreen::CoinParts SolitaireGameScreen::coinParts() const {
    // Lying, the parts are the table's; upright, the info bar's.
    if (isLandscape())
        return {getObj("credits"), getObj("pill"), getObj("join_text"), getObj("login_bt"), getObj("nick")};
    auto bar = getObj("bar");
    return {childOf(bar, "credits"), childOf(bar, "pill"), childOf(bar, "join_text"), childOf(bar, "loginBt"),
            nullptr};
}

void SolitaireGameScreen::forceUpdateCoins() {
    Screen::forceUpdateCoins();
    updateUserCoins(UserCredit::userCoinsCache);
    std::weak_ptr<Screen> weak = self();
    CoinsManager::getCoins(
        [weak](const pf::Value& coins) {
            // A balance that comes after the table has gone is nobody's to show.
            if (auto s = std::static_pointer_cast<SolitaireGameScreen>(weak.lock()))
                s->updateUserCoins(coins.isNullish() ? -1 : coins.toNumber());
        },
        true);
}

void SolitaireGameScreen::updateUserCoins(double coins) {
    const std::string text = coins == -1 ? "..." : ZTStringUtils::formatInt(coins);
    if (!isDuel) {
        const CoinParts parts = coinParts();
        if (auto credits = std::dynamic_pointer_cast<pf::MovieClip>(parts.credits)) {
            if (!isLandscape()) credits->gotoAndStop(digitsFrame(coins));
            writeText(credits->getChildByName("txt"), text);
        }
        if (auto pill = std::dynamic_pointer_cast<pf::MovieClip>(parts.pill); pill && isLandscape())
            pill->gotoAndStop(coins < 100000 ? 1 : coins < 10000000 ? 2 : 3);
    }
    if (auto lobby = lobby_.clip())
        writeText(childOf(lobby->getChildByName("coinsHeader"), "coinText"), text);
}

void SolitaireGameScreen::checkCredsVisibility() {
    // A duel shows both players in its own header.
    if (isDuel) return;
    const CoinParts parts = coinParts();
    auto user = DIVUUser::getInstance();
    const bool signedIn = user && user->id != "-1";
    if (parts.nick) {
        parts.nick->setVisible(signedIn);
        if (signedIn) writeText(parts.nick, user->alias);
    }
    showLive(parts.credits, signedIn);
    showLive(parts.pill, false);
    if (parts.pill) parts.pill->setVisible(signedIn);
    showLive(parts.joinText, false);
    if (parts.joinText) parts.joinText->setVisible(!signedIn);
    showLive(parts.login, !signedIn);
    if (parts.credits) {
        parts.credits->removeEventListeners(pf::MouseEvent::CLICK);
        if (signedIn) onTap(parts.credits, owner(), [this] { onCredits(); });
    }
    if (auto hb = childOf(parts.login, "hb")) {
        hb->removeEventListeners(pf::MouseEvent::CLICK);
        if (!signedIn) onTap(hb, owner(), [this] { lobby_.openLogin(); });
    }
}

void SolitaireGameScreen::showCoinField() {
    auto user = DIVUUser::getInstance();
    if (isDuel || !user || user->id == "-1") return;
    showLive(coinParts().credits, true);
}

void SolitaireGameScreen::onCredits() {
    pauseGame();
}

}  // namespace zt
