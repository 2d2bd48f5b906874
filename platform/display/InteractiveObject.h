#pragma once

#include "platform/display/DisplayObject.h"

namespace pf {

/// A display object that takes pointer input and may hold the focus.
class InteractiveObject : public DisplayObject {
  public:
    std::string typeName() const override { return "InteractiveObject"; }
    bool isInteractive() const override { return true; }

    /// False: the object is never the target of pointer events; what it
    /// covers counts for its parent.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool v) { tabEnabled_ = v; }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }
    /// Ask for the soft keyboard when this object takes the focus.
    bool needsSoftKeyboard() const { return needsSoftKeyboard_; }
    void setNeedsSoftKeyboard(bool v) { needsSoftKeyboard_ = v; }
    /// Gives this object the stage focus and raises the soft keyboard;
    /// false when it is not on a stage.
    bool requestSoftKeyboard();

  private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    int tabIndex_ = -1;
    bool needsSoftKeyboard_ = false;
};

}  // namespace pf
