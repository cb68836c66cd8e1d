// The CSV layouts of the odds window's win, bracket quinella, quinella and
// exacta lists: a header line of titles and one line per entry, fields
// separated by a comma or, for spreadsheets, a tab.
#include <algorithm>
#include <string>
#include <vector>

#include "foundation/csv_fields.h"
#include "foundation/mark_colors.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_out_parts.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_text_out.h"
#include "screens/racecard/card/card_race_card.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// Turns the UTF-8 column titles into Shift-JIS, the encoding the other text of the line is in, and
// keeps their order.
std::vector<std::string> CsvTitles(std::initializer_list<const char8_t*> titles) {
  std::vector<std::string> out;
  for (const char8_t* t : titles) out.push_back(detail::SjisFromU8(t));
  return out;
}

std::string CsvInt(int v) { return StrFormat("%1d", v); }
// Zero or less means no value and gives an empty field, so a missing price is never printed as
// 0.0.
std::string CsvReal(double v) { return v > 0 ? StrFormat("%3.1f", v) : std::string(); }
// Turns a summed share into odds: 0.125 gives 1 / 0.125 = "8.0". The test for a positive share
// also keeps zero out of the division.
std::string CsvInverse(double share) { return share > 0 ? StrFormat("%3.1f", 1.0 / share) : std::string(); }

// The mark sets of the win CSV: every set in use, or the window's own.
std::vector<int> CsvMarkSets(const OddsOutputRace& r) {
  std::vector<int> sets;
  // With the flag on, set 1 is listed even when unused and sets 2 to 8 only when in use, so there
  // is at least one mark column.
  if (Vlm().OddsFile.OddsFileFlag.IsOn(odds_out_flag::kAllUMarks)) {
    for (int k = 1; k <= 8; ++k) {
      if (k == 1 || UmaMarkSetInUse(k)) sets.push_back(k);
    }
  } else {
    // The clamp keeps the number a valid index into a horse's Marks, which is read with it later.
    sets.push_back(std::clamp(r.screen.UMarkNo, 1, 8));
  }
  return sets;
}

// A horse's name and win odds, or two empty fields.
void CsvNameAndOdds(const OddsOutputRace& r, int h, std::vector<std::string>& f) {
  // Pushes two fields in either case; pushing none for a number that is no horse would shift the
  // columns after it.
  f.push_back(r.IsHorse(h) ? r.Name(h) : std::string());
  f.push_back(r.IsHorse(h) ? CsvReal(r.WinOdds(h)) : std::string());
}

}  // namespace

