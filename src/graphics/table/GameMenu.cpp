/*
 * Runs the app's one vote screen, whose state is mostly the current frame of its panel. The user's
 * confirmation comes first; when the vote starts, the panel turns to waiting for the proposer or
 * to the question for the others, and a countdown begins. Each decision sets a player's light, and
 * the result replaces the waiting text until a shorter countdown removes the screen. The state is
 * class-level, so the button handlers look up the open table at the moment of the tap instead of
 * keeping one. Removing the screen also stops its countdown.
 */
#include "graphics/table/GameMenu.h"

#include <cctype>

#include "avatar/Avatar.h"
#include "game/GameFactory.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableEndInternal.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/loop/Event.h"
#include "platform/loop/EventLoop.h"
#include "utils/ResourceBundle.h"

namespace zt {

// ================================================================ the vote screen

namespace {

/// The table on screen, when one is open.
std::shared_ptr<GameScreen> openTable() {
    auto table = std::dynamic_pointer_cast<GameScreen>(GameFactory::currentGame);
    return table && !table->isClosed() ? table : nullptr;
}

void setPanelText(const pf::MovieClipPtr& panel, const std::string& name, const std::string& text) {
    detail::tableEnd::setText(panel.get(), name, text);
}

/// One tap action per button: a screen reused for another vote is wired again, never twice.
void menuOnTap(const pf::MovieClipPtr& panel, const std::string& name, std::function<void()> fn) {
    if (!panel) return;
    auto button = panel->getChildByName(name);
    if (!button) return;
    button->removeEventListeners(pf::MouseEvent::CLICK);
    button->addEventListener(pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event& e) {
        e.stopPropagation();
        fn();
    });
}

void showOrientationFrame(const pf::MovieClipPtr& screen) {
    screen->gotoAndStop(Screen::isLandscape() ? "land" : "port");
}

/// The countdown's end is running (its timer may not be destroyed inside its own event).
bool countdownEnding = false;

/// The number in a player id ("P3" gives 3); 0 when there is none.
int playerNumber(const std::string& playerId) {
    // Reads the first run of digits and stops at the character after it: "P12" gives 1, then 1 *
    // 10 + 2 = 12.
    int n = 0;
    bool digits = false;
    for (char c : playerId) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            n = n * 10 + (c - '0');
            digits = true;
        } else if (digits) {
            break;
        }
    }
    return n;
}

}  // namespace

pf::MovieClipPtr GameMenu::panel() {
    return anulScreen ? anulScreen->getChild<pf::MovieClip>("anula") : nullptr;
}

// There is no separate flag for the vote: frame 2 is the record of it. Moving the panel to another
// frame therefore changes whether closing the screen sends a refusal.
bool GameMenu::userHasVoted() {
    auto p = panel();
    return p && p->currentFrame() == 2;
}

pf::MovieClipPtr GameMenu::voteLight(const std::string& playerId) {
    const int n = playerNumber(playerId);
    auto p = panel();
    if (!p || n < 1) return nullptr;
    // Ids count from 1 and lights from 0, shifted by the first light in use: "P3" with an offset
    // of 2 is "result4".
    return p->getChild<pf::MovieClip>("result" + std::to_string(n - 1 + playerOffset));
}

void GameMenu::openOwnProposal(GameScreen& table) {
    // A screen already showing is left alone, whatever its frame. One that was only hidden is
    // thrown away and made anew, together with its countdown.
    if (anulScreen && anulScreen->visible()) return;
    removeAnulScreen();
    anulScreen = pf::ClipLibrary::createAs<pf::MovieClip>("AnulationScreen");
    if (!anulScreen) return;
    showOrientationFrame(anulScreen);
    auto p = panel();
    p->gotoAndStop(1);
    setPanelText(p, "labelYes", ResourceBundle::get("yes"));
    setPanelText(p, "labelNo", ResourceBundle::get("no"));
    // The handler stays on the button for as long as the screen does, so it must not keep the
    // table alive; a table that is gone or closed makes the tap do nothing.
    std::weak_ptr<Screen> weak = table.self();
    menuOnTap(p, "accept", [weak] {
        // The screen stays: it becomes the vote screen when the server starts the vote.
        if (auto t = std::dynamic_pointer_cast<GameScreen>(weak.lock()); t && !t->isClosed())
            t->propagateMethod("endFriendlyPropose", pf::List::make({pf::Value(0)}));
    });
    menuOnTap(p, "refuse", [] { removeAnulScreen(); });
    if (auto close = p->getChildByName("closeBtn")) close->setVisible(false);
    table.guiLayer->addChild(anulScreen);
}

