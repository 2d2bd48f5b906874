#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/value/Convert.h"

namespace pf {

/// Something that can be called by name from outside (the server, a screen,
/// the worker). Only the methods of its table can be reached.
class Invocable {
  public:
    virtual ~Invocable() = default;
    virtual const class MethodTable& methodTable() const = 0;
};

/// No method of that name in the table.
class MethodNotFound : public std::runtime_error {
  public:
    explicit MethodNotFound(const std::string& name) : std::runtime_error("Method not found: " + name) {}
};

/// The arguments do not fit the method.
class ArgumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Name -> adapter that converts Value arguments to a method's typed
/// parameters (with trailing defaults) and its result back to a Value.
class MethodTable {
  public:
    using Adapter = std::function<Value(Invocable& self, const List& args)>;

    template <class T>
    static MethodTable of() {
        return MethodTable();
    }

    /// A member function; missing trailing arguments take the given defaults.
    template <class T, class R, class... P>
    MethodTable& add(const std::string& name, R (T::*method)(P...), std::vector<Value> defaults = {}) {
        return addAdapter<T, R, P...>(name, method, std::move(defaults));
    }
    template <class T, class R, class... P>
    MethodTable& add(const std::string& name, R (T::*method)(P...) const, std::vector<Value> defaults = {}) {
        return addAdapter<T, R, P...>(name, method, std::move(defaults));
    }
    /// A hand-written adapter that takes the raw argument list.
    template <class T>
    MethodTable& addRaw(const std::string& name, std::function<Value(T& self, const List& args)> fn) {
        methods_[name] = [fn = std::move(fn), name](Invocable& self, const List& args) {
            return fn(cast<T>(self, name), args);
        };
        return *this;
    }
    /// A test run before a method already in the table; the method runs only when it passes
    /// (a refused call answers undefined).
    using Guard = std::function<bool(Invocable& self, const List& args)>;
    MethodTable& guard(const std::string& name, Guard passes) {
        auto it = methods_.find(name);
        if (it == methods_.end()) throw std::logic_error("no method " + name + " to guard");
        it->second = [inner = std::move(it->second), passes = std::move(passes)](Invocable& self,
                                                                                 const List& args) {
            return passes(self, args) ? inner(self, args) : Value();
        };
        return *this;
    }
    /// Takes every method of another table (a base class's).
    MethodTable& extend(const MethodTable& base) {
        for (const auto& [k, v] : base.methods_) methods_.try_emplace(k, v);
        return *this;
    }

    /// This table without the named methods (those some callers must not reach).
    MethodTable without(const std::vector<std::string>& names) const {
        MethodTable t = *this;
        for (const auto& n : names) t.methods_.erase(n);
        return t;
    }

    bool has(const std::string& name) const { return methods_.count(name) != 0; }
    std::vector<std::string> names() const;
    /// Calls the method; throws MethodNotFound, ArgumentError or whatever the method throws.
    Value invoke(Invocable& self, const std::string& name, const List& args) const;

  private:
    template <class T>
    static T& cast(Invocable& self, const std::string& name) {
        T* t = dynamic_cast<T*>(&self);
        if (!t) throw ArgumentError("Method " + name + " called on an object of another type");
        return *t;
    }

    template <class T, class R, class... P, class M>
    MethodTable& addAdapter(const std::string& name, M method, std::vector<Value> defaults) {
        constexpr size_t n = sizeof...(P);
        if (defaults.size() > n) throw std::logic_error("too many defaults for " + name);
        methods_[name] = [method, defaults = std::move(defaults), name](Invocable& self, const List& args) {
            const size_t required = n - defaults.size();
            if (args.size() < required || args.size() > n)
                throw ArgumentError("Argument count mismatch on " + name + ". Expected " +
                                    std::to_string(required) +
                                    (required == n ? "" : "-" + std::to_string(n)) + ", got " +
                                    std::to_string(args.size()) + ".");
            auto arg = [&](size_t i) -> const Value& {
                return i < args.size() ? args[i] : defaults[i - required];
            };
            T& obj = cast<T>(self, name);
            checkArguments<P...>(name, arg, std::index_sequence_for<P...>{});
            return call<R, P...>(obj, method, arg, std::index_sequence_for<P...>{});
        };
        return *this;
    }

    /// A call whose arguments the parameters cannot hold as they are is refused before the method runs.
    template <class... P, class A, size_t... I>
    static void checkArguments(const std::string& name, const A& arg, std::index_sequence<I...>) {
        (checkArgument<std::decay_t<P>>(name, I, arg(I)), ...);
    }
    template <class P>
    static void checkArgument(const std::string& name, size_t i, const Value& v) {
        if (!ValueCheck<P>::keeps(v))
            throw ArgumentError("Argument " + std::to_string(i + 1) + " of " + name + " refused: " +
                                shownArgument(v) + " where " + ValueCheck<P>::expected() + " is taken.");
    }
    /// An argument as a log line shows it: its kind and a short text of it.
    static std::string shownArgument(const Value& v);

    template <class R, class... P, class T, class M, class A, size_t... I>
    static Value call(T& obj, M method, const A& arg, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (obj.*method)(fromValue<std::decay_t<P>>(arg(I))...);
            return Value();
        } else {
            return toValue((obj.*method)(fromValue<std::decay_t<P>>(arg(I))...));
        }
    }

    std::unordered_map<std::string, Adapter> methods_;
};

}  // namespace pf
