// The formatted-text layouts of the odds window: a title line, dashes as
// long as the header, the header, dashes, one line per entry, dashes and an
// empty line.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/number_texts.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/odds/odds_measures.h"
#include "screens/odds/odds_combo_lists.h"
#include "screens/odds/odds_out_parts.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_screen.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// One header column. The title is converted to code page 932 before it is measured, so `width`
// counts bytes and a full-width character takes two.
struct TextColumn {
  const char8_t* title;
  int width;
};

// Each title padded to its width (15 counts as 19) and a blank.
template <size_t N>
std::string TextHeader(const TextColumn (&columns)[N]) {
  std::string line;
  for (const TextColumn& c : columns) {
    std::string title = detail::SjisFromU8(c.title);
    // Width 15 marks a horse name column, whose rows print the name with %-19s. " 馬名" is 5 bytes,
    // so it gets 14 blanks and the dividing one.
    const size_t width = static_cast<size_t>(c.width == 15 ? 19 : c.width);
    // A title longer than its width is not cut and moves the rest of the header to the right.
    if (title.size() < width) title.append(width - title.size(), ' ');
    line += title + " ";
  }
  return line;
}

// The title, dashes, header and dashes; the caller writes the rows and
// then TextFoot with the dashes.
std::string TextHead(OutputTextFile& file, const char8_t* title, const std::string& header) {
  // The header is already in code page 932, so its byte count is the length of the dashes. They
  // are returned so that TextFoot can close the table with the same line.
  const std::string dashes(header.size(), '-');
  file.WriteLine(detail::SjisFromU8(title));
  file.WriteLine(dashes);
  file.WriteLine(header);
  file.WriteLine(dashes);
  return dashes;
}

void TextFoot(OutputTextFile& file, const std::string& dashes) {
  file.WriteLine(dashes);
  file.WriteLine("");
}

// The count is cast to an unsigned size, so `n` must not be negative.
std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// "%6.1f " of 1 / share, or blanks of the same width.
std::string InverseShare(const char* format, double share, int blanks) {
  // A share of 0 has no inverse and means that there is nothing to show. `blanks` must match the
  // width of `format`, or the columns after it shift.
  return share > 0 ? StrFormat(format, 1.0 / share) : Blanks(blanks);
}

// " %-19s %5.1f " of a horse's marked name and win odds.
std::string NameAndOdds(const OddsOutputRace& r, const char* format, int h, int blanks) {
  // Callers may pass a number that is not a horse of the race, such as the 0 from a failed rank
  // lookup, and get blanks in place of name and odds.
  if (!r.IsHorse(h)) return Blanks(blanks);
  return StrFormat(format, r.MarkedName(h).c_str(), r.WinOdds(h));
}

// The win-probability sum "%6.1f%% " of three horses, or eight blanks.
std::string WinShareText(const OddsOutputRace& r, int a, int b, int c) {
  double percent = 0;
  // The eight blanks equal the printed width: six for the number, the percent sign and one blank.
  return r.WinShareSum(a, b, c, &percent) ? StrFormat("%6.1f%% ", percent) : Blanks(8);
}

}  // namespace

