#pragma once
// The virtual-card text (VirtualCardText): lines of a key, " = " and a value,
// the key padded so that " = " ends at byte 10. The race card writes, in
// this order:
//   "日付    = " yymmdd            "回次    = " meeting number
//   "日次    = " day of meeting    "場所    = " racecourse name
//   "Ｒ      = " race number       "第回    = " ordinal number (0 none)
//   "題      = " race name, at most 40 bytes
//   "年齢    = " race kind without its first "障害"
//   "クラス  = " class             "限定    = " race symbol without the
//                                  first "(指定)", "(特指)" and "[指定]"
//   "重量    = " weight type       "距離    = " metres
//   "芝ダ    = " surface           "頭数    = " runner count
//   "馬      = " one line per runner: the name padded and cut to 18 bytes,
//              "     %4.1f   " of the weight, the jockey's short name
// The virtual race card maker reads the file back.

#include <string>

namespace zelq {

class RaceCard;

// The text with CR LF line ends.
std::string VirtualCardText(const RaceCard& card);

}  // namespace zelq
