/*
 * Runs the time-series controls of the odds window: display options, a bar that steps through odds
 * snapshots, and the choice of a horse. A click writes to the OddsScreen, mostly as one digit of
 * WindowMode, and Refresh puts the widgets back in line with it. The snapshot bar and the time
 * menu share the list TimeMenuItems, and a choice in the menu also moves the bar, so BarSetting
 * and choosing_ tell a move by the user from one made by the code. PopupTimeMenu builds that list;
 * while it is empty the bar has nothing to select.
 */
#include "screens/odds/ui/odds_series_panel.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <vector>

#include "app/tvlm.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/odds/odds_screen.h"
#include "screens/odds/odds_series_outputs.h"
#include "screens/odds/odds_settings.h"

namespace zelq {
namespace {

QPushButton* SeriesButton(QWidget* parent, QLayout* row, const char8_t* caption, const char* name, bool checkable) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setCheckable(checkable);
  row->addWidget(b);
  return b;
}

// The item's index is what WindowMode stores as a single digit and what SeriesStepOfItem receives,
// so the order matters and ten items are the limit.
const char8_t* const kJikeiScaleItems[10] = {u8"全(4～10分/最短幅)", u8"１/２(10～12分)",  u8"１/３(15～20分)",
                                             u8"１/４(20～25分)",     u8"１/５(25～30分)",  u8"１/６(30～35分)",
                                             u8"１/８(40～50分)",     u8"１/10(50～60分)",  u8"１/15(75～90分)",
                                             u8"１/20(100～150分)"};

}  // namespace

// repaint is called without a test, so it must hold a function; calling an empty std::function
// throws.
OddsSeriesPanel::OddsSeriesPanel(OddsScreen& screen, std::function<void()> repaint, QWidget* parent)
    : QWidget(parent), s_(screen), repaint_(std::move(repaint)) {
  setObjectName("plJikeiPanels");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  plJikei_ = new QWidget(this);
  plJikei_->setObjectName("plJikei");
  plJikeiBar_ = new QWidget(this);
  plJikeiBar_->setObjectName("plJikeiBar");
  plJikeiBar_->setToolTip(Q(u8"時系列オッズバー"));
  plSelUma_ = new QWidget(this);
  plSelUma_->setObjectName("plSelUma");
  column->addWidget(plSelUma_);
  column->addWidget(plJikei_);
  column->addWidget(plJikeiBar_);
  // The three builders come before Refresh because it writes to widgets they make.
  BuildOptions();
  BuildBar();
  BuildSelUma();
  Refresh();
}

