#pragma once

#include <memory>
#include <string>

#include "platform/display/TextField.h"

namespace zt {

/// A text field that announces every change of its text, also the changes
/// made by code: each setText dispatches the change event that typing
/// dispatches, even when the text stays the same.
class ZTTextField : public pf::TextField {
  public:
    std::string typeName() const override { return "ZTTextField"; }
    /// Stores the text, then dispatches "change" from the field, also when it is set through a plain
    /// text field's pointer.
    void setText(const std::string& text) override;
};

using ZTTextFieldPtr = std::shared_ptr<ZTTextField>;

}  // namespace zt
