/*
 * Describes the list's columns in one constant table indexed by column id, and turns a person's
 * record into a text key for sorting by any of them. A tab number leads through KCColumnMap to the
 * ids to show, and each id then finds its title, width and first sort direction in the table.
 * KCSortKey puts figures at fixed widths so that comparing bytes gives the numeric order, and
 * nearly all keys end in the name key to settle ties. Nothing here loads data: comment, stable
 * trainer and licence bits must be in place before a key is built.
 */
#include "screens/people/kc_list_columns.h"

#include <algorithm>
#include <array>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/people/kc_list.h"

namespace zelq {

namespace {

// `chars` is a width in characters that KCList::ColumnWidth multiplies by the font size.
// `descending` is the first direction of a sort: counts and rates begin with the largest, ranks
// with 1.
struct KCColumnInfo {
  const char8_t* title;
  const char8_t* status;
  int chars;
  bool descending;
};

// The position of a row is its column id, used by the tab lists below and by the id ranges in
// HeaderBack, so new columns belong at the end.
constexpr std::array<KCColumnInfo, kKCColumnCount> kKCColumns = {{
    {u8"M 順", u8"", 4, false},
    {u8"名前", u8"名前", 8, false},
    {u8"所属", u8"所属", 4, false},
    {u8"年齢", u8"年齢", 7, false},
    {u8"生年月日", u8"誕生日", 14, false},
    {u8"キャリア", u8"キャリア", 8, false},
    {u8"本年成績(平地)", u8"本年着度数(平地)", 15, true},
    {u8" 勝率 ", u8"本年勝率(平地)", 6, true},
    {u8"連対率", u8"本年連対率(平地)", 6, true},
    {u8"複勝率", u8"本年複勝率(平地)", 6, true},
    {u8"前年成績(平地)", u8"前年着度数(平地)", 15, true},
    {u8"前勝率", u8"前年勝率(平地)", 6, true},
    {u8"前連率", u8"前年連対率(平地)", 6, true},
    {u8"前複率", u8"前年複勝率(平地)", 6, true},
    {u8"通算成績(平障)", u8"通算着度数(平障)", 27, true},
    {u8"通勝率", u8"通算勝率(平障)", 6, true},
    {u8"通連率", u8"通算連対率(平障)", 6, true},
    {u8"通複率", u8"通算複勝率(平障)", 6, true},
    {u8"通算勝", u8"通算勝数(平障)", 6, true},
    {u8"通算Ｒ数", u8"通算レース数(平障)", 8, true},
    {u8"ﾁｪｯｸ", u8"チェックタイプ", 4, false},
    {u8"コード", u8"コード", 6, false},
    {u8"名前", u8"名前", 8, false},
    {u8"1/1-3(母数)", u8"1/1-3(母数)", 11, true},
    {u8"コメント", u8"コメント", 40, false},
    {u8" 勝数比", u8"勝数前年比", 7, true},
    {u8"ﾚｰｽ数比", u8"総レース数前年比", 7, true},
    {u8"合計", u8"本年合計", 4, true},
    {u8"前計", u8"前年合計", 4, true},
    {u8"本年順", u8"本年成績順(平地)", 6, false},
    {u8"前年順", u8"前年成績順(平地)", 6, false},
    {u8"所属厩舎", u8"所属厩舎", 8, false},
    {u8"免許", u8"免許", 4, false},
}};

// The order within a row is the order on screen, not that of the ids. Ids 23, 31 and 32 may still
// be dropped by KCColumnMap.
const std::vector<int> kKCTabColumns[kKCTabCount] = {
    {0, 1, 2, 3, 4, 5, 6, 27, 29, 7, 8, 9, 30, 18, 15, 16, 17, 19, 21, 20},
    {0, 22, 29, 6, 27, 7, 8, 9, 30, 10, 28, 11, 12, 13, 14, 15, 16, 17, 23},
    {0, 22, 29, 30, 6, 27, 10, 28, 7, 11, 8, 12, 9, 13, 25, 26, 5},
    {0, 1, 2, 31, 32, 3, 24},
};

// The clamp keeps the lookup inside the table: the unset sort key -1 reads column 0, and too large
// an id the last column.
const KCColumnInfo& Info(int id) { return kKCColumns[static_cast<size_t>(std::clamp(id, 0, kKCColumnCount - 1))]; }

// "(平地)" as "(平障)" when the year tallies count jump races.
std::string WithTallyBase(const char8_t* text, bool withJump) {
  std::string s = detail::SjisFromU8(text);
  if (!withJump) return s;
  const std::string& flat = SJ(u8"(平地)");
  // A title without the flat-race label, such as those of the career columns, comes back
  // unchanged.
  if (const size_t at = s.find(flat); at != std::string::npos) s.replace(at, flat.size(), SJ(u8"(平障)"));
  return s;
}

// "%8.3f%6.6d" of placings / starts x 100 and starts (0 counted as 1).
std::string RateKey(int placings, const PlacingCounts& c) {
  // 3 of 12 gives "  25.000" and "000012". Equal rates are thus ordered by starts, and a person
  // without a start gets rate 0 instead of a division by zero.
  const int starts = std::max(1, KCStarts(c));
  return StrFormat("%8.3f%6.6d", placings * 100.0 / starts, starts);
}

int Placed(const PlacingCounts& c, int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += c[static_cast<size_t>(i)];
  return sum;
}

// The tail the year and career count keys share: central, active, 4 - affiliation.
std::string StandingDigits(const KCRecord& r) {
  // Descending, equal counts put central before others, active before retired and lower
  // affiliations first: a central, active person of affiliation 1 gives "113". The cap at 4 keeps
  // the last digit from going negative.
  return StrFormat("%1d%1d%1d", KCCentral(r) ? 1 : 0, KCRetired(r) ? 0 : 1, 4 - std::min<int>(r.KCArea, 4));
}

std::string YearCountsKey(const KCRecord& r, const PlacingCounts& c) {
  // The fourth count is subtracted from 9999 so that, descending, equal placings favour the person
  // with fewer unplaced runs: 5, 3, 2, 40 begins "0005000300029959".
  return StrFormat("%4.4d%4.4d%4.4d%4.4d", c[0], c[1], c[2], 9999 - c[3]) + StandingDigits(r);
}

std::string TotalKey(const KCRecord& r, const PlacingCounts& c) {
  // Total starts lead here, and the placings only decide between equal totals.
  return StrFormat("%4.4d", KCStarts(c)) + StrFormat("%4.4d%4.4d%4.4d%4.4d", c[0], c[1], c[2], c[3]) +
         StandingDigits(r);
}

// The byte FF is above any digit, so persons without a rank follow the ranked ones in ascending
// order.
std::string RankKey(int rank) { return rank > 0 ? StrFormat("%4.4d", rank) : std::string(1, '\xFF'); }

// "Z%10.4f" of this / last x 100 for a central, active person with last > 0.
std::string YearRatioKey(const KCRecord& r, int now, int last) {
  // Blanks sort below "Z", so in the column's descending order persons without a ratio come after
  // those with one. 12 against 8 gives "Z  150.0000".
  if (!KCCentral(r) || KCRetired(r) || last <= 0) return "   ";
  return StrFormat("Z%10.4f", now * 100.0 / last);
}

}  // namespace

std::string KCTabTitle(int tab) {
  static const char8_t* const kTitles[kKCTabCount] = {u8"基本", u8"成績", u8"前年比", u8"コメント"};
  return detail::SjisFromU8(kTitles[std::clamp(tab, 0, kKCTabCount - 1)]);
}

std::string KCColumnTitle(int id, bool withJump) { return WithTallyBase(Info(id).title, withJump); }
std::string KCColumnStatusName(int id, bool withJump) { return WithTallyBase(Info(id).status, withJump); }
int KCColumnChars(int id) { return Info(id).chars; }
bool KCColumnDescending(int id) { return Info(id).descending; }

std::vector<int> KCColumnMap(int tab, int kind, bool developer) {
  std::vector<int> map;
  // Keeps the tab's order while leaving out the developer column and, for trainers, stable and
  // licence; the comment tab of trainers becomes 0, 1, 2, 3, 24. A tab out of range is taken as
  // the nearest one.
  for (const int id : kKCTabColumns[std::clamp(tab, 0, kKCTabCount - 1)]) {
    if (id == kc_col::kDevRatio && !developer) continue;
    if ((id == kc_col::kStable || id == kc_col::kLicence) && kind != 0) continue;
    map.push_back(id);
  }
  return map;
}

std::string KCBaseKey(const KCRecord& r) {
  std::string key = r.KCKana.str() + r.KCKana2.str() + r.KCName.str();
  // The limit counts bytes and may split a two-byte character, so the key is for comparing, not
  // for display. Long kana can push the name out, and two persons may share a key.
  if (key.size() > 16) key.resize(16);
  return key;
}

std::string KCSortKey(int id, const KCRecord& r, const KCSortContext& ctx) {
  const std::string base = KCBaseKey(r);
  const PlacingCounts& now = r.KCThisYear;
  const PlacingCounts& last = r.KCLastYear;
  const PlacingCounts& career = r.KCCareer;
  switch (id) {
    case kc_col::kArea: return StrFormat("%1d", r.KCArea) + base;
    case kc_col::kAge: return r.KCBirthDate.str() + base;
    case kc_col::kBirthday:
      // Drops the year so that birthdays follow the calendar: "19850314" becomes "0314". The
      // minimum keeps substr from throwing on an empty date.
      return r.KCBirthDate.str().substr(std::min<size_t>(4, r.KCBirthDate.size())) + base;
    case kc_col::kCareer:
      // Affiliations 3 and 4 take "9999" in place of the licence year and so come after real years
      // in ascending order.
      return (r.KCArea == 3 || r.KCArea == 4 ? std::string("9999") : StrFormat("%4d", r.KCLicenseYear)) +
             r.KCBirthDate.str() + base;
    case kc_col::kThisYear: return YearCountsKey(r, now) + base;
    case kc_col::kThisYearWinRate: return RateKey(Placed(now, 1), now) + base;
    case kc_col::kThisYearRentaiRate: return RateKey(Placed(now, 2), now) + base;
    case kc_col::kThisYearPlaceRate: return RateKey(Placed(now, 3), now) + base;
    case kc_col::kLastYear: return YearCountsKey(r, last) + base;
    case kc_col::kLastYearWinRate: return RateKey(Placed(last, 1), last) + base;
    case kc_col::kLastYearRentaiRate: return RateKey(Placed(last, 2), last) + base;
    case kc_col::kLastYearPlaceRate: return RateKey(Placed(last, 3), last) + base;
    case kc_col::kTotal:
      // Built like the year key but with five digits per count, leaving room for larger career
      // figures.
      return StrFormat("%5.5d%5.5d%5.5d%5.5d", career[0], career[1], career[2], 99999 - career[3]) +
             StandingDigits(r) + base;
    case kc_col::kTotalWinRate: return RateKey(Placed(career, 1), career) + base;
    case kc_col::kTotalRentaiRate: return RateKey(Placed(career, 2), career) + base;
    case kc_col::kTotalPlaceRate: return RateKey(Placed(career, 3), career) + base;
    case kc_col::kTotalWins:
      return StrFormat("%6.6d%6.6d%6.6d%6.6d", career[0], career[1], career[2], std::max(1, KCStarts(career))) +
             base;
    case kc_col::kTotalRuns: return StrFormat("%6.6d", KCStarts(career)) + base;
    case kc_col::kCheckType:
      // Two digits keep type 2 before type 10. The text for no type begins with a Shift-JIS lead
      // byte, which is above "[", so those persons come last ascending.
      return (r.KCCheck > 0 ? StrFormat("[%2.2d]", r.KCCheck) : SJ(u8"無し")) + base;
    case kc_col::kCode: return StrFormat("%5.5d", r.KCCode) + base;
    case kc_col::kDevRatio: {
      const int top3 = Placed(now, 3);
      // No name key is added, so persons with equal ratio and equal count get identical keys.
      return StrFormat("%8.3f%5d", now[0] * 100.0 / std::max(1, top3), std::max(1, top3));
    }
    // The FF byte ends the comment part; an empty comment starts with it and so sorts after the
    // commented persons in ascending order.
    case kc_col::kComment: return std::string(TrimView(ctx.comment)) + '\xFF' + base;
    case kc_col::kWinsRatio: return YearRatioKey(r, now[0], last[0]) + base;
    case kc_col::kRunsRatio: return YearRatioKey(r, KCStarts(now), KCStarts(last)) + base;
    case kc_col::kThisYearSum: return TotalKey(r, now) + base;
    case kc_col::kLastYearSum: return TotalKey(r, last) + base;
    case kc_col::kThisYearRank: return RankKey(r.KCRankThisYear) + base;
    case kc_col::kLastYearRank: return RankKey(r.KCRankLastYear) + base;
    case kc_col::kStable: {
      if (ctx.kind != 0) return base;
      // Jockeys without a stable trainer follow the others in ascending order; those of one stable
      // stay together, ordered by their own name key.
      if (ctx.stable == nullptr) return '\xFF' + base;
      std::string stable = KCBaseKey(*ctx.stable);
      return stable + '\xFF' + base;
    }
    case kc_col::kLicence: {
      if (ctx.kind != 0) return base;
      const int licence = r.KCFlags & kKCFlagLicence;
      // The leading digit puts jockeys without a licence kind last in ascending order: flat and
      // active gives "0080", none and retired "1001". Bits that KCList::LoadStableInfo has not yet
      // filled count as none.
      return std::string(licence == 0 ? "1" : "0") + StrFormat("%2.2d%1d", licence, KCRetired(r) ? 1 : 0) + base;
    }
    // The mark column and both name columns come here and sort by the name key alone.
    default: return base;
  }
}

}  // namespace zelq
