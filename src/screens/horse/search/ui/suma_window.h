#pragma once
// TfmSuma: the horse search window "馬データ検索". It shows what its SumaList
// holds, one horse a row below the title row, in the columns of the current
// tab; the status line counts horses and marks and says the sort state; a
// light green panel reports the result of a load for 1.8 seconds.

#include <QAbstractTableModel>
#include <QPoint>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/open_request_base.h"
#include "app/ui/screen_window.h"
#include "foundation/flag_string.h"
#include "foundation/refresh.h"
#include "screens/horse/search/suma_check_lists.h"
#include "screens/horse/search/suma_edit.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_list_output.h"
#include "screens/horse/search/suma_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QMenu;
class QMimeData;
class QStackedWidget;
class QTabBar;
class QTableView;
class QTimer;
class QToolButton;

namespace zelq {

class FrozenColumns;
class ScreenRegistry;
class SumaGridDelegate;
class SumaLowerView;
class SumaModel;
class SumaSummaryView;

class TfmSuma : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmSuma(QWidget* parent = nullptr);
  ~TfmSuma() override;

  SumaList& list() { return list_; }

  // The start after the opener set the list's StartMode, StartText and
  // IncludeUnregistered.
  void StartByMode();
  // The horses whose keys begin the lines, each with the rest of its line
  // as work data; gives the number listed.
  int OpenKeyList(std::string_view lines);

  // Caption "馬データ検索" + text + the unregistered note; joins the window
  // history under the main window's fixed root.
  void RegisterWindow(const std::string& text);
  void BuildTabItems();
  void ApplyLayout();
  void UpdateControls();
  void UpdateRowCount();
  void ShowMessagePanel(const std::string& text);
  void HideMessagePanel();
  void ShowCursorStatus();
  // The lower one-horse panel: filled from the cursor row while shown;
  // shown or hidden by the switch "下段１頭データ表示" (F10, "下パネル").
  void ShowLowerPanel();
  void UpdateLowerPanel();
  void mnUDPClick();
  SumaLowerView* lowerPanel() const { return lower_; }
  // The load command "馬データ読み込み": the load condition dialog, then the
  // load when it was closed by "読込実行".
  void spbReadDataClick();
  // The load under the list's conditions, after the question of
  // ConfirmNewLoad; false when the user stopped it before it began.
  bool btStartClick();
  // The function keys: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  void SelectTab(int tab);
  void OnRefresh(int code, intptr_t param) override;

  // ---- sort, editing and marks (suma_window_edit.cpp) ----
  // Sorts by an item; a slow item disables the window while it runs.
  void SortByItem(int item);
  // "キーソート" (F11): by the item of the cursor column.
  void mmKeySortClick();
  void sbClearClick();
  void mmDelMishusouClick();
  // Tag 0..5 of the deletion kinds.
  void mmDelDelClick(int tag);
  void pmDelDataClick();
  void pmDelUpperClick();
  void pmDelLowerClick();
  void mnDelMarkClick();
  void mnDelNotMarkClick();
  void MarkRows(int first, int last, SumaMarkOp op);
  // The selection's rows: 0 set, 1 clear, 2 reverse their marks, 3 delete.
  void pmRangeMarkOnClick(int tag);
  void mnNextMarkClick();
  void mnBackMarkClick();
  void mmMarkCheckUmaClick();
  void spbClearAllMarkClick();
  void mnDupliClick();
  void mnMarkCopyClick();
  void mnMarkMoveClick();
  void mnPurgeClick();
  void mmWipeClick();
  // ---- the condition search (suma_window_search.cpp) ----
  TSearchData& searchData() { return searchData_; }
  // "検索" (F6): the dialog, then the search its action names.
  void spbSrClick();
  void SearchAll();
  void SearchNext();
  void SearchBack();
  void StepSearch(bool forward);
  // A new window 50 pixels right of and below this one: with the horses of
  // the 8-character keys read afresh, or with entries taken from this list.
  TfmSuma* OpenCopyOfHorses(const std::string& keys);
  TfmSuma* OpenMovedHorses(std::vector<TXuma>&& horses);
  // The first and last grid row of the selection (0, 0 without one).
  std::pair<int, int> SelectedRows() const;
  // What a drag of the cell carries: its text and this window's grid.
  QMimeData* DragData(const QModelIndex& index) const;
  // A drag is taken when its text looks like a horse name and it does not
  // come from this window's own grid.
  bool AcceptsDrag(const QMimeData* data) const;
  // Adds the dropped name's horse; false when none was added.
  bool DropHorseName(const QMimeData* data);

