/*
 * Builds the corrected-time bar and ties its controls to the card's bar state in both directions.
 * A user's change is stored in the state by the control's handler, which then asks for a repaint.
 * ShowState goes the other way and copies the state into the controls, with a flag raised so that
 * the signals this causes bring no repaint and no save. The three display items can be chosen in
 * the boxes or in the pop-up menu, and both work on the same state. List positions are the stored
 * values, so the order of the texts matters.
 */
#include "screens/racecard/card/ui/card_ht_bar_view.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "app/tvlm.h"
#include "foundation/racecourse.h"
#include "foundation/ui/qt_text.h"
#include "screens/racecard/card/card_ht_bar.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

QPushButton* HtBarButton(QWidget* parent, const char* name, const char8_t* caption, bool checkable = true) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(name);
  b->setCheckable(checkable);
  // Clicks leave the keyboard focus where it was, here and in the boxes.
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

QComboBox* HtBarCombo(QWidget* parent, const char* name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  c->setFocusPolicy(Qt::NoFocus);
  // As wide as its longest choice, never squeezed below it.
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Taken after the items are in, since the size hint depends on them.
  c->setMinimumWidth(c->sizeHint().width());
  return c;
}

// The position in these lists is the value kept in the bar state. The menu lists below hold longer
// texts for the same positions, so a change of order or length has to be made in both.
const char8_t* const kLeftItems[] = {u8"距離", u8"クラス", u8"3-4角", u8"Ｒ印1", u8"R印2", u8"R印3"};
const char8_t* const kRightItems[] = {u8"補正", u8"着順", u8"着差", u8"人気", u8"3F順", u8"上3F"};
const char8_t* const kLeftMenuItems[] = {u8"距離", u8"クラス", u8"3角-4角", u8"レース印１", u8"レース印２", u8"レース印３"};
const char8_t* const kRightMenuItems[] = {u8"補正タイム", u8"着順", u8"着差", u8"人気", u8"上り3F順位", u8"上り3Fタイム"};

// Eleven entries: positions 0 and 1, the eight marks at 2 to 9, and the last at 10. The menu
// differs from the box in the last text alone.
QStringList MiddleItems(bool menu) {
  QStringList l{Q(u8"脚質"), Q(u8"場所")};
  for (int k = 1; k <= 8; ++k) l << Q(u8"馬印%1").arg(k);
  l << (menu ? Q(u8"馬場状態") : Q(u8"馬場"));
  return l;
}

// The position is the stored finish filter: 0 for all, 1 to 10 for "within" a place, 11 to 19 for
// "or worse" from 2 to 10, and 20 to 30 for the margins. Inserting an entry would shift the
// meaning of those after it.
QStringList FinishItems() {
  QStringList l{Q(u8"全着順"), Q(u8"１着")};
  for (int k = 2; k <= 9; ++k) l << QString::number(k) + Q(u8"着内");
  l << Q(u8"10着内");
  for (int k = 2; k <= 9; ++k) l << QString::number(k) + Q(u8"着以下");
  l << Q(u8"10着下");
  l << Q(u8"0.0以内(1着馬との着差)") << Q(u8"0.1以内") << Q(u8"0.2以内") << Q(u8"0.3以内") << Q(u8"0.5以内")
    << Q(u8"0.7以内") << Q(u8"1.0以内") << Q(u8"0.6以上") << Q(u8"1.0以上") << Q(u8"1.5以上") << Q(u8"2.0以上");
  return l;
}

// Eleven fixed groups come first, so racecourse p stands at position p + 10: course 1 at 11,
// course 10 at 20.
QStringList PlaceItems() {
  QStringList l{Q(u8"全場"),   Q(u8"同場所"),   Q(u8"中央4場"),   Q(u8"ローカル"),  Q(u8"地方海外"), Q(u8"右回り"),
                Q(u8"左回り"), Q(u8"直線坂"), Q(u8"直線平坦"), Q(u8"東京・中山"), Q(u8"京都・阪神")};
  for (int p = 1; p <= 10; ++p) l << ToQString(PlaceName(p));
  return l;
}

}  // namespace

