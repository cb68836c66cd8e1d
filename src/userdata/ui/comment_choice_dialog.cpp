/*
 * Asks what to do when imported data meets stored data and turns the pressed button into a number.
 * Choose builds one window per call, runs it modally and reads choice() after it has closed. The
 * button slots store choice_ before they close the window, so closing it in another way leaves the
 * initial 0. The joining text and the skip flag live in Vlm().MainWindow, outside the window: the
 * text is written as soon as it is edited, the flag on the way through done().
 */
#include "userdata/ui/comment_choice_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/common_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kFlagSkipIdenticalImport = 105;

QPlainTextEdit* ShownText(const std::string& text) {
  auto* t = new QPlainTextEdit(ToQString(text));
  t->setReadOnly(true);
  t->setMaximumHeight(72);
  return t;
}

}  // namespace

CommentChoiceWindow::CommentChoiceWindow(const CommentChoiceRequest& request, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TfmSComP"));
  setWindowTitle(QStringLiteral("処理の選択"));
  auto* layout = new QVBoxLayout(this);
  if (request.mode == 1) {
    layout->addWidget(new QLabel(ToQString(request.message)));
    layout->addWidget(new QLabel(ToQString(request.title)));
    layout->addWidget(new QLabel(QStringLiteral("登録済みのデータ")));
    layout->addWidget(ShownText(request.oldComment));
    layout->addWidget(new QLabel(QStringLiteral("新しいデータ")));
    layout->addWidget(ShownText(request.newComment));
  }
  layout->addWidget(new QLabel(QStringLiteral("すでにデータがある場合の処理の選択")));
  auto* grid = new QGridLayout;
  const struct {
    int choice;
    const char* caption;
  } kButtons[] = {{1, "上書き"},   {2, "スキップ"}, {3, "後に結合"},
                  {4, "前に結合"}, {5, "毎回選択"}, {0, "中止"}};
  for (int i = 0; i < 6; ++i) {
    auto* b = new QPushButton(QString::fromUtf8(kButtons[i].caption));
    const int choice = kButtons[i].choice;
    // With auto-default on, Enter would press whichever button has the focus; off, it goes to the
    // one button made default at the end of the constructor.
    b->setAutoDefault(false);
    // Indexed by choice number, not by table position: "中止" is the sixth entry, so it sits in row
    // 1, column 2 of the grid but is buttons_[0].
    buttons_[choice] = b;
    grid->addWidget(b, i / 3, i % 3);
    connect(b, &QPushButton::clicked, this, [this, choice] {
      choice_ = choice;
      choice == 0 ? reject() : accept();
    });
  }
  buttons_[5]->setEnabled(request.mode == 0);
  layout->addLayout(grid);

  auto* joinRow = new QHBoxLayout;
  joinRow->addWidget(new QLabel(QStringLiteral("結合文字列")));
  separator_ = new QLabel(ToQString(Vlm().MainWindow.CommentSeparator));
  separator_->setObjectName(QStringLiteral("lbSeparator"));
  joinRow->addWidget(separator_, 1);
  auto* change = new QPushButton(QStringLiteral("変更"));
  change->setAutoDefault(false);
  connect(change, &QPushButton::clicked, this, [this] {
    // Edited in a copy, so a cancelled input leaves the setting as it was. Once confirmed, the new
    // text stays even if this window is then cancelled.
    std::string text = Vlm().MainWindow.CommentSeparator;
    if (!Dialogs().InputText(SJ(u8"データ結合文字列"),
                             SJ(u8"データを結合するときに間にはさむ文字列の指定"), &text)) {
      return;
    }
    Vlm().MainWindow.CommentSeparator = text;
    separator_->setText(ToQString(text));
  });
  joinRow->addWidget(change);
  layout->addLayout(joinRow);

  skip_ = new QCheckBox(QStringLiteral("同一内容は自動的にスキップする"));
  skip_->setChecked(Vlm().MainWindow.WindowFlag.IsOn(kFlagSkipIdenticalImport));
  layout->addWidget(skip_);

  // The first focus: the given choice (6 "中止"), else "後に結合".
  const int first = request.initialChoice;
  QPushButton* focus = buttons_[3];
  // 5 counts only where its button is enabled: initialChoice 5 in mode 1 stays on buttons_[3], as
  // do 0 and 3.
  if (first == 1 || first == 2 || first == 4 || (first == 5 && request.mode == 0))
    focus = buttons_[first];
  if (first == 6) focus = buttons_[0];
  focus->setDefault(true);
  focus->setFocus();
}

QPushButton* CommentChoiceWindow::button(int choice) const {
  return choice >= 0 && choice <= 5 ? buttons_[choice] : nullptr;
}

// accept(), reject() and the window's close button all end here, so the check box is stored after
// "中止" too.
void CommentChoiceWindow::done(int result) {
  Vlm().MainWindow.WindowFlag.SetOn(kFlagSkipIdenticalImport, skip_->isChecked());
  QDialog::done(result);
}

int QtCommentChoiceDialog::Choose(const CommentChoiceRequest& request) {
  // A modal window comes first, so the question opens above the dialog that blocks the others.
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  CommentChoiceWindow w(request, parent);
  // The busy cursor of a running import gives way while the user answers.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
  w.exec();
  // Override cursors form a stack: this takes off the arrow and brings back the cursor set before
  // it.
  QApplication::restoreOverrideCursor();
  return w.choice();
}

}  // namespace zelq
