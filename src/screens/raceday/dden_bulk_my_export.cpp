/*
 * Exports the user's bets, marks and comments for the races of the shown day as tagged CSV lines.
 * ExportSections builds the list of data sorts, each with a function that yields one race's lines.
 * WritePersonalData goes through it section by section and, within each, race by race, adding the
 * tag and counting lines for the summary. ExportPersonalData opens the file first, lets the run
 * fill a text in memory and then writes it in one piece, after a stop as well.
 */
#include "screens/raceday/dden_bulk_my_export.h"

#include <functional>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "bets/pmem_store.h"
#include "foundation/csv_fields.h"
#include "foundation/file_chooser.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/raceday/dden_bulk_run.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

constexpr size_t kExportHorseKeyAt = 32;  // runner line: the 8-character horse key

bool ExportBlank(std::string_view text) { return TrimView(text).empty(); }

// A comment or mark field. A text holding a line break is quoted as well,
// so that it stays within its line for every CSV reader.
std::string ExportField(std::string_view text) {
  // QuoteCsvField goes first, and the outer quotes are added only if it left the field bare, so no
  // field is quoted twice.
  std::string field = QuoteCsvField(text);
  if (text.find_first_of("\r\n") != std::string_view::npos && !field.starts_with('"')) field = '"' + field + '"';
  return field;
}

// The lines of one race for one section (each without tag).
using ExportRaceLines = std::function<void(const RaceTable& row, int index, std::vector<std::string>& lines)>;

// One sort of data in the export. The loop, the tag, the count and the summary in
// WritePersonalData all work from these fields, so another sort needs only another entry in
// ExportSections.
struct ExportSection {
  std::string title;
  std::string tag;
  bool filterB;  // data kinds 1, 2, 6, 7 (else 2, 6, 7)
  ExportRaceLines lines;
};

// Kind '1' passes only with filterB, which is set for the sections that address a horse by its key
// or the race as a whole, not for those that go by horse number.
bool ExportKindAllowed(char kind, bool filterB) {
  return kind == '2' || kind == '6' || kind == '7' || (filterB && kind == '1');
}

// The order of the entries is the order in the file and in the summary. The functions run after
// this one has returned, so they hold n and kind by value; horseKeys keeps a reference to day,
// which must therefore outlive the list.
std::vector<ExportSection> ExportSections(const RaceDay& day) {
  std::vector<ExportSection> s;
  auto horseKeys = [&day](int index, const RaceTable& row) {
    std::vector<std::string> keys;
    for (int n = 1; n <= row.EntryCount; ++n) {
      const std::string line = day.GetRunnerLine(index, n);
      if (line.empty()) break;  // the end of the day's runner lines
      // The key takes positions 32 to 39, so a line under 40 characters gives eight spaces instead
      // and the horse keeps its place in the list.
      keys.push_back(line.size() >= kExportHorseKeyAt + 8 ? line.substr(kExportHorseKeyAt, 8) : std::string(8, ' '));
    }
    return keys;
  };
  // Looks the race up by RaceId() and exports the stored line as it is, without ExportField.
  s.push_back({SJ(u8"買い目データ"), "ZELQ_DFCS", false, [](const RaceTable& row, int, std::vector<std::string>& out) {
                 const std::string line = ReadPdCsvLine(row.RaceId());
                 if (!line.empty()) out.push_back(line);
               }});
  for (int n = 1; n <= 8; ++n) {
    s.push_back({SJ(u8"馬印") + std::to_string(n), "ZELQ_DUM" + std::to_string(n), false,
                 [n](const RaceTable& row, int, std::vector<std::string>& out) {
                   for (int h = 1; h <= row.EntryCount; ++h) {
                     const std::string mark = GetUmaMarkOfHorse(row.RaceKey, h, n);
                     // The horse number follows the race key without a comma: horse 5 gives the
                     // key, 05, a comma and the mark.
                     if (!ExportBlank(mark)) out.push_back(row.RaceKey + StrFormat("%2.2d,", h) + ExportField(mark));
                   }
                 }});
  }
  for (int n = 1; n <= 8; ++n) {
    s.push_back({SJ(u8"枠未確定・馬印") + std::to_string(n), "ZELQ_DUU" + std::to_string(n), true,
                 [n, horseKeys](const RaceTable& row, int index, std::vector<std::string>& out) {
                   // Here the horse key identifies the runner and forms a field of its own.
                   for (const std::string& key : horseKeys(index, row)) {
                     const std::string mark = GetVdumUmaMark(row.RaceKey, key, n);
                     if (!ExportBlank(mark)) out.push_back(row.RaceKey + "," + key + "," + ExportField(mark));
                   }
                 }});
  }
  for (int n = 1; n <= 3; ++n) {
    s.push_back({SJ(u8"レース印") + std::to_string(n), "ZELQ_DRM" + std::to_string(n), true,
                 [n](const RaceTable& row, int, std::vector<std::string>& out) {
                   const std::string mark = GetRaceMark(row.RaceKey, n);
                   // Only the four bytes from offset 2 decide whether a mark is set, yet the whole
                   // text is exported. The size test keeps substr within the text and drops
                   // shorter marks.
                   if (mark.size() >= 6 && !ExportBlank(std::string_view(mark).substr(2, 4))) {
                     out.push_back(row.RaceKey + "," + ExportField(mark));
                   }
                 }});
  }
  // Makes the line function for a comment kind; below, 0 serves "予想コメント" and 1 "結果コメント".
  auto runnerComments = [](int kind) {
    return [kind](const RaceTable& row, int, std::vector<std::string>& out) {
      for (int h = 1; h <= row.EntryCount; ++h) {
        const std::string key = row.RaceKey + StrFormat("%2.2d", h);
        std::string text;
        if (GetYosKekComment(key, kind, &text) && !ExportBlank(text)) out.push_back(key + "," + ExportField(text));
      }
    };
  };
  s.push_back({SJ(u8"予想コメント"), "ZELQ_DYC1", false, runnerComments(0)});
  s.push_back({SJ(u8"予想コメント(枠未確定)"), "ZELQ_DYU1", true,
               [horseKeys](const RaceTable& row, int index, std::vector<std::string>& out) {
                 for (const std::string& key : horseKeys(index, row)) {
                   const std::string text = GetVdumComment(row.RaceKey, key);
                   if (!ExportBlank(text)) out.push_back(row.RaceKey + "," + key + "," + ExportField(text));
                 }
               }});
  s.push_back({SJ(u8"結果コメント"), "ZELQ_DKC1", false, runnerComments(1)});
  auto kolComments = [](int kind) {
    return [kind](const RaceTable& row, int, std::vector<std::string>& out) {
      const std::string mmdd = row.Month + row.Day;
      for (int h = 1; h <= row.EntryCount; ++h) {
        const std::string key = row.RaceKey + StrFormat("%2.2d", h);
        std::string text;
        if (GetKolComment(key, mmdd, kind, false, &text) && !ExportBlank(text)) {
          // The lookup takes the race key with the horse number, but the line carries the race ID
          // made from that key and the month and day.
          out.push_back(RaceKeyToRaceId(key, mmdd) + "," + ExportField(text));
        }
      }
    };
  };
  s.push_back({SJ(u8"KOL関係者コメント"), "ZELQ_DKO1", false, kolComments(0)});
  s.push_back({SJ(u8"KOL次走へのメモ"), "ZELQ_DKO2", false, kolComments(1)});
  s.push_back({SJ(u8"レースコメント"), "ZELQ_DRC1", true, [](const RaceTable& row, int, std::vector<std::string>& out) {
                 std::string text;
                 if (GetRaceComment(row.RaceKey, &text) && !ExportBlank(text)) {
                   out.push_back(row.RaceKey + "," + ExportField(text));
                 }
               }});
  return s;
}

}  // namespace

