/*
 * Gives every overseas runner lookup an empty line, whatever its keys.
 */
#include "store/uma_standins.h"

namespace zelq::standin {

std::string ReadKaigaiRaceUma(std::string_view, std::string_view) { return {}; }

}  // namespace zelq::standin