void WriteTanText(OddsOutputRace& r, OutputTextFile& file) {
  static constexpr TextColumn kColumns[] = {
      {u8"順", 2},      {u8"枠", 2},       {u8"番", 2},     {u8"印", 2},           {u8" 馬名", 15},
      {u8"Ｃ", 2},      {u8"  騎手", 8},   {u8" ZI", 4},    {u8" 単勝", 6},        {u8"馬単総/2着総流", 14},
      {u8"3単1流", 6},  {u8"  複勝", 12},  {u8"3複総", 5},  {u8"連総", 5},         {u8"馬単両", 6},
      {u8"連換算", 6},  {u8"ﾜｲﾄﾞ換", 6},   {u8"着", 2}};
  OddsScreen& s = r.screen;
  // Sorts the horses of the screen itself, and the loop below reads that order back through
  // SortedHorseAt. The call must stay ahead of the loop, and the screen keeps the order
  // afterwards.
  s.SortHorses(10, 0);
  const std::string dashes = TextHead(file, u8"◆単勝人気順オッズ", TextHeader(kColumns));
  const OddsShareSums& m = s.ShareSums;
  // ReturnRates are in tenths of a percent, so 775 becomes 0.775. Divided by a share of 0.25 it
  // gives odds of 3.1.
  const double renRate = r.odds.ReturnRates[kBetUmaren] / 1000.0;
  // Doubling the rate has the effect of halving the share it is divided by. With a rate of 800 and
  // a share of 0.4, 1.6 / 0.4 gives 4.0, the win odds of a share of 0.2.
  const double tanRate2 = r.odds.ReturnRates[kBetTan] / 1000.0 * 2.0;
  for (int row = 1; row <= r.Runners(); ++row) {
    const int h = s.SortedHorseAt(0, row);
    if (!r.IsHorse(h)) continue;
    const TOddsUma& u = r.Uma(h);
    const size_t x = static_cast<size_t>(h);
    std::string line = ZenkakuNum2(row) + " ";
    line += std::string(u.Blinker != 0 ? "B" : " ") + StrFormat("%d", u.Wakuban);
    // The screen's mark number is limited to 1-8 before it is used as an index, so a value outside
    // still picks a mark.
    const std::string& mark = u.Marks[static_cast<size_t>(std::clamp(s.UMarkNo, 1, 8))];
    line += StrFormat(" %2d %2s %-19s ", h, mark.c_str(), r.MarkedName(h).c_str());
    // A horse without a key is not looked up. -1 stands for no type and prints as three blanks.
    const int type = u.UmaKey.empty() ? -1 : CheckHorses().CheckHorseType(u.UmaKey);
    line += type >= 0 ? StrFormat("%2s ", CheckHorseList::CheckHorseTypeName(type).c_str()) : Blanks(3);
    line += StrFormat("%-8s ", u.Kisyu.c_str());
    // An unset mark is a NUL character, which is replaced by a blank so that it does not get into
    // the text file.
    line += std::string(1, u.ZiMark == '\0' ? ' ' : u.ZiMark) + StrFormat("%3d ", u.ZiValue);
    line += r.WinOdds(h) > 0 ? StrFormat("%6.1f ", r.WinOdds(h)) : Blanks(7);
    line += m.UmatanFirst[x] > 0 ? StrFormat("%6.1f", 1.0 / m.UmatanFirst[x]) : Blanks(6);
    // The slash is printed in either case, and both halves together take 14 characters with or
    // without values.
    line += m.UmatanSecond[x] > 0 ? StrFormat("/%6.1f ", 1.0 / m.UmatanSecond[x]) : "/" + Blanks(7);
    line += InverseShare("%6.1f ", m.SanrentanFirst[x], 7);
    // The low place odds decide for both ends of the range. Stored 15 and 21 print as 1.5～2.1, and
    // missing odds keep the ～ between blanks.
    line += r.odds.FukuOddsLow[x] > 0 ? StrFormat("%5.1f", r.odds.FukuOddsLow[x] / 10.0) + SJ(u8"～") +
                                            StrFormat("%5.1f ", r.odds.FukuOddsHigh[x] / 10.0)
                                      : Blanks(5) + SJ(u8"～") + Blanks(6);
    line += InverseShare("%5.1f ", m.Sanrenpuku[x], 6);
    line += m.Ren[x] > 0 ? StrFormat("%5.1f ", renRate / m.Ren[x]) : Blanks(6);
    // The shares as first and as second horse are added before inverting: 0.10 and 0.15 give 4.0.
    // Adding the two odds would not give this result.
    line += InverseShare("%6.1f ", m.UmatanFirst[x] + m.UmatanSecond[x], 7);
    line += m.Ren[x] > 0 ? StrFormat("%6.1f ", tanRate2 / m.Ren[x]) : Blanks(7);
    line += m.Wide[x] > 0 ? StrFormat("%6.1f ", tanRate2 / m.Wide[x]) : Blanks(7);
    const int place = r.Place(h);
    // The finishing place closes the line, so leaving it out shifts no other column. It needs a
    // known place, a horse that was not excluded and results switched on.
    if (place != 0 && u.Excluded == 0 && r.showResults) line += ZenkakuNum2(place) + SJ(u8"着");
    file.WriteLine(line);
  }
  TextFoot(file, dashes);
}

void WriteWakurenText(OddsOutputRace& r, OutputTextFile& file) {
  const std::string dashes = TextHead(file, u8"◆枠連人気順オッズ", SJ(u8"順 枠連 オッズ"));
  const OddsComboLists& lists = r.screen.ComboLists;
  int a = 0, b = 0, c = 0;
  // ComboEntry fills the horses of position p, counted from 1, and its false result at the end of
  // the list ends the loop. The other combination tables walk their lists the same way.
  for (int p = 1; ComboEntry(lists, kComboWakuren, p, a, b, c); ++p) {
    file.WriteLine(StrFormat("%2d %1d-%1d ", p, a, b) + FormatWakurenCell(r.ctx, a, b).text + " ");
  }
  TextFoot(file, dashes);
}

