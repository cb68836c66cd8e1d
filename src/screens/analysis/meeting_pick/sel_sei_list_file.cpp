/*
 * Carries the form's meetings to a text file and back. On output the keys of both lists become one
 * text, written to a file the user names. On input the text is parsed into entries, and each entry
 * goes to the form's AddKaisai, whose answer decides whether it counts as added. Unusable lines
 * are dropped one at a time, so a bad line does not stop the rest.
 */
#include "screens/analysis/meeting_pick/sel_sei_list_file.h"

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/file_chooser.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/output_ids.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_scan.h"
#include "foundation/year_window.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"

namespace zelq {

std::string MeetingListLine(std::string_view key) {
  if (key.size() < 5) return {};
  const int course = StrToIntZ(key.substr(2, 2));
  // The first two pairs change places between key and line: key "23051" gives "05231".
  return std::string(key.substr(2, 2)) + std::string(key.substr(0, 2)) + key[4] +
         StrFormat("  %4.4d", FullYear(key.substr(0, 2))) + SJ(u8"年") +
         StrFormat("%1d", StrToIntZ(key.substr(4, 1))) + SJ(u8"回") + PlaceName(course);
}

std::string MeetingListFileText(const SelSeiForm& form) {
  std::string text;
  for (const auto* list : {&form.DoneList, &form.SelList}) {
    for (const std::string& key : *list) text += MeetingListLine(key) + "\r\n";
  }
  return text;
}

std::vector<MeetingListEntry> ParseMeetingList(std::string_view text) {
  std::vector<MeetingListEntry> entries;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view raw = text.substr(start, end - start);
    // With CR LF the next piece is the empty one between the two characters; the length test below
    // drops it.
    start = end + 1;
    const std::string_view line = StripIdPrefix(raw);
    size_t pos = 1;  // SkipBlanks counts from 1
    if (SkipBlanks(line, pos) == ';') continue;
    // pos - 1 is the index of the first character used, so after two blanks pos is 3 and the line
    // needs at least 7 bytes.
    if (line.size() < pos - 1 + 5) continue;
    const std::string_view five = line.substr(pos - 1, 5);
    MeetingListEntry e{StrToIntZ(five.substr(0, 2)), FullYear(five.substr(2, 2)),
                       StrToIntZ(five.substr(4, 1))};
    if (e.course < 1 || e.course > 10 || e.meeting < 1) continue;
    // Tested last, so that the disk is asked only about lines whose numbers are in range. The
    // first day's file stands for the whole meeting.
    const std::string firstDay = SelSeiFirstDayKey(KaisaiSelKey(e.year, e.course, e.meeting));
    if (!Shared().files().Stat(SjisToPath(SeiRaceFilePath(firstDay))).exists) continue;
    entries.push_back(e);
  }
  return entries;
}

int SelSeiForm::ReadMeetingList(std::string_view text) {
  int added = 0;
  for (const MeetingListEntry& e : ParseMeetingList(text)) {
    if (!AddKaisai(e.year, e.course, e.meeting)) continue;
    ++added;
    for (int grid = 0; grid < 2; ++grid) {
      // A meeting of a year not on show is still added and counted, but has no cell to mark. Rows
      // count from 0 and columns from the meeting number, so course 5, meeting 1 is cells[4][1]; a
      // meeting above kSelSeiMeetings has no column.
      if (e.year == GridYear(grid) && e.meeting <= kSelSeiMeetings) {
        Grids[grid].cells[e.course - 1][e.meeting] = kSelSeiChosen;
      }
    }
  }
  return added;
}

bool OutputMeetingList(const SelSeiForm& form) {
  if (form.DoneList.empty() && form.SelList.empty()) return false;
  const std::string name = SelectTextOutputFile(SJ(u8"開催リスト出力ファイル名の指定"), "");
  if (name.empty()) return false;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return false;
  file.Write(MeetingListFileText(form));
  return file.Close();
}

int ReadMeetingListFile(SelSeiForm& form, std::string_view fileName) {
  std::string text;
  // A file that cannot be loaded leaves the form as it was and gives the same 0 as one with
  // nothing to add.
  if (!LoadTextFile(fileName, &text)) return 0;
  return form.ReadMeetingList(text);
}

int InputMeetingList(SelSeiForm& form) {
  const std::string name = SelectFile(0, SJ(u8"開催リストファイル選択"), false);
  if (name.empty()) return 0;
  return ReadMeetingListFile(form, name);
}

}  // namespace zelq
