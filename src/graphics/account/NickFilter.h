#pragma once

#include <string>

namespace zt {

/// The cleaning of a nick as it is typed: every accented Latin letter becomes
/// its plain letter, then only ASCII letters and digits stay, at most 12.
class NickFilter {
  public:
    static constexpr size_t MAX_LENGTH = 12;

    static std::string filter(const std::string& text);
    /// Every Latin letter with a diacritic (and the ligatures and special
    /// letters of the Latin alphabets) as plain ASCII: "João" gives "Joao".
    static std::string foldAccents(const std::string& text);
};

}  // namespace zt
