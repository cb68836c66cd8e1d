// The day summary's formatted-text lists: the shared title, prefix and
// closing pieces, the payout, winner, jockey, trainer, sire and comment
// lists, and the kind dispatch of WriteTextOutput.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "intake/odds/sale_rules.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/daysummary/dsum_csv_output.h"
#include "screens/daysummary/dsum_text_output.h"
#include "screens/daysummary/dsum_text_parts.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace dsum_text {

void Line(std::string& out, std::string_view line) {
  out += line;
  out += "\r\n";
}

// A negative width is raised to 0 first, since the cast to size_t would turn it into a huge
// length.
std::string Rule(int width) { return std::string(static_cast<size_t>(std::max(width, 0)), '-'); }

std::string RacePrefix(const TDsumData& e, bool distance) {
  std::string p = PlaceName(e.PlaceCode) + StrFormat("%2dR ", e.RaceNo) + PadNameWidth(e.ShortName, 14);
  // The part before this takes 22 bytes; the surface letter (2) and the distance with its blank
  // (5) bring it to 29. The sire list indents by that number, so the two must change together.
  if (distance) p += std::string(SurfaceLetterJ(e.CourseFlags)) + StrFormat("%4d ", e.Distance);
  return p;
}

// The fixed captions have the widths of RacePrefix, 22 bytes and 7 more for the distance, so that
// `headerPart` starts above the first cell after the prefix.
std::string HeaderLine(bool distance, std::string_view headerPart) {
  std::string h = SJ(u8"場所 Ｒ レース名      ");
  if (distance) h += SJ(u8"  距離 ");
  h += headerPart;
  return h;
}

void TitleBlock(std::string& out, const DaySummary& d, std::string_view title, std::string_view extra,
                bool distance, std::string_view headerPart, int width) {
  // `extra` follows the date in the title line only. `width` affects just the rules; longer text
  // is not cut.
  Line(out, SJ(u8"結果集計・") + std::string(title) + "(" + Date8ToJpText(d.DayDate) + ")" + std::string(extra));
  Line(out, Rule(width));
  Line(out, HeaderLine(distance, headerPart));
  Line(out, Rule(width));
}

void ClosingBlock(std::string& out, int width) {
  Line(out, Rule(width));
  Line(out, "");
}

// The sire (dam sire) of a stored horse; empty when its record is not
// stored, where the item lookup would give the code "(0)" of the blank entry.
std::string StoredSireName(const UmaIndexEntry& horse, bool dam) {
  TVLM& v = Vlm();
  // The lookup works on a copy, so the horse kept in the race entry is not altered by it.
  UmaIndexEntry entry = horse;
  // A negative UXPtr means the record's position is not known yet, and the horse is searched by
  // pedigree number. The record read next only proves that the horse is stored; the name itself
  // comes from the item lookup, item 8 for the dam sire and 6 for the sire.
  if (entry.UXPtr < 0 && v.FindHorseByPedigreeNo(entry) < 0) return {};
  std::string um;
  if (!v.ReadUmaRecord(entry, um) || um.empty()) return {};
  return v.GetUmaItemText(entry, dam ? 8 : 6);
}

// Only the placeholder "?" starts a lookup. A name that is found replaces it in the entry and
// serves later calls, while a failed lookup leaves "?" and is tried again next time. The reference
// points into `e`, so it must not outlive the entry.
const std::string& SireName(TDsumData& e, size_t k, bool dam) {
  std::string& name = dam ? e.DamSireNames[k] : e.SireNames[k];
  if (name == "?") {
    const std::string found = StoredSireName(e.TopHorses[k], dam);
    if (!found.empty()) name = found;
  }
  return name;
}

}  // namespace dsum_text

