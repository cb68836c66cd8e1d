// The day summary CSV (one line of 174 columns per race with a result), the
// race comment and race mark exports and the race-id lists.
#include <array>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/horse_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_csv_output.h"
#include "screens/daysummary/dsum_settings.h"
#include "screens/daysummary/dsum_text_parts.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {

// Joins fields with the separator into one CR LF line.
class DsumCsvLine {
 public:
  explicit DsumCsvLine(char sep) : sep_(sep) {}
  // Counts fields instead of testing whether the line is empty, because a first field may itself
  // be empty and still needs a separator after it. Nothing is quoted here; the caller quotes a
  // text that may contain the separator.
  DsumCsvLine& operator<<(std::string_view field) {
    if (count_++ > 0) line_ += sep_;
    line_ += field;
    return *this;
  }
  DsumCsvLine& operator<<(long long n) { return *this << std::string_view(StrFormat("%lld", n)); }
  void WriteTo(std::string& out) const {
    out += line_;
    out += "\r\n";
  }

 private:
  char sep_;
  int count_ = 0;
  std::string line_;
};

// The race id of the entry as the CSV outputs write it.
std::string DsumCsvRaceId(const DaySummary& d, const TDsumData& e) {
  // Takes month and day out of a yyyymmdd date, so 20240506 gives 0506. A shorter date passes on
  // an empty text instead of making substr throw.
  const std::string mmdd = d.DayDate.size() >= 8 ? d.DayDate.substr(4, 4) : std::string();
  return RaceIdForCsv(RaceKeyToRaceId(e.RaceKey, mmdd));
}

// Characters 3 to 6 of a stored race mark.
std::string DsumCsvMarkText(const std::string& mark) { return mark.size() > 2 ? mark.substr(2, 4) : std::string(); }

// The titles have to follow the order in which DsumCsvDayLine writes its fields, including the
// columns left blank. The parts add up as 13 for the race, 11 for places and ties, 56 for time and
// payouts, 3 * 23 for the horses and 25 for the rest, 174 in all.
std::vector<std::string> DsumCsvTitles() {
  std::vector<std::string> t;
  auto add = [&t](const char8_t* s) { t.push_back(detail::SjisFromU8(s)); };
  for (const char8_t* s : {u8"レースID", u8"発走時刻", u8"レース名", u8"", u8"芝・ダ", u8"平・障", u8"距離", u8"頭数",
                           u8"クラスコード", u8"単勝シェアの標準偏差", u8"", u8"", u8"レースマーク"}) {
    add(s);
  }
  for (int n = 1; n <= 6; ++n) t.push_back(StrFormat("%d", n) + SJ(u8"着馬番"));
  for (int n = 1; n <= 5; ++n) t.push_back(StrFormat("%d", n) + SJ(u8"・") + StrFormat("%d", n + 1) + SJ(u8"着の同差フラグ"));
  for (const char8_t* s :
       {u8"1着馬タイム", u8"単配当", u8"単配当(同着)", u8"複配当1", u8"複配当2", u8"複配当3", u8"複配当4(同着)",
        u8"枠目1", u8"枠目2", u8"枠連配当", u8"枠目1(同着)", u8"枠目2(同着)", u8"枠連配当(同着)",
        u8"馬連目1", u8"馬連目2", u8"馬連配当", u8"馬連目1(同着)", u8"馬連目2(同着)", u8"馬連配当(同着)",
        u8"1・2着ワイド目1", u8"1・2着ワイド目2", u8"1・2着ワイド配当", u8"1・3着ワイド目1", u8"1・3着ワイド目2",
        u8"1・3着ワイド配当", u8"2・3着ワイド目1", u8"2・3着ワイド目2", u8"2・3着ワイド配当", u8"1・3着ワイド目1(同着)",
        u8"1・3着ワイド目2(同着)", u8"1・3着ワイド配当(同着)", u8"2・3着ワイド目1(同着)", u8"2・3着ワイド目2(同着)",
        u8"2・3着ワイド配当(同着)", u8"馬単目1", u8"馬単目2", u8"馬単配当", u8"馬単目1(同着)", u8"馬単目2(同着)",
        u8"馬単配当(同着)", u8"３連複目1", u8"３連複目2", u8"３連複目3", u8"３連複配当", u8"３連複目1(同着)",
        u8"３連複目2(同着)", u8"３連複目3(同着)", u8"３連複配当(同着)", u8"３連単目1", u8"３連単目2", u8"３連単目3",
        u8"３連単配当", u8"３連単目1(同着)", u8"３連単目2(同着)", u8"３連単目3(同着)", u8"３連単配当(同着)"}) {
    add(s);
  }
  for (int k = 1; k <= 3; ++k) {
    const std::string p = StrFormat("%d", k) + SJ(u8"着");
    t.push_back(p + SJ(u8"馬名"));
    add(u8"性別");
    add(u8"年齢");
    add(u8"馬印");
    t.push_back(p + SJ(u8"騎手"));
    t.push_back(p + SJ(u8"調教師"));
    t.push_back(p + SJ(u8"種牡馬"));
    // Untitled columns are still added, because dropping one would shift the titles after it away
    // from their values.
    t.emplace_back();
    t.push_back(p + SJ(u8"母父馬"));
    t.insert(t.end(), 3, std::string());
    t.push_back(p + SJ(u8"単オッズ"));
    t.push_back(p + SJ(u8"人気"));
    for (int c = 1; c <= 4; ++c) t.push_back(p + StrFormat("%d", c) + SJ(u8"角通過順"));
    t.push_back(p + SJ(u8"決め手"));
    t.insert(t.end(), 4, std::string());
  }
  for (const char8_t* s : {u8"購入額計", u8"払戻額計", u8"購入点数"}) add(s);
  for (int n = 1; n <= 20; ++n) t.push_back(StrFormat("%d", n) + SJ(u8"Fラップ"));
  add(u8"馬場状態コード");
  add(u8"コース区分");
  return t;
}

