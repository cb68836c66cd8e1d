/*
 * Answers the core's requests for dialogs with Qt ones. Most methods only choose a parent and hand
 * over to a Run function; the file, folder and colour dialogs are driven here, with names and
 * colours converted on the way in and out. CommonDialogsInstall puts these dialogs in place
 * together with the clipboard, launcher and downloader, and brings the previous ones back when it
 * ends.
 */
#include "foundation/ui/qt_common_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

#include "foundation/dialog_enlarge.h"
#include "foundation/cp932.h"
#include "foundation/custom_colors.h"
#include "foundation/folder_path.h"
#include "foundation/file_info.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"
#include "foundation/year_window.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/choice_dialogs.h"
#include "foundation/ui/data_dump_dialog.h"
#include "foundation/ui/external_files_window.h"
#include "foundation/ui/file_chooser_dialog.h"
#include "foundation/ui/item_dialogs.h"
#include "foundation/ui/message_window.h"
#include "foundation/ui/qt_clipboard.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_downloader.h"
#include "foundation/ui/qt_launcher.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"

namespace zelq {
namespace {

// QFileDialog works with QString paths, so a stored name goes through SjisToPath first; PathToSjis
// makes the way back for what the user picks.
QString LocalPath(std::string_view sjis) {
  return QString::fromStdString(SjisToPath(sjis).string());
}

// The reverse of ToQColor, with red in the lowest byte: red 0x12, green 0x34 and blue 0x56 give
// 0x563412.
Color FromQColor(const QColor& q) {
  return static_cast<Color>(q.red()) | static_cast<Color>(q.green()) << 8 |
         static_cast<Color>(q.blue()) << 16;
}

}  // namespace

// A dialog opened from within another modal dialog gets that one as its parent and so stays above
// it; otherwise the owner is used.
QWidget* QtCommonDialogs::Parent() const {
  QWidget* active = QApplication::activeModalWidget();
  return active ? active : owner_;
}

std::string QtCommonDialogs::ChooseFile(const FileChooserRequest& request) {
  FileChooserDialog d(request, request.anchor ? static_cast<QWidget*>(request.anchor) : Parent());
  EnlargeBySwitch(&d, kSelFileScreen);
  return d.exec() == QDialog::Accepted ? d.result() : std::string();
}

bool QtCommonDialogs::ChooseFolder(std::string_view caption, std::string* folder) {
  QFileDialog d(Parent(), ToQString(caption), LocalPath(*folder));
  d.setFileMode(QFileDialog::Directory);
  d.setOption(QFileDialog::ShowDirsOnly);
  // A cancelled dialog leaves the caller's folder as it was.
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
  *folder = PathToSjis(d.selectedFiles().front().toStdString());
  return true;
}

std::string QtCommonDialogs::OpenFileName(std::string_view title, std::string_view folder) {
  QFileDialog d(Parent(), ToQString(title), LocalPath(folder));
  d.setFileMode(QFileDialog::ExistingFile);
  // Only the name part of the last choice is suggested, since the folder comes from the caller. A
  // cancel below keeps the remembered name for the next call.
  if (!lastOpenFile_.empty()) d.selectFile(LocalPath(NamePart(lastOpenFile_)));
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
  lastOpenFile_ = PathToSjis(d.selectedFiles().front().toStdString());
  return lastOpenFile_;
}

// The key is a date without its century, such as "240512", and is compared as text. Both key and
// result are written only after a choice; a cancel leaves them alone.
bool QtCommonDialogs::ChooseDenFile(std::string* key, std::string* result) {
  // The race-card day files of the key's year, newest first.
  const std::string year = key->size() >= 2 ? FullYearStr(*key) : Shared().Today.substr(0, 4);
  const std::string folder = Shared().DeDataDir + year + "/";
  std::vector<std::string> names, days;
  Shared().files().ListFolder(SjisToPath(folder), &names);
  for (const std::string& n : names) {
    // The length check makes the cut exact: "DR20240512.DAT" has 2 + 8 + 4 = 14 characters and
    // yields "20240512".
    if (n.size() == 14 && MatchesFilePattern(n, "DR????????.DAT")) days.push_back(n.substr(2, 8));
  }
  // Sorting through reverse iterators puts the greatest text, hence the latest date, first.
  std::sort(days.rbegin(), days.rend());
  int start = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    // The first day not later than the key is preselected. With days 20240519, 20240512 and
    // 20240505 and the key "240515", "240519" is too late and "240512" fits, so start becomes 1.
    // When no day fits, or the key is empty, start stays 0, the newest.
    if (days[i].substr(2) <= *key) {
      start = static_cast<int>(i);
      break;
    }
  }
  const int chosen =
      RunItemChoiceDialog(Parent(), SJ(u8"出馬表ファイル選択"), "", days, start, kSelDenScreen);
  // This also covers an empty list, where no index is valid.
  if (chosen < 0 || chosen >= static_cast<int>(days.size())) return false;
  *key = days[chosen].substr(2);
  *result = folder + "DR" + days[chosen] + ".DAT";
  return true;
}

void QtCommonDialogs::ShowMessageText(std::string_view text, int fontSize) {
  RunMessageWindow(text, fontSize, Parent());
}

