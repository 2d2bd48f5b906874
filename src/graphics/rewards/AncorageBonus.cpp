/*
 * Shows a bonus offer and, once accepted, claims the coins from the server and takes the player to
 * a table. init() must follow construction, since it stores the offer and wires the buttons.
 * accept() closes the popup before the server replies, so the callback works on copies of the
 * level and game.
 */
#include "graphics/rewards/AncorageBonus.h"

#include <algorithm>

#include "connection/DIVUSharedController.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/rewards/RewardClips.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

std::string ancorageLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

AncorageBonus::AncorageBonus() {
    setName("AncorageBonus");
    RewardClips::drawAncorageBonus(*this);
}

// Needs an object already owned by a shared_ptr, because shared_from_this() is used below; the
// constructor could not do this work.
void AncorageBonus::init(const std::string& game, double offered, const pf::Value& level) {
    gameType = game;
    bonus = offered;
    // A null level becomes an empty string, which is later passed to enterRoom() unchanged.
    tableType = level.isNullish() ? std::string() : level.toText();
    auto box = std::dynamic_pointer_cast<pf::MovieClip>(getChildByName("box"));
    if (!box) return;
    // Frame 2 is the landscape layout, frame 1 the portrait one. It is selected before the
    // children are looked up.
    box->gotoAndStop(Screen::isLandscape() ? 2 : 1);
    if (auto desc = std::dynamic_pointer_cast<pf::TextField>(box->getChildByName("descTxt")))
        desc->setText(ResourceBundle::get("ancorageBonusDesc", pf::numberToText(bonus),
                                          ResourceBundle::get(ancorageLower(gameType))));
    if (auto play = std::dynamic_pointer_cast<pf::TextField>(box->getChildByName("playTxt")))
        play->setMouseEnabled(false);
    std::weak_ptr<AncorageBonus> weak = std::static_pointer_cast<AncorageBonus>(shared_from_this());
    if (auto c = box->getChildByName("close"))
        c->addEventListener(
            pf::MouseEvent::CLICK,
            [weak](pf::Event&) {
                if (auto me = weak.lock()) me->close();
            },
            owner());
    if (auto ok = box->getChildByName("ok"))
        ok->addEventListener(
            pf::MouseEvent::CLICK,
            [weak](pf::Event&) {
                if (auto me = weak.lock()) me->accept();
            },
            owner());
    Screen::addButtonFeedback(box.get());
}

// Removal from the parent can release the last reference, so `keep` holds the object until the
// method ends. Cancelling the owner first drops the click listeners, so a closed offer cannot be
// accepted again.
void AncorageBonus::close() {
    auto keep = shared_from_this();
    owner().cancelAll();
    if (parent()) parent()->removeChild(this);
}

void AncorageBonus::accept() {
    close();
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    const std::string level = tableType, game = gameType;
    // The coins are the server's answer; the offer names only what the server offered.
    c->propagateMethodCallback(
        "MobileLoginHandler.onAncorageBonus",
        [level, game](const pf::Value& coins) {
            Screen* a = Screen::activeScreen();
            // A null, zero or negative answer means no coins were granted: nothing is shown and
            // the player stays on the current screen.
            if (!a || coins.isNullish() || coins.toNumber() <= 0) return;
            a->onGotCoins(coins.toNumber(), [level, game] {
                // The popup may be gone by now, so a temporary one carries the two copied values.
                // It can live on the stack only because goToTable() never calls
                // shared_from_this().
                AncorageBonus offer;
                offer.tableType = level;
                offer.gameType = game;
                offer.goToTable();
            });
        },
        {pf::Value(bonus), pf::Value(LobbySelection::selectedGameType.value_or("")),
         LobbySelection::selectedRoomType ? pf::Value(*LobbySelection::selectedRoomType)
                                          : pf::Value::null()});
}

// Enters the room directly when the stakes list is already the active screen. Otherwise it selects
// the room type, opens the list and enters from there.
void AncorageBonus::goToTable() const {
    Screen* a = Screen::activeScreen();
    if (!a) return;
    const std::string level = tableType;
    if (auto* stakes = dynamic_cast<RankeadaProScreen*>(a)) {
        stakes->enterRoom(level);
        return;
    }
    // Any game name containing "poker", in either case, selects "ABONADOS"; other names select
    // "RANKEADAPRO".
    LobbySelection::selectedRoomType =
        ancorageLower(gameType).find("poker") != std::string::npos ? "ABONADOS" : "RANKEADAPRO";
    auto list = std::make_shared<RankeadaProScreen>();
    a->addScreen(list);
    std::weak_ptr<RankeadaProScreen> weak = list;
    // The call belongs to the new list's owner and holds the list weakly, so a list dismissed
    // within the 0.4 s delay is neither kept alive nor entered.
    list->owner().delayedCall(0.4, [weak, level] {
        if (auto l = weak.lock()) l->enterRoom(level);
    });
}

}  // namespace zt
