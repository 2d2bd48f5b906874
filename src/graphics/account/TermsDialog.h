#pragma once

#include <functional>
#include <memory>

#include "platform/display/MovieClip.h"

namespace zt {

class DIVUUser;

/// Asks the user to accept the terms of use, the privacy policy or both,
/// for the first time or after they changed. Accepting runs the caller's
/// action; refusing after a sign-in signs the user out, refusing on the
/// sign-up form only closes the dialog.
class TermsDialog : public pf::MovieClip {
  public:
    static constexpr uint32_t LINK_COLOR = 0x04B8DC;

    /// Set when the user accepts, cleared when the user refuses; kept otherwise.
    static bool termAcceptedNow;
    static bool fromForm;

    /// True when a dialog shows; false when the action ran at once.
    static bool show(const DIVUUser& user, std::function<void()> postAction, bool fromForm = false);
    /// The dialog on the stage, or none.
    static std::shared_ptr<TermsDialog> current();

    explicit TermsDialog(std::function<void()> postAction);
    std::string typeName() const override { return "TermsDialog"; }

    void onAccept();
    void closeAction();

  private:
    void build(const std::string& label);
    void removeFromStage();

    std::function<void()> postAction_;
    pf::MovieClipPtr art_;
};

}  // namespace zt
