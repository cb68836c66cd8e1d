#pragma once
// CourseData: the course map dialog "コース図・解説/コースメモ編集" (form
// `TfmTRAK`) without widgets: the course of a course key, whether JV-Link
// can give course data, the stored course picture and explanation
// (userdata/course_files.h), fetching them, the user's memo of the course,
// the course groups that hold it and the dialog's lasting settings.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "screens/courses/map/course_data_settings.h"

namespace zelq {

inline constexpr int kCourseGroupSlots = 8;

// "コース図解説データが無い場合には、自動的に最新データをダウンロードする":
// [ENTD] WindowFlag character 17, "1" for no.
bool AutoDownloadCourseData();

// The text size of "小" (0), "中" (1) and "大" (2).
int CourseDataFontSize(int choice);

// Empty when JV-Link of version text `version` serves course data ("0310"
// and later in text order), else the refusal to show.
std::string CourseDataRefusal(std::string_view version);

// One slot of the course-group panel.
struct CourseGroupSlot {
  std::string label;  // the group's mark text
  std::string name;
  std::string hint;  // group code + course code
  Color back = 0, font = 0;
};
struct CourseMapGroups {
  std::vector<CourseGroupSlot> groups;  // at most kCourseGroupSlots
  int more = 0;                        // groups beyond the slots
  int height = 0;                      // 0: the panel hides
  // "他に登録されたコースグループ n 件"; empty without more.
  std::string MoreText() const;
};

class CourseData {
 public:
  // `key`: date yyyymmdd, racecourse (2), distance "%4.4d", track code (2).
  explicit CourseData(std::string_view key) : key_(key) {}
  const std::string& key() const { return key_; }

  // CourseTitle: "【東京】 芝 2400 メートル (左回り)".
  std::string CourseTitle() const;
  // Open: true when JV-Link is recognised (else its missing message) and
  // serves course data (else CourseDataRefusal's message).
  bool Open() const;

  // ReadCourseFiles: the newest picture on or before the key's date and the
  // explanation beside it; false when there is no picture.
  bool ReadCourseFiles();
  const std::string& picturePath() const { return picture_; }
  // The explanation as shown: "【コース解説 (by JRA-VAN " + date + "作成" or
  // "更新" + ")】", a blank line and the text; NoDataText() without one.
  const std::string& explanation() const { return explanation_; }
  static std::string NoDataText();

  // DownloadCourseData: JV-Link's picture and explanation of the course,
  // kept in CS_DATA under the picture's name (the text beside it as .TXT).
  // True when kept, and when JV-Link gave no explanation (nothing kept);
  // false after a message when they could not be kept. `fetched` gets the
  // picture's file name and JV-Link's result code, for the developer.
  bool DownloadCourseData(std::string* fetched = nullptr);

  // The memo's path; empty when the course can have none.
  std::string MemoPath() const;
  // LoadMemo: the stored memo; empty when there is none or it is blank.
  std::string LoadMemo() const;
  // SaveMemo: a blank text deletes the memo, any other is written whole.
  // False after "このコースのコースメモは作成できません" without a path, or
  // when the file could not be written.
  bool SaveMemo(std::string_view text) const;

  CourseMapGroups ShowCourseGroups() const;

 private:
  std::string key_;
  std::string picture_;
  std::string explanation_;
};

}  // namespace zelq
