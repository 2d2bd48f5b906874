// The Gin Rummy opening on the rummy table: the up-card may be taken or passed, first by the seat that
// plays first, then by the other; when both pass the first seat draws from the stock.
#include "cacheta/CachetaGameScreen.h"
#include "platform/display/MouseEvent.h"

namespace zt {

void CachetaGameScreen::offerPass(int which) {
    passOffered = which;
    if (auto pass = getObjAs<pf::MovieClip>("ginrummy_pass")) {
        pass->setVisible(true);
        pass->gotoAndStop("ready");
    }
    if (!discardList.empty()) showHighlightOnTrashCard(discardList.back()->value());
}

void CachetaGameScreen::showPassButton() {
    // Two steps: the button waits for the deal's animations queued before it.
    queue(0.1, [this] { queue(0.1, [this] { offerPass(1); }); });
}

void CachetaGameScreen::showRePassButton() {
    queue(0.1, [this] { offerPass(2); });
}

void CachetaGameScreen::onNeedBuyDeck() {
    hidePassButton();
    passOffered = 0;
    queue(1, [this] {
        if (auto top = deckList.empty() ? nullptr : getTopDeckCard()) top->setHighlight(true);
    });
}

void CachetaGameScreen::hidePassButton() {
    if (auto pass = getObjAs<pf::MovieClip>("ginrummy_pass")) {
        pass->gotoAndStop("anim_end");
        pass->setVisible(false);
    }
    ++highlightSerial_;
}

void CachetaGameScreen::onPassClicked() {
    if (passOffered == 0) return;
    const std::string kind = passOffered == 1 ? "PASS" : "REPASS";
    const int offered = passOffered;
    if (auto pass = getObj("ginrummy_pass")) pass->setVisible(false);
    propagateMethod("onPlayMobile", pf::List::make({pf::Value(kind), pf::toValue(Ids{})}),
                    [this, offered](const pf::Value& reply) {
                        hideLoadingIcon();
                        if (reply.toBoolean()) {
                            if (passOffered == offered) passOffered = 0;
                            hidePassButton();
                            return;
                        }
                        // A refused pass leaves the offer standing: the user may still pass or take.
                        if (passOffered == offered)
                            if (auto pass = getObj("ginrummy_pass")) pass->setVisible(true);
                    });
}

}  // namespace zt