namespace {

using dsum_text::Line;
using dsum_text::RacePrefix;

std::string DsumTextKCName(const KCRecord& r) { return std::string(r.KCName.view()); }

// "%2d" of the horse in slot `slot`, two blanks when none.
std::string DsumTextSlot(const TDsumData& e, int slot) {
  // Slots count from 1 for the first finisher, and a horse number of 0 marks a slot without a
  // horse.
  const int h = e.Order[static_cast<size_t>(slot)];
  return h != 0 ? StrFormat("%2d", h) : std::string("  ");
}

// One payout line of kind 0: the label and an item per payout above 0.
void DsumTextPayLine(std::string& out, const char8_t* label, const std::string& items) {
  Line(out, detail::SjisFromU8(label) + items);
}

// A payout of 0 or less yields no text, so unused slots vanish from the line. Horses 3 and 7 with
// a payout of 1250 give " (3-7) 1250円".
std::string DsumTextPairItem(const DsumPair& pair, int pay) {
  return pay > 0 ? StrFormat(" (%d-%d) %d", pair[0], pair[1], pay) + SJ(u8"円") : std::string();
}

std::string DsumTextTripleItem(const DsumTriple& set, int pay) {
  return pay > 0 ? StrFormat(" (%d-%d-%d) %d", set[0], set[1], set[2], pay) + SJ(u8"円") : std::string();
}

// Writes the race with its first five finishers, then a line per bet type, then an empty line. The
// lines of one race belong together, so a new bet type goes before that last empty line.
void DsumTextPayouts(std::string& out, const TDsumData& e) {
  std::string line = RacePrefix(e, true) + StrFormat("%2d", e.RunnerCount) + SJ(u8"頭 ");
  const std::string& mark = e.RaceMarks[0];
  // The first two bytes of the race mark are skipped and the next four shown, padded with blanks:
  // "A:WXYZ12" appears as "WXYZ". A mark that is empty or starts with a blank leaves five blanks,
  // so the finishers stay in their column.
  if (!mark.empty() && mark[0] != ' ') {
    std::string text = mark.size() > 2 ? mark.substr(2, 4) : std::string();
    text.resize(4, ' ');
    line += text + " ";
  } else {
    line += "     ";
  }
  for (int p = 1; p <= 5; ++p) {
    // The flag of slot p tells whether it ties with the slot before it: with the flag set at 2,
    // horses 5, 8 and 3 start as " 5= 8- 3".
    if (p > 1) line += e.TieFlags[static_cast<size_t>(p)] != 0 ? "=" : "-";
    line += DsumTextSlot(e, p);
  }
  Line(out, line);

  std::string items;
  // Payout i belongs to the horse in finishing slot i + 1. The second win payout appears only when
  // it is above 0, as with two winners in a dead heat.
  for (size_t i = 0; i < 2; ++i) {
    if (e.WinPay[i] > 0) items += StrFormat(" (%d) %d", e.Order[i + 1], e.WinPay[i]) + SJ(u8"円");
  }
  DsumTextPayLine(out, u8"     単勝  ", items);
  items.clear();
  // Up to four place payouts are tied to finishing slots in the same way: index 2 pays the horse
  // in slot 3.
  for (size_t i = 0; i < 4; ++i) {
    if (e.PlacePay[i] > 0) items += StrFormat(" (%d) %d", e.Order[i + 1], e.PlacePay[i]) + SJ(u8"円");
  }
  DsumTextPayLine(out, u8"     複勝  ", items);
  // The count is passed in because wide has four payouts to print and the other pair bets have
  // two.
  auto pairs = [&](const auto& p, const auto& pay, size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += DsumTextPairItem(p[i], pay[i]);
    return s;
  };
  auto triples = [&](const auto& p, const auto& pay) {
    std::string s;
    for (size_t i = 0; i < 2; ++i) s += DsumTextTripleItem(p[i], pay[i]);
    return s;
  };
  // Bracket quinella, quinella and wide depend on whether the race key and runner count allow
  // their sale. If sold but without payouts they still print the bare label, as exacta and trio do
  // in each race.
  if (IsWakurenSold(e.RaceKey, e.RunnerCount)) DsumTextPayLine(out, u8"     枠連  ", pairs(e.WakuPairs, e.WakuPay, 2));
  if (IsUmarenSold(e.RaceKey, e.RunnerCount)) {
    DsumTextPayLine(out, u8"     馬連  ", pairs(e.UmarenPairs, e.UmarenPay, 2));
  }
  DsumTextPayLine(out, u8"     馬単  ", pairs(e.UmatanPairs, e.UmatanPay, 2));
  DsumTextPayLine(out, u8"     ３連複", triples(e.SanpukuSets, e.SanpukuPay));
  // Trifecta is decided by its first payout instead of a sale rule; a second payout is then added
  // by `triples`.
  if (e.SantanPay[0] > 0) DsumTextPayLine(out, u8"     ３連単", triples(e.SantanSets, e.SantanPay));
  if (IsWideSold(e.RaceKey, e.RunnerCount)) DsumTextPayLine(out, u8"     ワイド", pairs(e.WidePairs, e.WidePay, 4));
  Line(out, "");
}

void DsumTextWinner(std::string& out, const DaySummary& d, const TDsumData& e) {
  const UmaIndexEntry& horse = e.TopHorses[0];
  // The age is worked out from a two-digit year, the third and fourth characters of the date:
  // "20240505" gives "24". A date shorter than four characters gives an empty year.
  const std::string yy = d.DayDate.size() >= 4 ? d.DayDate.substr(2, 2) : std::string();
  std::string line = RacePrefix(e, true);
  // A time of 0 means none is known, and six blanks hold the column.
  line += e.WinnerTime != 0 ? TimeToText(e.WinnerTime) : std::string(6, ' ');
  line += StrFormat(" %-18s ", StripSpacesIfOpt(horse.UXName.view(), 18).c_str());
  line += SexAgeText(horse.UXSex, UmaAgeAtYear(horse.UXCode.view(), yy)) + " ";
  line += StrFormat("%-10s ", DsumTextKCName(e.Jockeys[0]).c_str());
  line += StrFormat("%-10s ", DsumTextKCName(e.Trainers[0]).c_str());
  line += StrFormat("%6d", e.WinPay[0]) + SJ(u8"円 ");
  // The popularity ends the line, so it can be left out without padding.
  if (e.TopWinPop[0] != 0) line += StrFormat("%2d", e.TopWinPop[0]) + SJ(u8"人");
  Line(out, line);
}

// One writer serves both lists, since they differ only in the array the three names are taken
// from.
void DsumTextPeople(std::string& out, const TDsumData& e, bool jockeys) {
  std::string line = RacePrefix(e, true);
  for (size_t k = 0; k < 3; ++k) {
    line += StrFormat("%-10s ", DsumTextKCName(jockeys ? e.Jockeys[k] : e.Trainers[k]).c_str());
  }
  Line(out, line);
}

void DsumTextSires(std::string& out, TDsumData& e) {
  for (size_t k = 0; k < 3; ++k) {
    // The race is named on the first of its three lines; the others get 29 blanks, the length of
    // RacePrefix with the distance. With "1着 " (4 bytes), two names of 22 and a blank between
    // them, the line comes to 78, the width set for this list.
    std::string line = k == 0 ? RacePrefix(e, true) : std::string(29, ' ');
    const std::string sire = FitBytes(dsum_text::SireName(e, k, false), 22);
    const std::string dam = FitBytes(dsum_text::SireName(e, k, true), 22);
    line += StrFormat("%d", static_cast<int>(k) + 1) + SJ(u8"着 ") + StrFormat("%-22s %-22s", sire.c_str(), dam.c_str());
    Line(out, line);
  }
}

// The text without its trailing half-width and full-width blanks (and line
// breaks), walked by whole characters.
std::string DsumTextTrimRight(std::string_view s) {
  // `end` stays just behind the last character that is not blank. The walk starts at the front
  // because bytes cannot be judged from the back in code page 932: a character whose second byte
  // is 0x81, followed by "@" (0x40), would look like the full-width blank 81 40.
  size_t end = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t n = SjisCharLen(s, i);
    const bool blank = n == 1 ? static_cast<unsigned char>(s[i]) <= 0x20 : s.substr(i, n) == "\x81\x40";
    i += n;
    if (!blank) end = i;
  }
  return std::string(s.substr(0, std::min(end, s.size())));
}

