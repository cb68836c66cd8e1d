/*
 * Runs the modal comment editor and hands back the text to record, the unchanged text or a
 * deletion. Edit builds a dialog, fills it with Start, runs it and asks Result what was decided.
 * Each change of the memo passes through Refresh, which shows the text as it will be recorded, and
 * Result uses the same conversion. The two switches and the window's bounds are shared program
 * state, read in the constructor and written back in the destructor.
 */
#include "userdata/ui/comment_edit_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/template_menu_columns.h"
#include "userdata/comment_editor_model.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

QString CommentSjis(const std::string& sjis) { return ToQString(sjis); }

// The work area without task bars; the fixed 1024 x 768 stands in when there is no primary screen.
QRect ScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

CommentEditDialog::CommentEditDialog(QWidget* parent)
    : QDialog(parent),
      memo_(new QPlainTextEdit(this)),
      title_(new QLabel(this)),
      preview_(new QLabel(this)),
      count_(new QLabel(this)),
      templates_(new QPushButton(CommentSjis(SJ(u8"定型文入力▼(F2)")), this)),
      delete_(new QPushButton(CommentSjis(SJ(u8"コメント削除")), this)),
      keepPlace_(new QCheckBox(CommentSjis(SJ(u8"次回も現在の位置とサイズで開く")), this)),
      large_(new QCheckBox(CommentSjis(SJ(u8"文字等拡大")), this)),
      menu_(new QMenu(this)) {
  setWindowTitle(CommentSjis(SJ(u8"コメント編集")));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  // pointSize() is -1 for a font set in pixels, hence the 9. Scaling starts from this value each
  // time, so switching back and forth does not add up rounding.
  basePointSize_ = font().pointSize() > 0 ? font().pointSize() : 9;

  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The memo would take Enter as a line break before the dialog saw the key, so its keys are
  // caught first in eventFilter.
  memo_->installEventFilter(this);
  preview_->setWordWrap(true);
  // Otherwise the label could take a comment that looks like HTML for rich text and hide its tags.
  preview_->setTextFormat(Qt::PlainText);
  title_->setTextFormat(Qt::PlainText);
  auto* clear = new QPushButton(CommentSjis(SJ(u8"クリア")), this);
  auto* ok = new QPushButton(QStringLiteral("&OK"), this);
  auto* cancel = new QPushButton(CommentSjis(SJ(u8"キャンセル")), this);
  ok->setDefault(true);
  auto* warning = new QLabel(
      CommentSjis(SJ(u8"※改行やタブは入力できません(改行は詰められ、タブは空白になります)")), this);

  auto* top = new QVBoxLayout;
  top->addWidget(title_);
  top->addWidget(preview_);
  top->addWidget(count_);
  auto* tools = new QHBoxLayout;
  tools->addWidget(clear);
  tools->addWidget(templates_);
  tools->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch(1);
  buttons->addWidget(delete_);
  auto* switches = new QHBoxLayout;
  switches->addWidget(keepPlace_);
  switches->addWidget(large_);
  switches->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(tools);
  layout->addWidget(memo_, 1);
  layout->addWidget(warning);
  layout->addLayout(buttons);
  layout->addLayout(switches);

  connect(memo_, &QPlainTextEdit::textChanged, this, &CommentEditDialog::Refresh);
  connect(clear, &QPushButton::clicked, memo_, &QPlainTextEdit::clear);
  connect(templates_, &QPushButton::clicked, this, &CommentEditDialog::OpenTemplateMenu);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Deleting also closes through accept(), so the flag is what tells it from OK in Result.
  connect(delete_, &QPushButton::clicked, this, [this] {
    deleted_ = true;
    accept();
  });
  connect(large_, &QCheckBox::toggled, this, &CommentEditDialog::ApplyScale);

  // The order matters. PlaceAtStart reads the keep-place box, and ticking the enlargement box runs
  // ApplyScale, which reads it too and resizes the window already placed. The toggled signal must
  // be connected by then, or a stored enlargement would tick the box without scaling.
  keepPlace_->setChecked(CommentEditorKeepPlace());
  PlaceAtStart();
  large_->setChecked(CommentEditorEnlarged());
  Refresh();
}

// Writing back here covers OK, cancel and delete alike. The check boxes are still alive, since the
// base class deletes its children after this body.
CommentEditDialog::~CommentEditDialog() {
  SetCommentEditorFlags(keepPlace_->isChecked(), large_->isChecked());
  Comments().editorBounds = {x(), y(), width(), height()};
}

void CommentEditDialog::Start(const CommentEditorRequest& request) {
  // Kept untrimmed, because a cancelled edit must return the text exactly as it came; only the
  // memo gets the trimmed form.
  startText_ = request.text;
  title_->setText(CommentSjis(request.title));
  memo_->clear();
  const std::string_view trimmed = TrimView(request.text);
  if (!trimmed.empty()) {
    memo_->setPlainText(ToQString(trimmed));
    memo_->moveCursor(QTextCursor::End);
  }
  delete_->setVisible(!request.bulkMode);
  memo_->setFocus();
  Refresh();
}

// The deletion flag is tested first because the dialog code is Accepted in that case too. Cancel,
// Escape and the close button give back startText_.
CommentEditorResult CommentEditDialog::Result() const {
  if (deleted_) return {"", true};
  if (result() != QDialog::Accepted) return {startText_, false};
  return {RecordedCommentText(FromQString(memo_->toPlainText())), false};
}

