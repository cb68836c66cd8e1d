#pragma once
// What the user loaded into the race list beyond the rows, as the tally
// kinds of the external index, the work data and the comment words read it:
// the index kind and its range filters, the base values of the range kind,
// the work-data texts and the row texts the word kinds search. Null members
// give neutral answers (no work data; the comment stores and check horses of
// the program for the row texts).

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/os_ud.h"

namespace zelq {

// The range toggles of the index guide panel ("指数", "順位", "指数1位").
struct SumIndexRanges {
  bool byValue = false;
  int32_t valueLo = 0, valueHi = 999999;
  bool byRank = false;
  int rankLo = 0, rankHi = 18;
  bool byTop = false;
  int32_t topLo = 0, topHi = 999999;
};

// Messages and the word-list editor the word kinds call while they build.
class SumWordHost {
 public:
  virtual ~SumWordHost() = default;
  virtual void Say(std::string_view message) = 0;
  // Opens the editor on the word list; true when the user saved it.
  virtual bool EditSumWordList() = 0;
};

struct SumLoadedData {
  int indexKind = 0;   // 0 none loaded
  int indexOrder = 0;  // 0 higher is better, 1 lower, 2 lower and 0 none
  SumIndexRanges indexRanges;
  int32_t freeLo = 0, freeHi = 100;  // "任意範囲指定"
  int base = 110, width = 5, diffWidth = 5;  // "集計基準値", "幅", "差幅"
  bool trimWork = false;  // "前後のスペースを削除する"
  // Work data list 0 or 1 of row `index`, and whether the list holds entries.
  std::function<std::string(int list, int index)> workText;
  std::array<bool, 2> workLoaded{};
  // The text a word kind (0-5: comments and check-horse comment) reads for a
  // row; null reads the program's comment stores and check horses.
  std::function<std::string(int textKind, const OS_UD& row)> commentText;
  std::string wordListPath;  // empty: "VLSumWrd.LST" in the configuration folder
  SumWordHost* host = nullptr;
};

// The row passes the index guide panel's toggled ranges; a repeated row of
// a horse with several group entries never does.
bool RowInIndexRange(const SumIndexRanges& r, const OS_UD& row);

}  // namespace zelq
