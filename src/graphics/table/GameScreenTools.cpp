// Table tools: support tickets with a screenshot, the table's loading icon
// and its side dialogs.
#include "graphics/table/GameScreen.h"

namespace zt {

void GameScreen::addToolMethods(pf::MethodTable& t) {
    t.add("hideLoadingIcon", &GameScreen::hideLoadingIcon);
}

void GameScreen::sendTicket(const std::string& text, const std::optional<std::string>& eventData,
                            TicketCallback onOk, TicketCallback onError, pf::DisplayObject* overlay) {
    Screen::sendTicket(text, eventData, std::move(onOk), std::move(onError), overlay);
}

void GameScreen::fastScreenshot(pf::DisplayObject* overlay,
                                std::function<void(pf::ByteArrayPtr)> onComplete) {
    Screen::fastScreenshot(overlay, std::move(onComplete));
}

void GameScreen::showLoadingIcon(pf::Event*, double, double) {}

void GameScreen::hideLoadingIcon() {
    if (loadingIcon) loadingIcon->setVisible(false);
}

}  // namespace zt
