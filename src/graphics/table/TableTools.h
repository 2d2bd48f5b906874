#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/value/Value.h"

namespace pf {
class Event;
class Sprite;
}  // namespace pf

namespace zt {

class GameScreen;

/// The table's tools: support tickets with a screenshot, the in-game problem report, the table's
/// loading icon, the cosmetics chooser and the one-time themed-deck dialog. The table owns it and
/// keeps the published names and the hooks its classes override, which forward here.
class TableTools {
  public:
    using TicketCallback = std::function<void(const pf::Value&)>;

    explicit TableTools(GameScreen& table) : table_(table) {}
    TableTools(const TableTools&) = delete;
    TableTools& operator=(const TableTools&) = delete;

    /// A support ticket with a screenshot: offline through the screen's ticket, online to the
    /// table's controller.
    void sendTicket(const std::string& text, const std::optional<std::string>& eventData, TicketCallback onOk,
                    TicketCallback onError, pf::DisplayObject* overlay);
    /// The screen's screenshot without the side menu in the picture.
    void fastScreenshot(pf::DisplayObject* overlay, std::function<void(pf::ByteArrayPtr)> onComplete);
    /// Shows the loading icon on top of the stage: at the touch point, at (x, y), or where it was.
    void showLoadingIcon(pf::Event* e, double x, double y);
    void hideLoadingIcon();
    bool isLoadingIconVisible() const;
    /// The in-game problem report on the GUI layer, against the table clip's offset.
    void openBugReport();
    /// The cosmetics button's tap: the chooser opens by it.
    void openItemSelection();
    bool canShowWorldCupCardDialog();
    void showWorldCupCardDialog();

    pf::MovieClipPtr loadingIcon;
    pf::DisplayObjectPtr worldCupCardDialog;
    bool showedWorldCupCardDialog = false;
    pf::DisplayObjectPtr itemSelection;

  private:
    GameScreen& table_;
    /// The loading icon's holder on the stage, fitted like every design-space object.
    std::shared_ptr<pf::Sprite> loadingHolder_;
};

}  // namespace zt