CardHtBarView::CardHtBarView(RaceCard& card, QWidget* parent) : QWidget(parent), card_(card) {
  setObjectName("plHTBar");
  // Two rows, so that every button and box shows its text whole: the
  // filters, then the result boxes and the three items.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(2);
  auto* row = new QHBoxLayout;
  auto* row2 = new QHBoxLayout;
  for (QHBoxLayout* r : {row, row2}) {
    r->setSpacing(2);
    rows->addLayout(r);
  }
  auto* surfaces = new QButtonGroup(this);
  // Listed in display order. The tag is the stored surface value, the button's id in the group and
  // its index in surface_, so it has to stay within 0 to 3.
  const struct {
    int tag;
    const char* name;
    const char8_t* caption;
  } kSurfaces[] = {{1, "spbHTT", u8"芝"}, {0, "spbHTTD", u8"芝・ダ"}, {2, "spbHTD", u8"ダ"}, {3, "spbHTA", u8"自動"}};
  for (const auto& s : kSurfaces) {
    QPushButton* b = HtBarButton(this, s.name, s.caption);
    surfaces->addButton(b, s.tag);
    surface_[static_cast<size_t>(s.tag)] = b;
    row->addWidget(b);
  }
  // The group is exclusive and idClicked comes from user clicks, not from setChecked, so ShowState
  // does not set it off.
  connect(surfaces, &QButtonGroup::idClicked, this, [this](int tag) {
    card_.htBar.surface = tag;
    Changed();
  });
  auto* styles = new QButtonGroup(this);
  const char8_t* const kStyles[] = {u8"全", u8"逃", u8"逃先", u8"中後"};
  for (int i = 0; i < 4; ++i) {
    QPushButton* b = HtBarButton(this, "spbHTStyle", kStyles[i]);
    styles->addButton(b, i);
    style_[static_cast<size_t>(i)] = b;
    row->addWidget(b);
  }
  connect(styles, &QButtonGroup::idClicked, this, [this](int i) {
    card_.htBar.filter.style = static_cast<PastRunFilter::Style>(i);
    Changed();
  });
  spbHTRange_ = HtBarButton(this, "spbHTRange", u8"距離");
  edHTKyori_ = new QSpinBox(this);
  edHTKyori_->setObjectName("edHTKyori");
  edHTKyori_->setRange(0, 9999);
  edHTKyori_->setSingleStep(100);
  QStringList ranges{Q(u8"のみ"), Q(u8"超"), Q(u8"以上"), Q(u8"以下"), Q(u8"未満")};
  // The five comparisons take positions 0 to 4, so the first metre range is position 5.
  for (int m : kFilterRangeMetres) ranges << Q(u8"±%1").arg(m);
  cbxHTRange_ = HtBarCombo(this, "cbxHTRange", ranges);
  spbHT3F_ = HtBarButton(this, "spbHT3F", u8"3F上位");
  ckbHTNoHin_ = new QCheckBox(Q(u8"牝限以外"), this);
  ckbHTNoHin_->setObjectName("ckbHTNoHin");
  ckbHTNoHin_->setFocusPolicy(Qt::NoFocus);
  cbxSelChaku_ = HtBarCombo(this, "cbxSelChaku", FinishItems());
  cbxHTPlace_ = HtBarCombo(this, "cbxHTPlace", PlaceItems());
  QStringList classes{QString()};
  for (const char8_t* c : {u8"同クラス以上", u8"同クラス超", u8"同クラス", u8"同クラス以下", u8"同クラス未満", u8"G1",
                           u8"重賞", u8"限定500万下", u8"ハンデ戦", u8"ハンデ戦外"}) {
    classes << Q(c);
  }
  cbxHTClass_ = HtBarCombo(this, "cbxHTClass", classes);
  spbNotAvail_ = HtBarButton(this, "spbNotAvail", u8"脚", false);
  // The right-button press has no signal of its own on a push button, so eventFilter picks it up.
  spbNotAvail_->installEventFilter(this);
  for (QWidget* w : std::initializer_list<QWidget*>{spbHTRange_, edHTKyori_, cbxHTRange_, spbHT3F_, ckbHTNoHin_}) {
    row->addWidget(w);
  }
  row->addStretch();
  for (QWidget* w : std::initializer_list<QWidget*>{cbxSelChaku_, cbxHTPlace_, cbxHTClass_, spbNotAvail_}) {
    row2->addWidget(w);
  }
  // The connections are made after the boxes were filled. Adding the first item to an empty box
  // moves its index from -1 to 0, and with a handler attached that would overwrite the card's
  // state. The toggled, valueChanged and currentIndexChanged signals used here also fire when
  // ShowState sets a control; the handlers then store the value just shown, and Changed returns
  // early.
  connect(spbHTRange_, &QPushButton::toggled, this, [this](bool on) {
    card_.htBar.filter.distanceOn = on;
    Changed();
  });
  connect(edHTKyori_, &QSpinBox::valueChanged, this, [this](int v) {
    card_.htBar.filter.distance = v;
    Changed();
  });
  connect(cbxHTRange_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // A box without a selection reports -1, which is stored as 0.
    card_.htBar.filter.range = std::max(i, 0);
    Changed();
  });
  connect(spbHT3F_, &QPushButton::toggled, this, [this](bool on) {
    card_.htBar.filter.last3FTop = on;
    Changed();
  });
  connect(ckbHTNoHin_, &QCheckBox::toggled, this, [this](bool on) {
    card_.htBar.filter.notFilliesOnly = on;
    Changed();
  });
  connect(cbxSelChaku_, &QComboBox::currentIndexChanged, this, [this](int i) {
    card_.htBar.filter.finish = std::max(i, 0);
    Changed();
  });
  connect(cbxHTPlace_, &QComboBox::currentIndexChanged, this, [this](int i) {
    card_.htBar.filter.place = std::max(i, 0);
    Changed();
  });
  connect(cbxHTClass_, &QComboBox::currentIndexChanged, this, [this](int i) {
    // Position 1 is stored as 0, and ShowState adds the 1 back.
    card_.htBar.filter.classItem = i - 1;  // the empty first item tests nothing
    Changed();
  });
  connect(spbNotAvail_, &QPushButton::clicked, this, [this] { Changed(); });

  // plDispItem: the three item boxes and "表示".
  QStringList left, right;
  for (const char8_t* t : kLeftItems) left << Q(t);
  for (const char8_t* t : kRightItems) right << Q(t);
  cbxLeftItem_ = HtBarCombo(this, "cbxLeftItem", left);
  cbxMidItem_ = HtBarCombo(this, "cbxMidItem", MiddleItems(false));
  cbxRightItem_ = HtBarCombo(this, "cbxRightItem", right);
  spbSetDispItem_ = HtBarButton(this, "spbSetDispItem", u8"表示", false);
  spbSetDispItem_->setToolTip(Q(u8"ここを押すと、３項目まとめて変更できます"));
  for (QWidget* w : std::initializer_list<QWidget*>{cbxLeftItem_, cbxMidItem_, cbxRightItem_, spbSetDispItem_}) {
    row2->addWidget(w);
  }
  row2->addStretch();
  for (QComboBox* c : {cbxLeftItem_, cbxMidItem_, cbxRightItem_}) {
    connect(c, &QComboBox::currentIndexChanged, this, [this] { ItemsChanged(); });
  }
  pmSetDispItem_ = new QMenu(this);
  pmSetDispItem_->setObjectName("pmSetDispItem");
  // Adds a disabled title and an exclusive group of items, tagged from `firstTag` upwards. The
  // groups start at 0, 20 and 40, so each of the first two may hold at most 20 items.
  auto addGroup = [this](const char8_t* title, const QStringList& items, int firstTag) {
    QAction* head = pmSetDispItem_->addAction(Q(title));
    head->setEnabled(false);
    // The titles get -1, -21 and -41; being negative, they match none of the tag ranges tested
    // when the menu opens.
    head->setData(-1 - firstTag);
    auto* group = new QActionGroup(pmSetDispItem_);
    for (int i = 0; i < items.size(); ++i) {
      QAction* a = pmSetDispItem_->addAction(items[i]);
      a->setCheckable(true);
      a->setData(firstTag + i);
      group->addAction(a);
      const int tag = firstTag + i;
      // `triggered` comes from a user's choice and not from setChecked, so marking the items on
      // opening does not store anything.
      connect(a, &QAction::triggered, this, [this, tag] {
        SetHtBarDispItem(card_, tag);
        ShowState();
        if (repaint) repaint();
        // The pop-up opens again for the next choice.
        QTimer::singleShot(0, this, [this] {
          if (isVisible()) PopupDispItems();
        });
      });
    }
  };
  QStringList leftMenu, rightMenu;
  for (const char8_t* t : kLeftMenuItems) leftMenu << Q(t);
  for (const char8_t* t : kRightMenuItems) rightMenu << Q(t);
  addGroup(u8"<<左表示>>", leftMenu, 0);
  addGroup(u8"<<中央表示>>", MiddleItems(true), 20);
  addGroup(u8"<<右表示>>", rightMenu, 40);
  // The check marks are set from the state at each opening, so choices made in the boxes show up
  // too. With middle at 3 and right at 1, the items tagged 23 and 41 are checked.
  connect(pmSetDispItem_, &QMenu::aboutToShow, this, [this] {
    const CardHtBar& bar = card_.htBar;
    const bool middle = HtBarMiddleEnabled(bar);
    for (QAction* a : pmSetDispItem_->actions()) {
      const int tag = a->data().toInt();
      if (tag >= 0 && tag < 20) a->setChecked(tag == bar.left);
      if (tag >= 20 && tag < 40) {
        a->setChecked(tag - 20 == bar.middle);
        a->setEnabled(middle);
      }
      if (tag >= 40) a->setChecked(tag - 40 == bar.right);
    }
  });
  connect(spbSetDispItem_, &QPushButton::clicked, this, [this] { PopupDispItems(); });
  // Comes last because it touches every control made above.
  ShowState();
}

