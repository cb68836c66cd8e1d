#pragma once
// The bet memo window "買い目" (TfmPmem, form "fmPmem"): the grid of the
// race's tickets, the result header and panel, the composite odds and the
// balance, all as its BetMemo gives them. The memo is loaded when the window
// opens and written back when it is destroyed.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_odds.h"
#include "screens/betmemo/bet_memo_panels.h"

class QAction;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;
class QSplitter;
class QTableWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace zelq {

class RaceCard;
class ScreenRegistry;

class TfmPmem : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmPmem(QWidget* parent = nullptr);
  ~TfmPmem() override;

  BetMemo& memo() { return memo_; }
  // Opens the race under `parent`; false when the user declined to create
  // its memo (the window is closing then).
  bool OpenRace(const PmemOpenParams& params, WindowHistory::NodeId parent);

  // The model's refresh chain, then every panel and the grid redrawn.
  void RefreshTickets();
  void RefreshAll();
  // The race's stored line read again (another screen wrote it).
  void ReloadStored();
  // Closed: the memo was written (or dropped) and the window is going.
  bool Finished() const { return destroyed_; }
  // Every panel and the grid drawn again as the model stands.
  void Redraw();
  void FunctionKeyPressed(int code);
  // "閉じる": an empty memo of a race with a result is deleted only after the
  // question; then the window closes.
  void spbCloseClick();
  void mmNoSaveCloseClick();
  void mmDeleteDataClick();
  // "買い目の置換" (Ctrl+R) and "買い目一括置換(&R)": the replace dialog over
  // an area group; "選択行を置換する" over the selected rows.
  void mmFRepClick();
  // "結果入力(F4)", "結果の入力(&R)" and a double click on the result panel:
  // the result entry dialog (in box `startBox`, 0 the first), then the
  // tickets judged again.
  void spbEntResClick(int startBox);
  void pmRangeReplaceClick();
  // The odds window's "買い目テンプレートへ": a new ticket entered in the
  // bet entry dialog with the grid preset "@AT" + `text`.
  void StartTemplateInput(const std::string& text);
  // "この一括購入目の内容を確認する(&V)" and "詳細": the combination list of
  // the current row's ticket (nothing on a row without one).
  void pmDispFocusDataClick();
  // "編集" of the multi-ticket strip (and a double click on its note): the
  // current row edited line by line, as F2 does.
  void spbEditFocusDataClick();
  // A title click on column 5 while it shows one item: that item's choice
  // drops down.
  void PopupRightItems();

  // ---- Following the race (bet_memo_window_links.cpp) ----
  // Who opened the memo: the race card (null from the other openers) and
  // the opener's window (the results window for opener kind 2).
  void SetOpener(RaceCard* card, QWidget* owner);
  void spbReadOddsClick();              // F5 "ｵｯｽﾞ読"
  void pmChangeOddsClick(int source);   // the odds-source menu (Shift+F4)
  void pmDownloadJvRtdClick(int kind);  // "JV速報データのダウンロード"
  void mmDispOddsClick();               // F10 "オッズ"
  void mmZosaClick();                   // Shift+F9, Shift+W
  void mmInputCommentClick();           // Shift+F5
  void mmInputYosanClick();             // Shift+F10
  void plRMarkClick(int number);        // race-mark panels 1-3
  // The result panel's switch ("結果データ表示(&R)"), as the settings hold
  // it at opening; AlignRight and RestoreSize by their options.
  void spbDispResultClick();
  void SyncResultButton();
  void AlignRight();
  void RestoreSize();
  // ---- Layout (bet_memo_window_layout.cpp) ----
  // The texts beside the grid at the enlargement percent, the rate panel
  // below the grid or ("[→]" down) beside the result panel, the columns
  // and panels drawn again and, unless the size is kept, the width the
  // grid and the panels need.
  void ApplyLayout();
  void spbExtendClick();  // "[→]" / "[←]"
  // The window's activation: a window lost off the client area comes back,
  // the rate panel keeps a height that shows it; then the keys and the
  // history node.
  void FormActivate();
  int scalePercent() const { return scalePercent_; }
  QWidget* ratePanel() const { return plKitai_; }
  QToolButton* extendButton() const { return spbExtend_; }
  QSplitter* splitter() const { return spltPanel1_; }
  QLineEdit* commentEdit() const;
  QToolButton* raceMarkPanel(int number) const;
  QLabel* multiDetailLabel() const;
  // ---- Tickets from outside (bet_memo_window_imports.cpp) ----
  // A file's bet text (`kind` 0), bet CSV (1) or telephone votes (2).
  void ReadImportFile(int kind);
  void mmReadClipClick();  // Ctrl+V
  void ReadWarsFile(const std::string& name);
  void mmReadWarsClipClick();
  // The ZOSA screen's race line and the odds window's marked combinations,
  // each through the choice "買い目取り込み選択".
  bool AcceptWarsLines(const std::vector<std::string>& lines);
  bool AcceptOddsMarks(const std::vector<std::string>& lines);
  // ---- Outputs (bet_memo_window_outputs.cpp) ----
  // Output `kind` (PmemOutputKind) with its menu tag (destination x 100 +
  // filter).
  void OutputTickets(int kind, int tag);
  // "IPAT投票": tag 0 all, 1 the row-marked, 2 the selected rows.
  void pmOutIpatClick(int tag);
  QMenu* outputMenu() const;

