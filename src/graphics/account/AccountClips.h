#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the account screens, registered by their symbol names:
/// "AskProfileScreenHoriz" (first-login choice), "CreateProfileScreenHoriz"
/// (e-mail sign-up), "ProfileOKScreenHoriz" (nick choice),
/// "LostPasswordScreen" (password recovery) and "TermsDialog". Each layout
/// has a landscape and a portrait frame; texts are in the base language.
class AccountClips {
  public:
    static void registerAll();

    static pf::MovieClipPtr askProfileScreenHoriz();
    static pf::MovieClipPtr createProfileScreenHoriz();
    static pf::MovieClipPtr profileOKScreenHoriz();
    static pf::MovieClipPtr lostPasswordScreen();
    static pf::MovieClipPtr termsDialog();

    /// The sign-up form's error frames, one per message key.
    static const char* const SIGN_UP_ERRORS[];
    static const int SIGN_UP_ERROR_COUNT;
};

}  // namespace zt