  // ---- horse-name lists (suma_window_list_input.cpp) ----
  // "リスト読込" and "馬名リストファイル読み込み" (F7; tag 1 "(全年齢範囲)", names
  // looked up over ages 0..99 for this read): after ConfirmNewLoad, the file
  // chooser "馬名リストファイル選択", then the file's horses.
  void mnInputTextClick(int tag);
  // "クリップボードからの馬名リストの読込" (Ctrl+V; tag 1 "(全年齢範囲)",
  // Shift+Ctrl+V): after ConfirmNewLoad, the clipboard's lines.
  void mnReadFormClipClick(int tag);
  // The horses of a list file or of lines, behind the wait window, with the
  // end message; false when stopped (or the file could not be read).
  bool LoadListFile(const std::string& fileName);
  bool LoadNameList(const std::vector<std::string>& lines);
  // The first local file of a drop, or empty.
  static std::string DroppedListFile(const QMimeData* data);
  // A dropped file's horses are added to the list without asking.
  bool DropListFile(const QMimeData* data);
  // The work-data load setting "　[設定]　馬名リスト読み込み時に" (0..4).
  void mmLoadListWithWorkClick(int tag);

  // ---- the summary view (suma_window_summary.cpp) ----
  // "一覧" (false) or "集計" (true): the list, or the summary built from the
  // list on the tab change of tcAuma.
  void spbListClick(bool summary);
  // F9 "一覧/集計": the other view.
  void mmChangeListSumClick();
  // The summary on tab 0..15 (a person's horses opened into the summary).
  void OpenSummaryTab(int tab);
  bool summaryShown() const { return summaryShown_; }
  SumaSummaryView* summaryView() const { return summary_; }
  QToolButton* listButton() const { return listButton_; }
  QToolButton* summaryButton() const { return tallyButton_; }
  // ---- ways out of the list (suma_window_navigation.cpp) ----
  // Double click and Enter: what the item of the pressed column opens for
  // the horse in the cursor row.
  void dgSuma1DblClick();
  // "馬データの表示" (Ctrl+D): from the pop-up nothing on an item-0 column.
  void pmDumaClick(bool fromPopup);
  void pmDispChokDataClick();
  void pmDispOwnerClick();
  void pmDispBreederClick();
  void pmDispKettoHyoClick();
  void pmBrothersClick();
  // "馬コメントの入力" (F2).
  void mmEditUmaComClick();
  void EditCheckHorseComment();
  void EditCheckHorseDate();
  // "外部テキストを開く" (1), "外部データを開く" (0).
  void pmExtraDataClick(int tag);
  // "クリップボードにコピー(&C)" (Ctrl+C): the current cell's text.
  void pmCopyClick();
  // "世代別登録頭数の一覧".
  void mnGenerationClick();
  // pmSuma rebuilt for the cell under the cursor.
  void pmSumaPopup();
  QMenu* popupMenu() const { return popup_; }
  // "戦歴" (F5), "マーク馬の馬グループ戦歴" (Shift+F5), and with local results
  // (tag 0 central and local, 1 local only).
  void spbDlogClick();
  void mmMarkDlogClick();
  void mmDlogJ3AllClick(int tag);
  void GotoListIndex(int position);
  void mnDispTopClick();
  void mnDispBottomClick();
  // The pressed column (0-based), ClickCol.
  int clickCol() const { return clickCol_; }

  // ---- the list written to a file (suma_window_output.cpp) ----
  // The list writer over this window's list with its switches, the current
  // tab's columns and count set; grid rows and columns as the writer takes
  // them. The caller opens and closes the file. False when a write failed.
  bool WriteHorseList(int kind, bool markedOnly, int lastRow, int firstRow, int lastCol, int firstCol,
                      OutputTextFile& file);
  SumaWriteOptions WriteOptions() const;
  bool WriteHorseList(int kind, bool markedOnly, int lastRow, int firstRow, int lastCol, int firstCol,
                      const SumaLineSink& out);
  // "出力" (F8, "テキストファイル出力(&O)"): the output dialog, then the list
  // into the file chosen; in the summary view the summary's output.
  void mnTextOutClick();
  // The whole list (all rows and columns of the current tab), all or only the
  // marked horses (scope 1).
  bool WriteAllHorses(int kind, int scope, OutputTextFile& file);
  // The range items of pmSuma by tag: the selected rectangle to the
  // clipboard (100..199) or to a CSV (3) or HTML (7) file.
  void pmRangeCopyToHtmlClick(int tag);
  // The batch image of the horse data window: the tab pop-up (its tag the
  // kind + 100 for marked horses only), its captions, and the run for a tab.
  void pmSumaSelUdTabPopup();
  void pmSelOutUdTabNoClick(int tab);
  QMenu* batchTabMenu() const { return selUdTab_; }
  QToolButton* textOutButton() const { return textOut_; }
  int lastOutFormat() const { return lastOutFormat_; }
  int lastOutScope() const { return lastOutScope_; }

