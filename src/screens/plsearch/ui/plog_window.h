#pragma once
// The race profit-and-loss search "レース収支検索": TfmPlog shows what its
// PlogScreen reads (the bet-type buttons, the race-limit panel, the totals
// and the grid of one row per race) and hands the user's actions back.

#include <array>
#include <string>
#include <vector>

#include "app/ui/screen_window.h"
#include "bets/plsearch/plog_cells.h"
#include "bets/plsearch/plog_screen.h"
#include "foundation/refresh.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QToolButton;
class QWidget;

namespace zelq {

class GridModel;
class ScreenRegistry;
class WaitSession;

class TfmPlog : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmPlog(QWidget* parent = nullptr);
  ~TfmPlog() override;

  PlogScreen& screen() { return screen_; }
  // A list of races (race keys, or dates followed by keys).
  void OpenRaces(WindowHistory::NodeId parent, const std::vector<std::string>& races);
  // A period; absent dates are asked for. False (the window closes) when
  // nothing was loaded.
  bool OpenPeriod(WindowHistory::NodeId parent, std::string from, std::string to);
  // "期間変更": the period dialog on the rows' first and last dates.
  void ChangePeriod();
  // "有効データを別画面で一覧".
  void mmDispGenteiClick();
  // F8 "出力": the output menu; "データがありません" without rows.
  void ShowOutputMenu();
  // F7: "的中最高配当".
  void mmDispHighScoreClick();
  // Shift+F8: the totals text to the clipboard.
  void CopySummary();
  // "単勝購入馬をレース検索で一覧する" / "複勝…": the race list of the horses.
  void ListBoughtHorses(bool place);
  QMenu* outputMenu() const { return outMenu_; }
  void SetTypeChoice(int choice);
  void SetLimitEnabled(bool on);
  // A double click on a data cell (0-based grid row).
  void OpenCell(int row, int column);
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return dgPlog1_; }
  bool gridShown() const;
  QLabel* totalLabel(const std::string& caption) const;
  QToolButton* typeButton(int choice) const { return typeButtons_[static_cast<size_t>(choice)]; }
  QPushButton* periodButton() const { return spbPeriod_; }
  QWidget* limitPanel() const { return pnlGentei_; }
  const TPlogData* RowAt(int gridRow) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool CanCloseScreen() override;

 private:
  // Joins the window history under `parent`, at the default child place.
  void Begin(WindowHistory::NodeId parent);
  void BuildMenus(QWidget* body);
  void BuildTools(QWidget* body);
  void BuildLimitPanel(QWidget* body);
  void BuildTotals(QWidget* body);
  void ReadLimit();
  void ShowRows();
  void Retotal();
  void ApplyLayout();
  void SetKeys();
  void BuildOutputMenu();
  void ChooseFilterMark();
  void AreaChanged();
  template <class Job>
  void WithWait(Job&& job);

  PlogScreen screen_;
  PlogGrid cells_{screen_};
  GridModel* model_ = nullptr;
  QStackedWidget* stack_ = nullptr;
  QTableView* dgPlog1_ = nullptr;
  QLabel* empty_ = nullptr;
  std::array<QToolButton*, 9> typeButtons_{};
  QPushButton* spbPeriod_ = nullptr;
  QPushButton* spbOut_ = nullptr;
  QMenu* outMenu_ = nullptr;
  QToolButton* spbGentei_ = nullptr;
  QComboBox* cbxArea_ = nullptr;
  QLabel* border_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QAction* mmGentei_ = nullptr;
  std::vector<std::pair<std::string, QLabel*>> totals_;
  // The race-limit panel.
  QWidget* pnlGentei_ = nullptr;
  std::array<QToolButton*, 4> surface_{};
  QCheckBox* ckbKyori_ = nullptr;
  QSpinBox* edKyori_ = nullptr;
  QSpinBox* edKyoriRange_ = nullptr;
  QCheckBox* ckbPlace_ = nullptr;
  QComboBox* cbxPlace_ = nullptr;
  QCheckBox* ckbTosu_ = nullptr;
  QSpinBox* edTosuLow_ = nullptr;
  QSpinBox* edTosuHigh_ = nullptr;
  std::array<QToolButton*, 4> going_{};
  QCheckBox* ckbClass_ = nullptr;
  QComboBox* cbxClass_ = nullptr;
  QComboBox* cbxClassMode_ = nullptr;
  QComboBox* cbxHandicap_ = nullptr;
  QComboBox* cbxFillies_ = nullptr;
  QComboBox* cbxRMarkT_ = nullptr;
  QPushButton* spbRMark_ = nullptr;
  bool reading_ = false;
  int scale_ = 100;
};

// DispPlogPeriodReq, OpenPlogRacesReq and the main menu's
// "期間指定レース収支検索".
void RegisterPlogScreens(ScreenRegistry& registry);

}  // namespace zelq
