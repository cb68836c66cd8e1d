/*
 * Builds the vote view and keeps it in step with the state in screen_.votes(), where the tab,
 * display mode, remembered row and selected horse live. A tab change goes through ChangeTab, which
 * reads the votes when nothing is loaded, calls RefreshHyosuView to choose between grid and
 * message and to fill the summary, and then places the cursor. Mode and horse changes just write
 * their field and repaint, since the cells are computed while painting. Clicks, Enter and the
 * pop-up menu share the remembered row, from which CurrentRunner finds the horse.
 */
#include "screens/results/race/ui/results_vote_panel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_vote_cells.h"
#include "screens/results/race/results_vote_layout.h"
#include "screens/results/race/ui/results_vote_grid_view.h"

namespace zelq {
namespace {

// The middle part of the summary labels' object names, in the summary's column order. The
// constructor and FillSummary both join it with a row name, so bet 3 and row 1 give "lbUrenHen" in
// both places; the two must change together.
constexpr const char* kVotePanelBets[8] = {"Tan",  "Fuku", "Waku",  "Uren",
                                           "Wide", "Utan", "3RenP", "3RenT"};

QLabel* VotePanelLabel(QWidget* parent, const QString& name, bool sunken = true) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  if (sunken) {
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
  }
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// Turns a font and a background colour into a style sheet; QColor::name() supplies the "#rrggbb"
// form it needs.
QString VotePanelColours(Color font, Color back) {
  return QString("color: %1; background-color: %2;")
      .arg(ToQColor(font).name(), ToQColor(back).name());
}

}  // namespace

// Builds the widgets from top to bottom and wires them. FitSummaryHeight and SetMode come last
// because they use the splitter, the summary, the mode buttons and the grid, which must exist by
// then.
VotePanel::VotePanel(ResultsScreen& screen, QWidget* parent) : QWidget(parent), screen_(screen) {
  setObjectName("plDhyo");
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);

  tcDhyo_ = new BatchTabBar(this);
  tcDhyo_->setObjectName("tcDhyo");
  tcDhyo_->setFocusPolicy(Qt::NoFocus);
  QStringList captions;
  for (int t = 0; t < kVoteTabCount; ++t) captions << ToQString(VoteTabCaption(t));
  tcDhyo_->SetTabTexts(captions);
  // The window places the tab bar (beside its display switch).

  // The display modes with the divisor and the bet name.
  auto* modeBar = new QWidget(this);
  modeBar->setObjectName("plDhyoSel");
  auto* modeRow = new QHBoxLayout(modeBar);
  modeRow->setContentsMargins(0, 0, 0, 0);
  // The group is exclusive by default, and each button's id is its mode number, which lets SetMode
  // find the button to check by number.
  modes_ = new QButtonGroup(this);
  static const char8_t* const kModes[6] = {u8"オッズ", u8"色分け", u8"シェア",
                                           u8"票数",   u8"金額",   u8"還元率"};
  for (int m = 0; m < 6; ++m) {
    auto* b = new QToolButton(modeBar);
    b->setObjectName(QString("spbO%1").arg(m));
    b->setText(Q(kModes[m]));
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    if (m == 4) b->setToolTip(Q(u8"概算金額"));
    modes_->addButton(b, m);
    modeRow->addWidget(b);
  }
  lbKetaRate_ = VotePanelLabel(modeBar, "lbKetaRate", false);
  lbKenshu_ = VotePanelLabel(modeBar, "lbKenshu", false);
  lbHyoType_ = VotePanelLabel(modeBar, "lbHyoType", false);
  for (QLabel* l : {lbKetaRate_, lbKenshu_, lbHyoType_}) modeRow->addWidget(l);
  modeRow->addStretch();
  top->addWidget(modeBar);
  // idClicked comes from a click and not from setChecked, so SetMode can check the button without
  // being called again.
  connect(modes_, &QButtonGroup::idClicked, this, [this](int m) { SetMode(m); });

