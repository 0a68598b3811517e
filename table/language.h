#pragma once

namespace ravo {

// The language the game speaks; every text the player sees exists in both.
enum class Language { Russian, English };

}  // namespace ravo
