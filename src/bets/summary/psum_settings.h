#pragma once
// [PSUM] of "ZELQ.INI", the profit-and-loss summary's settings: "WindowFlag",
// 14 characters numbered from 1. Characters 8 and 12-14 belong to the race
// profit-and-loss search, and so does "CsvOutFieldFlag", the items of its
// user CSV (3-character entries: '1' chosen, the item number).

#include "app/tvlm.h"
#include "foundation/flag_string.h"

namespace zelq {

inline constexpr const char* kPsumFlagDefault = "04001011100000";

namespace psum_flag {
inline constexpr int kBorder = 1;       // two digits: the border index 0-6
inline constexpr int kSelBuyRace = 3;   // "購入金額の合計が0のレースは表示しない"
inline constexpr int kSelKakutei = 4;   // "未確定・中止のレースは表示しない"
inline constexpr int kSelBuyFocus = 5;  // "購入金額が0の目は外す"
inline constexpr int kSelHitRace = 6;  // "的中レースのみ表示(非保持)": written, never read
inline constexpr int kCommCont = 7;    // digit: the right item 0-2
inline constexpr int kDispHenkan = 9;  // "返還を明示する(月間一覧)"
inline constexpr int kNoWin5 = 10;     // "WIN5を集計対象に含めない"
inline constexpr int kLarge = 11;      // "この画面の表以外の文字等をを拡大する"
// The race profit-and-loss search's.
inline constexpr int kPlogCsvTitle = 8;  // "　[設定]　項目名を付加する" of its two CSV files
inline constexpr int kPlogLarge = 12;  // "この画面の表以外の文字等をを拡大する"
inline constexpr int kPlogUserTitle = 13;  // "　[設定] 項目名を付加する" of the user CSV
inline constexpr int kPlogUserTab = 14;  // "　[設定] タブ区切りにする(エクセル貼付け用)"
}  // namespace psum_flag

struct PsumState : StatePart {
  FlagString WindowFlag{kPsumFlagDefault};
  std::string CsvOutFieldFlag;
};

inline PsumState& PsumSettings() { return Vlm().Part<PsumState>(); }

}  // namespace zelq
