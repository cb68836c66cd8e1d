// The horse search window filled from horse-name lists: a chosen file, the
// clipboard, a dropped file and the main menu's start modes 102 and 103; and
// the setting of what such a read puts into the work data.
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <filesystem>

#include "app/ui/wait_window.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {

namespace {

// The work-data load settings, by tag.
constexpr const char8_t* kSumaWorkKindCaptions[] = {
    u8"ワークデータには何も読み込まない",
    u8"馬名の後ろの文字列をワークデータに読み込む",
    u8"馬名のあった行の全てをワークデータに読み込む",
    u8"馬名のあった行の馬名以外をワークデータに読み込む",
    u8"CSV形式として馬名の次のデータをワークデータに読み込む",
};
// The menu commands pass this tag for a read over the whole age range; with 0 the usual range
// applies.
constexpr int kSumaAllAgesTag = 1;
constexpr int kSumaStartWithHistory = 102;
constexpr int kSumaListAskFrom = 1000;

const std::string& SumaListFileTitle() { return SJ(u8"馬名リストファイル選択"); }

}  // namespace

void TfmSuma::BuildListInputMenus(QMenu* file) {
  // Collects each entry in loadItems_, so that the window can treat the load commands as one
  // group; the settings submenu joins them below.
  const auto add = [&](const char* name, const char8_t* caption, std::function<void()> act) {
    loadItems_.push_back(AddNamedItem(file, name, Q(caption), std::move(act)));
  };
  // Goes through FunctionKey, so the menu entry and the key F7 take the same path.
  add("mnInputText", u8"馬名リストファイル読み込み\tF7", [this] { FunctionKey(7); });
  add("mnInputTextAllAge", u8"馬名リストファイル読み込み(全年齢範囲)",
      [this] { mnInputTextClick(kSumaAllAgesTag); });
  add("mnReadFormClip", u8"クリップボードからの馬名リストの読込\tCtrl+V",
      [this] { mnReadFormClipClick(0); });
  add("mnReadFormClipAllAge", u8"クリップボードからの馬名リストの読込(全年齢範囲)\tShift+Ctrl+V",
      [this] { mnReadFormClipClick(kSumaAllAgesTag); });
  QMenu* setting = file->addMenu(Q(u8"　[設定]　馬名リスト読み込み時に"));
  setting->menuAction()->setObjectName("mmLoadWithUmaList");
  loadItems_.push_back(setting->menuAction());
  // An action group is exclusive by default, so one tick at a time is shown.
  auto* group = new QActionGroup(setting);
  // The tag is the caption's place and also the digit kept in the flags; a caption put in between
  // would change the meaning of stored settings.
  for (int tag = 0; tag < static_cast<int>(std::size(kSumaWorkKindCaptions)); ++tag) {
    QAction* a = AddNamedItem(setting, "mmLoadListWithWork", Q(kSumaWorkKindCaptions[tag]),
                              [this, tag] { mmLoadListWithWorkClick(tag); });
    a->setData(tag);
    a->setCheckable(true);
    group->addAction(a);
    workKindItems_.push_back(a);
  }
  // mmLoadWithUmaListClick: the ticks follow the setting each time it opens.
  connect(setting, &QMenu::aboutToShow, this, [this] {
    const int kind = flags_.Digit(suma_flag::kWorkDataKind);
    for (QAction* a : workKindItems_) a->setChecked(a->data().toInt() == kind);
  });
  setting->addSeparator();
  static constexpr FlagOptionItem kLineNo[] = {
      {"mmWorkAddLineNo", u8"[設定] ワークデータの先頭にリストの行番号を付加する",
       suma_flag::kWorkLineNo}};
  AddFlagOptionItems(
      setting, kLineNo, [this](int pos) { return flags_.IsOn(pos); },
      [this](int pos, bool on) { flags_.SetOn(pos, on); });
}

void TfmSuma::mmLoadListWithWorkClick(int tag) {
  // Kept as one character: tag 3 becomes '3', which Digit reads back as 3. This holds for tags 0
  // to 9.
  flags_.Set(suma_flag::kWorkDataKind, static_cast<char>('0' + tag));
}