void OddsSeriesPanel::BuildOptions() {
  auto* row = new QHBoxLayout(plJikei_);
  row->setContentsMargins(0, 0, 0, 0);
  static const char8_t* const kModes[4] = {u8"オッズ", u8"売上", u8"シェア", u8"人気"};
  static const char* const kModeNames[4] = {"spbJKOMode", "spbUriage", "spbJKShare", "spbJKNinki"};
  for (int m = 0; m < 4; ++m) {
    // m is the mode number kept in TimeSeriesMode. The buttons are checkable without an exclusive
    // group, so a click on the active one would uncheck it; Refresh, reached through SetMode,
    // checks it again.
    QPushButton* b = SeriesButton(plJikei_, row, kModes[m], kModeNames[m], true);
    modeButtons_[static_cast<size_t>(m)] = b;
    connect(b, &QPushButton::clicked, this, [this, m] { SetMode(m); });
  }
  spbRuiseki_ = SeriesButton(plJikei_, row, u8"累積", "spbRuiseki", true);
  spbKukan_ = SeriesButton(plJikei_, row, u8"区間", "spbKukan", true);
  connect(spbRuiseki_, &QPushButton::clicked, this, [this] { SetWindowDigit(odds_mode::kCumulative, 1, false); });
  connect(spbKukan_, &QPushButton::clicked, this, [this] { SetWindowDigit(odds_mode::kCumulative, 0, false); });
  spbFukuJiUpper_ = SeriesButton(plJikei_, row, u8"下限", "spbFukuJiUpper", true);
  spbFukuJiLower_ = SeriesButton(plJikei_, row, u8"上限", "spbFukuJiLower", true);
  // The button names and captions run opposite ways: spbFukuJiUpper_ reads 下限 and turns PlaceLower
  // on, spbFukuJiLower_ reads 上限 and turns it off.
  const auto placeBound = [this](bool lower) {
    s_.PlaceLower = lower;
    Refresh();
    repaint_();
  };
  connect(spbFukuJiUpper_, &QPushButton::clicked, this, [placeBound] { placeBound(true); });
  connect(spbFukuJiLower_, &QPushButton::clicked, this, [placeBound] { placeBound(false); });
  spbJikeiV_ = SeriesButton(plJikei_, row, u8"縦表示", "spbJikeiV", true);
  spbJikeiH_ = SeriesButton(plJikei_, row, u8"横表示", "spbJikeiH", true);
  spbJikeiL_ = SeriesButton(plJikei_, row, u8"左固定", "spbJikeiL", true);
  connect(spbJikeiV_, &QPushButton::clicked, this, [this] { SetWindowDigit(odds_mode::kJikeiLayout, 1, true); });
  connect(spbJikeiH_, &QPushButton::clicked, this, [this] { SetWindowDigit(odds_mode::kJikeiLayout, 0, true); });
  connect(spbJikeiL_, &QPushButton::clicked, this, [this] { SetWindowDigit(odds_mode::kJikeiLayout, 2, true); });
  cbxJikeiScale_ = new QComboBox(plJikei_);
  cbxJikeiScale_->setObjectName("cbxJikeiScale");
  cbxJikeiScale_->setFocusPolicy(Qt::NoFocus);
  for (const char8_t* item : kJikeiScaleItems) cbxJikeiScale_->addItem(Q(item));
  row->addWidget(cbxJikeiScale_);
  connect(cbxJikeiScale_, &QComboBox::activated, this, [this](int item) {
    // The step is set first because SetWindowDigit lays the view out at once. activated fires only
    // for a choice by the user, so Refresh can set the index without coming here.
    s_.TimeSeriesStep = SeriesStepOfItem(item);
    SetWindowDigit(odds_mode::kJikeiScale, item, true);
  });
  const auto check = [&](const char8_t* caption, const char* name) {
    auto* c = new QCheckBox(Q(caption), plJikei_);
    c->setObjectName(name);
    c->setFocusPolicy(Qt::NoFocus);
    row->addWidget(c);
    return c;
  };
  ckbJikeiRev_ = check(u8"時間降順", "ckbJikeiRev");
  // clicked, unlike toggled, is not sent by setChecked, so Refresh can set the box without
  // changing the setting again.
  connect(ckbJikeiRev_, &QCheckBox::clicked, this, [this](bool on) {
    SetWindowDigit(odds_mode::kJikeiRev, on ? 1 : 0, false);
    // The label may name a line of the old order, so it goes back to its starting text.
    lbJikeiLineNo_->setText(Q(u8"表示データ"));
  });
  ckbJikeiBamei_ = check(u8"馬名を表示する", "ckbJikeiBamei");
  connect(ckbJikeiBamei_, &QCheckBox::clicked, this,
          [this](bool on) { SetWindowDigit(odds_mode::kJikeiBamei, on ? 1 : 0, false); });
  ckbSuiHyoOdds_ = check(u8"逆算オッズ", "ckbSuiHyoOdds");
  connect(ckbSuiHyoOdds_, &QCheckBox::clicked, this, [this](bool on) {
    s_.BackCalc = on;
    repaint_();
  });
  spbJikeiMenu_ = SeriesButton(plJikei_, row, u8"設定メニュー", "spbJikeiMenu", false);
  lbJikeiLineNo_ = new QLabel(Q(u8"表示データ"), plJikei_);
  lbJikeiLineNo_->setObjectName("lbJikeiLineNo");
  row->addWidget(lbJikeiLineNo_);
  row->addStretch();

  pmJikeiMenu_ = new QMenu(this);
  pmJikeiMenu_->setObjectName("pmJikeiMenu");
  const auto option = [this](const char8_t* caption, const char* name, int pos, bool reload) {
    QAction* a = pmJikeiMenu_->addAction(Q(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, pos, reload](bool on) { SetWindowDigit(pos, on ? 1 : 0, reload); });
    return a;
  };
  option(u8"常に人気順で色分けする(1～3人気)", "pmJikeiNinC", odds_mode::kJikeiNinC, false);
  option(u8"金額(区間票数)で色分けする(区間モード時)", "pmJikeiVoteColor", odds_mode::kJikeiVoteColor, false)
      ->setToolTip(Q(u8"薄桃→薄赤→赤→茶→紫→紺→黒"));
  option(u8"不正・誤差と思われるデータを補正する", "pmDelAbData", odds_mode::kDelAbData, true);
  QAction* raw = pmJikeiMenu_->addAction(Q(u8"マイナスでも表示する"));
  raw->setObjectName("pmDispRawData");
  raw->setCheckable(true);
  connect(raw, &QAction::triggered, this, [this](bool on) {
    s_.DispRawData = on;
    s_.LayoutView();
  });
  QAction* criteria = pmJikeiMenu_->addAction(Q(u8"異常投票判定基準の設定する(環境設定)"));
  criteria->setObjectName("pmJikeiCriteria");
  connect(criteria, &QAction::triggered, this, [] { Vlm().ShowSetEnvDialog(21, false); });
  QMenu* barMenu = pmJikeiMenu_->addMenu(Q(u8"時系列オッズバーの表示"));
  auto* group = new QActionGroup(barMenu);
  static const char8_t* const kBar[3] = {u8"自動(時系列データがあるときは表示される)", u8"常に表示しない",
                                         u8"常に表示する"};
  for (int b = 0; b < 3; ++b) {
    QAction* a = barMenu->addAction(Q(kBar[b]));
    a->setObjectName(QStringLiteral("pmJikeiBar%1").arg(b));
    a->setCheckable(true);
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, b] { SetWindowDigit(odds_mode::kJikeiBar, b, true); });
  }
  // The checks are made fresh each time the menu opens. Three actions are looked up by object
  // name, so a name changed above without a change here leaves its check mark stale without an
  // error.
  connect(pmJikeiMenu_, &QMenu::aboutToShow, this, [this, raw, barMenu] {
    const FlagString& m = s_.WindowMode;
    for (const auto& [name, pos] : {std::pair{"pmJikeiNinC", odds_mode::kJikeiNinC},
                                    std::pair{"pmJikeiVoteColor", odds_mode::kJikeiVoteColor},
                                    std::pair{"pmDelAbData", odds_mode::kDelAbData}}) {
      if (QAction* a = pmJikeiMenu_->findChild<QAction*>(name)) a->setChecked(m.IsOn(pos));
    }
    raw->setVisible(Vlm().DeveloperMode);
    raw->setChecked(s_.DispRawData);
    const QList<QAction*> bars = barMenu->actions();
    const int b = m.Digit(odds_mode::kJikeiBar);
    // A digit beyond the three items leaves the earlier check mark. setChecked does not send
    // triggered, so no layout runs.
    if (b >= 0 && b < bars.size()) bars[b]->setChecked(true);
  });
  connect(spbJikeiMenu_, &QPushButton::clicked, this,
          [this] { pmJikeiMenu_->popup(spbJikeiMenu_->mapToGlobal(spbJikeiMenu_->rect().bottomLeft())); });
}

