/*
 * Keeps the filter buttons of the race list and the core's filter in step, and builds the menus
 * for sorting, place order and deleting marks. Data runs both ways: Sync() copies the filter into
 * the widgets, Apply() copies the widgets into the filter and has the core refilter. Setting a
 * widget fires the same signals as a click, so Sync() raises `syncing_` to keep Apply() out. The
 * menus hold no sort or order state of their own and pass numbers to the core.
 */
#include "screens/raceday/ui/dden_race_filter_panel.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/racecourse.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

QToolButton* FilterButton(QWidget* parent, const char* name, const char8_t* caption) {
  QToolButton* b = NamedToolButton(parent, name, caption);
  b->setCheckable(true);
  b->setAutoRaise(false);
  return b;
}

// A radio row: the buttons of a group with one always down (ids in order).
QButtonGroup* FilterGroup(QWidget* parent, QGridLayout* grid, int row,
                          std::initializer_list<std::pair<const char*, const char8_t*>> buttons) {
  auto* group = new QButtonGroup(parent);
  group->setExclusive(true);
  // The ids count from 0 and are cast to and from the ListFilter enums in Sync() and Apply(), so
  // the buttons have to stand in the order of the enum's values.
  int id = 0;
  for (const auto& [name, caption] : buttons) {
    QToolButton* b = FilterButton(parent, name, caption);
    group->addButton(b, id);
    grid->addWidget(b, row, id++);
  }
  // An exclusive group starts with nothing down; from this first check on, a click can move the
  // choice but not clear it, so checkedId() names a real button.
  group->button(0)->setChecked(true);
  return group;
}

}  // namespace

