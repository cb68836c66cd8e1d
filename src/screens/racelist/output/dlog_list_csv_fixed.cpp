/*
 * Writes the rows of a list range as CSV lines with a fixed set of columns, led by a title line if
 * asked. Each line is joined from the run's own fields, the horse data looked up in the loaded
 * horse list, and the odds, marks and PCI; index and previous-run columns follow when switched on.
 * The titles are matched to the fields by position alone, so a change to either side needs the
 * same change in the other.
 */
#include "screens/racelist/output/dlog_list_csv_fixed.h"

#include <string>
#include <string_view>

#include "foundation/csv_fields.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_ext_index_load.h"
#include "screens/racelist/dlog_horse_group.h"
#include "store/run_csv_line.h"

namespace zelq {
namespace {

// 52 columns: 41 of the run, 7 of the horse, 4 of odds, marks and PCI. The empty name after 走破時計
// holds the place of a field without a title.
constexpr const char8_t* kTitle =
    u8"年,月,日,回次,場所,日次,レース番号,レース名,クラスコード,芝・ダ,コースコード,距離,馬場状態,馬名,性別,年齢,"
    u8"騎手名,斤量,頭数,馬番,確定着順,入線着順,異常コード,着差タイム,人気順,走破タイム,走破時計,,通過順1,通過順2,"
    u8"通過順3,通過順4,上がり3Fタイム,馬体重,調教師,所属地,賞金,血統登録番号,騎手コード,調教師コード,レースID,"
    u8"現馬主名,生産者名,父馬名,母馬名,母の父馬名,毛色,生年月日,単勝オッズ,馬印1,レース印1,PCI";
constexpr const char8_t* kIndexTitle = u8",外部指数,外部指数差,外部指数順位";
// Starts with a comma because it is appended to the titles before it. The empty names cover fields
// that get no title for a previous run.
constexpr const char8_t* kPrevTitle =
    u8",間隔,前走年,前走月,前走日,前走回次,前走場所,前走日次,前走レース番号,前走レース名,前走クラスコード,前走芝・ダ,"
    u8"前走コースコード,前走距離,前走馬場状態,,前走性別,,前走騎手名,前走斤量,前走頭数,前走馬番,前走確定着順,"
    u8"前走入線着順,前走異常コード,前走着差タイム,前走人気順,前走走破タイム,前走走破時計,,前走通過順1,前走通過順2,"
    u8"前走通過順3,前走通過順4,前走上がり3Fタイム,前走馬体重,,,前走賞金,,前走騎手コード,,前走競走識別コード,,,,,,,,,"
    u8"前走馬印1,前走レース印1,前走PCI";

// The lowest value still written as an index; anything below it leaves the three fields empty.
constexpr int32_t kNoIndexValue = -999995;

// Characters 3 to 6 of a race-mark slot.
std::string RaceMarkText(const OS_UD& r) { return std::string(r.OSRaceMark[0].view().substr(2, 4)); }

// Win odds, first horse mark as stored, first race mark, PCI.
std::string OddsMarksPci(const OS_UD& r) {
  return StrFormat("%6.1f,", r.OSTanOdds) + r.OSUmaMark[0].str() + "," + RaceMarkText(r) + "," +
         StrFormat("%4.1f", r.OSPci / 10.0);
}

// The seven horse-data fields, empty without the horse in the loaded list.
std::string HorseFields(const OS_UD& r, const ListItemState& state, ListItemSource* source) {
  int index = -1;
  const TUList* g = state.groupLoaded && source != nullptr ? source->FindGroupHorse(r.OSUma.UXCode.view(), &index)
                                                           : nullptr;
  // Six commas make the seven empty fields, so the columns behind keep their place.
  if (g == nullptr) return ",,,,,,";
  const std::string_view key = r.OSUma.UXCode.view();
  return QuoteCsvField(source->GroupRowSubText(index, r.OSRepeat)) + "," + QuoteCsvField(g->BreederName) + "," +
         QuoteCsvField(g->SireName) + "," + QuoteCsvField(g->DamName) + "," + QuoteCsvField(g->DamSireName) + "," +
         std::string(CoatColorName(g->Entry.UXKeiro)) + "," +
         JoinRaceIdText(key.substr(0, std::min<size_t>(2, key.size())), g->Entry.UXBirth.view(), 6);
}

std::string IndexFields(const OS_UD& r, const ListItemState& state) {
  if (state.extIndexKind == 0 || r.OSIndexValue < kNoIndexValue) return ",,";
  // OSIndexGap holds the value to compare with, not the difference. For the mining kind, 5230
  // against 5410 is written as 52.30 and 1.80.
  const int32_t gap = r.OSIndexGap - r.OSIndexValue;
  if (state.extIndexKind == kIndexKindMining) {
    return StrFormat("%4.2f,%4.2f,%d", r.OSIndexValue / 100.0, gap / 100.0, r.OSIndexRank);
  }
  if (state.extIndexKind == kIndexKindHosei) {
    return StrFormat("%3.1f,%3.1f,%d", r.OSIndexValue / 10.0, gap / 10.0, r.OSIndexRank);
  }
  return StrFormat("%d,%d,%d", r.OSIndexValue, gap, r.OSIndexRank);
}

}  // namespace

bool WriteListCsvFixed(const ListCsvFixedView& view, const ListCsvFixedOptions& options, ListOutputSink& sink) {
  // Nothing to write is no failure; false is kept for a failed write.
  if (!view.rangeSet || view.grid == nullptr || view.grid->rows == nullptr || view.state == nullptr) return true;
  const ListItemState& state = *view.state;
  const bool prevRuns = state.zenLoaded != 0;
  if (options.title) {
    std::string title = detail::SjisFromU8(kTitle);
    if (options.extIndex) title += detail::SjisFromU8(kIndexTitle);
    if (prevRuns) title += RelabelPrevRunText(detail::SjisFromU8(kPrevTitle), state.zenLoaded, state.listMode);
    if (!sink.WriteLine(title)) return false;
  }
  const std::vector<OS_UD>& rows = *view.grid->rows;
  for (int gridRow = 1; gridRow <= static_cast<int>(rows.size()); ++gridRow) {
    // The loop runs in display order while the range is given in list indexes, so each row is
    // mapped first. A negative index is skipped before it can be cast to an unsigned one.
    const long index = view.grid->RowToListIndex(gridRow);
    if (index < view.first || index > view.last || index < 0) continue;
    const OS_UD& r = rows[static_cast<size_t>(index)];
    std::string line = UmaRunCsvLine(r) + "," + HorseFields(r, state, view.source) + "," + OddsMarksPci(r);
    if (options.extIndex) line += "," + IndexFields(r, state);
    if (prevRuns) {
      const OS_UD* z = view.grid->ZenEntry(static_cast<size_t>(index));
      if (z != nullptr && z->OSStatus == kRunLoaded) {
        // Eight commas leave the seven horse fields empty between the previous run and its odds. A
        // row without a loaded previous run gets none of these columns.
        line += StrFormat(",%2d,", r.OSKankaku) + UmaRunCsvLine(*z) + ",,,,,,,," + OddsMarksPci(*z);
      }
    }
    if (!sink.WriteLine(line)) return false;
  }
  return true;
}

}  // namespace zelq
