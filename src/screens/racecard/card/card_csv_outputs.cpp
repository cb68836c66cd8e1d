// The race card's CSV outputs (kinds 2, 6-11, 13 and 40).
#include "screens/racecard/card/card_csv_outputs.h"

#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/csv_fields.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/item_strings.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/output_item_sets.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/text_trim.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_output.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_past_run_item_parts.h"
#include "screens/racecard/card/card_past_run_items.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/race_row_fields.h"
#include "store/run_csv_line.h"
#include "store/run_items_csv.h"
#include "userdata/external_index_format.h"
#include "userdata/run_item_services.h"

namespace zelq {

namespace {

// Card CSV lines have this many groups of five fields. Runners with fewer runs get empty groups,
// so the column count stays fixed.
constexpr int kCsvPastRuns = 7;
constexpr int kAdenLongIdFlag = 9;      // ADEN WindowFlag: long race ids in the analysis CSV
// Upper bound handed to ItemsOn when the user's item setting is expanded into item numbers.
constexpr size_t kMaxUserItems = 999;

// Only statuses 1 to 3 have their figures written. Callers test this after EnsureRunLoaded, and a
// run that fails still uses up its place in the line.
bool CsvRunUsable(const OS_UD& run) { return run.OSStatus >= 1 && run.OSStatus <= 3; }

// The runner's short key: the race key and its 1-based place on the card.
std::string CsvRunnerKey(const RaceCard& card, int row) {
  // The place is padded to two digits, so row 5 appends "05". It is the row on the card, not the
  // horse number; the analysis CSV builds its key from OUUmaban instead.
  return card.header.raceKey + StrFormat("%2.2d", row);
}

// A person without a code gives an empty field, even if a name is stored.
std::string CsvPersonName(const KCRecord& person) {
  return person.KCCode > 0 ? StripSpacesIfOpt(TrimBlanks(person.KCName.view()), 8) : std::string();
}

// Unlike CsvPersonName this does not look at the code, so a jockey name stored without one is
// still written.
std::string CsvJockeyName(const O_UD& r) { return StripSpacesIfOpt(TrimBlanks(r.OUKisi.KCName.view()), 8); }

// The finishing position, abnormality code and popularity of runner `row`
// from the runner index entries; 0 where the entries do not hold them.
struct IndexFigures {
  // 0 doubles as "not held", which is what lets CardCsv fall back to the runner row's own position
  // and popularity.
  int position = 0, abnormality = 0, popularity = 0;
};

// The entries are fixed-width records laid end to end in row order, so row 3 starts at twice the
// unit length.
IndexFigures IndexFiguresOf(std::string_view entries, int row) {
  IndexFigures f;
  const size_t unit = race_row::kIdxRunner.unit;
  const size_t at = static_cast<size_t>(row - 1) * unit;
  // An entry that would run past the end is not read at all. This also covers the empty string
  // that CardCsv passes for cards of other kinds, where all three figures stay 0.
  if (at + unit > entries.size()) return f;
  const std::string_view e = entries.substr(at, unit);
  f.position = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.kakutei, 2));
  f.abnormality = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.ijyo, 1));
  f.popularity = StrToIntZ(race_row::Field(e, race_row::kIdxRunner.ninki, 2));
  return f;
}

// The run as the all-runs lines write it: the runner's horse and trainer
// copied in (the run rows of the card keep their own).
OS_UD CsvRunOfRunner(const O_UD& r, const OS_UD& run) {
  // Works on a copy, so the overwritten horse and trainer never reach the card's own run rows.
  OS_UD copy = run;
  copy.OSUma = r.OUIndex;
  copy.OSChok = r.OUChok;
  return copy;
}

// Gives the four bytes that follow the first two of the first race mark, or an empty field when no
// mark is present.
std::string CsvRaceMark1(const OS_UD& run) {
  const std::string_view m = run.OSRaceMark[0].view();
  return RaceMarkPresent(m) ? std::string(m.substr(2, 4)) : std::string();
}

