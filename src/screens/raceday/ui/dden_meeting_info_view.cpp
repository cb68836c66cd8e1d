/*
 * Draws the weather panels and the event list from what the core holds, and builds the menus for
 * downloads and meeting data. The two widgets create their labels and list once, and each Reload
 * copies the core's present state into them, so it has to be called after that state changes. User
 * actions go the other way, as calls to the core's click handlers. The menu actions keep a plain
 * pointer to the core, which must therefore outlive the menus.
 */
#include "screens/raceday/ui/dden_meeting_info_view.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/external_files.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {

// The widgets of every column are made here once, and Reload only fills, shows or hides them.
// Object names count from 1, so column 0 holds plBaba1, lbTenko1 and so on.
WeatherPanelsView::WeatherPanelsView(TDden& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("plBaba"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  for (size_t c = 0; c < panels_.size(); ++c) {
    const QString n = QString::number(c + 1);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("plBaba") + n);
    auto* box = new QHBoxLayout(panel);
    box->setContentsMargins(2, 0, 2, 0);
    // Adds each label to the panel's layout as it is made, so the order of the four calls below is
    // the order on screen.
    auto label = [&](const QString& name) {
      auto* l = new QLabel(panel);
      l->setObjectName(name);
      l->setAutoFillBackground(true);
      l->setMargin(1);
      box->addWidget(l);
      return l;
    };
    weather_[c] = label(QStringLiteral("lbTenko") + n);
    turf_[c] = label(QStringLiteral("lbBabaT") + n);
    dirt_[c] = label(QStringLiteral("lbBabaD") + n);
    times_[c] = label(QStringLiteral("sttBabaTime") + n);
    times_[c]->setToolTip(Q(u8"ダブルクリックすると開催情報を取得します"));
    times_[c]->installEventFilter(this);
    panels_[c] = panel;
    row->addWidget(panel);
  }
  // The stretch takes up the spare width, which keeps the panels together at the left when some
  // are hidden.
  row->addStretch();
  Reload();
}

// The core needs an entry for each of the three columns, set or not. With entries set for columns
// 0 and 2 the middle panel disappears and the other two move together.
void WeatherPanelsView::Reload() {
  bool any = false;
  auto show = [](QLabel* l, const std::string& text, Color back) {
    l->setText(ToQString(text));
    l->setStyleSheet(BackgroundStyle(back));
  };
  for (size_t c = 0; c < panels_.size(); ++c) {
    const std::optional<WeatherLook>& look = core_.WeatherPanels[c];
    panels_[c]->setVisible(look.has_value());
    // A hidden panel keeps its old texts; they are overwritten before it is shown with a new
    // entry.
    if (!look) continue;
    any = true;
    show(weather_[c], look->weather, look->weatherBack);
    show(turf_[c], look->turf, look->turfBack);
    show(dirt_[c], look->dirt, look->dirtBack);
    show(times_[c], look->time, look->timeBack);
  }
  setVisible(any);
}

// The filter is installed on the time labels alone, so the watched object needs no check.
bool WeatherPanelsView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    core_.spbJvKaisaiClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The constructor leaves the list empty; the first Reload fills it.
EventPage::EventPage(TDden& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("tsKaisai"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(1);
  update_ = new QLabel(this);
  update_->setObjectName(QStringLiteral("lbUpdateDate"));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("lbxEvent"));
  QPalette palette = list_->palette();
  palette.setColor(QPalette::Base, ToQColor(kEventBack));
  list_->setPalette(palette);
  box->addWidget(update_);
  box->addWidget(list_, 1);
  // The row number goes to the core as it is, which works because Reload adds one list row per
  // event item, in the same order.
  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { core_.lbxEventDblClick(list_->row(item)); });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QMenu menu(this);
    QAction* copy = menu.addAction(Q(u8"開催情報をクリップボードにコピーする"));
    copy->setObjectName(QStringLiteral("mmCopyKaisai"));
    // The requested position is in viewport coordinates, hence the mapping through the viewport.
    // exec waits for the choice and returns null when the menu is dismissed, so nothing is copied
    // then.
    if (menu.exec(list_->viewport()->mapToGlobal(at)) == copy) core_.mmCopyKaisaiClick();
  });
}

// Clearing the list deletes its items, so no item pointer may be kept across a reload.
void EventPage::Reload() {
  list_->clear();
  const int height = 2 * Vlm().GridFontSize(0) + 2;
  for (const DayEventItem& e : core_.EventItems) {
    // Giving the list as the parent appends the item, so no separate add call is needed.
    auto* item = new QListWidgetItem(ToQString(e.text), list_);
    item->setForeground(ToQColor(EventItemColor(e.text)));
    item->setSizeHint(QSize(0, height));
  }
  update_->setText(ToQString(core_.UpdateDateText));
  list_->scrollToBottom();
}