void CardHtBarView::ShowState() {
  showing_ = true;
  const CardHtBar& bar = card_.htBar;
  // The range test guards the array index; a value outside it leaves the checked button as it is.
  if (bar.surface >= 0 && bar.surface < 4) surface_[static_cast<size_t>(bar.surface)]->setChecked(true);
  const int style = static_cast<int>(bar.filter.style);
  if (style >= 0 && style < 4) style_[static_cast<size_t>(style)]->setChecked(true);
  spbHTRange_->setChecked(bar.filter.distanceOn);
  edHTKyori_->setValue(bar.filter.distance);
  cbxHTRange_->setCurrentIndex(bar.filter.range);
  spbHT3F_->setChecked(bar.filter.last3FTop);
  ckbHTNoHin_->setChecked(bar.filter.notFilliesOnly);
  cbxSelChaku_->setCurrentIndex(bar.filter.finish);
  cbxHTPlace_->setCurrentIndex(bar.filter.place);
  cbxHTClass_->setCurrentIndex(bar.filter.classItem + 1);
  spbNotAvail_->setEnabled(Vlm().DeveloperMode);
  cbxLeftItem_->setCurrentIndex(bar.left);
  cbxMidItem_->setCurrentIndex(bar.middle);
  cbxRightItem_->setCurrentIndex(bar.right);
  cbxMidItem_->setEnabled(HtBarMiddleEnabled(bar));
  showing_ = false;
}