  // The horse selector of tabs 5, 6 and 13.
  plSelUma_ = new QWidget(this);
  plSelUma_->setObjectName("plSelUma");
  auto* selRow = new QHBoxLayout(plSelUma_);
  selRow->setContentsMargins(0, 0, 0, 0);
  auto* back = new QToolButton(plSelUma_);
  back->setObjectName("spbBackSelUma");
  back->setArrowType(Qt::LeftArrow);
  cbxSelUma_ = new QComboBox(plSelUma_);
  cbxSelUma_->setObjectName("cbxSelUma");
  cbxSelUma_->setMaxVisibleItems(18);
  cbxSelUma_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  cbxSelUma_->setMinimumContentsLength(30);
  auto* next = new QToolButton(plSelUma_);
  next->setObjectName("spbNextSelUma");
  next->setArrowType(Qt::RightArrow);
  lbNinki_ = new QLabel(plSelUma_);
  lbNinki_->setObjectName("lbNinki");
  for (QWidget* w : std::initializer_list<QWidget*>{back, cbxSelUma_, next, lbNinki_})
    selRow->addWidget(w);
  selRow->addStretch();
  top->addWidget(plSelUma_);
  // The box counts from 0 and horses from 1, so the box's index is already the previous horse's
  // number. With horse 5 shown the index is 4: back asks for 4, next for 4 + 2 = 6. SelectHorse
  // ignores the steps past either end.
  connect(back, &QToolButton::clicked, this, [this] { SelectHorse(cbxSelUma_->currentIndex()); });
  connect(next, &QToolButton::clicked, this,
          [this] { SelectHorse(cbxSelUma_->currentIndex() + 2); });
  connect(cbxSelUma_, &QComboBox::activated, this, [this](int i) { SelectHorse(i + 1); });

