/*
 * Fills a memo with one text and lets the user copy it, write it to a file, or change how it
 * looks. RunDataDump drives the window: text, title and scroll position are set first, then exec
 * shows it and showEvent sizes and places it. Text is the one source for both outputs, giving back
 * the caller's bytes until the memo is edited. The percent the window is shown at is state that
 * Enlarge alone changes, and the destructor stores the switch for the next window.
 */
#include "foundation/ui/data_dump_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// The dump window's number in the screen list, by which its "拡大" goes.
constexpr int kDumpScreenNo = 86;

QPushButton* DumpButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  if (hint != nullptr) b->setToolTip(QString::fromUtf8(hint));
  // Push buttons in a dialog are auto-default unless told otherwise, so Enter could press
  // whichever has the focus. With this off, Enter stays with the one button made default, "閉じる".
  b->setAutoDefault(false);
  return b;
}

}  // namespace

DataDumpDialog::DataDumpDialog(QWidget* parent)
    : QDialog(parent),
      view_(new QPlainTextEdit(this)),
      lbPos_(new QLabel(this)),
      ckbLarge_(new QCheckBox(QStringLiteral("拡大"), this)),
      panelMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("fmDump"));
  setWindowTitle(QStringLiteral("データダンプ"));
  view_->setObjectName(QStringLiteral("meDumpData"));
  view_->setReadOnly(true);
  view_->setLineWrapMode(QPlainTextEdit::NoWrap);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Key presses reach the memo before the dialog, so the dialog has to look at them first to catch
  // "/".
  view_->installEventFilter(this);
  connect(view_, &QPlainTextEdit::cursorPositionChanged, this, &DataDumpDialog::ShowCaret);

  auto* bottom = new QWidget(this);
  bottom->setObjectName(QStringLiteral("pnlBottom"));
  lbPos_->setObjectName(QStringLiteral("lbPos"));
  lbPos_->setText(QStringLiteral("カーソルの位置"));
  // ShowCaret keeps the label up to date even while it is hidden outside developer mode.
  lbPos_->setVisible(Shared().DeveloperMode);
  ckbLarge_->setObjectName(QStringLiteral("ckbLarge"));
  QPushButton* fileOut =
      DumpButton(bottom, "btnFileOut", "ファイル出力", "表示内容を指定したファイルに出力します");
  QPushButton* copyAll = DumpButton(bottom, "btnCopyAll", "全てコピー",
                                    "全ての表示内容をクリップボードにコピーします");
  QPushButton* close = DumpButton(bottom, "btnClose", "閉じる", nullptr);
  close->setDefault(true);
  connect(fileOut, &QPushButton::clicked, this, &DataDumpDialog::WriteToFile);
  connect(copyAll, &QPushButton::clicked, this, &DataDumpDialog::CopyAll);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* row = new QHBoxLayout(bottom);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(lbPos_);
  row->addStretch(1);
  row->addWidget(ckbLarge_);
  row->addWidget(fileOut);
  row->addWidget(copyAll);
  row->addWidget(close);

  // The bottom panel's pop-up: the memo's font and its read-only state.
  panelMenu_->setObjectName(QStringLiteral("pmDump"));
  panelMenu_->addAction(QStringLiteral("フォント変更"), this, &DataDumpDialog::ChangeFont);
  QAction* readOnly = panelMenu_->addAction(QStringLiteral("Read Only"));
  readOnly->setCheckable(true);
  connect(readOnly, &QAction::toggled, view_, &QPlainTextEdit::setReadOnly);
  // Read-only was set on the memo itself and not through this action, so the check mark is read
  // from the memo each time the menu opens. The blocker keeps that update from coming back to the
  // memo as a switch.
  connect(panelMenu_, &QMenu::aboutToShow, this, [this, readOnly] {
    const QSignalBlocker quiet(readOnly);
    readOnly->setChecked(view_->isReadOnly());
  });
  bottom->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(bottom, &QWidget::customContextMenuRequested, this,
          [this, bottom](const QPoint& at) { panelMenu_->popup(bottom->mapToGlobal(at)); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_, 1);
  layout->addWidget(bottom);
  // This size holds only until showEvent replaces it with the screen's own rule.
  resize(720, 520);

  // Connected before the stored switch is applied, so a stored "on" runs through Enlarge. A stored
  // "off" sends no signal, which agrees with percent_ starting at 100.
  connect(ckbLarge_, &QCheckBox::toggled, this, &DataDumpDialog::Enlarge);
  ckbLarge_->setChecked(Shared().ScreenEnlarged(kDumpScreenNo));
}

DataDumpDialog::~DataDumpDialog() {
  Shared().SetScreenEnlarged(kDumpScreenNo, ckbLarge_->isChecked());
}

// The lower limits win over the screen: a 1920 x 1080 screen gives 1024 x 700 at (448, 190), a
// 1000 x 700 one gives 980 x 650 at (10, 25), and a 640 x 480 one still gives 800 x 600, with a
// negative corner. The corner is relative to the screen, so the caller adds the screen's own
// origin.
QRect DataDumpDialog::WindowRect(QSize screen) {
  const int width = std::max(screen.width() < 1024 ? screen.width() - 20 : 1024, 800);
  const int height = std::max(screen.height() < 720 ? screen.height() - 50 : 700, 600);
  return {(screen.width() - width) / 2, (screen.height() - height) / 2, width, height};
}

