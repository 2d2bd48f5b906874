#pragma once

#include "platform/display/MovieClip.h"

namespace zt {

/// The clips of the notification list, registered by their symbol names:
/// "NotificationScreen" (frames "land" and "port"; `notification` holds
/// `back`, `close`, the bar `topo` with `icon` and `title`, `noMsgText` and
/// the list area `sc`) and the entries "NotificationPanelHoriz" and
/// "NotificationPanelVert" (`category`, `panelText`, `panelTime`, `close`, `bg`).
class NotificationClips {
  public:
    static void registerAll();
    static pf::MovieClipPtr notificationScreen();
    static pf::MovieClipPtr entry(bool landscape);
    /// The category icon's frames; the first is the one shown for an unknown category.
    static const std::vector<std::string>& categories();
    /// The list area's size in the orientation (design units).
    static double listWidth(bool landscape) { return landscape ? 1000 : 600; }
    static double listHeight(bool landscape) { return landscape ? 520 : 1000; }
};

}  // namespace zt
