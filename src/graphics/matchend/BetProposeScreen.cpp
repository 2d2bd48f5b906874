/*
 * Runs one vote on raising the stake: open() fills and shows a dialog clip, which the taps, the
 * votes passed in, the result and a one-second countdown then change. The flags accepted, refused
 * and betFinished are the shared state that decides which of these still has an effect. An answer
 * given here goes through decide() to the table, onBetProposeDecision() marks the votes that come
 * in, and onBetProposeFinished() shows the result and restarts the countdown, at whose end close()
 * takes the dialog down. open() needs an object already held by a shared_ptr, because it and
 * tick() call shared_from_this().
 */
#include "graphics/matchend/BetProposeScreen.h"

#include "game/DIVUUser.h"
#include "graphics/matchend/BetProposeArt.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

using namespace pf;

namespace {

// The seat key is "A" at a table with lettered seats and "SOUTH" otherwise, also when there is no
// table. Without a map of bets the stake is 0.
int ownStake(const MapPtr& bets, const std::shared_ptr<GameScreen>& table) {
    const std::string seat = table && table->gameTraits().letteredSeats ? "A" : "SOUTH";
    return bets ? WireNumber::toIntOr(bets->get(seat), 0, "the stakes of " + seat) : 0;
}

// Alpha goes to 0 first, so a part that was already visible also starts from transparent. A null
// part is ignored, which lets callers pass the result of part() unchecked.
void fadeIn(const DisplayObjectPtr& o, double seconds, const OwnerRef& owner) {
    if (!o) return;
    o->setVisible(true);
    o->setAlpha(0);
    Tween::to(*o, seconds, {{"alpha", 1}}, {.owner = owner});
}

}  // namespace

// A null alias map becomes an empty one, so the lookups in the other methods need no null check.
BetProposeScreen::BetProposeScreen(std::string pid, MapPtr aliases, std::string myId,
                                   const MapPtr& proCashBets, int raise,
                                   const std::shared_ptr<GameScreen>& table)
    : playerId(std::move(pid)),
      playersIdsAlias(aliases ? std::move(aliases) : Map::make()),
      myPlayerId(std::move(myId)),
      betValue(raise),
      minBet(ownStake(proCashBets, table)),
      gameScreen_(table) {
    setName("BetProposeScreen");
}

BetProposeScreen::~BetProposeScreen() {
    // A vote replaced or forgotten takes its dialog with it.
    countdown_.cancel();
    // The dialog hangs on another screen and not on this object, so it has to be detached
    // explicitly. The parent check covers a dialog that close() has already taken off.
    if (dialog_ && dialog_->parent()) dialog_->parent()->removeChild(dialog_.get());
}

// The pointer holds no reference to the table: use it within the current call and do not store it.
// It is null once the table is gone.
GameScreen* BetProposeScreen::table() const {
    return gameScreen_.lock().get();
}

DisplayObjectContainer* BetProposeScreen::panel() const {
    return dialog_ ? dynamic_cast<DisplayObjectContainer*>(dialog_->getChildByName("apostaScreen").get())
                   : nullptr;
}

// Looks on the panel itself first, then inside avatarBet and betButtons, and in each of these also
// inside playerBetValues. The first match wins, so a name used at two levels resolves to the outer
// part. Null before open() and for unknown names; callers test for it.
DisplayObjectPtr BetProposeScreen::part(const std::string& name) const {
    if (auto* p = panel()) {
        if (auto o = p->getChildByName(name)) return o;
        for (const char* holder : {"avatarBet", "betButtons"})
            if (auto h = std::dynamic_pointer_cast<DisplayObjectContainer>(p->getChildByName(holder))) {
                if (auto o = h->getChildByName(name)) return o;
                if (auto values = std::dynamic_pointer_cast<DisplayObjectContainer>(
                        h->getChildByName("playerBetValues")))
                    if (auto o = values->getChildByName(name)) return o;
            }
    }
    return nullptr;
}

void BetProposeScreen::setText(const std::string& name, const std::string& text) const {
    if (auto t = std::dynamic_pointer_cast<TextField>(part(name))) t->setText(text);
}

