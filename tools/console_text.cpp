/*
 * Turns arbitrary bytes into text that a terminal displays rather than obeys. The printing
 * function asks the sequence measurer for a length at each position: zero means that one byte is
 * escaped and stepped over, otherwise the whole sequence is copied or, if it is a control
 * character, spelled out. No state is kept between calls.
 */
#include "tools/console_text.h"

namespace ravo::tools {

namespace {
bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

const char kHex[] = "0123456789ABCDEF";

void appendByteEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}
}  // namespace

std::size_t utf8SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // The second byte's range narrows for some leads (Unicode table 3-7):
    // that is what rules out overlong forms, surrogates and code points
    // past U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only begin overlong forms, so the two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Has to come before any look past the lead byte: E2 82 at the end of the text needs three
    // bytes, has two, and gives 0.
    if (text.size() - at < length) return 0;
    if (byte(1) < low || byte(1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!continuation(byte(k))) return 0;
    return length;
}

std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8SequenceLength(text, at);
        const auto lead = static_cast<unsigned char>(text[at]);
        if (length == 0) {
            appendByteEscape(out, lead);
            // One byte only, so reading resumes at the very next one: E2 41 comes out as \xE2
            // followed by A.
            ++at;
            continue;
        }
        if (lead == '\r') {
            out += "\\r";
        } else if (lead == '\t') {
            out += "\\t";
        } else if (lead == '\n') {
            out += "\\n";
        } else if (lead < 0x20 || lead == 0x7F) {
            appendByteEscape(out, lead);
        } else if (lead == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0) {
            // U+0080 to U+009F: some terminals act on them as on ESC.
            const auto second = static_cast<unsigned char>(text[at + 1]);
            out += "\\u00";
            out += kHex[second >> 4];
            out += kHex[second & 0xF];
        } else {
            out.append(text, at, length);
        }
        at += length;
    }
    return out;
}

}  // namespace ravo::tools
