/*
 * Picks a layout from the balance, the fee, the VIP state, the play pass and the screen's
 * orientation, fills its texts and wires its buttons. init() goes to a labelled frame, whose
 * script draws the layout on the first visit; only then can elements be found by name. A tap on
 * play, or the start of a video, closes the dialog and then runs the confirm action, while the
 * training button closes it and goes back to the room choice. An unknown balance closes it during
 * init(), which leaves closed set.
 */
#include "graphics/matchend/PayGameDialog.h"

#include <cmath>

#include "extension/AdvertsExtension.h"
#include "extension/WatchVideoButton.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/matchend/PayGameDialogArt.h"
#include "graphics/matchend/RankeadaProScreen.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/shell/UserCredit.h"
#include "graphics/table/TableText.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

using namespace pf;

namespace {

// Without a user record the player counts as no VIP.
bool isVip() {
    auto user = DIVUUser::getInstance();
    return user && user->passportUser();
}

bool hasPlayPass() {
    return Register::getInstance().getBoolean("play_pass");
}

// Null unless the stake lobby itself is the active screen; a lobby below another screen is not
// found.
RankeadaProScreen* activeStakeLobby() {
    Screen* a = Screen::activeScreen();
    return a && a->is(ScreenKind::RankeadaPro) ? dynamic_cast<RankeadaProScreen*>(a) : nullptr;
}

}  // namespace

PayGameDialog::PayGameDialog() : SymbolClip("PayGameDialog") {
    setName("PayGameDialog");
    const auto& all = PayGameDialogArt::labels();
    // One frame per label plus the empty frame 1, so the label at index i sits on frame i + 2:
    // index 0 on frame 2, index 2 on frame 4.
    setTotalFrames(static_cast<int>(all.size()) + 1);
    for (size_t i = 0; i < all.size(); ++i) {
        const int frame = static_cast<int>(i) + 2;
        addLabel(all[i], frame);
        const std::string label = all[i];
        // The script runs long after this loop, so it holds its own copies of the frame and the
        // label.
        addFrameScript(frame, [this, frame, label] { enterFrameLayout(frame, label); });
    }
    // Frame 1 only stops the clip.
    addFrameScript(1, [this] { stop(); });
    gotoAndStop(1);
}

void PayGameDialog::enterFrameLayout(int frame, const std::string& label) {
    // insert reports true only for a frame not yet in the set, so a second visit finds the layout
    // already drawn and doesn't stack another on top.
    if (built_.insert(frame).second) PayGameDialogArt::build(*this, frame, label);
    stop();
}

void PayGameDialog::goTo(const std::string& label) {
    gotoAndStop(label);
}

// The balance decides which remote setting is asked: for a fee of 100, a balance of 40 asks the
// one for short balances, and exactly 100 asks the other. The device test can turn either of them
// off.
bool PayGameDialog::isRankeadaProDialogMoreOptionsEnabledForCost(unsigned fee) {
    const double balance = UserCredit::userCoinsCache;
    // An unknown balance (-1) counts as short, even against no fee.
    if (balance < static_cast<double>(fee)) {
        // A play pass always gets the alternatives of a short balance.
        if (hasPlayPass()) return true;
        return RemoteConfigFirebase::isConfEnabled("RANKEADA_PRO_DIALOG_MORE_OPTIONS_NO_CASH", true) &&
               !DeviceID::isQuelmarDevice();
    }
    return RemoteConfigFirebase::isConfEnabled("RANKEADA_PRO_DIALOG_MORE_OPTIONS", true) &&
           !DeviceID::isQuelmarDevice();
}

bool PayGameDialog::isRankeadaProDialogMoreOptionsEnabled() const {
    return isRankeadaProDialogMoreOptionsEnabledForCost(cost);
}

// The fee is paid once per team, and only the winnings above the player's own fee are reduced. Two
// teams at 100 make a pot of 200: a VIP sees 200, others 100 * 0.95 + 100 = 195. Fractions are
// dropped, so a fee of 25 shows 48, not 48.75.
unsigned PayGameDialog::prizeFor(unsigned fee, const std::string& game, bool vip) {
    const double pot = static_cast<double>(fee) * GameType::getTeamsSize(TableText::upperKey(game));
    if (vip) return static_cast<unsigned>(pot);
    return static_cast<unsigned>(std::floor((pot - fee) * 0.95 + fee));
}

void PayGameDialog::setText(const std::string& name, const std::string& text) const {
    if (auto t = textField(name)) t->setText(text);
}

