#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"

namespace pf {

/// The app's symbol space: each library clip is a builder registered under
/// its symbol name, and create() makes a new instance. Asking for a symbol
/// that is not registered is logged and gives an empty clip.
class ClipLibrary {
  public:
    using Builder = std::function<DisplayObjectPtr()>;

    /// Registers (or replaces) a symbol.
    static void registerSymbol(const std::string& name, Builder builder);
    static void unregisterSymbol(const std::string& name);
    static bool has(const std::string& name);
    static std::vector<std::string> symbols();
    /// A new instance; an unknown symbol or a failing builder gives an empty MovieClip.
    static DisplayObjectPtr create(const std::string& name);
    /// A new instance as T; when the symbol is missing or of another type, a new T.
    template <class T>
    static std::shared_ptr<T> createAs(const std::string& name) {
        auto object = create(name);
        if (auto typed = std::dynamic_pointer_cast<T>(object)) return typed;
        if (has(name)) traceTypeMismatch(name, object ? object->typeName() : "null");
        auto fallback = std::make_shared<T>();
        fallback->setName(name);
        return fallback;
    }

  private:
    static void traceTypeMismatch(const std::string& name, const std::string& type);
};

}  // namespace pf
