// The day summary's screen-image CSV lists (kinds 77-80): one line per
// displayed race of the codes of the kind's column list, the runners in
// popularity, finishing or number order, or the win and place sales.
#include <algorithm>
#include <string_view>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/finish_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_texts.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_cells.h"
#include "screens/daysummary/dsum_csv_output.h"
#include "screens/daysummary/dsum_html_parts.h"
#include "screens/daysummary/dsum_settings.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// The order of the codes is the order of the columns, for the title line and the race lines alike.
// The lists share the first eleven codes and differ in what follows. An empty result stands for an
// unknown kind.
std::vector<int> DsumImageCodes(int kind) {
  std::vector<int> codes = {64, 0, 1, 2, 3, 65, 4, 5, 6, 7, 51};
  switch (kind) {
    case dsum_image_kind::kByPopularity: codes.push_back(58); break;
    case dsum_image_kind::kByFinish: codes.push_back(59); break;
    case dsum_image_kind::kByNumber: codes.push_back(60); break;
    case dsum_image_kind::kSales: codes.insert(codes.end(), {52, 53, 54, 55, 56, 57}); break;
    default: return {};
  }
  return codes;
}

// A title with a comma belongs to a code whose cell writes two fields. The runner lists 58 to 60
// have no title here, since DsumImageRunnerTitles builds theirs.
const char8_t* DsumImageTitle(int code) {
  switch (code) {
    case kDsumOutRaceId: return u8"レースID";
    case kDsumOutPlace: return u8"場所";
    case kDsumOutRaceNo: return u8"R";
    case kDsumOutRaceName: return u8"レース名";
    case kDsumOutStartTime: return u8"時刻";
    case kDsumOutTrackCode: return u8"トラックコード(JV)";
    case kDsumOutDistance: return u8"芝・ダ,距離";
    case kDsumOutGoing: return u8"状態";
    case kDsumOutRunners: return u8"頭";
    case kDsumOutRaceMarks: return u8"Ｒ印";
    case kDsumOutOddsTime: return u8"オッズ取得時刻";
    case kDsumOutWinSales: return u8"単勝売上(円)";
    case kDsumOutPlaceSales: return u8"複勝売上(円)";
    case kDsumOutSalesGap: return u8"単複売上差(円)";
    case kDsumOutSalesRatio: return u8"単複売上比(%)";
    case kDsumOutWinFavourite: return u8"単１人気馬番,オッズ";
    case kDsumOutPlaceFavourite: return u8"複１人気馬番,オッズ";
    default: return u8"";
  }
}

std::string DsumImageMainTitle(int item, const std::string& sep) {
  switch (item) {
    case kDsumMainWinOdds: return SJ(u8"単勝");
    case kDsumMainPlaceOddsLow: return SJ(u8"複下");
    case kDsumMainWinNinki: return SJ(u8"単人");
    case kDsumMainPlaceNinki: return SJ(u8"複人");
    // Gives one title for set 1 and one more for each further set in use, under the same condition
    // as DsumImageMainCell, so that titles and fields agree in number.
    case kDsumMainAllMarks: {
      std::string t = MarkSymbolText(1);
      for (int s = 2; s <= kDsumMarkSets; ++s) {
        if (DaySummary::MarkSetInUse(s)) t += sep + QuoteCsvField(MarkSymbolText(s));
      }
      return t;
    }
    case kDsumMainMiningRank: return SJ(u8"マイ順");
    case kDsumMainUmaban: return SJ(u8"馬番");
    case kDsumMainChakujun: return SJ(u8"着");
    case kDsumMainTaisenMiningRank: return SJ(u8"対マ順");
    default: break;
  }
  // Items 5 to 12 are the mark sets 1 to 8, so item 7 is set 3.
  if (item >= 5 && item <= 12) return SJ(u8"印") + StrFormat("%d", item - 4);
  // From 13 on, odd items are index values and even ones are the ranks of the same index: 15 and
  // 16 both give number 2.
  if (item >= 13 && item <= 20) return (item % 2 == 1 ? SJ(u8"指数") : SJ(u8"指順")) + StrFormat("%d", (item - 13) / 2 + 1);
  return {};
}