  // ---- the work data and bulk comments (suma_window_work.cpp) ----
  // The transfer sources by tag (plus 100: only the marked horses).
  void mmCopyToWorkClick(int tag);
  // Tag 0 into the horse comments, 1 into the check-horse comments.
  void mmCopyFromWorkClick(int tag);
  // Tag 0 all horses, 1 the marked ones.
  void mmClearWorkClick(int tag);
  void mmReplaceAllClick();
  void mmSetNowOrderNoClick();
  // Tag 0 marks the horses without work data, 1 those with.
  void mmMarkNoWorkClick(int tag);
  void mmSetAllUmaComClick();
  void mmDelAllUmaComClick();
  void mmSetAllCheckUmaComClick();
  void mmDelAllCheckUmaComClick();
  void mmSetAllCheckUmaDateClick();
  // ---- JV-Data output and list tools (suma_window_jvdata.cpp) ----
  // "JV-Data等一括出力" tags 0..3: the file chooser, then every row's line
  // behind the wait window.
  void mmOutJVDataClick(int tag);
  // Tag 0 all names, 1 those of the marked horses, to the clipboard.
  void mmCopyAllNameClick(int tag);
  // "重複データをマーク" tags 0..9, and "戦歴異常馬" of the developer's "他".
  void mmMarkDupClick(int tag);
  void mmMarkBadSenrekiClick();
  // The lower panel's "取得" (the owner's silks) and "詳細" (the sales).
  void spbDownloadFukuDataClick();
  void spbGetPriceClick();

  // ---- opened by relation (suma_window_relation.cpp) ----
  // Each sets the caption, registers the window and resets the load
  // conditions first; a negative age takes the load conditions' bound.
  void OpenSiblings(const std::string& name, const std::string& code);
  void OpenSiblingsByDam(const std::string& name, int ageLow, int damNo, int ageHigh);
  void OpenMareOffspring(const std::string& name, int ageLow, int maresDamNo, int mareNo, int ageHigh);
  void OpenDamOffspringList(const std::string& name, const std::string& numbers, int ageHigh, int ageLow);
  void OpenSireOffspring(const std::string& name, int ageLow, int sireNo, int ageHigh);
  // Several 8-digit breeding numbers joined.
  void OpenSiresOffspring(const std::string& numbers, int ageLow, int ageHigh);
  void OpenMaresOffspring(const std::string& numbers, int ageLow, int ageHigh);
  // A person code of 0 or below is said and closes the window.
  void OpenPersonHorses(const std::string& name, int kind, int tab, int ageHigh, int ageLow, int code);
  // The horses with a horse comment holding the word (all with an empty
  // word), on the tab "馬コメント".
  void OpenCommentSearch(int ageLow, int ageHigh, const std::string& word);
  void LoadCommentHorses(int ageLow, int ageHigh, const std::string& word);
  // Set while a relation load runs: the grid paints nothing meanwhile.
  bool busy() const;
  // True when fewer than 1000 horses were listed.
  bool OpenFromList(const std::vector<std::string>& lines);
  // The title line above the list (empty: hidden).
  void SetTitleLine(const std::string& text);
  std::string titleLine() const { return titleLine_; }

