/*
 * Moves the constructor's four by-value arguments into the fields, so temporaries passed in are
 * not copied.
 */
#include "achievement/Achievement.h"

namespace zt {

Achievement::Achievement(std::string name, std::string desc, std::shared_ptr<pf::ByteArray> img,
                         std::string url)
    : name_(std::move(name)), desc_(std::move(desc)), img_(std::move(img)), url_(std::move(url)) {}

}  // namespace zt
