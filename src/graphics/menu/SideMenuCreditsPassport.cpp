// The coins menu's VIP status: the status line and the plan badge with its expiry and description.
#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/menu/SideMenuCredits.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"
#include "utils/DateFormatter.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

/// The frames of the plan badge that the app draws; a plan code without one hides the badge.
const std::vector<std::string>& planFrames() {
    // The order fixes the frame numbers in buildPassportDisplay: "code1" is frame 1 and "subs"
    // frame 9. A plan code gets a look only if its label from planFrame is listed here.
    static const std::vector<std::string> frames = {"code1", "code2", "code3",  "code4", "code6",
                                                    "code8", "code9", "code14", "subs"};
    return frames;
}

/// A number sent as a number or as its decimal text; nullopt for anything else.
std::optional<double> numberIn(const pf::Value& v) {
    if (v.isNumeric()) return v.toNumber();
    if (!v.isText() || v.toText().empty()) return std::nullopt;
    // stod throws on text that does not start with a number or is out of range; both end as
    // nullopt.
    try {
        size_t used = 0;
        const double n = std::stod(v.toText(), &used);
        // stod stops at the first character it cannot use, so "12a" parses as 12 with one
        // character left over. Comparing the used length with the whole text rejects it.
        if (used == v.toText().size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

double SideMenuCredits::buildPassportDisplay(double y) {
    const auto& m = TableMenuLayout::of(landscape_);
    auto side = getChild<pf::MovieClip>("sideMenu");
    const double h = landscape_ ? 34 : 48;
    // Two looks: "vip" holds the plan badge, "noVip" a muted plate.
    auto display = std::make_shared<pf::MovieClip>();
    display->setName("passportDisplay");
    display->setTotalFrames(2);
    display->addLabel("vip", 1);
    display->addLabel("noVip", 2);
    plan_ = std::make_shared<pf::MovieClip>();
    plan_->setName("vip");
    // Frames count from 1, hence the + 1. That leaves 0 free to mean "no such label", which
    // onGotPassportData tests for.
    for (size_t i = 0; i < planFrames().size(); ++i)
        plan_->addLabel(planFrames()[i], static_cast<int>(i) + 1);
    plan_->setTotalFrames(static_cast<int>(planFrames().size()));
    plan_->addChild(ClipArt::roundRect(m.width - 48, h, h / 2, 0x2C2450));
    auto badge = ClipArt::text("vipBadge", "VIP", m.fontSize * 0.6, ClipArt::GOLD, true, "left", 60, h);
    badge->setX(16);
    // The 0.9 is the 0.6 font factor times a line height of 1.5, the same centring as the two
    // texts below.
    badge->setY((h - m.fontSize * 0.9) / 2);
    plan_->addChild(badge);
    const double fs = m.fontSize * 0.6;
    auto until = ClipArt::text("passText", "", fs, 0xFFFFFF, true, "left", 150, h);
    until->setX(72);
    until->setY((h - fs * 1.5) / 2);
    plan_->addChild(until);
    // The box ends at 216 + (width - 288) = width - 72, which keeps the right-aligned text 24
    // inside the plate's right edge.
    auto type = ClipArt::text("passTypeText", "", fs, 0xE8DDB0, true, "right", m.width - 48 - 240, h);
    type->setX(216);
    type->setY((h - fs * 1.5) / 2);
    plan_->addChild(type);
    plan_->gotoAndStop(1);
    // The plan clip sits on frame 1 alone and the muted plate on frame 2, so moving `display`
    // between "vip" and "noVip" swaps one for the other.
    display->placeChild(plan_, 1, 1);
    auto plate = std::make_shared<pf::Sprite>();
    plate->setName("noVipPlate");
    plate->addChild(ClipArt::roundRect(m.width - 48, h, h / 2, 0x3A3A44));
    auto muted =
        ClipArt::text("noVipBadge", "VIP", m.fontSize * 0.6, pf::Palette::TEXT_MUTED, true, "left", 60, h);
    muted->setX(16);
    muted->setY((h - m.fontSize * 0.9) / 2);
    plate->addChild(muted);
    display->placeChild(plate, 2, 2);
    display->gotoAndStop("vip");
    display->setX(24);
    display->setY(y);
    display->setMouseChildren(false);
    // Hidden until showStatus runs, so no status is claimed before one is known.
    display->setVisible(false);
    if (side) side->addChild(display);
    // The badge's height plus a gap of 8: 42 in landscape, 56 in portrait.
    return h + 8;
}

void SideMenuCredits::showStatus(const std::string& key, bool vip) {
    auto side = getChild<pf::MovieClip>("sideMenu");
    if (auto t = side ? side->getChild<pf::TextField>("passText") : nullptr) {
        // onGotPassportData may have hidden the line for an unknown plan, so each new status has
        // to show it again.
        t->setVisible(true);
        t->setText(ResourceBundle::get(key));
        t->setTextColor(vip ? 0xB8860B : pf::Palette::TEXT_MUTED);
    }
    if (auto d = side ? side->getChild<pf::MovieClip>("passportDisplay") : nullptr) {
        // Only the outer look changes here; `plan_` keeps its last frame and texts until a caller
        // sets them.
        d->gotoAndStop(vip ? "vip" : "noVip");
        d->setVisible(true);
    }
}

void SideMenuCredits::updateUserPassport() {
    auto user = DIVUUser::getInstance();
    // Settles the status from the user record where it can: no passport gives the muted look and a
    // play pass the fixed frame "code14". Only the remaining case asks the server, and the panel
    // stays as it was until the answer arrives.
    if (!user || !user->passportUser()) {
        showStatus("sideMenuNotVip", false);
        return;
    }
    if (user->playPass) {
        showStatus("sideMenuPassVip", true);
        plan_->gotoAndStop("code14");
        if (auto t = plan_->getChild<pf::TextField>("passText")) t->setText("Play Pass");
        // planDescription has no text for "code14", so this clears whatever an earlier plan left.
        if (auto t = plan_->getChild<pf::TextField>("passTypeText")) t->setText(planDescription("code14"));
        return;
    }
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    // The answer may come after the menu is gone, so the callback holds a weak reference and does
    // nothing once it has expired. A shared pointer must already own the menu at this call, which
    // rules out calling it from the constructor.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    c->get(
        "MobileLoginHandler.getPassportData",
        [weak](const pf::Value& record) {
            if (auto me = std::static_pointer_cast<SideMenuCredits>(weak.lock()))
                me->onGotPassportData(record);
        },
        60000);
}

void SideMenuCredits::onGotPassportData(const pf::Value& record) {
    // Five entries are needed because r[4], the plan code, is read below. A null record is an
    // ordinary "not VIP"; any other misfit is logged too, then shown the same way.
    if (!record.isList() || record.list()->size() < 5) {
        if (!record.isNullish())
            Logger::getLogger("SideMenuCredits").warn("A passport record without its fields");
        showStatus("sideMenuNotVip", false);
        return;
    }
    const auto& r = *record.list();
    const auto code = numberIn(r[4]);
    const std::string frame = code ? planFrame(static_cast<int>(*code)) : std::string();
    // This must come before the check below, because it makes both the line and the badge visible
    // and would undo the hiding.
    showStatus(frame == "subs" ? "sideMenuMontly" : "sideMenuPassVip", true);
    auto side = getChild<pf::MovieClip>("sideMenu");
    // An unreadable code gives an empty frame, and a code such as 7 gives "code7", which the badge
    // has no label for. Both end here.
    if (frame.empty() || plan_->frameOfLabel(frame) == 0) {
        // A plan the badge has no look for: neither line nor badge.
        if (auto t = side ? side->getChild<pf::TextField>("passText") : nullptr) t->setVisible(false);
        if (auto d = side ? side->getChildByName("passportDisplay") : nullptr) d->setVisible(false);
        return;
    }
    plan_->gotoAndStop(frame);
    std::string locale = ResourceBundle::getUserPreferredLocale();
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    const auto until = numberIn(r[1]);
    // The cast drops any fraction of a millisecond. An unreadable expiry clears the text, so the
    // date of an earlier record does not linger.
    if (auto t = plan_->getChild<pf::TextField>("passText"))
        t->setText(until ? DateFormatter::formatDateShortLocale(
                               static_cast<double>(static_cast<int64_t>(*until)), locale)
                         : std::string());
    if (auto t = plan_->getChild<pf::TextField>("passTypeText")) t->setText(planDescription(frame));
}

std::string SideMenuCredits::planFrame(int code) {
    // Codes 10, 11, 12, 15 and 16 share one look; 9, for example, becomes "code9". The result may
    // name a frame that does not exist, so callers must check it.
    if (code == 10 || code == 11 || code == 12 || code == 15 || code == 16) return "subs";
    return "code" + std::to_string(code);
}

std::string SideMenuCredits::planDescription(const std::string& frame) {
    if (frame == "code9") return ResourceBundle::get("yearsSignatureUpper");
    if (frame == "code1" || frame == "code2" || frame == "code3")
        return ResourceBundle::get("monthsSignatureUpper");
    if (frame == "code4") return ResourceBundle::get("monthSignatureUpper");
    if (frame == "code8") return ResourceBundle::get("daySignatureUpper");
    if (frame == "subs") return ResourceBundle::get("monthlySignature");
    if (frame == "code6") {
        std::string bonus = TableText::upperLabel(ResourceBundle::get("bonus"));
        // Removes the first colon only, so a message such as "BONUS:" joins the pass text as
        // "BONUS".
        if (const size_t colon = bonus.find(':'); colon != std::string::npos) bonus.erase(colon, 1);
        return ResourceBundle::get("passUpper") + " " + bonus;
    }
    return "";
}

std::string SideMenuCredits::statusText() const {
    auto side = getChild<pf::MovieClip>("sideMenu");
    auto t = side ? side->getChild<pf::TextField>("passText") : nullptr;
    // A hidden line still holds its last text, so visibility is checked first.
    return t && t->visible() ? t->text() : std::string();
}

std::string SideMenuCredits::planText(const std::string& part) const {
    auto side = getChild<pf::MovieClip>("sideMenu");
    auto d = side ? side->getChild<pf::MovieClip>("passportDisplay") : nullptr;
    if (!d || !d->visible() || !plan_) return "";
    // Answered before the "vip" test, so that "noVip" can be reported as well.
    if (part == "badge") return d->currentLabel();
    // Under the muted look `plan_` may still hold an earlier plan's frame and texts, which must
    // not be reported.
    if (d->currentLabel() != "vip") return "";
    if (part == "frame") return plan_->currentLabel();
    // Any other part is taken as the name of a text field in the plan clip: "passText" gives the
    // expiry and "passTypeText" the description. An unknown name gives "".
    auto t = plan_->getChild<pf::TextField>(part);
    return t ? t->text() : std::string();
}

}  // namespace zt