void WriteUmarenText(OddsOutputRace& r, OutputTextFile& file) {
  static constexpr TextColumn kColumns[] = {
      {u8"順", 3},     {u8"目", 5},      {u8" 馬 連", 6},   {u8"馬単合成", 8}, {u8"累積ｼｪｱ", 7},
      {u8"人", 2},     {u8"気", 2},      {u8" 馬単正", 7},  {u8" 馬単逆", 7},  {u8" ワイド    (人気)", 17},
      {u8" 馬名1", 15}, {u8"単勝1", 6},  {u8" 馬名2", 15},  {u8"単勝2", 6}};
  const std::string dashes = TextHead(file, u8"◆馬連人気順オッズ", TextHeader(kColumns));
  const OddsComboLists& lists = r.screen.ComboLists;
  const double rate = r.odds.ReturnRates[kBetUmaren] / 10.0;
  double cumulative = 0;
  int a = 0, b = 0, c = 0;
  for (int pos = 1; ComboEntry(lists, kComboUmaren, pos, a, b, c); ++pos) {
    const int pa = r.Popularity(a), pb = r.Popularity(b);
    // p is the more popular horse of the pair and q the other, and equal ranks keep the order a,
    // b. With ranks 4 and 2 the horses change places. The pair itself is still printed as a-b,
    // while the exacta and name columns follow p and q.
    const bool swap = pb < pa;
    const int p = swap ? b : a, q = swap ? a : b;
    const double odds = r.odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(a, b))] / 10.0;
    // Adds this pair's share in percent to the running total. The 0.05 is half of the 0.1 step in
    // which odds are stored, so the middle of the step is used: a rate of 77.5 and odds of 7.7 add
    // 77.5 / 7.75 = 10.0.
    cumulative += rate / (odds + 0.05);
    std::string line = StrFormat("%3d %2.2d-%2.2d ", pos, a, b) + FormatUmarenCell(r.ctx, a, b).text + " ";
    const double synthetic = r.SyntheticUmatan(p, q);
    // The star marks quinella odds below the odds combined from the two exacta orders. Seven
    // digits and two signs equal the nine blanks of the other branch.
    line += synthetic > 0 ? StrFormat("%7.1f", synthetic) + (odds < synthetic ? "* " : "  ") : Blanks(9);
    line += StrFormat("%5.1f%% (%2d %2d)", cumulative, r.Popularity(p), r.Popularity(q));
    line += FormatUmatanCell(r.ctx, p, q, false, true).text + " ";
    line += FormatUmatanCell(r.ctx, q, p, false, true).text + " ";
    line += FormatWideCell(r.ctx, a, b, false).text;
    const int wideRank = WideRankOf(lists, a, b);
    // Rank 0 means that the pair is not in the wide list. Six blanks replace the bracketed rank.
    line += wideRank != 0 ? StrFormat("(%3d) ", wideRank) : Blanks(6);
    line += NameAndOdds(r, "%-19s %5.1f  ", p, 26);
    line += NameAndOdds(r, "%-19s %5.1f ", q, 25);
    file.WriteLine(line);
  }
  TextFoot(file, dashes);
}