std::string DsumImageExtraTitle(int item) {
  switch (item) {
    case kDsumExtraUmaban: return SJ(u8"馬番");
    case kDsumExtraWinNinki: return SJ(u8"単人");
    case kDsumExtraPlaceNinki: return SJ(u8"複人");
    case kDsumExtraChakujun: return SJ(u8"着");
    case kDsumExtraMiningRank: return SJ(u8"マイ順");
    case kDsumExtraTaisenMiningRank: return SJ(u8"対マ順");
    default: break;
  }
  if (item >= 5 && item <= 12) return SJ(u8"印") + StrFormat("%d", item - 4);
  // The additional items offer index ranks only and number them without gaps, so 14 is index 2
  // here, whereas as a main item it is the rank of index 1.
  if (item >= 13 && item <= 16) return SJ(u8"指順") + StrFormat("%d", item - 12);
  return {};
}

std::string DsumImageMark(const TDsumData& e, int h, int set) {
  return QuoteCsvField(TrimBlanks(GetUmaMarkOfHorse(e.RaceKey, h, set)));
}

// Zero means no value and leaves the field empty.
std::string DsumImageNumber(int v) { return v != 0 ? StrFormat("%d", v) : std::string(); }

// The main item's field(s) of horse h (not 0).
std::string DsumImageMainCell(DaySummary& d, int entryIndex, int h, int item, const std::string& sep) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const size_t hs = static_cast<size_t>(h);
  switch (item) {
    case kDsumMainWinOdds:
      // Odds are kept in tenths, 35 being written as 3.5; zero or less leaves the field empty.
      return e.WinOdds[hs] > 0 ? StrFormat("%3.1f", e.WinOdds[hs] / 10.0) : std::string();
    case kDsumMainPlaceOddsLow:
      return e.PlaceOdds[hs] > 0 ? StrFormat("%3.1f", e.PlaceOdds[hs] / 10.0) : std::string();
    case kDsumMainWinNinki: return DsumImageNumber(e.WinPop[hs]);
    case kDsumMainPlaceNinki: return DsumImageNumber(e.PlacePop[hs]);
    case kDsumMainAllMarks: {
      // Set 1 is written whether or not it is in use; the others depend on their use, as in the
      // titles.
      std::string t = DsumImageMark(e, h, 1);
      for (int s = 2; s <= kDsumMarkSets; ++s) {
        if (DaySummary::MarkSetInUse(s)) t += sep + DsumImageMark(e, h, s);
      }
      return t;
    }
    case kDsumMainMiningRank: return DsumImageNumber(DsumMiningRank(e, d.DayDate, h));
    case kDsumMainUmaban: return DsumImageNumber(h);
    case kDsumMainChakujun: return DsumImageNumber(e.FinishPos[hs]);
    case kDsumMainTaisenMiningRank: return DsumImageNumber(DsumMatchRank(e, d.DayDate, h));
    default: break;
  }
  if (item >= 5 && item <= 12) return DsumImageMark(e, h, item - 4);
  if (item >= 13 && item <= 20) {
    int rank = 0;
    const bool value = item % 2 == 1;
    // One call gives both the value and, through `rank`, the rank. The index counts from 0, so
    // items 15 and 16 both ask for index 1.
    const std::int32_t v = d.GetExtIndexValue(entryIndex, h, &rank, value ? (item - 13) / 2 : (item - 14) / 2);
    if (!value) return DsumImageNumber(rank);
    // A value of 0 or below -999995 is left empty instead of being printed.
    return v >= -999995 && v != 0 ? FormatExtIndexValue(v, d.ExtIndexValueType, 0) : std::string();
  }
  return {};
}

