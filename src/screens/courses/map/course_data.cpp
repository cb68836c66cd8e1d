// The course map dialog's core: the course, JV-Link's version, the stored
// picture and explanation, the memo and the course groups.
#include "screens/courses/map/course_data.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/file_info.h"
#include "foundation/file_ops.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/safe_name.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "intake/jv_link.h"
#include "userdata/course_files.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Versions are compared as text, so the leading zero matters.
constexpr std::string_view kFirstCourseDataVersion = "0310";
// The explanation starts after 27 leading bytes and is cut at 6800 bytes.
constexpr size_t kExplanationAt = 27, kExplanationBytes = 6800;
constexpr int kNoAutoDownloadFlag = 17;  // [ENTD] WindowFlag

// The last name of a path as JV-Link gives it, in either separator.
std::string_view LastName(std::string_view path) {
  // A path without a separator is returned whole; one ending in a separator gives an empty name.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string NoCourseMemoText() { return SJ(u8"このコースのコースメモは作成できません"); }

}  // namespace

// The flag is stored as a refusal, so an unset flag means downloading is allowed.
bool AutoDownloadCourseData() { return !Vlm().Entd.WindowFlag.IsOn(kNoAutoDownloadFlag); }

int CourseDataFontSize(int choice) { return choice == 2 ? 14 : choice == 1 ? 11 : 10; }

std::string CourseDataRefusal(std::string_view version) {
  // The length test is needed because a short text such as "04" would sort after "0310" and pass.
  if (version.size() >= 4 && version >= kFirstCourseDataVersion) return {};
  const auto digit = [&](size_t i) {
    return i < version.size() && version[i] >= '0' && version[i] <= '9' ? version[i] - '0' : 0;
  };
  return SJ(u8"このJV-Linkはコース図データに対応していません.　　　　") +
         StrFormat("[ JV-Link Ver %1d.%1d.%1d ]", StrToIntZ(version.substr(0, 2)), digit(2),
                   digit(3)) +
         "\r\n\r\n" +
         SJ(u8"コース図機能を利用する場合には、JV-"
            u8"Linkを最新版のバージョンアップしてご利用ください.");
}

std::string CourseMapGroups::MoreText() const {
  return more > 0 ? StrFormat(SJ(u8"他に登録されたコースグループ %1d 件").c_str(), more)
                  : std::string();
}

std::string CourseData::CourseTitle() const {
  // The key is read by fixed positions, so a short one yields no title. "2024010505240011" splits
  // into racecourse 05, distance 2400 and track code 11 after the date.
  if (key_.size() < 16) return {};
  return CourseLongText(static_cast<std::uint8_t>(StrToIntZ(key_.substr(8, 2))),
                        static_cast<std::uint8_t>(StrToIntZ(key_.substr(14, 2))),
                        static_cast<std::uint16_t>(StrToIntZ(key_.substr(10, 4))));
}

bool CourseData::Open() const {
  TVLM& v = Vlm();
  // Recognition is tested first, so that the version is asked for only when JV-Link is there.
  if (!v.JvLinkRecognised) {
    v.ShowJvLinkMissing();
    return false;
  }
  const std::string refusal = CourseDataRefusal(v.jvLink().Version());
  if (refusal.empty()) return true;
  v.messenger().Show(refusal);
  return false;
}

std::string CourseData::NoDataText() {
  return "\r\n\r\n\r\n\r\n" + SJ(u8"　　　　　※データが無いか、読み込めません") + "\r\n" +
         SJ(u8"　　　　　　データ取得・更新ボタンを押して、") + "\r\n" +
         SJ(u8"　　　　　　最新のデータを取得してみて下さい");
}

bool CourseData::ReadCourseFiles() {
  // The no-data text is set first and remains if the picture or the text file cannot be read. A
  // missing explanation alone still returns true.
  explanation_ = NoDataText();
  picture_ = FindCourseMapFile(key_);
  if (picture_.empty() || !HasFileAttr(picture_, kFileAttrArchive)) {
    picture_.clear();
    return false;
  }
  // The explanation is the text file of the picture's own name.
  std::string text;
  // Replacing the last four characters assumes a three-letter extension with its dot.
  const std::string textPath = picture_.substr(0, picture_.size() - 4) + ".TXT";
  if (ReadWholeFile(Shared().files(), SjisToPath(textPath), &text).ok()) {
    std::string date, word;
    // A text starting with "CS1" or "CS2" carries a header: the third character chooses created or
    // updated, and the next eight are the date. Other texts are shown whole, without a date.
    if (text.size() >= 3 && text.starts_with("CS") && (text[2] == '1' || text[2] == '2')) {
      word = text[2] == '1' ? SJ(u8"作成") : SJ(u8"更新");
      date = Date8ToJpText(text.substr(3, 8));
      text = text.size() > kExplanationAt ? text.substr(kExplanationAt, kExplanationBytes) : "";
      text = std::string(TrimBlanks(text));
    }
    explanation_ = SJ(u8"【コース解説 (by JRA-VAN ") + date + word + SJ(u8")】") + "\r\n\r\n" +
                   SJ(u8"　") + text;
  }
  return true;
}

