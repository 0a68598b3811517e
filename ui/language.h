#pragma once

namespace ravo {

enum class Language { Russian, English };

}  // namespace ravo