// The 23 columns of the horse in position k + 1.
void DsumCsvHorseBlock(DsumCsvLine& l, const DaySummary& d, TDsumData& e, size_t k) {
  // The arrays of the first three horses count from 0, but `Order` counts from 1, so k = 0 goes
  // with Order[1].
  const UmaIndexEntry& horse = e.TopHorses[k];
  const std::string yy = d.DayDate.size() >= 4 ? d.DayDate.substr(2, 2) : std::string();
  // The horse's mark is looked up by the race key followed by this number in two digits, 07 for
  // horse 7.
  const int number = e.Order[k + 1];
  // The empty fields match the untitled columns in DsumCsvTitles. Odds are held in tenths, so 35
  // is written as 3.5.
  l << StripSpacesIfOpt(horse.UXName.view(), 18) << SexName(horse.UXSex)
    << static_cast<long long>(UmaAgeAtYear(horse.UXCode.view(), yy))
    << GetUmaMark(e.RaceKey + StrFormat("%2.2d", number), d.CsvMarkSet)
    << StripSpacesIfOpt(e.Jockeys[k].KCName.view(), 8) << StripSpacesIfOpt(e.Trainers[k].KCName.view(), 8)
    << QuoteCsvField(dsum_text::SireName(e, k, false)) << "" << QuoteCsvField(dsum_text::SireName(e, k, true))
    << "" << "" << "" << StrFormat("%3.1f", e.TopWinOdds[k] / 10.0) << static_cast<long long>(e.TopWinPop[k]);
  const auto& c = e.TopCorners[k];
  for (const std::uint8_t p : c) l << static_cast<long long>(p);
  std::string style;
  // Without a position at the last corner no running style is worked out, and the field stays
  // empty.
  if (c[3] != 0) {
    const int s = CalcKyakusitu(c[1], c[2], c[3], e.RunnerCount);
    // Each style is one double-byte character in Shift-JIS, so style s starts at byte 2 * s; style
    // 2 takes bytes 4 and 5. The code has to stay within the six characters of the string.
    style = SJ(u8"逃先差追マ他").substr(static_cast<size_t>(2 * s), 2);
  }
  l << style << "" << "" << "" << "";
}

