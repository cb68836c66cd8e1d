/*
 * Writes the odds window's race to a text or CSV file in the layout that a menu Tag picks.
 * RunOddsTextOutput leads: it checks the Tag and the loaded bet types, asks for a name, opens the
 * file, lets WriteOddsOutput fill it and closes it before any clipboard copy. WriteOddsOutput
 * wraps the window in an OddsOutputRace, which answers by horse number for names, ranks, places
 * and cell texts. RunOwnOddsCsv is a separate path that writes the program's own CSV without
 * WriteOddsOutput.
 */
#include "screens/odds/odds_text_out.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "intake/odds/odds_csv.h"
#include "intake/odds/odds_measures.h"
#include "intake/odds/sale_rules.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_out_parts.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_settings.h"
#include "screens/odds/odds_tables.h"

namespace zelq {
namespace {

// Tags 8 and 9 lie inside the range but name no layout, so the range test alone would let them
// through.
bool IsOddsLayoutTag(int tag) { return tag >= kOutMatrixText && tag <= kOutWakurenCsv && tag != 8 && tag != 9; }

bool OutFlagOn(int pos) { return Vlm().OddsFile.OddsFileFlag.IsOn(pos); }

// The bet-type groups a layout needs.
uint8_t OddsOutputNeeds(const OddsScreen& s, int tag) {
  switch (tag) {
    case kOutMatrixText:
    case kOutMatrixCsv:
      // Quinella odds are required only when the race sells them. Otherwise RenCell shows bracket
      // quinella cells, which come with the win group, and asking for more would block the output
      // of such a race.
      return static_cast<uint8_t>(kOddsTanFukuWaku |
                                  (IsUmarenSold(s.RaceKey, s.Odds->RunnerCount) ? kOddsUmaren : 0));
    case kOutUmatanMatrixText:
    case kOutUmatanMatrixCsv: return kOddsTanFukuWaku | kOddsUmatan;
    case kOutTanText:
    case kOutTanCsv:
    case kOutWakurenText:
    case kOutWakurenCsv: return kOddsTanFukuWaku;
    case kOutUmarenText:
    case kOutUmarenCsv: return kOddsUmaren;
    case kOutUmatanText:
    case kOutUmatanCsv: return kOddsUmatan;
    case kOutSanrenpukuText:
    case kOutSanrenpukuCsv: return kOddsSanrenpuku;
    case kOutSanrentanText:
    case kOutSanrentanCsv: return kOddsSanrentan;
    default: return 0;
  }
}

}  // namespace

// Dereferences s.Odds at once, so the odds must be loaded; WriteOddsOutput builds this object only
// after OddsOutputLoaded has passed. umarenSold is settled here and decides which pair cells
// RenCell gives.
OddsOutputRace::OddsOutputRace(OddsScreen& s) : screen(s), odds(*s.Odds), ctx(OddsCellPainter(s).context()) {
  ctx.voteMarks = nullptr;
  umarenSold = IsUmarenSold(s.RaceKey, odds.RunnerCount);
  showResults = !s.WindowMode.IsOn(odds_mode::kNotDispRes);
}

int OddsOutputRace::Runners() const { return OddsTableHorses(odds.RunnerCount); }

// Horse numbers count from 1, the list from 0. A number outside the list yields one shared blank
// horse, so Name and MarkedName need no range check of their own.
const TOddsUma& OddsOutputRace::Uma(int h) const {
  static const TOddsUma kNoHorse;
  return h >= 1 && h <= static_cast<int>(screen.UmaList.size()) ? screen.UmaList[static_cast<size_t>(h - 1)]
                                                                  : kNoHorse;
}

int OddsOutputRace::Popularity(int h) const {
  if (!IsHorse(h)) return 0;
  // The rank in the odds data comes first; 0 there means none, and the horse list's rank steps in.
  if (const int p = odds.TanNinki[static_cast<size_t>(h)]; p != 0) return p;
  return Uma(h).TanNinki;
}

// Odds are held in tenths: a stored 35 comes back as 3.5. An invalid horse number gives 0.
double OddsOutputRace::WinOdds(int h) const { return IsHorse(h) ? odds.TanOdds[static_cast<size_t>(h)] / 10.0 : 0.0; }

std::string OddsOutputRace::Name(int h) const { return Uma(h).Bamei; }

std::string OddsOutputRace::MarkedName(int h) const {
  const TOddsUma& u = Uma(h);
  // A horse without a mark gets a space instead, so the name itself starts at the second character
  // either way.
  return std::string(1, u.BameiMark == '\0' ? ' ' : u.BameiMark) + u.Bamei;
}

int OddsOutputRace::Place(int h) const {
  if (!IsHorse(h)) return 0;
  // The horse's own finish comes first. When it is 0, the result table, which goes from place to
  // horse number, is searched for the horse; 0 at the end means no place is known.
  if (const int p = Uma(h).Chakujun; p != 0) return p;
  for (int p = 1; p <= kResultPlaces; ++p) {
    if (odds.Chakujun[static_cast<size_t>(p)] == h) return p;
  }
  return 0;
}

CellFormatResult OddsOutputRace::RenCell(int a, int b) const {
  return umarenSold ? FormatUmarenCell(ctx, a, b) : FormatWakurenCell(ctx, a, b);
}

// Joins both orders of an exacta pair into the odds of backing the two together, by adding their
// reciprocals. Stored values are tenths: 100 and 150 mean 10.0 and 15.0, and 1 / (0.1 + 0.0667)
// gives 6.0. It returns 0 when either order has no odds, which also keeps a zero out of the
// divisions.
double OddsOutputRace::SyntheticUmatan(int p, int q) const {
  if (!IsHorse(p) || !IsHorse(q) || p == q) return 0;
  const int32_t pq = odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(p, q))];
  const int32_t qp = odds.UmatanOdds[static_cast<size_t>(UmatanPairIndex(q, p))];
  if (pq <= 0 || qp <= 0) return 0;
  return 1.0 / (10.0 / pq + 10.0 / qp);
}