RaceFilterPanel::RaceFilterPanel(TDden& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("plSelPanel"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(2, 2, 2, 2);
  box->addWidget(new QLabel(Q(u8"　　－　表示レース限定　－"), this));
  auto* grid = new QGridLayout;
  grid->setSpacing(1);
  box->addLayout(grid);
  const char* placeNames[3] = {"spbSelPlace1", "spbSelPlace2", "spbSelPlace3"};
  const char8_t* placeCaptions[3] = {u8"場１", u8"場2", u8"場3"};
  for (int s = 0; s < 3; ++s) {
    QToolButton* b = FilterButton(this, placeNames[s], placeCaptions[s]);
    b->setToolTip(Q(u8"場所でレースを絞り込む"));
    // A tool button's own click signals answer the left button; the right click has to be caught
    // in eventFilter().
    b->installEventFilter(this);
    places_[static_cast<size_t>(s)] = b;
    grid->addWidget(b, 0, s);
  }
  time_ = FilterGroup(this, grid, 1,
                      {{"spbSelAllTime", u8"全"}, {"spbSelGozen", u8"午前"}, {"spbSelGogo", u8"午後"},
                       {"spbSelAfter9R", u8"9R-"}});
  finish_ = FilterGroup(this, grid, 2, {{"spbSelAll", u8"全ﾚｰｽ"}, {"spbSelEnd", u8"終了"}, {"spbSelNotEnd", u8"未終了"}});
  surface_ = FilterGroup(this, grid, 3, {{"spbSelTDAll", u8"全"}, {"spbSelT", u8"芝"}, {"spbSelD", u8"ダート"}});
  int at = 0;
  // The position in this list is the index into `conditions_` that Sync() and Apply() use, so a
  // change of order has to be made in all three places.
  for (const auto& [name, caption] : std::initializer_list<std::pair<const char*, const char8_t*>>{
           {"spbSelKaime", u8"買い目"}, {"spbSelRMark1", u8"R印1"}, {"spbSelRMark2", u8"２"},
           {"spbSelRMark3", u8"３"}, {"spbSelCheckUma", u8"チェック馬"}, {"spbSelRaceComm", u8"レースコメ"}}) {
    QToolButton* b = FilterButton(this, name, caption);
    conditions_.push_back(b);
    // Rows 0 to 3 hold the places and the three groups; the conditions follow four to a row, so
    // the sixth (`at` 5) lands in row 5, column 1.
    grid->addWidget(b, 4 + at / 4, at % 4);
    ++at;
    connect(b, &QToolButton::toggled, this, [this] { Apply(); });
  }
  combination_ = new QComboBox(this);
  combination_->setObjectName(QStringLiteral("cbxSelRace"));
  combination_->addItem(Q(u8"AND条件　　全ての条件を満たしたレース"));
  combination_->addItem(Q(u8"OR条件　　　いずれかの条件を満たしたレース"));
  combination_->view()->setMinimumWidth(250);
  box->addWidget(combination_);
  auto* reset = new QToolButton(this);
  reset->setObjectName(QStringLiteral("spbClearCond"));
  reset->setText(Q(u8"リセット"));
  box->addWidget(reset);
  box->addStretch();
  for (QToolButton* b : places_) connect(b, &QToolButton::toggled, this, [this] { Apply(); });
  for (QButtonGroup* g : {time_, finish_, surface_}) {
    connect(g, &QButtonGroup::idToggled, this, [this](int, bool on) {
      // A change in an exclusive group is reported twice, for the button going up and for the one
      // going down. Acting on the latter alone refilters once, with the new button already down.
      if (on) Apply();
    });
  }
  connect(combination_, &QComboBox::currentIndexChanged, this, [this] { Apply(); });
  // Sync() keeps Apply() from running, so the refiltering has to be asked for explicitly, and
  // happens once however many buttons changed.
  connect(reset, &QToolButton::clicked, this, [this] {
    core_.Filter.Reset();
    Sync();
    core_.ListFilterChanged();
  });
  // Takes over the filter the core already holds; the connections exist by now, but `syncing_`
  // keeps this from refiltering.
  Sync();
}

QAbstractButton* RaceFilterPanel::button(const char* name) const {
  return findChild<QAbstractButton*>(QString::fromLatin1(name));
}

void RaceFilterPanel::Sync() {
  // Each setter below may fire a signal that leads to Apply(). Unchecked, the first change would
  // write the buttons not yet updated back over the filter being read.
  syncing_ = true;
  const ListFilter& f = core_.Filter;
  for (size_t s = 0; s < 3; ++s) {
    // A tag of 0 means no meeting in this slot: the button is hidden and its old caption left
    // alone, as there is no place to name.
    places_[s]->setVisible(f.placeTag[s] != 0);
    if (f.placeTag[s] != 0) places_[s]->setText(ToQString(PlaceName(f.placeTag[s])));
    places_[s]->setChecked(f.placeDown[s]);
  }
  time_->button(static_cast<int>(f.time))->setChecked(true);
  finish_->button(static_cast<int>(f.finish))->setChecked(true);
  surface_->button(static_cast<int>(f.surface))->setChecked(true);
  // Same order as `conditions_`: the three race marks sit at 1 to 3, between the bets and the
  // check horses.
  const bool on[6] = {f.bets, f.marks[0], f.marks[1], f.marks[2], f.checkHorses, f.comment};
  for (size_t i = 0; i < conditions_.size(); ++i) conditions_[i]->setChecked(on[i]);
  combination_->setCurrentIndex(core_.ListFilterOr ? 1 : 0);
  syncing_ = false;
}

// Reads all widgets, not just the one that changed, so the filter matches the panel as a whole.
// Hidden place buttons are read too; they carry the state Sync() gave them.
void RaceFilterPanel::Apply() {
  if (syncing_) return;
  ListFilter& f = core_.Filter;
  for (size_t s = 0; s < 3; ++s) f.placeDown[s] = places_[s]->isChecked();
  f.time = static_cast<ListFilter::Time>(time_->checkedId());
  f.finish = static_cast<ListFilter::Finish>(finish_->checkedId());
  f.surface = static_cast<ListFilter::Surface>(surface_->checkedId());
  f.bets = conditions_[0]->isChecked();
  // Mark k is button k + 1, because the bets button comes first: marks[2] is read from
  // conditions_[3].
  for (size_t k = 0; k < 3; ++k) f.marks[k] = conditions_[k + 1]->isChecked();
  f.checkHorses = conditions_[4]->isChecked();
  f.comment = conditions_[5]->isChecked();
  core_.ListFilterOr = combination_->currentIndex() == 1;
  core_.ListFilterChanged();
}

bool RaceFilterPanel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    for (int s = 0; s < 3; ++s) {
      if (watched != places_[static_cast<size_t>(s)]) continue;
      // The core changes the filter and Sync() then shows it on the buttons. Returning true ends
      // the event here, so the button does not see the right press; other presses go on to the
      // base class.
      core_.SelectOnlyPlace(s);
      Sync();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void AddPlaceOrderItems(QMenu* menu, TDden& core) {
  auto* group = new QActionGroup(menu);
  int order = 0;
  for (const char8_t* caption : {u8"場所コード順(北から/初期値)", u8"東優先", u8"西優先",
                                 u8"東主場→西主場→他", u8"西主場→東主場→他"}) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(QStringLiteral("mmSetPlaceOrder%1").arg(order));
    a->setCheckable(true);
    group->addAction(a);
    // `order` is captured by value, since the counter moves on with the loop; the core is captured
    // by reference and must outlive the menu.
    QObject::connect(a, &QAction::triggered, menu, [&core, order] { core.mmSetPlaceOrderClick(order); });
    ++order;
  }
  // The order is asked for at each opening. Checking an item does not fire `triggered`, so this
  // does not set the order again; a number of 5 or more leaves the marks as they are.
  QObject::connect(menu, &QMenu::aboutToShow, menu, [group] {
    const QList<QAction*> items = group->actions();
    const int current = TDden::PlaceOrder();
    if (current < items.size()) items[current]->setChecked(true);
  });
}

QMenu* MakeRaceSortMenu(QWidget* parent, TDden& core) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmSortRace"));
  // The key names the action and is what the core receives: key 6 makes "pmRaceSortS6" and calls
  // ListHeaderClicked(6). The keys are not positions in the menu, so entries can be moved without
  // renumbering.
  auto add = [&](const char8_t* caption, int key) {
    QAction* a = menu->addAction(Q(caption));
    a->setObjectName(QStringLiteral("pmRaceSortS%1").arg(key));
    QObject::connect(a, &QAction::triggered, menu, [&core, key] { core.ListHeaderClicked(key); });
  };
  add(u8"場所・レース番号順", 0);
  QMenu* places = menu->addMenu(Q(u8"　[設定] 場所表示順の指定"));
  // The helper connects to the submenu it is given, so the current order is marked when the
  // submenu opens, not the sort menu.
  AddPlaceOrderItems(places, core);
  menu->addSeparator();
  add(u8"発走時刻順", 6);
  add(u8"レース番号順", 1);
  add(u8"クラス順", 2);
  add(u8"コース順", 3);
  add(u8"チェック馬頭数順", 9);
  add(u8"レース印順", 7);
  add(u8"レースコメント順", 10);
  add(u8"場所・芝ダ別・発走時刻順", 14);
  add(u8"成績取得状態順", 16);
  add(u8"コースグループ順", 17);
  add(u8"投票時の除外馬頭数", 19);
  return menu;
}

void AddDayMarkDeletionItems(QMenu* menu, TDden& core) {
  QMenu* marks = menu->addMenu(Q(u8"全レース印の削除"));
  marks->menuAction()->setObjectName(QStringLiteral("mmDelAllRMark"));
  // The kinds count from 1, unlike the indexes of the filter's `marks`, which start at 0.
  int kind = 1;
  for (const char8_t* caption : {u8"全 レース印１ の削除", u8"全 レース印２ の削除", u8"全 レース印３ の削除"}) {
    QAction* a = marks->addAction(Q(caption));
    a->setObjectName(QStringLiteral("mmDelAllRMark%1").arg(kind));
    // The item calls the core directly; no question is put to the user at this point.
    QObject::connect(a, &QAction::triggered, menu, [&core, kind] { core.mmDelAllRMarkClick(kind); });
    ++kind;
  }
  QAction* comments = menu->addAction(Q(u8"全レースコメントの削除"));
  comments->setObjectName(QStringLiteral("mmDelAllRaceComm"));
  QObject::connect(comments, &QAction::triggered, menu, [&core] { core.mmDelAllRaceCommClick(); });
}

}  // namespace zelq