void PayGameDialog::onTap(const std::string& name, std::function<void(Event&)> fn) {
    auto o = element(name);
    if (!o) return;
    // Earlier click listeners go first, so wiring the same element again replaces its action and
    // one tap never runs two.
    o->removeEventListeners(MouseEvent::CLICK);
    o->addEventListener(MouseEvent::CLICK, std::move(fn), owner());
    Screen::addFeedback(o.get());
}

void PayGameDialog::init(const std::string& game) {
    // Stored before the layout is filled, because the prize depends on the game's number of teams.
    gameType = game;
    const double balance = UserCredit::userCoinsCache;
    if (isRankeadaProDialogMoreOptionsEnabled()) {
        initMoreOptions(balance);
    } else {
        goTo(Screen::isLandscape() ? "landscape" : "portrait");
        setText("description", ResourceBundle::get("theCreditsWillBeDebited"));
        initSimple(balance);
    }
    // With an unknown balance the dialog has already been taken off, so there is nothing left to
    // wire.
    if (closed) return;
    // Both badge clips go to the level's frame; a clip without that label stays where it is.
    for (const char* art : {"avatarIcon", "avatarBack"})
        if (auto clip = element<MovieClip>(art); clip && clip->frameOfLabel(rankedTable) > 0)
            clip->gotoAndStop(rankedTable);
    onTap("close", [this](Event& e) { onClose(&e); });
    // These captions lie over their buttons; taking no touches, they let the tap through to the
    // button below.
    for (const char* label : {"pay", "botsText"})
        if (auto t = element<InteractiveObject>(label)) t->setMouseEnabled(false);
    owner().delayedCall(0.1, [] { ScreenHooks::hooks().playErrorSound(); });
}

void PayGameDialog::initSimple(double balance) {
    const bool casual = LobbySelection::roomTypeOf(LobbySelection::selectedRoomType.value_or("")) == "GALERA";
    if (casual) changeTitle(ResourceBundle::get("matchCost"));
    if (balance < 0) {
        closeWithMessage();
        return;
    }
    // The landscape panel has its own name; if it isn't found, the general one is tried.
    auto panel = element<DisplayObjectContainer>(Screen::isLandscape() ? "saldoInfoLand" : "saldoInfo");
    if (!panel) panel = element<DisplayObjectContainer>("saldoInfo");
    if (panel)
        if (auto t = std::dynamic_pointer_cast<TextField>(panel->getChildByName("saldoTitle")))
            t->setText(ResourceBundle::get("currentCredit"));
    setText("saldo", ZTStringUtils::formatInt(balance));
    if (balance < cost) {
        // Nothing to accept: the play button takes no tap, and the player closes the dialog.
        changeDesc(ResourceBundle::get("youDontHaveMoneyToPlay"));
        return;
    }
    setText("pay",
            casual ? ResourceBundle::get("iAgree") : TableText::upperLabel(ResourceBundle::get("play")));
    onTap("ok", [this](Event& e) { accept(&e); });
}

