#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "extension/PushExtension.h"
#include "platform/loop/Owner.h"

namespace pf {
class PushEvent;
}

namespace zt {

/// Push through the platform's push service: its own permission dialog
/// before the system's prompt, two channels, registration, the token sent
/// to the server, the attribution service and the device identity, tags,
/// promotion topics and the links of opened notifications.
class NatixPushExtension : public PushExtension {
  public:
    enum class Type { FCM, ONESIGNAL };
    static constexpr const char* SET_PUSH_TOKEN = "MobileLoginHandler.setPushToken";

    /// Makes the wrapper and runs its set-up.
    static std::shared_ptr<NatixPushExtension> create();

    std::optional<std::string> getPushToken() const override { return pushToken; }
    void setTag(const std::map<std::string, std::string>& tag) override;

    std::optional<std::string> pushToken;
    Type type = Type::FCM;
    std::optional<bool> setupOk;

    // The dialog's buttons (the shell's back key only removes the dialog).
    void onDialogYes();
    void onDialogNo();
    void onDialogClose();
    bool dialogShown() const { return static_cast<bool>(removeDialog_); }

    void notificationHandler(const std::string& payload);

  private:
    NatixPushExtension() = default;
    void setUp();
    static bool canShowPushAuthorizationDialog();
    void showPermissionDialog();
    void closeDialog();
    void askPermissionLater();
    void activatePush();
    void checkAuthorisation();
    void registerSuccessHandler(const std::string& token);
    void registerFailed(const std::string& data, bool error);
    void sendTokenToServer();
    void emptyTokenWarning();
    std::function<void()> removeDialog_;
    bool listening_ = false;
    pf::Owner owner_;
};

}  // namespace zt
