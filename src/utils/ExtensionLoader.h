#pragma once

#include <functional>
#include <string>

namespace zt {

/// Loads a native extension package by its identifier. On the desktop the
/// packages are the platform layer's stand-ins, registered by identifier;
/// no code is loaded from files.
class ExtensionLoader {
  public:
    /// False (with a console line) when no package of that identifier exists.
    static bool loadExtension(const std::string& identifier);
    /// A package registered again replaces the one before and is not loaded until it is asked for.
    static void registerExtension(const std::string& identifier, std::function<void()> load);
    static bool isLoaded(const std::string& identifier);
};

}  // namespace zt