void CommentEditDialog::Refresh() {
  const std::string recorded = RecordedCommentText(FromQString(memo_->toPlainText()));
  preview_->setText(ToQString(recorded));
  count_->setText(CommentSjis(RecordedCountText(recorded)));
}

// Built anew at each opening, since the last entry can change the templates. An error from the
// build is shown as a message, and the entries that were built are still added.
void CommentEditDialog::RebuildMenu() {
  menu_->clear();
  const std::vector<std::string>& templates = CommentTemplates();
  const TemplateMenu built = BuildTemplateMenu(templates);
  if (!built.error.empty()) Vlm().messenger().Show(built.error);
  AddTemplateMenuEntries(menu_, built, [this](QMenu* into, const TemplateMenuEntry& e) {
    if (e.kind == TemplateMenuEntry::kNone) {
      into->addAction(CommentSjis(e.caption))->setEnabled(false);
      return;
    }
    // Copied out because the entry belongs to `built`, which is gone by the time the action is
    // clicked.
    const int index = e.templateIndex;
    into->addAction(CommentSjis(e.caption), this, [this, index] { InsertTemplate(index); });
  });
  menu_->addSeparator();
  QAction* make = menu_->addAction(CommentSjis(SJ(u8"【設定】 定型文の作成")));
  make->setEnabled(static_cast<bool>(Comments().editTemplates));
  connect(make, &QAction::triggered, this, [this] {
    // The editor stays on top of other windows and would cover the template window, so it is
    // minimised until the call returns.
    showMinimized();
    if (Comments().editTemplates) Comments().editTemplates();
    showNormal();
  });
}

void CommentEditDialog::OpenTemplateMenu() {
  RebuildMenu();
  // popup() returns at once, so the menu has to outlive this call and is a member.
  menu_->popup(templates_->mapToGlobal(QPoint(0, templates_->height())));
}

// The index refers to the template list as it was when the menu was built; the list is read again
// here.
void CommentEditDialog::InsertTemplate(int index) {
  memo_->insertPlainText(ToQString(TemplateInsertText(CommentTemplates(), index)));
  Refresh();
}

// Handles F2 while another control has the focus; the memo's own F2 is taken in eventFilter.
void CommentEditDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F2) {
    OpenTemplateMenu();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CommentEditDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == memo_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Modifiers are not looked at, so Shift+Enter closes the editor as well. Returning true keeps
    // the key from the memo.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {  // no line breaks: OK is the default
      accept();
      return true;
    }
    if (key == Qt::Key_F2) {
      OpenTemplateMenu();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Scales by the step from the current percentage to the wanted one. From 100 to 150 the ratio is
// 1.5: a 9 point font becomes 13.5 and a 600 x 400 window 900 x 600, centred again. With
// keep-place ticked the window holds its size and just the font changes.
void CommentEditDialog::ApplyScale() {
  const int wanted = large_->isChecked() ? GetLargeScalePercent() : 100;
  if (wanted == percent_) return;
  // Read before setFont(), as a larger font can make the layout grow the window.
  const QSize before = size();
  const double ratio = static_cast<double>(wanted) / percent_;
  percent_ = wanted;
  QFont f = font();
  f.setPointSizeF(basePointSize_ * percent_ / 100.0);
  setFont(f);
  if (keepPlace_->isChecked()) {
    resize(before);
  } else {
    resize(static_cast<int>(before.width() * ratio), static_cast<int>(before.height() * ratio));
    Centre();
  }
}

void CommentEditDialog::Centre() {
  const QRect area = ScreenArea();
  const WindowBounds b = DefaultCommentEditorBounds(width(), height(), area.width(), area.height());
  // The bounds count from the corner of the work area, so its origin is added: top 100 in an area
  // starting at 40 gives 140.
  move(area.x() + b.left, area.y() + b.top);
}

void CommentEditDialog::PlaceAtStart() {
  const QRect area = ScreenArea();
  const QSize hint = sizeHint();
  // The height of everything but the memo. With a hint of 420 and a memo hint of 192 the rest
  // takes 228, and the default height is 428, leaving 200 for the memo.
  const int panels = hint.height() - memo_->sizeHint().height();
  const WindowBounds defaults =
      DefaultCommentEditorBounds(hint.width() + 20, panels + 200, area.width(), area.height());
  WindowBounds b = defaults;
  // Holding Ctrl while the editor opens ignores the kept place. This asks for the present key
  // state, not the one of the last event handled.
  const bool ctrl = QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
  const WindowBounds& saved = Comments().editorBounds;
  // A width of 0 means there are no kept bounds to use. Kept ones are passed through
  // RepairKeptBounds with the screen size before use.
  if (keepPlace_->isChecked() && !ctrl && saved.width > 0) {
    b = RepairKeptBounds(saved, defaults, area.width(), area.height());
  }
  setGeometry(area.x() + b.left, area.y() + b.top, b.width, b.height);
}

CommentEditorResult QtCommentEditorDialog::Edit(const CommentEditorRequest& request) {
  CommentEditDialog dialog(QApplication::activeWindow());
  dialog.Start(request);
  dialog.exec();
  // The result is taken while the dialog lives; its destructor then stores the switches and
  // bounds.
  return dialog.Result();
}

}  // namespace zelq
