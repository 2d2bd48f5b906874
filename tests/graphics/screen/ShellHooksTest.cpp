/*
 * Drives a lobby screen through sign-out, going back, banners, menus, dialogs and notices, and
 * checks what reaches the application through ScreenHooks. A test copies the current hooks,
 * replaces the callbacks it watches with lambdas that count or record, and installs the copy
 * before acting. The menu doubles append their calls to one log, so the order and the absence of
 * calls can be compared as plain strings. Much of the state is static, such as Screen::co, the
 * loading banner, the current user and LobbySelection, so the steps inside a test depend on the
 * ones before them. Timed behaviour is stepped with advance, in milliseconds.
 */
#include "ScreenFixture.h"
#include "connection/DIVUSharedController.h"
#include "game/GameType.h"
#include "graphics/screen/BugReportPanel.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/ScreenTopMenu.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LogPanelView.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/ScreenServices.h"

using namespace zt;
using pf::Value;
using zt::test::ScreenTest;

namespace {

// Side menu double whose openMenu is a toggle: on an open menu it closes it and logs "<name>
// closes". It starts open, so the first call logs a close.
class SideMenu : public ScreenSideMenu {
  public:
    // Keeps a reference to the caller's log, so openMenu must not run once that vector is gone.
    explicit SideMenu(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void openMenu() override {
        open_ = !open_;
        log_.push_back(name_ + (open_ ? " opens" : " closes"));
    }
    bool isOpen() const override { return open_; }
    bool onDisplay() const override { return true; }
    // Public so that a test can start from a closed menu.
    bool open_ = true;

  private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Top menu double that logs the calls made on it. Its only side menu is the profile, and it stays
// null until a test assigns one.
class TopMenu : public ScreenTopMenu {
  public:
    explicit TopMenu(std::vector<std::string>& log) : log_(log) {}
    pf::DisplayObject* display() override { return clip.get(); }
    void updateCoins() override { log_.push_back("updateCoins"); }
    // Without a profile no menu counts as open, so going back is then not spent on closing one.
    bool menuIsOpen() const override { return profile && profile->isOpen(); }
    void closeAllMenus() override { log_.push_back("closeAllMenus"); }
    // Writes the flag as 1 or 0, so the log also proves which value the caller passed.
    void openMenuPerfil(bool slide) override {
        log_.push_back(std::string("openMenuPerfil ") + (slide ? "1" : "0"));
    }
    std::shared_ptr<ScreenSideMenu> sideMenuProfile() const override { return profile; }
    std::shared_ptr<pf::Sprite> clip = std::make_shared<pf::Sprite>();
    std::shared_ptr<SideMenu> profile;

  private:
    std::vector<std::string>& log_;
};

class ShellHooksTest : public ScreenTest {
  protected:
    // Each test begins with the Lobby pushed on the root, which makes it the active screen.
    ShellHooksTest() {
        screen = make("Lobby");
        root->addScreen(screen);
    }
    // Sends the event straight to the object, with no pointer position involved. The assertion
    // leaves only this helper: on a null object the test is marked failed but carries on after the
    // call.
    void click(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    std::shared_ptr<zt::test::RecordingScreen> screen;
    std::vector<std::string> log;
};

// ------------------------------------------------------------------ sign-out

TEST_F(ShellHooksTest, SignOutOfflineOrWithoutAUserQuitsTheApp) {
    int quits = 0;
    auto h = ScreenHooks::hooks();
    h.quitApp = [&] { ++quits; };
    ScreenHooks::set(h);
    screen->logout();
    EXPECT_EQ(quits, 1);
    DIVUUser::setInstance(std::make_shared<DIVUUser>("9", "ana"));
    // h is a local copy, so this change has no effect until it is passed to set again.
    h.offlineMode = [] { return true; };
    ScreenHooks::set(h);
    // A user exists this time, but offlineMode answers true, so logout quits again and the count
    // goes from 1 to 2.
    screen->logout();
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(DIVUUser::getInstance(), nullptr);  // quitting forgets the user
}

TEST_F(ShellHooksTest, AGuestIsAskedFirstAndLeavingSignsOutWithoutAskingAgain) {
    auto guest = std::make_shared<DIVUUser>("9", "guest123");
    guest->email = "x@guest.example";
    DIVUUser::setInstance(guest);
    // Guards the premise: for a user who does not count as a guest, the choice expected below
    // would not be the path under test.
    ASSERT_TRUE(DIVUUser::isLoggedAsGuestUser());
    screen->logout();
    auto choice = DialogKit::choiceOverlay;
    ASSERT_NE(choice, nullptr);
    // The "no" side carries the leaving text and the "yes" side offers to create a password, so it
    // is cancel that signs the guest out.
    EXPECT_EQ(choice->textField("labelNo")->text(), "Sair");
    EXPECT_EQ(choice->textField("labelYes")->text(), "Criar senha");
    // Asking alone must not sign out: the user is still set while the question is open.
    EXPECT_NE(DIVUUser::getInstance(), nullptr);
    click(choice->element("cancel"));
    EXPECT_EQ(DIVUUser::getInstance(), nullptr);
    EXPECT_EQ(DialogKit::choiceOverlay, nullptr);
}

TEST_F(ShellHooksTest, SignOutLeavesTheLobbyWithTheSignInScreenOnTop) {
    std::shared_ptr<zt::test::RecordingScreen> login = make("Login", ScreenKind::Login);
    std::shared_ptr<zt::test::RecordingScreen> home;
    int signedOut = 0;
    auto h = ScreenHooks::hooks();
    // The home screen is made inside the hook, so home stays null unless logout really asks for a
    // new one.
    h.newGameChoiceScreen = [&]() -> ScreenPtr { return home = make("Home", ScreenKind::GameChoice); };
    // Both login hooks hand out the same screen, so the checks below hold whichever of them logout
    // uses.
    h.loginScreen = [&](bool) -> ScreenPtr { return login; };
    h.openLoginScreen = [&]() -> ScreenPtr { return login; };
    h.loginSignedOut = [&] { ++signedOut; };
    ScreenHooks::set(h);
    auto& reg = Register::getInstance();
    // Seeds the remembered login, so that the nullish checks after logout prove a removal and not
    // just an empty register.
    reg.setValue("lastLogin", "ana");
    reg.setValue("lastPassword", "secret");
    DIVUUser::setInstance(std::make_shared<DIVUUser>("9", "ana"));
    LobbySelection::selectedGameType = "truco";
    auto table = make("Table", ScreenKind::Other, true);
    screen->addScreen(table);
    // Called on the topmost screen, yet the lobby below it has to go too. The stack ends as root,
    // home, login.
    table->logout(true);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->parentScreen(), root.get());
    EXPECT_EQ(login->parentScreen(), home.get());
    EXPECT_EQ(root->getActiveScreen(), login.get());
    EXPECT_TRUE(screen->deleted && table->deleted);
    EXPECT_TRUE(reg.getValue("lastLogin").isNullish());
    EXPECT_TRUE(reg.getValue("lastPassword").isNullish());
    EXPECT_FALSE(reg.getBoolean("havePassport"));
    EXPECT_EQ(DIVUUser::getInstance(), nullptr);
    // The chosen game is forgotten along with the user, so the next sign-in does not start with
    // "truco" selected.
    EXPECT_FALSE(LobbySelection::selectedGameType.has_value());
    EXPECT_EQ(signedOut, 1);
}

// ------------------------------------------------------------------ banner, orientation, keyboard, exit

TEST_F(ShellHooksTest, ABannerThatNoTableTakesGoesByItselfAndBackFailsWhileItStands) {
    LobbySelection::selectedGameType = "truco";
    screen->showGameOrientationBanner();
    ASSERT_TRUE(Screen::hasLoadingBanner());
    // The banner survives 44 s and is gone after 45.2 s in total, which puts its own time limit
    // between the two.
    advance(44000);
    EXPECT_TRUE(Screen::hasLoadingBanner());
    advance(1200);
    EXPECT_FALSE(Screen::hasLoadingBanner());
    // Going back while a table is being opened fails and changes nothing.
    screen->showGameOrientationBanner();
    EXPECT_THROW(screen->goBack(), std::runtime_error);
    EXPECT_TRUE(Screen::hasLoadingBanner());
    EXPECT_FALSE(screen->deleted);
    // Only the banner stood in the way: once it is removed, the same goBack closes the screen.
    Screen::removeLoadingBanner();
    screen->goBack();
    EXPECT_TRUE(screen->deleted);
}

TEST_F(ShellHooksTest, TheBannersFrameTakesTheGamesColour) {
    GameType::refreshAllGamesLists();
    LobbySelection::selectedGameType = "ginrummy";
    screen->showGameOrientationBanner();
    auto banner = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(Screen::loadingBanner);
    ASSERT_TRUE(banner);
    // Index 2 is read below, so at least three children must exist.
    ASSERT_GE(banner->numChildren(), 3);
    // Ground, pattern, then the frame in the colour of the game.
    EXPECT_EQ(banner->getChildAt(2)->colorTransform().color(), GameType::getIntGameColor("ginrummy"));
    // Rules out a game without a colour, for which the comparison above could pass with zero on
    // both sides.
    EXPECT_NE(GameType::getIntGameColor("ginrummy"), 0u);
}

TEST_F(ShellHooksTest, ThePortraitBannerFillsTheUsableHeight) {
    auto h = ScreenHooks::hooks();
    // Lets every game open in portrait, so the banner for domino can take the portrait layout.
    h.isPortraitGameEnabled = [](const std::string&) { return true; };
    ScreenHooks::set(h);
    // The size is set before the banner is shown, since its height is compared with the usable
    // height of this stage.
    useSize(640, 1137, false);
    LobbySelection::selectedGameType = "domino";
    screen->showGameOrientationBanner();
    ASSERT_NE(Screen::loadingBanner, nullptr);
    EXPECT_NEAR(Screen::loadingBanner->height(), Screen::getMaxH(), 1);
}

TEST_F(ShellHooksTest, TableOrientationSwitch) {
    // The setting is a toggle: this first call gives portrait, and the second one, made from the
    // table, gives landscape.
    screen->changeGameOrientation();
    EXPECT_EQ(Register::getInstance().getString("preferredOrientationInGame"), "portrait");
    EXPECT_EQ(Screen::co, nullptr);  // outside a table: no message
    // The third argument makes the screen a game table, which is what brings up the message.
    auto table = make("Table", ScreenKind::Other, true);
    screen->addScreen(table);
    table->changeGameOrientation();
    EXPECT_EQ(Register::getInstance().getString("preferredOrientationInGame"), "landscape");
    ASSERT_NE(Screen::co, nullptr);
    EXPECT_EQ(Screen::co->textField("msg")->text(), "Pronto! As próximas mesas abrem em paisagem.");
}

TEST_F(ShellHooksTest, TheKeyboardLiftsTheBackgroundAndItsBackIsTheKeyboards) {
    screen->background = std::make_shared<pf::MovieClip>();
    screen->addChild(screen->background);
    screen->onKeyboardActivate();
    // The background goes up 200 units while the keyboard is open and returns to exactly 0
    // afterwards.
    EXPECT_DOUBLE_EQ(screen->background->y(), -200);
    EXPECT_TRUE(Screen::keyboardActive);
    screen->onKeyboardDeactivate();
    EXPECT_DOUBLE_EQ(screen->background->y(), 0);
    screen->goBack();  // within 0.1 s: still the keyboard's back
    EXPECT_FALSE(screen->deleted);
    // goBack with the keyboard flag set clears the flag, so the keyboard is raised again to see
    // time alone clear it.
    screen->onKeyboardActivate();
    screen->onKeyboardDeactivate();
    // 200 ms is past the 0.1 s during which a back still belongs to the keyboard.
    advance(200);
    EXPECT_FALSE(Screen::keyboardActive);
}

TEST_F(ShellHooksTest, QuittingWhileOfflineClosesNothingAndStillQuits) {
    int quits = 0, sounds = 0;
    auto h = ScreenHooks::hooks();
    h.quitApp = [&] { ++quits; };
    h.closeSound = [&] { ++sounds; };
    ScreenHooks::set(h);
    screen->exit();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(sounds, 1);
}

// ------------------------------------------------------------------ staff dialog

TEST_F(ShellHooksTest, StaffDialogOpensTheMenuOnlyWithTheConfiguredPassword) {
    EXPECT_EQ(EnvPassDialog::staffPassword(), "zelado");
    int opened = 0;
    // The callback runs only when the typed password is accepted, so the counter tells acceptance
    // from refusal.
    auto d = EnvPassDialog::showPassDialog([&] { ++opened; });
    EXPECT_EQ(d->getChild<pf::TextField>("title")->text(), "Staff only");
    EXPECT_EQ(d->getChild<pf::TextField>("okLabel")->text(), "OK");
    auto input = d->getChild<pf::TextField>("inputText");
    input->setText("zelado");
    click(d->getChildByName("ok"));
    EXPECT_EQ(opened, 1);
    // The dialog leaves its parent after an answer, and the refused one below does the same. The
    // counter alone shows the difference.
    EXPECT_EQ(d->parent(), nullptr);

    auto e = EnvPassDialog::showPassDialog([&] { ++opened; });
    e->getChild<pf::TextField>("inputText")->setText("Zelado");
    // Key code 13 is Enter, which submits the text just as the ok button does. The same event is
    // sent again to the third dialog.
    pf::KeyboardEvent enter(pf::KeyboardEvent::KEY_DOWN, true, true, 13, 13);
    e->getChild<pf::TextField>("inputText")->dispatchEvent(enter);
    EXPECT_EQ(opened, 1);  // one letter in upper case is refused
    EXPECT_EQ(e->parent(), nullptr);

    auto f = EnvPassDialog::showPassDialog([&] { ++opened; });
    auto field = f->getChild<pf::TextField>("inputText");
    pf::SoftKeyboardEvent up(pf::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE);
    field->dispatchEvent(up);
    // The dialog moves up 150 units for the soft keyboard and comes back to 0 when it closes.
    EXPECT_DOUBLE_EQ(f->y(), -150);
    pf::SoftKeyboardEvent down(pf::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE);
    field->dispatchEvent(down);
    EXPECT_DOUBLE_EQ(f->y(), 0);
    field->setText("zelado");
    field->dispatchEvent(enter);
    EXPECT_EQ(opened, 2);
}

TEST_F(ShellHooksTest, TheConfigurationMayHoldTheStaffPassword) {
    // The override is merged over the loaded configuration, and staffPassword then returns it
    // instead of the value expected in the previous test.
    ResourceBundle::getConfig()->mergeOverrides(pf::Map{{"staff_password", "outroo"}});
    EXPECT_EQ(EnvPassDialog::staffPassword(), "outroo");
}

// ------------------------------------------------------------------ coins, menus and panels

TEST_F(ShellHooksTest, TheFirstTopMenuStaysAndRefreshesTheCoins) {
    int forced = 0;
    auto h = ScreenHooks::hooks();
    h.forceCoinsUpdate = [&] { ++forced; };
    ScreenHooks::set(h);
    screen->updateCoins();  // no top menu: nothing
    auto first = std::make_shared<TopMenu>(log), second = std::make_shared<TopMenu>(log);
    screen->setTopMenu(first);
    screen->setTopMenu(second);
    EXPECT_EQ(screen->getTopMenu(), first);
    // One call does two things: it fires the hook and refreshes the menu that was kept. Both menus
    // share the log, so a refresh of the second one would show as another line.
    screen->forceUpdateCoins();
    EXPECT_EQ(forced, 1);
    EXPECT_EQ(log, std::vector<std::string>{"updateCoins"});
}

TEST_F(ShellHooksTest, BackClosesAnOpenSideMenuFirst) {
    auto top = std::make_shared<TopMenu>(log);
    // The double starts open, so this goBack is used up by closing the menu and the screen stays.
    top->profile = std::make_shared<SideMenu>(log, "profile");
    screen->setTopMenu(top);
    screen->goBack();
    EXPECT_EQ(log, std::vector<std::string>{"profile closes"});
    EXPECT_FALSE(screen->deleted);
    // openMenu is a toggle, so calling it now would open the menu again and add a second line to
    // the log.
    screen->onHandleDeactivate();  // nothing open any more
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(ShellHooksTest, BackOnTheAvatarEditorOpensTheProfileMenuBelow) {
    // This top menu has no profile, so no open menu can take the editor's goBack.
    auto top = std::make_shared<TopMenu>(log);
    screen->setTopMenu(top);
    DIVUUser::setInstance(std::make_shared<DIVUUser>("9", "ana"));
    auto editor = make("Avatar", ScreenKind::AvatarMaker);
    screen->addScreen(editor);
    // The editor closes, and the menu opens on the top menu set on the lobby below it. The 0 in
    // the log means without a slide.
    editor->goBack();
    EXPECT_TRUE(editor->deleted);
    EXPECT_EQ(log, std::vector<std::string>{"openMenuPerfil 0"});
    // Not for the local user.
    log.clear();
    // The id "-1" stands for the local user, for whom going back closes the editor without opening
    // a profile menu.
    DIVUUser::setInstance(std::make_shared<DIVUUser>("-1", "Jogador"));
    auto again = make("Avatar", ScreenKind::AvatarMaker);
    screen->addScreen(again);
    again->goBack();
    EXPECT_TRUE(log.empty());
}

TEST_F(ShellHooksTest, CloseAllMenusTogglesTheOpenOnes) {
    screen->sideMenuHome = std::make_shared<SideMenu>(log, "home");
    auto closed = std::make_shared<SideMenu>(log, "credits");
    // closeAllMenus has to ask isOpen first: openMenu on this closed menu would open it and log
    // "credits opens".
    closed->open_ = false;
    screen->sideMenuCredits = closed;
    screen->closeAllMenus();
    EXPECT_EQ(log, std::vector<std::string>{"home closes"});
    // Both pointers are dropped, that of the menu which was already closed as well.
    EXPECT_EQ(screen->sideMenuHome, nullptr);
    EXPECT_EQ(screen->sideMenuCredits, nullptr);
}

TEST_F(ShellHooksTest, TheChatDoesNotOpenOverAnOpenProblemReport) {
    // Report double that only remembers having been opened, which is the state openChat has to
    // look at.
    struct Report : BugReportPanel {
        pf::DisplayObjectPtr display() override { return clip; }
        bool open() const override { return opened; }
        void openReport() override { opened = true; }
        std::shared_ptr<pf::Sprite> clip = std::make_shared<pf::Sprite>();
        bool opened = false;
    };
    int chats = 0;
    // The chat panel placed in the screen's background is asked to open.
    screen->background = std::make_shared<pf::MovieClip>();
    auto place = std::make_shared<pf::Sprite>();
    place->setName("chat");
    screen->background->addChild(place);
    // openChat works through this event, so counting it shows whether the chat was asked to open.
    place->addEventListener(Screen::OPEN_CHAT, [&](pf::Event&) { ++chats; });
    auto h = ScreenHooks::hooks();
    h.newBugReport = [](Screen&) -> std::shared_ptr<BugReportPanel> { return std::make_shared<Report>(); };
    ScreenHooks::set(h);
    screen->openChat();
    EXPECT_EQ(chats, 1);
    // Creates the panel through the newBugReport hook and opens it. From here on openChat must
    // send nothing, so the count stays at 1.
    screen->openBugReport();
    EXPECT_TRUE(screen->bugReport->open());
    screen->openChat();
    EXPECT_EQ(chats, 1);
}

TEST_F(ShellHooksTest, AchievementPopupsQueueOneAfterAnother) {
    std::vector<std::string> shown;
    auto h = ScreenHooks::hooks();
    h.achievementPopup = [&](const std::string& title, const std::string&, const std::string& type,
                             const std::string&, int, bool withCoins) -> pf::AnimationPtr {
        // Stands in for the popup's animation: 15 s with coins, 8 s without, and the title is
        // recorded when that time is over.
        return pf::Tween::delayedCall(withCoins ? 15 : 8,
                                      [&shown, title, type] { shown.push_back(title + " " + type); });
    };
    ScreenHooks::set(h);
    screen->onAchievementComplete("A", "", nullptr, "", 0);
    // The last argument is the number of coins: 50 selects the type "achiev_coin" and the longer
    // popup, while 0 gives "achiev".
    screen->onAchievementComplete("B", "", nullptr, "", 50);
    screen->onAchievementComplete("C", "", nullptr, "", 0);
    // In a queue A ends at 8 s, B at 8 + 15 = 23 s and C at 23 + 8 = 31 s, and the checks fall at
    // 8.1, 23.1 and 31.1 s. Played side by side, C would already be in the list here.
    advance(8100);
    EXPECT_EQ(shown, std::vector<std::string>{"A achiev"});
    advance(15000);
    EXPECT_EQ(shown, (std::vector<std::string>{"A achiev", "B achiev_coin"}));
    advance(8000);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(ShellHooksTest, RewardedVideoOrItsApology) {
    // No video is ready at this point, so the click ends in the message instead of a video.
    screen->onVideoRewardClicked("side_menu");
    ASSERT_NE(Screen::co, nullptr);
    EXPECT_EQ(Screen::co->textField("msg")->text(),
              "Nenhum vídeo disponível agora. Tente de novo mais tarde.");
    std::string location;
    auto h = ScreenHooks::hooks();
    h.isRewardedVideoReady = [] { return true; };
    h.showRewardedVideo = [&](const std::string& l) { location = l; };
    ScreenHooks::set(h);
    // With a video ready, the location given by the caller reaches the hook unchanged.
    screen->onVideoRewardClicked("daily_bonus");
    EXPECT_EQ(location, "daily_bonus");
}

TEST_F(ShellHooksTest, NoticesOfTheServer) {
    screen->showGoToStoreDialog();
    ASSERT_NE(screen->optionDialogMc, nullptr);
    EXPECT_EQ(screen->optionDialogMc->textField("desc")->text(), ResourceBundle::get("mandatoryUpdate"));
    screen->showTournamentGlobalMessage(Value("x"), "Começou!", "Truco", Value(1));
    // The notice is added on top, so it is the last child of the screen.
    auto last = std::dynamic_pointer_cast<Dialog>(screen->getChildAt(screen->numChildren() - 1));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->textField("message")->text(), "Começou!");
    // The click goes to the dialog itself, not to a button, and that is enough to dismiss it.
    click(last);
    EXPECT_EQ(last->parent(), nullptr);
}

TEST_F(ShellHooksTest, PlaceholderTextsClearUntilTheUserTypes) {
    auto form = std::make_shared<pf::Sprite>();
    form->setName("nick");
    auto field = ClipArt::input("field", 200, 40);
    form->addChild(field);
    screen->addChild(form);
    // The placeholder is looked up by the name of the field's parent, "nick", not by the name of
    // the field.
    screen->map = pf::Map::make({{"nick", "Seu apelido"}});
    field->setText("Seu apelido");
    // The text equals the placeholder, so it is cleared and the field takes the focus.
    screen->removeText(*field);
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(host.stage().focus(), field.get());
    field->setText("ana");
    // Text that differs from the placeholder is the user's own and must survive the same call.
    screen->removeText(*field);
    EXPECT_EQ(field->text(), "ana");
}

TEST_F(ShellHooksTest, TheLogPanelHasAViewOnTheStage) {
    DIVUSharedController::enableLogPanel(true);
    DIVUSharedController::log("uma linha de log");
    auto view = LogPanelView::field();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->stage(), &host.stage());
    // Searches for the line rather than comparing the whole text, as the panel may hold other
    // lines too.
    EXPECT_NE(view->text().find("uma linha de log"), std::string::npos);
    EXPECT_DOUBLE_EQ(view->height(), 280);
    EXPECT_EQ(view->backgroundColor(), 0x222222u);
    EXPECT_DOUBLE_EQ(view->alpha(), 0.85);
    DIVUSharedController::enableLogPanel(false);
    // Turning the panel off takes the field off the stage, rather than just making it invisible.
    EXPECT_EQ(view->stage(), nullptr);
}

TEST_F(ShellHooksTest, ThePlatformServicesReachTheScreenFramework) {
    // The platform side asks its questions through these hooks, and the answers below come from
    // the state of the screen stack.
    auto& ui = zt::ScreenServices::hooks();
    EXPECT_EQ(ui.activeScreen(), "Lobby");
    EXPECT_FALSE(ui.activeScreenIsGameTable());
    EXPECT_TRUE(ui.isLandscape());
    EXPECT_DOUBLE_EQ(ui.designScaleY(), 1);
    auto remove = ui.showOverlay({"Oi", "", true, {}});
    ASSERT_NE(Screen::co, nullptr);
    EXPECT_EQ(Screen::co->parent(), &host.stage());
    remove();
    // Screen::co still points to the overlay after its removal, so the parent and not the pointer
    // tells whether it is shown.
    EXPECT_EQ(Screen::co->parent(), nullptr);
    int yes = 0;
    auto close = ui.showDialog(
        {"push_landscape", "Avisos", "Quer receber avisos?", "Sim", "Não", [&] { ++yes; }, {}, {}});
    // The dialog sits on the stage itself, as its last child, and not inside the active screen.
    auto dialog = std::dynamic_pointer_cast<Dialog>(host.stage().getChildAt(host.stage().numChildren() - 1));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->textField("title")->text(), "Avisos");
    click(dialog->element("yes"));
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(dialog->parent(), nullptr);
    // The click has already taken the dialog down, so the closing function must cope with a dialog
    // that has no parent.
    close();
    auto png = ui.captureStage();
    // A PNG starts with an eight-byte signature whose second byte is P, so more than eight bytes
    // means that something follows it.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    ui.stopedSong();
}

}  // namespace