  // The grid, or the panel behind it.
  stack_ = new QStackedWidget(this);
  noData_ = new QLabel(Q(u8"票数データがありません"), stack_);
  noData_->setObjectName("plNoHyosu");
  noData_->setAlignment(Qt::AlignCenter);
  grid_ = new VoteGridView(screen_, stack_);
  // The first widget added is the stack's current one, so the message shows until RefreshHyosuView
  // finds votes for the tab.
  stack_->addWidget(noData_);
  stack_->addWidget(grid_);
  // The summary under the grid, resized by the splitter between them.
  auto* split = new QSplitter(Qt::Vertical, this);
  split->setObjectName("Panel6");
  split->setChildrenCollapsible(false);
  split->addWidget(stack_);
  top->addWidget(split, 1);
  grid_->installEventFilter(this);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ShowPopup(pos); });
  connect(grid_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
    // A click outside the runner cells leaves the remembered row alone, so the horse last chosen
    // stays the current one.
    if (IsVoteRunnerCell(screen_.votes(), screen_.sd(), i.column(), i.row()))
      screen_.votes().row = i.row();
  });
  connect(grid_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    if (!IsVoteRunnerCell(screen_.votes(), screen_.sd(), i.column(), i.row())) return;
    screen_.votes().row = i.row();
    if (onRunnerActivated) onRunnerActivated(CurrentRunner(), i.row());
  });

  // The summary panel.
  plDhyoGuide_ = new QWidget(this);
  plDhyoGuide_->setObjectName("plDhyoGuide");
  auto* sums = new QGridLayout(plDhyoGuide_);
  sums->setContentsMargins(0, 0, 0, 0);
  sums->setHorizontalSpacing(4);
  sums->setVerticalSpacing(1);
  static const char8_t* const kBetNames[8] = {u8"単勝",   u8"複勝", u8"枠連",   u8"馬連",
                                              u8"ワイド", u8"馬単", u8"３連複", u8"３連単"};
  static const char8_t* const kRows[4] = {u8"売上票数計", u8"返還票数", u8"売上シェア",
                                          u8"配当還元率"};
  static const char* const kRowNames[4] = {"Kei", "Hen", "Share", "Kangen"};
  for (int b = 0; b < 8; ++b)
    sums->addWidget(new QLabel(Q(kBetNames[b]), plDhyoGuide_), 0, b + 1, Qt::AlignRight);
  sums->addWidget(new QLabel(Q(u8"合計"), plDhyoGuide_), 0, 9, Qt::AlignRight);
  for (int r = 0; r < 4; ++r) {
    auto* caption = new QLabel(Q(kRows[r]), plDhyoGuide_);
    if (r == 0) caption->setToolTip(Q(u8"取り消しも含まれます"));
    sums->addWidget(caption, r + 1, 0);
    for (int b = 0; b < 8; ++b) {
      sums->addWidget(
          VotePanelLabel(plDhyoGuide_, QString("lb%1%2").arg(kVotePanelBets[b], kRowNames[r])),
          r + 1, b + 1);
    }
    // Just the first two rows have a plain sum in column 9, named lbKeiKei and lbKeiHen. The same
    // column of the third row holds lbKingaku, added after the loop, and the fourth has none.
    if (r < 2)
      sums->addWidget(VotePanelLabel(plDhyoGuide_, QString("lbKei%1").arg(kRowNames[r])), r + 1, 9);
  }
  sums->addWidget(VotePanelLabel(plDhyoGuide_, "lbKingaku"), 3, 9);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(Q(u8"-複勝合計シェア-"), plDhyoGuide_));
  QLabel* shares = VotePanelLabel(plDhyoGuide_, "lbFukuShareSum", false);
  shares->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  side->addWidget(shares);
  side->addWidget(VotePanelLabel(plDhyoGuide_, "lbFukuHit", false));
  side->addWidget(VotePanelLabel(plDhyoGuide_, "lbTanFukuR", false));
  // The side column spans the heading and the four rows. The empty column 11 takes the spare
  // width, which keeps the figures together at the left.
  sums->addLayout(side, 0, 10, 5, 1);
  sums->setColumnStretch(11, 1);
  // A window narrower than the summary scrolls it sideways, as the grid
  // above, its labels whole.
  sbDhyoGuide_ = new QScrollArea(this);
  sbDhyoGuide_->setObjectName("sbDhyoGuide");
  sbDhyoGuide_->setFrameShape(QFrame::NoFrame);
  sbDhyoGuide_->setWidgetResizable(true);
  sbDhyoGuide_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sbDhyoGuide_->setWidget(plDhyoGuide_);
  // A small minimum lets the user drag the summary almost shut, although the splitter does not let
  // its children collapse.
  sbDhyoGuide_->setMinimumHeight(8);
  sbDhyoGuide_->installEventFilter(this);
  plDhyoGuide_->installEventFilter(this);  // its texts and fonts change its height
  split_ = split;
  // Setting sizes from code does not emit this signal, so FitSummaryHeight's own setSizes is not
  // taken for a drag by the user.
  connect(split, &QSplitter::splitterMoved, this, [this] { summaryDragged_ = true; });
  split->addWidget(sbDhyoGuide_);
  // The summary opens whole: the grid takes what is left.
  split->setStretchFactor(0, 1);
  split->setStretchFactor(1, 0);
  FitSummaryHeight();

  SetMode(screen_.votes().mode);
}

// Searches the whole tree under the panel, so it finds the mode bar's labels as well; null when no
// label has the name.
QLabel* VotePanel::summaryLabel(const char* name) const { return findChild<QLabel*>(name); }

void VotePanel::RefreshHyosuView() {
  ResultVotes& v = screen_.votes();
  if (tcDhyo_->currentIndex() != v.tab) {
    // Blocked because the tab is being brought in line with the state, which is not a new choice
    // by the user.
    const QSignalBlocker block(tcDhyo_);
    tcDhyo_->setCurrentIndex(v.tab);
  }
  const bool ready = !screen_.loadFailed() && VoteTabReady(v, v.tab);
  // Both a failed race load and a record lacking this tab's votes lead to the message instead of
  // the grid.
  stack_->setCurrentWidget(ready ? static_cast<QWidget*>(grid_) : noData_);
  plSelUma_->setVisible(ready && VoteTabHasSelector(v.tab));
  if (!ready) {
    grid_->Relayout();
    return;
  }
  grid_->Relayout();
  // The caption beside the selector is made from the votes too, so it is written again after they
  // have been loaded or changed.
  if (v.tab == 5 || v.tab == 6) SelectHorse(v.selected);
  FillSummary();
}

