#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <variant>

namespace pf {

/// One parameter of an analytics event as the service takes it: a text, a whole number or a
/// number with a fraction; a number stays a number, so that the service can sum and compare it.
class AnalyticsParam {
  public:
    AnalyticsParam() = default;
    AnalyticsParam(std::string text) : value_(std::move(text)) {}
    AnalyticsParam(const char* text) : value_(std::string(text)) {}
    AnalyticsParam(int64_t n) : value_(n) {}
    AnalyticsParam(int n) : value_(static_cast<int64_t>(n)) {}
    AnalyticsParam(double n) : value_(n) {}

    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool isNumber() const { return !isText(); }
    /// The text, or the number written as the service shows it.
    std::string text() const;
    /// The number, or 0 for a text.
    double number() const;
    /// The whole number, or 0 for anything else.
    int64_t integer() const { return isInteger() ? std::get<int64_t>(value_) : 0; }

    friend bool operator==(const AnalyticsParam& a, const AnalyticsParam& b) { return a.value_ == b.value_; }
    friend std::ostream& operator<<(std::ostream& out, const AnalyticsParam& p) {
        return p.isText() ? out << '"' << p.text() << '"' : out << p.text();
    }

  private:
    std::variant<std::string, int64_t, double> value_;
};

}  // namespace pf
