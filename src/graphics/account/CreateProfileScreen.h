#pragma once

#include <memory>
#include <optional>
#include <string>

#include "graphics/screen/Screen.h"
#include "platform/display/TextField.h"
#include "platform/value/List.h"

namespace zt {

class DIVUUser;

/// The e-mail sign-up form: the address checked as it is typed (locally,
/// then by the server with a suggested correction), the password and its
/// confirmation, the terms, and the registration with the account web
/// service, which is followed by the nick choice.
class CreateProfileScreen : public Screen {
  public:
    static constexpr uint32_t NORMAL_COLOR = 0x0094CF;
    static constexpr uint32_t ERROR_COLOR = 0xFF0000;
    static constexpr uint32_t DELIVERABLE_COLOR = 0x00B955;
    static constexpr uint32_t MATCH_COLOR = 0x009E35;
    static constexpr int MAX_CHECKS = 100;
    static constexpr size_t PASSWORD_LIMIT = 36;

    /// Server e-mail checks sent in this run, by every form.
    static int consultaCounter;

    CreateProfileScreen();
    std::string typeName() const override { return "CreateProfileScreen"; }

    void init() override;
    void reinit() override;
    void goBack() override;

    /// Shows the error overlay for a message key; without a key only reports it.
    void onError(const std::optional<std::string>& key);
    /// A check answer: a reason and, optionally, a suggested address.
    void isEmailValid(const pf::Value& answer);
    void createProfile();
    void onOK(const std::shared_ptr<DIVUUser>& user);

    std::string checkedinvalidEmail;
    bool disposable = false;
    pf::TextField* emailField() const { return email_.get(); }
    pf::TextField* passwordField() const { return pass1_.get(); }
    pf::TextField* confirmationField() const { return pass2_.get(); }
    pf::MovieClip* emailNotice() const { return emailNotify_.get(); }
    pf::MovieClip* errorOverlay() const { return errorOverlay_.get(); }

  private:
    void build();
    void bindEmail();
    void bindPassword(const std::shared_ptr<pf::MovieClip>& group, bool confirmation);
    void onEmailFocusOut();
    void onPasswordFocusOut(bool confirmation);
    void setEye(const std::shared_ptr<pf::MovieClip>& group, bool active);
    void acceptSuggestion(const std::string& suggestion);
    void refuseSuggestion();
    void bindCreateButton(bool on);
    void register_();
    void confirmEmail();
    void showNotice(pf::MovieClip& notice, int frame, const std::string& key, bool descField = true);
    void restore();

    std::shared_ptr<pf::TextField> email_, pass1_, pass2_;
    std::shared_ptr<pf::MovieClip> emailGroup_, pass1Group_, pass2Group_;
    std::shared_ptr<pf::MovieClip> emailNotify_, errorOverlay_;
    pf::ListenerId createListener_ = 0;
    pf::Owner layoutOwner_;
    /// The handlers of the error overlay's showing and of the suggestion shown: each binds its own.
    pf::Owner overlayOwner_, suggestionOwner_;
};

}  // namespace zt
