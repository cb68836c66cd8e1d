/*
 * Writes one CSV line per tally group, numbered from 1 in the order the groups stand. The group's
 * key becomes the content field through a text chosen by kind; the counts, rates and payouts
 * follow, and the long form adds shares that set the group against the totals of the whole range.
 * Values that would need a division by zero become empty fields, so the columns stay in place.
 */
#include "screens/racelist/output/dlog_sum_csv_fixed.h"

#include <cmath>
#include <string>
#include <string_view>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/place_tallies.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racelist/output/dlog_sum_caption_parts.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Both titles must list their columns in the order in which WriteSummaryCsvFixed appends the
// fields; the short one stops after the mark rate, where the short form leaves the loop.
constexpr const char8_t* kShortTitle =
    u8"順位,内容,1着,2着,3着,4着,5着,着外,総レース数,勝率,連対率,複勝率,単回値,複回値,マーク率";
constexpr const char8_t* kLongTitle =
    u8"集計種別,集計開始期間,集計終了期間,性別限定コード,マル外のみフラグ,コース限定,ソート種別,最低レース機会数,"
    u8"順位,内容,1着数,2着数,3着数,4着数,5着数,着外数,総レース数,勝率,連対率,複勝率,単勝回収値,複勝回収値,"
    u8"賞金合計,賞金シェア,1走当たり賞金額,レース数シェア,1着数シェア,マーク数,マーク率,平均着順,平均人気,単勝平均,"
    u8"複勝平均,３着内数シェア";

std::string PersonName(const KCRecord& r) { return StripSpacesIfOpt(sum_caption::ShortName(r), 8); }

// A jockey code of kind 52 as the jockey's name, or as written when unknown.
std::string ChangedJockey(std::string_view code8) {
  const KCRecord r = Vlm().GetKisi(StrToIntZ(code8));
  return r.KCRecNo < 0 ? std::string(code8) : PersonName(r);
}

// Type 999 gives the text without the parentheses that CheckNickPart puts around it.
std::string CheckPart(std::string_view type3, const char8_t* prefix) {
  const int type = StrToIntZ(type3);
  return type == 999 ? SJ(u8"チェック無し") : CheckTypeName(type, detail::SjisFromU8(prefix));
}

// A share "%5.1f" plus the unit; empty when there are no runs or no total.
std::string Share(int64_t part, int64_t total, int64_t runs, const std::string& unit) {
  // A group without runs gets an empty field even when the total is not zero. Otherwise 3 of 12
  // gives " 25.0", padded to five characters before the unit.
  if (runs == 0 || total == 0) return {};
  return StrFormat("%5.1f", part * 100.0 / static_cast<double>(total)) + unit;
}

// A payout sum over the runs that paid, rounded to the nearest (halves to
// even); empty when none paid.
std::string PaidAverage(int64_t sum, int64_t paid) {
  if (paid == 0) return {};
  // Under the default rounding mode 5 over 2 gives "2" and 7 over 2 gives "4".
  return StrFormat("%.0f", std::nearbyint(static_cast<double>(sum) / static_cast<double>(paid)));
}

}  // namespace

// Keys of paired kinds are cut at fixed places: 5 and 5 characters for jockey and trainer, 8 and 8
// or 2 and 2 for the jockey changes, 3 and 3 for the check types. Part returns an empty piece when
// a key is too short.
std::string SumCsvFixedKeyText(const TDLDosu& g, int kind) {
  using sum_caption::Part;
  const std::string& k = g.key;
  switch (kind) {
    case kSumKindJockey: return PersonName(sum_caption::Jockey(k));
    case kSumKindTrainer: return PersonName(sum_caption::Trainer(k));
    case kSumKindPrevRaceName:
    case kSumKindRaceName: return std::string(TrimBlanks(FitBytes(k, 12)));
    case kSumKindPrevJockey:
      // Only a key with a number of 1 or more is looked up as a jockey; "00000" and keys that
      // begin with the diamond are written as they stand.
      if ((k.size() >= 2 && k.compare(0, 2, SJ(u8"◆")) == 0) || StrToIntZ(k) < 1) return QuoteCsvField(k);
      return PersonName(sum_caption::Jockey(k));
    case kSumKindJockeyTrainer:
      return PersonName(sum_caption::Jockey(Part(k, 0, 5))) + SJ(u8"・") +
             PersonName(sum_caption::Trainer(Part(k, 5, 5)));
    case kSumKindJockeyChange1:
      return ChangedJockey(Part(k, 0, 8)) + SJ(u8"→") + ChangedJockey(Part(k, 8, 8));
    case kSumKindJockeyChange2:
      return BracketNumberText(StrToIntZ(Part(k, 0, 2))) + SJ(u8"→") + BracketNumberText(StrToIntZ(Part(k, 2, 2)));
    case kSumKindCheckNicks:
      return QuoteCsvField(CheckPart(Part(k, 0, 3), u8"チェック種牡馬") + SJ(u8"×") +
                           CheckPart(Part(k, 3, 3), u8"チェック母父馬"));
    default: return QuoteCsvField(k);
  }
}