// The number of a VLX cell; a cell in brackets gives the number inside.
int VlxCellNumber(std::string_view cell) {
  // "(12)" is cut to "12)" and then, at the closing bracket, to "12", giving 12. Without a closing
  // bracket, up to four characters after the opening one are used.
  if (!cell.empty() && cell[0] == '(') {
    cell = cell.substr(1, 4);
    const size_t close = cell.find(')');
    if (close != std::string_view::npos) cell = cell.substr(0, close);
  }
  return StrToIntZ(TrimView(cell));
}

// The name is converted and cut to its width before quoting, so the limits apply to the text and
// the quotes come on top.
std::string CsvOwnerField(std::string_view name) {
  return QuoteCsvField(FitUmaName18(ZenkakuFieldText(name, 70)));
}

std::string CsvPedigreeField(std::string_view name) {
  return QuoteCsvField(TrimBlanks(ZenkakuToHankakuN(name, 36)));
}

}  // namespace

// Writes one line per runner: the id, nine race and runner figures, then the past-run groups.
// Figures from the index entries win over the row's own values when they are not 0.
std::string CardCsv(RaceCard& card) {
  const Denma& h = card.header;
  std::string entries;
  // The runner count is part of the record number requested. Other card kinds skip the read and so
  // use the runner rows' values.
  if (card.kind == kCardNormal) entries = Vlm().GetJraRaceData(h.raceKey, 300 + card.runnerCount);
  std::string out;
  const int n = static_cast<int>(card.runners.size());
  for (int row = 1; row <= n; ++row) {
    O_UD& r = card.runners[row - 1];
    const IndexFigures f = IndexFiguresOf(entries, row);
    // Position and popularity have a fallback in the runner row; the abnormality code has none and
    // is written as 0 when the entries lack it.
    const int position = f.position != 0 ? f.position : r.OUChakujun;
    const int popularity = f.popularity != 0 ? f.popularity : r.OUNinki;
    std::string line = RaceIdForCsv(CsvRunnerKey(card, row));
    // The mask 0x0B keeps bits 0, 1 and 3 of the course flags, so 0x0F is written as 11. The past
    // runs below keep just bits 0 and 1.
    line += StrFormat(",%3d,%4d,%3d,%3d,%3d,%3d,%3d,%3d,%3d,", h.classCode, h.distance,
                      h.courseFlags & 0x0B, card.runnerCount, r.OUEntryValue, r.OUKankaku, position,
                      f.abnormality, popularity);
    size_t i = 0;
    for (int group = 0; group < kCsvPastRuns; ++group) {
      // The index moves on only when a run is taken. At the end entry it stays put, so the
      // remaining groups all come out empty.
      OS_UD* run = i < r.OURuns.size() && !IsEndEntry(r.OURuns[i]) ? &r.OURuns[i++] : nullptr;
      // Loading comes before the status test and the figures, because both are read from the run
      // row itself.
      if (run != nullptr) EnsureRunLoaded(card, r, *run);
      if (run != nullptr && CsvRunUsable(*run)) {
        line += StrFormat("%3d,%4d,%3d,%3d,%3d,", run->OSClass, run->OSKyori, run->OSCourseFlags & 3,
                          run->OSKankaku, run->OSHoseiTime);
      } else {
        // Five commas stand for five empty fields, matching the five values of a filled group. An
        // unusable run in the middle leaves a gap here; later runs do not move up.
        line += ",,,,,";
      }
    }
    AddLine(out, line);
  }
  return out;
}

