#pragma once
// TfmAden: the card analysis window "出馬表分析". It loads the runners of its
// source once (LoadCards: the race-day menu's day, the week's special
// registrations or a virtual card) into its CardAnalysis and shows them in
// two grids (the fixed columns on the left, the tab's columns on the right)
// under the 18 list tabs, or the count summary under its 24 tabs; it drives
// the tool bar, the keys, the function keys, the status line, the ★-tab
// names and the refresh messages.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "foundation/ui/named_widgets.h"
#include "screens/analysis/card_analysis/aden_ext_indexes.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_history.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_list_select.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "screens/analysis/card_analysis/aden_summary.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

class QAction;
class QComboBox;
class QKeyEvent;
class QListView;
class QModelIndex;
class QMenu;
class QMenuBar;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTableView;
class QToolButton;
class QWidget;

namespace zelq {

class AdenRowsModel;
class AdenSumListModel;
struct AdenListOptions;
struct AdenRaceLists;
class FrozenColumns;
class GridModel;
class CardRaceDay;
class DdenRaceDay;
class ScreenRegistry;
class TfmTTDS;

class TfmAden : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmAden(QWidget* parent = nullptr);
  ~TfmAden() override;

  CardAnalysis& core() { return a_; }
  const CardAnalysis& core() const { return a_; }

  // LoadCards of each source, registered under `parent`; the opener set
  // the start action, its texts and the racecourse filter before.
  void LoadDayCards(const CardRaceDay& day, std::string_view date6, bool entryStage,
                    WindowHistory::NodeId parent);
  void LoadSpecialCards(const std::vector<std::string>& lines, std::string_view date6, int option,
                        WindowHistory::NodeId parent);
  void LoadVirtualCard(const AdenVirtualCard& card, WindowHistory::NodeId parent);

  // n for Fn, 20 + n for Shift+Fn.
  void RunFKey(int code);
  // "オッズ・結果読" (F10, aden_odds_window.cpp): the stored odds and results
  // of a race-day list's runners.
  void spbOddsClick();
  // "同週の他の開催のデータを追加する" (Shift+F5): the four days after the
  // loaded one and the four before, each meeting day once.
  void mmAddkaisaiClick();
  // "▼" beside "オッズ・結果読": the real-time downloads (tags 1, 8, 11, 20).
  void spbJvDownloadClick();
  void pmJvDownloadClick(int tag);
  // "前走読": the previous run of every loaded runner under the wait panel,
  // then the columns of the tab again.
  void spbReadZenClick();
  // "★項目設定": the item selection dialog over the user tab's layout.
  void spbSetDispItemClick();
  // "左端固定項目数を一時的に変更する": the right grid's first columns stay
  // in place until the next layout (tabs but the first).
  void pmSetFixedColClick();
  int fixedColumns() const;
  void OnRefresh(int code, intptr_t param) override;

  bool SummaryView() const;
  void SetSummaryView(bool on);
  QTabBar* tabs() const { return tcAden_; }
  QTabBar* summaryTabs() const { return tcAdenS_; }
  QTableView* fixedGrid() const { return dgAden0_; }
  QTableView* grid() const { return dgAden1_; }
  QLabel* countLabel() const { return lbStbAden0_; }
  QLabel* sortLabel() const { return lbStbAden1_; }
  QLabel* resultLabel() const { return plStbAden2_; }
  int clickRow() const { return clickRow_; }
  // The extraction engine on the window: condition `code` with its text in
  // the mode of the mode buttons; the rows extracted, -1 when it did not run.
  int Extract(int code, std::string_view text = {}, int ref = 0);
  // 解除: every runner again, the cursor kept on its runner.
  void mnSelAllClick();
  // A sort by item (+ 1000 for each race apart), a title click and
  // "キーソート" (tag 0) / "レース・キーソート" (tag 1000) on the cursor column.
  void SortRows(int key);
  void mmKeySortClick(int tag);
  AdenSelMode SelMode() const;
  // "この★タブの名前を変更する" with the answer given (tabs 6 to 17).
  bool RenameUserTab(int tab, std::string_view answer);
  // The double click (and Enter) on the current cell of `grid`, by its
  // item (aden_drill_menu.cpp).
  void dgAden0DblClick(QTableView* grid);
  // A horse-name list file (F7, "馬名リスト読", a file dropped on the window):
  // its horses marked and extracted; the lines that named a runner, -1 when
  // the file cannot be read (said).
  int LoadNameListFile(const std::string& name);

