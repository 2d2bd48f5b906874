#pragma once

#include <string>

#include "graphics/screen/Screen.h"
#include "platform/display/TextField.h"

namespace zt {

/// Password recovery: the user types an e-mail address or a nick and the
/// site sends a recovery e-mail; a confirmation shows where it went.
class RememberPasswordScreen : public Screen {
  public:
    RememberPasswordScreen();
    std::string typeName() const override { return "RememberPasswordScreen"; }

    void init() override;
    void reinit() override;
    /// On the confirmation: back to the form; on the form: leaves the screen.
    void goBack() override;

    void onRememberPassword();
    void isResponseOk(bool ok, const std::string& address);
    bool confirmationShown() const { return confirmation_; }
    pf::TextField* field() const { return field_.get(); }
    pf::MovieClip* errorOverlay() const { return errorOverlay_.get(); }

  private:
    void initBackground();
    void showConfirmation(const std::string& address);

    std::shared_ptr<pf::TextField> field_;
    std::shared_ptr<pf::MovieClip> errorOverlay_;
    bool confirmation_ = false;
    pf::Owner layoutOwner_;
};

}  // namespace zt
