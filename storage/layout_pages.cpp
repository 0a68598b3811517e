#include "storage/layout_pages.h"

#include <algorithm>

#include "storage/saved_layouts.h"

namespace ravo {

namespace {
// save.txt's size when no game is halfway through a save: all of it up to
// there stays as it is, since a failed save cuts back only what it added.
// A game stuck in a save is waited for only a little.
long long settledSize(LineFile& file)
{
    const LineFile::LockWait lock = file.lockWithin(LineFile::Lock::Shared, std::chrono::milliseconds(50));
    const long long size = file.size();
    if (lock == LineFile::LockWait::Taken) file.unlock();
    return size;
}
}  // namespace

void LayoutPages::open(LineFile& file)
{
    *this = LayoutPages{};
    if (!file.isOpen()) return;
    file_ = &file;
    end_ = settledSize(file);
    file.endAt(end_);
    spots_.push_back(0);
}

void LayoutPages::close() { *this = LayoutPages{}; }

std::optional<std::string> LayoutPages::layout(int k)
{
    if (file_ == nullptr || k < 0 || (allFound_ && k >= found_)) return std::nullopt;
    // From where the last step stopped, from k's own start when it is
    // known, or from the nearest spot before k when that is nearer.
    const int spot = std::min(k / kSpotEvery, static_cast<int>(spots_.size()) - 1);
    const auto inBlock = static_cast<std::size_t>(k % kSpotEvery);
    if (next_ != k && k / kSpotEvery == block_ && inBlock < starts_.size()) {
        if (!file_->seek(starts_[inBlock])) return std::nullopt;
        next_ = k;
    } else if (next_ > k || next_ < spot * kSpotEvery) {
        if (!file_->seek(spots_[static_cast<std::size_t>(spot)])) return std::nullopt;
        next_ = spot * kSpotEvery;
    }
    for (;;) {
        const long long start = file_->position();
        const std::optional<TextLine> line = file_->readTextLine();
        if (!line) {
            allFound_ = true;
            found_ = next_;
            return std::nullopt;
        }
        std::optional<std::string> layout = savedLayoutOf(*line);
        if (!layout) continue;
        const int at = next_++;
        if (at % kSpotEvery == 0) {
            if (at / kSpotEvery == static_cast<int>(spots_.size())) spots_.push_back(start);
            block_ = at / kSpotEvery;
            starts_.clear();
        }
        if (at / kSpotEvery == block_ && static_cast<std::size_t>(at % kSpotEvery) == starts_.size())
            starts_.push_back(start);
        found_ = std::max(found_, at + 1);
        if (at == k) return layout;
    }
}

}  // namespace ravo
