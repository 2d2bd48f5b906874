#pragma once

#include <cstdint>
#include <string>

#include "platform/value/Value.h"

namespace zt {

/// The small text rules the tournament screens share.
class TournamentText {
  public:
    static std::string upper(std::string s);
    static std::string lower(std::string s);
    /// Thousand separators of the user's locale, no decimals.
    static std::string formatInt(double n);
    /// The message of a key, or none when no bundle holds it.
    static std::string messageOrEmpty(const std::string& key);
    /// The first blank of a title turned into a line break.
    static std::string breakAtFirstBlank(std::string s);
    /// A server error as the user reads it: an error code is a message key, and "key argument" puts the
    /// argument into the key's text; anything else shows as sent.
    static std::string serverMessage(const pf::Value& error);
    /// "hh:mm:ss" one second earlier, each part with two digits at least; "00:00:00" stays.
    static std::string countDown(const std::string& clock, bool* reachedZero = nullptr);
    /// The user's locale code without its leading underscore ("pt_BR").
    static std::string localeCode();
    static int64_t wallNow();
    /// The dialogs' sound, unless the remote switch turns it off.
    static void playDialogSound();
    /// A start (ms since 1970) in the user's short date and time styles.
    static std::string shortDateTime(double ms);
};

}  // namespace zt
