#pragma once
// MeetingListFile, the meeting list the meeting selection "開催成績選択"
// writes ("リスト出力") and reads ("リストファイル入力", or a file dropped on
// it): code page 932 text, CR LF lines, one meeting a line:
//
//   PPYYK  yyyy年K回<racecourse>     e.g. "05231  2023年1回東京"
//
// PP the racecourse 01-10, YY the year mod 100, K the meeting number. Only
// the first five characters count; the rest is for the reader of the file.
// The reader removes a leading "RX", "UX", "KX" or "CX", skips blanks, takes
// a line whose first character is then ";" as a comment, and uses the five
// characters from there when they are all there, the racecourse is 1 to 10,
// the meeting at least 1 and the meeting's results race file exists. Other
// lines are skipped without a message.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class SelSeiForm;

// The line of a KaisaiSelKey "YYPPK", without CR LF.
std::string MeetingListLine(std::string_view key);
// The file's text: every DoneList key, then every SelList key, in list order.
std::string MeetingListFileText(const SelSeiForm& form);

// A meeting a line names: racecourse, four-digit year, meeting number.
struct MeetingListEntry {
  int course = 0, year = 0, meeting = 0;
};
// The usable meetings of a file's text, in file order.
std::vector<MeetingListEntry> ParseMeetingList(std::string_view text);

// "リスト出力": nothing when both lists are empty; otherwise the name asked
// ("開催リスト出力ファイル名の指定") and the file written, appended to or
// replaced as the user answers. True when a file was written.
bool OutputMeetingList(const SelSeiForm& form);
// "リストファイル入力": the file chosen ("開催リストファイル選択") and read;
// the number of meetings added.
int InputMeetingList(SelSeiForm& form);
// A named file (a dropped one) read into the form; the number added.
int ReadMeetingListFile(SelSeiForm& form, std::string_view fileName);

}  // namespace zelq
