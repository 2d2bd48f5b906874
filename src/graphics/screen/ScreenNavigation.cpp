// Screen: going back and the walks over the stack, the soft keyboard, text fields, dragging and quitting.
#include "graphics/screen/Screen.h"

#include <stdexcept>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/screen/ScreenSideMenu.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Trace.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

using detail::screen::hooks;
using detail::screen::screenLog;

namespace {

// A screen counts as root either by being the registered root object or by its kind. Null is never
// root, so a parent link that ran out can be passed in.
bool isRoot(const Screen* s) {
    return s && (s == Screen::rootScreen() || s->is(ScreenKind::Root));
}

/// The guard of the walks over the stack: a step that does not change the
/// active screen ends the walk instead of repeating for ever.
constexpr int MAX_WALK_STEPS = 256;

}  // namespace

// ------------------------------------------------------------------ going back, walks over the stack

Screen* Screen::getActiveScreen() {
    // Follows the last child of each screen downwards, so with root, A and B stacked in that order
    // the answer is B. A screen without children answers itself, and the result is never null.
    Screen* s = this;
    // Bounds the descent to 256 * 4 = 1024 levels, so a cycle among the children cannot hang it.
    for (int i = 0; i < MAX_WALK_STEPS * 4; ++i) {
        if (s->children_.empty()) return s;
        Screen* last = s->children_.back().get();
        if (last == s) return s;
        s = last;
    }
    return s;
}

// Spends one back press on the first thing that takes it: the keyboard, a game menu layer, the bug
// report or a side menu. Only when none of them does is the screen itself left, through
// onGoback(). Throws std::runtime_error while the loading banner is up.
void Screen::goBack() {
    // Closing can drop the stack's reference to this screen, so one is held until the method
    // returns.
    auto keep = self();
    auto* stage = getStage();
    if (keyboardActive) {
        if (stage) {
            // Focus is taken away and handed back to the same object. The press ends here and the
            // screen stays.
            auto* focus = stage->focus();
            stage->setFocus(nullptr);
            stage->setFocus(focus);
        }
        keyboardActive = false;
        return;
    }
    // The root's key handler never comes here while a table is being opened; anyone else who does is told.
    if (hasLoadingBanner()) throw std::runtime_error("Loading banner on Screen!");
    hooks().closeGameMenuPhotoPreview();
    if (hooks().closeGameMenuChoice()) return;
    if (hooks().closeBugReportScreenLayer()) return;
    if (closeSideMenuOnBack()) return;
    // The shared active screen is preferred; the walk down from this screen is only the fallback.
    Screen* active = activeScreen() ? activeScreen() : getActiveScreen();
    if (active && (active->is(ScreenKind::TournamentPre) || active->is(ScreenKind::TournamentRound))) {
        // Going back from these two tournament screens discards the stored resume data, and save()
        // follows directly so that the stored copy matches.
        Register::getInstance().setValue("tournamentResumeData", pf::Value::null());
        Register::getInstance().save();
    }
    if (active && active->is(ScreenKind::AvatarMaker)) {
        active->close();
        // Each close() changes the stack, so the active screen is looked up afresh after it
        // instead of reusing the old pointer.
        Screen* now = activeScreen() ? activeScreen() : getActiveScreen();
        auto user = DIVUUser::getInstance();
        if (now && now->getTopMenu() && user && user->id != "-1" && !now->is(ScreenKind::Store))
            now->getTopMenu()->openMenuPerfil(false);
        now = activeScreen() ? activeScreen() : getActiveScreen();
        if (now && now->is(ScreenKind::Loading)) {
            now->close();
            Screen* after = activeScreen() ? activeScreen() : getActiveScreen();
            if (after && after->getTopMenu()) after->getTopMenu()->openMenuPerfil(false);
        }
    }
    onGoback();
}

void Screen::onGoback() {
    close();
}

