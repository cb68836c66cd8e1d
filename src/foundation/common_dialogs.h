#pragma once
// The program's small common dialogs, as the shared routines see them. Core
// code never opens a window: it asks through CommonDialogs, which the
// program implements with its Qt dialogs (foundation/ui/qt_common_dialogs.h)
// and installs at start-up. Without one installed every dialog is cancelled
// and the two text windows hand their text to the messenger, so tools and
// tests never wait on a window; tests install a scripted fake. Texts are code
// page 932; an `anchor` is the owner or the control a dialog is placed
// beside (a QWidget* in the program), passed through untouched.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/pci_range.h"

namespace zelq {

// The file chooser "ファイル選択" (file_chooser.h holds its rules).
struct FileChooserRequest {
  int mode = 0;  // 0..5; a negative 3 or 5 also requires the file to exist
  std::string title;
  bool clipboardButton = false;
  std::string folder, filter, defaultExt, initialName;
  void* anchor = nullptr;  // the owner window; none: the active one
};

// The range input "範囲入力": two integers shown divided by `scale`.
struct RangeInputRequest {
  int kind = 0, low = 0, high = 0, minimum = 0, maximum = 0, extra = 0, scale = 0;
  std::string format, prompt, message;
  int option = 0;
  int step = 1;  // stored units per arrow press
};

// The value input "値の入力": a text value; the dialog's last position (left
// and top, -1 for the default) goes in and comes back.
struct ValueInputRequest {
  std::string title, prompt, value;
  int option = 0;
  int left = -1, top = -1;
};

// The search-text input "検索文字列の入力": mode 0 one text, 1 two texts.
struct FindTextRequest {
  int mode = 0;
  std::string caption, text1, text2;
};

// The processing choice "処理の選択" when data exists already: buttons
// "上書き" 1, "スキップ" 2, "後に結合" 3, "前に結合" 4, "中止" 0, "毎回選択" 5.
struct ProcessingChoiceRequest {
  int mode = 0;      // 1 shows the message and the two comments
  int choice = 0;    // the button that has the focus first (ProcessingChoiceFocus)
  std::string message, existingTitle, existingComment, newComment;
  std::string joinText;  // the joining text, changeable with "変更"
};

// The external-file window "外部ファイル表示" (external_files.h).
struct ExternalFilesRequest {
  std::string name1, name2, name3;
  int mode = 0;  // 0, 1 or 3
  int kind = 0;
  std::string raceKey, mmdd;
  std::string folder;  // the kind's folder, with a trailing "/"
  void* anchor = nullptr;
};

class CommonDialogs {
 public:
  virtual ~CommonDialogs() = default;

  // The full file name, empty when cancelled.
  virtual std::string ChooseFile(const FileChooserRequest& request) = 0;
  // The system's folder browser; false when cancelled.
  virtual bool ChooseFolder(std::string_view caption, std::string* folder) = 0;
  // The shared open-file dialog of the main window; it keeps the name last
  // chosen. Empty when cancelled.
  virtual std::string OpenFileName(std::string_view title, std::string_view folder) = 0;
  // The race-card file chooser "出馬表ファイル選択" from a 6-character key;
  // the chosen text and the key it ends on. False when cancelled.
  virtual bool ChooseDenFile(std::string* key, std::string* result) = 0;

  // The long-message window with its copy button; a font size below 4 keeps
  // the window's own.
  virtual void ShowMessageText(std::string_view text, int fontSize) = 0;
  // The data dump window "データダンプ"; its modal result.
  virtual int ShowDataDump(std::string_view text, std::string_view title, bool atEnd) = 0;
  // The external-file window.
  virtual void ShowExternalFiles(const ExternalFilesRequest& request) = 0;

  // The age-range chooser "検索対象世代の選択"; false when cancelled.
  virtual bool ChooseAgeRange(int* minAge, int* maxAge) = 0;
  virtual bool InputRange(RangeInputRequest& request) = 0;
  virtual bool InputValue(ValueInputRequest& request) = 0;
  // The name dialog "名前の指定": its result index (0 or more = confirmed).
  virtual int InputNames(int kind, std::string* name1, std::string* name2) = 0;
  // The item chooser "項目選択": the chosen index, -1 when cancelled.
  virtual int ChooseItem(std::string_view caption, std::string_view prompt,
                         const std::vector<std::string>& items, int defaultIndex) = 0;
  // True when confirmed (the texts changed).
  virtual bool InputFindText(FindTextRequest& request) = 0;
  // A one-line input box; false when cancelled (the text unchanged).
  virtual bool InputText(std::string_view title, std::string_view prompt, std::string* text) = 0;
  // The race-mark chooser "レース印の選択": a mark number, below 0 cancelled,
  // 99999 clear, 99998 the default mark.
  virtual int ChooseRaceMark(bool placeBeside, bool placeBelow, void* anchor) = 0;
  // The processing choice: the pressed button's number, 0 when closed.
  virtual int ChooseProcessing(ProcessingChoiceRequest& request) = 0;
  // The pace-change index range "PCI別集計レンジの指定" over `range`, enlarged
  // or not; true when confirmed (the range set, within its bounds).
  virtual bool ChoosePciRange(PciRange& range, bool enlarged) = 0;
  // The shared colour dialog; false when cancelled.
  virtual bool ChooseColor(Color* color) = 0;
};

// The installed dialogs, else ones that cancel.
CommonDialogs& Dialogs();
// Installs `dialogs` (nullptr: back to cancelling) and returns the ones
// installed before. The caller keeps `dialogs` alive while installed.
CommonDialogs* SetCommonDialogs(CommonDialogs* dialogs);

}  // namespace zelq
