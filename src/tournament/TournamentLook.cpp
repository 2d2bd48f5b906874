#include "tournament/TournamentLook.h"

#include <algorithm>

#include "game/GameType.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentParts.h"
#include "utils/Logger.h"

namespace zt {

using namespace tparts;

pf::MovieClipPtr TournamentLook::replaceBackground(Screen& screen, const std::string& symbol, int frame) {
    if (screen.background && screen.background->parent())
        screen.background->parent()->removeChild(screen.background.get());
    screen.background = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
    if (!screen.background) {
        Logger::getLogger("tournament::TournamentLook").error("No clip {} for {}", symbol, screen.typeName());
        return nullptr;
    }
    screen.background->gotoAndStop(frame);
    screen.addChild(screen.background);
    return screen.background;
}

void TournamentLook::dressHeader(const pf::MovieClipPtr& header, double logoHeight, bool tinted) {
    if (!header) return;
    if (auto old = header->getChildByName("logo")) header->removeChild(old.get());
    TournamentChoiceScreen::setGameLogo(part(header, "logoAnchor"), 0, logoHeight, 150, 7, true);
    if (auto anchor = part(header, "logoAnchor")) anchor->setVisible(false);
    if (auto bg = part(header, "logoBg"); bg && tinted) {
        pf::ColorTransform tint;
        tint.setColor(GameType::getIntGameColor(game()));
        bg->setColorTransform(tint);
    }
    if (auto trophy = part<pf::MovieClip>(header, "trophy"))
        trophy->gotoAndStop(std::max(1, TournamentChoiceScreen::getTournamentTrophy()));
}

void TournamentLook::placeChat(Screen& screen, RoomChatSlot& chat) {
    if (!screen.background) return;
    const bool land = Screen::isLandscape();
    const RoomChatSlot::Place where =
        land ? RoomChatSlot::Place{600, 140, 520, 360} : RoomChatSlot::Place{20, 300, 600, 520};
    std::weak_ptr<Screen> weak = screen.self();
    chat.place(screen, *screen.background, where,
               [weak](const std::string& method, const std::string& text, bool typed) {
                   auto me = weak.lock();
                   if (me && me->shared)
                       me->shared->propagateMethod(me->getRemoteClassName() + "." + method,
                                                   {pf::Value(text), pf::Value(typed)});
               });
}

}  // namespace zt