bool CourseData::DownloadCourseData(std::string* fetched) {
  TVLM& v = Vlm();
  std::string picture, text;
  const int code = v.jvLink().CourseFile(key_, picture, text);
  // Filled in before any early return, so the caller gets the code whatever follows.
  if (fetched != nullptr) *fetched = std::string(LastName(picture)) + StrFormat("(%1d)", code);
  if (text.empty()) return true;
  // The explanation held in memory is dropped; ReadCourseFiles has to run again to show the stored
  // one.
  explanation_.clear();
  const std::string folder = v.VelmorDir + "CS_DATA/";
  if (!ForceFolder(folder)) return false;
  // JV-Link's name becomes one file name here, whatever it holds.
  const std::string name = "CE" + SafePathComponent(LastName(picture));
  // The picture is stored before the text, so if saving the text fails the new picture is already
  // in place.
  const std::string target = folder + name;
  if (!CopyFileTo(picture, target)) {
    v.messenger().Show(SJ(u8"コースデータの保存ができません(G).") + "\r\n\r\n" + target);
    return false;
  }
  // The text takes the picture's base name, which is how ReadCourseFiles finds it. A name without
  // a dot just gets the extension added.
  const size_t dot = name.rfind('.');
  const std::string textPath =
      folder + name.substr(0, dot == std::string::npos ? name.size() : dot) + ".TXT";
  if (!SaveTextFile(textPath, text)) {
    v.messenger().Show(SJ(u8"コースデータの保存ができません(T).") + "\r\n\r\n" + textPath);
    return false;
  }
  return true;
}

std::string CourseData::MemoPath() const { return CourseMemoPath(key_); }

std::string CourseData::LoadMemo() const {
  const std::string path = MemoPath();
  std::string text;
  if (path.empty() || !ReadWholeFile(Shared().files(), SjisToPath(path), &text).ok()) return {};
  // Trimming only decides whether the memo is blank; the text itself is returned with its blanks
  // and line ends.
  return TrimBlanks(text).empty() ? std::string() : text;
}

bool CourseData::SaveMemo(std::string_view text) const {
  const std::string path = MemoPath();
  if (path.empty()) {
    Vlm().messenger().Show(NoCourseMemoText());
    return false;
  }
  if (TrimBlanks(text).empty()) {
    DeleteFileForce(path);
    // Success means that no such file is left, so clearing a memo that never existed also
    // succeeds.
    return !HasFileAttr(path, kFileAttrArchive);
  }
  // The memo's lines, each ended by CR LF: saving it again adds nothing.
  // The folder is made when missing and the file written through a
  // temporary one.
  return SaveStringsToFile(SplitTextLines(text), path);
}

CourseMapGroups CourseData::ShowCourseGroups() const {
  CourseMapGroups panel;
  if (key_.size() < 16) return panel;
  const std::string codes = CourseGroupsOfCourse(key_.substr(0, 10), StrToIntZ(key_.substr(10, 4)),
                                                 StrToIntZ(key_.substr(14, 2)));
  // The group codes come joined in one string, four characters each.
  const int count = static_cast<int>(codes.size() / 4);
  if (count == 0) return panel;
  for (int i = 0; i < count && i < kCourseGroupSlots; ++i) {
    const std::string code = codes.substr(static_cast<size_t>(i) * 4, 4);
    const std::string mark = CourseGroupInfo(code, 2);
    // The second character of the mark gives the colour and the label starts at the third; a
    // shorter mark falls back to colour 0 or an empty label.
    const int colour = mark.size() >= 2 ? CodeCharToInt(mark[1]) : 0;
    CourseGroupSlot slot;
    slot.label = mark.size() > 2 ? mark.substr(2, 4) : std::string();
    slot.back = CellColorOfCode(colour);
    slot.font = CellTextColorOfCode(colour);
    slot.name = CourseGroupInfo(code, 0);
    // Characters 9 to 16 of the key are the racecourse, distance and track code, without the date.
    slot.hint = code + key_.substr(8, 8);
    panel.groups.push_back(std::move(slot));
  }
  panel.more = std::max(0, count - kCourseGroupSlots);
  // Two groups share a row 20 high, with 12 added: 5 groups need 3 rows, giving 72.
  panel.height = (count + 1) / 2 * 20 + 12;
  return panel;
}

}  // namespace zelq
