/*
 * Turns a race memo and its tickets into code page 932 text, appended line by line to the caller's
 * string. WriteRaceFoCsv is the one entry that fetches its own data: it reads the stored line,
 * parses and tallies it, then hands it to WriteFoCsv, which builds each row with FoCsvLine. The
 * writers that take a filter put each ticket through OutputPasses, while the WARS line makes the
 * same checks itself without a filter. Throughout, amounts are held in units of 100 yen and odds
 * in tenths, so they are scaled only when printed.
 */
#include "bets/bet_outputs.h"

#include <algorithm>

#include "bets/judgement.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/code_chars.h"
#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"
#include "intake/odds/sale_rules.h"

namespace zelq {
bool OutputPasses(const TFoData& fo, int filter) {
  if (fo.Horse1 == 0 || IsStruckOut(fo)) return false;
  if (filter == 1) return (fo.Flags & kFoFilter1) != 0;
  if (filter == 2) return (fo.Flags & kFoFilter2) != 0;
  return true;
}

namespace {

void OutLine(std::string* out, std::string_view line) {
  out->append(line);
  out->append("\r\n");
}

// A key too short for the two digits gives 0 instead of letting substr start past its end. In
// "05240811", offset 0 gives the racecourse 5, offset 2 the year 24 and offset 6 the race 11.
int OutKeyNumber(std::string_view key, size_t at) {
  return key.size() >= at + 2 ? StrToIntZ(key.substr(at, 2)) : 0;
}

// The meeting and its day take one character each, so a tenth day is stored as "A" and read back
// here as 10.
int OutKeyDigit(std::string_view key, size_t at) { return key.size() > at ? Base36Digit(key[at]) : 0; }

// Each label fills 9 bytes in code page 932, the width of the blanks WritePatBetText prints when a
// type repeats. The index is not checked: the type must be 0 to 7.
const std::string& PatTypeLabel(int type) {
  static const std::string labels[8] = {SJ(u8"単勝     "), SJ(u8"複勝     "), SJ(u8"枠連     "), SJ(u8"馬連     "),
                                        SJ(u8"ワイド   "), SJ(u8"馬単     "), SJ(u8"３連複   "), SJ(u8"３連単   ")};
  return labels[type];
}

// The comparisons rely on the codes being ordered by number of horses: win and place, then the
// pairs, then the triples. One horse is padded to five characters, as wide as a pair like "07-12".
std::string PatCombination(const TFoData& fo) {
  if (fo.BetType <= kFoPlace) return StrFormat("%2.2d   ", fo.Horse1);
  if (fo.BetType <= kFoExacta) return StrFormat("%2.2d-%2.2d", fo.Horse1, fo.Horse2);
  return StrFormat("%2.2d-%2.2d-%2.2d", fo.Horse1, fo.Horse2, fo.Horse3);
}

// One-horse and two-horse forms all take five bytes, such as "単07 ", "枠3-5" and "07-12", so they
// line up. The separator tells the pair types apart, as no type label is printed beside them: "-"
// quinella, "w" wide, ">" exacta.
std::string ListCombination(const TFoData& fo) {
  const int a = fo.Horse1, b = fo.Horse2, c = fo.Horse3;
  switch (fo.BetType) {
    case kFoWin: return SJ(u8"単") + StrFormat("%2.2d ", a);
    case kFoPlace: return SJ(u8"複") + StrFormat("%2.2d ", a);
    case kFoBracket: return SJ(u8"枠") + StrFormat("%1d-%1d", a, b);
    case kFoQuinella: return StrFormat("%2.2d-%2.2d", a, b);
    case kFoWide: return StrFormat("%2.2dw%2.2d", a, b);
    case kFoExacta: return StrFormat("%2.2d>%2.2d", a, b);
    case kFoTrio: return StrFormat("%2.2d-%2.2d-%2.2d", a, b, c);
    default: return StrFormat("%2.2d>%2.2d>%2.2d", a, b, c);
  }
}

std::string OutRaceIdForCsv(const TPmemData& memo) {
  return RaceIdForCsv(RaceKeyToRaceId(memo.RaceKey, memo.Month + memo.Day));
}

// Each horse brings its own leading comma, so several columns can be appended to a finished line
// and an empty column adds nothing: horses 2 and 5 give ",2,5". Marks beyond the race's runners
// are left out.
std::string CsvColumnHorses(std::string_view spec, int column, int runners) {
  std::string out;
  for (int h = 1; h <= runners && h <= kFoMaxHorse; ++h) {
    if (!MultiColumnHas(spec, column, h)) continue;
    out.push_back(',');
    out += std::to_string(h);
  }
  return out;
}

// Must walk the same range as CsvColumnHorses, because the counts in the CSV line tell how its
// flat horse list divides into columns.
int CsvColumnCount(std::string_view spec, int column, int runners) {
  int n = 0;
  for (int h = 1; h <= runners && h <= kFoMaxHorse; ++h) n += MultiColumnHas(spec, column, h) ? 1 : 0;
  return n;
}

}  // namespace

// The heading goes out before any ticket is tested. When none passes, the result is false but
// `out` has already gained a sheet with a total of 0.
bool WritePatBetText(const TPmemData& memo, const TFoList& list, int filter, std::string* out) {
  if (memo.Stake == 0 || list.empty()) return false;
  const std::string rule = " " + std::string(36, '=');
  OutLine(out, "");
  OutLine(out, rule);
  OutLine(out, StrFormat("    %4s %2.2d", PlaceName(OutKeyNumber(memo.RaceKey, 0)).c_str(),
                         OutKeyNumber(memo.RaceKey, 2)) +
                   SJ(u8"年 ") + StrFormat("%2d", StrToIntZ(memo.Month)) + SJ(u8"月 ") +
                   StrFormat("%2d", StrToIntZ(memo.Day)) + SJ(u8"日  ") +
                   StrFormat("%1d", OutKeyDigit(memo.RaceKey, 4)) + SJ(u8"回  ") +
                   StrFormat("%1d", OutKeyDigit(memo.RaceKey, 5)) + SJ(u8"日"));
  OutLine(out, rule);
  OutLine(out, "");
  bool any = false;
  int64_t total = 0;
  // One pass over the list per type groups the tickets by type and keeps the list's order within
  // each. Multi tickets have codes above kFoTrifecta and so never appear on this sheet.
  for (int type = 0; type <= kFoTrifecta; ++type) {
    bool firstOfType = true;
    for (const auto& p : list) {
      const TFoData& fo = *p;
      if (fo.BetType != type || fo.Amount <= 0 || !OutputPasses(fo, filter)) continue;
      // Only the first ticket line carries the race number; later ones get six blanks, the width
      // of " 11R  ", to keep the columns aligned.
      const std::string race = any ? std::string(6, ' ') : StrFormat(" %2dR  ", OutKeyNumber(memo.RaceKey, 6));
      const std::string label = firstOfType ? PatTypeLabel(type) : std::string(9, ' ');
      // Odds10 of 125 prints as 12.5 and an Amount of 3 as 300 yen. The cast comes before the
      // multiplication so that the product is formed in 64 bits.
      OutLine(out, race + label + PatCombination(fo) + StrFormat(" %8.1f %7lld", fo.Odds10 / 10.0,
                                                                 static_cast<long long>(fo.Amount) * 100));
      total += static_cast<int64_t>(fo.Amount) * 100;
      any = true;
      firstOfType = false;
    }
  }
  OutLine(out, rule);
  OutLine(out, SJ(u8"      合計                  ") + StrFormat("%9lld", static_cast<long long>(total)));
  OutLine(out, "");
  return any;
}

void WriteFoListText(const TPmemData& memo, const TFoList& list, int filter, std::string* out,
                     std::string_view title, int columnMode) {
  bool odds = false, amounts = false;
  // The scan ignores the filter, so which columns are shown does not change between filtered lists
  // of the same race.
  if (columnMode == 0) {
    for (const auto& p : list) {
      if (p->Horse1 == 0) continue;
      odds = odds || p->Odds10 > 0;
      amounts = amounts || p->Amount > 0;
    }
  } else {
    amounts = columnMode == 1 || columnMode == 4;
    odds = columnMode == 2 || columnMode == 4;
  }
  std::string key = memo.RaceKey;
  // tolower takes an unsigned char value, hence the casts. A meeting day stored as "A" shows as
  // "a" in the heading.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string header = "--------" + SJ(u8"【") + PlaceName(OutKeyNumber(memo.RaceKey, 0)) +
                       ZenkakuNum2(OutKeyNumber(memo.RaceKey, 6)) + SJ(u8"Ｒ】 ") +
                       StrFormat("%4.4d.%2d.%2d  ", FullYear(PartOf(memo.RaceKey, race_key::Year2)),
                                 StrToIntZ(memo.Month), StrToIntZ(memo.Day)) +
                       key;
  if (!title.empty()) header += SJ(u8" ◆") + std::string(title) + SJ(u8"◆");
  OutLine(out, header + " --------");
  std::string line;
  // `line` carries over from one type to the next, so a new bet type does not start a new line.
  for (int type = 0; type <= kFoTrifecta; ++type) {
    for (const auto& p : list) {
      const TFoData& fo = *p;
      if (fo.BetType != type || !OutputPasses(fo, filter)) continue;
      line += ListCombination(fo);
      if (odds) {
        // Odds are capped at 9999.0, and from 100.0 up they lose their decimal, which keeps the
        // column five characters wide: 456 prints " 45.6" and 1234 prints " 123".
        const int32_t o = std::min(fo.Odds10, 99990);
        line += o >= 1000 ? StrFormat(" %4d", o / 10) : StrFormat(" %4.1f", o / 10.0);
      }
      if (amounts) {
        // All three forms take five bytes. The limits are in units of 100 yen: 999 prints "[999]",
        // 1000 prints " 1000", and 10000 units, a million yen, become the word.
        if (fo.Amount >= 10000) {
          line += SJ(u8" 大量");
        } else if (fo.Amount < 1000) {
          line += StrFormat("[%3d]", fo.Amount);
        } else {
          line += StrFormat(" %4d", fo.Amount);
        }
      }
      // The length is tested after a whole ticket has been added, so a ticket is never split, and
      // a line may run past 70 bytes by part of one ticket.
      if (line.size() > 70) {
        OutLine(out, line);
        line.clear();
      } else {
        line += ' ';
      }
    }
  }
  if (!line.empty()) OutLine(out, line);
  OutLine(out, "");
}

std::string FoCsvLine(std::string_view raceId, const TFoData& fo, int runners, std::string_view odds, int64_t payout) {
  const std::string tail = std::string(1, AreaLetter(fo.Area)) + "," + QuoteCsvField(fo.Mark);
  // Codes up to 8 are single tickets, whose three number fields hold horses. A negative payout
  // leaves its field empty, which a reader can tell from a known payout of 0.
  if (fo.BetType <= 8) {
    const std::string pay = payout < 0 ? std::string(",,") : StrFormat(",%lld,", static_cast<long long>(payout));
    return std::string(raceId) +
           StrFormat(",%1d,%1d,%1d,%1d,%1d,%lld,", (fo.Flags & kFoRefunded) ? 1 : 0, fo.BetType, fo.Horse1, fo.Horse2,
                     fo.Horse3, static_cast<long long>(fo.Amount) * 100) +
           std::string(odds) + pay + tail;
  }
  // A multi row has no field for the multi flag, so the two axis trifectas carry it in their code.
  // The formation test below reads fo.BetType, which this does not change.
  int code = fo.BetType;
  if (MultiFlag(fo.MultiSpec) && code == kFoTrifectaAxis1) code = kFoCsvTrifectaAxis1Multi;
  if (MultiFlag(fo.MultiSpec) && code == kFoTrifectaAxis12) code = kFoCsvTrifectaAxis12Multi;
  const bool formation = fo.BetType == kFoTrioFormation || fo.BetType == kFoTrifectaFormation;
  // These two fields change meaning with the type: a formation gives the horse counts of columns 2
  // and 3, other types their axis horses. Formation 1 / 2,3 / 4,5,6 in a field of at least six
  // gives the counts 1,2,3 and ends in ",1,2,3,4,5,6".
  const int second = formation ? CsvColumnCount(fo.MultiSpec, 2, runners) : MultiAxis(fo.MultiSpec, 1);
  const int third = formation ? CsvColumnCount(fo.MultiSpec, 3, runners) : MultiAxis(fo.MultiSpec, 2);
  std::string horses = CsvColumnHorses(fo.MultiSpec, 1, runners);
  if (formation) horses += CsvColumnHorses(fo.MultiSpec, 2, runners) + CsvColumnHorses(fo.MultiSpec, 3, runners);
  return std::string(raceId) +
         StrFormat(",0,%1d,%1d,%1d,%1d,%lld,", code, CsvColumnCount(fo.MultiSpec, 1, runners), second, third,
                   static_cast<long long>(fo.Amount) * 100) +
         std::string(odds) + ",0," + tail + horses;
}

void WriteFoCsv(const TPmemData& memo, const TFoList& list, int filter, std::string* out) {
  const std::string id = OutRaceIdForCsv(memo);
  for (const auto& p : list) {
    const TFoData& fo = *p;
    if (!OutputPasses(fo, filter)) continue;
    const std::string odds = fo.Odds10 > 0 ? StrFormat("%3.1f", fo.Odds10 / 10.0) : std::string();
    // The payout stays unknown until the memo has a first finisher. `hit` is in units of 10 yen,
    // so 125 becomes 1250 yen per 100 staked.
    int64_t payout = -1;
    if (fo.BetType <= 8 && memo.Order[0] != 0) {
      int64_t hit = 0;
      HitTest(memo, fo.BetType, fo.Horse1, fo.Horse2, fo.Horse3, fo.MultiSpec, &hit);
      payout = hit * 10;
    }
    OutLine(out, FoCsvLine(id, fo, memo.RunnerCount, odds, payout));
  }
}

bool WriteRaceFoCsv(std::string_view raceIdOrTitle, std::string* out) {
  if (raceIdOrTitle == "TITLE") {
    OutLine(out, SJ(u8"レースID,返還フラグ,券種,\t目１,目２,目３,購入金額,オッズ,的中時の配当,\tエリア,マーク,一括購入目用馬番"));
    return true;
  }
  const std::string line = ReadPdCsvLine(raceIdOrTitle);
  if (line.empty()) return false;
  TPmemData memo;
  TFoList list;
  // Nothing is appended before the line has parsed, so a false result leaves `out` as it was.
  if (ParsePmemCsv(line, memo, list) != kPmemParsed) return false;
  TallyFoList(memo, list);
  WriteFoCsv(memo, list, 0, out);
  return true;
}

// A win on 7 and quinellas 3-7 and 3-12 in race 11 give "11R   7  3- 7  3-12". Only the first win
// ticket counts, and two blanks hold its place when there is none.
void WriteWarsRaceLine(const TPmemData& memo, const TFoList& list, std::string* out) {
  std::string line = StrFormat("%2dR  ", OutKeyNumber(memo.RaceKey, 6));
  std::string win = "  ";
  for (const auto& p : list) {
    if (p->BetType == kFoWin && p->Horse1 != 0 && !IsStruckOut(*p)) {
      win = StrFormat("%2d", p->Horse1);
      break;
    }
  }
  line += win;
  // The pairs are quinellas where the race sells them and brackets otherwise. Both forms are six
  // characters wide, and the line stops at six pairs.
  const bool quinella = IsUmarenSold(memo.RaceKey, memo.RunnerCount);
  int pairs = 0;
  for (const auto& p : list) {
    if (pairs >= 6) break;
    const TFoData& fo = *p;
    if (fo.Horse1 == 0 || IsStruckOut(fo) || fo.BetType != (quinella ? kFoQuinella : kFoBracket)) continue;
    line += quinella ? StrFormat(" %2d-%2d", fo.Horse1, fo.Horse2) : StrFormat("    %1d%1d", fo.Horse1, fo.Horse2);
    ++pairs;
  }
  OutLine(out, line);
}

}  // namespace zelq