void OddsSeriesPanel::BuildBar() {
  auto* row = new QHBoxLayout(plJikeiBar_);
  row->setContentsMargins(0, 0, 0, 0);
  lbJikeiCond_ = new QLabel(Q(u8"指定"), plJikeiBar_);
  lbJikeiCond_->setObjectName("lbJikeiCond");
  row->addWidget(lbJikeiCond_);
  for (int n = 1; n <= 4; ++n) {
    static const char8_t* const kDigits[4] = {u8"１", u8"２", u8"３", u8"４"};
    QPushButton* b = SeriesButton(plJikeiBar_, row, kDigits[n - 1], "", false);
    b->setObjectName(QStringLiteral("spbJikeiCond%1").arg(n));
    condButtons_[static_cast<size_t>(n - 1)] = b;
    connect(b, &QPushButton::clicked, this, [this, n] { s_.ChangeOddsSource(17 + n); });
  }
  lbJikeiTime_ = new QLabel(Q(u8"時刻▼"), plJikeiBar_);
  lbJikeiTime_->setObjectName("lbJikeiTime");
  auto* timeButton = SeriesButton(plJikeiBar_, row, u8"時刻▼", "spbJikeiTimeMenu", false);
  timeButton->setFlat(true);
  connect(timeButton, &QPushButton::clicked, this, [this, timeButton] {
    FillTimeMenu();
    pmSelJikeiTime_->popup(timeButton->mapToGlobal(timeButton->rect().bottomLeft()));
  });
  row->addWidget(lbJikeiTime_);
  spbDecJikeiBar_ = SeriesButton(plJikeiBar_, row, u8"新←", "spbDecJikeiBar", false);
  scbJikei_ = new QScrollBar(Qt::Horizontal, plJikeiBar_);
  scbJikei_->setObjectName("scbJikei");
  scbJikei_->setMinimumWidth(160);
  row->addWidget(scbJikei_, 1);
  spbIncJikeiBar_ = SeriesButton(plJikeiBar_, row, u8"→旧", "spbIncJikeiBar", false);
  spbUseJikei_ = SeriesButton(plJikeiBar_, row, u8"未使用", "spbUseJikei", true);
  connect(spbDecJikeiBar_, &QPushButton::clicked, this, [this] { StepBar(-1); });
  connect(spbIncJikeiBar_, &QPushButton::clicked, this, [this] { StepBar(1); });
  connect(scbJikei_, &QScrollBar::valueChanged, this, [this] { BarChanged(); });
  connect(spbUseJikei_, &QPushButton::clicked, this, [this](bool down) {
    if (down) {
      BarChanged();
      s_.ChooseSnapshotTime(static_cast<int>(s_.TimeMenuItems.items.size()) - scbJikei_->value() - 1);
    } else {
      ResetBar();
      s_.ChangeOddsSource(0);
    }
  });
  pmSelJikeiTime_ = new QMenu(this);
  pmSelJikeiTime_->setObjectName("pmSelJikeiTime");
}

