// The race list's own options: the order of the runners of one race, the
// display switches of "この画面の設定(&C)", the border line of the tool bar
// (preset after every search), "　[設定]　取消・除外は検索しない" of the race
// scans, and the panels kept in shape on a resize.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTableView>
#include <algorithm>

#include "foundation/str_format.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_settings.h"
#include "screens/racelist/dlog_list_options.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {
namespace {

// WindowFlag positions of the in-race order (a digit) and of the scans' option.
constexpr int kUmaSortOrderFlag = 10;
constexpr int kNoScratchFlag = 44;

QMenu* MenuOf(QMenuBar* bar, const char* name, const char8_t* title) {
  if (auto* m = bar->findChild<QMenu*>(QString::fromLatin1(name))) return m;
  for (QAction* a : bar->actions()) {
    if (a->menu() != nullptr && a->text() == Q(title)) return a->menu();
  }
  QMenu* menu = bar->addMenu(Q(title));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

}  // namespace

void TfmDlog::BuildListOptions(QMenuBar* bar) {
  search_.UmaSortOrder = std::clamp(flags_.Number(kUmaSortOrderFlag, 1), 0, 3);
  search_.DateAscending = flags_.IsOn(dlog_flag::kDateAscending);
  QMenu* settings = MenuOf(bar, "mmSettings", u8"この画面の設定(&C)");
  settings->addSeparator();
  QMenu* order = settings->addMenu(Q(u8"同一レース内のデータ表示順"));
  order->setObjectName(QStringLiteral("mmUSort"));
  auto* orders = new QActionGroup(order);
  struct OrderItem {
    const char* name;
    const char8_t* text;
  };
  static constexpr OrderItem kOrders[] = {
      {"mmUSortUmaban", u8"馬番"}, {"mmUSortKakutei", u8"確定着順"}, {"mmUSortChaku", u8"入線順位"}, {"mmUSortNinki", u8"人気"}};
  for (int tag = 0; tag < 4; ++tag) {
    QAction* a = order->addAction(Q(kOrders[tag].text));
    a->setObjectName(QString::fromLatin1(kOrders[tag].name));
    a->setCheckable(true);
    a->setChecked(search_.UmaSortOrder == tag);
    orders->addAction(a);
    connect(a, &QAction::triggered, this, [this, tag] { mmUSortUmabanClick(tag); });
  }
  struct Switch {
    const char* name;
    const char8_t* text;
    int pos;
    bool layout;  // "縦罫線を表示する" lays the grids out again
  };
  static constexpr Switch kSwitches[] = {
      {"mmUseStripe", u8"背景色をストライプ表示にする", dlog_flag::kStripes, false},
      {"mmUseLineCursor", u8"カーソル行にアンダーラインを表示する(レース一覧)", dlog_flag::kLineCursor, false},
      {"mmUseZenColor", u8"前走等項目の背景を色分けする", dlog_flag::kZenColor, false},
      {"mmUseTateKei", u8"縦罫線を表示する", dlog_flag::kTateKei, true},
      {"mmKeepWindow", u8"画面の位置とサイズを保持する", dlog_flag::kKeepWindow, false},
  };
  for (const Switch& s : kSwitches) {
    QAction* a = settings->addAction(Q(s.text));
    a->setObjectName(QString::fromLatin1(s.name));
    a->setCheckable(true);
    a->setChecked(flags_.IsOn(s.pos));
    const int pos = s.pos;
    const bool layout = s.layout;
    connect(a, &QAction::toggled, this, [this, pos, layout](bool on) {
      flags_.SetOn(pos, on);
      if (layout) {
        mmUseTateKeiClick();
      } else {
        mmUseStripeClick();
      }
    });
  }

  border_ = new QComboBox(this);
  border_->setObjectName(QStringLiteral("cbxBorderLine"));
  border_->setFocusPolicy(Qt::NoFocus);
  border_->setToolTip(
      Q(u8"横区切り線の基準を指定します(開催で区切る場合には、全データが同一場でないと正確には区切られません)"));
  for (const char8_t* t : {u8"区切らない", u8"レース毎に区切る", u8"日+場所で区切る", u8"日で区切る", u8"月で区切る",
                           u8"年で区切る", u8"開催で区切る(注)"}) {
    border_->addItem(Q(t));
  }
  bar->setCornerWidget(border_);
  connect(border_, &QComboBox::currentIndexChanged, this, [this](int k) { cbxBorderLineChange(k); });

  list_->installEventFilter(this);
  plTitleResize();
}

void TfmDlog::BuildNoScratchItem(QMenuBar* bar) {
  // The race scans' option; the scans themselves join this menu.
  QMenu* search = MenuOf(bar, "mmSearch", u8"検索(&S)");
  QMenu* scans = search->findChild<QMenu*>(QStringLiteral("mmScanRaces"));
  if (scans == nullptr) {
    scans = search->addMenu(Q(u8"各馬の前後の特定期間のレースの一覧"));
    scans->setObjectName(QStringLiteral("mmScanRaces"));
  }
  scans->addSeparator();
  QAction* noScratch = scans->addAction(Q(u8"　[設定]　取消・除外は検索しない"));
  noScratch->setObjectName(QStringLiteral("mmNoScratch"));
  noScratch->setCheckable(true);
  noScratch->setChecked(flags_.IsOn(kNoScratchFlag));
  connect(noScratch, &QAction::toggled, this, [this](bool on) { mmNoScratchClick(on); });
}

void TfmDlog::SortWithinRaces() {
  // Rows added later are sorted by the same order and direction.
  search_.UmaSortOrder = std::clamp(flags_.Number(kUmaSortOrderFlag, 1), 0, 3);
  search_.DateAscending = flags_.IsOn(dlog_flag::kDateAscending);
  if (search_.Rows.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Only a loaded previous-run list moves with the rows.
  search_.SortRowsWithinRaces(list_->shared().state.zenLoaded != 0 ? &zenRows_ : nullptr);
  QApplication::restoreOverrideCursor();
  list_->RefreshListGrids();
}

void TfmDlog::mmUSortUmabanClick(int tag) {
  flags_.SetSlice(kUmaSortOrderFlag, StrFormat("%d", std::clamp(tag, 0, 3)));
  SortWithinRaces();
}

void TfmDlog::mmUseStripeClick() {
  ApplyLayout();
  list_->RefreshListGrids();
}

void TfmDlog::mmUseTateKeiClick() { ApplyLayout(); }

void TfmDlog::cbxBorderLineChange(int index) {
  list_->shared().options.borderLine = index;
  list_->RefreshListGrids();
}

void TfmDlog::PresetBorderLine() { border_->setCurrentIndex(ChooseBorderLine(search_.Rows)); }

void TfmDlog::mmNoScratchClick(bool on) {
  // The main window's copy, which the next list window takes over.
  flags_.SetOn(kNoScratchFlag, on);
  DlogSettings().WindowFlag.SetOn(kNoScratchFlag, on);
}

bool TfmDlog::NoScratch() const { return flags_.IsOn(kNoScratchFlag); }

void TfmDlog::plMainGridResize() {
  // The left grid never takes the whole panel.
  auto* split = list_->findChild<QSplitter*>();
  if (split == nullptr || split->count() < 2) return;
  QList<int> sizes = split->sizes();
  const int width = list_->width();
  if (width < sizes[0]) {
    const int left = std::max(width - 50, 0);
    sizes[1] += sizes[0] - left;
    sizes[0] = left;
    split->setSizes(sizes);
  }
}

void TfmDlog::plTitleResize() { title_->setContentsMargins(8, 2, 8, 1); }

}  // namespace zelq
