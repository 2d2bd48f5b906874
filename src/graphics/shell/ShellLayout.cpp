/*
 * Helpers over the display tree, the user's locale and the clock, independent of each other and
 * without state but for the keyboard flag. The click helpers bind their listener to the caller's
 * owner, which limits how long the captured function can be called.
 */
#include "graphics/shell/ShellLayout.h"

#include <ctime>

#include "graphics/shell/Entry.h"
#include "platform/display/MouseEvent.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool ShellLayout::softKeyboardCoversStage = false;

void ShellLayout::onClick(const pf::DisplayObjectPtr& object, const pf::Owner& owner,
                          std::function<void()> fn) {
    if (!object) return;
    // Only sprites have a button mode; another display object still gets the listener.
    if (auto* s = dynamic_cast<pf::Sprite*>(object.get())) s->setButtonMode(true);
    object->addEventListener(
        pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event&) { fn(); }, owner);
}

void ShellLayout::onTap(const pf::DisplayObjectPtr& object, const pf::Owner& owner,
                        std::function<void()> fn) {
    if (!object) return;
    object->addEventListener(
        pf::MouseEvent::CLICK,
        [fn = std::move(fn)](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        owner);
}

void ShellLayout::gotoLocale(pf::MovieClip& clip) {
    static const char* order[] = {"_pt_BR", "_en_US", "_es_ES", "_de_DE", "_it_IT", "_fr_FR"};
    const std::string locale = ResourceBundle::getUserPreferredLocale();
    // Frames count from 1. The clamp serves clips with fewer pictures: "_it_IT" wants frame 5, but
    // a clip of 4 frames stops on 4. An unlisted locale leaves the clip where it is.
    for (int i = 0; i < 6; ++i)
        if (locale == order[i]) clip.gotoAndStop(std::min(i + 1, clip.totalFrames()));
}

int ShellLayout::timezoneOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // Both read as local calendar times: their difference is the zone's offset.
    utc.tm_isdst = local.tm_isdst;
    // Three hours behind UTC, local 12:00 stands against 15:00 in utc: 10800 seconds, so 180
    // minutes.
    const double diff = std::difftime(std::mktime(&utc), std::mktime(&local));
    return static_cast<int>(diff / 60);
}

bool ShellLayout::streakEnabled() {
    return RemoteConfigFirebase::isConfEnabled("STREAK_ENABLED", Entry::getEnviroment() != "prod");
}

void ShellLayout::labelButtonTarvo(const pf::DisplayObjectPtr& clip) {
    if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(clip)) mc->gotoAndStop("vexa");
}

void ShellLayout::centreInField(pf::DisplayObject& input) {
    auto* group = input.parent();
    auto face = group ? group->getChildByName("face") : nullptr;
    if (!face) return;
    // A face at y 10 and 60 high with an input 40 high gives 10 + 20 / 2 = 20. Both share a
    // parent, so their coordinates compare directly.
    input.setY(face->y() + (face->height() - input.height()) / 2);
}

}  // namespace zt