// The order matters: the clip must exist before part() can find anything, the groups are hidden
// before the dialog is attached so that they do not flash up, and the timed entrance then brings
// them in one by one.
void BetProposeScreen::open() {
    dialog_ = BetProposeArt::dialog(Screen::isLandscape());
    for (const char* hidden : {"avatarBet", "betButtons", "result", "waitingPlayers"})
        if (auto o = part(hidden)) o->setVisible(false);
    const std::string proposer =
        playersIdsAlias->hasValue(playerId) ? playersIdsAlias->get(playerId).toText() : "";
    setText("betNameTxt", proposer);
    setText("betDescTxt", ResourceBundle::get("playerWantsToRaise"));
    // With a stake of 100 and a raise of 50 the three fields read "+50", "100" and "150".
    setText("betValue", "+" + std::to_string(betValue));
    setText("atualValue", std::to_string(minBet));
    setText("updateValue", std::to_string(minBet + betValue));
    setText("keep", ResourceBundle::get("rankeadaBetKeep", minBet));
    setText("addBet", ResourceBundle::get("rankeadaBetRaise", betValue));
    setText("waitingPlayers", ResourceBundle::get("waitingResponseFromPlayer"));
    setText("refuseNext", ResourceBundle::get("refuseNextBets"));
    if (auto image = std::dynamic_pointer_cast<DisplayObjectContainer>(part("avatar")))
        if (!proposer.empty())
            if (auto target =
                    std::dynamic_pointer_cast<DisplayObjectContainer>(image->getChildByName("avatarImage")))
                DIVUUser::getUserAvatar(proposer, target);
    // The others in the map's order; where they sit depends on how many they are.
    std::vector<std::string> others;
    for (const auto& key : playersIdsAlias->getKeys())
        if (key != playerId) others.push_back(playersIdsAlias->get(key).toText());
    // With a, b and c as the others in map order, the slots become b, c, a; with a and b they
    // become b, empty, a; with a alone the middle slot is used. A fourth player or more would get
    // no slot. The user's own alias is in here too, unless the user is the proposer.
    if (others.size() >= 3)
        slots = {others[1], others[2], others[0]};
    else if (others.size() == 2)
        slots = {others[1], "", others[0]};
    else if (others.size() == 1)
        slots = {"", others[0], ""};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const bool shown = !slots[static_cast<size_t>(i)].empty();
        setText("player" + n, slots[static_cast<size_t>(i)]);
        for (const std::string& name : {"player" + n, "checkbox" + n})
            if (auto o = part(name)) o->setVisible(shown);
        if (auto box = std::dynamic_pointer_cast<MovieClip>(part("checkbox" + n))) box->gotoAndStop("hold");
    }
    // The listeners and delayed calls belong to the dialog, which this object holds. A strong
    // pointer in them would let the vote and its clip keep each other alive.
    auto weak =
        std::weak_ptr<BetProposeScreen>(std::static_pointer_cast<BetProposeScreen>(shared_from_this()));
    auto tap = [&](const std::string& name, void (BetProposeScreen::*fn)()) {
        auto o = part(name);
        if (!o) return;
        o->addEventListener(
            MouseEvent::CLICK,
            [weak, fn](Event&) {
                if (auto self = weak.lock()) ((*self).*fn)();
            },
            dialog_->owner());
        Screen::addFeedback(o.get());
    };
    tap("acceptButton", &BetProposeScreen::acceptClicked);
    tap("refuseButton", &BetProposeScreen::refuseClicked);
    tap("refuseNext", &BetProposeScreen::refuseNextClicked);
    tap("refuseNextCheck", &BetProposeScreen::refuseNextClicked);
    // The tick box shows a flag kept by the table, so a choice made in an earlier vote at the same
    // table is still set here.
    if (auto* t = table())
        if (auto check = std::dynamic_pointer_cast<MovieClip>(part("refuseNextCheck")))
            check->gotoAndStop(t->stakes().refuseNextBets ? 2 : 1);
    Screen* host = Screen::activeScreen();
    if (!host) host = table();
    if (host) host->addChild(dialog_);
    Screen::scaleObj(dialog_);
    TableSound::play(GameSoundsFiles::BET_SCREEN_START_SFX);
    // The countdown starts at once and does not wait for the entrance: the buttons come in after
    // 1.2 s, when the counter already shows 14.
    startCountdown(VOTE_SECONDS);
    // The entrance: the proposer's panel, then its values, then the answer.
    Owner& owner = dialog_->owner();
    auto avatarBet = part("avatarBet");
    auto values = part("playerBetValues");
    // Timeline from open(): the panel rises at 0.2 s, its values at 0.4 s, and at 1.2 s the panel
    // shrinks back while the answer part appears.
    owner.delayedCall(0.2, [avatarBet, values, &owner] {
        if (!avatarBet) return;
        // Enlarged about its centre, it rises into view, then settles to its drawn size and place.
        const double x = avatarBet->x(), y = avatarBet->y();
        const double w = avatarBet->width(), h = avatarBet->height();
        constexpr double BIG = 1.25;
        // Half of the growth is taken off each coordinate to keep the centre in place. At x 100
        // and width 200 the enlarged clip is 250 wide and starts at 75, so its centre stays at
        // 200.
        const double bigX = x - w * (BIG - 1) / 2, bigY = y - h * (BIG - 1) / 2;
        avatarBet->setScale(BIG);
        avatarBet->setX(bigX);
        avatarBet->setY(bigY + 30);
        fadeIn(avatarBet, 0.2, owner);
        Tween::to(*avatarBet, 0.2, {{"y", bigY}}, {.ease = Ease::backOut, .owner = owner});
        if (values) {
            // The values wait for their own fade 0.2 s later; without this they would appear
            // together with the panel.
            values->setAlpha(0);
            const double vy = values->y();
            values->setY(vy + 30);
            owner.delayedCall(0.2, [values, vy, &owner] {
                fadeIn(values, 0.2, owner);
                Tween::to(*values, 0.2, {{"y", vy}}, {.owner = owner});
            });
        }
        owner.delayedCall(0.2 + 0.8, [avatarBet, x, y, &owner] {
            Tween::to(*avatarBet, 0.2, {{"scaleX", 1}, {"scaleY", 1}, {"x", x}, {"y", y}}, {.owner = owner});
        });
    });
    // The state is read when the call fires, as a refusal may have come in during the entrance. A
    // refusal already known is just shown, a standing refusal or an underage user is answered
    // without asking, the proposer gets the waiting text, and the others get the buttons.
    dialog_->owner().delayedCall(1.2, [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto* t = self->table();
        auto user = DIVUUser::getInstance();
        if (self->refused) {
            self->showRefusedState();
        } else if ((t && t->stakes().refuseNextBets) || (user && user->isUnderage)) {
            self->decide(false);
        } else if (self->playerId == self->myPlayerId) {
            fadeIn(self->part("waitingPlayers"), 0.3, self->dialog_->owner());
        } else if (!self->accepted) {
            self->showButtons();
        }
    });
}

