#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pf {

/// Character and paragraph formatting of a text range. Unset fields mean
/// "unchanged" when applied and "mixed" when read back from a range.
/// Sizes are in pixels; colours 0xRRGGBB.
struct TextFormat {
    std::optional<std::string> font{};
    std::optional<double> size{};
    std::optional<uint32_t> color{};
    std::optional<bool> bold{};
    std::optional<bool> italic{};
    std::optional<bool> underline{};
    std::optional<std::string> url{};
    std::optional<std::string> target{};
    /// "left", "center", "right" or "justify"; applies to the field's paragraphs.
    std::optional<std::string> align{};
    std::optional<double> leftMargin{};
    std::optional<double> rightMargin{};
    std::optional<double> indent{};
    /// Extra pixels between lines.
    std::optional<double> leading{};
    std::optional<double> letterSpacing{};
    std::optional<bool> kerning{};

    /// Takes every field that `over` sets.
    void merge(const TextFormat& over);
    /// Keeps only the fields that are equal in both.
    TextFormat commonWith(const TextFormat& other) const;
    bool operator==(const TextFormat& other) const = default;

    /// The formatting a field starts with: Open Sans 12 px black, left aligned.
    static TextFormat defaults();
};

struct TextFormatAlign {
    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* JUSTIFY = "justify";
};

struct TextFieldAutoSize {
    static constexpr const char* NONE = "none";
    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";
};

struct TextFieldType {
    static constexpr const char* DYNAMIC = "dynamic";
    static constexpr const char* INPUT = "input";
};

}  // namespace pf