// Returns true when the press was used up, which tells goBack() to leave the screen alone.
bool Screen::closeSideMenuOnBack() {
    if (auto top = getTopMenu()) {
        // Only references that are missing are fetched from the top menu; those already held are
        // kept.
        if (!sideMenuHome) sideMenuHome = top->sideMenuHome();
        if (!sideMenuProfile) sideMenuProfile = top->sideMenuProfile();
        if (!sideMenuCredits) sideMenuCredits = top->sideMenuCredits();
    }
    // Screens opened from the home menu lie above it, so they go first and the menu itself waits
    // for a later press.
    if (sideMenuHome && sideMenuHome->closeGameRulesScreen()) return true;
    if (sideMenuHome && sideMenuHome->closeSearchScreen()) return true;
    for (auto* menu : {&sideMenuProfile, &sideMenuCredits, &sideMenuHome}) {
        if (!*menu) continue;
        // The copy keeps the menu alive through openMenu(), since closing unregisters it and the
        // member is reset right after. One menu is handled per press: profile, then credits, then
        // home.
        auto m = *menu;
        m->openMenu();
        menu->reset();
        return true;
    }
    return false;
}

// goBack() may use the press on a keyboard or menu and leave the screen in place, so close()
// follows unless the screen is already deleted. If goBack() throws because of the banner, close()
// is not reached.
void Screen::forceGoBack() {
    auto keep = self();
    goBack();
    if (!deleted) close();
}

void Screen::onBackClicked(pf::Event*) {
    goBack();
}

// Leaves one active screen per pass until the target kind is on top. It also ends at the root, at
// a loading screen, at a game table that may not be quit, or when a step makes no progress.
void Screen::goBackToScreen(ScreenKind target, bool forceQuitGame) {
    auto keep = self();
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        Screen* a = getActiveScreen();
        if (a->is(target)) return;
        try {
            // With a game type selected and no room choice in the stack, a new one is put on top
            // of the active screen and the walk ends. If the hook returns null or throws, the
            // ordinary walk goes on.
            if (LobbySelection::selectedGameType && target == ScreenKind::RoomChoice &&
                !checkIfScreenExists(ScreenKind::RoomChoice)) {
                if (auto rooms = hooks().newRoomChoiceScreen(*LobbySelection::selectedGameType)) {
                    a->addScreen(rooms);
                    return;
                }
            }
        } catch (const std::exception& e) {
            pf::trace(std::string("goBackToScreen: ") + e.what());
        }
        // A table stops the walk unless quitting is forced. When it is, removeAll() takes over and
        // the target is no longer looked for.
        if (a->isGameTable()) {
            if (!forceQuitGame) return;
            a->close();
            removeAll();
            return;
        }
        if (isRoot(a)) return;
        if (a->is(ScreenKind::Loading)) {
            a->close();
            return;
        }
        // Keeps the screen alive after it leaves the stack, because its address and deleted flag
        // are read below.
        auto held = a->self();
        if (a->is(ScreenKind::GameChoice) || a->is(ScreenKind::RankeadaPro))
            a->close();
        else
            a->forceGoBack();
        if (getActiveScreen() == a && !a->deleted) {
            screenLog().warn("goBackToScreen: {} did not leave", a->toString());
            return;
        }
    }
}

// Walks upwards from the active screen through the parents. The root is tested before the kind, so
// asking for ScreenKind::Root answers false.
bool Screen::checkIfScreenExists(ScreenKind target) {
    Screen* s = getActiveScreen();
    while (s) {
        if (isRoot(s)) return false;
        if (s->is(target)) return true;
        s = s->parentScreen();
    }
    return false;
}

// Unwinds the stack down to the login or root screen, closing game tables on the way. The cheat
// flag lets the walk pass one solitaire table without a restart.
void Screen::removeAll(bool cheat) {
    auto keep = self();
    for (int step = 0; step < MAX_WALK_STEPS; ++step) {
        Screen* a = getActiveScreen();
        if (a->deleted) {
            hooks().clearLoginScreen();
            return;
        }
        screenLog().debug("removeAll::::: activeScreen:::{}", a->toString());
        auto held = a->self();
        if (a->isGameTable()) {
            // Set before close(), so the hook's setting is already in force while the table
            // closes.
            hooks().setCanShowAd(*a, false);
            a->close();
            // Without cheat, a solitaire table ends the walk; if another solitaire screen is then
            // active, its match is restarted.
            if (a->is(ScreenKind::Solitaire) && !cheat) {
                Screen* now = getActiveScreen();
                if (now->is(ScreenKind::Solitaire)) hooks().restartSolitaireMatch(*now);
                return;
            }
            // The flag covers the first table only: a solitaire table met later in the same walk
            // ends it.
            cheat = false;
            continue;
        }
        if (a->is(ScreenKind::Login) || isRoot(a)) {
            hooks().clearLoginScreen();
            return;
        }
        if (a->is(ScreenKind::Loading)) {
            a->close();
            return;
        }
        if (a->is(ScreenKind::GameChoice))
            a->close();
        else if (isSingle() && (a->is(ScreenKind::RoomChoice) || a->is(ScreenKind::PlayNow)))
            a->close(false);
        else
            a->forceGoBack();
        if (getActiveScreen() == a && !a->deleted) {
            screenLog().warn("removeAll: {} did not leave", a->toString());
            return;
        }
    }
}

