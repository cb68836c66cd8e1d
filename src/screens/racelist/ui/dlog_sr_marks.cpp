// The condition dialog's mark lists: the race-mark palette twice on the
// race page (any race mark, the chosen race mark), drawn on each mark's own
// colours, and the three horse-mark lists on the horse page, each holding
// the palette of its mark set.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/ui/dlog_race_mark_delegate.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"

namespace zelq {
namespace {

// Fills the mark lists and carries their selections to and from the bit sets of the condition
// record, where a row's number is its bit number. The Build methods create the lists, put them
// into the caller's layout and connect each selection change to Changed. MarksToControls refills
// the horse palettes first and then selects rows from the bits; ControlsToMarks goes the other
// way. FillUMarkList drops the selection of the list it refills, so selecting has to come after
// it. Multi-selection lets one click toggle a mark without clearing the others.
QListWidget* SrMarkList(QWidget* parent, const char* name) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setSelectionMode(QAbstractItemView::MultiSelection);
  list->setMaximumWidth(96);
  return list;
}

// N is the size of the bit set behind `bits`. Rows from N on are left untouched, so test() is
// never asked for a bit outside its range, which would throw.
template <size_t N, class Bits>
void SrSelectByBits(QListWidget* list, const Bits& bits) {
  for (int i = 0; i < list->count() && static_cast<size_t>(i) < N; ++i) list->item(i)->setSelected(bits(i));
}

}  // namespace

