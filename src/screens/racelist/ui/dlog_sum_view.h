#pragma once
// The race list window's summary view: the guide with the period, the
// aggregation filters and "最少レース機会数", the kind menus with "↑" and "↓",
// the quick sub-condition, and the groups of the kind on show in the summary
// grid dgDlog3 under the summary tabs tcDlogS (one group per row, one
// summary item per column as the chosen tab lays them out). The groups come
// from the window's SumEngine.

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "app/open_requests.h"
#include "foundation/flag_string.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_grid_cells.h"
#include "screens/racelist/dlog_sum_kind_menus.h"
#include "screens/racelist/dlog_sum_loaded.h"

class QAction;
class QButtonGroup;
class QMenuBar;
class QTabBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace zelq {

class FrozenColumns;

class DlogSumView : public QWidget, public SumWordHost {
  Q_OBJECT

 public:
  // `context` gives the window's history node for the screens a double
  // click opens; `showList` shows the list again (Esc).
  DlogSumView(std::function<OpenContext()> context, std::function<void()> showList, QWidget* parent = nullptr);

  SumEngine& engine() { return engine_; }
  // The index, work data and word list the loaded-data and word kinds read.
  SumLoadedData& loaded() { return loaded_; }
  // Brings `loaded()` up to date before every build (the window's work data).
  std::function<void(SumLoadedData&)> syncLoaded;
  // "[設定] 集計文字列リストの指定" (dlog_sum_words.cpp): the word list in
  // the string editor; a save rebuilds a word kind on show.
  bool EditSumWordList() override;
  void pmEditSumWordClick();
  void Say(std::string_view message) override;
  // Builds and shows kind 1-155 over `rows`; kind 0 only keeps the grid
  // position of the kind being left.
  void ShowSumKind(int kind, const std::vector<OS_UD>& rows);
  // The kind again after a change of filters, period or count.
  void RefreshSumKind();
  QTableWidget* grid() const { return grid_; }
  // What the grid's cells read (dlog_sum_grid_cells.h): the cell of grid row r
  // >= 1 is SumGroupCell(gridData(), column, r, false).
  const SumGridData& gridData() const { return gridData_; }
  // The grid again after a change of the window's switches (stripes, fonts).
  void RefreshGridLook();
  // The summary item of each grid column.
  const std::vector<int>& columnItems() const { return items_; }

  // The text a drag from cell (row, col) carries: the group's name, for the
  // kinds whose names may be dragged out; nullptr for no drag.
  QMimeData* DragData(int row, int col) const;

  // A kind picked from a kind menu; by default the kind is shown here. The
  // window sets it to show the summary view as well.
  std::function<void(int)> onPickKind;
  // The kind menus of the selection bar ("全項目▼" the full menu).
  QMenu* kindMenu(SumMenu menu) const { return kindMenus_[static_cast<size_t>(menu)]; }
  // "項目別集計" (F3): the full menu at the kind panel.
  void PopupFullMenu();

  // The summary tabs (dlog_sum_tabs.cpp): 0-3 fixed, 4-11 "★１".."★８".
  QTabBar* tabs() const { return tabs_; }
  int SumTab() const;
  // The user tab (0..7) chosen, -1 on a fixed tab.
  int UserSumTab() const;
  const std::string& layout(int n) const { return layouts_[static_cast<size_t>(n)]; }
  void BuildSumColumns();
  void LayoutSumGrid();
  void tcDlogSChange();
  void ShowSumTabTitles();
  // "★項目設定" and the layout commands of the grid's context menu.
  void spbSumSetDispItemClick();
  void pmResetItemOrderClick();
  void pmCopyItemOrderClick(int n);
  // "この★タブの名前を変更する" of a user summary tab.
  void pmChangeSumTabTitleClick();
  // The group-name commands (tag 0 all, 1 up to the cursor, 2 from it).
  void pmClipAllTitlesClick(int tag);
  void pmListUpperTitlesClick(int tag);
  QMenu* gridPopup() const { return gridPopup_; }
  // The grid pop-up shaped by the selection and the kind on show
  // (dlog_sum_popup.cpp); AttachPopupRules adds "この項目を非表示にする" and
  // connects it once every item of the pop-up is in.
  void AttachPopupRules();
  void pmDlogSPopup();
  // "この項目を非表示にする": the pop-up column's item hidden on a user tab.
  void pmUnvisibleThisClick();
  // The grid row (a group index) where the pop-up was last opened; -1 over
  // no row.
  int popupRow() const { return popupRow_; }
  int popupColumn() const { return popupColumn_; }
  // Called when the chosen tab changes ("★項目設定" follows it).
  std::function<void()> onSumTabChanged;
  // Called when an option changed what the list grids or the totals show.
  std::function<void()> onWindowOptionsChanged;

  // The window's switches ([DLOG] WindowFlag): the options menu
  // "この画面の設定(&C)" (dlog_sum_options.cpp) is added to `bar`, the chosen
  // tab and the user layouts are taken from the settings.
  void AttachWindow(QMenuBar* bar, FlagString* flags);
  // The chosen tab into the window's flags and the changed layouts into the settings.
  void SaveSettings(FlagString& flags) const;
  // "前集計" (Shift+F5, "↑") and "次集計" (Shift+F6, "↓").
  void spbBackSumTypeClick();
  void spbNextSumTypeClick();
  // The sub-condition menu pmSubCond at the panel's lower right corner.
  void spbSelSubCondClick();
  void pmSelSubCondClick(int code);
  QMenu* subCondMenu() const { return subCondMenu_; }
  // The options' handlers.
  void mmUseJisokuClick();
  void mmSetPCIRangeClick();
  void mmAddFukashoClick();
  void mmUseRTousuClick();
  // "表裏開催の判定基準": false the meetings of the race's day, true the
  // scheduled days of its meeting.
  void mmCheckPlacePos0Click(bool byPlan);
  // Takes the aggregation options from the window's flags.
  void ReadWindowOptions();