// Adds the win probabilities of three horses as a percentage. One invalid or unpriced horse makes
// it return false with *percent left as it was, so callers must test the result before using the
// value.
bool OddsOutputRace::WinShareSum(int a, int b, int c, double* percent) const {
  double sum = 0;
  for (const int h : {a, b, c}) {
    if (!IsHorse(h) || odds.TanOdds[static_cast<size_t>(h)] <= 0) return false;
    sum += CalcWinProbability(odds, h);
  }
  *percent = sum * 100.0;
  return true;
}

std::string OddsOutputRace::Sep() const { return OutFlagOn(odds_out_flag::kCsvForExcel) ? "\t" : ","; }

// The layout test is needed besides the odd test, since 9 is odd but no layout.
bool IsOddsCsvOutput(int tag) { return IsOddsLayoutTag(tag) && tag % 2 == 1; }

bool OddsOutputLoaded(const OddsScreen& s, int tag) {
  // An unknown Tag has to be turned away here: OddsOutputNeeds gives 0 for it, and the comparison
  // below would then count it as loaded.
  if (s.Odds == nullptr || !IsOddsLayoutTag(tag)) return false;
  const uint8_t needs = OddsOutputNeeds(s, tag);
  // Compares with the whole mask, because a matrix may need two groups and a non-zero test would
  // accept just one of them.
  return (s.Odds->OddsFlags & needs) == needs;
}

std::string OddsOutputNotLoadedText(int tag) {
  const char8_t* bets = u8"";
  switch (tag) {
    case kOutMatrixText: case kOutMatrixCsv: bets = u8"単勝・馬連"; break;
    case kOutUmatanMatrixText: case kOutUmatanMatrixCsv: bets = u8"単勝・馬単"; break;
    case kOutTanText: case kOutTanCsv: bets = u8"単勝"; break;
    case kOutWakurenText: case kOutWakurenCsv: bets = u8"枠連"; break;
    case kOutUmarenText: case kOutUmarenCsv: bets = u8"馬連"; break;
    case kOutUmatanText: case kOutUmatanCsv: bets = u8"馬単"; break;
    case kOutSanrenpukuText: case kOutSanrenpukuCsv: bets = u8"３連複"; break;
    case kOutSanrentanText: case kOutSanrentanCsv: bets = u8"３連単"; break;
    default: break;
  }
  return detail::SjisFromU8(bets) + SJ(u8"のオッズデータが読み込まれていないため、出力できません");
}

