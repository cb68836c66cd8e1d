#pragma once
// The horse data window's caption, set when the header is filled: "馬データ　"
// and the horse name without blanks (18 bytes at most), "産駒参考" in front
// for an offspring horse; in card mode the plain name, " (", the card's race
// name (14 bytes), "[", surface letter and distance "%2s%4dm", "・外" (outer
// turf course at 新潟, 京都 and 阪神) or "・直線" (新潟's straight course),
// then "])".

#include <string>

#include "screens/racecard/card/card_denma.h"
#include "store/o_ud.h"

namespace zelq {

std::string StoredUmaCaption(const O_UD& horse, bool sanku);
std::string CardUmaCaption(const O_UD& horse, const Denma& header);

}  // namespace zelq