  std::string GetRaceId() const override { return memo_.RaceId(); }
  std::string GetRaceTitle() const override { return memo_.Caption(); }
  void OnRefresh(int code, intptr_t param) override;

  QTableWidget* grid() const { return dgPmem_; }
  QLabel* statusLabel() const { return plStbPmem0_; }
  QLabel* memoLabel() const { return plStbPmem1_; }
  QLabel* chakuLabel() const { return lbChaku_; }
  QLabel* paySumLabel() const { return lbPaySum_; }
  QLabel* payBackLabel() const { return lbPayBack_; }
  // The result panel's labels: bet type row, label index (0-based).
  QLabel* combinationLabel(int row, int index) const;
  QLabel* payoutLabel(int row, int index) const;
  QMenu* popup() const { return pmPmem_; }
  QMenuBar* menuBar() const { return mmPmem_; }
  QMenu* markMenu() const { return mmMark_; }
  QMenu* sortMenu() const { return mmSort_; }
  QLineEdit* inputLine() const { return edFocusInput_; }
  QWidget* inputPanel() const { return plInput_; }

  // The grid's current ticket index (the add row is the ticket count;
  // outside the rows 0); CurCol follows the grid's column.
  int CurrentTicketIndex();
  void SelectTicketCell(int col, int index, bool focus = true);
  // The input of EditCol on EditRow: the typed line or the entry dialog.
  void BeginInput(const std::string& text);
  void EndInput(int index);
  // The typed line's Enter with its text.
  void InputLineEnter();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanels(QWidget* body);
  void BuildLayoutParts();
  // The rate panel below the grid (in the splitter) or in the side column.
  void PlaceRatePanel(bool beside);
  void SetRatePanelHeight(int height);
  // The rate panel between its least height and its rows' height + 4, else
  // its rows' height.
  void KeepRatePanelHeight();
  // What the grid, the panels and the tool bar need side by side.
  int NeededWidth() const;
  void BuildInputPanel(QWidget* body, QHBoxLayout* tools);
  void BuildMenus(QWidget* body);
  void BuildPopup();
  // Fills an area submenu with one item per area when it opens.
  void FillAreaMenu(QMenu* menu, const std::function<void(int area)>& act);
  QMenu* AddSortItems(QMenu* menu, const std::vector<int>& codes,
                      const std::function<void(int)>& act);
  bool GridKeyDown(QKeyEvent* k);
  bool GridMouse(QMouseEvent* e);
  bool InputLineKey(QKeyEvent* k);
  // The selection's rows and its left column; top 0 when none.
  void SelectionRows(int* top, int* bottom, int* left) const;
  bool HasRange() const;
  // A row command, then the grid redrawn (and the model refreshed).
  void Act(const std::function<void()>& command);
  void ShowMarkPicker();
  void PickMarkForRows(const std::vector<int>& indexes);
  void MarkOddsAsked(int kind);
  void ShowPanels();
  void ApplyColumns();
  // FormDestroy once: the window's size kept, the memo saved unless NoSave.
  void Finish();
  // The odds, link, output and side-piece commands, their menus, keys and
  // widgets (bet_memo_window_links.cpp, bet_memo_window_outputs.cpp).
  struct LinkParts;
  void BuildLinkParts(QWidget* body, QHBoxLayout* tools);
  void BuildOutputParts(QHBoxLayout* tools);
  void BuildImportParts();
  bool ImportDropEvent(QEvent* event);
  void ShowSideParts();
  bool LinkKeyPressed(int code);
  bool LinkShortcut(QKeyEvent* k);
  bool LinkEvent(QObject* watched, QEvent* event);
  bool CommentKey(QKeyEvent* k);
  bool OutputKeyPressed(int code);
  PmemOddsHooks OddsHooks();
  LinkParts* links_ = nullptr;

