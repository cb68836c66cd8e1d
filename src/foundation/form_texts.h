#pragma once
// Small texts of the screens. Code page 932.

#include <string>
#include <string_view>

namespace zelq {

// Every "|" that is a character of its own made the full-width "｜", so that
// a comment shown as a pop-up hint is not split in two at it.
std::string EscapeBarChar(std::string_view text);

// The data kind of a data-mining value: 1 "前日値(出馬表発表時)", 2
// "当日値(天候馬場発表時)", 3 "レース直前値(馬体重発表時)", 4 and 7
// "レース直前値(成績確定)", any other "データ区分不明".
std::string MiningDataKindText(int kind);

}  // namespace zelq
