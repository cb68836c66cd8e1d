/*
 * Runs both item dialogs from one class, the second list deciding which form is built. Each button
 * handler takes the current row, asks model_ for the change and, when it is made, rebuilds the
 * visible list through Fill, so the widget only mirrors the model. Ticks travel the other way,
 * from the widget's itemChanged signal into the model, with filling_ holding that path shut during
 * a rebuild. The two request functions copy the lines in, run the dialog modally and copy the
 * model's lines back once it is accepted.
 */
#include "foundation/ui/item_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

// Auto-default is turned off because a push button in a QDialog has it on, and Enter could then
// press a side button instead of confirming.
QPushButton* Button(QWidget* parent, const QString& caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  return b;
}

}  // namespace

ItemDialog::ItemDialog(std::vector<ItemLine> lines, std::vector<ItemLine> master,
                       bool threeState, QWidget* parent)
    : QDialog(parent),
      model_(std::move(lines)),
      masterLines_(std::move(master)),
      threeState_(threeState),
      chosen_(new QListWidget(this)) {
  // The member is tested, not the parameter: `master` has already been moved from here.
  const bool selection = !masterLines_.empty();
  setObjectName(selection ? QStringLiteral("fmSetF2") : QStringLiteral("fmSetF"));
  setWindowTitle(selection ? QStringLiteral("項目選択画面") : QStringLiteral("項目設定変更画面"));
  chosen_->setObjectName(QStringLiteral("clbItems"));
  connect(chosen_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // Fill sets flags, checks and colours on items already in the list, and each of those raises
    // this signal; without the guard a rebuild would write back into the model and start itself
    // again.
    if (filling_) return;
    const int row = chosen_->row(item);
    model_.SetTicked(static_cast<size_t>(row), item->checkState() == Qt::Checked);
    Fill(row);  // a fixed line shows its tick again
  });
  auto* side = new QVBoxLayout;
  QPushButton* up = Button(this, QStringLiteral("↑"), "btnUp");
  QPushButton* down = Button(this, QStringLiteral("↓"), "btnDown");
  connect(up, &QPushButton::clicked, this, &ItemDialog::MoveUp);
  connect(down, &QPushButton::clicked, this, &ItemDialog::MoveDown);
  side->addWidget(up);
  side->addWidget(down);
  auto* row = new QHBoxLayout;
  row->addWidget(chosen_, 1);
  row->addLayout(side);
  if (selection) {
    master_ = new QListWidget(this);
    master_->setObjectName(QStringLiteral("lbMaster"));
    // Added in the order of masterLines_, so a row of this list is also the index AddFromMaster
    // uses.
    for (const ItemLine& m : masterLines_) master_->addItem(ToQString(m.text));
    QPushButton* add = Button(this, QStringLiteral("← 追加"), "btnAdd");
    QPushButton* remove = Button(this, QStringLiteral("削除 →"), "btnRemove");
    QPushButton* restore = Button(this, QStringLiteral("初期設定に戻す"), "btnDefault");
    connect(add, &QPushButton::clicked, this, &ItemDialog::AddFromMaster);
    connect(master_, &QListWidget::itemDoubleClicked, this, &ItemDialog::AddFromMaster);
    connect(remove, &QPushButton::clicked, this, &ItemDialog::RemoveCurrent);
    connect(restore, &QPushButton::clicked, this, &ItemDialog::RestoreDefault);
    side->addWidget(add);
    side->addWidget(remove);
    side->addWidget(restore);
    if (threeState_) {
      QPushButton* fix = Button(this, QStringLiteral("固定"), "btnFix");
      connect(fix, &QPushButton::clicked, this, &ItemDialog::ToggleFixed);
      side->addWidget(fix);
    }
    row->addWidget(master_, 1);
  }
  side->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  auto* guide = new QLabel(this);
  guide->setObjectName(QStringLiteral("lbGuide"));
  guide->setWordWrap(true);
  // Hidden, it takes no room in the layout; EditItemLines shows it when the request brings a guide
  // text.
  guide->hide();
  layout->addWidget(guide);
  layout->addLayout(row, 1);
  layout->addWidget(buttons);
  resize(selection ? 640 : 360, 480);
  Fill(0);
}

