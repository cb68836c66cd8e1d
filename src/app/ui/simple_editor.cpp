/*
 * Edits plain text in two settings that share one body widget: a child window that opens, saves or
 * deletes a file, and a modal dialog that edits a caller's string. Both place themselves from the
 * stored editor settings, then apply the enlargement, and write the settings back when destroyed.
 * In the window, the document's modified flag decides whether closing asks to save: loading and
 * successful saving clear it, and commands that drop the text bypass the question.
 * InstallSimpleEditor hooks the file window up as the program's opener for text files.
 */
#include "app/ui/simple_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/enlarge_switches.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "app/ui/main_window.h"
#include "foundation/cp932.h"
#include "foundation/edited_text.h"
#include "foundation/file_system.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/kept_place.h"
#include "foundation/ui/open_text_file.h"
#include "foundation/ui/qt_text.h"
#include "foundation/window_defaults.h"

namespace zelq {
namespace {

constexpr int kEditorImage = 3;
// [MAIN_WINDOW] WindowFlag2 characters of the editor.
// "拡大": the editor's switch in the screen list (26).
constexpr int kFlagLarge = EnlargeSwitchCharacter(26);
constexpr int kFlagKeepPlace = 58;

QPushButton* ToolButton(const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption));
  b->setObjectName(name);
  // Without focus on click, the caret and selection stay active in the text while a button is
  // used.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// Turns CRLF into the single line feed the edit works with, so "a\r\nb" is shown as two lines;
// toPlainText later gives line feeds too.
QString ShownText(std::string_view sjis) {
  QString text = ToQString(sjis);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

}  // namespace

SimpleEditorBody::SimpleEditorBody(bool stringMode, QWidget* parent)
    : QWidget(parent),
      memo_(new QPlainTextEdit),
      fileLabel_(new QLabel),
      menuButton_(ToolButton("spbMenu", u8"メニュー")),
      closeButton_(ToolButton("spbClose", u8"閉じる")),
      large_(new QCheckBox(Q(u8"文字等拡大"))),
      keepPlace_(new QCheckBox(Q(u8"次回も現在の位置とサイズで開く"))) {
  memo_->setObjectName(QStringLiteral("meEdtr"));
  memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // A file wraps its lines and scrolls only down; a caller's text keeps its
  // lines whole and scrolls both ways.
  memo_->setLineWrapMode(stringMode ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  memo_->setHorizontalScrollBarPolicy(stringMode ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  fileLabel_->setObjectName(QStringLiteral("lbFileName"));
  large_->setObjectName(QStringLiteral("ckbLarge"));
  keepPlace_->setObjectName(QStringLiteral("ckbKeepPlace"));
  const FlagString& flags = Vlm().MainWindow.WindowFlag2;
  // The boxes get their state before the owner connects to toggled, so setting them triggers
  // nothing. That is why both owners call ApplyLarge once themselves.
  keepPlace_->setChecked(flags.IsOn(kFlagKeepPlace));
  large_->setChecked(flags.IsOn(kFlagLarge));
  QPushButton* all = ToolButton("SpeedButton1", u8"全て選択");
  connect(all, &QPushButton::clicked, this, &SimpleEditorBody::SelectAll);
  menuButton_->setVisible(!stringMode);

  auto* bar = new QWidget;
  bar->setObjectName(QStringLiteral("plTitleBar"));
  // The file name on a row of its own, so that a long path is not cut.
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->addWidget(fileLabel_);
  auto* row = new QHBoxLayout;
  rows->addLayout(row);
  row->addStretch(1);
  for (QWidget* w :
       std::initializer_list<QWidget*>{all, menuButton_, large_, keepPlace_, closeButton_}) {
    row->addWidget(w);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(memo_, 1);
}

void SimpleEditorBody::SelectAll() {
  memo_->selectAll();
  // The click came from a button that takes no focus, so the focus is moved to the text explicitly
  // for the keys that follow.
  memo_->setFocus();
}

void SimpleEditorBody::ApplyLarge(QWidget* window) {
  // The size is noted before the enlargement and restored afterwards only when the place is to be
  // kept; otherwise the window keeps the size it has after enlarging.
  const QSize kept = window->size();
  if (!EnlargeWidget(window, QApplication::font().pointSizeF(), large_->isChecked(), &percent_))
    return;
  if (keepPlace_->isChecked()) window->resize(kept);
}

// Call this before ApplyLarge, which takes the window's current size as the one to keep.
void SimpleEditorBody::PlaceAtStart(QWidget* window, bool keep) {
  EditorSettings& e = Vlm().Editor;
  WindowBounds kept{e.WindowLeft, e.WindowTop, e.WindowWidth, e.WindowHeight};
  const WindowBounds b = KeptWindowPlace(&kept, keep);
  // KeptWindowPlace gets `kept` by pointer, so the values are written back to the settings as it
  // left them; the window itself takes the returned bounds.
  e = {kept.left, kept.top, kept.width, kept.height};
  window->setGeometry(b.left, b.top, b.width, b.height);
}

// Writes to the shared settings in memory. The rectangle is stored in the order left, top, width,
// height, the same that PlaceAtStart reads and passes to setGeometry.
void SimpleEditorBody::StoreSettings(const QWidget* window) const {
  TVLM& v = Vlm();
  v.MainWindow.WindowFlag2.SetOn(kFlagKeepPlace, keepPlace_->isChecked());
  v.MainWindow.WindowFlag2.SetOn(kFlagLarge, large_->isChecked());
  const QRect g = window->geometry();
  v.Editor = {g.x(), g.y(), g.width(), g.height()};
}

SimpleEditorWindow::SimpleEditorWindow(QWidget* parent)
    : ScreenWindow("fmEdtr", parent), body_(new SimpleEditorBody(false)), editMenu_(nullptr) {
  auto* holder = new QWidget;
  auto* layout = new QVBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(holder);
  QMenu* file = bar->addMenu(Q(u8"ファイル(&F)"));
  file->setObjectName("mmFile");
  editMenu_ = new QMenu(this);
  editMenu_->setObjectName("pmEdtrMenu");
  auto add = [this](QMenu* menu, const char* name, const char8_t* caption, QKeySequence key,
                    void (SimpleEditorWindow::*run)()) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(name);
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  // SaveFile returns a bool and so does not fit the void member pointer that `add` takes; this
  // wrapper drops the result.
  auto save = [this] { SaveFile(); };
  QAction* s = file->addAction(Q(u8"ファイルを上書き"));
  s->setObjectName("mmSave");
  s->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  s->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The shortcut's context is the widget the action belongs to. Adding the action to the window as
  // well makes Ctrl+S work while the focus is in the text, yet not from another child window.
  addAction(s);
  connect(s, &QAction::triggered, this, save);
  // Shift+F12 and F12 reach the screen through its function keys.
  add(file, "mmSaveClose", u8"保存して終了", {}, &SimpleEditorWindow::SaveAndClose);
  add(file, "mmOnlyClose", u8"保存せずに終了", {}, &SimpleEditorWindow::CloseWithoutSaving);
  add(file, "mmDeleteClose", u8"元ファイルを削除して終了", {}, &SimpleEditorWindow::DeleteAndClose);
  file->addSeparator();
  QAction* quit = file->addAction(Q(u8"終了"));
  quit->setObjectName("mmClose");
  connect(quit, &QAction::triggered, this, [this] { close(); });
  connect(editMenu_->addAction(Q(u8"ファイルを上書き")), &QAction::triggered, this, save);
  add(editMenu_, "pmSaveClose", u8"保存して終了", {}, &SimpleEditorWindow::SaveAndClose);
  add(editMenu_, "pmOnlyClose", u8"保存せずに終了", {}, &SimpleEditorWindow::CloseWithoutSaving);
  add(editMenu_, "pmDeleteClose", u8"元ファイルを削除して終了", {},
      &SimpleEditorWindow::DeleteAndClose);
  auto* selAll = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), holder);
  // Limits Ctrl+A to the focus being inside this holder, so several open editors do not compete
  // for the key.
  selAll->setContext(Qt::WidgetWithChildrenShortcut);
  connect(selAll, &QShortcut::activated, body_, &SimpleEditorBody::SelectAll);
  connect(body_->menuButton(), &QPushButton::clicked, this, [this] {
    QPushButton* b = body_->menuButton();
    // Opens the menu at the button's lower left corner, as popup() wants screen coordinates.
    editMenu_->popup(b->mapToGlobal(QPoint(0, b->height())));
  });
  connect(body_->closeButton(), &QPushButton::clicked, this, [this] { close(); });
  connect(body_->large(), &QCheckBox::toggled, this, [this] { body_->ApplyLarge(this); });
  layout->setMenuBar(bar);
  layout->addWidget(body_, 1);
  setWidget(holder);
  // Key presses go to the focused text edit, so Esc has to be caught there.
  body_->memo()->installEventFilter(this);
  // The order matters: the place is set first, so that ApplyLarge sees the stored size and can
  // return to it.
  SimpleEditorBody::PlaceAtStart(this, body_->keepPlace()->isChecked());
  body_->ApplyLarge(this);
  // Code 12 closes with the usual question about changes; code 32 saves first and closes only if
  // that worked.
  SetKeys(24, KeyLabels({{12, u8"閉じる"}, {32, u8"保存終了"}}), [this](int code) {
    if (code == 12) close();
    if (code == 32) SaveAndClose();
  });
}

// The body is a child widget and is destroyed later by the base class, so it can still be read
// here. Storing in the destructor covers every way of closing.
SimpleEditorWindow::~SimpleEditorWindow() { body_->StoreSettings(this); }

QPlainTextEdit* SimpleEditorWindow::editor() const { return body_->memo(); }

void SimpleEditorWindow::OpenFile(std::string_view fileName, WindowHistory::NodeId parent) {
  fileName_ = fileName;
  const std::string caption = SJ(u8"簡易エディタ[") + fileName_ + "]";
  // Node 0 means the window has no history entry yet. Opening another file in the same window only
  // renames the existing entry, and `parent` is then not used.
  if (node() == 0) {
    Register(parent, kEditorImage, caption);
  } else {
    Rename(caption);
  }
  body_->fileLabel()->setText(ToQString(fileName_));
  std::string text;
  // A file that cannot be loaded gives an empty text, while its name is kept as the target of a
  // later save.
  body_->memo()->setPlainText(LoadTextFile(fileName_, &text) ? ShownText(text) : QString());
  // Marks the loaded text as unchanged, so that closing asks only after a real edit.
  body_->memo()->document()->setModified(false);
  body_->memo()->setFocus();
}

bool SimpleEditorWindow::SaveFile() {
  // Without a name there is no target, so the user is told and the text stays marked as changed.
  if (fileName_.empty()) {
    Vlm().messenger().Show(SJ(u8"ファイル名がありませんので保存出来ません"), MessageKind::kError);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = SaveEditedTextFile(fileName_, FromQString(body_->memo()->toPlainText()));
  QApplication::restoreOverrideCursor();
  // Cleared only on success: after a failed save, closing still asks about the changes.
  if (saved) body_->memo()->document()->setModified(false);
  return saved;
}

void SimpleEditorWindow::SaveAndClose() {
  // A successful save has cleared the modified flag, so this close asks nothing; a failed one
  // leaves the window open with its text.
  if (SaveFile()) close();
}

void SimpleEditorWindow::CloseWithoutSaving() {
  // Must be set before close(), as CanCloseScreen reads it to leave out the question.
  skipQuestion_ = true;
  close();
}

void SimpleEditorWindow::DeleteAndClose() {
  DeleteEditedTextFile(fileName_);
  // Without this, an edited text would bring up the save question, and answering yes would write
  // the deleted file again.
  skipQuestion_ = true;
  close();
}

bool SimpleEditorWindow::CanCloseScreen() {
  const bool ask = !skipQuestion_ && body_->memo()->document()->isModified();
  // The flag is already taken into `ask`, so it can be reset here; it holds for one closing only,
  // and a later one asks again.
  skipQuestion_ = false;
  if (!ask) return true;
  if (Vlm().messenger().Ask(SJ(u8"ファイルの内容が変更されています.保存しますか？"),
                            Buttons::kYesNo) == Answer::kYes) {
    // Yes closes only if the save works, so a failure keeps the text on the screen. Any other
    // answer closes and drops the changes.
    return SaveFile();
  }
  return true;
}

bool SimpleEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Esc closes as the close button does, including the question. Returning true keeps the key from
  // the edit; all other events go to the base class.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return ScreenWindow::eventFilter(watched, event);
}

SimpleEditorDialog::SimpleEditorDialog(QWidget* parent)
    : QDialog(parent), body_(new SimpleEditorBody(true)), ok_(new QPushButton(Q(u8"&OK"))) {
  setObjectName(QStringLiteral("fmEDDataModal"));
  setWindowTitle(Q(u8"簡易エディタ"));
  // OK and Cancel end the dialog, so the body's own close button is not needed.
  body_->closeButton()->hide();
  ok_->setObjectName(QStringLiteral("btnOK"));
  ok_->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"キャンセル"));
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(body_->large(), &QCheckBox::toggled, this, [this] { body_->ApplyLarge(this); });
  auto* panel = new QWidget;
  panel->setObjectName(QStringLiteral("plModal"));
  auto* buttons = new QHBoxLayout(panel);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(body_, 1);
  layout->addWidget(panel);
  SimpleEditorBody::PlaceAtStart(this, body_->keepPlace()->isChecked());
  body_->ApplyLarge(this);
}

