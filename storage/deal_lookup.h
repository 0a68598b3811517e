#pragma once

#include <optional>
#include <string>

#include "storage/line_file.h"

namespace ravo {

// What a file or a stream of lines gives as a deal for ravo-solve.
struct DealLookup {
    enum class Result {
        Found,         // deal holds the deal text (still to be checked)
        NoSuchName,    // no layout is saved under the name
        NoDeal,        // every line is blank
        OverlongLine,  // line `line` is longer than any deal
        InputTooLong,  // the stream went past its limit before answering
        ReadFailed,
    };
    Result result = Result::NoDeal;
    std::string deal;
    int line = 0;
};

// Reads lines until one answers: the layout saved under `name` (found as
// the load dialog finds it), or, without a name, the first line that is not
// blank, whose deal part is taken.
DealLookup lookUpDeal(LineFile& in, const std::optional<std::string>& name);

}  // namespace ravo