std::string DsumImageExtraCell(DaySummary& d, int entryIndex, int h, int item) {
  // Position without a horse: the caller has already written the separator, so an empty text keeps
  // the columns aligned. DsumImageMainCell has no such test and relies on its caller.
  if (h == 0) return {};
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  if (item >= 5 && item <= 12) return DsumImageMark(e, h, item - 4);
  const int v = DsumExtraItemValue(d, entryIndex, h, item);
  return DsumImageNumber(v);
}

std::string DsumImageRunners(DaySummary& d, int entryIndex, int code, const std::string& sep) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const int main = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
  const int extra = d.WindowFlag.Number(dsum_flag::kFukaItem, 2);
  std::string cells;
  // Runs to the common maximum and not to the race's own number of runners, so that the lines of
  // large and small fields have the same number of columns.
  for (int n = 1; n <= dsum_html::MaxRunners(d); ++n) {
    if (n > 1) cells += sep;
    // `code` decides whether n is a popularity, a finishing position or a horse number; 0 means
    // that nobody holds that place.
    const int h = dsum_html::CellHorse(e, code, n);
    if (h != 0) {
      cells += DsumImageMainCell(d, entryIndex, h, main, sep);
    } else if (main == 4) {
      // Main item 4 takes several fields per runner, so a place without a horse still needs the
      // separators between them, or the runners after it would move to the left.
      for (int s = 0; s < dsum_html::FurtherMarkSets(8); ++s) cells += sep;
    }
    if (extra != 0) cells += sep + DsumImageExtraCell(d, entryIndex, h, extra);
  }
  return cells;
}

// Runs through the same places and separators as DsumImageRunners and has to change together with
// it. For popularity order, place 3 with win odds as the main item starts with 3, the unit and a
// colon, then the item's title.
std::string DsumImageRunnerTitles(const DaySummary& d, int code, const std::string& sep) {
  const int main = d.WindowFlag.Number(dsum_flag::kDispItem, 2);
  const int extra = d.WindowFlag.Number(dsum_flag::kFukaItem, 2);
  const std::string unit = detail::SjisFromU8(code == 58 ? u8"人" : code == 59 ? u8"着" : u8"番");
  std::string t;
  for (int n = 1; n <= dsum_html::MaxRunners(d); ++n) {
    if (n > 1) t += sep;
    t += StrFormat("%d", n) + unit + ":" + DsumImageMainTitle(main, sep);
    if (extra != 0) t += sep + StrFormat("%d", n) + unit + ":" + DsumImageExtraTitle(extra);
  }
  return t;
}

// The horse with popularity 1 (win or place) and its odds, two fields.
std::string DsumImageFavourite(const TDsumData& e, bool place, const std::string& sep) {
  // Goes up by horse number and stops at the first match, so the lowest number is given if two
  // horses share popularity 1. The second limit holds the index within kDsumHorses even if the
  // runner count is larger.
  for (int h = 1; h <= e.RunnerCount && h <= kDsumHorses; ++h) {
    const size_t hs = static_cast<size_t>(h);
    if ((place ? e.PlacePop[hs] : e.WinPop[hs]) != 1) continue;
    const int odds = place ? e.PlaceOdds[hs] : e.WinOdds[hs];
    return StrFormat("%d", h) + sep + (odds > 0 ? StrFormat("%3.1f", odds / 10.0) : std::string());
  }
  // With no favourite the separator alone is returned, which makes two empty fields.
  return sep;
}

