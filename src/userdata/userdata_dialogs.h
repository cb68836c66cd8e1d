#pragma once
// The dialogs that the user's-data routines open, behind one narrow
// interface: the program installs its windows, tests install a fake that
// answers from a script. Without one installed every dialog is cancelled.
// Texts are code page 932.

#include <string>
#include <string_view>

namespace zelq {

class UserDataDialogs {
 public:
  virtual ~UserDataDialogs() = default;
  // A one-line input question with title, prompt and starting text; false
  // when it was cancelled or closed (`text` is then unchanged).
  virtual bool InputText(std::string_view title, std::string_view prompt, std::string& text) = 0;
  // The race-mark chooser "レース印の選択", placed beside the control or the
  // current grid cell as the flags ask: "0" + colour character + the 4-byte
  // text of a chosen entry, six blanks for its clear choice, the ready-made
  // mark, or empty when cancelled.
  virtual std::string SelectRaceMark(bool placeX, bool placeY) = 0;
  // The type picker of a check list (`family` 0 sires, 1 owners, 2 breeders)
  // in mode 0 (choose, with the choice that removes the type), 1 (change) or
  // 2 (edit titles and colours), for a name (empty in mode 2) whose type is
  // `current` (999 when unlisted): a type 0-98, -1 cancelled, -2 remove.
  virtual int SelectCheckType(int family, int mode, std::string_view name, int current) = 0;
  // A file chosen in the file dialog titled `title`, for writing (`output`)
  // or for reading; empty when cancelled.
  virtual std::string ChooseFile(std::string_view title, bool output) = 0;
  // The second confirmation of a bulk deletion: the user types the number
  // the question shows ("処理実行の再確認", `title` or "個人データ等の一括削除");
  // true when typed right. Asked only while the re-confirmation setting is
  // on (see ConfirmBulkDeletion).
  virtual bool ConfirmByNumber(std::string_view title) = 0;
  // The course-group picker "コースグループ選択" for a course (a race id with
  // the racecourse at characters 9-10, a distance and a track code; none
  // when the distance is 0): the position of the chosen group in the group
  // list, -1 when cancelled.
  virtual int SelectCourseGroup(std::string_view, int, int) { return -1; }
};

// The second confirmation of a bulk deletion: true at once while the
// re-confirmation setting (MAIN_WINDOW WindowFlag character 95) is off.
bool ConfirmBulkDeletion(std::string_view title);

// The installed dialogs, or ones that cancel everything.
UserDataDialogs& UserDialogs();
// Installs the dialogs of the running application state (nullptr removes them).
void SetUserDataDialogs(UserDataDialogs* dialogs);

}  // namespace zelq
