#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ravo::tools {

struct JsonMember;

// A JSON document read back, for the results that ravo-solve writes itself.
// Numbers keep their text, so that 64-bit counts come back exactly.
struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text;  // a number's digits or a string's characters
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in the order written

    const JsonValue* find(std::string_view key) const;
    std::optional<std::uint64_t> whole() const;  // a number with no sign, point or exponent
    std::optional<double> number() const;
};

// A pair would need its value complete inside JsonValue, which it is not yet.
struct JsonMember {
    std::string name;
    JsonValue value;
};

// The value of the whole text, or nothing when it is not well-formed JSON
// (or nests deeper than any file of ours).
std::optional<JsonValue> parseJson(std::string_view text);
// Values one after another, as several programs' outputs gathered into one
// file; at least one.
std::optional<std::vector<JsonValue>> parseJsonSequence(std::string_view text);

}  // namespace ravo::tools
