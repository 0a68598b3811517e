/*
 * Reads JSON text into a tree of values by recursive descent and answers lookups in that tree. A
 * reader holds the text and one position that moves forward as input is accepted; the first
 * character of a value decides which routine takes over, and objects and arrays come back to the
 * same entry for their contents. A failure anywhere is passed up as false, so the caller gets
 * nothing rather than a partial tree. Numbers stay as text until an accessor converts them.
 */
#include "tools/json_value.h"

#include <charconv>
#include <cstdlib>

namespace ravo::tools {

// Searches in written order, so of two members with the same name the first is found. The pointer
// leads into this value's own members and is good only while they stay unchanged; null means no
// such name or not an object.
const JsonValue* JsonValue::find(std::string_view key) const
{
    if (kind != Kind::Object) return nullptr;
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

// The digit check turns away -1, 1.0 and 1e3 before any conversion. 18446744073709551615 still
// fits; one more overflows and gives nothing.
std::optional<std::uint64_t> JsonValue::whole() const
{
    if (kind != Kind::Number || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> JsonValue::number() const
{
    if (kind != Kind::Number) return std::nullopt;
    return std::strtod(text.c_str(), nullptr);
}

namespace {

// The outermost value has depth 0, so a value inside 32 brackets is still read and one inside 33
// is refused. This bounds the recursion and with it the use of the stack.
constexpr int kDeepest = 32;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<std::vector<JsonValue>> sequence()
    {
        std::vector<JsonValue> values;
        do {
            JsonValue value;
            if (!read(value, 0)) return std::nullopt;
            values.push_back(std::move(value));
            // Skipped before the end test, so that a trailing newline does not count as the start
            // of another value.
            blanks();
        } while (at_ != text_.size());
        return values;
    }

    std::optional<JsonValue> document()
    {
        JsonValue value;
        if (!read(value, 0)) return std::nullopt;
        blanks();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void blanks()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }
    bool take(char c)
    {
        blanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // Skips no blanks and leaves the position alone on a mismatch, so read() can try one word
    // after another at the same place.
    bool word(std::string_view w)
    {
        if (text_.substr(at_, w.size()) != w) return false;
        at_ += w.size();
        return true;
    }

    // Expects a freshly made value: null sets nothing and false sets only the kind, both relying
    // on the defaults.
    bool read(JsonValue& v, int depth)
    {
        if (depth > kDeepest) return false;
        blanks();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') return object(v, depth);
        if (c == '[') return array(v, depth);
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        }
        if (word("true")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
            return true;
        }
        if (word("false")) {
            v.kind = JsonValue::Kind::Bool;
            return true;
        }
        if (word("null")) return true;
        return numberText(v);
    }

    bool object(JsonValue& v, int depth)
    {
        v.kind = JsonValue::Kind::Object;
        ++at_;
        if (take('}')) return true;
        do {
            blanks();
            std::string key;
            // A name is required after every comma, which refuses {"a":1,}. The ':' may have
            // blanks before it because take() skips them.
            if (at_ >= text_.size() || text_[at_] != '"' || !string(key) || !take(':')) return false;
            JsonValue member;
            if (!read(member, depth + 1)) return false;
            v.members.push_back(JsonMember{std::move(key), std::move(member)});
        } while (take(','));
        return take('}');
    }

    bool array(JsonValue& v, int depth)
    {
        v.kind = JsonValue::Kind::Array;
        ++at_;
        if (take(']')) return true;
        do {
            JsonValue item;
            if (!read(item, depth + 1)) return false;
            v.items.push_back(std::move(item));
        } while (take(','));
        return take(']');
    }

    // Checks the shape and converts nothing: -1.5e3 is stored as those six characters. Every run
    // of digits must have at least one, so "1." and "1e" fail.
    bool numberText(JsonValue& v)
    {
        const std::size_t from = at_;
        auto digits = [&] {
            const std::size_t was = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > was;
        };
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        if (!digits()) return false;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        v.kind = JsonValue::Kind::Number;
        v.text = std::string(text_.substr(from, at_ - from));
        return true;
    }

    // Spreads the code over six-bit groups behind a lead byte that tells the length: E9 becomes C3
    // A9.
    static void utf8(std::string& out, std::uint32_t code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool hex4(std::uint32_t& code)
    {
        if (at_ + 4 > text_.size()) return false;
        const auto [end, error] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc{} || end != text_.data() + at_ + 4) return false;
        at_ += 4;
        return true;
    }

    // Enters on the opening quote and leaves just past the closing one; text that ends first is a
    // failure. Object names come through here too.
    bool string(std::string& out)
    {
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // UTF-8 text would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            switch (text_[at_++]) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t code = 0;
                if (!hex4(code)) return false;
                if (code >= 0xD800 && code < 0xDC00) {
                    std::uint32_t low = 0;
                    if (!word("\\u") || !hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    return false;
                }
                utf8(out, code);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    // A view, not a copy: the caller's text must outlast the reader. The values built from it own
    // their strings.
    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> parseJson(std::string_view text) { return Reader(text).document(); }

std::optional<std::vector<JsonValue>> parseJsonSequence(std::string_view text) { return Reader(text).sequence(); }

}  // namespace ravo::tools
