#include "graphics/profile/TopProfileHeaderHoriz.h"

#include <cmath>

#include "graphics/profile/TopProfileHeaderAchievements.h"
#include "graphics/profile/TopProfileHeaderStats.h"
#include "platform/display/TextField.h"
#include "utils/DateFormatter.h"
#include "utils/ResourceBundle.h"

namespace zt {

std::shared_ptr<TopProfileHeaderHoriz> TopProfileHeaderHoriz::create() {
    auto header = std::make_shared<TopProfileHeaderHoriz>();
    header->start();
    return header;
}

TopProfileHeaderHoriz::TopProfileHeaderHoriz() : TopProfileHeader(true) {}

void TopProfileHeaderHoriz::populatePerformancePanel(const pf::Value& data, pf::MovieClip& body,
                                                     const std::string& header) {
    TopProfileHeaderStats::populatePerformancePanel(data, body, header, true);
}

void TopProfileHeaderHoriz::populateAchievementPanel(const pf::Value& data, pf::DisplayObjectContainer& holder,
                                                     bool showBg, unsigned max) {
    TopProfileHeaderAchievements::populateAchievementPanel(data, holder, showBg, max, true);
}

void TopProfileHeaderHoriz::passportDate(const pf::Value& data) {
    auto u = user();
    auto info = u ? u->getChild<pf::MovieClip>("userInfo") : nullptr;
    if (!info || !data.isList() || data.list()->size() < 3) return;
    const auto& d = *data.list();
    if (auto label = info->getChildByName("passportTxt")) label->setVisible(true);
    if (d[2].toText() != "false") return;
    const std::string text = d[1].toText();
    char* end = nullptr;
    const double ms = std::strtod(text.c_str(), &end);
    if (text.empty() || !end || *end != '\0' || !std::isfinite(ms)) return;
    const std::string locale = ResourceBundle::getUserPreferredLocale();
    if (auto label = info->getChildByName("expiresText")) label->setVisible(true);
    if (auto date = info->getChild<pf::TextField>("expira")) {
        date->setText(DateFormatter::formatDateShortLocale(ms, locale));
        date->setVisible(true);
    }
}

}  // namespace zt