// One core handler serves all these actions, and the tag tells it which one was chosen.
QMenu* MakeJvDownloadMenu(QWidget* parent, TDden& core) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("pmDownloadJvRtds"));
  TDden* d = &core;
  // The lambdas run long after this function has returned, so they hold the core's pointer and the
  // tag by value. The menu that holds the action is also the connection's context, which makes the
  // submenu's entries work like the others. The tag forms the object name too: 12 gives
  // mmDownloadJvRd12.
  auto add = [d](QMenu* m, const char8_t* caption, int tag) {
    QAction* a = m->addAction(Q(caption));
    a->setObjectName(QStringLiteral("mmDownloadJvRd%1").arg(tag));
    QObject::connect(a, &QAction::triggered, m, [d, tag] { d->mmDownloadJvRdClick(tag); });
  };
  add(menu, u8"全オッズ(時系列以外)(&O)", 10);
  add(menu, u8"全オッズ(時系列も含む)(&A)", 40);
  add(menu, u8"単複枠連(&T)", 11);
  add(menu, u8"時系列オッズ(単複枠連)(&J)", 20);
  add(menu, u8"時系列オッズ(馬連)(&U)", 21);
  add(menu, u8"票数(&H)", 30);
  QMenu* other = menu->addMenu(Q(u8"その他のオッズ"));
  add(other, u8"馬連", 12);
  add(other, u8"ワイド", 13);
  add(other, u8"馬単", 14);
  add(other, u8"３連複", 15);
  add(other, u8"３連単", 16);
  menu->addSeparator();
  add(menu, u8"馬体重(B)    　　    (全レース一括)", 2);
  add(menu, u8"マイニング予想(&M)  (全レース一括)", 8);
  add(menu, u8"成績(&S)　　       　　(全レース一括)", 1);
  return menu;
}

// The items are appended to a menu the caller owns, and the connections end with that menu.
void AddMeetingInfoItems(QMenu* file, TDden& core, std::function<void()> popupJv) {
  TDden* d = &core;
  file->addSeparator();
  auto add = [file](const char* name, const char8_t* caption, std::function<void()> run) {
    QAction* a = file->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    QObject::connect(a, &QAction::triggered, file, std::move(run));
    return a;
  };
  // Text after the tab is merely displayed in the menu's shortcut column; no key is bound here.
  add("mmDownloadJvRtds", u8"JV速報データの一括ダウンロード\tShift+F5", std::move(popupJv));
  add("mmJvKaisai", u8"開催情報の更新\tF5", [d] { d->spbJvKaisaiClick(); });
  // The copy only while the list holds something to copy.
  QAction* copy = add("mmCopyKaisai", u8"開催情報をクリップボードにコピーする", [d] { d->mmCopyKaisaiClick(); });
  add("mmEditDiary", u8"本日メモ入力\tShift+F2", [d] { d->view().ShowPage(kDdenPageMemo); });
  add("mnDiary", u8"本日メモをエディタ等で開く", [d] {
    // The memo is saved before its file is opened, so that the editor starts from the present
    // text. The length check lets substr(2) turn the eight-character day into its last six
    // characters.
    d->SaveDiary();
    if (d->Day.DayDate.size() == 8) OpenDiary(std::string_view(d->Day.DayDate).substr(2), d->view().OwnerHandle());
  });
  add("mmEntAllTDUMarkk", u8"特別登録の馬印を一括して取り込む", [d] { d->mmEntAllTDUMarkkClick(); });
  // Choosing this item runs nothing; its effect comes from the toggled signal connected below.
  QAction* quiet = add("mmJvDLNoMes", u8"JV一括取得正常終了時にメッセージ窓を表示しない", [] {});
  quiet->setCheckable(true);
  quiet->setToolTip(Q(u8"代わりにステータスバーに表示されます"));
  QObject::connect(quiet, &QAction::toggled, file, [d](bool on) { d->JvDLNoMes = on; });
  // The core's state may have changed since the menu was last open, so both items are brought up
  // to date just before it appears.
  QObject::connect(file, &QMenu::aboutToShow, file, [d, quiet, copy] {
    copy->setEnabled(!d->EventItems.empty());
    // Without the blocker, setting the check mark would emit toggled and run the handler that
    // writes the flag back to the core.
    const QSignalBlocker block(quiet);
    quiet->setChecked(d->JvDLNoMes);
  });
}

}  // namespace zelq
