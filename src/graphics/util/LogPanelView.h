#pragma once

#include <memory>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace zt {

/// The developer log panel's view: a dark, slightly transparent text box
/// across the top of the stage with the panel's last lines.
class LogPanelView {
  public:
    /// Gives the connection's log panel a text field on this stage.
    static void attach(const pf::StagePtr& stage);
    static void detach();
    /// The field, null until attached.
    static std::shared_ptr<pf::TextField> field();
};

}  // namespace zt
