#pragma once

#include "platform/display/DisplayObject.h"

namespace zt {

/// The in-game problem-report panel a screen opens.
class BugReportPanel {
  public:
    virtual ~BugReportPanel() = default;
    virtual pf::DisplayObjectPtr display() = 0;
    virtual bool open() const = 0;
    /// Slides the panel in unless it is open.
    virtual void openReport() = 0;
};

}  // namespace zt
