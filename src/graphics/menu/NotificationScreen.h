#pragma once

#include <memory>
#include <string>
#include <vector>

#include "graphics/screen/Screen.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"
#include "platform/value/List.h"

namespace zt {

class DragableObject;

/// The list of the signed-in user's notifications, one entry per record
/// (fields joined by ";": text, colour, link, sender, category), and what a
/// tap on an entry does: an in-app place for the links "app//...", else a
/// page of the site opened signed in, in the device's browser.
class NotificationScreen : public Screen {
  public:
    static constexpr const char* CONFIRM_EMAIL_PAGE = "index.jsp?page=inactive_user";

    NotificationScreen();
    ~NotificationScreen() override;
    std::string typeName() const override { return "NotificationScreen"; }

    void init() override;
    void reinit() override;

    /// Fills the screen once with the records; the list is kept, so removals show in the opener's list.
    void setNotificationPanel(const pf::ListPtr& list);
    /// Follows the link of the entry of the record (index in the list).
    void onEntry(size_t index, const std::string& link, const std::string& sender, const std::string& record);
    /// Back and close: the profile menu shows again under the screen that was beneath.
    void onClose();

    /// The entries on show, in list order.
    const std::vector<pf::MovieClipPtr>& entries() const { return entries_; }
    pf::MovieClipPtr panel() const;
    /// The fields of a record (split at every ";").
    static std::vector<std::string> fieldsOf(const std::string& record);

  private:
    void build();
    void removeRecord(const std::string& record);

    pf::ListPtr list_;
    std::unique_ptr<DragableObject> drag_;
    std::vector<pf::MovieClipPtr> entries_;
    pf::Owner entryOwner_;
    pf::Owner chromeOwner_;
};

}  // namespace zt