  BetMemo memo_;
  QTableWidget* dgPmem_ = nullptr;
  QLabel* plStbPmem0_ = nullptr;
  QLabel* plStbPmem1_ = nullptr;
  QWidget* plResult_ = nullptr;
  QWidget* body_ = nullptr;  // everything below the menu bar
  QSplitter* spltPanel1_ = nullptr;
  QScrollArea* sbSide_ = nullptr;
  QVBoxLayout* sideColumn_ = nullptr;
  QWidget* plKitai_ = nullptr;
  QToolButton* spbExtend_ = nullptr;
  int scalePercent_ = 100;
  // The point size of the texts beside the grid at 100 % (0: not laid out yet).
  int formFontSize_ = 0;
  int gridCharWidth_ = 0;  // the table size's character unit
  QWidget* plDef_ = nullptr;
  QLabel *lbChakuType_ = nullptr, *lbChaku_ = nullptr, *lbNinki_ = nullptr, *lbTime_ = nullptr;
  QLabel *lb3F_ = nullptr, *lb4F_ = nullptr;
  std::array<std::vector<std::pair<QLabel*, QLabel*>>, kPayRows> payLabels_;
  std::array<QLabel*, kPayRows> payNames_{};
  std::array<QLabel*, 12> lbKitai_{};
  std::array<QLabel*, 13> lbKingaku_{};
  QLabel *lbKitaiM_ = nullptr, *lbKitaiZ_ = nullptr, *lbKitaiX_ = nullptr, *lbKitaiW_ = nullptr,
         *lbKitaiT_ = nullptr;
  QWidget* plShushi_ = nullptr;
  QLabel *lbPaySum_ = nullptr, *lbHarai_ = nullptr, *lbPayBack_ = nullptr, *lbShushi_ = nullptr,
         *lbShushiN_ = nullptr, *lbKaishuRate_ = nullptr;
  std::array<QLabel*, 12> lbShushiArea_{};
  QMenu* pmPmem_ = nullptr;
  QMenuBar* mmPmem_ = nullptr;
  QMenu *mmMark_ = nullptr, *mmSort_ = nullptr, *pmInputMark_ = nullptr;
  QAction* mmTypedInput_ = nullptr;
  std::vector<QAction*> rangeItems_, rowItems_;
  QWidget* plInput_ = nullptr;
  QLabel* lbInputTitle_ = nullptr;
  QLineEdit* edFocusInput_ = nullptr;
  bool destroyed_ = false;
};

// The open memo of a race, found by its caption's prefix; null when none.
TfmPmem* FindBetMemo(std::string_view raceKey);
// The open memo of a race, found by its race key; null when none.
TfmPmem* OpenBetMemoOf(std::string_view raceKey);
// The BetMemoCloser of bets/bet_memo_windows.h: closes, saves or reloads
// the open memo of the race; true when one was open.
bool CloseBetMemoWindowsOf(int kind, std::string_view raceKey);

void RegisterBetMemoScreens(ScreenRegistry& registry);

// The bet entry dialog "買い目入力" as the memo opens it for the input of
// EditCol on EditRow (with `text`), installed by the dialog's registration;
// until then the memo says that the dialog is not built.
using BetEntryOpener = std::function<void(TfmPmem& memo, const std::string& text)>;
void SetBetEntryOpener(BetEntryOpener opener);
// Installs the dialog (bets/ui/tfm_ent_focus.h) as the opener.
void InstallBetEntryDialog();

}  // namespace zelq
