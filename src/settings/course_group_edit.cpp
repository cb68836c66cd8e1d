/*
 * Edits course groups and their member courses in two lists held by reference, and hands the
 * result to the running state when the settings are applied. A group is a CSV entry of code, name
 * and mark. A member is a fixed-width line that begins with its group's code, which is the only
 * link between the lists. So renaming or moving a group leaves its members alone, and removing one
 * must also remove the lines with its code. The page core at the end compares the edited lists
 * with the running ones, then copies and saves them if they differ.
 */
#include "settings/course_group_edit.h"

#include <algorithm>
#include <utility>

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/common_dialogs.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "settings/setenv_model.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

constexpr Color kTurfBlue = ColorFromRgb(0x0000FF);
constexpr Color kJumpGreen = ColorFromRgb(0x008000);

Messenger& CgMessages() { return Vlm().messenger(); }

bool IsBlank(std::string_view text) { return TrimView(text).empty(); }

// The group code of a course line (its first 4 characters).
std::string_view MemberCode(std::string_view line) { return FieldView(line, course_member::Code); }

// Racecourse, surface class, distance and track code.
std::string CourseSortKey(std::string_view line) {
  // A line too short to hold a whole course gets a blank key, and blanks sort before digits.
  if (line.size() < 12) return std::string(10, ' ');
  const int track = StrToIntZ(FieldView(line, course_member::Track));
  // The surface class is the low two bits of the course flags. Placed ahead of the distance, it
  // keeps courses of one surface together within a racecourse.
  const int surface = MakeCourseFlags(static_cast<std::uint8_t>(track), ' ') & 0x03;
  return std::string(FieldView(line, course_member::Place)) + StrFormat("%2.2d", surface) +
         std::string(FieldView(line, course_member::Distance)) +
         std::string(FieldView(line, course_member::Track));
}

}  // namespace

CourseGroupFields SplitCourseGroup(std::string_view entry) {
  std::vector<std::string> f;
  SplitCsvLine(entry, f);
  CourseGroupFields out;
  if (!f.empty()) out.code = f[0];
  if (f.size() > 1) out.name = f[1];
  if (f.size() > 2) out.mark = f[2];
  return out;
}

CourseMemberRow CourseMemberCells(std::string_view line) {
  CourseMemberRow r;
  std::string text(line);
  // Padding or cutting the line to the record size lets the fields below be read at their fixed
  // positions even when the input is short.
  text.resize(kCourseMemberSize, ' ');
  const int track = StrToIntZ(FieldView(text, course_member::Track));
  const CourseFlags flags = MakeCourseFlags(static_cast<std::uint8_t>(track), ' ');
  r.cells[cg_column::kPlace] = PlaceName(StrToIntZ(FieldView(text, course_member::Place)));
  r.cells[cg_column::kSurface] = std::string(SurfaceLetterJ(flags));
  r.cells[cg_column::kDistance] =
      StrFormat("%4.4dm", StrToIntZ(FieldView(text, course_member::Distance)));
  r.cells[cg_column::kTrack] = " " + std::string(FieldView(text, course_member::Track));
  r.cells[cg_column::kTrackName] = TrackCodeName(static_cast<std::uint8_t>(track));
  const std::string from = Date8ToDotText(FieldView(text, course_member::From));
  const std::string to = Date8ToDotText(FieldView(text, course_member::To));
  // An empty date text marks that end of the period as open, and the cell then shows a placeholder
  // instead of a date.
  r.fromOpen = from.empty();
  r.toOpen = to.empty();
  r.cells[cg_column::kFrom] = r.fromOpen ? SJ(u8"(未指定)") : from;
  r.cells[cg_column::kTo] = r.toOpen ? SJ(u8"(未指定)") : to;
  // Jump is tested first, so a jump course is green whatever its dirt flag says. Of the others
  // only those without the dirt flag are tinted, and a flat dirt course keeps the default colour.
  if (flags & kCourseJump) {
    r.tinted = true;
    r.colour = kJumpGreen;
  } else if ((flags & kCourseDirt) == 0) {
    r.tinted = true;
    r.colour = kTurfBlue;
  }
  return r;
}