// Walks each runner's runs up to the end entry and writes one line per run. Variants 0 to 3 share
// a basic line and differ in the pedigree and odds columns; variant 34 builds its line entirely
// from the user's items.
std::string AllRunsCsv(RaceCard& card, int variant) {
  std::string items;
  if (variant == 34) {
    const std::string& setting = Shared().Seiseki.SeiOutSeFieldFlag;
    for (int item : ItemsOn(setting.empty() ? std::string(kKaisaiSeiCsvItemsDefault) : setting,
                            static_cast<int>(kMaxUserItems))) {
      // The item list is a byte string with one item number per char, hence the cap at 255.
      items += static_cast<char>(item <= 255 ? item : 255);  // beyond the items: an empty field
    }
    // Leaves before BeginProgress, so no progress display is opened that would need closing.
    if (items.empty()) return {};
  }
  // One services object serves all the lines; UmaRunItemsCsv receives its address, so it is
  // declared outside the loops.
  UserRunItemServices services;
  std::string out;
  const int n = static_cast<int>(card.runners.size());
  Shared().BeginProgress(n);
  for (int row = 1; row <= n; ++row) {
    Shared().SetProgressPosition(row);
    O_UD& r = card.runners[row - 1];
    for (OS_UD& run : r.OURuns) {
      // The end entry closes the list; whatever the vector holds after it is not output.
      if (IsEndEntry(run)) break;
      EnsureRunLoaded(card, r, run);
      // The copy is taken after loading, as it would otherwise miss what EnsureRunLoaded fills in.
      const OS_UD line = CsvRunOfRunner(r, run);
      if (variant == 34) {
        // The key is that of the past run's race, not of the card's race. Two records of that race
        // are fetched, the second chosen by the run's own field size, OSTorokuTosu.
        const std::string key = RunRaceKey(line);
        AddLine(out, UmaRunItemsCsv(Vlm().GetJraRaceData(key, 0),
                                    Vlm().GetJraRaceData(key, 100 + line.OSTorokuTosu), items, line,
                                    static_cast<int>(items.size()), &services));
        continue;
      }
      std::string text = UmaRunCsvLine(line);
      if (variant == 1 || variant == 3) {
        text += ',';
        text += UmaRowPedigreeCsv(r);
      }
      // Variants 0 and 1 write an empty field here, so the mark and OSPci columns after it do not
      // shift when the odds are left out.
      text += variant >= 2 ? StrFormat(",%7.1f", line.OSTanOdds) : std::string(",");
      text += ',';
      text += line.OSUmaMark[0].view();
      text += ',';
      text += CsvRaceMark1(line);
      // OSPci is stored in tenths: 523 is written as 52.3.
      text += StrFormat(",%4.1f", line.OSPci / 10.0);
      AddLine(out, text);
    }
  }
  Shared().EndProgress();
  return out;
}