void OddsSeriesPanel::BuildSelUma() {
  auto* row = new QHBoxLayout(plSelUma_);
  row->setContentsMargins(0, 0, 0, 0);
  QPushButton* back = SeriesButton(plSelUma_, row, u8"▲", "spbBackSelUma", false);
  cbxSelUma_ = new QComboBox(plSelUma_);
  cbxSelUma_->setObjectName("cbxSelUma");
  cbxSelUma_->setFocusPolicy(Qt::NoFocus);
  cbxSelUma_->setMinimumContentsLength(40);
  row->addWidget(cbxSelUma_);
  QPushButton* next = SeriesButton(plSelUma_, row, u8"▼", "spbNextSelUma", false);
  lbNinki_ = new QLabel(plSelUma_);
  lbNinki_->setObjectName("lbNinki");
  row->addWidget(lbNinki_, 1);
  connect(cbxSelUma_, &QComboBox::activated, this, [this](int index) { SelectHorse(index + 1); });
  connect(back, &QPushButton::clicked, this, [this] { SelectHorse(s_.SelectedHorse - 1); });
  connect(next, &QPushButton::clicked, this, [this] { SelectHorse(s_.SelectedHorse + 1); });
}

// Horses count from 1 to runners(); any other number is ignored and keeps the present choice. This
// is what stops the ▲ and ▼ buttons at the ends: at horse 1, ▲ asks for 0.
void OddsSeriesPanel::SelectHorse(int h) {
  if (h < 1 || h > s_.runners()) return;
  s_.SelectedHorse = h;
  // The lists and the pair series of the horse are made by the layout.
  s_.LayoutView();
}

