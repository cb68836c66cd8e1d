#pragma once
// Private stand-ins for routines of other foundation families that the path
// builders need before those families are in place. Each goes when its owner's
// routine lands.

#include <string>
#include <string_view>

namespace zelq::standin {

// TODO(i5): replace with ZenkakuToHankakuN when it lands (letters and digits only).
std::string ZenkakuToHankakuN(std::string_view text, size_t limit);
// TODO(i5): replace with StripSpaces when it lands.
std::string StripSpaces(std::string_view text, size_t limit);

}  // namespace zelq::standin
