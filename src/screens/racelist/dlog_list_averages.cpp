/*
 * Builds a text report of averages, totals and extremes over the rows of the race list.
 * AveragesText joins one block for each of three row selections, and ListAverages writes a block
 * in two stages: one pass over the rows feeds an accumulator, then the report lines are printed
 * from it. AvgTakes decides which rows belong to the selection, and AvgAdd adds each of them.
 * Extremes remember a row index, so that the report can describe the run behind a value. The
 * accumulator also holds views of the horse names, so the rows must stay unchanged until the block
 * is finished. The ends of a grid selection come from AvgBlockFromGrid.
 */
#include "screens/racelist/dlog_list_averages.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/amount_texts.h"
#include "foundation/course_flags.h"
#include "foundation/horse_ages.h"
#include "foundation/pace_index.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

constexpr const char* kAvgCrLf = "\r\n";

// Reads a number padded with blanks: " 7" gives 7. Any other character makes the whole field 0,
// and so does an empty one.
int AvgFieldNum(std::string_view s) {
  int n = 0;
  for (char ch : s) {
    if (ch >= '0' && ch <= '9') n = n * 10 + (ch - '0');
    else if (ch != ' ') return 0;
  }
  return n;
}

uint64_t AvgNameHash(std::string_view s) {
  uint64_t h = 1469598103934665603ULL;  // FNV-1a
  // The cast keeps bytes from 0x80 up, common in Shift-JIS names, from being sign-extended into
  // the upper bits. Two names with one hash are still told apart, because the name is compared as
  // well.
  for (char ch : s) h = (h ^ static_cast<unsigned char>(ch)) * 1099511628211ULL;
  return h;
}

