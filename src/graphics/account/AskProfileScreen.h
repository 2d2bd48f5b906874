#pragma once

#include <memory>

#include "graphics/screen/Screen.h"

namespace zt {

class DIVUUser;

/// The first-login choice of a device never used with an account of its
/// own: sign in, create an account by e-mail, or play as a guest (the app
/// registers a guest account for the device and signs in with it).
class AskProfileScreen : public Screen {
  public:
    AskProfileScreen();
    std::string typeName() const override { return "AskProfileScreen"; }

    void init() override;
    void reinit() override;

    /// The guest registration ("dontHave").
    void registerGuestUser();
    void simpleGuestRegister();
    /// A registration answer.
    void profileCreated(const std::shared_ptr<DIVUUser>& user);

  private:
    void build();
    void bind();

    pf::Owner layoutOwner_;
    pf::Owner lifeOwner_;
};

}  // namespace zt