void SortCourseMembers(std::vector<std::string>& members) {
  std::vector<std::pair<std::string, std::string>> keyed;
  keyed.reserve(members.size());
  // The whole line is appended to the key, so courses that tie are ordered by group code and then
  // by the rest of the line. The key is a finished string before the line itself is moved away.
  for (std::string& m : members) keyed.emplace_back(CourseSortKey(m) + m, std::move(m));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) members[i] = std::move(keyed[i].second);
}

std::string FreeCourseGroupCode(const std::vector<std::string>& groups) {
  // Among n groups at most n codes are taken, so trying n + 1 numbers finds a free one unless the
  // maximum cuts the search short. With G001 and G003 in use, the numbers 1 to 3 are tried and
  // G002 is returned.
  const int last = std::min(static_cast<int>(groups.size()) + 1, kMaxCourseGroups);
  for (int n = 1; n <= last; ++n) {
    const std::string code = StrFormat("G%3.3d", n);
    const bool used = std::any_of(groups.begin(), groups.end(),
                                  [&](const std::string& g) { return SplitCourseGroup(g).code == code; });
    if (!used) return code;
  }
  // An empty result means that every permitted code is taken, and NewGroup reports it as a full
  // list.
  return {};
}

CourseGroupEditor::CourseGroupEditor(std::vector<std::string>& groups, std::vector<std::string>& members,
                                     CourseGroupEditDialogs& dialogs)
    : groups_(groups), members_(members), dialogs_(dialogs) {}

std::string CourseGroupEditor::Code(int row) const {
  if (row < 0 || row >= groupCount()) return {};
  return SplitCourseGroup(groups_[static_cast<size_t>(row)]).code;
}

int CourseGroupEditor::CourseCount(std::string_view code) const {
  return static_cast<int>(std::count_if(members_.begin(), members_.end(),
                                        [&](const std::string& m) { return MemberCode(m) == code; }));
}

CourseGroupRow CourseGroupEditor::Row(int row) const {
  CourseGroupRow r;
  if (row < 0 || row >= groupCount()) return r;
  const CourseGroupFields f = SplitCourseGroup(groups_[static_cast<size_t>(row)]);
  r.number = std::to_string(row + 1);
  r.code = f.code;
  r.name = f.name;
  r.mark = f.mark;
  // A mark carries its colour code in the second character and its text in the four characters
  // from the third on. "01G002" gives the text "G002" and the colour of "1". A shorter mark leaves
  // both at their defaults.
  if (f.mark.size() >= 3) {
    r.markText = f.mark.substr(2, 4);
    r.colourCode = CodeCharToInt(f.mark[1]);
  }
  r.count = StrFormat("%2d", CourseCount(f.code));
  return r;
}

std::vector<std::string> CourseGroupEditor::CoursesOf(int row) {
  // The sort changes the working list itself, not a copy, so the members stay in this order after
  // the call.
  SortCourseMembers(members_);
  const std::string code = Code(row);
  std::vector<std::string> out;
  if (code.empty()) return out;
  for (const std::string& m : members_) {
    if (MemberCode(m) == code) out.push_back(m);
  }
  return out;
}

// The row must be valid, since it is not checked here. The code is carried over from the old entry
// because the member lines refer to the group by it.
void CourseGroupEditor::SetRow(int row, std::string_view name, std::string_view mark) {
  std::string& entry = groups_[static_cast<size_t>(row)];
  entry = CourseGroupEntry(SplitCourseGroup(entry).code, name, mark);
}

void CourseGroupEditor::RemoveGroup(int row) {
  // The code has to be read before the entry is erased, because the members are matched by it
  // afterwards.
  const std::string code = Code(row);
  groups_.erase(groups_.begin() + row);
  // Its courses go too, so a later group of the same code starts empty.
  std::erase_if(members_, [&](const std::string& m) { return MemberCode(m) == code; });
}