// Writes one line per runner in sorted order. Header and rows are built separately, so a column
// added to one must be added at the same position in the other.
void WriteTanCsv(OddsOutputRace& r, OutputTextFile& file) {
  OddsScreen& s = r.screen;
  // Sorts the window's own screen object, not a copy, and does so before the rows are read back
  // through SortedHorseAt.
  s.SortHorses(10, 0);
  const std::string sep = r.Sep();
  // Read once and used for both the header and the rows, so that the number of mark columns
  // agrees.
  const std::vector<int> sets = CsvMarkSets(r);
  std::vector<std::string> header = CsvTitles({u8"人気", u8"B", u8"枠", u8"馬番"});
  for (const int k : sets) header.push_back(QuoteCsvField(MarkSymbolText(k)));
  for (const std::string& t :
       CsvTitles({u8"馬名", u8"Ｃ", u8"騎手", u8"ZIマーク", u8"ZI", u8"単勝", u8"馬単1着総流し", u8"馬単2着総流し",
                  u8"３連単1着総流し", u8"複勝下限", u8"複勝上限", u8"３連複総流し", u8"連勝総流し", u8"馬単両流し",
                  u8"連勝換算単勝", u8"ワイド換算単勝", u8"着順"})) {
    header.push_back(t);
  }
  file.WriteLine(JoinCsvFields(header, sep));
  const OddsShareSums& m = s.ShareSums;
  // Return rates are held in thousandths: 775 becomes 0.775. Ren and Wide are divided into a rate,
  // while the other sums already give odds as 1 / sum.
  const double renRate = r.odds.ReturnRates[kBetUmaren] / 1000.0;
  // Doubled because a horse's pair share is taken as twice its win share. With a rate of 800 and
  // Ren 0.4 the win equivalent is 1.6 / 0.4 = 4.0.
  const double tanRate2 = r.odds.ReturnRates[kBetTan] / 1000.0 * 2.0;
  for (int row = 1; row <= r.Runners(); ++row) {
    const int h = s.SortedHorseAt(0, row);
    // A skipped row still uses up its number, so the first column can have gaps.
    if (!r.IsHorse(h)) continue;
    const TOddsUma& u = r.Uma(h);
    const size_t x = static_cast<size_t>(h);
    std::vector<std::string> f = {CsvInt(row), u.Blinker != 0 ? "B" : "", CsvInt(u.Wakuban), CsvInt(h)};
    for (const int k : sets) f.push_back(QuoteCsvField(TrimView(u.Marks[static_cast<size_t>(k)])));
    f.push_back(u.Bamei);
    // A horse without a key is not looked up; the -1 leads to an empty field below.
    const int type = u.UmaKey.empty() ? -1 : CheckHorses().CheckHorseType(u.UmaKey);
    f.push_back(type >= 0 ? CheckHorseList::CheckHorseTypeName(type) : std::string());
    f.push_back(u.Kisyu);
    // An unset mark is a NUL character, which would end up inside the text line; a blank takes its
    // place.
    f.push_back(std::string(1, u.ZiMark == '\0' ? ' ' : u.ZiMark));
    f.push_back(CsvInt(u.ZiValue));
    f.push_back(CsvReal(r.WinOdds(h)));
    f.push_back(CsvInverse(m.UmatanFirst[x]));
    f.push_back(CsvInverse(m.UmatanSecond[x]));
    f.push_back(CsvInverse(m.SanrentanFirst[x]));
    // Place odds are held in tenths: 15 is written as "1.5".
    f.push_back(CsvReal(r.odds.FukuOddsLow[x] / 10.0));
    f.push_back(CsvReal(r.odds.FukuOddsHigh[x] / 10.0));
    f.push_back(CsvInverse(m.Sanrenpuku[x]));
    f.push_back(m.Ren[x] > 0 ? CsvReal(renRate / m.Ren[x]) : std::string());
    f.push_back(CsvInverse(m.UmatanFirst[x] + m.UmatanSecond[x]));
    f.push_back(m.Ren[x] > 0 ? CsvReal(tanRate2 / m.Ren[x]) : std::string());
    f.push_back(m.Wide[x] > 0 ? CsvReal(tanRate2 / m.Wide[x]) : std::string());
    const int place = r.Place(h);
    // The finishing place stays empty when there is none yet or when results are not to be shown.
    f.push_back(place != 0 && r.showResults ? CsvInt(place) : std::string());
    file.WriteLine(JoinCsvFields(f, sep));
  }
}

void WriteWakurenCsv(OddsOutputRace& r, OutputTextFile& file) {
  const std::string sep = r.Sep();
  file.WriteLine(JoinCsvFields(CsvTitles({u8"順", u8"目1", u8"目2", u8"枠連"}), sep));
  int a = 0, b = 0, c = 0;
  // ComboEntry fills the numbers by reference and ends the loop by returning false after the last
  // entry. Positions start at 1; c is required by the call but not used for a pair.
  for (int p = 1; ComboEntry(r.screen.ComboLists, kComboWakuren, p, a, b, c); ++p) {
    file.WriteLine(
        JoinCsvFields({CsvInt(p), CsvInt(a), CsvInt(b), FormatWakurenCell(r.ctx, a, b).text}, sep));
  }
}