// Each line is a fixed list of columns joined by commas. Variant 1 appends the VLX cells, two best
// corrected times and, depending on a card flag, the external index.
std::string AnalysisCsv(RaceCard& card, int variant) {
  const Denma& h = card.header;
  CardTextSources& src = CurrentCardTextSources();
  const bool jump = (h.courseFlags & kCourseJump) != 0;
  const bool longId = Shared().Aden.WindowFlag.IsOn(kAdenLongIdFlag);
  const bool withIndex = Shared().DenmaMain.WindowFlag.IsOn(card_flag::kExtIndexShown);
  std::string out;
  const int n = static_cast<int>(card.runners.size());
  for (int row = 1; row <= n; ++row) {
    O_UD& r = card.runners[row - 1];
    const std::string_view key = r.OUIndex.UXCode.view();
    // A runner without past runs keeps 0 in both columns.
    int lastPopularity = 0, lastPosition = 0;
    if (!r.OURuns.empty() && !IsEndEntry(r.OURuns[0])) {
      EnsureRunLoaded(card, r, r.OURuns[0]);
      lastPopularity = r.OURuns[0].OSNinki;
      lastPosition = r.OURuns[0].OSKakutei;
    }
    const std::string_view area = ShozokuMark(r.OUChok.KCArea);
    // Keyed by horse number rather than by row, so the id follows OUUmaban even where the two
    // differ.
    const std::string runnerKey = h.raceKey + StrFormat("%2.2d", r.OUUmaban);
    const std::string raceId =
        RaceIdForCsv(longId ? RaceKeyToRaceId(runnerKey, h.month + h.dayOfMonth) : runnerKey);
    // The order here is the column order of the file, so a new column in the middle moves all
    // later ones. Ages are reckoned for the year of the card's race. Amounts are divided by 10 and
    // lose the remainder: with OUHonsho 50000 and OUHonshoJ 12000 a jump race shows 1200, any
    // other race 3800.
    const std::vector<std::string> fields = {
        h.Date6(),
        PlaceName(h.place),
        std::to_string(StrToIntZ(h.raceNo)),
        StrFormat("%2d", r.OUUmaban),
        FitBytes(h.shortName, 12),
        std::string(SurfaceLetter(h.courseFlags)),
        StrFormat("%4d", h.distance),
        RunnerNameText(r),
        std::string(SexName(r.OUSex)),
        std::to_string(UmaAgeAtYear(key, h.year)),
        CsvPersonName(r.OUKisi),
        StrFormat("%4.1f", r.OUFutan / 10.0),
        CsvPersonName(r.OUChok),
        std::string(area.size() >= 3 ? area.substr(1, 2) : area),
        CsvOwnerField(r.OUOwnrName),
        CsvOwnerField(r.OUBrdrName),
        CsvPedigreeField(r.OUFName.view()),
        CsvPedigreeField(r.OUMName.view()),
        UmaIdForCsv(key),
        std::to_string(CodeCharToInt(h.day)),
        CsvPedigreeField(r.OUMFName.view()),
        std::string(CoatColorName(r.OUKeiro)),
        StrFormat("%1d", r.OUWakuban),
        std::to_string(r.OUKankaku),
        std::to_string(lastPopularity),
        std::to_string(lastPosition),
        std::to_string(card.runnerCount),
        StrFormat("%6d", r.OUShutoku / 10),
        StrFormat("%6d", (jump ? r.OUHonshoJ : r.OUHonsho - r.OUHonshoJ) / 10),
        StrFormat("%2d", r.OUNinki),
        StrFormat("%6.1f", r.OUTanOdds),
        std::to_string(r.OUChakujun),
        raceId,
    };
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) line += ',';
      line += fields[i];
    }
    if (variant == 1) {
      const std::array<std::string, 7> cells = src.VlxCells(card, row);
      // Skips the first character of cell 0 and takes up to three after it; a cell of one
      // character or none gives a blank column.
      const std::string zi = cells[0].size() > 1 ? cells[0].substr(1, 3) : std::string();
      line += StrFormat(",%-3s,", zi.c_str());
      // Cells 1 to 5 go through VlxCellNumber, so brackets are lost and "(12)" appears as 12.
      // Every piece ends in a comma, which is why the corrected times below start without one.
      for (int c = 1; c <= 5; ++c) line += StrFormat("%3d,", VlxCellNumber(cells[static_cast<size_t>(c)]));
      line += StrFormat("%-2s,", cells[6].c_str());
      // Has to come before the OUHoseiMax values are read from the same runner on the next line.
      CalcBestHoseiTimes(card, row);
      line += StrFormat("%3d,%3d", r.OUHoseiMax[kHoseiTurf7], r.OUHoseiMax[kHoseiOther7]);
      if (withIndex) {
        // A runner counts as having an index when it has a rank or a value of at least -999996.
        // Rank 0 with -999997 gives two empty fields, which keeps the columns aligned. With the
        // flag off, both columns are missing from every line.
        if (r.OUIndexRank != 0 || r.OUIndexValue >= -999996) {
          line += ',';
          line += FormatExtIndexValue(r.OUIndexValue, src.ExtIndexType(card), 0);
          line += StrFormat(",%1d", r.OUIndexRank);
        } else {
          line += ",,";
        }
      }
    }
    AddLine(out, line);
  }
  return out;
}

std::string FinishCountCsv(RaceCard& card) {
  const Denma& h = card.header;
  CardTextSources& src = CurrentCardTextSources();
  // The race columns are the same for all runners, so they are built once and put in front of each
  // line.
  const std::string prefix = RaceIdForCsv(h.raceKey) + "," + h.Date6() + "," +
                             StrFormat("%1d,%1d,", h.courseFlags, h.distance) +
                             StrFormat("%1d,%1d,", h.classCode, h.raceKind) +
                             StrFormat("%1d,", h.weightType) + StrFormat("%1d,", card.runnerCount);
  std::string out;
  const int n = static_cast<int>(card.runners.size());
  Shared().BeginProgress(n);
  for (int row = 1; row <= n; ++row) {
    Shared().SetProgressPosition(row);
    const O_UD& r = card.runners[row - 1];
    std::string line = prefix + StrFormat("%1d,%1d,", r.OUUmaban, r.OUWakuban) + RunnerNameText(r) +
                       "," + std::string(SexName(r.OUSex)) + "," +
                       std::to_string(UmaAgeAtYear(r.OUIndex.UXCode.view(), h.year)) + "," +
                       CsvJockeyName(r) + ",";
    // Each count brings its own trailing comma, so the finished line ends with one.
    for (int i = 0; i < 8; ++i) line += StrFormat("%1d,", r.OUDosu[static_cast<size_t>(i)]);
    // Runs through the category constants by value, so those between kFinishSameJockey and
    // kFinishSameClass must stay consecutive and their order sets the column order.
    for (int category = kFinishSameJockey; category <= kFinishSameClass; ++category) {
      for (uint16_t count : src.RunnerFinishCounts(card, row, category)) line += StrFormat("%1d,", count);
    }
    AddLine(out, line);
  }
  Shared().EndProgress();
  return out;
}

