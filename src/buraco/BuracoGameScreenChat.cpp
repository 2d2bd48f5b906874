// The Buraco family table's chat: every line is shown as any table shows it;
// the local player's own lines are also read as staff commands
// (BuracoStaffCommands), only where the environment's staff check allows
// them; and the staff view of the other hands face up.
#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>

#include "buraco/BuracoGameScreen.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "buraco/tree/BuracoState.h"
#include "buraco/tree/NodeCount.h"
#include "connection/DIVUSharedController.h"
#include "graphics/cards/Card.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "platform/native/Clipboard.h"
#include "system/BuracoLogger.h"
#include "system/SysContainer2.h"
#include "utils/Logger.h"
#include "utils/Random.h"

namespace zt {

void BuracoGameScreen::userMessage(const std::string& userName, const std::string& msg,
                                   const std::string& pos) {
    GameScreen::userMessage(userName, msg, pos);
    // Only the local player's own lines, and only where the staff check allows them.
    if (pos != myPlayerPos) return;
    if (Entry::checkUserMessageActivateCheat(msg)) turnCardsFaceUp();
    if (!Entry::isCheatAllowed()) return;
    staffCommands_.runStaffCommands(msg);
}

void BuracoGameScreen::turnCardsFaceUp() {
    faceUp = true;
    if (!gameScreen) return;
    for (auto& [seat, held] : hands) {
        if (seat == "SOUTH") continue;
        // In the hand's own order, as every later move of the hand lays it out.
        std::vector<CardPtr> views;
        for (const auto& id : getCardsOnHand(seat))
            if (auto c = getCard(id)) views.push_back(c);
        if (views.size() != held.size()) views = held;
        views.erase(std::remove(views.begin(), views.end(), nullptr), views.end());
        const int n = static_cast<int>(views.size());
        for (int i = 0; i < n; ++i) {
            const auto& card = views[static_cast<size_t>(i)];
            card->setFliped(false);
            setCardToNormal(card);
            const pf::Point place = reveal_.getCardFaceUpPlace(seat, i, n);
            card->setX(place.x);
            card->setY(place.y);
        }
        reveal_.fitFaceUpCorners(seat, views);
    }
}

}  // namespace zt