// Runs after Cancel as well, so the place and the two check boxes are kept even when the text is
// discarded.
SimpleEditorDialog::~SimpleEditorDialog() { body_->StoreSettings(this); }

// The text goes in through ShownText, just as a file's text does, so both modes show line ends
// alike.
void SimpleEditorDialog::SetText(std::string_view sjis) {
  body_->memo()->setPlainText(ShownText(sjis));
}

std::string SimpleEditorDialog::Text() const { return FromQString(body_->memo()->toPlainText()); }

// Gives false only for an existing file above the limit, after telling the user. A missing file, a
// folder and a file of exactly the limit pass.
bool EditableFileSize(std::string_view fileName) {
  const FileStat st = Shared().files().Stat(SjisToPath(fileName));
  if (!st.exists || st.isFolder || st.size <= kMaxEditedFileBytes) return true;
  Vlm().messenger().Show(
      SJ(u8"ファイルが大きすぎるため簡易エディタでは開けません. (16MBまで)\r\n\r\n") +
          std::string(fileName),
      MessageKind::kWarning);
  return false;
}

// `text` must not be null. It is replaced only after OK; on Cancel the caller's string is
// untouched and the result is false.
bool EditTextInSimpleEditor(std::string* text) {
  SimpleEditorDialog dialog(QApplication::activeWindow());
  dialog.SetText(*text);
  if (dialog.exec() != QDialog::Accepted) return false;
  *text = dialog.Text();
  return true;
}

void InstallSimpleEditor(MainWindow& window) {
  // The opener holds a reference to `window`, so RemoveSimpleEditor has to be called before that
  // window is destroyed.
  SetSimpleEditorOpener([&window](std::string_view fileName) {
    // The size is checked before anything else, so a refused file neither hides the menu panel nor
    // leaves an empty editor behind.
    if (!EditableFileSize(fileName)) return;
    Vlm().ShowMenuPanel(false);
    auto* editor = new SimpleEditorWindow;
    window.AddScreen(editor);
    editor->OpenFile(fileName, Vlm().RaceCardRoot);
    window.mdiArea()->setActiveSubWindow(editor);
  });
}

// Replaces the opener with an empty one, which also ends its hold on the main window.
void RemoveSimpleEditor() { SetSimpleEditorOpener(nullptr); }

}  // namespace zelq