void PayGameDialog::initMoreOptions(double balance) {
    if (balance < 0) {
        closeWithMessage();
        return;
    }
    const bool land = Screen::isLandscape();
    // A balance equal to the fee is enough.
    const bool enough = balance >= cost;
    const bool lowTable = rankedTable == "RANKEADAPRO_1" || rankedTable == "RANKEADAPRO_2";
    const bool vip = isVip();
    const bool pass = hasPlayPass();
    // The video needs all of these at once: a short balance, one of the two lowest levels, no play
    // pass and a video ready to show.
    const bool video = !enough && lowTable && !pass && ScreenHooks::hooks().isRewardedVideoReady();
    std::string frame;
    // Tested in this order: enough money, video, play pass, then the rest. Only landscape has
    // separate frames for VIPs. A balance of 40 against 100 on a level above the lowest two, in
    // landscape, with neither VIP nor pass, gives "landscape_sem_saldo_ads". Each result must be
    // one of PayGameDialogArt::labels().
    if (enough)
        frame = land ? (vip ? "landscape_com_saldo" : "landscape_com_saldo_ads") : "portrait_com_saldo";
    else if (video)
        frame = land ? (vip ? "landscape_ver_video" : "landscape_ver_video_ads") : "portrait_ver_video";
    else if (pass)
        frame = land ? "landscape_sem_saldo_bot_btn" : "portrait_sem_saldo_bot_btn";
    else
        frame = land ? (vip ? "landscape_sem_saldo" : "landscape_sem_saldo_ads") : "portrait_sem_saldo";
    // Must come before the lookups below, since the elements exist only once their frame has been
    // drawn.
    goTo(frame);
    auto panel = element<MovieClip>(land ? "saldoInfoLand" : "saldoInfo");
    auto panelTitle = [&](const std::string& text) {
        if (!panel) return;
        if (auto t = std::dynamic_pointer_cast<TextField>(panel->getChildByName("saldoTitle")))
            t->setText(text);
    };
    setText("saldo", ZTStringUtils::formatInt(balance));
    if (enough) {
        onTap("ok", [this](Event& e) { accept(&e); });
        setText("pay", ResourceBundle::get("playCaps"));
        panelTitle(ResourceBundle::get("balanceHC"));
    } else {
        if (video) {
            if (auto v = element<MovieClip>("rewardVideo")) {
                v->gotoAndStop(land ? "jogar_landscape" : "jogar_portrait");
                for (int i = 1; i <= 4; ++i)
                    if (auto t = std::dynamic_pointer_cast<TextField>(
                            v->getChildByName("txt" + std::to_string(i)))) {
                        t->setText(TableText::lowerKey(ResourceBundle::get("playCaps")));
                        t->setMouseEnabled(false);
                    }
            }
            onTap("rewardVideo", [this](Event&) { watchVideo(); });
        } else {
            // No video means the training game is offered, whether or not the player has a play
            // pass.
            setText("botsText", ResourceBundle::get("playWithBots"));
            onTap("bots", [this](Event&) { playTraining(); });
        }
        setText("noMoneyTxt", ResourceBundle::get("insufficientMoney"));
        if (panel) panel->gotoAndStop("red");
        panelTitle(ResourceBundle::get("insufficientMoney"));
    }
    setText("entryFee", ResourceBundle::get("entryFee"));
    setText("entryFeeValue", ZTStringUtils::formatInt(cost));
    // With a short balance on a higher level the prize box keeps its empty texts.
    if ((enough || lowTable) && element("prize")) {
        setText("prize", ResourceBundle::get("prize"));
        setText("prizeValue", ZTStringUtils::formatInt(prizeFor(cost, gameType, vip)));
    }
}

void PayGameDialog::closeWithMessage() {
    // No event is passed, so the stake lobby's pending play-now is left as it was.
    onClose();
    closed = true;
    Screen::showOverlay(ResourceBundle::get("creditsServiceOut"));
}

void PayGameDialog::changeDesc(const std::string& text) {
    setText("desc", text);
}

void PayGameDialog::changeTitle(const std::string& text) {
    if (!text.empty()) setText("matchValueTitle", text);
}

void PayGameDialog::accept(Event* e) {
    // The accept's own click, then the close's.
    ScreenHooks::hooks().playClickSound();
    // The dialog is off the screen before the confirm action runs, so that action may open another
    // screen or dialog. It is called through a local copy, which lasts for the whole call even if
    // confirm_ changes.
    onClose(e);
    if (auto confirm = confirm_) confirm();
}

void PayGameDialog::watchVideo() {
    // The video is offered on the two lowest levels only, so a level other than the second can be
    // noted as 1. accept() then gets null instead of an event, which keeps the lobby's pending
    // play-now in place while a tap on play would clear it.
    ScreenHooks::hooks().showRewardedVideo("rankeadapro_pay_game");
    // The advert service enters this level once the reward is credited.
    if (auto button = AdvertsExtension::watchVideo)
        button->rankeadaProPlayGame = rankedTable == "RANKEADAPRO_2" ? 2 : 1;
    // Accepted at once, without a tap of the play button.
    accept(nullptr);
}

void PayGameDialog::playTraining() {
    // Holds the dialog until the end of the method, since onClose() takes it from its parent.
    auto keep = std::static_pointer_cast<DisplayObject>(shared_from_this());
    onClose();
    Screen* root = Screen::rootScreen();
    if (!root) return;
    root->goBackToScreen(ScreenKind::RoomChoice);
    // Checked again after going back: training starts only if the room choice really is on top.
    if (Screen* a = Screen::activeScreen(); a && a->is(ScreenKind::RoomChoice))
        ScreenHooks::hooks().playTreino(*a);
}

void PayGameDialog::onClose(Event* e) {
    ScreenHooks::hooks().playClickSound();
    // The parent may hold the last reference; without this one the dialog could be destroyed by
    // removeChild while its members are still written below.
    auto keep = std::static_pointer_cast<DisplayObject>(shared_from_this());
    if (parent()) parent()->removeChild(this);
    closed = true;
    if (RankeadaProScreen* lobby = activeStakeLobby()) {
        lobby->removePayGameDialogOverlay();
        if (e) lobby->playClicked = false;
    }
}

}  // namespace zt
