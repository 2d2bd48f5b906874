#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "graphics/profile/BirthDate.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class Dialog;
class DragableObject;

/// Where the signed-in user edits the account: the nick (when the server
/// grants a change), the personal name (while none is set), the e-mail
/// address, the birth date and the sex; with the password forms (a change,
/// or a guest's first password) and the link to the account-deletion page.
class ProfileDataScreen : public Screen {
  public:
    static constexpr const char* CAN_CHANGE_NICK = "MobileLoginHandler.canChangeNick";
    static constexpr const char* UPDATE_USER_DATA = "MobileLoginHandler.updateUserData";
    static constexpr const char* CHANGE_PASS = "MobileLoginHandler.changePass";
    static constexpr const char* LOGED_LINK = "MobileLoginHandler.getLogedLink";
    static constexpr const char* DELETE_PATH = "/encerrar-conta";
    static constexpr int DELETE_LINK_CACHE_MS = 3600000;
    static constexpr size_t NICK_MAX = 12;
    static constexpr size_t PASS_MIN = 6;
    static constexpr size_t PASS_MAX = 35;
    static constexpr size_t PASS_CUT = 36;

    enum class Form { Data, Change, Create };

    ProfileDataScreen();
    ~ProfileDataScreen() override;
    std::string typeName() const override { return "ProfileDataScreen"; }

    void init() override;
    void reinit() override;
    void goBack() override;

    // ------------------------------------------------------------ the data form
    void openProfileData();
    void canChangeNick(const pf::Value& answer);
    void onTextChange();
    void nickCheckResponse(bool available, const std::string& nick);
    void setBirthDate();
    void onBirthClicked();
    void updateProfileData();
    void onProfileDataUpdate(const pf::Value& answer);
    void onProfileDataUpdateGuest(const pf::Value& answer);
    /// A refusal: the code "name", the server error "invalidPassword", or any other text as received.
    void onChangeError(const std::string& code);
    void updateProfileCompletion();
    void onCloseOverlayClick();
    void onClosePerfil();
    void onDeleteLink();

    // ------------------------------------------------------------ the password forms
    void onChangePass();
    void insertPass();
    void onChangePassClick();
    void onChangePassConfirm(const pf::Value& answer);
    void onInsertPassClick();
    void onPasswordChangeComplete(const pf::Value& answer);
    void goBackToProfile();

    // ------------------------------------------------------------ state
    std::string userPreferredLocale;
    std::optional<std::string> newNick, realName, pass, email, sex;
    double timeMilis = std::nan("");
    bool forceRelogin = false;
    bool hasHideAtualPass = true, hasHideNovaPass = true, hasHideConfirmaPass = true;
    std::shared_ptr<Dialog> confirmOverlay;

    Form form() const { return form_; }
    pf::MovieClipPtr profile() const;
    pf::MovieClipPtr content() const;
    /// A control of the form on show, by instance name.
    pf::DisplayObjectPtr control(const std::string& name) const;
    pf::TextFieldPtr fieldText(const std::string& fieldName) const;
    pf::TextFieldPtr birthText(BirthDate::Part part) const;

  private:
    void showForm(Form form, bool newPanel);
    void wireChrome();
    void wireNick();
    void wireTextField(const std::string& name, const std::string& placeholderKey, bool lower);
    void enableText(const pf::MovieClipPtr& field);
    void wireBirth();
    void onBirthChange(BirthDate::Part part);
    void focusBirth(BirthDate::Part part);
    void wireSex();
    void wirePasswordField(const std::string& name, const std::string& placeholder, bool& hidden, bool cut,
                           bool keyUpRule);
    void enablePass(const pf::MovieClipPtr& field, bool hidden);
    void showPass(const pf::MovieClipPtr& field, bool& hidden);
    void checkMismatch();
    /// The password checks of both forms (the length only with lengthRule); the notice key of the
    /// first that fails, or none.
    std::optional<std::string> checkNewPassword(std::string& out, bool lengthRule) const;
    /// The stored password is longer than a user types: the change form sends it as the current one.
    static bool storedPasswordGoes();
    /// An update answer: false shows the refused address; true keeps the values sent in the record.
    bool acceptUpdate(const pf::Value& answer);
    /// Sends a call whose answer goes to onAnswer and whose server error goes to onChangeError.
    void send(const char* method, pf::ListPtr args, void (ProfileDataScreen::*onAnswer)(const pf::Value&));
    /// The Enter key leaves the field, which closes the soft keyboard.
    void leaveOnEnter(const pf::TextFieldPtr& field);
    void wireUpdateButton(void (ProfileDataScreen::*onTap)());
    void updateNick(const std::string& nickSent);
    void updateSavedPasswords();
    double birthSent() const;
    std::string fieldValue(const std::string& name) const;
    void stopDrag();
    std::weak_ptr<ProfileDataScreen> weakSelf();
    static void notice(const std::string& text, bool onActiveScreen = false);

    Form form_ = Form::Data;
    std::unique_ptr<DragableObject> drag_;
    /// The nick field's text of the data form last shown.
    std::string lastNickField_;
    bool lastFormHadNick_ = false;
    pf::Owner formOwner_;
};

}  // namespace zt