void DsumTextComment(std::string& out, const TDsumData& e) {
  std::string text;
  GetRaceComment(e.RaceKey, &text);
  const std::string comment = DsumTextTrimRight(text);
  // Only the end of the comment is trimmed. Line breaks inside it go out as they are, and a long
  // comment runs past the 79 dashes of the rule.
  Line(out, RacePrefix(e, true) + StrFormat("%-18s ", std::string(e.TopHorses[0].UXName.view()).c_str()) + comment);
}

// The texts are UTF-8 literals and are converted to code page 932 by the caller.
struct DsumTextList {
  const char8_t* title;
  const char8_t* header;
  int width;  // 0: the length of the header line
};

// The comment list is the default case, so the caller has to reject unknown kinds beforehand.
DsumTextList DsumTextListOf(int kind) {
  switch (kind) {
    case dsum_text_kind::kPayouts: return {u8"配当一覧", u8"頭数 Ｒ印 着順", 79};
    case dsum_text_kind::kWinners:
      return {u8"１着馬一覧", u8"タイム １着馬             性齢 騎手       調教師       単勝   人気", 0};
    case dsum_text_kind::kJockeys: return {u8"１～３着騎手一覧", u8"１～３着騎手", 62};
    case dsum_text_kind::kTrainers: return {u8"１～３着調教師一覧", u8"１～３着調教師", 62};
    case dsum_text_kind::kSires: return {u8"１～３着種牡馬(母父馬)一覧", u8"１～３着種牡馬(母父馬)", 78};
    default: return {u8"レースコメント一覧", u8"１着馬             レースコメント", 79};
  }
}

}  // namespace