void CardHtBarView::Changed() {
  // The handler has already stored its value by now; what is held back while ShowState runs is the
  // repaint.
  if (showing_) return;
  if (repaint) repaint();
}

// Stores all three boxes whichever one changed, then saves the choice.
void CardHtBarView::ItemsChanged() {
  // The test has to come before anything is stored. ShowState sets the left box first, and without
  // it the old middle and right positions would be written over the state that is still to be
  // shown.
  if (showing_) return;
  CardHtBar& bar = card_.htBar;
  bar.left = std::max(cbxLeftItem_->currentIndex(), 0);
  bar.middle = std::max(cbxMidItem_->currentIndex(), 0);
  bar.right = std::max(cbxRightItem_->currentIndex(), 0);
  // Whether the middle item can be chosen depends on the bar state, so it is worked out again from
  // the new values.
  cbxMidItem_->setEnabled(HtBarMiddleEnabled(bar));
  SaveHtBarChoice(card_);
  if (repaint) repaint();
}

void CardHtBarView::PopupDispItems() {
  // At the horizontal centre of the bottom of the item boxes.
  const int left = cbxLeftItem_->x();
  const int right = spbSetDispItem_->x() + spbSetDispItem_->width();
  // The box and the button are both children of this widget, so their positions share its
  // coordinates and mapToGlobal applies to them. With the box at x 100 and the button ending at
  // 500, the menu opens at x 300.
  const QPoint at((left + right) / 2, cbxLeftItem_->y() + cbxLeftItem_->height());
  if (isVisible()) pmSetDispItem_->popup(mapToGlobal(at));
}

// The filter sees the press before the button does, so it has to test the enabled state itself.
// Place 0 becomes 1 and any other place becomes 0; the index change runs the place box's own
// handler, which stores it and repaints. Returning true keeps the press from the button.
bool CardHtBarView::eventFilter(QObject* watched, QEvent* event) {
  // "脚": a right-button press switches the place between "全場" and "同場所".
  if (watched == spbNotAvail_ && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && spbNotAvail_->isEnabled()) {
    cbxHTPlace_->setCurrentIndex(cbxHTPlace_->currentIndex() == 0 ? 1 : 0);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