void WriteUmatanText(OddsOutputRace& r, OutputTextFile& file) {
  static constexpr TextColumn kColumns[] = {
      {u8"順", 3},        {u8"馬単", 5},  {u8"  オッズ", 9},      {u8"3単1･2総", 8}, {u8"人", 2},
      {u8"気", 2},        {u8"  馬単裏", 8}, {u8"馬単合成", 8},   {u8"馬/枠連", 7},  {u8" １着指名馬名", 15},
      {u8"単勝1", 6},     {u8" ２着指名馬名", 15}, {u8"単勝2", 6}};
  const std::string dashes = TextHead(file, u8"◆馬単人気順オッズ", TextHeader(kColumns));
  int b = 0, c = 0, unused = 0;
  for (int pos = 1; ComboEntry(r.screen.ComboLists, kComboUmatan, pos, b, c, unused); ++pos) {
    // `b` finishes first and `c` second. The reverse order is printed further on from the same
    // cell function with the horses exchanged.
    std::string line = StrFormat("%3d %2.2d-%2.2d  ", pos, b, c) + FormatUmatanCell(r.ctx, b, c, false, true).text + " ";
    const double axis = TrifectaPairAxisOdds(r.odds, b, c);
    line += axis > 0 ? StrFormat("%7.1f ", axis) : Blanks(8);
    line += StrFormat(" (%2d %2d)", r.Popularity(b), r.Popularity(c));
    line += FormatUmatanCell(r.ctx, c, b, false, true).text + " ";
    const double synthetic = r.SyntheticUmatan(b, c);
    const CellFormatResult ren = r.RenCell(b, c);
    if (synthetic > 0) {
      // The odds to compare with come from quinella where it is sold and from bracket quinella
      // elsewhere. A bracket index can be negative and then counts as 0. Stored 123 is 12.3, which
      // gets the star against a synthetic 13.0.
      const int32_t stored = r.umarenSold ? r.odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(b, c))]
                                          : (WakuPairIndex(b, c) >= 0
                                                 ? r.odds.WakurenOdds[static_cast<size_t>(WakuPairIndex(b, c))]
                                                 : 0);
      line += StrFormat("%7.1f", synthetic) + (stored / 10.0 < synthetic ? "*  " : "   ");
    } else {
      // Ten blanks stand for the number and its three-character mark, so the following cell starts
      // at the same place.
      line += Blanks(10);
    }
    line += ren.text;
    line += NameAndOdds(r, "  %-19s %5.1f  ", b, 28);
    line += NameAndOdds(r, "%-19s %5.1f ", c, 25);
    file.WriteLine(line);
  }
  TextFoot(file, dashes);
}

void WriteSanrenpukuText(OddsOutputRace& r, OutputTextFile& file) {
  static constexpr TextColumn kColumns[] = {
      {u8"順", 3},       {u8"３連複", 8}, {u8" オッズ", 8},  {u8"３単BOX", 8}, {u8"人", 2},
      {u8"", 2},         {u8"気", 2},     {u8" 単ｼｪｱ計", 8}, {u8" 馬名1", 15}, {u8"単勝1", 6},
      {u8" 馬名2", 15},  {u8"単勝2", 6},  {u8" 馬名3", 15},  {u8"単勝3", 6},   {u8" 連勝人気", 11}};
  const std::string dashes = TextHead(file, u8"◆３連複人気順オッズ", TextHeader(kColumns));
  const OddsComboLists& lists = r.screen.ComboLists;
  int a = 0, b = 0, c = 0;
  for (int pos = 1; ComboEntry(lists, kComboSanrenpuku, pos, a, b, c); ++pos) {
    // Three digits hold the largest list: 18 runners make 816 trios.
    std::string line = StrFormat("%3d %2d-%2d-%2d ", pos, a, b, c) + FormatSanrenpukuCell(r.ctx, a, b, c).text;
    const double box = TrioOddsFromTrifecta(r.odds, a, b, c);
    line += box > 0 ? StrFormat(" %7.1f", box) : Blanks(8);
    std::array<int, 3> pops = {r.Popularity(a), r.Popularity(b), r.Popularity(c)};
    // The ranks are sorted, and the names below are found through them, so names and win odds run
    // from the most popular horse down and need not follow the order a-b-c.
    std::sort(pops.begin(), pops.end());
    line += StrFormat("  (%2d %2d %2d)", pops[0], pops[1], pops[2]);
    line += WinShareText(r, a, b, c);
    for (size_t i = 0; i < 3; ++i) {
      // A horse without a popularity rank is not looked up, and 0 is passed on as no horse.
      const int h = pops[i] != 0 ? HorseAtWinRank(r.odds, pops[i]) : 0;
      line += NameAndOdds(r, " %-19s %5.1f ", h, i == 2 ? 25 : 27);
    }
    const auto pairRank = [&](int x, int y) {
      // Ranks are taken from the lists the screen holds, by quinella or, where it is not sold, by
      // bracket quinella.
      return r.umarenSold ? UmarenRankOf(lists, x, y) : WakurenRankOf(lists, x, y);
    };
    std::array<int, 3> ranks = {pairRank(a, b), pairRank(a, c), pairRank(b, c)};
    // The best-ranked pair comes first: ranks 12, 3 and 7 print as 3-7-12.
    std::sort(ranks.begin(), ranks.end());
    line += StrFormat("%3d-%3d-%3d ", ranks[0], ranks[1], ranks[2]);
    file.WriteLine(line);
  }
  TextFoot(file, dashes);
}

