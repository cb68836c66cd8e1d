/*
 * Shows a list of horses in a box and passes the user's choices on through callbacks. Show takes
 * over a KettoHorseList and fills the box in the same order, so a row number is also an index into
 * the list. The buttons work on the whole list, a double click on one horse. Callbacks left unset
 * are skipped, and the buttons stay disabled until a list with items arrives.
 */
#include "screens/pedigree/class_lists/ui/ketto_list_window_panel.h"

#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

KettoHorsePanel::KettoHorsePanel(QWidget* parent) : QWidget(parent) {
  setObjectName("plKetto");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 0, 0, 0);
  label_ = NamedLabel(this, "lbKetto");
  label_->setWordWrap(true);
  box_ = new QListWidget(this);
  box_->setObjectName("lbxKetto");
  suma_ = NamedToolButton(this, "spbSuma", u8"馬データ検索へ");
  dlog_ = NamedToolButton(this, "spbDlog", u8"戦歴へ");
  copy_ = NamedToolButton(this, "spbCopyToClip", u8"コピー");
  column->addWidget(label_);
  column->addWidget(box_, 1);
  for (QToolButton* b : {suma_, dlog_, copy_}) {
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    column->addWidget(b);
  }
  setMinimumWidth(200);
  // Comes after the buttons are created, because Clear disables them.
  Clear();
  connect(box_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    // The row is checked against the list before it is used as an index.
    const int i = box_->row(item);
    if (onHorse && i >= 0 && i < static_cast<int>(list_.items.size())) {
      // Pads the number with zeros to eight digits: 12345 becomes "00012345".
      onHorse(StrFormat("%8.8d", list_.items[static_cast<size_t>(i)].number));
    }
  });
  connect(suma_, &QToolButton::clicked, this, [this] {
    if (onHorseSearch && list_.enabled()) onHorseSearch(list_.Numbers());
  });
  connect(dlog_, &QToolButton::clicked, this, [this] {
    if (onRaceHistory && list_.enabled()) onRaceHistory(list_.Numbers(), list_.hint);
  });
  connect(copy_, &QToolButton::clicked, this, [this] {
    const std::string text = list_.ClipboardText();
    // Text made only of blanks counts as nothing to copy, so the clipboard keeps its content.
    if (TrimBlanks(text).empty()) {
      Vlm().messenger().Show(SJ(u8"有効な馬名がありません"));
      return;
    }
    CopyToClipboard(text);
  });
}

void KettoHorsePanel::Show(KettoHorseList list) {
  list_ = std::move(list);
  box_->clear();
  for (const KettoHorseItem& item : list_.items) {
    // Passing the box to the constructor appends the row and gives the box ownership; clear()
    // deletes it later.
    auto* row = new QListWidgetItem(ToQString(item.text), box_);
    row->setData(Qt::UserRole, item.number);
  }
  // The caption's ampersands are doubled for menus; a label shows them as typed.
  label_->setText(ToQString(list_.caption).replace(QStringLiteral("&&"), QStringLiteral("&")));
  label_->setToolTip(ToQString(list_.hint));
  for (QToolButton* b : {suma_, dlog_, copy_}) b->setEnabled(list_.enabled());
}

void KettoHorsePanel::Clear() {
  list_ = {};
  box_->clear();
  for (QToolButton* b : {suma_, dlog_, copy_}) b->setEnabled(false);
}

// Searches by object name, such as "spbSuma", and returns null when no button has it.
QToolButton* KettoHorsePanel::button(const char* name) const {
  return findChild<QToolButton*>(QString::fromLatin1(name));
}

}  // namespace zelq