std::string DataDumpDialog::CaretText(int offset, int line, int column) {
  // "%5d [ %1d行 : %1d桁 ]" in pieces, the format's own words being code page 932.
  char head[32];
  // Two ints of at most 11 characters each, the three characters between them and the terminator
  // fit in the 32 bytes.
  std::snprintf(head, sizeof head, "%5d [ %1d", offset + 1, line + 1);
  return SJ(u8"カーソル位置 : ") + head + SJ(u8"行 : ") + std::to_string(column + 1) + SJ(u8"桁 ]");
}

void DataDumpDialog::ShowText(std::string_view sjis) {
  // The original bytes are kept beside the memo's converted copy, so that Text can return them
  // without a round trip through Unicode. Setting the plain text also clears the document's
  // modified flag, on which Text relies.
  text_.assign(sjis);
  QString text = ToQString(sjis);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  view_->setPlainText(text);
}

void DataDumpDialog::SetTitle(std::string_view sjis) { setWindowTitle(ToQString(sjis)); }

std::string DataDumpDialog::Text() const {
  // An unmodified document means the caller's text still stands. After an edit the memo is the
  // source, and its bare line feeds have to be normalised again.
  if (!view_->document()->isModified()) return text_;
  return NormalizeLineBreaks(FromQString(view_->toPlainText()));
}

void DataDumpDialog::WriteToFile() {
  const std::string name = SelectTextOutputFile(SJ(u8"出力ファイル名の指定"), "");
  // An empty name ends the command before anything is opened, and so does a failed open below. The
  // wait cursor is set only after both, so neither return has to restore it.
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  file.WriteLine(Text());
  file.Close();
  QApplication::restoreOverrideCursor();
}

void DataDumpDialog::CopyAll() {
  const std::string text = Text() + "\r\n";
  // When TrimView leaves nothing, the clipboard keeps what it had.
  if (!TrimView(text).empty()) CopyToClipboard(text);
}

void DataDumpDialog::ShowCaret() {
  // The caret counts a line break as two characters, as the text has them.
  const QTextCursor c = view_->textCursor();
  const int line = c.blockNumber();
  const int column = c.position() - c.block().position();
  lbPos_->setText(ToQString(CaretText(c.position() + line, line, column)));
}

void DataDumpDialog::ChangeFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, view_->font(), this);
  // The chosen size counts as the size at the present percent, and a later Enlarge scales from it.
  if (ok) view_->setFont(font);
}

void DataDumpDialog::Enlarge(bool on) {
  const int to = on ? GetLargeScalePercent() : 100;
  if (to == percent_) return;
  // The controls grow with their fonts; the window keeps its size.
  const QSize size = this->size();
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(view_)}) {
    QFont f = w->font();
    // Scales from the percent shown now and not from a stored base size, so a font the user picked
    // is kept. With a large percent of 150, 10 points become 10 * 150 / 100 = 15, and switching
    // off gives 15 * 100 / 150 = 10.
    f.setPointSizeF(f.pointSizeF() * to / percent_);
    w->setFont(f);
  }
  percent_ = to;
  resize(size);
}

void DataDumpDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  const QScreen* screen = this->screen();
  if (screen != nullptr) {
    const QRect g = screen->geometry();
    const QRect r = WindowRect(g.size());
    // The rule's sizes are the whole window's, its frame included.
    const QSize frame = frameGeometry().size() - size();
    resize(r.size() - frame);
    // WindowRect centres on a screen starting at (0, 0). Adding the screen's origin keeps the
    // window on its own monitor when there are several.
    move(g.topLeft() + r.topLeft());
  }
  view_->moveCursor(atEnd_ ? QTextCursor::End : QTextCursor::Start);
  if (!atEnd_) return;
  // The view learns its scroll range while it is laid out at its shown size,
  // so it follows the end until the user scrolls.
  QScrollBar* bar = view_->verticalScrollBar();
  bar->setValue(bar->maximum());
  connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int max) {
    if (atEnd_) bar->setValue(max);
  });
  // Sent for the user's scrolling but not for setValue, so following the end does not switch
  // itself off.
  connect(bar, &QScrollBar::actionTriggered, this, [this] { atEnd_ = false; });
}

// Gets the "/" that a focused button or check box leaves unhandled; the memo's own is caught in
// eventFilter.
void DataDumpDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Slash) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool DataDumpDialog::eventFilter(QObject* watched, QEvent* event) {
  // "/" closes the window wherever the focus is.
  if (watched == view_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Slash) {
    reject();
    // True keeps the key from the memo, which would otherwise handle it after the window was
    // rejected.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

int RunDataDump(std::string_view text, std::string_view title, bool atEnd, QWidget* parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DataDumpDialog dialog(parent);
  dialog.ShowText(text);
  dialog.SetTitle(title);
  dialog.SetScrollToEnd(atEnd);
  // Restored before exec, as the override cursor would otherwise cover the whole time the window
  // is open.
  QApplication::restoreOverrideCursor();
  return dialog.exec();
}

}  // namespace zelq
