/*
 * Writes the totals panel to a line sink in a fixed order, from the period down to the three rates
 * and a closing empty line. The first write that fails ends the output with false, and lines
 * already written are not taken back.
 */
#include "screens/racelist/output/dlog_totals_text.h"

#include <cstddef>

#include "foundation/sjis_literal.h"

namespace zelq {

bool WriteTotalsText(const TotalsTextView& view, ListOutputSink& sink) {
  const std::string header =
      SJ(u8"       １着- ２着- ３着- ４着- ５着- 着外/ 合計　勝率 /連対率/複勝率   単回値 / 複回値");
  // In Shift-JIS a full-width character has two bytes and fills two columns, so the byte count
  // gives the rule the header's width.
  const std::string rule(header.size(), '-');
  // The text order puts fillies and mares before the favourites.
  static constexpr std::array<size_t, 7> kPanelIndex = {0, 1, 2, 3, 5, 4, 6};
  // Must stay in step with kPanelIndex: caption 4 takes view.lines[5].
  const std::array<std::string, 7> captions = {SJ(u8"全成績"), SJ(u8"  芝  "), SJ(u8"ダート"), SJ(u8"特  別"),
                                               SJ(u8"牝  馬"), SJ(u8"１人気"), SJ(u8"マル外")};
  if (!sink.WriteLine(SJ(u8"集計期間：") + view.startDate + SJ(u8" ～ ") + view.endDate)) return false;
  if (!sink.WriteLine(header) || !sink.WriteLine(rule)) return false;
  for (size_t i = 0; i < captions.size(); ++i) {
    if (!sink.WriteLine(captions[i] + view.lines[kPanelIndex[i]])) return false;
  }
  if (!sink.WriteLine(rule)) return false;
  if (!sink.WriteLine(SJ(u8"賞金合計 ") + view.prizeSum + SJ(u8"    １件当賞金 ") + view.prizePerRow +
                      SJ(u8"    １日当賞金 ") + view.prizePerDay)) {
    return false;
  }
  return sink.WriteLine(SJ(u8"人気信頼度   ") + view.trust) && sink.WriteLine(SJ(u8"３人気内率   ") + view.in3Ninki) &&
         sink.WriteLine(SJ(u8"３着以内率   ") + view.in3) && sink.WriteLine({});
}

}  // namespace zelq