bool WriteOddsOutput(OddsScreen& s, int tag, OutputTextFile& file) {
  if (!OddsOutputLoaded(s, tag)) return false;
  // Built only after the check above, as its constructor reads through s.Odds.
  OddsOutputRace race(s);
  const bool tab = OutFlagOn(odds_out_flag::kCsvForExcel);
  switch (tag) {
    case kOutMatrixText: WriteMatrixText(race, false, file); break;
    case kOutUmatanMatrixText: WriteMatrixText(race, true, file); break;
    case kOutMatrixCsv:
    case kOutUmatanMatrixCsv: {
      OddsOrder columns = s.NinkiOrder;
      const bool exacta = tag == kOutUmatanMatrixCsv;
      WriteOddsMatrixCsv(s.RaceKey, *s.Odds, columns, exacta ? s.UmatanPartners : s.UmarenPartners, tab, exacta,
                         file);
      break;
    }
    case kOutTanText: WriteTanText(race, file); break;
    case kOutTanCsv: WriteTanCsv(race, file); break;
    case kOutWakurenText: WriteWakurenText(race, file); break;
    case kOutWakurenCsv: WriteWakurenCsv(race, file); break;
    case kOutUmarenText: WriteUmarenText(race, file); break;
    case kOutUmarenCsv: WriteUmarenCsv(race, file); break;
    case kOutUmatanText: WriteUmatanText(race, file); break;
    case kOutUmatanCsv: WriteUmatanCsv(race, file); break;
    case kOutSanrenpukuText: WriteSanrenpukuText(race, file); break;
    case kOutSanrentanText: WriteSanrentanText(race, file); break;
    case kOutSanrenpukuCsv: {
      // The writer works on a copy, so the window's own combination list keeps its content and
      // order.
      std::vector<std::string> list = s.ComboLists[kComboSanrenpuku];
      WriteTrioTable(s.RaceKey, *s.Odds, list, tab, s.DispMode, file, s.NameList);
      break;
    }
    case kOutSanrentanCsv: {
      std::vector<std::string> list = s.ComboLists[kComboSanrentan];
      WriteTrifectaTable(s.RaceKey, *s.Odds, list, tab, s.DispMode, file, s.NameList);
      break;
    }
    default: return false;
  }
  return true;
}

std::string OddsTextOutputName(const OddsScreen& s, int tag) {
  // Without a long enough race key and a four-character month and day there is no name to build,
  // and the dialog starts with an empty one.
  if (s.RaceKey.size() < 8 || s.RaceMonthDay.size() != 4) return {};
  return AddBackslash(Vlm().TextOutDir) + "OT" + PartText(s.RaceKey, race_key::Year2) +
         s.RaceMonthDay + PartText(s.RaceKey, race_key::Place) +
         PartText(s.RaceKey, race_key::RaceNum) + (IsOddsCsvOutput(tag) ? ".CSV" : ".TXT");
}

bool RunOddsTextOutput(OddsScreen& s, int tag) {
  if (!IsOddsLayoutTag(tag)) return false;
  // Checked before the file is chosen and opened, so an existing file is
  // never emptied for a layout that has nothing to write.
  if (!OddsOutputLoaded(s, tag)) {
    Vlm().messenger().Show(OddsOutputNotLoadedText(tag), MessageKind::kWarning);
    return false;
  }
  const std::string initial = OddsTextOutputName(s, tag);
  const std::string name = IsOddsCsvOutput(tag)
                               ? SelectCsvOutputFile(SJ(u8"CSV形式出力ファイル名の指定"), initial)
                               : SelectTextOutputFile(SJ(u8"整形テキスト形式出力ファイル名の指定"), initial);
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 1)) return false;
  WriteOddsOutput(s, tag, file);
  // The file must be closed before the clipboard step, which reads it back by name. A failed close
  // makes the whole run fail.
  if (!file.Close()) return false;
  if (OutFlagOn(odds_out_flag::kClipboardCopy)) {
    std::string text;
    // The text comes from the file, so after an append it includes what was there before. If it
    // can't be read, the clipboard is left alone and the output still counts as done.
    if (LoadTextFile(name, &text)) CopyToClipboard(text);
  }
  return true;
}

// The name holds no racecourse or race number, so the races of one date are offered the same file
// and can be gathered in it. A race key under four characters drops the year from the name.
std::string OwnOddsCsvDefaultName(const OddsScreen& s) {
  const TVLM& v = Vlm();
  const std::string folder = v.CsvOutputDir.empty() ? v.HyDataDir : v.CsvOutputDir;
  const std::string year =
      s.RaceKey.size() >= 4 ? PartText(s.RaceKey, race_key::Year2) : std::string();
  return AddBackslash(folder) + "OD" + year + s.RaceMonthDay + ".CSV";
}

bool RunOwnOddsCsv(OddsScreen& s) {
  // Needs the win group alone. The Tag passed below serves only to pick the win wording of the
  // message.
  if (s.Odds == nullptr || (s.Odds->OddsFlags & kOddsTanFukuWaku) == 0) {
    Vlm().messenger().Show(OddsOutputNotLoadedText(kOutTanCsv), MessageKind::kWarning);
    return false;
  }
  const std::string name = SelectTextOutputFile(SJ(u8"オッズCSV形式出力ファイル名の指定"), OwnOddsCsvDefaultName(s));
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(WriteOddsCsvRace(s.RaceKey, s.NameList, *s.Odds));
  return file.Close();
}

}  // namespace zelq