  // ---- display settings and user tabs (suma_window_layout.cpp) ----
  // "度数・率": the count set of items 13, 14 and 36-38; a list sorted by one
  // of the count items is sorted again, the summary is rebuilt.
  void cbxDosuTypeChange();
  QComboBox* dosuTypeBox() const { return dosuType_; }
  // "左項目固定".
  void spbFixedNameClick();
  // The comment columns take the grid's free width.
  void plMainResize();
  // The widths of this tab's width-adjustable columns that differ from
  // their standard go to "ItemSize.LST" (after a drag on the title row).
  void SaveColumnWidths();
  // "★項目設定", "このタブの項目レイアウトを設定する"; "ユーザー★１".."８" (tag).
  void spbSelDispItemClick();
  void mmSelDispItemClick(int tag);
  void pmUnvisibleThisClick();
  void pmResetItemOrderClick();
  // "このタブの項目レイアウトをコピーする" > "★１".."★８" (tag 1..8).
  void pmCopyItemOrderSClick(int tag);
  void pmChangeTabTitleClick();
  void mmSetInitTabClick();
  void UpdateUserTabTitles();
  // The changed user layouts and the menus' switches go back into the
  // settings: when the window closes (the program saves its settings
  // before closed windows are freed) and when it is freed.
  void StoreWindowSettings();
  // The layout text of user tab n (0..7) as the window holds it.
  const std::string& userLayout(int n) const { return layouts_[static_cast<size_t>(n)]; }
  // ---- end of display settings and user tabs ----
  // ---- new searches from the list (suma_window_searches.cpp) ----
  // Tag 0 all horses, 1 the marked ones: the sibling search of the horses,
  // the offspring of the mares, and a new list of their main siblings (tag
  // 1 with the horses themselves).
  void mmDispAllBrosClick(int tag);
  void mmDispChildClick(int tag);
  void mmDispBrothersClick(int tag);
  // The pedigree search of the sires (tags 0, 10) or dams (1, 11) of all
  // or (10, 11) the marked horses.
  void mmDhinFClick(int tag);
  // "母名を馬データ検索で検索する(全年例範囲)(&M)".
  void mmScanMotherClick();
  // The race list of the horses' races: by age and season (tag age x 10 +
  // season), by pattern (tags 0-12) or since the check date (0-21).
  void mmScanRaceClick(int tag);
  void mmDispRacesClick(int tag);
  void mmDlogCheckUmaClick(int tag);
  // Tag 0 all horses, 1 the marked ones.
  void mmMakeVDenClick(int tag);
  void mmDispHanroClick(int tag);
  // The hidden "兄弟馬(未登録馬も含む)": the offspring list of the dam.
  void pmAllBrothersClick();

  // The grid row of the cursor (1-based; 0 none).
  int CursorRow() const;
  const std::vector<SumaColumn>& columns() const { return columns_; }
  QTableView* grid() const { return grid_; }
  SumaModel* model() const { return model_; }
  QLabel* emptyText() const { return empty_; }
  QLabel* statusPanel(int i) const { return status_[static_cast<size_t>(i)]; }
  QLabel* messagePanel() const { return message_; }
  QTabBar* tabs() const { return tabs_; }
  QMenu* editMenu() const { return edit_; }
  QMenu* searchMenu() const { return search_; }
  QMenu* toolMenu() const { return tools_; }
  QCheckBox* addLoadBox() const { return addLoad_; }
  bool newScanButtons() const { return newScanButtons_; }

 protected:
  bool CanCloseScreen() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Files dropped anywhere else on the window.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class SumaSummaryView;
  // The list's buttons and panel or the summary's, for the view shown.
  void ShowViewWidgets();
  void BuildMenus(QMenu* file, QMenu* view);
  void BuildListInputMenus(QMenu* file);
  void BuildEditMenus();
  // Start modes 102 and 103: the chooser, then the file; none chosen closes
  // the window.
  void StartFromListFile();
  // The list shown again after a read, with its end message.
  void AfterListRead(const std::string& said);
  void BuildSearchMenus();
  void BuildNavigationMenus(QMenu* view);
  // The keys of the list (FormKeyDown, FormKeyUp, dgSuma1KeyPress): Enter,
  // Esc, Space, Ctrl+D, Ctrl+C and the Shift and Ctrl labels; true when the
  // key was taken.
  bool NavigationKey(QEvent* event);
  // The horse in the cursor row after the cursor status is refreshed.
  TXuma* CursorHorse();
  int ItemAtColumn(int column) const;
  // The check list (0 sires, 1 owners, 2 breeders) command 0 register,
  // 1 remove, 2 change type for the name at the place.
  void CheckListItemClick(int list, int command, int place);
  void OpenRaceHistory(bool markedOnly, int kind);
  void AfterDelete();
  void AfterMarks();
  // The grid's mouse press (title sorts, item-0 column marks, drag start)
  // and its drags and drops; true when the event was taken.
  bool GridMouseEvent(QEvent* event);
  bool DropEvent(QEvent* event);
  void SetKeys();
  void BuildWorkMenus();
  // A run's hourglass and the grid's busy flag; off redraws the grid.
  void WorkBusy(bool on);
  void BuildNewSearchMenus();
  // A scan's busy state: the window disabled and the hourglass.
  SumaBusy ScanBusy();
  // ---- the check lists (suma_window_check_lists.cpp) ----
  void BuildCheckListMenus();
  void BuildJvDataMenus(QMenu* file);
  // The check-horse type menu below "マーク"; `chosen` gets the type.
  void PopCheckTypeMenu(std::function<void(int type)> chosen);
  void pmEntryCheckUmaClick();
  void pmSetCUTypeClick(int type);
  void pmDelCheckUmaClick();
  void mmSetCUTypeAllClick();
  void mmSetCUTypeAllSClick(int type);
  void mmSetCUTypeMarkClick();
  void mmSetCUTypeMarkSClick(int type);
  void mmDelCUmaAllClick();
  void mmDelCUmaMarkClick();
  void mmMarkCheckUmaTClick();
  void mmMarkCUTypeSClick(int type);
  // Tag 0 all horses, 1 the marked ones.
  void mmSetCkTypeAllClick(int tag);
  void mmDelCkAllClick(int tag);
  void mmSetCOTypeAllClick(int tag);
  void mmDelCOAllClick(int tag);
  void mmSetCBTypeAllClick(int tag);
  void mmDelCBAllClick(int tag);
  // ---- display settings and user tabs (suma_window_layout.cpp) ----
  void BuildLayoutControls(QLayout* tools);
  void BuildLayoutMenus(QMenu* view);
  void BuildCopyItemOrderMenu(QMenu* popup);
  void OnListRefresh(int code, intptr_t param);
  void StoreUserLayouts();
  // The user tab shown, 0..7, or -1 on a built-in tab.
  int UserTab() const;
  QComboBox* dosuType_ = nullptr;
  std::array<bool, 8> layoutChanged_{};
  std::vector<QAction*> copyItems_;
  int gridUnit_ = 1;
  // ---- end of display settings and user tabs ----
  void PlaceMessagePanel();
  // The model read again; the cursor stays on its row.
  void ResetModel();
  // A list opened by relation shown, with its close question set by its size.
  void ShowRelationList();
  template <class Job>
  auto WithWait(Job&& job);

