#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zt {

class Entry;

/// The main class the preloader hands over to: it makes the application
/// root and holds it as its only child.
class MainApp : public pf::Sprite {
  public:
    MainApp();
    std::string typeName() const override { return "MainApp"; }
    const std::shared_ptr<Entry>& entry() const { return entry_; }

  private:
    std::shared_ptr<Entry> entry_;
};

}  // namespace zt