// Asks the core for the summary's texts and spreads them over the labels by name. The four row
// pointers follow the order of kRowNames, so the row index picks matching texts and labels.
void VotePanel::FillSummary() {
  ResultVotes& v = screen_.votes();
  const VoteSummary s = BuildVoteSummary(v, screen_.sd(), Vlm().DeveloperMode);
  static const char* const kRowNames[4] = {"Kei", "Hen", "Share", "Kangen"};
  const std::array<std::string, 8>* rows[4] = {&s.totals, &s.refunds, &s.shares, &s.returns};
  for (int r = 0; r < 4; ++r) {
    for (int b = 0; b < 8; ++b) {
      // The temporary Latin-1 bytes live until the end of this initialiser, which is long enough
      // for the lookup by name.
      if (QLabel* l = summaryLabel(
              QString("lb%1%2").arg(kVotePanelBets[b], kRowNames[r]).toLatin1().constData())) {
        l->setText(ToQString((*rows[r])[static_cast<size_t>(b)]));
      }
    }
  }
  summaryLabel("lbKeiKei")->setText(ToQString(s.totalSum));
  summaryLabel("lbKeiHen")->setText(ToQString(s.refundSum));
  summaryLabel("lbKingaku")->setText(ToQString(s.amount));
  summaryLabel("lbFukuShareSum")->setText(ToQString(s.placeShares));
  QLabel* hit = summaryLabel("lbFukuHit");
  hit->setText(ToQString(s.placeLowOdds));
  hit->setVisible(Vlm().DeveloperMode);
  QLabel* ratio = summaryLabel("lbTanFukuR");
  ratio->setText(ToQString(s.winPlaceRatio));
  // Without a ratio the style is emptied as well, or the colours of the race before would stay on
  // a blank label.
  ratio->setStyleSheet(s.winPlaceRatio.empty() ? QString()
                                               : VotePanelColours(s.ratioFont, s.ratioBack));
  lbKetaRate_->setText(ToQString(s.divisor));
  lbKetaRate_->setToolTip(ToQString(s.divisor));
  lbKetaRate_->setStyleSheet(QString("color: %1;").arg(ToQColor(s.divisorColor).name()));
  lbKenshu_->setText(ToQString(s.betName));
  lbHyoType_->setText(ToQString(s.dataKind));
  // New texts can change the summary's width, and with it the need for a scroll bar, so its height
  // is worked out again.
  FitSummaryHeight();
}

// Does nothing for a tab out of range or a failed race load. Otherwise the old tab's cursor is
// read first, then the tab changes, the view is refreshed and the cursor is placed; with no votes
// to show it stops before the cursor and focus.
void VotePanel::ChangeTab(int tab) {
  if (tab < 0 || tab >= kVoteTabCount) return;
  ResultVotes& v = screen_.votes();
  if (screen_.loadFailed()) return;
  // Zero means that nothing has been read yet. TfmDsei::SelectTab sets a failed read back to zero,
  // after which this line tries it again.
  if (v.rec.LoadedParts == 0) v.LoadHyosu(screen_.sd(), false);
  int col = 3;
  const QModelIndex at = grid_->currentIndex();
  // Must run before v.tab changes, as the test judges the cell by the current state. Columns up to
  // 5 are carried over and later ones fall back to 3: column 4 stays 4, column 8 becomes 3.
  if (at.isValid() && IsVoteRunnerCell(v, screen_.sd(), at.column(), at.row())) {
    v.row = at.row();
    col = at.column() > 5 ? 3 : at.column();
  }
  v.tab = tab;
  RefreshHyosuView();
  grid_->Repaint();
  if (stack_->currentWidget() != grid_) return;
  const int runners = std::min<int>(screen_.sd().EntryCount, kResultSlots);
  if (tab == 0 || tab == 1 || tab == 7) {
    int row = resultsRow ? resultsRow() : 1;
    // The results grid's row is taken over when it names a runner here. With 12 runners row 12 is
    // kept, while row 14 or 0 becomes 1.
    if (row < 1 || row > runners) row = 1;
    grid_->setCurrentIndex(grid_->model()->index(row, col));
  } else {
    grid_->setCurrentIndex(grid_->model()->index(1, 1));
  }
  grid_->setFocus();
}

void VotePanel::StepTab(int step) {
  // Adding the count keeps the sum from going negative: one step back from tab 0 gives the last
  // tab.
  ChangeTab((screen_.votes().tab + step + kVoteTabCount) % kVoteTabCount);
}