void WriteSanrentanText(OddsOutputRace& r, OutputTextFile& file) {
  static constexpr TextColumn kColumns[] = {
      {u8" 順", 4},            {u8"３連単", 8}, {u8" オッズ", 9},          {u8"人", 2},  {u8"", 2},
      {u8"気", 2},             {u8" 単ｼｪｱ計", 8}, {u8" １着指定馬名", 15}, {u8"単勝1", 6},
      {u8" ２着指定馬名", 15}, {u8"単勝2", 6},  {u8" ３着指定馬名", 15},   {u8"単勝3", 6},
      {u8"３連複比", 8},       {u8"結果着順", 8}};
  const std::string dashes = TextHead(file, u8"◆３連単人気順オッズ", TextHeader(kColumns));
  int a = 0, b = 0, c = 0;
  for (int pos = 1; ComboEntry(r.screen.ComboLists, kComboSanrentan, pos, a, b, c); ++pos) {
    // Four digits are needed, because 18 runners make 18 x 17 x 16 = 4896 orders. Popularity and
    // names stay in finishing order here, unlike in the trio table, where they are sorted.
    std::string line =
        StrFormat("%4d %2d-%2d-%2d ", pos, a, b, c) + FormatSanrentanCell(r.ctx, a, b, c, true).text;
    line += StrFormat(" (%2d %2d %2d)", r.Popularity(a), r.Popularity(b), r.Popularity(c));
    line += WinShareText(r, a, b, c);
    line += NameAndOdds(r, " %-19s %5.1f ", a, 27);
    line += NameAndOdds(r, " %-19s %5.1f ", b, 27);
    line += NameAndOdds(r, " %-19s %5.1f ", c, 25);
    file.WriteLine(line);
  }
  TextFoot(file, dashes);
}

void WriteMatrixText(OddsOutputRace& r, bool exacta, OutputTextFile& file) {
  const OddsScreen& s = r.screen;
  // Columns run in popularity order, while the rows follow the partner order of the bet type
  // shown.
  const OddsOrder& rows = exacta ? s.UmatanPartners : s.UmarenPartners;
  std::vector<int> columns;
  // Slot 0 is not part of the order, and empty slots are dropped, so the header, the win odds and
  // the cells share one list of columns.
  for (size_t slot = 1; slot < s.NinkiOrder.size(); ++slot) {
    if (s.NinkiOrder[slot] != 0) columns.push_back(s.NinkiOrder[slot]);
  }
  std::string header = SJ(u8" 馬 番 ");
  for (const int c : columns) header += StrFormat(SJ(u8"  %2s番 ").c_str(), ZenkakuNum2(c).c_str());
  const std::string dashes = TextHead(file, exacta ? u8"◆馬単マトリクスオッズ" : u8"◆人気マトリクスオッズ", header);
  std::string tan = SJ(u8" 単 勝 ");
  for (const int c : columns) {
    if (r.WinOdds(c) > 0) tan += StrFormat("%6.1f ", r.WinOdds(c));
  }
  // The win odds line belongs to the head of the table, so a second line of dashes parts it from
  // the rows.
  file.WriteLine(tan);
  file.WriteLine(dashes);
  int k = 0;
  for (size_t slot = 1; slot < rows.size(); ++slot) {
    const int h = rows[slot];
    if (h == 0) continue;
    // Counts printed rows, not slots, so an empty slot does not disturb the comparison with the
    // popularity.
    ++k;
    std::string line = StrFormat(SJ(u8" %2s番").c_str(), ZenkakuNum2(h).c_str());
    const int pop = r.Popularity(h);
    // The arrow compares the row's position with the win popularity: the fifth favourite in row 2
    // gets ↑, the favourite in row 3 gets ↓. Equal positions get two blanks, the width of an
    // arrow.
    line += k < pop ? SJ(u8"↑") : (k > pop ? SJ(u8"↓") : Blanks(2));
    for (const int c : columns) {
      if (c == h) {
        // A horse does not pair with itself, so its own column shows its number between blocks.
        line += StrFormat(SJ(u8"■%2s■ ").c_str(), ZenkakuNum2(h).c_str());
      } else if (exacta) {
        // The column's horse is first and the row's horse second; exchanging them would show the
        // odds of the reverse order.
        line += FormatUmatanCell(r.ctx, c, h, false, false).text + " ";
      } else {
        line += r.RenCell(c, h).text + " ";
      }
    }
    file.WriteLine(line);
  }
  TextFoot(file, dashes);
}

}  // namespace zelq
