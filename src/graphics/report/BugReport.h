#pragma once

#include <memory>

#include "graphics/screen/BugReportPanel.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Owner.h"

namespace zt {

class Screen;

/// The text-only report popup of a screen: it slides in from the right edge,
/// takes a text and sends it through the screen's own ticket.
class BugReport : public BugReportPanel, public std::enable_shared_from_this<BugReport> {
  public:
    static constexpr double SLIDE = 415;
    static constexpr double SLIDE_S = 1.0;
    static constexpr double SEND_DELAY_S = 0.9;

    explicit BugReport(Screen& screen);
    pf::DisplayObjectPtr display() override { return clip_; }
    bool open() const override { return open_; }
    void openReport() override;
    void closeReport();
    void send();
    pf::MovieClipPtr clip() const { return clip_; }

  private:
    std::weak_ptr<Screen> screen_;
    pf::MovieClipPtr clip_;
    bool open_ = false;
    pf::Owner owner_;
};

}  // namespace zt
