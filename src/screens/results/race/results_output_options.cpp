/*
 * Reads and stores the output menu's options in the window flag string and builds the menu
 * captions. Positions are kept from 0 in results_out_flag and pass through OutFlagPos before they
 * reach FlagString. The limit is held to 0 to 28 when it is read, typed or stored, so a bad stored
 * value cannot get past this code.
 */
#include "screens/results/race/results_output_options.h"

#include <algorithm>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {

namespace {
// FlagString counts from 1, these options from 0.
constexpr int OutFlagPos(int pos) { return pos + 1; }
}  // namespace

const std::array<OutputTickOption, 10>& OutputTickOptions() {
  using namespace results_out_flag;
  // Built once, on the first call, and shared by later callers through the reference.
  static const std::array<OutputTickOption, 10> options{{
      {kHtmlUseLimit, SJ(u8"　[設定] 出力頭数を制限する(HTML)")},
      {kHtmlLap, SJ(u8"　[設定] ラップタイムも出力する(HTML)")},
      {kHtmlPayouts, SJ(u8"　[設定] 配当も出力する(HTML)")},
      {kHtmlHorseMark, SJ(u8"　[設定] 馬印1も出力する(上位出力のみ)(HTML)")},
      {kCsvNames, SJ(u8"　[設定] 項目名を付加する(CSV形式)")},
      {kCsvUseLimit, SJ(u8"　[設定] 出力頭数を制限する(CSV形式)")},
      {kOneRecord, SJ(u8"　[設定] 各データを同一レコード内に展開する(CSV形式)")},
      {kRaceFirst, SJ(u8"　[設定] レースデータを先頭行に付加する(CSV形式)")},
      {kRaceHead, SJ(u8"　[設定] レースデータを行頭に付加する(CSV形式)")},
      {kRaceEnd, SJ(u8"　[設定] レースデータを行末に付加する(CSV形式)")},
  }};
  return options;
}

GridOutputOptions ReadGridOutputOptions(const FlagString& f) {
  using namespace results_out_flag;
  GridOutputOptions o;
  // Two digits from position 28, which FlagString counts as 29 and 30; a stored 45 is read as 28.
  o.limit = std::clamp(f.Number(OutFlagPos(kLimit), 2), 0, 28);
  o.htmlLimit = f.IsOn(OutFlagPos(kHtmlUseLimit));
  o.csvLimit = f.IsOn(OutFlagPos(kCsvUseLimit));
  o.names = f.IsOn(OutFlagPos(kCsvNames));
  o.raceFirst = f.IsOn(OutFlagPos(kRaceFirst));
  o.raceHead = f.IsOn(OutFlagPos(kRaceHead));
  o.raceEnd = f.IsOn(OutFlagPos(kRaceEnd));
  o.oneRecord = f.IsOn(OutFlagPos(kOneRecord));
  o.rowOrder = f.Digit(OutFlagPos(kRowOrder));
  return o;
}

int ParseOutputLimit(std::string_view text) {
  return std::clamp(StrToIntZ(TrimView(text)), 0, 28);
}

std::string OutputLimitCaption(int limit) {
  const std::string now = limit == 0 ? SJ(u8"全頭") : SJ(u8"上位 ") + StrFormat("%1d", limit) + SJ(u8" 頭");
  return SJ(u8"　[設定] 出力頭数の変更 ( 現在 [ ") + now + " ] )";
}

void StoreOutputLimit(FlagString& f, int limit) {
  // The format pads to two digits, so 3 is stored as "03" and fills both positions, leaving the
  // HTML switch that follows them alone.
  f.SetSlice(OutFlagPos(results_out_flag::kLimit), StrFormat("%2.2d", std::clamp(limit, 0, 28)));
}

void StoreRowOrder(FlagString& f, int order) {
  // One character, "0" to "2"; an order of 5 is stored as "2".
  f.Set(OutFlagPos(results_out_flag::kRowOrder), static_cast<char>('0' + std::clamp(order, 0, 2)));
}

}  // namespace zelq