std::string PersonalDataFileName(std::string_view date8) {
  if (date8.size() != 8) return {};
  return AddBackslash(Vlm().TextOutDir) + "MY" + std::string(date8.substr(2)) + ".CSV";
}

// Appends to out and returns the summary. Each section goes over the whole day again, so the
// progress display starts anew with every section. Sections without a line do not appear in the
// summary.
std::string WritePersonalData(TDden& menu, std::string* out, WaitSession& wait) {
  const RaceDay& day = menu.Day;
  TVLM& v = Vlm();
  const int total = day.RaceCount;
  const int step = v.BeginProgress(total);
  std::string summary;
  static const std::string& format = SJ(u8"[ %1s ] を出力中  %2dR/%2dR");
  for (const ExportSection& section : ExportSections(day)) {
    int count = 0;
    bool stopped = false;
    for (int p = 1; p <= total; ++p) {
      // Polled before the race is read, so a stop cannot leave a race's lines half written within
      // a section.
      if (wait.PollWait(StrFormat(format.c_str(), section.title.c_str(), p, total))) {
        stopped = true;
        break;
      }
      v.SetProgressPosition(p / step);
      const RaceTable& row = day.RaceRows[static_cast<size_t>(p - 1)];
      if (!ExportKindAllowed(row.DataKind, section.filterB)) continue;
      std::vector<std::string> lines;
      section.lines(row, p - 1, lines);
      for (const std::string& line : lines) *out += section.tag + "," + line + "\r\n";
      count += static_cast<int>(lines.size());
      v.ProcessMessages();
    }
    if (count > 0) {
      // Nine full-width spaces are 18 bytes in Shift_JIS, enough to fill the column whatever the
      // title's length: "買い目データ" has 12 bytes, grows to 30 and is fitted to 18.
      std::string padded = section.title;
      for (int i = 0; i < 9; ++i) padded += SJ(u8"　");
      summary += SJ(u8"　") + FitBytes(padded, 18) + "\t" + StrFormat(SJ(u8"%4d件").c_str(), count) + "\r\n";
    }
    // The partial count of this section has been added above, so the note stands below everything
    // that was exported.
    if (stopped) {
      summary += SJ(u8"(ここまでで中断しました．．．)") + "\r\n";
      break;
    }
  }
  v.EndProgress();
  return summary;
}

void ExportPersonalData(TDden& menu) {
  if (menu.Day.DayDate.size() != 8) return;
  const std::string file = SelectTextOutputFile(SJ(u8"個人データ・エクスポート・ファイル名の指定"),
                                                PersonalDataFileName(menu.Day.DayDate));
  if (file.empty()) return;
  OutputTextFile out;
  // Opened before the run, so a file that cannot be opened ends the action before any race is
  // read.
  if (!OpenOutputTextFile(file, &out, 1)) return;
  std::string text, summary;
  RunBulkWait([&](WaitSession& wait) { summary = WritePersonalData(menu, &text, wait); });
  out.Write(text);
  if (!out.Close()) return;
  Vlm().messenger().Show(SJ(u8"ファイル [ ") + file + SJ(u8" ] に") + "\r\n\r\n" + summary + "\r\n" +
                         SJ(u8"以上のデータを出力しました."));
}

}  // namespace zelq
