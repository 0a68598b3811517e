#pragma once

#include <QObject>
#include <cstdint>
#include <functional>

#include "solver/background_hint.h"
#include "ui/toolkit/window_thread_mail.h"

namespace ravo {

class GameSteps;

// The searches of the hint and of the way back, seen from the window: one
// at a time, under the wait cursor, answered for the table they were asked
// on and for no other. Leaving the table stops the search.
class HintSearch : public QObject {
public:
    enum class Asked { Hint, Back, Demo };
    using Answered = std::function<void(Asked asked, const solver::Hint& answer)>;

    HintSearch(const GameSteps& steps, Answered answered);
    ~HintSearch() override;

    // From the current table; nothing (false) while a search is under way.
    bool ask(Asked asked);
    void tableLeft();
    bool searching() const { return searching_; }

private:
    void done(std::uint64_t serial, const solver::Hint& answer);
    void endSearching();

    const GameSteps& steps_;
    Answered answered_;
    Asked asked_ = Asked::Hint;
    bool searching_ = false;
    WindowThreadMail mail_;  // before the search, which posts to it until joined
    solver::BackgroundHint hints_;  // last: stopped and joined first
};

}  // namespace ravo