void TfmSuma::mnInputTextClick(int tag) {
  HideMessagePanel();
  // A refusal here leaves the list and the title line untouched.
  if (!list_.ConfirmNewLoad(addLoad_->isChecked())) return;
  if (list_.Horses.empty()) SetTitleLine("");
  // Brings the grid and the row count in line with the list before the file dialog opens, so they
  // are right even if the choice is cancelled.
  AfterListRead({});
  const std::string file = SelectFile(0, SumaListFileTitle(), true);
  if (file.empty()) return;
  // Set for this one read and cleared after it; otherwise a later dropped file would be read over
  // the whole age range too.
  list_.AllAges = tag == kSumaAllAgesTag;
  LoadListFile(file);
  list_.AllAges = false;
}

void TfmSuma::mnReadFormClipClick(int tag) {
  HideMessagePanel();
  if (!list_.ConfirmNewLoad(addLoad_->isChecked())) return;
  if (list_.Horses.empty()) SetTitleLine("");
  list_.AllAges = tag == kSumaAllAgesTag;
  std::vector<std::string> lines;
  PasteClipboardLines(lines, true, false);
  LoadNameList(lines);
  list_.AllAges = false;
}

// Common end of the file, clipboard and drop reads. The work-data settings are copied into the
// list at each read, so a change in the menu counts from the next one.
bool TfmSuma::LoadNameList(const std::vector<std::string>& lines) {
  list_.WorkDataKind = flags_.Digit(suma_flag::kWorkDataKind);
  list_.WorkLineNo = flags_.IsOn(suma_flag::kWorkLineNo);
  std::string said;
  const bool done = RunWithWait(this, false, [&](WaitSession& wait) {
    wait.StartWait();
    return list_.LoadNameList(
        lines, [&wait](std::string_view text) { return wait.PollWait(text); }, &said);
  });
  // Runs whether or not the read was completed, so the grid also shows what a stopped read has put
  // into the list.
  AfterListRead(said);
  return done;
}

bool TfmSuma::LoadListFile(const std::string& fileName) {
  // An unreadable file is said before the wait window opens.
  std::vector<std::string> lines;
  // If the file cannot be read, LoadNameList is not reached and the grid is not refreshed.
  return ReadNameListFile(fileName, &lines) && LoadNameList(lines);
}

void TfmSuma::AfterListRead(const std::string& said) {
  if (!said.empty()) ShowMessagePanel(said);
  ResetModel();
  UpdateRowCount();
  UpdateControls();
}

// Takes the first local file among the dropped URLs and ignores the rest; an empty result means
// there is nothing to load.
std::string TfmSuma::DroppedListFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile())
      return PathToSjis(std::filesystem::path(url.toLocalFile().toStdString()));
  }
  return {};
}

bool TfmSuma::DropListFile(const QMimeData* data) {
  const std::string file = DroppedListFile(data);
  if (file.empty()) return false;
  HideMessagePanel();
  return LoadListFile(file);
}

// Enter, move and drop make the same test, so a drag that is accepted on entry stays accepted up
// to the drop. Anything without a local file goes to the base window.
void TfmSuma::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedListFile(event->mimeData()).empty()) {
    event->acceptProposedAction();
  } else {
    ScreenWindow::dragEnterEvent(event);
  }
}

void TfmSuma::dragMoveEvent(QDragMoveEvent* event) {
  if (!DroppedListFile(event->mimeData()).empty()) {
    event->acceptProposedAction();
  } else {
    ScreenWindow::dragMoveEvent(event);
  }
}

void TfmSuma::dropEvent(QDropEvent* event) {
  if (!DroppedListFile(event->mimeData()).empty()) {
    DropListFile(event->mimeData());
    // The drop counts as accepted even if the file could not be read, since the result of
    // DropListFile is not used.
    event->acceptProposedAction();
  } else {
    ScreenWindow::dropEvent(event);
  }
}

void TfmSuma::StartFromListFile() {
  const std::string file = SelectFile(0, SumaListFileTitle(), true);
  if (file.empty()) {
    // Must be set before close(), so that a window left empty by the cancelled choice closes
    // without a question.
    list_.NoCloseConfirm = true;
    close();
    return;
  }
  const bool done = LoadListFile(file);
  // A list of 999 horses closes without asking, one of 1000 asks first.
  list_.NoCloseConfirm = list_.count() < kSumaListAskFrom;
  // Only a completed read goes on to the race history; with an empty list OpenRaceHistory returns
  // by itself.
  if (done && list_.StartMode == kSumaStartWithHistory) spbDlogClick();
}

}  // namespace zelq
