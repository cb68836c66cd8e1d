// The card analysis window's count summary "集計": its tabs, the title, the
// comment-source box, the grid "詳細" and the list "一覧" with their sort
// buttons; the summary menu under "▼" (Shift+F2) and "ﾂｰﾙ" > "集計"; the word
// list of the comment summary and its editor; a group's extraction.
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>

#include "app/tvlm.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/resize_watch.h"
#include "foundation/ui/text_edit_dialog.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_summary_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "store/store_file.h"

namespace zelq {
namespace {

// The kinds of "▼" (Shift+F2) and of "ﾂｰﾙ" > "集計" (kinds 0 to 10 there).
struct AdenSumMenuItem {
  const char8_t* caption;
  int kind;
};
// Each kind is also the index of its tab in tcAdenS_: 0 is the first tab and 11 the twelfth.
// Changing the tab order means changing these numbers too.
constexpr AdenSumMenuItem kSumMenuKinds[] = {
    {u8"騎手", 0},
    {u8"調教師", 1},
    {u8"馬主", 2},
    {u8"生産者", 3},
    {u8"種牡馬", 4},
    {u8"母父馬", 5},
    {u8"人気", 6},
    {u8"指数１順位", 7},
    {u8"指数２順位", 8},
    {u8"マイニング順位", 9},
    {u8"対戦型マイニング順位", 10},
    {u8"チェック馬", 11},
};

std::string SumSj(const char8_t* text) { return detail::SjisFromU8(text); }

}  // namespace

// Makes both pages of the summary, the grid and the list, over the same sum_, so a sort or a
// rebuild concerns both. Page 0 of sumViews_ is the grid and page 1 the list, the order in which
// they are added here; RefreshSummary and spbListClick rely on those indexes.
QWidget* TfmAden::BuildSummaryView(QWidget* parent) {
  auto* sum = new QWidget(parent);
  auto* box = new QVBoxLayout(sum);
  box->setContentsMargins(0, 0, 0, 0);
  tcAdenS_ = new QTabBar(sum);
  tcAdenS_->setObjectName(QStringLiteral("tcAdenS"));
  for (const char8_t* t :
       {u8"騎手",       u8"調教師",     u8"馬主",      u8"生産者",        u8"種牡馬",
        u8"母父馬",     u8"人気",       u8"指数1順位", u8"指数2順位",     u8"マイニング順",
        u8"対戦型マ順", u8"チェック馬", u8"馬印1",     u8"馬印2",         u8"馬印3",
        u8"馬印4",      u8"馬印5",      u8"馬印6",     u8"馬印7",         u8"馬印8",
        u8"ワーク1",    u8"ワーク2",    u8"ワーク1x2", u8"コメント内文字"}) {
    tcAdenS_->addTab(Q(t));
  }
  box->addWidget(tcAdenS_);
  auto* head = new QHBoxLayout;
  lbSden_ = NamedLabel(sum, "lbSden");
  head->addWidget(lbSden_, 1);
  cbxSelComm_ = new QComboBox(sum);
  cbxSelComm_->setObjectName(QStringLiteral("cbxSelComm"));
  for (int i = 0; i < kAdenSumSources; ++i) cbxSelComm_->addItem(Q(AdenSumSourceAt(i).caption));
  // Adding the first item to a combo box selects it. Going back to -1 means no source is chosen
  // yet, which RefreshSummary turns into SourceItem 0 and an empty caption.
  cbxSelComm_->setCurrentIndex(-1);
  head->addWidget(cbxSelComm_);
  spbReport_ = NamedToolButton(sum, "spbReport", u8"詳細");
  spbList_ = NamedToolButton(sum, "spbList", u8"一覧");
  spbSortName_ = NamedToolButton(sum, "spbSortName", u8"名前順");
  spbSortName_->setToolTip(Q(u8"騎手・調教師以外はJISコード順です"));
  spbSortKura_ = NamedToolButton(sum, "spbSortKura", u8"鞍数順");
  // The buttons are checkable but belong to no exclusive group, so the click handlers must keep
  // each pair opposite by hand.
  for (QToolButton* b : {spbReport_, spbList_, spbSortName_, spbSortKura_}) {
    b->setCheckable(true);
    head->addWidget(b);
  }
  spbReport_->setChecked(true);
  spbSortKura_->setChecked(true);
  box->addLayout(head);

  sumViews_ = new QStackedWidget(sum);
  sumModel_ = new GridModel(sumCells_, this);
  dgAdenS_ = new QTableView(sumViews_);
  dgAdenS_->setObjectName(QStringLiteral("dgAdenS"));
  auto* header = new AdenSumHeader(sumCells_, dgAdenS_);
  // A title's sort key is its column kind less one: a press on kind 2 sorts by key 1.
  // SummarySortText adds the one back to find the title.
  header->pressed = [this](int column) { SortSummary(sumCells_.ColumnKind(column) - 1, true); };
  dgAdenS_->setHorizontalHeader(header);
  dgAdenS_->setItemDelegate(new AdenSumDelegate(&sumCells_, dgAdenS_));
  dgAdenS_->setModel(sumModel_);
  dgAdenS_->verticalHeader()->hide();
  dgAdenS_->setSelectionMode(QAbstractItemView::SingleSelection);
  dgAdenS_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  dgAdenS_->installEventFilter(this);
  // SumRowToIndex takes the shown row counted from one, hence the plus one on Qt's row counted
  // from zero, and gives the index of the group that ExtractSummaryRow expects.
  connect(dgAdenS_, &QTableView::doubleClicked, this,
          [this](const QModelIndex& at) { ExtractSummaryRow(SumRowToIndex(sum_, at.row() + 1)); });
  WatchResize(dgAdenS_, this, [this] { plSdenResize(); });
  sumViews_->addWidget(dgAdenS_);

  auto* plList = new QWidget(sumViews_);
  plList->setObjectName(QStringLiteral("plList"));
  auto* listBox = new QVBoxLayout(plList);
  listBox->setContentsMargins(0, 0, 0, 0);
  sumListModel_ = new AdenSumListModel(a_, sum_, this);
  lbxAden_ = new QListView(plList);
  lbxAden_->setObjectName(QStringLiteral("lbxAden"));
  lbxAden_->setModel(sumListModel_);
  // Without a grid the delegate takes its cells from the list model.
  lbxAden_->setItemDelegate(new AdenSumDelegate(nullptr, lbxAden_));
  // Top to bottom with wrapping fills one column of names downwards before starting the next;
  // plListResize sets the cell size that decides how many columns fit.
  lbxAden_->setFlow(QListView::TopToBottom);
  lbxAden_->setWrapping(true);
  lbxAden_->setResizeMode(QListView::Adjust);
  lbxAden_->setUniformItemSizes(true);
  lbxAden_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbxAden_->installEventFilter(this);
  connect(lbxAden_, &QListView::doubleClicked, this,
          [this](const QModelIndex& at) { ExtractSummaryRow(SumRowToIndex(sum_, at.row() + 1)); });
  listBox->addWidget(lbxAden_);
  WatchResize(plList, this, [this] { plListResize(); });
  sumViews_->addWidget(plList);
  box->addWidget(sumViews_, 1);

  // Connected after the tabs were added, because adding the first tab to a tab bar already changes
  // its current index and would ask for a summary before the window is complete.
  connect(tcAdenS_, &QTabBar::currentChanged, this, [this](int kind) { ShowSummary(kind); });
  connect(spbReport_, &QToolButton::clicked, this, [this] { spbListClick(false); });
  connect(spbList_, &QToolButton::clicked, this, [this] { spbListClick(true); });
  // Each sort button forgets the key and sorts by names or by counts.
  for (QToolButton* b : {spbSortName_, spbSortKura_}) {
    connect(b, &QToolButton::clicked, this, [this, b] {
      // A click has already toggled the pressed button, so pressing the one in force would switch
      // it off. Setting both by comparison leaves exactly one checked.
      spbSortName_->setChecked(b == spbSortName_);
      spbSortKura_->setChecked(b == spbSortKura_);
      // The key is cleared first, so SortSummary starts with no earlier key in force.
      sum_.SortKey = -1;
      SortSummary(b == spbSortName_ ? 0 : 1);
    });
  }
  // The activated signal comes from the user's choice and not from setCurrentIndex. The menu
  // entries that pick a source therefore call cbxSelCommChange themselves.
  connect(cbxSelComm_, &QComboBox::activated, this, [this] { cbxSelCommChange(); });
  return sum;
}

// Runs from BuildMenus, before BuildSummaryView has made the tabs and the source box. The handlers
// may use tcAdenS_ and cbxSelComm_ because they run later, but the building code here must not.
void TfmAden::BuildSummaryMenus(QMenuBar* bar, QMenu* options) {
  pmSelSum_ = new QMenu(this);
  pmSelSum_->setObjectName(QStringLiteral("pmSelSum"));
  auto addKind = [this](QMenu* menu, const char8_t* caption, int kind, const QString& name) {
    AddNamedItem(menu, name, Q(caption), [this, kind] { ShowSummary(kind); });
  };
  for (const AdenSumMenuItem& k : kSumMenuKinds) {
    addKind(pmSelSum_, k.caption, k.kind, QStringLiteral("pmSelSum%1").arg(k.kind));
  }
  QMenu* marks = pmSelSum_->addMenu(Q(u8"馬印"));
  static const char8_t* kMarks[] = {u8"馬印１", u8"馬印２", u8"馬印３", u8"馬印４",
                                    u8"馬印５", u8"馬印６", u8"馬印７", u8"馬印８"};
  for (int n = 0; n < 8; ++n) {
    // The marks follow the twelve kinds above: n = 0 gives kind 12 and n = 7 gives kind 19, the
    // tabs of the first and the eighth mark.
    addKind(marks, kMarks[n], 12 + n, QStringLiteral("pmSelSum%1").arg(12 + n));
  }
  addKind(pmSelSum_, u8"ワークデータ １", 20, QStringLiteral("pmSelSum20"));
  addKind(pmSelSum_, u8"ワークデータ ２", 21, QStringLiteral("pmSelSum21"));
  addKind(pmSelSum_, u8"ワークデータ １x２", 22, QStringLiteral("pmSelSum22"));
  QMenu* words = pmSelSum_->addMenu(Q(u8"コメント内文字列"));
  words->menuAction()->setObjectName(QStringLiteral("pmSumCommWord"));
  for (int i = 0; i < kAdenSumSources; ++i) {
    // Entry 9 has a caption of its own in the menu; the combo box keeps the one from
    // AdenSumSourceAt. The index i is the same in both, so it can be set in the box directly.
    const char8_t* caption = i == 9 ? u8"馬名の由来・意味" : AdenSumSourceAt(i).caption;
    AddNamedItem(words, QStringLiteral("pmSumCommWord%1").arg(i), Q(caption), [this, i] {
      cbxSelComm_->setCurrentIndex(i);
      cbxSelCommChange();
    });
  }
  words->addSeparator();
  auto editList = [this] {
    // A cancelled edit changes nothing, and a confirmed one needs a new count just when the word
    // tab is the current one.
    if (EditSumWordList() && tcAdenS_->currentIndex() == kAdenSumWordKind) cbxSelCommChange();
  };
  AddNamedItem(words, "pmEditSumWordList", Q(u8"[設定] 集計文字列リストの編集"), editList);
  AddNamedItem(options, "mmEditSumWordList", Q(u8"コメント内集計用の文字列リストの編集"), editList);
  QMenu* tools = bar->addMenu(Q(u8"ﾂｰﾙ(&T)"));
  tools->menuAction()->setObjectName(QStringLiteral("mmTools"));
  QMenu* sums = tools->addMenu(Q(u8"集計"));
  sums->menuAction()->setObjectName(QStringLiteral("mmSummary"));
  for (const AdenSumMenuItem& k : kSumMenuKinds) {
    if (k.kind <= 10) addKind(sums, k.caption, k.kind, QStringLiteral("mmSum%1").arg(k.kind));
  }
}

bool TfmAden::SummaryListView() const { return spbList_ != nullptr && spbList_->isChecked(); }

// The common way into a summary for the menus, the tabs and the right-click on the tool bar. A
// kind outside the tabs is ignored, including the -1 of an empty tab bar.
void TfmAden::ShowSummary(int kind) {
  if (kind < 0 || kind >= kAdenSumKinds) return;
  {
    // Without the block, setCurrentIndex would emit currentChanged, which calls this method again,
    // and the summary would be built twice.
    const QSignalBlocker block(tcAdenS_);
    tcAdenS_->setCurrentIndex(kind);
  }
  // SetSummaryView builds the summary of the tab on show.
  if (!SummaryView()) {
    SetSummaryView(true);
  } else {
    RefreshSummary();
  }
}

// Builds the summary of the current tab from scratch. Columns and options come first, then the
// counts, then the sort, and after that both models are reset so the views read finished data. Any
// messages wait until the normal cursor is back. It leaves the views on the first row when no row
// is current.
void TfmAden::RefreshSummary() {
  const int kind = tcAdenS_->currentIndex();
  // The new columns are set inside the model's Reset, so the view learns of the new column count
  // together with the change.
  sumModel_->Reset([&] { sumCells_.SetColumns(BuildAdenSumLayout(a_, kind)); });
  sumCells_.SetOptions(AdenCellOptionsFromSettings());
  sumListModel_->SetOptions(AdenCellOptionsFromSettings());
  // Column widths are given in units of the digit 0; the floor of 1 keeps them above zero if the
  // font reports no width.
  const int unit = std::max(1, dgAdenS_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  for (int c = 0; c < sumModel_->columnCount(); ++c) {
    dgAdenS_->setColumnWidth(c,
                             AdenColumnPixels(AdenSumColumnWidth(sumCells_.ColumnKind(c)), unit));
  }
  const bool list = SummaryListView();
  sumViews_->setCurrentIndex(list ? 1 : 0);
  spbSortName_->setVisible(list);
  spbSortKura_->setVisible(list);
  cbxSelComm_->setVisible(kind == kAdenSumWordKind);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::vector<AdenSumWord> words;
  if (kind == kAdenSumWordKind) {
    const int source = cbxSelComm_->currentIndex();
    sum_.SourceItem = source >= 0 ? AdenSumSourceAt(source).item : 0;
    sum_.SourceCaption = source >= 0 ? SumSj(AdenSumSourceAt(source).caption) : std::string();
    // ReadSumWords may show messages and the editor, so the wait cursor is taken off around it. Qt
    // stacks override cursors, so each set needs its own restore.
    QApplication::restoreOverrideCursor();
    words = ReadSumWords();
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  const bool narrow = SelMode() == AdenSelMode::kNarrow;
  std::vector<std::string> said;
  // For the word kind an empty list means there is nothing to count. The old groups are then
  // cleared and Kind is still set, because the title and ExtractSummaryRow read it.
  if (kind != kAdenSumWordKind || !words.empty()) {
    BuildSummary(a_, sum_, kind, narrow, words, &said);
  } else {
    sum_.Sums.clear();
    sum_.Kind = kind;
  }
  // Brings a_.SelTitle up to date, so it has to come before AdenSumTitle uses that text.
  BuildExtractionTitle(a_, SelMode());
  lbSden_->setText(ToQString(AdenSumTitle(sum_, narrow, a_.SelTitle)));
  // The word list keeps its order; the grid keeps its key; the list sorts
  // as its buttons say.
  int key = 0;
  // Key 16 belongs to the word list. For the grid, a SortKey of 3 stays 3 and -1 becomes 0. A grid
  // still holding 16 from the word list falls through to the buttons instead and gets 0 for names
  // or 1 for counts.
  if (kind == kAdenSumWordKind) {
    key = 16;
  } else if (!list && sum_.SortKey != 16) {
    key = std::max(0, sum_.SortKey);
  } else {
    key = spbSortName_->isChecked() ? 0 : 1;
  }
  sum_.SortKey = -1;
  // The namespace is needed: inside the class the plain name finds the member SortSummary, which
  // takes other arguments.
  zelq::SortSummary(a_, sum_, key, EngineEnv().sort);
  sumModel_->Reset();
  sumListModel_->Reset();
  QApplication::restoreOverrideCursor();
  // The messages gathered by BuildSummary come out here, after the models are reset and the cursor
  // restored, so a dialog stands over finished views.
  for (const std::string& m : said) Vlm().messenger().Show(m, MessageKind::kWarning);
  // The columns were put back to their standard widths above, so the fitting to the window has to
  // be done again.
  plSdenResize();
  plListResize();
  UpdateStatusLine();
  QAbstractItemView* view = list ? static_cast<QAbstractItemView*>(lbxAden_) : dgAdenS_;
  // Resetting a model drops its current cell. The first row becomes current so that the keys have
  // a row to work from; with no groups there is nothing to select.
  if (!sum_.Sums.empty() && !view->currentIndex().isValid()) {
    view->setCurrentIndex(view->model()->index(0, 0));
  }
}

// Returns the words to count, or an empty list when the user gives up. A missing file or a file
// without usable words leads to the editor, and the result of a confirmed edit is read again.
std::vector<AdenSumWord> TfmAden::ReadSumWords() {
  const std::string path = AdenSumWordListPath();
  // Hides both views while the message and the editor are open, with the reason standing in the
  // title label, and tells whether the editor was confirmed.
  auto offer = [this](const char8_t* panel, const char8_t* message) {
    lbSden_->setText(Q(panel));
    sumViews_->hide();
    Vlm().messenger().Show(SumSj(message), MessageKind::kInformation);
    lbSden_->clear();
    const bool ok = EditSumWordList();
    sumViews_->show();
    return ok;
  };
  if (!StatStoreFile(path).exists &&
      !offer(u8"集計用の文字列が指定されていません.文字列を指定して下さい.",
             u8"集計用の文字列が指定されていませんので、事前に指定の上、再度実行して下さい.")) {
    return {};
  }
  // Each round reads the file afresh. The loop ends with at least one word, with the file still
  // missing after the edit, or with the editor cancelled.
  for (;;) {
    if (!StatStoreFile(path).exists) return {};
    std::vector<std::string> lines;
    AppendFileToStrings(&lines, path, false);
    AdenSumWordList list = ReadSumWordLines(lines);
    // Going over the limit only warns; the words that were read are still used.
    if (list.overLimit) Vlm().messenger().Show(SumSj(kAdenSumOverLimit), MessageKind::kWarning);
    // The explicit move matters, since returning a member of a local object would otherwise copy
    // the vector.
    if (!list.words.empty()) return std::move(list.words);
    if (!offer(u8"有効な集計用の文字列が指定されていません.指定内容を確認して、再度実行して下さい.",
               u8"有効な集計用の文字列が指定されていません．内容を確認の上、再度実行して下さい.")) {
      return {};
    }
  }
}

// Only the result 1 counts as confirmed; with any other result the callers leave the summary as it
// is.
bool TfmAden::EditSumWordList() {
  return EditStringDlg(AdenSumWordListPath(), SJ(u8"集計用文字列の指定"),
                       SJ(u8"文字列は半角２字あるいは全角１字以上.　最大で１００件まで有効で、"
                          u8"それ以降は無視されます.\n「 ; (セミコロン)」から始まる文字列は無視"
                          u8"されます.\nただし「;@SD」から始まる文字列は正規表現文字列として認識"
                          u8"されます.")) == 1;
}

void TfmAden::cbxSelCommChange() {
  // The property holds the item number of the chosen source, or 0 for none. RefreshSummary does
  // not read it and goes by the index of the box.
  cbxSelComm_->setProperty("tag", cbxSelComm_->currentIndex() >= 0
                                      ? AdenSumSourceAt(cbxSelComm_->currentIndex()).item
                                      : 0);
  ShowSummary(kAdenSumWordKind);
}

// Switches between grid and list without counting again: the same groups are put in the order that
// the chosen view calls for.
void TfmAden::spbListClick(bool list) {
  spbList_->setChecked(list);
  spbReport_->setChecked(!list);
  // Painting is off in both views while sum_ is reordered. It has to be on again before the models
  // are reset, as those resets bring the repaint.
  sumCells_.drawOff = sumListModel_->drawOff = true;
  sumViews_->setCurrentIndex(list ? 1 : 0);
  spbSortName_->setVisible(list);
  spbSortKura_->setVisible(list);
  // The key is read before it is cleared below. The grid goes on with it, while the list goes by
  // its two buttons.
  int key = sum_.SortKey;
  if (list) {
    plListResize();
    key = spbSortKura_->isChecked() ? 1 : 0;
  }
  sum_.SortKey = -1;
  zelq::ResortSummary(a_, sum_, key, EngineEnv().sort);
  sumCells_.drawOff = sumListModel_->drawOff = false;
  sumModel_->Reset();
  sumListModel_->Reset();
  QAbstractItemView* view = list ? static_cast<QAbstractItemView*>(lbxAden_) : dgAdenS_;
  // A different view may show a different order, so the cursor starts at the first row here,
  // whereas SortSummary keeps its place.
  if (!sum_.Sums.empty()) view->setCurrentIndex(view->model()->index(0, 0));
  view->setFocus();
  UpdateStatusLine();
}

// Sorts the existing groups by the key and shows them; nothing is counted again. The resort flag
// chooses between the two sorting functions: title presses set it, the sort buttons do not.
void TfmAden::SortSummary(int key, bool resort) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (resort) {
    zelq::ResortSummary(a_, sum_, key, EngineEnv().sort);
  } else {
    zelq::SortSummary(a_, sum_, key, EngineEnv().sort);
  }
  // The cursor stays on its cell (row and column) in the new order.
  const QModelIndex grid = dgAdenS_->currentIndex();
  // Both indexes are taken before the resets, which clear the views' current cells. Afterwards
  // just their row and column numbers are used, to make fresh indexes in the reset models.
  const QModelIndex item = lbxAden_->currentIndex();
  sumModel_->Reset();
  sumListModel_->Reset();
  if (grid.isValid()) dgAdenS_->setCurrentIndex(sumModel_->index(grid.row(), grid.column()));
  if (item.isValid()) lbxAden_->setCurrentIndex(sumListModel_->index(item.row(), 0));
  QApplication::restoreOverrideCursor();
  UpdateStatusLine();
}

// The list describes its order by the button that is checked, the grid by its key and direction. A
// negative key reads as unsorted, and key 1 names the column of kind 2.
std::string TfmAden::SummarySortText() const {
  if (SummaryListView()) {
    return SJ(u8"◆ソート：") + (spbSortName_->isChecked() ? SJ(u8"名前順") : SJ(u8"鞍数順"));
  }
  if (sum_.SortKey < 0) return SJ(u8"◆ソート：ソート無し");
  return SJ(u8"◆ソート：") + std::string(TrimView(AdenSumColumnTitle(sum_.SortKey + 1))) +
         (sum_.Ascending ? SJ(u8"(昇順)") : SJ(u8"(降順)"));
}

void TfmAden::SummaryEnter() {
  const QModelIndex at = dgAdenS_->currentIndex();
  if (at.isValid()) ExtractSummaryRow(SumRowToIndex(sum_, at.row() + 1));
}

// Turns one group into an extraction of its runners. A group whose extraction has run unset does
// nothing.
void TfmAden::ExtractSummaryRow(int index) {
  const AdenSumExtraction x = AdenSumExtractionOf(sum_, index);
  if (!x.run) return;
  // The comment words count case-sensitively, so their runners are found so.
  const bool regex = a_.SearchRegex, matchCase = a_.SearchMatchCase;
  // The search switches in a_ are lent to this one extraction. They are saved beforehand and put
  // back after Extract, so the user's own choice for searches survives.
  if (sum_.Kind == kAdenSumWordKind) {
    a_.SearchRegex = x.regex;
    a_.SearchMatchCase = true;
  }
  Extract(x.code, x.text, x.ref);
  a_.SearchRegex = regex;
  a_.SearchMatchCase = matchCase;
}

// Gives the spare width of the grid to its one or two columns of kind 6. It does nothing while the
// runner list is on show, when more than one column is cut off, or when there is no such column or
// more than two.
void TfmAden::plSdenResize() {
  if (!SummaryView() || dgAdenS_ == nullptr) return;
  const int columns = sumModel_->columnCount();
  const int width = dgAdenS_->viewport()->width();
  int outside = 0;
  for (int c = 0; c < columns; ++c) {
    const int at = dgAdenS_->columnViewportPosition(c);
    // A column counts as outside if it starts left of the viewport or ends beyond its right edge.
    if (at < 0 || at + dgAdenS_->columnWidth(c) > width) ++outside;
  }
  if (outside > 1) return;
  std::vector<int> races;
  int others = 0;
  for (int c = 0; c < columns; ++c) {
    if (sumCells_.ColumnKind(c) == 6) {
      races.push_back(c);
    } else {
      others += dgAdenS_->columnWidth(c);
    }
  }
  if (races.empty() || races.size() > 2) return;
  const int unit = std::max(1, dgAdenS_->fontMetrics().horizontalAdvance(QLatin1Char('0')));
  const int fallback = AdenColumnPixels(AdenSumColumnWidth(6), unit);
  // For a grid 900 wide with 500 in other columns, a scroll bar of 17 and 9 columns, 900 - 500 -
  // 17 - 9 - 7 leaves 367. One column gets all of it, two get 183 each. A share under 80 is too
  // narrow, and the standard width is used.
  const int free =
      dgAdenS_->width() - others - dgAdenS_->verticalScrollBar()->sizeHint().width() - columns - 7;
  const int share = races.size() == 1 ? free : free / 2;
  for (const int c : races) dgAdenS_->setColumnWidth(c, share < 80 ? fallback : share);
}

// Divides the width of the list evenly among its columns. With 610 pixels and 3 columns each cell
// is 203 wide, and a 10 point font gives a height of 20.
void TfmAden::plListResize() {
  if (lbxAden_ == nullptr) return;
  // Qt reports a point size of -1 for a font set in pixels, so the size is held at 1 or more.
  const int size = std::max(1, lbxAden_->font().pointSize());
  const int width = lbxAden_->viewport()->width();
  const int columns = AdenSumListColumns(tcAdenS_->currentIndex(), width, size);
  lbxAden_->setGridSize(QSize(std::max(1, width / columns), size + 10));
}

}  // namespace zelq
