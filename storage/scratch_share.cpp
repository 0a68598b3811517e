#include "storage/scratch_share.h"

#include "storage/data_files.h"

namespace ravo {

ScratchShare::Company ScratchShare::join(FileGate& gate)
{
    path_ = gate.pathOf(kSave1File);
    // The last game to quit may remove save1.txt between the opening and
    // the lock; the file is then opened afresh.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!gate.open(held_, kSave1File, LineFile::Mode::Append)) return Company::Unknown;
        const bool first = held_.tryLock(LineFile::Lock::Exclusive);
        if (!first && !held_.lock(LineFile::Lock::Shared)) break;
        if (held_.isNamed(path_)) return first ? Company::First : Company::Joined;
        held_.close();
    }
    held_.close();
    return Company::Unknown;
}

void ScratchShare::settle()
{
    // Nobody else holds save1.txt now, so nobody can remove it meanwhile
    // even if the system gives the lock up for a moment as it changes.
    held_.lock(LineFile::Lock::Shared);
}

bool ScratchShare::lastToLeave() { return held_.isOpen() && held_.tryLock(LineFile::Lock::Exclusive) && held_.isNamed(path_); }

}  // namespace ravo