// Returns a shorter view of the same bytes, so the result lives no longer than the field it came
// from.
std::string_view AvgTrimRight(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// A minimum or maximum and the row where it was first reached.
struct AvgExtreme {
  // Starts at a limit that real values are expected to beat, not at a measured value; row stays -1
  // until one does.
  int64_t value;
  long row = -1;
  void Low(int64_t v, long at) {
    // The strict comparison keeps the first row on a tie. A value equal to the starting limit is
    // not recorded.
    if (v < value) value = v, row = at;
  }
  void High(int64_t v, long at) {
    if (v > value) value = v, row = at;
  }
};

// Low starts high and high starts at 0, so the first ordinary payout sets both.
struct AvgPayout {
  int64_t sum = 0, count = 0;
  AvgExtreme low{999999}, high{0};
};

// Values that may be missing have a count of their own next to the sum, so a run without a time,
// say, does not pull the average down. Distance, field size, horse number, age and carried weight
// are divided by n instead.
struct AvgAccum {
  int64_t n = 0, races = 0, days = 0;
  int64_t scratched = 0, stopped = 0, demoted = 0, disqualified = 0;
  int64_t prize = 0, fuka = 0;
  int64_t dist = 0, field = 0, umaban = 0, age = 0, futan = 0;
  int64_t ninkiSum = 0, ninkiCount = 0, posSum = 0, posCount = 0;
  // Indexed in the order of the pays array in AvgAdd and of kPayNames in ListAverages; the three
  // must be changed together.
  AvgPayout pay[7];
  int64_t weightSum = 0, weightCount = 0;
  AvgExtreme weightLow{999999}, weightHigh{0};
  int64_t timeSum = 0, timeCount = 0;
  AvgExtreme timeLow{999999}, timeHigh{0};
  int64_t agariSum = 0, agariCount = 0;
  AvgExtreme agariLow{999999}, agariHigh{0};
  int64_t pciSum = 0, pciCount = 0;
  int64_t goodSum = 0, goodCount = 0;
  AvgExtreme goodLow{999999}, goodHigh{0};
  int64_t rpciSum = 0, rpciCount = 0;
  AvgExtreme rpciLow{999999}, rpciHigh{0};
  int64_t indexCount = 0, indexRankSum = 0, indexValueSum = 0;
  AvgExtreme rankBest{99}, rankWorst{0}, valueLow{99999999}, valueHigh{0};
  // The horse names with a hash of each, sorted (hash first) and made
  // distinct once the pass is done: a sorted insert per row would move the
  // list for every new horse, and comparing hashes first keeps the sort
  // off the bytes.
  std::vector<std::pair<uint64_t, std::string_view>> names;
};

bool AvgTakes(const ListAverageInput& in, int kind, long i) {
  const OS_UD& r = (*in.rows)[static_cast<size_t>(i)];
  switch (kind) {
    case kAvgAll: return true;
    case kAvgMarked: return (r.OSRowFlag & kRowFlagMarked) != 0;
    case kAvgDrill: return (r.OSRowFlag & kRowFlagDrill) != 0;
    case kAvgBlock: {
      // A negative end means no block is selected, so no row is taken.
      if (in.blockFrom < 0 || in.blockTo < 0) return false;
      // The ends may come in either order and both are included: 9 and 4 take rows 4 to 9.
      return i >= std::min(in.blockFrom, in.blockTo) && i <= std::max(in.blockFrom, in.blockTo);
    }
    default: return false;
  }
}

// Counts days and races by comparing with prev, the last row taken into this selection. Rows of
// one race must therefore be adjacent to count once: three rows of race 1 and two of race 2 on the
// same day give 2 races and 1 day.
void AvgAdd(AvgAccum& a, const ListAverageInput& in, const OS_UD& r, const OS_UD* prev, long at) {
  ++a.n;
  const bool sameDay = prev != nullptr && prev->OSYear == r.OSYear && prev->OSMonth == r.OSMonth &&
                       prev->OSDay == r.OSDay;
  if (!sameDay) ++a.days;
  // A new day also starts a new race, so equal course and race numbers on two days are not merged.
  // The test on sameDay comes first, which keeps a null prev from being read.
  if (!sameDay || prev->OSJyoCD != r.OSJyoCD || prev->OSRaceNum != r.OSRaceNum) ++a.races;
  if (r.OSIjyo >= 1 && r.OSIjyo <= 3) ++a.scratched;
  if (r.OSIjyo == 4) ++a.stopped;
  if (r.OSIjyo == 7) ++a.demoted;
  if (r.OSIjyo == 5) ++a.disqualified;
  a.prize += r.OSHonsho;
  a.fuka += r.OSFuka;
  a.dist += r.OSKyori;
  a.field += RowFieldSize(r, in.tally);
  a.umaban += AvgFieldNum(r.OSUmaban.view());
  // The age is worked out from the horse key and the year of the run, so it is the age at that
  // race and not today's.
  a.age += UmaAgeAtYear(r.OSUma.UXCode.view(), r.OSYear.view());
  a.futan += r.OSFutan;
  if (r.OSNinki > 0) a.ninkiSum += r.OSNinki, ++a.ninkiCount;
  // The same setting as the display picks the placing that is averaged; a placing of 0 is left out
  // of sum and count.
  const int pos = in.dispKakutei ? r.OSKakutei : r.OSNyusen;
  if (pos > 0) a.posSum += pos, ++a.posCount;
  const int32_t pays[7] = {r.OSPayTan,    r.OSPayFuku,    r.OSPayWaku, r.OSPayUmaren,
                           r.OSPayUmatan, r.OSPaySanfuku, r.OSPaySantan};
  for (size_t k = 0; k < 7; ++k) {
    if (pays[k] > 0) a.pay[k].sum += pays[k], ++a.pay[k].count;
    // A payout of 0 is kept out of the extremes, or it would be the lowest for nearly every bet.
    if (pays[k] != 0) a.pay[k].low.Low(pays[k], at), a.pay[k].high.High(pays[k], at);
  }
  // Weights outside 1 to 899 are treated as not known and touch neither the average nor the
  // extremes.
  if (r.OSBataiju >= 1 && r.OSBataiju <= 899) {
    a.weightSum += r.OSBataiju, ++a.weightCount;
    a.weightLow.Low(r.OSBataiju, at), a.weightHigh.High(r.OSBataiju, at);
  }
  if (r.OSTime > 0) {
    a.timeSum += r.OSTime, ++a.timeCount;
    a.timeLow.Low(r.OSTime, at), a.timeHigh.High(r.OSTime, at);
  }
  // In tenths of a second, so only 20.1 to 89.9 seconds are accepted.
  if (r.OSAgari >= 201 && r.OSAgari <= 899) {
    a.agariSum += r.OSAgari, ++a.agariCount;
    a.agariLow.Low(r.OSAgari, at), a.agariHigh.High(r.OSAgari, at);
  }
  if (r.OSPci != 0) {
    a.pciSum += r.OSPci, ++a.pciCount;
    // Tested only for rows with a PCI, so the starred figures cover a subset of those in the plain
    // PCI average.
    if (IsGoodLast3F(r.OSTorokuTosu, r.OSNyusen, r.OSAgariRank, r.OSTimeSa, r.OSPci)) {
      a.goodSum += r.OSPci, ++a.goodCount;
      a.goodLow.Low(r.OSPci, at), a.goodHigh.High(r.OSPci, at);
    }
  }
  if (r.OSRpci != 0) {
    a.rpciSum += r.OSRpci, ++a.rpciCount;
    a.rpciLow.Low(r.OSRpci, at), a.rpciHigh.High(r.OSRpci, at);
  }
  // The rank decides whether the row has an index at all. Value and rank thus share one count, and
  // an index value of 0 with a rank still enters the average.
  if (r.OSIndexRank != 0) {
    ++a.indexCount;
    a.indexRankSum += r.OSIndexRank;
    a.indexValueSum += r.OSIndexValue;
    a.rankBest.Low(r.OSIndexRank, at), a.rankWorst.High(r.OSIndexRank, at);
    a.valueLow.Low(r.OSIndexValue, at), a.valueHigh.High(r.OSIndexValue, at);
  }
  // Trimmed first, so that padding does not make two names of one horse. Names are added once per
  // row here; duplicates go in ListAverages.
  const std::string_view name = AvgTrimRight(r.OSUma.UXName.view());
  a.names.emplace_back(AvgNameHash(name), name);
}

// Converts before dividing, so 7 over 2 gives 3.5. It does not check b, so callers test the count
// first.
double Ratio(int64_t a, int64_t b) { return static_cast<double>(a) / static_cast<double>(b); }

}  // namespace