bool WriteSummaryCsvFixed(const SumCsvFixedView& view, const SumCsvFixedOptions& options, ListOutputSink& sink) {
  // Leaves before the title, so an empty tally writes no line at all and still counts as success.
  if (view.groups == nullptr || view.groups->empty()) return true;
  const std::string percent = options.units ? "%" : "";
  const std::string man = options.units ? SJ(u8"万円") : "";
  const std::string chaku = options.units ? SJ(u8"着") : "";
  const std::string ninki = options.units ? SJ(u8"人気") : "";
  if (options.title && !sink.WriteLine(detail::SjisFromU8(options.shortForm ? kShortTitle : kLongTitle))) return false;
  std::string prefix;
  if (!options.shortForm) {
    // The conditions are the same for all groups, so they are joined once and lead each long line.
    prefix = view.kindCaption + "," + view.periodStart + "," + view.periodEnd + "," + std::to_string(view.sexFilter) +
             "," + (view.foreignOnly ? "1" : "0") + "," + std::to_string(view.trackFilter) + "," +
             std::to_string(view.sortCode) + "," + view.raceCountText + ",";
  }
  const SumTotals& t = view.totals;
  int position = 0;
  for (const TDLDosu& g : *view.groups) {
    ++position;
    const int64_t n = g.Runs();
    std::string line = prefix + std::to_string(position) + "," + SumCsvFixedKeyText(g, view.kind) + "," +
                       DosuCsv(g.place, 6, 1);
    for (int rate = 1; rate <= 3; ++rate) line += "," + StrFormat("%3.1f", DosuRate(g.place, rate)) + percent;
    // These two divide by all runs of the group, while PaidAverage further down divides the same
    // sums by the runs that paid: 600 over 4 runs with 2 paid gives 150 here and 300 there.
    line += "," + (n > 0 ? std::to_string(g.payTan / n) : std::string());
    line += "," + (n > 0 ? std::to_string(g.payFuku / n) : std::string());
    if (options.shortForm) {
      line += "," + (n > 0 ? StrFormat("%5.1f", g.marked * 100.0 / static_cast<double>(n)) + percent : std::string());
      if (!sink.WriteLine(line)) return false;
      continue;
    }
    const int64_t top3 = g.place[0] + g.place[1] + g.place[2];
    line += "," + std::to_string(g.prize) + man;
    line += "," + Share(g.prize, t.prize, n, percent);
    line += "," + (n > 0 ? std::to_string(g.prize / n) + man : std::string());
    line += "," + Share(n, t.runs, n, percent);
    line += "," + Share(g.place[0], t.wins, n, percent);
    if (n > 0) {
      line += "," + std::to_string(g.marked);
      line += "," + StrFormat("%5.1f", g.marked * 100.0 / static_cast<double>(n)) + percent;
      line += "," + StrFormat("%3.1f", static_cast<double>(g.posSum) / static_cast<double>(n)) + chaku;
      line += "," + StrFormat("%3.1f", static_cast<double>(g.ninkiSum) / static_cast<double>(n)) + ninki;
    } else {
      // Four empty fields stand in for the mark count, mark rate, average position and average
      // popularity, so that the later columns do not shift.
      line += ",,,,";
    }
    line += "," + PaidAverage(g.payTan, g.tanRuns);
    line += "," + PaidAverage(g.payFuku, g.fukuRuns);
    line += "," + Share(top3, t.top3, n, percent) + ",";
    if (!sink.WriteLine(line)) return false;
  }
  return true;
}

}  // namespace zelq
