#pragma once

#include <string>

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the sign-in screen, registered in the clip library by their
/// symbol names: "LoginScreenHoriz" (one frame per view), the account
/// choice "LightBox", "ChooseNick" and "ChooseNickUser", and
/// "AskPremiumUserDialog". Texts are drawn in the base language.
class LoginClips {
  public:
    static void registerAll();

    static pf::MovieClipPtr loginScreenHoriz();
    /// The error overlay of a layout: a frame per error code (the code in
    /// portrait, the code + "_landscape" in landscape) and the message
    /// frames 1 (portrait) and 8 (landscape).
    static pf::MovieClipPtr loginErrorOverlay();
    static pf::MovieClipPtr lightBox();
    static pf::MovieClipPtr chooseNick();
    static pf::MovieClipPtr chooseNickUser();
    static pf::MovieClipPtr askPremiumUserDialog();

    /// The brand frames of a saved account's origin.
    static constexpr const char* ORIGINS[] = {"ZENTARO", "GOOGLE", "FACEBOOK", "APPLE"};
};

}  // namespace zt
