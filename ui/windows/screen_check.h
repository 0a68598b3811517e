#pragma once

namespace ravo {

// The game needs 800 x 600 pixels; a screen short in one direction only is
// still accepted, as it always was.
bool screenLargeEnough(int widthPx, int heightPx);

}  // namespace ravo