// Gives both ends or neither: a heading row on top, or an end without a list index, leaves -1 in
// both, which AvgTakes reads as no selection. The ends are not put in order.
void AvgBlockFromGrid(const ListGridData& grid, int top, int bottom, long& from, long& to) {
  from = to = -1;
  if (top <= 0) return;
  const long a = grid.RowToListIndex(top), b = grid.RowToListIndex(bottom);
  if (a < 0 || b < 0) return;
  from = a, to = b;
}

std::string AvgRowText(const OS_UD& r) {
  std::string t = r.OSYear.str() + r.OSMonth.str() + r.OSDay.str() + " ";
  t += PlaceCodeName(r.OSJyoCD.view());
  t += StrFormat(SJ(u8"%2dR %2d番 ").c_str(), AvgFieldNum(r.OSRaceNum.view()), AvgFieldNum(r.OSUmaban.view()));
  // Pads the race name to 12 bytes, which is six full-width characters, to line up the columns; a
  // longer name is not cut.
  t += StrFormat("%-12s[", r.OSRaceName.str().c_str());
  t += std::string(SurfaceLetterJ(r.OSCourseFlags));
  t += StrFormat("%4dm]", static_cast<int>(r.OSKyori));
  t += AvgTrimRight(r.OSUma.UXName.view());
  return t;
}