// The developer's VLX working lines (kind 51) and corrected times of the
// last five runs (kind 52); nothing outside developer mode or for a jump race.
std::string VlxDevCsv(RaceCard& card, bool runs) {
  const Denma& h = card.header;
  if (!Shared().DeveloperMode || (h.courseFlags & kCourseJump) != 0) return {};
  std::string out;
  const int n = static_cast<int>(card.runners.size());
  for (int row = 1; row <= n; ++row) {
    O_UD& r = card.runners[row - 1];
    std::string line = h.RaceId() + StrFormat(",%1d,%1d,", r.OUUmaban, r.OUWakuban) + RunnerNameText(r) + "," +
                       CsvJockeyName(r);
    if (!runs) {
      std::array<std::string, 11> cell;
      // All eleven cells are fetched by index; the columns below use cells 0 to 6 and
      // kVlxCodeCell.
      for (int c = 0; c <= 10; ++c) cell[static_cast<size_t>(c)] = VlxCell(card, row, c);
      // The best recent corrected time, the four distance bands, the ZI.
      line += StrFormat(",%1d", VlxCellNumber(cell[1]));
      for (int c = 2; c <= 5; ++c) line += StrFormat(",%1d", VlxCellNumber(cell[static_cast<size_t>(c)]));
      const std::string zi = cell[0].size() > 1 ? std::string(TrimView(cell[0].substr(1, 3))) : std::string();
      line += "," + zi;
      // The star may stand anywhere in cell 0, while the next column needs cell 6 to match exactly
      // after trimming. Without a match the field is empty, so the column remains.
      line += "," + (cell[0].find(SJ(u8"★")) != std::string::npos ? SJ(u8"★") : std::string());
      line += "," + (TrimView(cell[6]) == SJ(u8"逃") ? SJ(u8"逃") : std::string());
      line += "," + std::string(TrimView(cell[kVlxCodeCell]));
    } else {
      size_t i = 0;
      for (int k = 0; k < 5; ++k) {
        // Takes runs in order and stops advancing at the end entry, as in CardCsv, but for five
        // runs.
        OS_UD* run = i < r.OURuns.size() && !IsEndEntry(r.OURuns[i]) ? &r.OURuns[i++] : nullptr;
        if (run != nullptr) EnsureRunLoaded(card, r, *run);
        if (run != nullptr && CsvRunUsable(*run)) {
          line += "," + RaceIdForCsv(RunRaceKey(*run)) + StrFormat(",%1d", run->OSHoseiTime);
        } else {
          line += ",0";
        }
      }
    }
    AddLine(out, line);
  }
  return out;
}

std::string CardCsvText(RaceCard& card, int kind) {
  switch (kind) {
    case kCardOutCsv: return CardCsv(card);
    case kCardOutAllRunsCsv0: case kCardOutAllRunsCsv1: case kCardOutAllRunsCsv2:
    // Kinds 6 to 9 map onto variants 0 to 3, so kind 8 asks for variant 2. This relies on the four
    // constants staying consecutive from 6.
    case kCardOutAllRunsCsv3: return AllRunsCsv(card, kind - 6);
    case kCardOutAllRunsCsvUser: return AllRunsCsv(card, 34);
    case kCardOutAnalysisCsv: return AnalysisCsv(card, 0);
    case kCardOutAnalysisVlxCsv: return AnalysisCsv(card, 1);
    case kCardOutDosuCsv: return FinishCountCsv(card);
    case kCardOutVlxDevCsv: return VlxDevCsv(card, false);
    case kCardOutVlaDevCsv: return VlxDevCsv(card, true);
    default: return {};
  }
}

}  // namespace zelq