void GameMenu::onEndFriendlyPropose(GameScreen&, const std::string& playerId,
                                    const pf::MapPtr& playersIdsAlias, const std::string& myPlayerId,
                                    const std::string& playerNick) {
    votationRunning = true;
    // The proposer's confirmation screen is taken over here if it is still open; the other players
    // get a new one.
    if (!anulScreen) anulScreen = pf::ClipLibrary::createAs<pf::MovieClip>("AnulationScreen");
    if (!anulScreen) return;
    anulScreen->setVisible(true);
    showOrientationFrame(anulScreen);
    auto p = panel();
    const bool tournament = detail::tableEnd::inTournamentRoom();
    if (playerId == myPlayerId) {
        // Proposing counts as voting: on frame 2 the proposer gets no buttons wired, and closing
        // the screen sends no refusal.
        p->gotoAndStop(2);
        if (tournament) setPanelText(p, "description", ResourceBundle::get("chatUnblockProposeDesc"));
        Screen::translateTexts(p.get());
    } else {
        p->gotoAndStop(3);
        if (auto avatar = p->getChild<Avatar>("avatar")) {
            avatar->gotoAndStop("inGame");
            avatar->loadAvatar(playerNick, pf::Value::null());
        }
        if (tournament) setPanelText(p, "description", ResourceBundle::get("chatUnblockProposeDesc"));
        setPanelText(p, "labelYes", ResourceBundle::get("accept"));
        setPanelText(p, "labelNo", ResourceBundle::get("refuse"));
        Screen::translateTexts(p.get());
        menuOnTap(p, "accept", [] { onAcceptAnulation(); });
        menuOnTap(p, "refuse", [] { onRefuseAnulation(); });
        setPanelText(p, "title",
                     tournament ? ResourceBundle::get("chatUnblockProposeOther", playerNick)
                                : ResourceBundle::get("endFriendlyPropose", playerNick));
    }
    if (auto close = p->getChildByName("closeBtn")) close->setVisible(true);
    menuOnTap(p, "closeBtn", [] { closeAnulScreen(); });

    // The lights in use are centred: two players use the middle two, eight use them all.
    const int t = playersIdsAlias ? static_cast<int>(playersIdsAlias->getKeys().size()) : 0;
    // Four players give an offset of 2, so lights 2 to 5 show and 0, 1, 6 and 7 are hidden.
    // voteLight adds the same offset, so it must be set before the proposer's light is looked up
    // below.
    playerOffset = t <= 2 ? 3 : t <= 4 ? 2 : t <= 6 ? 1 : 0;
    for (int i = 0; i < 8; ++i) {
        auto light = p->getChild<pf::MovieClip>("result" + std::to_string(i));
        if (!light) continue;
        // Frame 3 is a light without a decision; 1 is yes and 2 is no, as onEndFriendlyDecision
        // sets them.
        light->gotoAndStop(3);
        light->setVisible(!(i < playerOffset || i - playerOffset >= t));
    }
    // The proposer's own yes is taken as given.
    if (auto own = voteLight(playerId)) own->gotoAndStop(1);

    startCountdown(VOTE_SECONDS, true);
    if (auto* stage = Screen::getStage()) stage->addChild(anulScreen);
    Screen::scaleObj(anulScreen);
}

void GameMenu::markVoted() {
    auto p = panel();
    if (!p) return;
    p->gotoAndStop(2);
    if (detail::tableEnd::inTournamentRoom())
        setPanelText(p, "description", ResourceBundle::get("chatUnblockProposeDesc"));
    Screen::translateTexts(p.get());
}

void GameMenu::onAcceptAnulation() {
    if (auto table = openTable()) table->endFriendlyDecision(true);
    markVoted();
}

void GameMenu::onRefuseAnulation() {
    if (auto table = openTable()) table->endFriendlyDecision(false);
    markVoted();
}

