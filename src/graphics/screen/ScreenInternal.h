#pragma once

#include <memory>
#include <string>

#include "graphics/screen/ScreenHooks.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "platform/value/List.h"
#include "utils/Logger.h"

namespace zt {

class Screen;

// What the sources of Screen share: the screen layer's state and small helpers.
namespace detail::screen {

/// The screen layer's state beyond any one screen: the stage, the root of the
/// stack and the timer that takes a forgotten loading banner away.
struct Layer {
    std::weak_ptr<pf::Stage> stage;
    std::weak_ptr<Screen> root;
    pf::TweenPtr bannerTimeout;
};

/// The one layer state, made on first use.
Layer& layer();

Logger& screenLog();
ScreenHooks::Hooks& hooks();
std::string upper(std::string s);
std::string lower(std::string s);
/// The text is empty or the bundle has no such key.
bool missingText(const std::string& text);
void removeFromParent(const pf::DisplayObjectPtr& o);
/// A call to the server through the connection, when there is one.
void send(const std::string& method, pf::List args = {});

}  // namespace detail::screen

}  // namespace zt
