#pragma once

namespace ravo {

// What a click handler asks the window to tell the player. Wrong steps and
// "cannot be selected" are shown only while the Messages switch is on; the
// request for a new game always is.
enum class Notice { None, WrongStep, NoSelect, NewGameFirst };

struct Outcome {
    Notice notice = Notice::None;
    bool moved = false;  // a card or a stack changed place
    bool won = false;    // the move completed all four foundations

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

inline constexpr Outcome kWrongStep{Notice::WrongStep, false, false};

}  // namespace ravo