void BetProposeScreen::showButtons() {
    fadeIn(part("betButtons"), 0.3, dialog_->owner());
}

// betFinished is tested here because decide() looks at the two answer flags alone; a tap after the
// result sends nothing.
void BetProposeScreen::acceptClicked() {
    if (accepted || refused || betFinished) return;
    decide(true);
}

void BetProposeScreen::refuseClicked() {
    if (accepted || refused || betFinished) return;
    decide(false);
}

// The first answer counts: once accepted or refused is set, a further call sends nothing.
// Accepting leaves the dialog waiting for the result, while refusing shows the refused state at
// once. Neither stops the countdown.
void BetProposeScreen::decide(bool accept) {
    if (accepted || refused) return;
    if (auto* t = table()) t->propagateMethod("endFriendlyDecision", List::make({Value(accept)}));
    TableSound::play("sfx_emoji_partida.mp3");
    if (accept) {
        accepted = true;
        if (auto b = part("betButtons")) b->setVisible(false);
        setText("waitingPlayers", ResourceBundle::get("acceptedWait", betValue));
        if (auto w = part("waitingPlayers")) w->setVisible(true);
        return;
    }
    refused = true;
    showRefusedState();
    valueAnimation(false);
}

// Flips the table's flag through a reference and does not answer the current vote. The flag is
// read by the delayed step of open().
void BetProposeScreen::refuseNextClicked() {
    auto* t = table();
    if (!t) return;
    bool& refuse = t->stakes().refuseNextBets;
    refuse = !refuse;
    if (auto check = std::dynamic_pointer_cast<MovieClip>(part("refuseNextCheck")))
        check->gotoAndStop(refuse ? 2 : 1);
}

// Takes the click listeners off both answer buttons as well as hiding them. It sends nothing, so
// it also serves refusals that came from elsewhere.
void BetProposeScreen::showRefusedState() {
    if (auto b = part("betButtons")) {
        b->setVisible(false);
        for (const char* name : {"acceptButton", "refuseButton"})
            if (auto o = part(name)) o->removeEventListeners(MouseEvent::CLICK);
    }
    if (auto r = std::dynamic_pointer_cast<MovieClip>(part("result"))) {
        r->gotoAndStop(2);
        r->setVisible(true);
        // The text field has the same name as its clip, so it is looked up inside the clip;
        // part("result") would return the clip itself.
        if (auto t = std::dynamic_pointer_cast<TextField>(r->getChildByName("result")))
            t->setText(ResourceBundle::get("resultRefuseBet", minBet));
    }
    if (auto w = part("waitingPlayers")) w->setVisible(false);
}