int CourseGroupEditor::NewGroup() {
  const std::string full = SJ(u8"コースグループをこれ以上追加することはできません.");
  if (groupCount() >= kMaxCourseGroups) {
    CgMessages().Show(full, MessageKind::kWarning);
    return -1;
  }
  std::string name;
  for (;;) {
    if (!Dialogs().InputText(SJ(u8"コースグループ名入力"), SJ(u8"コースグループ名を入力して下さい(必須)"),
                             &name) ||
        IsBlank(name)) {
      return -1;
    }
    const std::string code = FreeCourseGroupCode(groups_);
    if (code.empty()) {
      CgMessages().Show(full + StrFormat(" (%d)", groupCount()), MessageKind::kWarning);
      return -1;
    }
    // The proposed mark is "01" followed by the new code, such as "01G005", so the group's own
    // code is the first suggestion for its text.
    const std::string mark = dialogs_.MakeMark("01" + code);
    // A cancelled mark asks the name again, as it was typed.
    if (mark.empty()) continue;
    if (mark.size() != 6) {
      CgMessages().Show(SJ(u8"登録できない内容です. 登録を中止します.\r\n\r\n[") + name + "]",
                        MessageKind::kWarning);
      return -1;
    }
    groups_.push_back(CourseGroupEntry(code, name, mark));
    return groupCount() - 1;
  }
}