void ItemDialog::SetDefault(std::string defaultString, std::vector<std::string> names) {
  default_ = std::move(defaultString);
  names_ = std::move(names);
}

// Rebuilds the list from the model and selects row `current`; a row out of range, as any row is in
// an empty list, selects nothing. Clearing deletes the old items, so no item pointer may be kept
// across a call.
void ItemDialog::Fill(int current) {
  filling_ = true;
  chosen_->clear();
  for (const ItemLine& line : model_.lines()) {
    auto* item = new QListWidgetItem(ToQString(line.text), chosen_);
    // Without the user-checkable flag a click can't change a fixed line's mark. The mark is drawn
    // as checked even when the line's own `ticked` is false.
    item->setFlags(line.fixed ? (Qt::ItemIsSelectable | Qt::ItemIsEnabled)
                              : (Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    item->setCheckState(line.ticked || line.fixed ? Qt::Checked : Qt::Unchecked);
    if (line.fixed) item->setForeground(QApplication::palette().color(QPalette::Disabled, QPalette::Text));
  }
  if (current >= 0 && current < chosen_->count()) chosen_->setCurrentRow(current);
  filling_ = false;
}

void ItemDialog::MoveUp() {
  const int row = chosen_->currentRow();
  // A missing current row is -1 and has to be caught before the cast, which would turn it into a
  // huge index. The selection follows the moved line: from row 3 it goes to row 2, so repeated
  // presses carry the same line on.
  if (row >= 0 && model_.MoveUp(static_cast<size_t>(row))) Fill(row - 1);
}

void ItemDialog::MoveDown() {
  const int row = chosen_->currentRow();
  if (row >= 0 && model_.MoveDown(static_cast<size_t>(row))) Fill(row + 1);
}

void ItemDialog::AddFromMaster() {
  if (master_ == nullptr) return;
  const int row = master_->currentRow();
  if (row < 0 || static_cast<size_t>(row) >= masterLines_.size()) return;
  // The selection goes to the last row after an addition; when Add returns false the list and its
  // selection stay as they are.
  if (model_.Add(masterLines_[static_cast<size_t>(row)])) Fill(static_cast<int>(model_.lines().size()) - 1);
}

void ItemDialog::RemoveCurrent() {
  const int row = chosen_->currentRow();
  // The line above the removed one is selected next: removing row 4 selects 3, removing row 0
  // gives max(-1, 0) = 0.
  if (row >= 0 && model_.Remove(static_cast<size_t>(row))) Fill(std::max(row - 1, 0));
}

void ItemDialog::RestoreDefault() {
  model_.Restore(default_, names_);
  Fill(0);
}

void ItemDialog::ToggleFixed() {
  const int row = chosen_->currentRow();
  if (row < 0) return;
  // Reads the present state from the model, not from the widget, where a fixed line and a ticked
  // one are both checked.
  model_.SetFixed(static_cast<size_t>(row), !model_.lines()[static_cast<size_t>(row)].fixed);
  Fill(row);
}

bool QtItemSetDialogs::EditItemLines(ItemSettingsDialogRequest& request) {
  // An open modal dialog is preferred as parent, so that this one stands above it; owner_ serves
  // when there is none.
  ItemDialog d(request.lines, {}, false, QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner_);
  if (!request.caption.empty()) d.setWindowTitle(ToQString(request.caption));
  if (!request.guide.empty()) {
    auto* guide = d.findChild<QLabel*>(QStringLiteral("lbGuide"));
    guide->setText(ToQString(request.guide));
    guide->show();
  }
  if (d.exec() != QDialog::Accepted) return false;
  request.lines = d.model().lines();
  return true;
}

bool QtItemSetDialogs::SelectItems(ItemSelectionDialogRequest& request) {
  ItemDialog d(request.chosen, request.master, request.threeState,
               QApplication::activeModalWidget() ? QApplication::activeModalWidget() : owner_);
  if (!request.caption.empty()) d.setWindowTitle(ToQString(request.caption));
  // Must come before exec, since the restore button reads these values.
  d.SetDefault(request.defaultString, request.names);
  if (d.exec() != QDialog::Accepted) return false;
  request.chosen = d.model().lines();
  return true;
}

}  // namespace zelq