void TfmSrDlog::BuildRaceMarkLists(QWidget* page, QLayout* layout) {
  auto* marks = qobject_cast<QBoxLayout*>(layout);
  const std::vector<RaceMarkListItem> items = RaceMarkListItems();
  const char* names[] = {"lbxRMark1", "lbxRMark2"};
  for (size_t k = 0; k < rmarkLists_.size(); ++k) {
    QListWidget* list = SrMarkList(page, names[k]);
    // The delegate receives the address of percent_, so that member has to outlive the lists.
    list->setItemDelegate(new RaceMarkItemDelegate(list, &percent_));
    for (const RaceMarkListItem& m : items) {
      auto* it = new QListWidgetItem(ToQString(m.text), list);
      it->setData(kRaceMarkColourRole, m.colour);
    }
    list->setEnabled(!items.empty());
    rmarkLists_[k] = list;
    AttachSrListMenu(list, nullptr, [this] { Changed(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TfmSrDlog::Changed);
    list->installEventFilter(this);
  }
  if (QLabel* caption = page->findChild<QLabel*>(QStringLiteral("lbRMark1"))) {
    AttachSrListMenu(rmarkLists_[0], caption, [this] { Changed(); });
  }
  // Under "全レース印", and under the R印 box.
  if (marks != nullptr) {
    // The positions count on the caller's order: caption, first "全て", R印 box, second "全て".
    // Inserting at 1 puts the first list under the caption and moves the R印 box to 3, so 4 is the
    // place right below it. Swapping the two inserts would misplace a list.
    marks->insertWidget(1, rmarkLists_[0]);
    marks->insertWidget(4, rmarkLists_[1]);
  }
}

void TfmSrDlog::BuildHorseMarkLists(QWidget* page, QLayout* layout) {
  auto* marks = qobject_cast<QBoxLayout*>(layout);
  const char* names[] = {"lbxUMark1", "lbxUMark2", "lbxUMark3"};
  for (size_t k = 0; k < umarkLists_.size(); ++k) {
    QListWidget* list = SrMarkList(page, names[k]);
    umarkLists_[k] = list;
    AttachSrListMenu(list, nullptr, [this] { Changed(); });
    connect(list, &QListWidget::itemSelectionChanged, this, &TfmSrDlog::Changed);
    list->installEventFilter(this);
    // Gives positions 1, 4 and 7: each mark set takes three places in the layout, with its list as
    // the second.
    if (marks != nullptr) marks->insertWidget(1 + 3 * static_cast<int>(k), list);
  }
  if (QLabel* caption = page->findChild<QLabel*>(QStringLiteral("lbUMark1"))) {
    AttachSrListMenu(umarkLists_[0], caption, [this] { Changed(); });
  }
  const std::vector<std::string> sets = UMarkSetItems();
  const char* boxes[] = {"cbxUMark2", "cbxUMark3"};
  for (size_t k = 0; k < umarkSets_.size(); ++k) {
    QComboBox* box = page->findChild<QComboBox*>(QString::fromLatin1(boxes[k]));
    umarkSets_[k] = box;
    if (box == nullptr) continue;
    for (int i = 0; i < box->count() && static_cast<size_t>(i) < sets.size(); ++i) {
      box->setItemText(i, ToQString(sets[static_cast<size_t>(i)]));
    }
    box->view()->setMinimumWidth(box->sizeHint().width() * 6 / 5);
    // Another set: its palette, and no selection.
    const int which = static_cast<int>(k) + 1;
    connect(box, &QComboBox::currentIndexChanged, this, [this, which](int index) {
      if (filling_) return;
      FillUMarkList(which, index + 1);
      Changed();
    });
  }
  FillUMarkList(0, 1);
  FillUMarkList(1, 2);
  FillUMarkList(2, 3);
}

void TfmSrDlog::FillUMarkList(int which, int set) {
  QListWidget* list = umarkLists_[static_cast<size_t>(which)];
  // Keeps the clearing from being reported as a selection change; the set boxes' handler calls
  // Changed itself after the fill.
  const QSignalBlocker quiet(list);
  list->clear();
  const std::vector<std::string> items = UMarkListItems(set);
  for (const std::string& m : items) list->addItem(ToQString(m));
  list->setEnabled(!items.empty());
}

void TfmSrDlog::MarksToControls() {
  const TSrDlog& c = session_.Cond;
  // The refill comes first, because the rows to select belong to the set named by the record. The
  // stored kinds count from 0, hence the + 1.
  FillUMarkList(0, 1);
  FillUMarkList(1, c.UMark2Kind + 1);
  FillUMarkList(2, c.UMark3Kind + 1);
  const std::bitset<128>* horse[] = {&c.UMark1, &c.UMark2, &c.UMark3};
  for (size_t k = 0; k < umarkLists_.size(); ++k) {
    SrSelectByBits<128>(umarkLists_[k], [&](int i) { return horse[k]->test(static_cast<size_t>(i)); });
  }
  const std::bitset<256>* race[] = {c.RMark1, c.RMark2};
  for (size_t k = 0; k < rmarkLists_.size(); ++k) {
    // A race-mark selection is two sets of 256 bits side by side: row 300 is bit 44 of the second.
    SrSelectByBits<512>(rmarkLists_[k], [&](int i) { return race[k][i / 256].test(static_cast<size_t>(i % 256)); });
  }
}

void TfmSrDlog::ControlsToMarks() {
  TSrDlog& c = session_.Cond;
  std::bitset<128>* horse[] = {&c.UMark1, &c.UMark2, &c.UMark3};
  for (size_t k = 0; k < umarkLists_.size(); ++k) {
    // Emptied first, so bits beyond the list's last row do not survive from an earlier, longer
    // palette.
    horse[k]->reset();
    for (int i = 0; i < umarkLists_[k]->count() && i < 128; ++i) {
      if (umarkLists_[k]->item(i)->isSelected()) horse[k]->set(static_cast<size_t>(i));
    }
  }
  std::bitset<256>* race[] = {c.RMark1, c.RMark2};
  for (size_t k = 0; k < rmarkLists_.size(); ++k) {
    race[k][0].reset();
    race[k][1].reset();
    // The same split into halves as in MarksToControls; rows from 512 on have no bit and are
    // ignored.
    for (int i = 0; i < rmarkLists_[k]->count() && i < 512; ++i) {
      if (rmarkLists_[k]->item(i)->isSelected()) race[k][i / 256].set(static_cast<size_t>(i % 256));
    }
  }
}

}  // namespace zelq