void OddsSeriesPanel::FillTimeMenu() {
  pmSelJikeiTime_->clear();
  const auto& items = s_.TimeMenuItems.items;
  if (!s_.TimeMenuItems.found) {
    QAction* none = pmSelJikeiTime_->addAction(ToQString(s_.TimeMenuItems.message));
    none->setEnabled(false);
    return;
  }
  // The snapshot times in columns of the menu's column size.
  int columns = 1;
  // Each item marked newColumn adds one to the first column: 45 items with marks on two of them
  // make 3.
  for (const auto& item : items) columns += item.newColumn ? 1 : 0;
  const std::vector<QMenu*> column = AddActionColumns(pmSelJikeiTime_, QStringLiteral("pmJikeiTimeColumn"), columns);
  size_t c = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].newColumn && c + 1 < column.size()) ++c;
    QAction* a = column[c]->addAction(ToQString(items[i].caption));
    a->setObjectName(QStringLiteral("pmJikeiTime%1").arg(i));
    // The action keeps the index, not the item, and reads TimeMenuItems as it is when chosen, so
    // the menu must be filled again whenever the list changes.
    connect(a, &QAction::triggered, this, [this, index = static_cast<int>(i)] {
      if (choosing_) return;
      choosing_ = true;
      // The bar shows the chosen snapshot without loading it a second time.
      s_.BarSetting = 1;
      // The bar runs against the list: with 5 items, index 4 is position 0 at the left and index 0
      // is position 4.
      const int position = static_cast<int>(s_.TimeMenuItems.items.size()) - index - 1;
      if (scbJikei_->value() == position) {
        // setValue sends no signal for an unchanged value, so the labels are updated directly.
        BarChanged();
      } else {
        scbJikei_->setValue(position);
      }
      // choosing_ is still true here, so a bar movement during the load changes the labels and
      // does not start another load.
      s_.BarSetting = 0;
      s_.ChooseSnapshotTime(index);
      choosing_ = false;
    });
  }
}

// Builds the snapshot list for the screen's race and opens the menu under anchor. If no list is
// found, its message is shown instead; when that is empty, it is taken from BuildTimeMenu with an
// empty id. The bar's range follows in Refresh before the menu is filled. A null anchor or a
// hidden panel updates both but opens nothing.
void OddsSeriesPanel::PopupTimeMenu(int kind, QWidget* anchor) {
  const std::string id = s_.RaceId();
  s_.TimeMenuItems = id.empty() ? TimeMenu{} : BuildTimeMenu(id, kind);
  if (!s_.TimeMenuItems.found) {
    if (s_.TimeMenuItems.message.empty()) s_.TimeMenuItems = BuildTimeMenu("", kind);
    Vlm().messenger().Show(s_.TimeMenuItems.message);
    return;
  }
  Refresh();
  FillTimeMenu();
  if (anchor != nullptr && isVisible()) pmSelJikeiTime_->popup(anchor->mapToGlobal(anchor->rect().bottomLeft()));
}

// The mode is kept twice; Refresh reads TimeSeriesMode, so it is set before the digit.
void OddsSeriesPanel::SetMode(int mode) {
  s_.TimeSeriesMode = mode;
  SetWindowDigit(odds_mode::kJikeiMode, mode, false);
}

// Writes one character of WindowMode, so digit must be 0 to 9; 10 would become two characters.
// With layout the screen lays the view out, otherwise the panel is refreshed and the repaint
// callback runs.
void OddsSeriesPanel::SetWindowDigit(int pos, int digit, bool layout) {
  s_.WindowMode.SetSlice(pos, std::to_string(digit));
  if (layout) {
    s_.LayoutView();
  } else {
    Refresh();
    repaint_();
  }
}

// Shows the snapshot under the bar's position and, on a move by the user, loads it. BarSetting 2
// means Refresh is changing the range, 1 means the time menu will do the load itself, 0 means load
// here.
void OddsSeriesPanel::BarChanged() {
  if (s_.BarSetting == 2 || !plJikeiBar_->isVisible()) return;
  const int count = static_cast<int>(s_.TimeMenuItems.items.size());
  const int index = count - scbJikei_->value() - 1;
  // With an empty list position 0 gives index -1, and nothing happens.
  if (index < 0 || index >= count) return;
  lbJikeiTime_->setText(ToQString(s_.TimeMenuItems.items[static_cast<size_t>(index)].caption) + Q(u8"▼"));
  lbJikeiTime_->setStyleSheet("color: black;");
  spbUseJikei_->setText(Q(u8"使用中"));
  spbUseJikei_->setStyleSheet("color: red;");
  spbUseJikei_->setChecked(true);
  // choosing_ prevents a second load if choosing the snapshot moves the bar again.
  if (s_.BarSetting == 0 && !choosing_) {
    choosing_ = true;
    s_.ChooseSnapshotTime(index);
    choosing_ = false;
  }
}

void OddsSeriesPanel::StepBar(int step) {
  const int next = std::clamp(scbJikei_->value() + step, 0, scbJikei_->maximum());
  if (next == scbJikei_->value()) {
    // At either end the value does not change and no signal comes, so BarChanged is called
    // directly: with a maximum of 4, a step of 1 from 4 chooses the snapshot at 4 again.
    BarChanged();
  } else {
    scbJikei_->setValue(next);
  }
  if (plJikeiBar_->isVisible()) scbJikei_->setFocus();
}

