#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "graphics/report/BugReportKinds.h"
#include "graphics/screen/Dialog.h"
#include "platform/loop/Owner.h"
#include "platform/value/Value.h"

namespace zt {

class ComboBox;

/// One problem report: the list of kinds, then by the kind chosen the
/// credit question, a page of the site, or the text dialog whose ticket
/// goes to the support team with a screenshot and the device's diagnostics.
/// The opener places `dialog`; it sends "complete" when a ticket goes out.
class BugReportScreen : public std::enable_shared_from_this<BugReportScreen> {
  public:
    using Kind = BugReportKinds::Kind;

    /// Starts a report, which becomes the current one.
    static std::shared_ptr<BugReportScreen> start();
    /// The report under way, or none; the back key reaches it here.
    static inline std::shared_ptr<BugReportScreen> currentInstance{};
    /// When this run last started to send a ticket (ms), or 0.
    static inline double lastTicket = 0;
    /// The back key's share: closes the list, or the report; false when none is under way.
    static bool closeOnBack();
    /// The root's back key: closes the list and then the report; false when none is under way.
    static bool closeAllOnBack();

    BugReportScreen();
    ~BugReportScreen();

    void closeCombos();
    void closeOverlay();
    void sendTicketClicked();
    /// A tap on a kind of the list.
    void choose(Kind kind);
    void onNotificationClicked();
    void tryRestoreCashAndExplain();
    void showCreditsReport();

    DialogPtr dialog;
    std::shared_ptr<ComboBox> comboBox;
    pf::MovieClipPtr bugReportScreenResponseDialog;
    std::optional<Kind> optionSelected;
    std::string notificationUrl;
    bool resetedText = false;
    DialogPtr overlay;
    const std::vector<Kind>& kinds() const { return kinds_; }

  private:
    void begin();
    void buildDialog();
    void openList();
    void lookForAnswer();
    void goOn(Kind kind);
    void onVersionOk();
    bool canSendTicket();
    void sendTicket(const std::string& text, const std::shared_ptr<Dialog>& sending);
    void ticketSentCallback(const pf::Value& answer);
    void endBeforeChoice();
    void hideHint();

    std::vector<Kind> kinds_;
    double sinceTurnMs_ = 0;
    pf::Owner owner_;
};

}  // namespace zt