// Votes arrive by player id while the slots hold aliases, hence the translation. A refusal for the
// user's own alias is shown without calling decide(), so no answer goes back.
void BetProposeScreen::onBetProposeDecision(const std::string& pid, bool decision) {
    if (!dialog_) return;
    const std::string alias = playersIdsAlias->hasValue(pid) ? playersIdsAlias->get(pid).toText() : "";
    auto user = DIVUUser::getInstance();
    if (!decision && user && alias == user->alias && !refused) {
        // The server refused for the user (who cannot take part).
        refused = true;
        showRefusedState();
    }
    // The proposer has no slot. This comes after the check above so that a refusal for the user is
    // still shown when the user is the proposer.
    if (pid == playerId) return;
    for (size_t i = 0; i < slots.size(); ++i) {
        // An id without an alias gives an empty string, which would otherwise match the hidden
        // slots.
        if (slots[i].empty() || slots[i] != alias) continue;
        TableSound::play(GameSoundsFiles::BET_CHECK_SFX);
        if (auto box = std::dynamic_pointer_cast<MovieClip>(part("checkbox" + std::to_string(i + 1)))) {
            box->gotoAndStop(decision ? "yes" : "no");
            if (auto inner = std::dynamic_pointer_cast<MovieClip>(box->getChildByName("box")))
                inner->gotoAndPlay(2);
        }
    }
}

void BetProposeScreen::onBetProposeFinished(bool sucess) {
    if (!dialog_ || betFinished) return;
    // Set before the countdown restarts, because tick() closes the dialog at zero when this is set
    // and sends a refusal when it is not.
    betFinished = true;
    if (auto w = part("waitingPlayers")) w->setVisible(false);
    auto r = std::dynamic_pointer_cast<MovieClip>(part("result"));
    if (r) {
        r->setVisible(true);
        // The frame is chosen before the texts are written: the raised result uses the fields
        // result1 and result2, the refused one the field result.
        r->gotoAndStop(sucess ? 1 : 2);
        auto text = [&](const char* name, const std::string& t) {
            if (auto f = std::dynamic_pointer_cast<TextField>(r->getChildByName(name))) f->setText(t);
        };
        if (sucess) {
            text("result1", ResourceBundle::get("resultRaiseBet"));
            // With a stake of 100 and a raise of 50 the text receives 300.
            text("result2", ResourceBundle::get("resultRaiseBetValue", (minBet + betValue) * 2));
            const OwnerRef owner = dialog_->owner();
            dialog_->owner().delayedCall(0.5, [r, owner] {
                Tween::to(*r, 0.15, {{"scale", 1.2}},
                          {.onComplete =
                               [r, owner] {
                                   Tween::to(*r, 0.15, {{"scale", 1}}, {.owner = owner});
                               },
                           .owner = owner});
            });
        } else {
            text("result", ResourceBundle::get("resultRefuseBet", minBet));
        }
    }
    valueAnimation(sucess);
    startCountdown(RESULT_SECONDS);
}

// Keeps the stake that now applies, hides the other one and the arrow, and slides the kept value
// until it is centred on x 150. A field 60 wide ends at x 120.
void BetProposeScreen::valueAnimation(bool raise) {
    auto atual = part("atualValue"), update = part("updateValue"), arrow = part("betArrow");
    if (arrow) arrow->setVisible(false);
    auto stays = raise ? update : atual;
    if (auto goes = raise ? atual : update) goes->setVisible(false);
    if (stays) Tween::to(*stays, 0.4, {{"x", 150 - stays->width() / 2}}, {.owner = dialog_->owner()});
}

// The pending tick is cancelled first; otherwise two chains would write to the same field. A
// result that comes at 9 makes the counter jump to 3.
void BetProposeScreen::startCountdown(int ticks) {
    countdown_.cancel();
    tick(ticks);
}

void BetProposeScreen::tick(int left) {
    setText("closeWindow", std::to_string(left));
    if (left > 0) {
        std::weak_ptr<BetProposeScreen> weak = std::static_pointer_cast<BetProposeScreen>(shared_from_this());
        countdown_ = dialog_->owner().delayedCall(1, [weak, left] {
            if (auto self = weak.lock()) self->tick(left - 1);
        });
        return;
    }
    // After the result the dialog closes here. After an unanswered vote no new tick is planned and
    // the dialog stays up until a result starts the countdown again or the vote is dropped.
    if (betFinished) {
        TableSound::play(GameSoundsFiles::BET_SCREEN_END_SFX);
        close();
        return;
    }
    // No result in time: the player's refusal goes out, whatever was chosen before.
    if (auto* t = table()) t->propagateMethod("endFriendlyDecision", List::make({Value(false)}));
    TableSound::play("sfx_emoji_partida.mp3");
    refused = true;
    showRefusedState();
    valueAnimation(false);
}

void BetProposeScreen::close() {
    // Removing the vote from the table may release the last other reference to it. This one keeps
    // the object alive until the method has ended.
    auto keep = std::static_pointer_cast<BetProposeScreen>(shared_from_this());
    auto dialog = dialog_;
    if (auto* t = table()) t->stakes().removeBetDialog();
    if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
}

}  // namespace zt
