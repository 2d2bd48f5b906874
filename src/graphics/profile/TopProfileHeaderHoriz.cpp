/*
 * Gives the landscape form of the profile header, passing the statistics and achievement panels to
 * shared code with the landscape flag set. It also shows when a passport expires and runs the
 * messaging status switch. In that switch a clip's frame number is the status itself, so the
 * closed face, the two offers and the status list must keep one order. Opening the switch prepares
 * the offers, and choosing one updates the messaging service, the local store and the server
 * before closing it.
 */
#include "graphics/profile/TopProfileHeaderHoriz.h"

#include <cmath>

#include "connection/DIVUSharedController.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/profile/TopProfileHeaderAchievements.h"
#include "graphics/profile/TopProfileHeaderStats.h"
#include "graphics/screen/Screen.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/DateFormatter.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

/// The statuses in the frame order of the switch's faces.
constexpr const char* STATUSES[] = {"ONLINE", "OFFLINE", "INVISIBLE"};

// Frames count from 1, so "INVISIBLE" gives 3. A status not in the list gives 1, the frame of
// "ONLINE", so the result is always a valid frame.
int statusFrame(const std::string& status) {
    for (int i = 0; i < 3; ++i)
        if (status == STATUSES[i]) return i + 1;
    return 1;
}

}  // namespace

// start() is called only once a shared pointer owns the object, because shared_from_this(), which
// the switch's wiring uses, does not work inside a constructor.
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

void TopProfileHeaderHoriz::populateAchievementPanel(const pf::Value& data,
                                                     pf::DisplayObjectContainer& holder, bool showBg,
                                                     unsigned max) {
    TopProfileHeaderAchievements::populateAchievementPanel(data, holder, showBg, max, true);
}

// Needs a list of at least three entries. The second holds the expiry time in milliseconds as
// text, and the date appears only when the third reads "false"; otherwise just the passport label
// is shown.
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
    // The whole text must be a finite number: an empty text, "12x" and "inf" all leave the date
    // hidden.
    if (text.empty() || !end || *end != '\0' || !std::isfinite(ms)) return;
    std::string locale = ResourceBundle::getUserPreferredLocale();
    // A leading underscore is cut off, so "_en" reaches the formatter as "en".
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    if (auto label = info->getChildByName("expiresText")) label->setVisible(true);
    if (auto date = info->getChild<pf::TextField>("expira")) {
        date->setText(DateFormatter::formatDateShortLocale(ms, locale));
        date->setVisible(true);
    }
}

}  // namespace zt

namespace zt {

// Can be called again for the same clips, since wireOnce() takes a key for each listener. The
// listeners hold the header weakly, as a strong pointer kept in its own clips would stop it from
// ever being freed.
void TopProfileHeaderHoriz::wireStatusSwitch() {
    auto u = user();
    if (!u) return;
    std::weak_ptr<TopProfileHeaderHoriz> weak =
        std::static_pointer_cast<TopProfileHeaderHoriz>(shared_from_this());
    wireOnce(u->getChildByName("status"), "panelStatus", pf::MouseEvent::CLICK, [weak](pf::Event& e) {
        if (auto me = weak.lock()) me->changeFalatrixStatus(&e);
    });
    for (int i = 1; i <= 2; ++i)
        wireOnce(u->getChildByName("option" + std::to_string(i)), "panelStatusOption" + std::to_string(i),
                 pf::MouseEvent::CLICK, [weak, i](pf::Event&) {
                     if (auto me = weak.lock()) me->onOptionClicked(i);
                 });
    // A closed switch shows the status the messaging service holds now.
    auto status = u->getChild<pf::MovieClip>("status");
    auto texts = status ? status->getChild<pf::MovieClip>("texts") : nullptr;
    // Frame 1 is the closed switch. An open one is left alone, so its face keeps matching the
    // offers beside it.
    if (texts && status->currentFrame() == 1)
        texts->gotoAndStop(statusFrame(MenuSeams::hooks().messagingStatus()));
}

// Works as a toggle: an open switch closes and hides both options without changing the status, a
// closed one opens and fills them.
void TopProfileHeaderHoriz::changeFalatrixStatus(pf::Event*) {
    auto u = user();
    auto status = u ? u->getChild<pf::MovieClip>("status") : nullptr;
    if (!status) return;
    auto o1 = u->getChild<pf::MovieClip>("option1");
    auto o2 = u->getChild<pf::MovieClip>("option2");
    if (status->currentFrame() != 1) {
        status->gotoAndStop(1);
        for (const auto& o : {o1, o2})
            if (o) o->setVisible(false);
        return;
    }
    status->gotoAndStop(2);
    // The two statuses other than the current one, in frame order.
    const int current = statusFrame(MenuSeams::hooks().messagingStatus());
    int offers[2], n = 0;
    // With "OFFLINE" current (frame 2) the offers are 1 and 3. The current frame is always one of
    // the three, so both places get filled.
    for (int f = 1; f <= 3 && n < 2; ++f)
        if (f != current) offers[n++] = f;
    if (o1) {
        o1->gotoAndStop(offers[0]);
        o1->setVisible(true);
    }
    if (o2) {
        o2->gotoAndStop(offers[1]);
        o2->setVisible(true);
    }
    // Runs last, when the options already stand on the frames whose texts are to be translated.
    Screen::translateTexts(u.get());
}

void TopProfileHeaderHoriz::onOptionClicked(int option) {
    auto u = user();
    auto status = u ? u->getChild<pf::MovieClip>("status") : nullptr;
    auto texts = status ? status->getChild<pf::MovieClip>("texts") : nullptr;
    auto tapped = u ? u->getChild<pf::MovieClip>("option" + std::to_string(option)) : nullptr;
    // An option that is hidden, as after closing, does not count as tapped.
    if (!texts || !tapped || !tapped->visible()) return;
    // The option's frame tells which status it offers. The range check protects the array access
    // below, where frame 3 reads index 2.
    const int chosen = tapped->currentFrame();
    if (chosen < 1 || chosen > 3) return;
    // The old status becomes the offer in the tapped option's place.
    tapped->gotoAndStop(texts->currentFrame());
    texts->gotoAndStop(chosen);
    const std::string next = STATUSES[chosen - 1];
    MenuSeams::hooks().setMessagingStatus(next);
    auto& store = Register::getInstance();
    // Saved locally at once, without waiting for the server, whose call below has no callback.
    store.setValue("lastFalatrixStatus", pf::Value(next));
    store.save();
    if (auto* c = DIVUSharedController::getInstance())
        c->propagateMethod("MobileLoginHandler.setFalatrixStatus", {pf::Value(next)});
    // Closes the switch directly instead of through the toggle, so it ends closed whatever frame
    // it was on.
    status->gotoAndStop(1);
    for (const char* name : {"option1", "option2"})
        if (auto o = u->getChildByName(name)) o->setVisible(false);
}

}  // namespace zt
