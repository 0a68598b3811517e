#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/line_file.h"

namespace ravo {

// The saved layouts of an open save.txt, read as the load dialog pages
// through them, so that opening the dialog reads nothing and memory does
// not grow with the file: a step on reads on from where the last one
// stopped; where every 32nd layout starts is kept, and where each layout of
// the last 32 passed starts, so that a step back reads one layout, and
// every 32nd step back no more than 32. Only the file as it was at opening
// is read: what other games save meanwhile comes after it.
class LayoutPages {
public:
    static constexpr int kSpotEvery = 32;

    // `file` is save.txt open for reading; it must stay open, and be read
    // by nothing else, until close().
    void open(LineFile& file);
    void close();

    // Layout k, counted from 0, as UTF-8; nullopt when there are no more
    // than k. The same layouts, in the same order, as readSavedLayouts.
    std::optional<std::string> layout(int k);

private:
    LineFile* file_ = nullptr;
    long long end_ = 0;
    std::vector<long long> spots_;  // spots_[j]: where layout kSpotEvery * j starts
    int block_ = -1;                // a run of kSpotEvery layouts from kSpotEvery * block_,
    std::vector<long long> starts_;  // where those of them passed start
    int next_ = 0;                  // the layout the file is read on from
    int found_ = 0;                 // layouts known to exist
    bool allFound_ = false;
};

}  // namespace ravo