void WriteUmarenCsv(OddsOutputRace& r, OutputTextFile& file) {
  const std::string sep = r.Sep();
  file.WriteLine(
      JoinCsvFields(CsvTitles({u8"順", u8"目1", u8"目2", u8"馬連", u8"馬単合成", u8"累積シェア",
                               u8"人気1", u8"人気2", u8"馬単正", u8"馬単逆", u8"ワイド下",
                               u8"ワイド上", u8"馬名1", u8"単勝1", u8"馬名2", u8"単勝2"}),
                    sep));
  // Thousandths to percent: 775 becomes 77.5, so the cumulative column is in percent too.
  const double rate = r.odds.ReturnRates[kBetUmaren] / 10.0;
  // Converted to Shift-JIS to match the bytes of the cell text. It takes more than one byte, which
  // is why the split below skips tilde.size().
  const std::string tilde = SJ(u8"～");
  double cumulative = 0;
  int a = 0, b = 0, c = 0;
  for (int pos = 1; ComboEntry(r.screen.ComboLists, kComboUmaren, pos, a, b, c); ++pos) {
    // Puts the more popular horse first for the columns after the pair itself. If a = 3 ranks
    // fifth and b = 7 second, p is 7 and q is 3; with equal ranks the order stays.
    const bool swap = r.Popularity(b) < r.Popularity(a);
    const int p = swap ? b : a, q = swap ? a : b;
    // Adds this pair's share of the votes, in percent. Odds are in tenths, and 0.05 moves them to
    // the middle of their 0.1 step: 77.5 / (10.5 + 0.05) adds about 7.3 for odds of 105. The sum
    // runs in list order, so it depends on how the list is sorted.
    cumulative += rate / (r.odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))] / 10.0 + 0.05);
    std::vector<std::string> f = {CsvInt(pos), CsvInt(a), CsvInt(b), FormatUmarenCell(r.ctx, a, b).text,
                                  CsvReal(r.SyntheticUmatan(p, q)), StrFormat("%3.1f", cumulative),
                                  CsvInt(r.Popularity(p)), CsvInt(r.Popularity(q)),
                                  FormatUmatanCell(r.ctx, p, q, false, true).text,
                                  FormatUmatanCell(r.ctx, q, p, false, true).text};
    // Always two wide fields: the range split at its "～"; a share or an
    // estimate of votes (no range) in the first.
    const std::string wide(TrimView(FormatWideCell(r.ctx, a, b, false).text));
    const size_t at = wide.find(tilde);
    if (at != std::string::npos) {
      f.push_back(wide.substr(0, at));
      f.push_back(wide.substr(at + tilde.size()));
    } else {
      // Without a range the whole text goes in the first field and the second is left empty, which
      // keeps the names and win odds in their columns.
      f.push_back(wide);
      f.emplace_back();
    }
    CsvNameAndOdds(r, p, f);
    CsvNameAndOdds(r, q, f);
    file.WriteLine(JoinCsvFields(f, sep));
  }
}

// Here the pair is ordered, b first and c second, so unlike the quinella list nothing is swapped
// by popularity. The reverse column asks for the same cell with c and b exchanged.
void WriteUmatanCsv(OddsOutputRace& r, OutputTextFile& file) {
  const std::string sep = r.Sep();
  file.WriteLine(
      JoinCsvFields(CsvTitles({u8"順", u8"目1", u8"目2", u8"馬単", u8"人気1", u8"人気2", u8"馬単裏",
                               u8"馬単合成", u8"馬/枠連", u8"１着指名馬名", u8"単勝1",
                               u8"２着指名馬名", u8"単勝2", u8"３連単1・2着軸総流し"}),
                    sep));
  int b = 0, c = 0, unused = 0;
  for (int pos = 1; ComboEntry(r.screen.ComboLists, kComboUmatan, pos, b, c, unused); ++pos) {
    std::vector<std::string> f = {CsvInt(pos), CsvInt(b), CsvInt(c), FormatUmatanCell(r.ctx, b, c, false, true).text,
                                  CsvInt(r.Popularity(b)), CsvInt(r.Popularity(c)),
                                  FormatUmatanCell(r.ctx, c, b, false, true).text, CsvReal(r.SyntheticUmatan(b, c)),
                                  r.RenCell(b, c).text};
    CsvNameAndOdds(r, b, f);
    CsvNameAndOdds(r, c, f);
    // Odds of backing this first and second in the trifecta with any third horse; the field is
    // empty when the result is not positive.
    f.push_back(CsvReal(TrifectaPairAxisOdds(r.odds, b, c)));
    file.WriteLine(JoinCsvFields(f, sep));
  }
}

}  // namespace zelq