// The order of the tests matters: CSV kinds, balance lists and order lists leave first, so that
// 0-4 and 6 remain for the shared loop. Negative kinds, 10-39 and 41-49 return false before a byte
// is appended.
bool WriteTextOutput(DaySummary& d, std::string& out, int kind, bool tab) {
  if (kind >= 50) return dsum_csv::WriteCsvKind(d, out, kind, tab);
  if (kind == dsum_text_kind::kBalance || kind == dsum_text_kind::kBalanceHits) {
    dsum_text::WriteBalanceList(d, out, kind);
    return true;
  }
  if (kind >= dsum_text_kind::kByPopularity && kind <= dsum_text_kind::kByNumber) {
    dsum_text::WriteOrderList(d, out, kind);
    return true;
  }
  if (kind < 0 || kind > dsum_text_kind::kComments) return false;
  const DsumTextList list = DsumTextListOf(kind);
  const std::string header = detail::SjisFromU8(list.header);
  // Only the winner list has width 0 and takes the byte length of its full header line for the
  // rules.
  const int width = list.width != 0 ? list.width : static_cast<int>(dsum_text::HeaderLine(true, header).size());
  dsum_text::TitleBlock(out, d, detail::SjisFromU8(list.title), {}, true, header, width);
  for (const int index : d.DisplayList) {
    // DisplayList holds indexes into EntryList in screen order. The entry is not const because the
    // sire list stores the names it finds.
    TDsumData& e = d.EntryList[static_cast<size_t>(index)];
    // Races without a result are skipped; if none has one, just the title and closing blocks are
    // written.
    if (!e.HasResult()) continue;
    switch (kind) {
      case dsum_text_kind::kPayouts: DsumTextPayouts(out, e); break;
      case dsum_text_kind::kWinners: DsumTextWinner(out, d, e); break;
      case dsum_text_kind::kJockeys: case dsum_text_kind::kTrainers:
        DsumTextPeople(out, e, kind == dsum_text_kind::kJockeys); break;
      case dsum_text_kind::kSires: DsumTextSires(out, e); break;
      default: DsumTextComment(out, e); break;
    }
  }
  dsum_text::ClosingBlock(out, width);
  return true;
}

}  // namespace zelq