// Signals are blocked because filling an empty box makes its first line current. The selection
// starts again at horse 1, so a number from the race before is not carried over.
void VotePanel::FillHorseSelector() {
  const QSignalBlocker block(cbxSelUma_);
  cbxSelUma_->clear();
  for (const std::string& line : HorseSelectorLines(screen_.sd()))
    cbxSelUma_->addItem(ToQString(line));
  if (cbxSelUma_->count() > 0) cbxSelUma_->setCurrentIndex(0);
  screen_.votes().selected = 1;
  // The list opens wider than the box.
  cbxSelUma_->view()->setMinimumWidth(
      static_cast<int>(std::lround(cbxSelUma_->sizeHint().width() * 1.8)));
}

// Takes a horse number counted from 1 and ignores one outside the list, which also covers an empty
// list. A repaint is enough, because the grid's shape depends on the tab and the runner count and
// not on the horse.
void VotePanel::SelectHorse(int horse) {
  const int count = cbxSelUma_->count();
  if (horse < 1 || horse > count) return;
  ResultVotes& v = screen_.votes();
  v.selected = horse;
  if (cbxSelUma_->currentIndex() != horse - 1) {
    const QSignalBlocker block(cbxSelUma_);
    cbxSelUma_->setCurrentIndex(horse - 1);
  }
  lbNinki_->setText(ToQString(HorseSelectorCaption(v, screen_.sd(), horse)));
  grid_->Repaint();
}

// Also brings the button in line when the call did not come from a click, as at the end of the
// constructor.
void VotePanel::SetMode(int mode) {
  if (mode < 0 || mode > 5) return;
  screen_.votes().mode = mode;
  if (QAbstractButton* b = modes_->button(mode)) b->setChecked(true);
  grid_->Repaint();
}

// Row n of the grid stands for the runner in arrivalRows[n]. The range test comes first, so the
// array is not read with a row left over from a larger race.
int VotePanel::CurrentRunner() const {
  const int row = screen_.votes().row;
  if (screen_.loadFailed() || row < 1 || row > std::min<int>(screen_.sd().EntryCount, kResultSlots))
    return 0;
  return screen_.load().arrivalRows[static_cast<size_t>(row)];
}

void VotePanel::ShowPopup(const QPoint& pos) {
  const QModelIndex at = grid_->indexAt(pos);
  const bool runnerCell =
      at.isValid() && IsVoteRunnerCell(screen_.votes(), screen_.sd(), at.column(), at.row());
  if (runnerCell) screen_.votes().row = at.row();
  // The menu lives on the stack: exec() returns after it closes, so the actions run while it still
  // exists.
  QMenu menu(this);
  menu.setObjectName("pmDhyo");
  if (runnerCell) {
    static const char8_t* const kChanges[4] = {u8"単勝票数を変更する", u8"複勝票数を変更する",
                                               u8"単勝金額を加減する", u8"複勝金額を加減する"};
    // The tag carries two choices that ChangeVotes takes apart: its remainder by 2 picks win or
    // place, and tags from 2 up adjust an amount instead of setting a count. Tag 3 is thus the
    // place amount.
    for (int tag = 0; tag < 4; ++tag) {
      connect(menu.addAction(Q(kChanges[tag])), &QAction::triggered, this,
              [this, tag] { ChangeVotes(tag); });
    }
    menu.addSeparator();
  }
  connect(menu.addAction(Q(u8"元の値に戻す(票数データを再度読み込む)")), &QAction::triggered, this,
          [this] { Reload(0); });
  if (Vlm().DeveloperMode) {
    connect(menu.addAction(Q(u8"JRAプレミアムをオフにしてみる")), &QAction::triggered, this,
            [this] { Reload(1); });
  }
  menu.exec(grid_->viewport()->mapToGlobal(pos));
}