int QtCommonDialogs::ShowDataDump(std::string_view text, std::string_view title, bool atEnd) {
  return RunDataDump(text, title, atEnd, Parent());
}

void QtCommonDialogs::ShowExternalFiles(const ExternalFilesRequest& request) {
  auto* owner = static_cast<QWidget*>(request.anchor);
  // The anchor, when given, goes before the owner; unlike the other dialogs this one does not look
  // for an active modal widget.
  ShowExternalFilesWindow(request, owner ? owner : owner_);
}

bool QtCommonDialogs::ChooseAgeRange(int* minAge, int* maxAge) {
  return RunAgeRangeDialog(Parent(), minAge, maxAge);
}

bool QtCommonDialogs::InputRange(RangeInputRequest& request) {
  return RunRangeInputDialog(Parent(), request);
}

bool QtCommonDialogs::InputValue(ValueInputRequest& request) {
  return RunValueInputDialog(Parent(), request);
}

int QtCommonDialogs::InputNames(int kind, std::string* name1, std::string* name2) {
  return RunNamesDialog(Parent(), kind, name1, name2);
}

int QtCommonDialogs::ChooseItem(std::string_view caption, std::string_view prompt,
                                const std::vector<std::string>& items, int defaultIndex) {
  return RunItemChoiceDialog(Parent(), caption, prompt, items, defaultIndex);
}

bool QtCommonDialogs::InputFindText(FindTextRequest& request) {
  return RunFindDialog(Parent(), request);
}

bool QtCommonDialogs::InputText(std::string_view title, std::string_view prompt,
                                std::string* text) {
  return RunInputBox(Parent(), title, prompt, text);
}

int QtCommonDialogs::ChooseRaceMark(bool placeBeside, bool placeBelow, void* anchor) {
  return RunRaceMarkDialog(Parent(), placeBeside, placeBelow, static_cast<QWidget*>(anchor));
}

int QtCommonDialogs::ChooseProcessing(ProcessingChoiceRequest& request) {
  return RunProcessingChoiceDialog(Parent(), request);
}

bool QtCommonDialogs::ChoosePciRange(PciRange& range, bool enlarged) {
  return RunPciRangeDialog(Parent(), range, enlarged);
}

bool QtCommonDialogs::ChooseColor(Color* color) {
  const CustomColors custom = LoadCustomColors();
  // Qt keeps the custom colours in static slots shared by the whole program, so the stored ones
  // are loaded into them before the dialog is built.
  for (int i = 0; i < kCustomColorCount; ++i) QColorDialog::setCustomColor(i, ToQColor(custom[i]));
  QColorDialog d(ToQColor(*color), Parent());
  // Qt's own dialog works with the slots filled above.
  d.setOption(QColorDialog::DontUseNativeDialog);
  const bool ok = d.exec() == QDialog::Accepted;
  CustomColors after;
  for (int i = 0; i < kCustomColorCount; ++i) after[i] = FromQColor(QColorDialog::customColor(i));
  // Custom colours changed in the dialog are saved even when it is cancelled; only the chosen
  // colour depends on OK.
  if (after != custom) SaveCustomColors(after);
  if (ok) *color = FromQColor(d.selectedColor());
  return ok;
}

// Holds the installed objects and, beside each, the one it replaced. The core gets plain pointers
// to the members, so this block must outlive their installation.
struct CommonDialogsInstall::Parts {
  explicit Parts(QWidget* owner) : dialogs(owner), items(owner), downloader(owner) {}
  QtCommonDialogs dialogs;
  QtItemSetDialogs items;
  QtClipboard clipboard;
  QtLauncher launcher;
  QtDownloader downloader;
  CommonDialogs* dialogsBefore = nullptr;
  ItemSetDialogs* itemsBefore = nullptr;
  ClipboardAccess* clipboardBefore = nullptr;
  ProcessLauncher* launcherBefore = nullptr;
  Downloader* downloaderBefore = nullptr;
};

// Each Set call returns the object installed until then, which is kept for the destructor.
// Installations may be nested, but must end in reverse order, or a pointer to an ended one would
// be put back.
CommonDialogsInstall::CommonDialogsInstall(QWidget* owner)
    : parts_(std::make_unique<Parts>(owner)) {
  parts_->dialogsBefore = SetCommonDialogs(&parts_->dialogs);
  parts_->itemsBefore = SetItemDialogs(&parts_->items);
  parts_->clipboardBefore = SetClipboard(&parts_->clipboard);
  parts_->launcherBefore = SetLauncher(&parts_->launcher);
  parts_->downloaderBefore = SetDownloader(&parts_->downloader);
}

// The previous objects return before parts_ is destroyed, as members go only after this body has
// run. Being defined here, where Parts is complete, also lets the unique_ptr delete it.
CommonDialogsInstall::~CommonDialogsInstall() {
  SetDownloader(parts_->downloaderBefore);
  SetLauncher(parts_->launcherBefore);
  SetClipboard(parts_->clipboardBefore);
  SetItemDialogs(parts_->itemsBefore);
  SetCommonDialogs(parts_->dialogsBefore);
}

}  // namespace zelq
