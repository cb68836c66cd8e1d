/*
 * Writes odds tables for the chosen races, either one CSV file per race or all of them together on
 * the clipboard. The matrix kinds order the partners and write a grid; the trio and trifecta kinds
 * write a list with the horse names. Both targets share one path, because a clipboard run writes
 * each race to the same work file, reads it back, appends it to a string and deletes it. The
 * clipboard is set once, after the loop, so a stop or failure leaves it alone.
 */
#include "screens/raceday/dden_odds_table_files.h"

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/course_flags.h"
#include "foundation/file_ops.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "intake/odds/odds_loader.h"
#include "screens/odds/odds_ranks.h"
#include "screens/odds/odds_tables.h"
#include "screens/raceday/dden_odds_day_files.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"

namespace zelq {
namespace {

// A zero-based byte offset, used directly with substr.
constexpr size_t kTableRunnerName = 40;  // 18 bytes of the card runner line

// An empty name marks a kind without a table, which OutputDayOddsTables takes as the sign to do
// nothing.
std::string TableOutputName(int kind) {
  switch (kind) {
    case kOddsTableTrio: return SJ(u8"３連複");
    case kOddsTableTrifecta: return SJ(u8"３連単");
    case kOddsTablePopularityMatrix: return SJ(u8"人気マトリクスCSV形式");
    case kOddsTableExactaMatrix: return SJ(u8"馬単マトリクスCSV形式");
    default: return {};
  }
}

// The folder of the table files with a trailing separator.
std::string TableOutputFolder() {
  // A blank setting falls back to the text output folder.
  TVLM& v = Vlm();
  const std::string folder(TrimView(v.CsvOutputDir2));
  return AddBackslash(folder.empty() ? v.TextOutDir : folder);
}

// The horse names of the race, name of horse n at n-1.
std::vector<std::string> TableRunnerNames(const RaceDay& day, int index) {
  std::vector<std::string> names;
  const int runners = day.RaceRows[static_cast<size_t>(index)].EntryCount;
  for (int n = 1; n <= runners; ++n) {
    const std::string line = day.GetRunnerLine(index, n);
    // The length check keeps substr from throwing on a short line. The horse then gets an empty
    // name but still takes its place, so later names stay at n - 1.
    const std::string name = kTableRunnerName < line.size() ? line.substr(kTableRunnerName, 18) : std::string();
    names.push_back(StripSpaces(name, 18));
  }
  return names;
}

// Opens the race's table file, replacing it without asking (the clipboard's
// work file is deleted first); false ends the run after the message.
bool OpenTableFile(const std::string& file, bool clipboard, OutputTextFile& out) {
  // The work file is reused for each race, so a leftover must not survive into the next one; for a
  // real target the folder is created if needed.
  if (clipboard) {
    DeleteFileForce(file);
  } else if (!ForceFolder(FolderPart(file))) {
    return false;
  }
  return OpenOutputTextFile(file, &out, kOutputReplaceSilently);
}

}  // namespace

// Builds the line of race details put above a table. Tabs serve the clipboard, where a spreadsheet
// splits them into cells, and commas serve the files.
std::string RaceHeaderCsvLine(const RaceTable& row, bool tab) {
  const std::string sep = tab ? "\t" : ",";
  std::string line = RaceIdForCsv(row.RaceId());
  line += sep + row.Month + SJ(u8"月");
  line += sep + row.Day + SJ(u8"日");
  // The place code is looked up with two digits, so 5 becomes "05".
  line += sep + PlaceCodeName(StrFormat("%2.2d", row.PlaceCode));
  line += sep + std::to_string(row.RaceNo) + "R";
  line += sep + row.ShortName;
  line += sep + row.PostTime + SJ(u8"発走");
  line += sep + std::to_string(row.EntryCount) + SJ(u8"頭");
  line += sep + TrackCodeName(row.TrackCode);
  line += sep + StrFormat("%4.4dm", row.Distance);
  return line;
}

void OutputDayOddsTables(TDden& menu, int tag) {
  // The tag holds two values: the remainder is the table kind and the quotient the target, 0 for
  // files and 1 for the clipboard. A higher quotient is refused below.
  const int kind = tag % kOddsTableClipboard;
  const bool clipboard = tag / kOddsTableClipboard == 1;
  const std::string name = TableOutputName(kind);
  if (name.empty() || tag / kOddsTableClipboard > 1) return;
  const std::string title = kind >= kOddsTableTrio ? name + SJ(u8"人気順CSV形式") : name;
  if (!SelectOutputRaces(menu, title + SJ(u8"・一括出力レースの選択"),
                         title + SJ(u8"を一括して出力するレースを選択して下さい"), kind + 4000)) {
    return;
  }
  TVLM& v = Vlm();
  const RaceDay& day = menu.Day;
  // The clipboard copy always carries the race line; files carry it only when the setting is 1.
  const bool headed = clipboard || v.OddsFile.OutRaceData == 1;
  const std::string work = TempFileName1();
  std::string collected;
  int processed = 0;
  int output = 0;
  const DayRunEnd end = RunOverDayRaces(ChosenRaces(menu.Selection, day.RaceCount), [&](int index) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(index)];
    ++processed;
    // The file and the odds are local to the callback, so no odds carry over from one race to the
    // next.
    OutputTextFile out;
    TOddsData odds;
    std::string file;
    bool written = false;
    // This relies on the order of the kinds: the matrix kinds come before the trio and trifecta
    // kinds.
    if (kind <= kOddsTableExactaMatrix) {
      file = clipboard ? work
                       : TableOutputFolder() + (kind == kOddsTablePopularityMatrix ? "XR" : "XU") +
                             row.RaceKey + ".CSV";
      if (!OpenTableFile(file, clipboard, out)) return false;
      if (LoadRaceOdds(row.RaceKey, row.Month + row.Day, odds, {row.RaceKind, row.GradeCode, row.ClassCode},
                       row.EntryCount)) {
        // Only the row order is filled, from the quinella partners or the exacta partners
        // depending on the kind; the column order is passed on zeroed.
        OddsOrder columns{};
        OddsOrder rows{};
        if (kind == kOddsTablePopularityMatrix) {
          UmarenPartnerOrder(row.RaceKey, odds, rows);
        } else {
          UmatanPartnerOrder(row.RaceKey, odds, rows);
        }
        if (headed) out.WriteLine(RaceHeaderCsvLine(row, clipboard));
        written = WriteOddsMatrixCsv(row.RaceKey, odds, columns, rows, clipboard,
                                     kind == kOddsTableExactaMatrix, out);
      }
    } else if (LoadRaceOdds(row.RaceKey, row.Month + row.Day, odds, {row.RaceKind, row.GradeCode, row.ClassCode},
                            row.EntryCount)) {
      std::string prefix;
      if (kind == kOddsTableTrio && (odds.OddsFlags & kOddsSanrenpuku) != 0) prefix = "N3R";
      if (kind == kOddsTableTrifecta && (odds.OddsFlags & kOddsSanrentan) != 0) prefix = "N3T";
      file = clipboard ? work : TableOutputFolder() + prefix + row.RaceKey + ".CSV";
      if (!OpenTableFile(file, clipboard, out)) return false;
      const std::vector<std::string> names = TableRunnerNames(day, index);
      if (headed) out.WriteLine(RaceHeaderCsvLine(row, clipboard));
      std::vector<std::string> list;
      // The table writers return a number, and anything but 0 counts as written.
      written = (kind == kOddsTableTrio ? WriteTrioTable(row.RaceKey, odds, list, clipboard, 0, out, names)
                             : WriteTrifectaTable(row.RaceKey, odds, list, clipboard, 0, out, names)) != 0;
    }
    // A list whose odds did not load never opened its file, hence the open check here and the file
    // name check below. Closing must come before the read-back, so that the work file is complete.
    if (out.is_open() && !out.Close()) return false;
    if (written) ++output;
    if (clipboard && !file.empty()) {
      std::string text;
      // The added line break separates this race's table from the next.
      if (LoadTextFile(work, &text)) collected += text + "\r\n";
      DeleteFileForce(work);
    }
    return true;
  });

  // A failed run shows no count and leaves the clipboard unchanged, while files finished for
  // earlier races stay in the folder.
  if (end == DayRunEnd::kFailed) return;
  // A stopped clipboard run leaves the clipboard as it was.
  if (clipboard && end == DayRunEnd::kStopped) {
    v.messenger().Show(SJ(u8"出力を中断しました"));
    return;
  }
  std::string text = StrFormat(SJ(u8" %1d レース中 %1d レース").c_str(), processed, output);
  if (clipboard) {
    CopyToClipboard(collected);
    text += SJ(u8"のデータをクリップボードにコピーしました．") + "\r\n\r\n" +
            SJ(u8"そのままエクセル等に貼り付けることができます．");
  } else {
    text += SJ(u8"出力しました．");
    // A stopped file run still reports its count, because the files already closed are kept.
    if (end == DayRunEnd::kStopped) text = SJ(u8"出力を中断しました") + "\r\n" + text;
  }
  v.messenger().Show(text);
}

}  // namespace zelq
