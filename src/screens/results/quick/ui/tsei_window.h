#pragma once
// TfmTsei: the race card's result-and-payout window ("レース結果・払い戻し").
// It shows what the card hands over (its header, its runner rows in
// arrival order, a copy of its odds record with the result, the going and
// weather): the finishing order with the runners' data, the laps with
// their sums, every payout, the scratched horses and the data sources. It
// reads no stored record itself.

#include <vector>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "intake/odds/odds_record.h"
#include "screens/racecard/card/card_denma.h"
#include "store/o_ud.h"

class QCheckBox;
class QLabel;
class QTableWidget;

namespace zelq {

class LapStripView;

class TfmTsei : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmTsei(QWidget* parent = nullptr);
  ~TfmTsei() override;

  // ---- set by the card before ShowResult ----
  WindowHistory::NodeId parentNode = 0;
  Denma header;
  std::vector<O_UD> rows;  // rows[r - 1]: the runner of arrival row r (horse 0: none)
  TOddsData odds;
  int going = 0, weather = 0;

  // Fills everything and joins the window history under the card's node.
  void ShowResult();
  // Fonts, columns, rows and size.
  void LayoutGrid();
  // Layout (0x200, 0x20B) and the marks and check lists (0x201-0x203).
  void OnRefresh(int code, intptr_t param) override;

  QTableWidget* grid() const { return grid_; }
  QLabel* payout(int pool) const { return payouts_[static_cast<size_t>(pool)]; }
  QLabel* sourceText() const { return source_; }
  QLabel* scratchedText() const { return scratched_; }
  QLabel* passText() const { return pass_; }
  QLabel* lastText() const { return last_; }
  // Developer mode: the standard time asked for and stored; the formatted
  // text written to a file; the race's stored records shown.
  void StandardTimeCommand();
  void WriteText();
  void ShowRaceRecords();
  int standardTime() const { return standardTime_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillRows();

  QLabel *date_, *meeting_, *postTime_, *raceNo_, *title_, *class_, *distance_, *count_, *going_, *weather_;
  QTableWidget* grid_;
  LapStripView* lap_;
  QLabel *pass_, *last_, *average_, *scratchedTitle_, *scratched_, *source_;
  std::array<QLabel*, 8> payouts_{};
  QCheckBox* large_;
  QWidget* developer_;
  QLabel* stdTime_;
  int standardTime_ = 0;
};

// The window of a race card's result (the card, a RaceCard, and its
// window); false when the card holds no winner.
bool OpenResultPayoutWindow(const class RaceCard& card, QWidget* owner);

}  // namespace zelq
