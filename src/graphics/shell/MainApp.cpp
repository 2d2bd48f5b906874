/*
 * Creates the Entry, keeps a shared pointer to it and adds it to the display list.
 */
#include "graphics/shell/MainApp.h"

#include "graphics/shell/Entry.h"

namespace zt {

MainApp::MainApp() {
    setName("MainApp");
    entry_ = std::make_shared<Entry>();
    addChild(entry_);
}

}  // namespace zt
