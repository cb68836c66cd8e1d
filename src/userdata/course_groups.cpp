/*
 * Keeps the user's course groups and their member courses as two string lists in one shared state,
 * stored as a single CSV file. A race id, distance and track code become an 8-character course,
 * which is compared with a fixed slice of each member; the matching groups come back as a run of
 * 4-character codes. The label, name and sort-key routines cut that run up again and resolve each
 * code through the group list. Adding and removing check their input first, then change the member
 * list, save it and broadcast a refresh.
 */
#include "userdata/course_groups.h"

#include <algorithm>

#include "foundation/code_chars.h"
#include "foundation/csv_fields.h"
#include "foundation/form_broadcast.h"
#include "foundation/html_pieces.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "userdata/check_lists_files.h"
#include "userdata/userdata_dialogs.h"

namespace zelq {
namespace {

// 4 code + 2 racecourse + 4 distance + 2 track code + 8 + 8 period. Members are cut at fixed
// offsets, so other lengths must stay out of the list.
constexpr size_t kCourseGroupMemberSize = 28;
constexpr size_t kCourseGroupCodeSize = 4;

// A name or mark as a field of a group entry: quoted, with its quotes
// doubled, when it holds a comma or a quote, or begins or ends with a blank
// (which the reader would trim from an unquoted field: a mark keeps its 6
// characters).
std::string CourseGroupField(std::string_view text) {
  const bool edgeBlank = !text.empty() && (text.front() == ' ' || text.back() == ' ');
  if (!edgeBlank && text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

std::vector<std::string> CourseGroupEntryFields(std::string_view entry) {
  std::vector<std::string> f;
  SplitCsvLine(entry, f);
  return f;
}

// The list position of the group, -1 when unknown.
int CourseGroupPosition(std::string_view code) {
  // Entries are parsed afresh on each call and the first match wins. The three-field test lets
  // CourseGroupInfo read f[1] and f[2] unchecked; an entry that fails it still takes up a
  // position.
  const std::vector<std::string>& groups = CourseGroups().groups;
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::vector<std::string> f = CourseGroupEntryFields(groups[i]);
    if (f.size() >= 3 && f[0] == code) return static_cast<int>(i);
  }
  return -1;
}

void ShowCourseGroupMessage(const std::string& text) {
  Vlm().messenger().Show(text, MessageKind::kWarning);
}

// Writes the changed lists and tells every screen.
void CourseGroupsChanged() {
  SaveCourseGroups();
  BroadcastFormMessage(kRefreshLayout, 0);
}

}  // namespace

// The code goes in unquoted, so it must hold no comma, quote or edge blank. SelectCourseGroup
// relies on this when it takes the first 4 bytes of an entry as the code.
std::string CourseGroupEntry(std::string_view code, std::string_view name, std::string_view mark) {
  return std::string(code) + "," + CourseGroupField(name) + "," + CourseGroupField(mark);
}

std::string CourseGroupFileName() { return Vlm().ProgramDir + "CourseGroup.Lst"; }

void LoadCourseGroups() {
  CourseGroupState& s = CourseGroups();
  std::string text;
  // Without a successful read the lists stay as they are. The fileKept flag handed over here is
  // what SaveCourseGroups checks later.
  if (LoadListFile(CourseGroupFileName(), &text, &s.fileKept) != ListFileState::kRead) return;
  s.groups.clear();
  s.members.clear();
  std::vector<std::string> f;
  for (const std::string& line : SplitTextLines(text)) {
    SplitCsvLine(line, f);
    if (f.empty()) continue;
    std::string kind(TrimView(f[0]));
    std::transform(kind.begin(), kind.end(), kind.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; });
    if (kind == "@G" && f.size() >= 4) {
      // Rebuilt from the parsed fields, which restores the quoting and drops fields after the
      // fourth. A repeated code is not filtered out.
      s.groups.push_back(CourseGroupEntry(f[1], f[2], f[3]));
    } else if (kind == "@T" && f.size() >= 2 && f[1].size() == kCourseGroupMemberSize) {
      s.members.push_back(f[1]);
    }
  }
}

bool SaveCourseGroups() {
  const CourseGroupState& s = CourseGroups();
  // Here true means that no write failed, not that the file matches the lists; changes stay in
  // memory.
  if (s.fileKept) return true;
  std::vector<std::string> lines;
  for (const std::string& g : s.groups) lines.push_back("@G," + g);
  for (const std::string& m : s.members) lines.push_back("@T," + m);
  return SaveStringsToFile(lines, CourseGroupFileName());
}

// Racecourse "05", 1600 m and track code 11 give "05160011". A number too wide for its field, such
// as distance 10000, makes a longer text, which equals no member's course.
std::string CourseGroupCourse(std::string_view raceId, int distance, int trackCode) {
  if (raceId.size() < 10) return {};
  std::string course(PartOf(raceId, race_id::Place));
  course += StrFormat("%4.4d%2.2d", distance, trackCode);
  return course;
}

std::string CourseGroupsOfCourse(std::string_view raceId, int distance, int trackCode) {
  const std::string course = CourseGroupCourse(raceId, distance, trackCode);
  if (course.empty()) return {};
  std::vector<std::string> entries;
  for (const std::string& m : CourseGroups().members) {
    if (FieldView(m, course_member::Course) != course) continue;
    const std::string code = m.substr(0, kCourseGroupCodeSize);
    // The 3-digit list position in front lets a plain text sort give list order: code G005 at
    // position 2 becomes "002G005", while a code missing from the list becomes "999" + code and
    // sorts behind it. The prefix is cut off again below.
    entries.push_back((CourseGroupOrderKey(code, 1) + "999").substr(0, 3) + code);
  }
  std::sort(entries.begin(), entries.end());
  std::string out;
  for (const std::string& e : entries) out += e.substr(3, kCourseGroupCodeSize);
  return out;
}

// Track code comes before distance here but after it in CourseGroupCourse; both are int, so a
// swapped call still compiles. A member's period plays no part in the match.
bool IsCourseInGroup(std::string_view code, std::string_view raceId, int trackCode, int distance) {
  const std::string course = CourseGroupCourse(raceId, distance, trackCode);
  if (course.empty() || code.size() != kCourseGroupCodeSize) return false;
  for (const std::string& m : CourseGroups().members) {
    if (FieldView(m, course_member::Course) == course &&
        FieldView(m, course_member::Code) == code) {
      return true;
    }
  }
  return false;
}

std::string CourseGroupInfo(std::string_view code, int what) {
  const int at = CourseGroupPosition(code);
  if (at < 0) return {};
  const std::vector<std::string> f = CourseGroupEntryFields(CourseGroups().groups[at]);
  switch (what) {
    case 0:
      return f[1];
    case 1: {
      // The label starts at the third byte of the mark and is padded to 4: mark "03AB" gives "[AB
      // ] " before the name.
      const std::string label = f[2].size() > 2 ? f[2].substr(2, 4) : std::string();
      return StrFormat("[%-4s] ", label.c_str()) + f[1];
    }
    case 2:
      return f[2];
    default:
      return {};
  }
}

namespace {
// The label text (characters 3-6 of the mark) and colour code of a group.
std::string CourseGroupLabelOf(std::string_view code, int* colour) {
  const std::string mark = CourseGroupInfo(code, 2);
  *colour = mark.size() > 1 ? CodeCharToInt(mark[1]) : 0;
  return mark.size() > 2 ? mark.substr(2, 4) : std::string();
}
}  // namespace

std::string CourseGroupLabelsHtml(std::string_view codes) {
  std::string html;
  // A tail of fewer than 4 characters is ignored: 10 characters give two labels.
  for (size_t at = 0; at + kCourseGroupCodeSize <= codes.size(); at += kCourseGroupCodeSize) {
    int c = 0;
    const std::string label = CourseGroupLabelOf(codes.substr(at, kCourseGroupCodeSize), &c);
    if (at > 0) html += "<BR>";
    html += StrFormat("<SPAN style=\"BACKGROUND-COLOR:#%6.6x\">", RgbSwap(CellColorOfCode(c)));
    html += StrFormat("<FONT COLOR=\"#%6.6x\">", RgbSwap(CellTextColorOfCode(c)));
    html += "[" + HtmlEscape(label) + "]</FONT></SPAN>";
  }
  return html;
}

std::string CourseGroupLabelsText(std::string_view codes) {
  std::string text;
  for (size_t at = 0; at + kCourseGroupCodeSize <= codes.size(); at += kCourseGroupCodeSize) {
    int c = 0;
    text += "[" + CourseGroupLabelOf(codes.substr(at, kCourseGroupCodeSize), &c) + "]";
  }
  return text;
}

std::string CourseGroupNamesHtml(std::string_view codes) {
  std::string html;
  for (size_t at = 0; at + kCourseGroupCodeSize <= codes.size(); at += kCourseGroupCodeSize) {
    if (at > 0) html += "<BR>";
    html += HtmlEscape(CourseGroupInfo(codes.substr(at, kCourseGroupCodeSize), 0));
  }
  return html;
}

std::string CourseGroupOrderKey(std::string_view codes, int n) {
  if (n <= 0 || n > 4) n = 4;
  std::string filler;
  for (int i = 0; i < n; ++i) filler += "999";
  std::string key;
  if (!codes.empty() && !CourseGroups().groups.empty()) {
    for (int i = 0; i < n && (i + 1) * kCourseGroupCodeSize <= codes.size(); ++i) {
      const int at =
          CourseGroupPosition(codes.substr(i * kCourseGroupCodeSize, kCourseGroupCodeSize));
      // Unknown codes are skipped, not written as 999, so later known ones move up: with n 3 and
      // the positions 0, unknown, 12 the key is "000012999".
      if (at >= 0) key += StrFormat("%3.3d", at);
    }
  }
  return FillFromTemplate(key, filler);
}

bool AddCourseToGroup(std::string_view code, std::string_view raceId, int trackCode, int distance) {
  // Text 1 is tested rather than the name because its brackets are there even when a group's name
  // is empty; an empty result thus means an unknown group.
  if (CourseGroupInfo(code, 1).empty()) {
    ShowCourseGroupMessage(SJ(u8"このコースグループは存在しません. (") + std::string(code) + ")");
    return false;
  }
  const int place = raceId.size() >= 10 ? StrToIntZ(PartOf(raceId, race_id::Place)) : 0;
  if (place < 1 || place > 10) {
    ShowCourseGroupMessage(SJ(u8"中央競馬以外のコースは登録できません. (") + std::string(raceId) +
                           ")");
    return false;
  }
  // Built before the checks below because its length is one of them: distance 12000 makes 29
  // characters, and a code of other than 4 characters also misses 28. The 16 zeros leave both
  // period dates open.
  const std::string member = std::string(code) +
                             StrFormat("%2.2d%4.4d%2.2d", place, distance, trackCode) +
                             std::string(16, '0');
  // A distance or track code of more digits than its field is refused too:
  // it would make a member the file cannot hold.
  if (distance <= 0 || trackCode <= 0 || trackCode > 60 ||
      member.size() != kCourseGroupMemberSize) {
    ShowCourseGroupMessage(SJ(u8"コースの指定が不正です. ") +
                           StrFormat("(%4.4d/%2.2d)", distance, trackCode));
    return false;
  }
  if (IsCourseInGroup(code, raceId, trackCode, distance)) {
    ShowCourseGroupMessage(SJ(u8"このコースは、既にコースグループ [ ") + CourseGroupInfo(code, 0) +
                           SJ(u8" ] に登録されています."));
    return false;
  }
  CourseGroups().members.push_back(member);
  CourseGroupsChanged();
  return true;
}

bool RemoveCourseFromGroup(std::string_view code, std::string_view raceId, int trackCode,
                           int distance) {
  if (CourseGroupInfo(code, 1).empty()) {
    ShowCourseGroupMessage(SJ(u8"このコースグループは存在しません. (") + std::string(code) + ")");
    return false;
  }
  const std::string course = CourseGroupCourse(raceId, distance, trackCode);
  std::vector<std::string>& members = CourseGroups().members;
  // An id under 10 characters makes an empty course, which must match nothing. The first matching
  // member is erased; a duplicate read from the file would remain.
  const auto it = std::find_if(members.begin(), members.end(), [&](const std::string& m) {
    return !course.empty() && FieldView(m, course_member::Course) == course &&
           FieldView(m, course_member::Code) == code;
  });
  if (it == members.end()) {
    ShowCourseGroupMessage(SJ(u8"このコースは、このコースグループ [ ") + CourseGroupInfo(code, 0) +
                           SJ(u8" ] に登録されていません."));
    return false;
  }
  members.erase(it);
  CourseGroupsChanged();
  return true;
}

std::string SelectCourseGroup(std::string_view raceId, int distance, int trackCode) {
  const std::vector<std::string>& groups = CourseGroups().groups;
  if (groups.empty()) {
    ShowCourseGroupMessage(
        SJ(u8"コースグループが設定されていません.\r\n\r\nコースグループを選択するためには、"
           u8"環境設定で事前にコースグループを設定しておく必要があります."));
    return {};
  }
  const int at = UserDialogs().SelectCourseGroup(raceId, distance, trackCode);
  if (at < 0 || static_cast<size_t>(at) >= groups.size()) return {};
  return groups[static_cast<size_t>(at)].substr(0, kCourseGroupCodeSize);
}

bool AddCourseToGroupBySelect(std::string_view raceId, int distance, int trackCode) {
  const std::string code = SelectCourseGroup(raceId, distance, trackCode);
  // A cancelled choice ends here without a further message. Note the argument order: distance then
  // track code for the selection, track code then distance for adding.
  return !code.empty() && AddCourseToGroup(code, raceId, trackCode, distance);
}

bool RemoveCourseGroupMemberOfHint(std::string_view hint) {
  // A hint ending in "G00105160011" means group G001, racecourse 05, distance 1600, track code 11.
  // A shorter hint is kept whole so that the message can show it.
  std::string id(hint.size() > 12 ? hint.substr(hint.size() - 12) : hint);
  // Only a whole member id is read: a shorter text beginning with "G" would
  // be cut beyond its end.
  if (id.size() != 12 || id[0] != 'G') {
    ShowCourseGroupMessage(SJ(u8"IDが不正です.  [") + id + "]");
    return false;
  }
  // Ten characters are enough: Today fills the 8 date characters and the racecourse follows at
  // characters 9-10. The date has no part in finding the member.
  const std::string raceId = Vlm().Today + std::string(FieldView(id, course_member::Place));
  if (!RemoveCourseFromGroup(FieldView(id, course_member::Code), raceId,
                             StrToIntZ(FieldView(id, course_member::Track)),
                             StrToIntZ(FieldView(id, course_member::Distance)))) {
    ShowCourseGroupMessage(SJ(u8"削除できませんでした.  [") + id + "]");
    return false;
  }
  return true;
}

std::vector<CourseGroupLabel> CourseGroupLabels(int size, std::string_view codes, int cellLeft,
                                                int cellRight, int w) {
  std::vector<CourseGroupLabel> out;
  // With w 8 a small box is 24 wide and a large one 40. The next box starts 2 further on, so small
  // ones lie at 0-24 and 26-50.
  const int e = size == 1 ? 3 * w : 5 * w;
  int left = cellLeft;
  for (size_t i = 0; (i + 1) * kCourseGroupCodeSize <= codes.size(); ++i) {
    // Tests the left edge alone, so the last label may reach past the cell's right edge.
    if (left >= cellRight) break;
    const std::string mark = CourseGroupInfo(codes.substr(i * kCourseGroupCodeSize, 4), 2);
    CourseGroupLabel l;
    l.left = left;
    l.right = left + e;
    l.colourCode = CodeCharToInt(mark.size() > 1 ? mark[1] : '0');
    std::string text = mark.size() > 2 ? mark.substr(2, 4) : std::string();
    l.text = size == 1 ? FitBytes(std::string(TrimView(text)), 2) : text;
    out.push_back(std::move(l));
    left += e + 2;
  }
  return out;
}

}  // namespace zelq
