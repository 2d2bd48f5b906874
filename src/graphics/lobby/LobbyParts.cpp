/*
 * Puts the one bar held in Screen::topBarStatus onto a lobby screen, creating it on first use and
 * taking it from its old parent on later calls.
 */
#include "graphics/lobby/LobbyParts.h"

#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellLayout.h"
#include "platform/display/ClipLibrary.h"
#include "utils/ResourceBundle.h"

namespace zt {

void placeOfflineStatusBar(pf::DisplayObjectContainer& parent, bool landscape, double y,
                           const pf::Owner& owner) {
    if (!Screen::topBarStatus)
        Screen::topBarStatus = pf::ClipLibrary::createAs<pf::MovieClip>("TopBarStatus");
    auto bar = std::dynamic_pointer_cast<pf::MovieClip>(Screen::topBarStatus);
    if (!bar) return;
    if (bar->parent()) bar->parent()->removeChild(bar.get());
    bar->setName("topBarStatus");
    // Read before the frame change and written back after it, so a message already showing
    // survives a turn of the screen.
    const std::string text =
        lobbyPart<pf::TextField>(bar, "msg") ? lobbyPart<pf::TextField>(bar, "msg")->text() : "";
    bar->gotoAndStop(landscape ? "landscape" : "portrait");
    setLobbyText(bar, "msg", text.empty() ? ResourceBundle::get("reconectingMsg") : text);
    bar->setY(y);
    // Without this, each placing would add one more click handler.
    bar->removeAllEventListeners();
    ShellLayout::onClick(bar, owner, [] { Entry::forceReconnect(); });
    parent.addChild(bar);
}

}  // namespace zt