std::string DsumImageCell(DaySummary& d, int entryIndex, int code, const std::string& sep) {
  const TDsumData& e = d.EntryList[static_cast<size_t>(entryIndex)];
  const long long win = e.WinVotes, place = e.PlaceVotes;
  switch (code) {
    case kDsumOutRaceId: {
      const std::string mmdd = d.DayDate.size() >= 8 ? d.DayDate.substr(4, 4) : std::string();
      return RaceIdForCsv(RaceKeyToRaceId(e.RaceKey, mmdd));
    }
    case kDsumOutPlace: return PlaceName(e.PlaceCode);
    case kDsumOutRaceNo: return StrFormat("%d", e.RaceNo);
    case kDsumOutRaceName: return QuoteCsvField(e.ShortName);
    case kDsumOutStartTime: {
      std::string t(TrimBlanks(e.StartTime));
      // Turns 1540 into 15:40. A blank time is empty after trimming and gets no colon.
      if (t.size() >= 3) t.insert(2, ":");
      return t;
    }
    case kDsumOutTrackCode: return StrFormat("%d", e.TrackCode);
    case kDsumOutDistance:
      // Fills the two fields that the title of this code names. The distance is padded to four
      // characters, so one below 1000 has a leading space.
      return std::string(SurfaceLetterJ(e.CourseFlags)) + sep + StrFormat("%4d", e.Distance);
    case kDsumOutGoing: return e.Going != 0 ? std::string(TrimBlanks(BabaName(e.Going))) : std::string();
    case kDsumOutRunners: return StrFormat("%d", e.RunnerCount);
    case kDsumOutRaceMarks: {
      const std::string& mark = e.RaceMarks[0];
      // Only race mark 1 is listed. A blank first character counts as no mark, whatever follows
      // it; otherwise characters 3 to 6 are written.
      if (mark.empty() || mark[0] == ' ') return {};
      return QuoteCsvField(mark.size() > 2 ? mark.substr(2, 4) : std::string());
    }
    case kDsumOutOddsTime: return std::string(TrimBlanks(OddsTimingNameShort(e.OddsTiming)));
    // Votes are counted in units of 100 yen, so 1234 votes become 123400.
    case kDsumOutWinSales: return win > 0 ? StrFormat("%lld", win * 100) : std::string();
    case kDsumOutPlaceSales: return place > 0 ? StrFormat("%lld", place * 100) : std::string();
    case kDsumOutSalesGap:
      // Needs both sales figures, and is negative when the place sales are the larger.
      return win > 0 && place > 0 ? StrFormat("%lld", (win - place) * 100) : std::string();
    case kDsumOutSalesRatio:
      if (win < 1 || place < 1) return {};
      // Place sales as a percentage of win sales: 500 against 2000 gives 25.0. The test above also
      // keeps the divisor from being zero.
      return StrFormat("%3.1f", static_cast<double>(place) / static_cast<double>(win) * 100.0);
    case kDsumOutWinFavourite: return DsumImageFavourite(e, false, sep);
    case kDsumOutPlaceFavourite: return DsumImageFavourite(e, true, sep);
    case kDsumOutByNinki: case kDsumOutByChakujun: case kDsumOutByUmaban:
      return DsumImageRunners(d, entryIndex, code, sep);
    default: return {};
  }
}

}  // namespace

// Writes the optional title line and then one line per displayed race, whether or not it has a
// result. For an unknown kind it returns false before it touches `out`.
bool WriteCsvImageOutput(DaySummary& d, std::string& out, int kind, bool tab) {
  const std::vector<int> codes = DsumImageCodes(kind);
  if (codes.empty()) return false;
  const std::string sep = tab ? "\t" : ",";
  // Tab-separated output gets its titles regardless of the setting, which applies to the comma
  // form only.
  if (tab || d.IsOn(dsum_flag::kCsvTitle)) {
    std::string line;
    for (size_t i = 0; i < codes.size(); ++i) {
      if (i > 0) line += sep;
      if (codes[i] >= 58 && codes[i] <= 60) {
        line += DsumImageRunnerTitles(d, codes[i], sep);
      } else {
        std::string title = detail::SjisFromU8(DsumImageTitle(codes[i]));
        // Splits a two-field title the way its cells are split. Replacing single bytes is possible
        // because a comma does not occur as the second byte of a Shift-JIS character.
        if (tab) std::replace(title.begin(), title.end(), ',', '\t');
        line += title;
      }
    }
    out += line + "\r\n";
  }
  for (const int index : d.DisplayList) {
    std::string line;
    for (size_t i = 0; i < codes.size(); ++i) {
      if (i > 0) line += sep;
      line += DsumImageCell(d, index, codes[i], sep);
    }
    out += line + "\r\n";
  }
  return true;
}

}  // namespace zelq
