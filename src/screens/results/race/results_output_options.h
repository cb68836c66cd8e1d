#pragma once
// The options of the results window's output menu, kept in [SEISEKI]
// "WindowFlag" (characters counted from 0): the HTML extras, the head-count
// limit with its HTML and CSV switches, the CSV item-name line, where the
// race data goes, one record for all runners and the CSV row order.

#include <array>
#include <string>
#include <string_view>

#include "foundation/flag_string.h"

namespace zelq {

namespace results_out_flag {
inline constexpr int kHtmlLap = 10;        // "　[設定] ラップタイムも出力する(HTML)"
inline constexpr int kHtmlPayouts = 11;    // "　[設定] 配当も出力する(HTML)"
inline constexpr int kHtmlHorseMark = 12;  // "　[設定] 馬印1も出力する(上位出力のみ)(HTML)"
inline constexpr int kCsvNames = 19;       // "　[設定] 項目名を付加する(CSV形式)"
inline constexpr int kRaceFirst = 20;      // "　[設定] レースデータを先頭行に付加する(CSV形式)"
inline constexpr int kRaceHead = 21;       // "　[設定] レースデータを行頭に付加する(CSV形式)"
inline constexpr int kRaceEnd = 22;        // "　[設定] レースデータを行末に付加する(CSV形式)"
inline constexpr int kLimit = 28;          // two digits, 0 = all
inline constexpr int kHtmlUseLimit = 30;   // "　[設定] 出力頭数を制限する(HTML)"
inline constexpr int kCsvUseLimit = 31;    // "　[設定] 出力頭数を制限する(CSV形式)"
inline constexpr int kRowOrder = 32;       // 0 arrival, 1 finishing order, 2 horse number
inline constexpr int kOneRecord = 35;      // "　[設定] 各データを同一レコード内に展開する(CSV形式)"
}  // namespace results_out_flag

// The ten tick options of the menu in menu order, with their captions.
struct OutputTickOption {
  int pos;
  std::string caption;  // code page 932
};
const std::array<OutputTickOption, 10>& OutputTickOptions();

// What the grid writer reads of the options.
struct GridOutputOptions {
  int limit = 0;  // 0 = all runners
  bool htmlLimit = false, csvLimit = false;
  bool names = true;
  bool raceFirst = false, raceHead = false, raceEnd = false;
  bool oneRecord = false;
  int rowOrder = 0;  // 0 arrival order, 1 confirmed finishing order, 2 horse number
};
GridOutputOptions ReadGridOutputOptions(const FlagString& windowFlag);

// The limit the user typed: trimmed, not a number 0, below 0 0, above 28 28.
int ParseOutputLimit(std::string_view text);
// "　[設定] 出力頭数の変更 ( 現在 [ 上位 3 頭 ] )", "全頭" for 0.
std::string OutputLimitCaption(int limit);
// Stores the limit (0..28) or the row order (0..2) in the window flags.
void StoreOutputLimit(FlagString& windowFlag, int limit);
void StoreRowOrder(FlagString& windowFlag, int order);

}  // namespace zelq
