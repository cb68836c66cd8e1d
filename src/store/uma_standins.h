#pragma once
// Private stand-ins for routines of other parts of the system that the horse
// master store needs before they land; none is used outside src/store/.

#include <string>
#include <string_view>

namespace zelq::standin {

// TODO(i7): replace with TVLM::ReadKaigaiRaceUma when it lands. The overseas
// runner line of a runner id and horse key; empty while overseas races are
// not stored.
std::string ReadKaigaiRaceUma(std::string_view runnerId, std::string_view umaKey);

}  // namespace zelq::standin
