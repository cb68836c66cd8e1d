/*
 * Shows the lines of one input history at a time and deletes one or all of them. The radio
 * button's id selects the history in editor_, and the list is redrawn from editor_.lines() after a
 * choice or deletion, so a list row is also the line's index. Deletions go to editor_ directly and
 * not through model().work().
 */
#include "settings/ui/setenv_history_page.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"
#include "settings/ui/setenv_folder_widgets.h"
#include "settings/ui/setenv_option_widgets.h"

namespace zelq {

HistoryPage::HistoryPage(SetEnvModel& model, QWidget* parent)
    : SetEnvPage(model, parent),
      editor_(model.vlm()),
      rgHistoryList_(new QButtonGroup(this)),
      lbxHistory_(new QListWidget(this)) {
  setObjectName(QStringLiteral("HistoryPage"));
  QVBoxLayout* layout = PageLayout(this, QStringLiteral("入力履歴の削除"));
  auto* body = new QHBoxLayout;

  auto* choices = new QGroupBox(QStringLiteral("入力履歴の選択(&L)"), this);
  choices->setObjectName(QStringLiteral("rgHistoryList"));
  auto* grid = new QGridLayout(choices);
  for (int i = 0; i < kInputHistoryCount; ++i) {
    auto* radio = new QRadioButton(Q(InputHistoryItems()[i].caption), choices);
    radio->setObjectName(QStringLiteral("rgHistoryList_%1").arg(i));
    // The id is the item's index, which idClicked passes on to Choose. The grid fills downwards,
    // nine to a column: item 10 lands in row 1 of column 1.
    rgHistoryList_->addButton(radio, i);
    grid->addWidget(radio, i % 9, i / 9);
  }
  connect(rgHistoryList_, &QButtonGroup::idClicked, this, &HistoryPage::rgHistoryListClick);
  body->addWidget(choices);

  auto* right = new QVBoxLayout;
  lbxHistory_->setObjectName(QStringLiteral("lbxHistory"));
  right->addWidget(lbxHistory_, 1);
  right->addWidget(new QLabel(QStringLiteral("削除したい行を選択してボタンをおして下さい"), this));
  auto* buttons = new QHBoxLayout;
  auto* del = new QPushButton(QStringLiteral("行削除"), this);
  del->setObjectName(QStringLiteral("btnDelHistory"));
  auto* all = new QPushButton(QStringLiteral("全削除"), this);
  all->setObjectName(QStringLiteral("spbDelHistoryAll"));
  connect(del, &QPushButton::clicked, this, &HistoryPage::btnDelHistoryClick);
  connect(all, &QPushButton::clicked, this, &HistoryPage::spbDelHistoryAllClick);
  buttons->addWidget(del);
  buttons->addWidget(all);
  buttons->addStretch(1);
  right->addLayout(buttons);
  body->addLayout(right, 1);
  layout->addLayout(body, 1);
  layout->addWidget(NoteLabel(QStringLiteral("削除した履歴のキャンセルは効きません"), this));
}

void HistoryPage::LoadControls() {
  rgHistoryList_->button(0)->setChecked(true);
  // setChecked does not emit idClicked, so the first history has to be chosen by a direct call.
  rgHistoryListClick(0);
}

void HistoryPage::rgHistoryListClick(int item) {
  editor_.Choose(item);
  ShowLines();
}

void HistoryPage::ShowLines() {
  lbxHistory_->clear();
  for (const std::string& line : editor_.lines()) lbxHistory_->addItem(ToQString(line));
}

void HistoryPage::btnDelHistoryClick() {
  // currentRow() is -1 when no line is selected, and it goes to DeleteLine as it is. It has to be
  // read before ShowLines, which clears the list and with it the current row.
  const int next = editor_.DeleteLine(lbxHistory_->currentRow());
  ShowLines();
  // A negative result means there is no line to put the cursor on. Otherwise the focus returns to
  // the list, since the click had moved it to the button.
  if (next < 0) return;
  lbxHistory_->setCurrentRow(next);
  lbxHistory_->setFocus();
}

void HistoryPage::spbDelHistoryAllClick() {
  // The list is redrawn only when DeleteAll reports true.
  if (editor_.DeleteAll()) ShowLines();
}

}  // namespace zelq