// Returns the row the cursor should keep, or -1 once the group has been removed. Only the mark and
// name columns can be edited, and a click on another column returns the row unchanged.
int CourseGroupEditor::EditGroup(int row, int column) {
  if (row < 0 || row >= groupCount()) return row;
  const CourseGroupFields f = SplitCourseGroup(groups_[static_cast<size_t>(row)]);
  if (column == cg_column::kMark) {
    const std::string mark = dialogs_.MakeMark(f.mark);
    // An empty mark means the dialog was cancelled, and an unchanged one needs no rewrite.
    if (mark.empty() || mark == f.mark) return row;
    if (mark.size() == 6) {
      SetRow(row, f.name, mark);
    } else {
      CgMessages().Show(SJ(u8"登録できない内容です.\r\n\r\n[") + mark + "]", MessageKind::kWarning);
    }
    return row;
  }
  if (column != cg_column::kName) return row;
  std::string name = f.name;
  if (!Dialogs().InputText(SJ(u8"コースグループ名"),
                           SJ(u8"コースグループ名を入力して下さい(空欄にすると削除されます)"), &name)) {
    return row;
  }
  // A blank name is a request to delete the group, which still needs a yes below. Without it the
  // old name stays, because only the local copy was blanked.
  if (!IsBlank(name)) {
    SetRow(row, name, f.mark);
    return row;
  }
  if (CgMessages().Ask(SJ(u8"このコースグループを削除しますか？"), Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    return row;
  }
  RemoveGroup(row);
  return -1;
}

bool CourseGroupEditor::DeleteGroup(int row) {
  if (row < 0 || row >= groupCount()) return false;
  const std::string name = SplitCourseGroup(groups_[static_cast<size_t>(row)]).name;
  if (CgMessages().Ask(SJ(u8"　【") + name + SJ(u8"】を削除しますか？"), Buttons::kYesNo, Answer::kNo) !=
      Answer::kYes) {
    return false;
  }
  RemoveGroup(row);
  return true;
}

// Only the group entries change places. Members find their group by code, not by position, so
// their list needs no update.
int CourseGroupEditor::MoveGroup(int row, int delta) {
  const int to = row + delta;
  if (row < 0 || row >= groupCount() || to < 0 || to >= groupCount()) return row;
  std::swap(groups_[static_cast<size_t>(row)], groups_[static_cast<size_t>(to)]);
  return to;
}

void CourseGroupEditor::AddCourses(int row, std::string_view selectedLine) {
  const std::string code = Code(row);
  if (code.empty()) return;
  // The selection starts at the chosen course only if the line is long enough to hold a code and a
  // full course key. Otherwise it starts empty.
  const std::string initial = selectedLine.size() >= 4 + kCourseKeySize
                                  ? std::string(FieldView(selectedLine, course_member::Course))
                                  : std::string();
  AddCourseKeys(code, dialogs_.SelectTrack(initial));
}

void CourseGroupEditor::AddCourseKeys(std::string_view code, std::string_view keys) {
  std::string errors;
  // The keys arrive joined without separators, each kCourseKeySize long, and an empty string adds
  // nothing, as after a selection without a result.
  for (size_t at = 0; at < keys.size(); at += kCourseKeySize) {
    const std::string line = std::string(code) + std::string(keys.substr(at, kCourseKeySize)) + std::string(16, '0');
    // A leftover piece shorter than a key makes the line miss the record size. It then counts as
    // place 0 and is reported rather than stored, like a place outside 1 to 10.
    const int place =
        line.size() == kCourseMemberSize ? StrToIntZ(FieldView(line, course_member::Place)) : 0;
    if (place >= 1 && place <= 10) {
      members_.push_back(line);
    } else {
      errors += SJ(u8"不正データ [") + line + "]\r\n";
    }
  }
  // Bad keys are gathered into one message, and the valid ones around them have already been
  // added.
  if (!errors.empty()) CgMessages().Show(std::string(TrimView(errors)), MessageKind::kWarning);
}

void CourseGroupEditor::EditCourse(std::string_view line, int column) {
  if (line.size() < 4) return;
  if (column == cg_column::kFrom || column == cg_column::kTo) {
    CgMessages().Show(SJ(u8"現在利用できません"), MessageKind::kInformation);
    return;
  }
  const std::string course(line.substr(4));
  const std::string chosen = dialogs_.SelectTrack(course);
  if (chosen.empty() || chosen == course) return;
  // The code is copied into its own string before the deletion, since the line may be a view of
  // the very element that is erased.
  const std::string code(MemberCode(line));
  DeleteCourse(line);
  AddCourseKeys(code, chosen);
}

void CourseGroupEditor::DeleteCourse(std::string_view line) {
  // The whole line must match, and only the first match is removed, so a duplicate of the course
  // remains.
  const auto it = std::find(members_.begin(), members_.end(), line);
  if (it != members_.end()) members_.erase(it);
}

// Lists the stored groups and members first and the edited ones after them, each block under a
// title with its line count, so that the two states can be compared.
std::string CourseGroupEditor::OriginalDump(const std::vector<std::string>& storedGroups,
                                            const std::vector<std::string>& storedMembers) const {
  std::string out;
  const auto add = [&out](const std::string& title, const std::vector<std::string>& lines) {
    out += title + StrFormat(" (%d)\r\n", static_cast<int>(lines.size()));
    for (const std::string& l : lines) out += l + "\r\n";
    out += "\r\n";
  };
  add(SJ(u8"◆コースグループ(本体)"), storedGroups);
  add(SJ(u8"◆コース(本体)"), storedMembers);
  add(SJ(u8"◆コースグループ(編集中)"), groups_);
  add(SJ(u8"◆コース(編集中)"), members_);
  return out;
}

namespace {

class CourseGroupPageCore final : public SetEnvPageCore {
 public:
  void Apply(int step, SetEnvModel& model) override {
    // The page has work in the list step alone and ignores the others.
    if (step != setenv_step::kLists) return;
    const SettingsWork& w = model.work();
    CourseGroupState& s = model.vlm().Part<CourseGroupState>();
    // A changed number of groups or members marks the display as changed. A new name or mark alone
    // keeps the counts equal and leads only to the saving below.
    if (s.groups.size() != w.CourseGroups.size() || s.members.size() != w.CourseGroupMembers.size()) {
      model.changes().ChangedDisplay = true;
    }
    // The comparison covers order as well as content, so moving a group is enough to have the
    // lists stored.
    if (s.groups == w.CourseGroups && s.members == w.CourseGroupMembers) return;
    // The running state takes the edited lists before the save, because SaveCourseGroups is given
    // no lists of its own.
    s.groups = w.CourseGroups;
    s.members = w.CourseGroupMembers;
    SaveCourseGroups();
  }
};

}  // namespace

std::unique_ptr<SetEnvPageCore> MakeCourseGroupPageCore() { return std::make_unique<CourseGroupPageCore>(); }

}  // namespace zelq