  SumaList list_;
  FlagString flags_;  // WindowFlag while the window is open
  std::vector<SumaColumn> columns_;
  std::array<std::string, 8> layouts_;
  SumaModel* model_;
  SumaGridDelegate* delegate_ = nullptr;
  SumaLowerView* lower_ = nullptr;
  QAction* lowerItem_ = nullptr;
  QToolButton* lowerButton_ = nullptr;
  QToolButton* textOut_ = nullptr;  // spbTextOut "出力"
  QAction* textOutItem_ = nullptr;  // mnTextOut
  QMenu* selUdTab_ = nullptr;       // pmSumaSelUdTab
  int selUdTabTag_ = 0;
  // The output dialog's entries chosen last in this window.
  int lastOutFormat_ = 0;
  int lastOutScope_ = 0;
  QTabBar* tabs_;
  QStackedWidget* stack_;
  QTableView* grid_;
  FrozenColumns* frozen_ = nullptr;
  QLabel *empty_, *message_;
  std::array<QLabel*, 3> status_{};
  QTimer* messageTimer_;
  QToolButton *searchButton_, *tallyButton_, *historyButton_, *fixLeft_, *itemSetting_;
  // The new-scan buttons of start mode 0.
  QToolButton *readData_, *readList_;
  QCheckBox* addLoad_;
  QMenu *edit_, *search_, *tools_;
  std::vector<QAction*> loadItems_, markItems_;
  std::vector<QAction*> workKindItems_;
  QMenu* popup_ = nullptr;  // pmSuma
  TSearchData searchData_;
  QToolButton *searchBack_ = nullptr, *searchNext_ = nullptr;
  std::vector<QAction*> searchSteps_;
  QToolButton *nextMark_ = nullptr, *backMark_ = nullptr, *clearMarks_ = nullptr;
  QLabel* markLabel_ = nullptr;  // "マーク" (lbMark): the type menu opens below it
  QPoint pressAt_;
  int clickCol_ = 0;
  bool dragArmed_ = false;
  bool newScanButtons_ = false;
  double basePointSize_ = 9;
  SumaSummaryView* summary_ = nullptr;
  QToolButton* listButton_ = nullptr;
  bool summaryShown_ = false;
  std::string titleLine_;
  QLabel* title_ = nullptr;
};

// Puts the horse search window behind SendToSumaReq, SendListToSumaReq and
// DispSumaModeReq, and its main menu commands: "馬データ検索" (start mode 0),
// "馬名リストファイルで一覧" (start mode 103)
// and the preset searches (start mode 99).
void RegisterHorseSearchScreens(ScreenRegistry& registry);
// The requests that open it by relation: DispSumaSiblingsReq,
// DispBrotherListReq, DispUmaBrothersReq, DispOffspringOfBreedingReq,
// DispSumaOfPersonReq and DispSumaFromListReq.
void RegisterHorseRelationScreens(ScreenRegistry& registry);
// A new horse search window in the owner's workspace, at the child windows'
// place and size (not shown yet).
TfmSuma* NewSumaWindow(const OpenContext& ctx);

}  // namespace zelq
