#pragma once

#include <string>

#include "utils/ScreenServices.h"

namespace pf {
class AdsKit;
}  // namespace pf

// Small helpers shared by the sources of NatixAdvertsExtension.
namespace zt::detail::adverts {

pf::AdsKit& ads();
ScreenServices::Hooks& ui();
/// Logs only when verbose logging is on.
void vlog(const std::string& text);
const char* flag(bool b);

}  // namespace zt::detail::adverts