  // Handlers.
  void spbEnterOddsRangeClick();
  void spbEnterPriceRangeClick();
  void dgDlog3DblClick(int row, int col);
  // The matched-horses window of the group `text` of a horse-data kind
  // (dlog_sum_matched.cpp); without horse data the grid gives way to
  // "馬データを読み込んで下さい".
  void OpenMatchedHorses(const std::string& text);
  void TitleClick(int col);
  void btnShukeiExecClick();
  void edRaceCountDialog();
  // Kind 3 (dlog_sum_horse_item.cpp): "起走レースを反映する" and "馬データ表示項目"
  // (0 "無し", 1 "現馬主", 2 "現調教師", 3 "父").
  void cbUseStartRaceClick(bool on);
  void rgDispUdItemClick(int item);
  int dispUdItem() const;
  // The index guide panel (dlog_sum_index_item.cpp): the toggles "指数" (0),
  // "順位" (1), "指数1位" (2), their "変", "任意範囲指定" and the base
  // values' "変"; the range labels written again.
  void spbIndexRangeClick(int which);
  void spbSetIndexRangeClick();
  void spbSetRankRangeClick();
  void spbSetTopRangeClick();
  void spbEnterIndexRangeClick();
  void spbEntExIxSVClick();
  void spbEntExIxRVClick();
  void spbEntExIxOVClick();
  void ShowIndexRanges();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGuide();
  QWidget* BuildKindBar();
  QWidget* BuildKindButtons();
  void ShowKindButtons();
  void PickKind(int kind);
  void CheckKindItem(QMenu* menu);
  void ShowGroups();
  QWidget* BuildSumTabs();
  void BuildGridPopup();
  QWidget* BuildSubCond();
  // The previous-run track filter (dlog_sum_prev_track.cpp).
  QWidget* BuildPrevTrack();
  void ShowPrevTrack();
  void ShowPrevTrackState();
  void RefreshAfterTotals();
  void ShowFilterState();
  // The horse statistics under the grid (kind 3 only).
  void ShowHorseTotals();
  void ShowMessage(const std::string& text);
  // The grid data, font, character width and column widths of the groups on show.
  void FillGridData();
  void LayoutSumCells();
  // The horizontal scroll bar only where the columns do not fit.
  void FitSumScrollBar();
  QWidget* BuildHorseOptions();
  void ShowHorseOptions();
  // The work kinds (dlog_sum_work_item.cpp): "前後のスペースを削除する".
  QWidget* BuildWorkOptions();
  void ShowWorkOptions();
  void ckbTrimingClick(bool on);
  // The range kind (dlog_sum_index_item.cpp): the base values.
  QWidget* BuildIndexBaseRow();
  void ShowIndexBaseRow();
  void EditIndexBase(int which);
  // The index kinds: the range toggles "指数", "順位", "指数1位" and "任意範囲指定".
  QWidget* BuildIndexRanges();
  void EditIndexRange(int which);
  bool IndexDialogsLarge() const;
  QString HorseGroupName(const TDLDosu& g) const;

  SumEngine engine_;
  SumLoadedData loaded_;
  std::function<OpenContext()> context_;
  std::function<void()> showList_;
  std::vector<int> items_;
  QLabel* kindPanel_;
  QLabel* menuLabel_ = nullptr;
  QToolButton *backKind_ = nullptr, *nextKind_ = nullptr;
  QLabel* sortLabel_;
  QLabel* message_;
  QLabel* horseTotals_ = nullptr;
  QTableWidget* grid_;
  FrozenColumns* frozen_ = nullptr;
  SumGridData gridData_;
  int charWidth_ = 8;
  QRadioButton *allRange_, *someRange_;
  QLineEdit *start_, *end_, *raceCount_;
  QPushButton* exec_;
  QButtonGroup *track_, *sex_, *eastWest_, *mark_;
  QCheckBox *multi_, *foreign_, *noFilly_;
  QToolButton* subCond_;
  QWidget* prevTrackBox_ = nullptr;
  QLabel* prevTrackLabel_ = nullptr;
  QButtonGroup* prevTrack_ = nullptr;
  QMenu* subCondMenu_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QMenu* gridPopup_ = nullptr;
  std::vector<QAction*> copyItems_;
  std::array<std::string, 8> layouts_;
  std::array<bool, 8> layoutChanged_{};
  FlagString* flags_ = nullptr;
  // The group row last clicked, for the group-name commands.
  bool groupRowClicked_ = false;
  int popupRow_ = -1;
  int popupColumn_ = -1;
  QAction* unvisibleThis_ = nullptr;
  std::array<QMenu*, 6> kindMenus_{};
  QToolButton *oddsButton_ = nullptr, *rangeButton_ = nullptr;
  QComboBox* trend_ = nullptr;
  QCheckBox* useStartRace_ = nullptr;
  QCheckBox* trimWork_ = nullptr;
  QWidget* baseRow_ = nullptr;
  std::array<QLabel*, 3> baseLabels_{};
  QWidget* rangeRow_ = nullptr;
  std::array<QToolButton*, 3> rangeToggles_{};
  std::array<QLabel*, 3> rangeLabels_{};
  QPushButton* freeRange_ = nullptr;
  QWidget* dispUdBox_ = nullptr;
  QButtonGroup* dispUdItem_ = nullptr;
};

}  // namespace zelq