// Changes the look only: the bar's position and the time text stay, and the odds source is left to
// the caller.
void OddsSeriesPanel::ResetBar() {
  spbUseJikei_->setChecked(false);
  spbUseJikei_->setText(Q(u8"未使用"));
  spbUseJikei_->setStyleSheet("color: black;");
  lbJikeiTime_->setStyleSheet("color: gray;");
}

void OddsSeriesPanel::GridClicked(int row, int col) {
  const int v = s_.CurrentView;
  // Line labels are taken for views 19 to 22 only; note that SeriesLineLabelAt takes the column
  // first.
  if (v < 19 || v > 22) return;
  lbJikeiLineNo_->setText(ToQString(s_.SeriesLineLabelAt(col, row)));
}

// One line per horse in number order; the window's selected horse stays chosen.
void OddsSeriesPanel::FillHorseCombo() {
  cbxSelUma_->clear();
  for (int h = 1; h <= s_.runners(); ++h) cbxSelUma_->addItem(ToQString(HorseComboLine(s_, h)));
  // Does not send activated, so filling the list cannot select a horse and lay out again.
  cbxSelUma_->setCurrentIndex(s_.SelectedHorse - 1);
}

// Takes what is visible mostly from the current frame and the check marks from the screen's
// settings, so both must be up to date before the call.
void OddsSeriesPanel::Refresh() {
  const OddsPanels& p = s_.frame().panels;
  plSelUma_->setVisible(p.selUma);
  if (p.selUma) {
    FillHorseCombo();
    lbNinki_->setText(ToQString(s_.SelUmaLabel()));
  }
  plJikei_->setVisible(p.jikei);
  plJikeiBar_->setVisible(p.jikeiBar);
  const FlagString& m = s_.WindowMode;
  for (int i = 0; i < 4; ++i) modeButtons_[static_cast<size_t>(i)]->setChecked(i == s_.TimeSeriesMode);
  spbRuiseki_->setChecked(m.IsOn(odds_mode::kCumulative));
  spbKukan_->setChecked(!m.IsOn(odds_mode::kCumulative));
  spbFukuJiUpper_->setChecked(s_.PlaceLower);
  spbFukuJiLower_->setChecked(!s_.PlaceLower);
  const int layout = m.Digit(odds_mode::kJikeiLayout);
  spbJikeiV_->setChecked(layout == 1);
  spbJikeiH_->setChecked(layout == 0);
  spbJikeiL_->setChecked(layout == 2);
  const bool horizontalView = s_.CurrentView != 19;
  for (QPushButton* b : {spbJikeiV_, spbJikeiH_, spbJikeiL_}) b->setVisible(horizontalView);
  // A digit outside the ten items falls on the nearest one.
  cbxJikeiScale_->setCurrentIndex(std::clamp(m.Digit(odds_mode::kJikeiScale), 0, 9));
  ckbJikeiRev_->setVisible(p.jikeiRev);
  ckbJikeiRev_->setChecked(m.IsOn(odds_mode::kJikeiRev));
  ckbJikeiBamei_->setVisible(p.jikeiBamei);
  ckbJikeiBamei_->setChecked(m.IsOn(odds_mode::kJikeiBamei));
  ckbSuiHyoOdds_->setVisible(Vlm().DeveloperMode);
  const std::array<std::string, 5> hints = JikeiCondHints();
  lbJikeiCond_->setToolTip(ToQString(hints[0]));
  for (size_t n = 0; n < 4; ++n) condButtons_[n]->setToolTip(ToQString(hints[n + 1]));
  // A shorter range can pull the bar's value in, from 7 to 4 when 10 items become 5, and
  // valueChanged would then load a snapshot. BarSetting 2 makes BarChanged ignore it. Afterwards
  // BarSetting is 0, whatever it was before.
  s_.BarSetting = 2;
  const int count = static_cast<int>(s_.TimeMenuItems.items.size());
  scbJikei_->setRange(0, std::max(count - 1, 0));
  s_.BarSetting = 0;
}

}  // namespace zelq