void GameMenu::closeAnulScreen() {
    if (!anulScreen) return;
    // The screen is hidden, not removed, because the countdown gives up without a refusal when the
    // screen has no parent.
    anulScreen->setVisible(false);
    if (!userHasVoted()) onRefuseAnulation();
}

void GameMenu::onEndFriendlyDecision(const std::string& playerId, bool decision) {
    if (auto light = voteLight(playerId)) light->gotoAndStop(decision ? 1 : 2);
}

void GameMenu::onEndFriendlyFinished(bool sucess) {
    votationRunning = false;
    if (!anulScreen) return;
    auto p = panel();
    // Also moves a player who has not voted off the question, so the accept and refuse frame is
    // gone once the result is in.
    p->gotoAndStop(2);
    Screen::translateTexts(p.get());
    if (auto response = p->getChild<pf::TextField>("response")) {
        const bool tournament = detail::tableEnd::inTournamentRoom();
        const std::string key = sucess ? (tournament ? "chatUnblockAcept" : "matchWillBeAnuled")
                                       : (tournament ? "chatUnblockDecline" : "matchWillNotBeAnuled");
        pf::TextFormat f = response->defaultTextFormat();
        f.bold = true;
        f.color = sucess ? 0x00CC00 : 0xCC0000;
        response->setDefaultTextFormat(f);
        response->setText(ResourceBundle::get(key));
    }
    // The vote is closed: the short countdown only takes the result away.
    startCountdown(RESULT_SECONDS, false);
    if (auto* stage = Screen::getStage()) stage->addChild(anulScreen);
}

void GameMenu::onOfferAnulation() {
    if (auto table = openTable()) table->onOfferAnulation();
    removeAnulScreen();
}

void GameMenu::onCancelAnulation() {
    removeAnulScreen();
    if (auto table = openTable()) table->onCancelAnulation();
}

// Replaces a countdown that is still running. With 20 seconds the first text appears after one
// second and says 19, the last one says 0; until the first tick the panel keeps the text it had.
void GameMenu::startCountdown(int seconds, bool refuseAtEnd) {
    stopCountdown();
    anulTimer = std::make_unique<pf::Timer>(1000, seconds);
    // The listener takes a plain pointer because the timer holds the listener itself and anulTimer
    // is its sole owner.
    pf::Timer* timer = anulTimer.get();
    timer->addEventListener(pf::TimerEvent::TIMER, [timer, seconds](pf::Event&) {
        setPanelText(panel(), "timeLeft",
                     ResourceBundle::get("timeLeft", std::to_string(seconds - timer->currentCount())));
    });
    timer->addEventListener(pf::TimerEvent::TIMER_COMPLETE, [refuseAtEnd](pf::Event&) {
        countdownEnding = true;
        // Clears the flag on both ways out of the handler, the early return included; left set, it
        // would make later stops take the deferred path.
        struct Done {
            ~Done() { countdownEnding = false; }
        } done;
        if (!anulScreen || !anulScreen->parent()) {
            stopCountdown();
            return;
        }
        // No result in time: the user's client refuses, also after the user's own vote.
        if (refuseAtEnd && votationRunning && openTable()) onRefuseAnulation();
        removeAnulScreen();
    });
    timer->start();
}

void GameMenu::stopCountdown() {
    if (!anulTimer) return;
    anulTimer->stop();
    // Outside the timer's own event it can be destroyed at once.
    if (!countdownEnding) {
        anulTimer.reset();
        return;
    }
    // The countdown is ending inside its own event: it goes on the loop's next turn.
    std::shared_ptr<pf::Timer> retired(std::move(anulTimer));
    // The empty task does its work by holding the last reference: the timer is destroyed when the
    // loop drops the task, after its event has returned.
    if (auto* loop = pf::EventLoop::currentOrNull()) loop->post([retired] {});
}

void GameMenu::removeAnulScreen() {
    stopCountdown();
    if (anulScreen && anulScreen->parent()) anulScreen->parent()->removeChild(anulScreen.get());
    anulScreen.reset();
}

void GameMenu::resetVotes() {
    removeAnulScreen();
    votationRunning = false;
    playerOffset = 0;
}

}  // namespace zt
