#pragma once

#include <functional>
#include <memory>
#include <string>

#include "graphics/component/DragableObject.h"
#include "graphics/screen/Screen.h"
#include "platform/display/TextField.h"
#include "platform/value/List.h"

namespace zt {

class DIVUUser;

/// The sign-in screen: one object for the whole run. It shows the accounts
/// saved on the device or the form (nick or e-mail, password, sign-in, lost
/// password, sign-up with the new-device bonus, social sign-ins), it is the
/// server's listener of sign-in answers ("DIVULoginListener") and it runs
/// the sign-in requests, their errors, what follows a successful sign-in and
/// the resume of an interrupted game. Its endpoint lives as long as it does.
class LoginScreen : public Screen {
  public:
    static constexpr const char* LISTENER = "DIVULoginListener";
    static constexpr const char* ROOM_LISTENER = "DIVURoomSystemListener";
    /// The completion event sent after a complete sign-in.
    static constexpr const char* COMPLETE = "complete";

    LoginScreen();
    ~LoginScreen() override;
    std::string typeName() const override { return "LoginScreen"; }
    ScreenKind screenKind() const override { return ScreenKind::Login; }

    // --- the one object
    static std::shared_ptr<LoginScreen> getInstance(bool create = true, bool open = false);
    static void clearInstance();
    static void openWebViewer(const std::string& url);

    // --- class-wide state
    static bool loggedIn;
    static std::string facebookID;
    static std::string accessToken;
    static bool showAfterBonus;
    /// Reopens the waiting room of an interrupted tournament of the selected game (the tournament
    /// list, then the room of that level); set where the app is put together, null while unset.
    /// Opens the tournament list over the active screen and, when `level` is listed, its waiting room (a
    /// private one entered with `code`).
    static inline std::function<void(int level, const std::string& code)> resumeTournament{};
    /// Whether the tournament list of the selected game came from the server, and how a list the
    /// server sent is kept as that list; set where the app is put together.
    static inline std::function<bool()> tournamentListFetched{};
    static inline std::function<void(const pf::Value& list)> keepTournamentList{};
    /// Sends a picture (drawn from its origin, 166 × 218) as the user's avatar-editor picture, without
    /// feedback, and keeps it on the device; set where the app is put together (the in-game menu's send).
    static inline std::function<void(const pf::DisplayObject& picture)> sendAvatarPicture{};
    /// The daily bonus values sent with "MobileLoginHandler.checkDailyBonus".
    static std::string dailyBonusValues();

    // --- screen life
    void init() override;
    void reinit() override;
    void deInit() override;
    void goBack() override;
    void languageChanged() override;
    /// Records the signed-in account in slot 1 of the saved accounts.
    void saveOnLastUsers(const DIVUUser& user);

    // --- sign-in requests
    void onLogin(const std::string& nick = {}, const std::string& password = {});
    bool autoLogin(const std::string& nick, const std::string& password);
    void doLogin(const std::string& nick = {}, const std::string& password = {});
    void login(const std::string& nick, const std::string& password);
    void googleConnect();
    void facebookConnect();
    void onGoogleResponse(const std::shared_ptr<DIVUUser>& user);
    void profileCreationError(const std::string& error);
    /// Reconnects and signs in with the form once connected.
    void onConnectionError();
    void kickOldUserAndLogin();

    // --- answers of the server (by name)
    void onLoginOk(const std::shared_ptr<DIVUUser>& user);
    void onLoginErrorCode(const std::string& message, const std::string& code);
    void onLoginError(const std::string& message);
    void onErrorMessage(const std::string& message);
    void onUserAlreadyConnected(const std::string& nick);
    void chooseNick(const pf::ListPtr& users);
    void askIfIsPremiumUser();
    void onUserRegistered(const std::shared_ptr<DIVUUser>& user, const std::string& password,
                          const std::string& email);
    void passportActivated();
    void updateResumePlayData(const pf::ListPtr& record);

    // --- after a sign-in
    void postLoginAction();
    void resumePlay();
    void onGameResume(const pf::Value& result);

    // --- the listener
    bool hasClassAvailableForInvocation(const std::string& className) const override;
    const pf::MethodTable& methodTable() const override;

    // --- parts read by other screens and tests
    pf::MovieClip* errorOverlay() const { return errorOverlay_.get(); }
    pf::TextField* loginField() const { return loginField_.get(); }
    pf::TextField* passwordField() const { return passwordField_.get(); }
    /// The frame label the layout shows.
    std::string currentView() const;
    /// The account-choice overlay on the stage, or none.
    const pf::DisplayObjectPtr& accountChoice() const { return overlay_; }
    bool wantToLogAsOther = false;
    bool hasPreviousUsers = false;
    bool isGoolgeConnecting = false;

  private:
    void chooseView();
    void fillView();
    void fillSaved(int k);
    void fillForm();
    void dropLayout();
    void signInWithSlot(int n);
    void askToForget(int n);
    void showForm(const std::string& nick);
    /// The error overlay at a code's frame (or the message frame), with its buttons.
    void showErrorOverlay(const std::string& code, const std::string& message);
    /// Message display of a text.
    void onError(std::string text);
    void hideErrorOverlay();
    void onLoadedAvatar(const pf::ByteArrayPtr& png);
    void answerInvitation(const std::string& game, const std::string& inviter, const pf::Value& table,
                          const pf::Value& position);
    void bindField(const std::shared_ptr<pf::MovieClip>& group, bool password);
    void setPasswordLook(bool focused);
    /// Closes the sign-in screens on top (this one, a sign-up form, a first-login choice).
    void closeLoginScreens();
    void openRoom(const std::string& game, const std::string& roomType, const pf::ListPtr& record,
                  const std::string& privateCode);
    void showOnStage(const pf::DisplayObjectPtr& clip);

    std::shared_ptr<pf::MovieClip> errorOverlay_;
    std::shared_ptr<pf::TextField> loginField_;
    std::shared_ptr<pf::TextField> passwordField_;
    std::shared_ptr<pf::MovieClip> passwordGroup_;
    pf::DisplayObjectPtr overlay_;
    /// The landscape account choice's drag panel, while the choice is shown.
    std::unique_ptr<DragableObject> accountPanel_;
    pf::DisplayObjectPtr premiumDialog_;
    bool clickEnabled_ = true;
    int forgetIndex_ = 0;
    double time_ = 0;
    pf::Owner layoutOwner_;
    /// The error overlay's button handlers of the error it shows: each showing binds its own.
    pf::Owner errorOverlayOwner_;
    /// Lives with the object for the whole run (the screen's own owner ends with each stay on the stack).
    pf::Owner lifeOwner_;
};

}  // namespace zt