// Asks for a new count or an amount to add and passes the resulting vote count to the record. It
// stops without a change when no votes are loaded, no horse is current, the horse has a refund
// flag or the input is cancelled.
void VotePanel::ChangeVotes(int tag) {
  ResultVotes& v = screen_.votes();
  const int horse = CurrentRunner();
  if (!v.loaded() || horse < 1 || horse > kMaxOddsHorses) return;
  if (screen_.sd().Runners[static_cast<size_t>(horse - 1)].RefundFlag != 0) {
    Vlm().messenger().Show(SJ(u8"取消・除外馬には設定できません"));
    return;
  }
  const int bet = tag % 2;
  const std::string& name = bet == kVoteWin ? SJ(u8"単勝") : SJ(u8"複勝");
  const int64_t current = bet == kVoteWin ? v.rec.Tan[static_cast<size_t>(horse)]
                                          : v.rec.Fuku[static_cast<size_t>(horse)];
  int64_t votes = 0;
  if (tag < 2) {
    std::string text = std::to_string(current);
    if (!RunInputBox(this, name + SJ(u8"票数の変更"),
                     name + SJ(u8"票数を入力して下さい(1～100000000)"), &text))
      return;
    votes = StrToInt64Z(text);
  } else {
    std::string text = "1";
    if (!RunInputBox(
            this, name + SJ(u8"金額の加減"),
            name + SJ(u8"加減する金額を入力して下さい") + "\n" + SJ(u8"(±1～100000/単位・万)"),
            &text)) {
      return;
    }
    const int64_t amount = StrToInt64Z(text);
    if (amount == 0 || std::llabs(amount) > 100000) return;
    // The amount is in units of 10,000 yen and a vote is 100 yen, so one unit is 100 votes: 5 adds
    // 500 votes and -5 takes 500 away.
    votes = current + amount * 100;
  }
  if (v.SetRunnerVotes(screen_.sd(), bet, horse, votes)) {
    RefreshHyosuView();
    grid_->Repaint();
  }
}

// premiumOff is set and the record dropped before ChangeTab, which reads the votes again and
// builds the view from them.
void VotePanel::Reload(int tag) {
  ResultVotes& v = screen_.votes();
  v.premiumOff = tag == 1;
  v.Forget();
  ChangeTab(v.tab);
}

// Sets the summary pane's greatest height and, while the pane counts as whole, gives it that
// height. Contents 90 pixels high allow 90 + 6 = 96, or 112 with a 16-pixel scroll bar.
void VotePanel::FitSummaryHeight() {
  // At most down to "配当還元率" and a little, and the scroll bar when the
  // width needs it.
  const bool bar = plDhyoGuide_->minimumSizeHint().width() > sbDhyoGuide_->width();
  const int most = plDhyoGuide_->sizeHint().height() + 6 +
                   (bar ? sbDhyoGuide_->horizontalScrollBar()->sizeHint().height() : 0);
  // The old limit and sizes are read before the limit changes, since the test below asks whether
  // the pane was whole under the old one.
  const int before = sbDhyoGuide_->maximumHeight();
  const QList<int> sizes = split_->sizes();
  if (most != before) sbDhyoGuide_->setMaximumHeight(most);
  // Whole until the user drags the splitter, and whole again as the scroll
  // bar comes when it was whole before.
  const bool whole = !summaryDragged_ || (sizes.value(1) >= before - 1 && most > before);
  // The total is kept and the grid takes the rest: sizes 400 and 60 with a limit of 96 become 364
  // and 96. After a drag to 40 nothing is forced. Skipping equal sizes keeps the resize events
  // that follow from setting them over and over.
  if (whole && sizes.size() == 2 && sizes[0] + sizes[1] > 0 && sizes[1] != most) {
    split_->setSizes({std::max(0, sizes[0] + sizes[1] - most), most});
  }
}

bool VotePanel::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == sbDhyoGuide_ && event->type() == QEvent::Resize) ||
      (watched == plDhyoGuide_ && event->type() == QEvent::LayoutRequest)) {
    FitSummaryHeight();
  }
  if (watched == grid_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Enter is consumed even when the cursor is not on a runner, so the table does not act on it
    // itself.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      const QModelIndex at = grid_->currentIndex();
      if (at.isValid() && IsVoteRunnerCell(screen_.votes(), screen_.sd(), at.column(), at.row())) {
        screen_.votes().row = at.row();
        if (onRunnerActivated) onRunnerActivated(CurrentRunner(), at.row());
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace zelq