  // The count summary (aden_summary_window.cpp): the summary of `kind`
  // 0..23 (the summary view first), the extraction of group `index` of
  // `Sums`, the word-list editor (true after OK), the grid "詳細" or the
  // list "一覧", and a sort of the groups (a title press: `resort`).
  void ShowSummary(int kind);
  void ExtractSummaryRow(int index);
  bool EditSumWordList();
  void spbListClick(bool list);
  void SortSummary(int key, bool resort = false);
  bool SummaryListView() const;
  const AdenSummary& summary() const { return sum_; }
  QTableView* summaryGrid() const { return dgAdenS_; }
  QListView* summaryList() const { return lbxAden_; }
  QLabel* summaryTitle() const { return lbSden_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool CanCloseScreen() override;

 private:
  void BuildMenus(QWidget* body);
  // The fixed entries of "抽出(&S)" and the pop-up of "馬印▼".
  void BuildSelectMenu(QMenu* menu);
  QMenu* BuildUmaMarkPopup();
  AdenEngineEnv EngineEnv() const;
  // The rows changed: both grids redrawn, the status line rebuilt.
  void RowsChanged();
  // The opener's extraction (start action 1) once the runners are loaded.
  void RunOpenAction();
  void TitleClicked(QTableView* grid, int column, bool byRace);
  // "↓" / "↑": the cursor to the next or previous marked runner.
  void GoToMark(bool next);
  void SetCursorRow(int row);
  int CursorRow() const;
  // "抽出状態を反転させる", Shift+Delete "選択から外す" and Ctrl+F "同一項目馬の抽出".
  void mmSelReverseClick();
  void pmUnSelectClick(int tag = 0);
  void pmSelItClick(QTableView* grid);
  // "マーク(&M)": the marks of the shown, of all and of the cursor's rows,
  // and the moves between marks.
  void BuildMarkMenu(QMenu* menu);
  void pmMarkUpperClick(int tag);
  // "履歴▼": the extractions kept, and the recording of the one on show.
  void pmSelHistPopup(QMenu* menu);
  void RecordHistory();
  QWidget* BuildToolBar(QWidget* body);
  // The wait panel with `text` over the client area, painted at once,
  // under the hourglass cursor.
  void ShowWait(const char8_t* text);
  void BeginLoad();
  void EndLoad();
  void Escape();
  void StepTab(int step);
  void UpdateStatusLine();
  void UpdateTabTitles();
  void ApplyLayout();
  // A switch of "この画面の設定(&O)" ([ADEN] WindowFlag `pos`) set, with
  // what follows it on the screen.
  void SetAdenOption(int pos, bool on);
  // Checkable items of [ADEN] WindowFlag positions, ticked from the start
  // (a key may reach one before its menu opens) and each time it opens.
  void AddAdenFlagItems(QMenu* menu, std::span<const FlagOptionItem> items,
                        std::function<void(int pos, bool on)> set);
  // The data guide of grid row `row` (1-based) in plContext.
  void ShowRowGuide(int row);
  void SetFKeys();
  void Repaint();
  void pmChangeTabTitleClick();
  // The work-data commands (aden_work_menu.cpp): the menu, the replace and
  // bracket commands (b 0 replace, 1-3 brackets) and the loaders.
  void BuildWorkMenu(QMenu* menu);
  void ReplaceWorkClick(int k, int b);
  void LoadWorkClick(bool byRaceId, int tag);
  // "カーソル位置の項目" into work k: the cursor column of `grid` (null: the
  // focused list grid) in the screen image's work form, one line a shown
  // row; none in the summary view.
  std::vector<std::string> CursorColumnLines(QTableView* grid) const;
  void CopyColumnToWork(int k, QTableView* grid);
  // The output pop-ups and the grids' pop-up (aden_output_menu.cpp): F8
  // "整形テキスト出力", Shift+F8 "HTML形式出力", the screen image of the
  // whole list (tag 2 HTML, 0 CSV) and of the selected cells.
  void BuildOutputMenus(QMenu* file);
  void BuildGridPopups();
  void mnTextOutClick();
  void mmHtmlOutClick();
  void pmImageOutClick(int tag);
  // The bet commands (aden_bet_menu.cpp): destination tag / 100 (0 take
  // in, 2 vote), mode tag % 100; the lines go to the day's race-day menu.
  void BuildBetMenu(QMenu* menu);
  void mmBetIpatClick(int tag);
  // A list output by kind (text 0-13, HTML 100-113 and 120); the check-type
  // kinds one block per check type of the loaded runners.
  void pmTextOutClick(int kind);
  // The hand-overs of the shown horses (aden_handover_menu.cpp): to the
  // horse search (destination 0) or the training list (1), the names to
  // the clipboard, the siblings' search. SendRowsToList takes grid rows
  // first..last (last 0: every shown row).
  void BuildHandOverMenus(QMenu* file, QMenu* view);
  void SendRowsToList(int destination, int first = 1, int last = 0);
  void mmClipAllNameClick();
  void mmDispAllBrosClick();
  // The drill-downs (aden_drill_menu.cpp): the grids' pop-up commands on
  // the cursor runner, the race card, the race search's lists, the person
  // histories and lists, the exports and the marks of each race's first rows.
  void BuildRunnerPopup(QMenu* menu, QTableView* grid);
  void BuildDrillMenus(QMenu* file, QMenu* view);
  int CursorRunner() const;
  void pmDIspDenmaClick(int runner);
  void mmToLastRaceClick(int tag);
  void ShowRaceList(const AdenRaceLists& l);
  void mmMarkSelNTouClick();
  // "馬印▼"'s items captioned with the full-width set number and its title.
  void pmSelUMarkPopup();
  // The virtual-owner outputs: kind 0 or 3 as text, -1 as CSV.
  void pmTextOutDVOClick(int kind);
  void WriteByCheckType(int kind, const AdenListOptions& o);
  void pmRangeOutHtmlClick(int tag, QTableView* grid);
  AdenImagePage ImagePage() const;
  std::vector<int> ImageColumns() const;
  // The "場所" menu of the runners' racecourses (two or three of them).
  void BuildPlaceMenu();
  // The summary view's widgets and menus (aden_summary_window.cpp); the
  // summary of the tab on show built again; the sort text of the status line.
  QWidget* BuildSummaryView(QWidget* parent);
  void BuildSummaryMenus(QMenuBar* bar, QMenu* options);
  void RefreshSummary();
  std::string SummarySortText() const;
  void SummaryEnter();
  void cbxSelCommChange();
  void plSdenResize();
  void plListResize();
  std::vector<AdenSumWord> ReadSumWords();
  QMenu* BuildJvDownloadMenu();
  // The external indexes and mining (aden_ext_index_menu.cpp): the four
  // "外部指数ｎをファイルから読み込む" menus and "マイニングの読み込み(&M)" of
  // "ファイル(&F)", a definition into a slot, the automatic loads of a card,
  // and the grids laid out again after a change.
  void BuildExtIndexMenus(QMenu* file);
  void FillExtIndexMenu(QMenu* menu, int slot);
  void LoadExtIndexClick(int slot, int definition);
  void mmLoadMiningClick();
  void RunAutoLoads();
  void AfterExtIndexChange();
  AdenWaitText WaitText();
  // Extraction by choosers and lists (aden_list_window.cpp): F4 and F5, the
  // jockey and trainer lists (tag kind × 10 + source) or the sire and
  // dam-sire lists (`sires`), the race-mark, check-type and course-group
  // choosers, "馬名リスト読" and Ctrl+V; the File menu's list entries and
  // the drop of files; "抽出" opening "抽出(&S)".
  void mnKisiClick();
  void mnChokClick();
  void mmSelByListClick(int tag, bool sires);
  void mmSelRMarkClick(int code);
  void mmSelCheckTypeClick();
  void mmSelCourseGroupClick(int code);
  void spbListInClick();
  void mnClipInClick();
  void BuildListMenus(QMenu* file);
  void OpenSelectMenu();
  // "文字列検索(馬名)" (125), "文字列検索(コメント以外)" (126) and the entries
  // of "コメント等内検索": the search text asked, then the extraction.
  void mmScanWordClick(int code);
  // The grids' pop-up (aden_row_popup.cpp): its row entries prepared for
  // the cursor cell at each opening; the selected rows taken out, kept or
  // marked (tags 0, 1, 3-5); the cell selections.
  void BuildRowPopups();
  void pmAdenPopup(QMenu* menu, QTableView* grid);
  // The selected rows' commands, by their pop-up items' tags.
  enum RangeTag {
    kRangeRemove = 0,
    kRangeKeep = 1,
    kRangeToSuma = 2,
    kRangeMark = 3,
    kRangeUnmark = 4,
    kRangeToggle = 5
  };
  void pmRangeClearClick(int tag, QTableView* grid);
  void pmSelAllClick(QTableView* grid);
  void pmSelAllRetsuClick(int tag, QTableView* grid);
  // The bulk horse and race marks (aden_umark_menu.cpp): "同一馬印の設定(&U)",
  // "馬印の一括削除", "馬印へのコピー" and the race marks of "一括処理(&E)";
  // the pop-up's sub-menus over the rows selected in `grid` (null: every
  // shown row); the mark entries of "抽出(&S)" (set 0: "前走・馬印1") and
  // its check-list choosers (0 sires, 1 dam sires, 2 owners, 3 breeders).
  void BuildUMarkMenus(QMenu* work);
  void FillSetUMarkMenu(QMenu* menu, QTableView* grid);
  void FillDelUMarkMenu(QMenu* menu, QTableView* grid);
  void FillSelUMarkMenu(QMenu* menu, int set);
  enum CheckColourList {
    kColourSires = 0,
    kColourDamSires = 1,
    kColourOwners = 2,
    kColourBreeders = 3
  };
  void mmSelCheckColorClick(int which);
  // The double click on a mark cell: set `set`'s palette beside the cell,
  // the chosen mark written for `runner`.
  void pmUMarkPopup(QTableView* grid, const QModelIndex& cell, int runner, int set);
  // "同一コメントの一括設定(&C)" and "コメントの一括削除" (aden_comment_menu.cpp).
  void BuildBulkCommentMenus(QMenu* work);
  // The comment tools (aden_comment_tools.cpp): the panel of "コメント抽出"
  // and "コメント検索" beside the guide, shown after each layout while the
  // tab has a comment item; the rows sorted again on such a tab; the long
  // comment columns widened to the right grid.
  QWidget* BuildCommentTools(QWidget* parent);
  void spbSelCommentClick();
  void spbScanCommentClick();
  void ShowCommentTools();
  void tcAdenChange();
  void plAden1Resize();
  // Right past the left grid's last column, End, Left before the right
  // grid's first column and Home move between the two grids.
  bool MoveBetweenGrids(QTableView* grid, const QKeyEvent& e);

  CardAnalysis a_;
  AdenRowsModel *fixedModel_ = nullptr, *tabModel_ = nullptr;
  QStackedWidget* views_ = nullptr;
  QTabBar *tcAden_ = nullptr, *tcAdenS_ = nullptr;
  QTableView *dgAden0_ = nullptr, *dgAden1_ = nullptr, *dgAdenS_ = nullptr;
  QMenu* copyOrder_ = nullptr;
  FrozenColumns* frozen_ = nullptr;  // the right grid's temporary fixed columns
  AdenLayout layout_;                // the lists of the tab on show
  QLabel *lbDate_ = nullptr, *lbTitle_ = nullptr, *plWait_ = nullptr;
  QLabel *lbStbAden0_ = nullptr, *lbStbAden1_ = nullptr, *plStbAden2_ = nullptr;
  QToolButton *spbDispList_ = nullptr, *spbDispSum_ = nullptr, *spbSetDispItem_ = nullptr;
  QLabel* plContext_ = nullptr;
  QMenu* mmPlace_ = nullptr;
  QMenu* pmSelUMark_ = nullptr;
  QWidget* plComment_ = nullptr;  // "コメント抽出" and "コメント検索"
  bool watchingGrid_ = false;     // the right grid's resizes widen its comments
  QMenu* pmSelHist_ = nullptr;
  AdenSelHistory history_;
  std::vector<QAction*> placeItems_;
  // The cell of the last press or Enter (row 0: none).
  int clickCol_ = 0, clickRow_ = 0;
  std::string lastFindText_;  // the screen's last search text
  // The count summary and its views.
  AdenSummary sum_;
  AdenSumGrid sumCells_{a_, sum_};
  GridModel* sumModel_ = nullptr;
  AdenSumListModel* sumListModel_ = nullptr;
  QStackedWidget* sumViews_ = nullptr;
  QListView* lbxAden_ = nullptr;
  QLabel* lbSden_ = nullptr;
  QComboBox* cbxSelComm_ = nullptr;
  QToolButton *spbReport_ = nullptr, *spbList_ = nullptr;
  QToolButton *spbSortName_ = nullptr, *spbSortKura_ = nullptr;
  QMenu* pmSelSum_ = nullptr;
  QMenu* pmJvRtData_ = nullptr;
  QMenu *pmTextOuts_ = nullptr, *pmTextOutHtml_ = nullptr;
  QAction* pmOutOnlyUMark1_ = nullptr;   // "　[設定]　馬印1のみ出力する"
  std::unique_ptr<DdenRaceDay> betDay_;  // the race-day menu of a day's cards
};

// Puts the card analysis behind the race-day menu's opener and
// DispCardAnalysisReq (the race card and the horse data window), and the
// openers of the special registrations and the virtual card maker.
void RegisterCardAnalysisScreens(ScreenRegistry& registry);

// The openers of the special registrations ("全馬一覧" and the view menu's
// items: option 0 all races, 1 two-year-olds, 2 three-year-olds) and of the
// virtual card maker; `owner` is the opening window.
bool OpenWeekCardAnalysis(const TfmTTDS& week, int option, void* owner);
bool OpenVirtualCardAnalysis(const AdenVirtualCard& card, WindowHistory::NodeId parent,
                             void* owner);

}  // namespace zelq
