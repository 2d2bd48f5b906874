#pragma once

#include <memory>
#include <string>

#include "graphics/screen/Screen.h"
#include "platform/loop/EventLoop.h"

namespace zt {

class DIVUUser;

/// The nick choice after every account creation: shows the proposed nick,
/// lets the user keep it or type another (checked for availability once the
/// text rests for a second), sends a change to the server, stores the
/// credentials and signs the new user in.
class ProfileOKScreen : public Screen {
  public:
    static constexpr uint32_t AVAILABLE_COLOR = 0x48CE06;
    static constexpr uint32_t NOT_AVAILABLE_COLOR = 0xFE1E1E;

    explicit ProfileOKScreen(std::shared_ptr<DIVUUser> user);
    std::string typeName() const override { return "ProfileOKScreen"; }

    void init() override;
    void reinit() override;
    /// The device back key has no effect here.
    void goBack() override {}

    void onTextChanged();
    /// An availability answer (or the filter's own decision) for a nick.
    void nickCheckResponse(bool available, const std::string& nick);
    void onStartPlay();
    void onChangeOk();
    void onChangeError(const std::string& error);
    static bool shouldIgnoreNickScreen();

    pf::TextField* nickField() const { return nick_.get(); }
    pf::MovieClip* check() const { return check_.get(); }
    pf::MovieClip* errorOverlay() const { return error_.get(); }
    const std::shared_ptr<DIVUUser>& user() const { return user_; }

  private:
    void build();
    void showErrorOverlay(int frame, const std::string& text = {});
    void hideErrorOverlay();

    std::shared_ptr<DIVUUser> user_;
    std::shared_ptr<pf::TextField> nick_;
    std::shared_ptr<pf::TextField> placeholder_;
    std::shared_ptr<pf::MovieClip> check_;
    std::shared_ptr<pf::MovieClip> error_;
    pf::TaskHandle checkNickAvailableTween;
    bool filtering_ = false;
    pf::Owner layoutOwner_;
};

}  // namespace zt