void DsumCsvDayLine(std::string& out, const DaySummary& d, TDsumData& e, char sep) {
  DsumCsvLine l(sep);
  auto num = [](long long n) { return n; };
  // Bits 0 and 1 of the course flags become two separate 0 or 1 columns; flags of 2 give 0 and 1.
  l << DsumCsvRaceId(d, e) << e.StartTime << QuoteCsvField(e.ShortName) << ""
    << num(e.CourseFlags & 1) << num((e.CourseFlags >> 1) & 1) << num(e.Distance) << num(e.RunnerCount)
    << num(e.ClassCode) << StrFormat("%4.2f", e.WinShareSD * 100) << "" << "";
  std::string mark;
  // The set chosen for the horse marks also chooses the race mark, but only for 1 to 3. For
  // another set the field is written empty, which keeps the later columns in place.
  if (d.CsvMarkSet >= 1 && d.CsvMarkSet <= 3) {
    mark = QuoteCsvField(TrimBlanks(DsumCsvMarkText(e.RaceMarks[static_cast<size_t>(d.CsvMarkSet - 1)])));
  }
  l << mark;
  for (size_t n = 1; n <= 6; ++n) l << num(e.Order[n]);
  // The flag at n belongs to the title for places n - 1 and n, so the loop starts at 2 and gives
  // five columns.
  for (size_t n = 2; n <= 6; ++n) l << num(e.TieFlags[n] != 0 ? 1 : 0);
  l << num(e.WinnerTime);
  // Writes as many fields as the array has elements, so the sizes of the payout arrays decide the
  // column count and have to agree with the titles.
  for (const auto p : e.WinPay) l << num(p);
  for (const auto p : e.PlacePay) l << num(p);
  // Writes each combination directly followed by its payout. The number of payouts drives the
  // loop, so there must be at least as many combinations.
  auto pairs = [&](const auto& combos, const auto& pays) {
    for (size_t i = 0; i < pays.size(); ++i) l << num(combos[i][0]) << num(combos[i][1]) << num(pays[i]);
  };
  auto triples = [&](const auto& combos, const auto& pays) {
    for (size_t i = 0; i < pays.size(); ++i) {
      l << num(combos[i][0]) << num(combos[i][1]) << num(combos[i][2]) << num(pays[i]);
    }
  };
  pairs(e.WakuPairs, e.WakuPay);
  pairs(e.UmarenPairs, e.UmarenPay);
  pairs(e.WidePairs, e.WidePay);
  pairs(e.UmatanPairs, e.UmatanPay);
  triples(e.SanpukuSets, e.SanpukuPay);
  triples(e.SantanSets, e.SantanPay);
  for (size_t k = 0; k < 3; ++k) DsumCsvHorseBlock(l, d, e, k);
  l << num(e.Stake) << num(e.Return) << num(e.TicketCount);
  // Laps are in tenths of a second, 118 giving 11.8. A lap of 0 leaves its field empty, so shorter
  // races still fill all 20 columns.
  for (size_t i = 0; i < 20; ++i) l << (e.Laps[i] != 0 ? StrFormat("%3.1f", e.Laps[i] / 10.0) : std::string());
  l << num(e.Going) << e.CourseDivision;
  l.WriteTo(out);
}

void WriteDsumDayCsv(DaySummary& d, std::string& out, char sep) {
  if (d.IsOn(dsum_flag::kCsvTitle)) {
    DsumCsvLine title(sep);
    for (const std::string& t : DsumCsvTitles()) title << t;
    title.WriteTo(out);
  }
  for (const int index : d.DisplayList) {
    TDsumData& e = d.EntryList[static_cast<size_t>(index)];
    // Displayed races without a result are passed over, unlike in the race-id lists of
    // WriteCsvKind.
    if (e.HasResult()) DsumCsvDayLine(out, d, e, sep);
  }
}

// Kind 60 (`markNo` 0) or the export of race mark `markNo` (1-3).
void WriteDsumExport(const DaySummary& d, std::string& out, int markNo) {
  for (const int index : d.DisplayList) {
    const TDsumData& e = d.EntryList[static_cast<size_t>(index)];
    std::string value;
    if (markNo == 0) {
      GetRaceComment(e.RaceKey, &value);
    } else {
      value = e.RaceMarks[static_cast<size_t>(markNo - 1)];
      // Whether a race is skipped depends on characters 3 to 6 alone, but the whole stored mark is
      // exported, with its first two characters. Race comments have no such test, so a race with
      // an empty one still gets a line.
      if (TrimBlanks(DsumCsvMarkText(value)).empty()) continue;
    }
    DsumCsvLine l(',');
    l << QuoteCsvField(RaceKeyText(e.RaceKey, 8)) << DsumCsvRaceId(d, e) << QuoteCsvField(value);
    l.WriteTo(out);
  }
}

}  // namespace

namespace dsum_csv {

// Appends to `out` and returns false, with nothing written, for a kind it does not handle. `tab`
// matters for kind 50 only; the exports 60 to 63 use commas, and the id lists have a single field
// per line.
bool WriteCsvKind(DaySummary& d, std::string& out, int kind, bool tab) {
  if (kind == 50) {
    WriteDsumDayCsv(d, out, tab ? '\t' : ',');
  } else if (kind >= 60 && kind <= 63) {
    // Kind 60 becomes 0, the race comments, and 61 to 63 become the race marks 1 to 3.
    WriteDsumExport(d, out, kind - 60);
  } else if (kind == 68 || kind == 69) {
    for (const int index : d.DisplayList) {
      const TDsumData& e = d.EntryList[static_cast<size_t>(index)];
      // Kind 68 builds the id with the month and day of the date, while 69 formats the race key
      // directly.
      out += kind == 68 ? DsumCsvRaceId(d, e) : RaceIdForCsv(e.RaceKey);
      out += "\r\n";
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace dsum_csv
}  // namespace zelq
