#pragma once
// UTF-8 to code points, for text layout. Malformed sequences become U+FFFD, one per bad byte.

#include <string>
#include <string_view>

namespace eng {

std::u32string DecodeUtf8(std::string_view text);

}  // namespace eng
