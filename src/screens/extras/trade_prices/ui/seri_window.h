#pragma once
// The market trade-price list "市場取引価格一覧": TfmSeri shows what its
// SeriList holds (the panel of its mode, the filters, the tabs and the grid
// of trades) and hands the user's actions back to it. It opens by sale year,
// by one sale picked in "取引市場選択", or by a range of generations.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/extras/trade_prices/seri_list.h"
#include "screens/lists/ui/list_cell_grid.h"

class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace zelq {

// The earliest year the sale panel's "前年" goes back to.
inline constexpr int kSeriFirstSaleYear = 1997;

class ScreenRegistry;
class GridModel;

class TfmSeri : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmSeri(QWidget* parent = nullptr);
  ~TfmSeri() override;

  SeriList& list() { return list_; }

  // The three entry points; the opener set the parent node.
  void OpenByYear(WindowHistory::NodeId parent);
  void OpenByMarket(WindowHistory::NodeId parent);
  void OpenByGeneration(WindowHistory::NodeId parent);

  // The year combo's year loaded (year mode).
  void LoadSelectedYear();
  // One sale's trades (market mode), the caption of the sale panel first.
  void LoadMarket(int year, const std::string& code);
  // "他取引市場": the picker, then the chosen sale.
  void spbOtherSaleClick();
  // The data presence check; true when it downloaded.
  bool CheckSaleData();
  // The registration window over the market prices; true when it ran.
  bool DownloadSaleData();
  // The rows filtered again, and the grid shown or hidden.
  void ApplyFilter();
  // A header pressed.
  void SortByColumn(int id);
  void ChangeTab(int tab);
  void ApplyLayout();

  void OnRefresh(int code, intptr_t param) override;

  // ---- commands ----
  // pmSeri for the current cell; nullptr without a row.
  QMenu* BuildPopup();
  // pmTextOut, the output menu (F8).
  QMenu* OutputMenu();
  // pmTextOutImageClick: tag 0 CSV, 1 HTML.
  void TextOut(bool html);
  // A double click or Enter on the current cell (dgSeriDblClick).
  void OpenCurrent();
  void spbScanSankuNameClick();
  void mmSumaClick();
  void mmLoadAllDataClick();
  void mmLoadByAgeClick();
  void mmRestructDataClick();
  int CurrentGridRow() const;
  int CurrentColumn() const;

  QTableView* grid() const { return dgSeri_; }
  QLabel* emptyText() const { return empty_; }
  QTabBar* tabs() const { return tcSeri_; }
  QLabel* priceLabel() const { return lbPriceRange_; }
  QLabel* saleLabel() const { return lbSaleName_; }
  QLabel* ageLabel() const { return lbAgeRange_; }
  QComboBox* yearCombo() const { return cbxYear_; }
  QLabel* selectionStatus() const { return plStbSeri0_; }
  QLabel* sortStatus() const { return plStbSeri1_; }
  QPushButton* ageButton(int age) const { return spbAge_[age]; }
  bool gridShown() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildGuide(QWidget* guide);
  void BuildPanels(QWidget* top);
  void BuildMenus(QMenuBar* bar);
  void Start(WindowHistory::NodeId parent, int mode, const char8_t* caption);
  void SetKeys();
  void DoFunctionKey(int code);
  void Refresh();
  void UpdateStatusTexts();
  void UpdateSaleButtons();
  void FitCommentColumns();
  void SetPriceRange();
  void SetAgeRange();
  void LoadAgeRange();
  void SaveFlags();
  void ReloadForMode();
  SeriCellOptions CellOptions() const;

  SeriList list_;
  SeriGrid grid_{list_};
  GridModel* model_ = nullptr;
  QWidget* top_ = nullptr;
  QWidget* plSelYear_ = nullptr;
  QWidget* plSelSale_ = nullptr;
  QWidget* plSelAge_ = nullptr;
  QComboBox* cbxYear_ = nullptr;
  QLabel* lbSaleName_ = nullptr;
  QPushButton* spbBackYearSale_ = nullptr;
  QPushButton* spbNextYearSale_ = nullptr;
  QLabel* lbAgeRange_ = nullptr;
  QLabel* lbPriceRange_ = nullptr;
  QPushButton* spbAge_[3] = {nullptr, nullptr, nullptr};
  QTabBar* tcSeri_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QTableView* dgSeri_ = nullptr;
  QLabel* empty_ = nullptr;
  QLabel* plStbSeri0_ = nullptr;
  QLabel* plStbSeri1_ = nullptr;
  QAction* mmDispManPrice_ = nullptr;
  QAction* mmUseStripe_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QAction* mmLoadAllData_ = nullptr;
  QAction* mmLoadByAge_ = nullptr;
  QAction* mmTextOut_ = nullptr;
  QAction* mmScanSankuName_ = nullptr;
  QAction* mmSuma_ = nullptr;
  QPushButton* spbScanSankuName_ = nullptr;
  bool csvTitle_ = true;
  int pressedRow_ = -1;
  CellDragStart drag_;
  QAction* pmOutCsvTitle_ = nullptr;  // the grid row of the last press (0 the header)
  int scale_ = 100;
};

// The main window's "市場取引価格一覧(年別)", "市場取引価格一覧(市場別)" (its tool
// bar's "市場取引馬") and "市場取引価格一覧(年齢範囲別)".
void RegisterSeriScreens(ScreenRegistry& registry);

}  // namespace zelq