// ------------------------------------------------------------------ keyboard, dragging, quitting

void Screen::onKeyboardActivate(pf::Event*) {
    if (background) background->setY(isLandscape() ? -200 : -250);
    // goBack() reads this flag to decide whether a press belongs to the keyboard.
    keyboardActive = true;
}

void Screen::onKeyboardDeactivate(pf::Event*) {
    if (background) background->setY(getPortraitBlackbarH());
    // The flag outlives the keyboard by 0.1 seconds, so a back press arriving together with the
    // hiding still counts as the keyboard's and does not leave the screen.
    pf::Tween::delayedCall(0.1, [] { keyboardActive = false; });
}

void Screen::goToNextFieldOnPressEnter(pf::KeyboardEvent& e) {
    if (e.keyCode != 13) return;
    if (auto* stage = getStage()) stage->setFocus(nullptr);
    onKeyboardDeactivate();
}

void Screen::removeText(pf::TextField& field) {
    const std::string name = field.parent() ? field.parent()->name() : "";
    // The map holds a text under the name of the field's parent. If the field shows something
    // else, the user has typed there and the input is kept; otherwise the field is emptied and
    // focused.
    if (map && map->hasValue(name) && field.text() != map->get(name).toText()) return;
    field.setText("");
    if (auto* stage = getStage()) stage->setFocus(&field);
}

void Screen::removeTextPass(pf::TextField& field) {
    const std::string name = field.parent() ? field.parent()->name() : "";
    // Same test as in removeText(), but the focus is left as it is.
    if (map && map->hasValue(name) && field.text() != map->get(name).toText()) return;
    field.setText("");
}

void Screen::initDragger(pf::DisplayObject& mc) {
    // The listeners hold the screen weakly, so a draggable object does not keep a closed screen
    // alive.
    std::weak_ptr<Screen> weak = self();
    mc.on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [weak](pf::MouseEvent& e) {
            if (auto s = weak.lock()) s->mouseDownHandler(e);
        },
        owner());
    mc.on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_UP,
        [weak](pf::MouseEvent& e) {
            if (auto s = weak.lock()) s->mouseUpHandler(e);
        },
        owner());
}

void Screen::deinitDragger(pf::DisplayObject& mc) {
    mc.removeEventListeners(pf::MouseEvent::MOUSE_DOWN);
    mc.removeEventListeners(pf::MouseEvent::MOUSE_UP);
}

void Screen::mouseDownHandler(pf::MouseEvent& e) {
    if (auto* sprite = dynamic_cast<pf::Sprite*>(e.currentTarget())) {
        // The drag area is twice the screen's size, starting half a screen to the left and above.
        // For 800 by 600, x runs from -400 to 1200 and y from -300 to 900.
        const double w = width(), h = height();
        sprite->startDrag(false, pf::Rectangle(-w / 2, -h / 2, 2 * w, 2 * h));
    }
    hideErrorMessage();
}

void Screen::mouseUpHandler(pf::MouseEvent& e) {
    if (dynamic_cast<pf::Stage*>(e.target())) return;
    if (auto* sprite = dynamic_cast<pf::Sprite*>(e.currentTarget())) sprite->stopDrag();
}

// Each step has its own try block, so a std::exception while closing the connection, dropping the
// user or stopping the sound is logged and quitApp() is still reached.
void Screen::exit(pf::Event*) {
    auto& h = hooks();
    try {
        if (auto* c = DIVUSharedController::getInstance()) c->closeConnection();
    } catch (const std::exception& e) {
        screenLog().error("exit: closing the connection failed: {} {}", e.what(), Logger::stackTrace());
    }
    try {
        DIVUUser::setInstance(nullptr);
    } catch (const std::exception& e) {
        screenLog().error("exit: {} {}", e.what(), Logger::stackTrace());
    }
    try {
        h.closeSound();
    } catch (const std::exception& e) {
        screenLog().error("exit: stopping the sound failed: {} {}", e.what(), Logger::stackTrace());
    }
    h.quitApp();
}

}  // namespace zt
