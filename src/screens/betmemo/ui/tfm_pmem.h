#pragma once
// The bet memo window "買い目" (TfmPmem, form "fmPmem"): the grid of the
// race's tickets, the result header and panel, the composite odds and the
// balance, all as its BetMemo gives them. The memo is loaded when the window
// opens and written back when it is destroyed.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/betmemo/bet_memo.h"
#include "screens/betmemo/bet_memo_panels.h"

class QGridLayout;
class QLabel;
class QMenu;
class QTableWidget;
class QToolButton;
class QWidget;

namespace zelq {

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
  // Every panel and the grid drawn again as the model stands.
  void Redraw();
  void FunctionKeyPressed(int code);
  // "閉じる": an empty memo of a race with a result is deleted only after the
  // question; then the window closes.
  void spbCloseClick();
  void mmNoSaveCloseClick();
  void mmDeleteDataClick();
  // The odds window's "買い目転送": its vote lines become tickets.
  bool AcceptOddsVotes(const std::vector<std::string>& lines);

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildPanels(QWidget* body);
  void ShowPanels();
  void ApplyColumns();
  void SayNotBuilt(const std::string& what);
  // FormDestroy once: the window's size kept, the memo saved unless NoSave.
  void Finish();

  BetMemo memo_;
  QTableWidget* dgPmem_ = nullptr;
  QLabel* plStbPmem0_ = nullptr;
  QLabel* plStbPmem1_ = nullptr;
  QWidget* plResult_ = nullptr;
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
  bool destroyed_ = false;
};

// The open memo of a race, found by its caption's prefix; null when none.
TfmPmem* FindBetMemo(std::string_view raceKey);
// Closes every open memo of the race (kind 0 only); true when one closed.
bool CloseBetMemoWindowsOf(int kind, std::string_view raceKey);

void RegisterBetMemoScreens(ScreenRegistry& registry);

}  // namespace zelq
