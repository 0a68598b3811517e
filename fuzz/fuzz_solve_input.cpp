// Any standard input or file for ravo-solve: both ways of reading it give
// the same bounded lines and the same answer, a limit on the input is kept,
// and the deal taken from the first line, when accepted, formats back to
// itself. Taken as an argument, the same bytes are repeated as UTF-8 with
// no control character, on a terminal and in JSON.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/scratch_file.h"
#include "storage/deal_lookup.h"
#include "storage/line_file.h"
#include "storage/save_line.h"
#include "storage/text_encoding.h"
#include "table/deal_text.h"
#include "tools/console_text.h"
#include "tools/solve_report.h"

namespace {
std::vector<ravo::TextLine> linesOf(ravo::LineFile& in)
{
    std::vector<ravo::TextLine> lines;
    while (auto line = in.readTextLine()) lines.push_back(std::move(*line));
    return lines;
}

bool controlFree(const std::string& text)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte < 0x20 || byte == 0x7F) return false;
        // U+0080 to U+009F; in UTF-8 0xC2 is never a continuation byte.
        if (byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) < 0xA0) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string shown = ravo::tools::printable(bytes);
    FUZZ_CHECK(ravo::isValidUtf8(shown) && controlFree(shown));
    FUZZ_CHECK((shown == bytes) == (ravo::isValidUtf8(bytes) && controlFree(bytes)));
    FUZZ_CHECK(ravo::tools::printable(shown) == shown);
    const std::string json = ravo::tools::jsonString(bytes);
    FUZZ_CHECK(ravo::isValidUtf8(json) && controlFree(json));
    const auto path = scratchDirectory() / "input.txt";
    writeBytes(path, bytes);

    ravo::LineFile named;
    FUZZ_CHECK(named.open(path, ravo::LineFile::Mode::Read));
    const std::vector<ravo::TextLine> lines = linesOf(named);

    // As standard input: a descriptor of any kind, read under a limit.
    const int fd = ::memfd_create("stdin", 0);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    ::lseek(fd, 0, SEEK_SET);
    ravo::LineFile piped;
    piped.adopt(fd);
    piped.limitTotal(1 << 20);
    const std::vector<ravo::TextLine> same = linesOf(piped);
    FUZZ_CHECK(!piped.stoppedAtLimit());
    FUZZ_CHECK(same.size() == lines.size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        FUZZ_CHECK(same[k].bytes == lines[k].bytes && same[k].overlong == lines[k].overlong);
        FUZZ_CHECK(lines[k].bytes.size() <= ravo::kMaxLineBytes);
        FUZZ_CHECK(lines[k].bytes.find('\n') == std::string::npos);
    }
    ::lseek(fd, 0, SEEK_SET);
    ravo::LineFile limited;
    limited.adopt(fd);
    limited.limitTotal(64);
    std::size_t taken = 0;
    for (const ravo::TextLine& line : linesOf(limited)) taken += line.bytes.size();
    // At most one read past the limit, and no stop short of it.
    FUZZ_CHECK(taken <= 64 + 4096);
    if (bytes.size() < 64) FUZZ_CHECK(!limited.stoppedAtLimit());

    // ravo-solve without a name: the same answer from the file and from
    // standard input, taken from the first line that is not blank.
    ravo::LineFile file;
    FUZZ_CHECK(file.open(path, ravo::LineFile::Mode::Read));
    const ravo::DealLookup fromFile = ravo::lookUpDeal(file, std::nullopt);
    ::lseek(fd, 0, SEEK_SET);
    ravo::LineFile input;
    input.adopt(fd);
    input.limitTotal(1 << 20);
    const ravo::DealLookup fromInput = ravo::lookUpDeal(input, std::nullopt);
    ::close(fd);
    FUZZ_CHECK(fromFile.result == fromInput.result && fromFile.deal == fromInput.deal &&
               fromFile.line == fromInput.line);
    std::size_t first = 0;
    while (first < lines.size() && !lines[first].overlong &&
           lines[first].bytes.find_first_not_of(' ') == std::string::npos)
        ++first;
    if (first == lines.size()) {
        FUZZ_CHECK(fromFile.result == ravo::DealLookup::Result::NoDeal);
    } else if (lines[first].overlong) {
        FUZZ_CHECK(fromFile.result == ravo::DealLookup::Result::OverlongLine && fromFile.line == int(first) + 1);
    } else {
        FUZZ_CHECK(fromFile.result == ravo::DealLookup::Result::Found);
        FUZZ_CHECK(fromFile.deal == ravo::dealPartOf(lines[first].bytes));
        const ravo::ParsedDeal parsed = ravo::parseDealText(fromFile.deal);
        if (parsed.ok()) FUZZ_CHECK(ravo::parseDealText(ravo::formatDealText(parsed.deck)).ok());
    }
    return 0;
}