std::string ListAverages(const ListAverageInput& in, int kind) {
  AvgAccum a;
  // The last two bets can pay more than 999999. With the usual limit, a selection whose only
  // payout is 1,200,000 would never set its lowest row.
  a.pay[5].low.value = a.pay[6].low.value = 99999999;
  const std::vector<OS_UD>& rows = *in.rows;
  const OS_UD* prev = nullptr;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!AvgTakes(in, kind, static_cast<long>(i))) continue;
    AvgAdd(a, in, rows[i], prev, static_cast<long>(i));
    // Moves on only for rows that were taken, so skipped rows in between do not split a race or a
    // day.
    prev = &rows[i];
  }
  // Returning here also means that n is above 0 for the divisions below.
  if (a.n == 0) return SJ(u8"データがありません") + kAvgCrLf;
  // unique removes only neighbours, so the sort must come first. Afterwards the size is the number
  // of different names.
  std::sort(a.names.begin(), a.names.end());
  a.names.erase(std::unique(a.names.begin(), a.names.end()), a.names.end());

  std::string t;
  auto line = [&t](const std::string& s) { t += s + kAvgCrLf; };
  // An extreme that was never reached has no row, and its description is then empty.
  auto desc = [&rows](const AvgExtreme& e) {
    return e.row >= 0 ? AvgRowText(rows[static_cast<size_t>(e.row)]) : std::string();
  };
  const long long n = a.n;
  // Indexed by kind, so the order must match the kAvg values. An unknown kind cannot get here:
  // AvgTakes takes no row for it, and the function has already returned.
  static const char8_t* const kHeads[4] = {u8"◆全データ(%1lld件)の各平均値◆", u8"◆マークデータ(%1lld件)の各平均値◆",
                                           u8"◆範囲選択データ(%1lld件)の各平均値◆", u8"◆該当データ(%1lld件)の各平均値◆"};
  line(StrFormat(detail::SjisFromU8(kHeads[kind]).c_str(), n));
  if (a.races > 0) {
    // 48 rows in 4 races print 12.00 rows per race.
    line(StrFormat(SJ(u8"  データＲ数  [%5lldＲ]  件数/Ｒ数[%6.2f件]").c_str(), static_cast<long long>(a.races),
                   Ratio(a.n, a.races)));
  }
  if (a.days > 0) {
    line(StrFormat(SJ(u8"  データ日数  [%5lld日]  件数/日数[%6.2f件]  Ｒ数/日数[%5.2fＲ]").c_str(),
                   static_cast<long long>(a.days), Ratio(a.n, a.days), Ratio(a.races, a.days)));
  }
  if (!a.names.empty()) {
    const auto names = static_cast<int64_t>(a.names.size());
    line(StrFormat(SJ(u8"  ユニーク頭数[%5lld頭]  件数/頭数[%6.2f件]").c_str(), static_cast<long long>(names),
                   Ratio(a.n, names)));
  }
  line(StrFormat(SJ(u8"　取消・除外[%1lld件] 競走中止[%1lld件] 降着[%1lld件] 失格[%1lld件]").c_str(),
                 static_cast<long long>(a.scratched), static_cast<long long>(a.stopped),
                 static_cast<long long>(a.demoted), static_cast<long long>(a.disqualified)));
  line("");
  line(StrFormat(SJ(u8"　平均距離　　　　 %6.1fm").c_str(), Ratio(a.dist, a.n)));
  line(StrFormat(SJ(u8"　平均頭数　　　　　 %4.1f頭").c_str(), Ratio(a.field, a.n)));
  line(StrFormat(SJ(u8"　平均馬番　　　　　 %4.1f番").c_str(), Ratio(a.umaban, a.n)));
  line(StrFormat(SJ(u8"　平均年齢　　　　　 %4.1f歳").c_str(), Ratio(a.age, a.n)));
  // Carried weight is held in tenths of a kilogram: a sum of 1130 over two rows gives 565 and
  // prints 56.5.
  line(StrFormat(SJ(u8"　平均斤量　　　　　 %4.1fkg").c_str(), Ratio(a.futan, a.n) / 10));
  if (a.ninkiCount > 0) line(StrFormat(SJ(u8"　平均人気　　　　　 %4.1f人気").c_str(), Ratio(a.ninkiSum, a.ninkiCount)));
  if (a.posCount > 0) line(StrFormat(SJ(u8"　平均着順　　　　　 %4.1f着").c_str(), Ratio(a.posSum, a.posCount)));
  if (a.weightCount > 0) {
    line(StrFormat(SJ(u8"　平均馬体重　　　  %5.1fkg").c_str(), Ratio(a.weightSum, a.weightCount)));
  }
  // Times are in tenths of a second, so an average of 945 prints 94.5; the line is left out when
  // no row has a time.
  if (a.timeCount > 0) line(StrFormat(SJ(u8"　平均タイム　　　  %5.1f秒").c_str(), Ratio(a.timeSum, a.timeCount) / 10));
  if (a.agariCount > 0) {
    line(StrFormat(SJ(u8"　平均上がり　　　  %5.1f秒").c_str(), Ratio(a.agariSum, a.agariCount) / 10));
  }
  if (a.pciCount > 0) {
    line(StrFormat(SJ(u8"　平均PCI　　　　　 %5.1f   (%1lld件)").c_str(), Ratio(a.pciSum, a.pciCount) / 10,
                   static_cast<long long>(a.pciCount)));
  }
  if (a.goodCount > 0) {
    line(StrFormat(SJ(u8"　平均PCI*　　　　  %5.1f   (%1lld件)").c_str(), Ratio(a.goodSum, a.goodCount) / 10,
                   static_cast<long long>(a.goodCount)));
  }
  if (a.rpciCount > 0) {
    line(StrFormat(SJ(u8"　平均RPCI　　　　  %5.1f   (%1lld件)").c_str(), Ratio(a.rpciSum, a.rpciCount) / 10,
                   static_cast<long long>(a.rpciCount)));
  }
  static const char8_t* const kPayNames[7] = {u8"単勝", u8"複勝", u8"枠連", u8"馬連", u8"馬単", u8"３複", u8"３単"};
  for (size_t k = 0; k < 7; ++k) {
    // A bet that no row was paid for gets no line, which also avoids a division by zero.
    if (a.pay[k].count == 0) continue;
    const std::string fmt = SJ(u8"　平均") + detail::SjisFromU8(kPayNames[k]) + SJ(u8"配当　%9.1f円 (%1lld件)");
    line(StrFormat(fmt.c_str(), Ratio(a.pay[k].sum, a.pay[k].count), static_cast<long long>(a.pay[k].count)));
  }
  line("");
  // Prize money is held in units of 10,000 yen and is multiplied back to yen for the text in
  // brackets.
  line(StrFormat(SJ(u8"　本賞金計　　%9lld万円 (").c_str(), static_cast<long long>(a.prize)) +
       AmountToUnitText(a.prize * 10000) + SJ(u8"円)"));
  // This sum is in hundreds of yen: 250 prints as 3 units of 10,000 yen after rounding, and as
  // 25,000 yen exactly in the brackets.
  line(StrFormat(SJ(u8"　付加賞金計　%9lld万円 (").c_str(), static_cast<long long>(std::llround(Ratio(a.fuka, 100)))) +
       AmountToUnitText(a.fuka * 100) + SJ(u8"円)"));
  if (a.indexCount > 0) {
    line("");
    line(SJ(u8"　平均外部指数  ") + FormatExtIndexFloat(in.indexValueType, 9, Ratio(a.indexValueSum, a.indexCount)) +
         StrFormat(SJ(u8" (%1lld件)").c_str(), static_cast<long long>(a.indexCount)));
    // The same count serves value and rank, as AvgAdd raises it once for both.
    line(StrFormat(SJ(u8"　平均外部指数順位   %4.1f位").c_str(), Ratio(a.indexRankSum, a.indexCount)));
  }
  line("");
  const std::string zs = SJ(u8" 　");  // a blank and a full-width blank
  const std::string sz = SJ(u8"　 ");
  if (a.timeCount > 0) {
    // The low value of a time is the fastest run, so it is printed first; the same holds for the
    // last-furlongs time below.
    line(SJ(u8"　最短タイム　　　") + TimeToText(static_cast<int>(a.timeLow.value)) + zs + desc(a.timeLow));
    line(SJ(u8"　最長タイム　　　") + TimeToText(static_cast<int>(a.timeHigh.value)) + zs + desc(a.timeHigh));
  }
  if (a.agariCount > 0) {
    line(StrFormat(SJ(u8"　最速上がり　　　　%4.1f").c_str(), static_cast<double>(a.agariLow.value) / 10) + sz +
         desc(a.agariLow));
    line(StrFormat(SJ(u8"　最低上がり　　　　%4.1f").c_str(), static_cast<double>(a.agariHigh.value) / 10) + zs +
         desc(a.agariHigh));
  }
  if (a.goodCount > 0) {
    // For the pace figures the high value comes first, unlike the times above.
    line(StrFormat(SJ(u8"　最高PCI*　　　　　%4.1f").c_str(), static_cast<double>(a.goodHigh.value) / 10) + zs +
         desc(a.goodHigh));
    line(StrFormat(SJ(u8"　最低PCI*　　　　　%4.1f").c_str(), static_cast<double>(a.goodLow.value) / 10) + "   " +
         desc(a.goodLow));
  }
  if (a.rpciCount > 0) {
    line(StrFormat(SJ(u8"　最高RPCI　　　　　%4.1f").c_str(), static_cast<double>(a.rpciHigh.value) / 10) + zs +
         desc(a.rpciHigh));
    line(StrFormat(SJ(u8"　最低RPCI　　　　　%4.1f").c_str(), static_cast<double>(a.rpciLow.value) / 10) + "   " +
         desc(a.rpciLow));
  }
  for (size_t k = 0; k < 7; ++k) {
    if (a.pay[k].count == 0) continue;
    const std::string name = detail::SjisFromU8(kPayNames[k]);
    // The extremes are single payouts in yen and print as whole numbers, while the averages above
    // carry one decimal.
    line(StrFormat((SJ(u8"　最高") + name + SJ(u8"配当　%8lld円")).c_str(),
                   static_cast<long long>(a.pay[k].high.value)) + " " + desc(a.pay[k].high));
    line(StrFormat((SJ(u8"　最低") + name + SJ(u8"配当　%8lld円")).c_str(),
                   static_cast<long long>(a.pay[k].low.value)) + " " + desc(a.pay[k].low));
  }
  if (a.weightCount > 0) {
    line(StrFormat(SJ(u8"　最高馬体重　　　%6lldkg").c_str(), static_cast<long long>(a.weightHigh.value)) + " " +
         desc(a.weightHigh));
    line(StrFormat(SJ(u8"　最低馬体重　　　%6lldkg").c_str(), static_cast<long long>(a.weightLow.value)) + " " +
         desc(a.weightLow));
  }
  if (a.indexCount > 0) {
    line("");
    // The highest value starts at 0, so when no index lies above 0 no row was recorded; the line
    // is then left out instead of showing the starting limit.
    if (a.valueHigh.row >= 0) {
      line(SJ(u8"　最大外部指数　") +
           FormatExtIndexValue(static_cast<int32_t>(a.valueHigh.value), in.indexValueType, 8) + "   " +
           desc(a.valueHigh));
    }
    if (a.valueLow.row >= 0) {
      line(SJ(u8"　最小外部指数　") + FormatExtIndexValue(static_cast<int32_t>(a.valueLow.value), in.indexValueType, 8) +
           "   " + desc(a.valueLow));
    }
    // The best rank is the smallest number, which is why it is collected with Low.
    line(StrFormat(SJ(u8"　最高外部指数順位　  %2lld位").c_str(), static_cast<long long>(a.rankBest.value)) + " " +
         desc(a.rankBest));
    line(StrFormat(SJ(u8"　最低外部指数順位　  %2lld位").c_str(), static_cast<long long>(a.rankWorst.value)) + " " +
         desc(a.rankWorst));
  }
  line("");
  return t;
}

// Covers all rows, the marked ones and the selected block; the drill selection is available only
// through ListAverages.
std::string AveragesText(const ListAverageInput& in) {
  if (in.rows == nullptr || in.rows->empty()) return {};
  std::string t;
  for (int kind : {kAvgAll, kAvgMarked, kAvgBlock}) {
    const std::string block = ListAverages(in, kind);
    // A selection without rows still adds its no-data line, as ListAverages does not return an
    // empty text. The extra line break separates the blocks.
    if (!block.empty()) t += block + kAvgCrLf;
  }
  return t;
}

}  // namespace zelq
