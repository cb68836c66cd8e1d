#pragma once
// LocalRaceView: one local race of the local results screen "地方競馬成績"
// without widgets. BuildRaceView puts the stored race line and its runner
// lines into the results record S_SD (runner slots by horse number), orders
// the runners into grid rows, and makes the guide labels and the caption;
// Cell gives the text and colours of one cell of the 17-column grid.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

inline constexpr int kLocalRaceColumns = 17;

// The grid's columns by their numbers, named after their titles.
// clang-format off
enum LocalRaceColumn : int {
  kLocalRaceColChakujun = 0, kLocalRaceColWaku = 1, kLocalRaceColUmaban = 2,
  kLocalRaceColHorseName = 3, kLocalRaceColCheckHorseMark = 4, kLocalRaceColSexAge = 5,
  kLocalRaceColKinryo = 6, kLocalRaceColJockey = 7, kLocalRaceColTime = 8, kLocalRaceColMargin = 9,
  kLocalRaceColNinki = 10, kLocalRaceColBodyWeight = 11, kLocalRaceColTrainer = 12,
  kLocalRaceColOwner = 13, kLocalRaceColColour = 14, kLocalRaceColPrize = 15,
  kLocalRaceColPassing = 16,
};
// clang-format on
inline constexpr int kLocalRaceRows = 30;

// The guide panel's labels and the window caption.
struct LocalRaceLabels {
  std::string date, kaisai, raceNo, klass, course, baba, tenko, tousu;
  std::string title;      // " 第…回name "; empty hides the title and its frame
  std::string titleHint;  // the Latin race name
  std::string guideHint;  // "|" + racecourse, year, meeting, day, race number
  std::string caption;
  Color courseBack = 0, babaBack = 0, tenkoBack = 0;
};

// One drawn cell.
struct LocalRaceCell {
  std::string text;
  Color font = 0x000000;
  Color back = 0;
  bool plainBack = true;  // the grid's own background (stripes)
  bool uiGothic = false;  // "MS UI Gothic"
  bool bold = false;
  int badgeType = -1;  // the check-type badge of column 4 when >= 0
  std::string badgeText;
  Color badgeBack = 0, badgeFont = 0;
};

class LocalRaceView {
 public:
  LocalRaceView();

  // Reads the race line and its runners from the store; false when the race
  // is not stored.
  bool ShowRace(std::string_view raceId);
  // Fills the record from the race line and the runner lines (each 555
  // bytes with CR LF), orders the rows and sets the labels. True.
  bool BuildRaceView(std::string_view raceLine, std::string_view runnerLines);

  const std::string& raceId() const { return raceId_; }
  const std::string& raceLine() const { return raceLine_; }
  const std::string& runnerLines() const { return runnerLines_; }
  const S_SD& sd() const { return sd_; }
  S_SD& sd() { return sd_; }
  int HeadCount() const { return headCount_; }
  // The horse number shown in grid row 1..30; 0 for an empty row.
  int RowHorse(int row) const;
  // The runner of a grid row, or nullptr.
  const SU_SD* RunnerAt(int row) const;
  const LocalRaceLabels& labels() const { return labels_; }
  // The title name (abbreviated name without "（中央認定）").
  const std::string& titleName() const { return titleName_; }
  bool HasRace() const { return !raceId_.empty(); }

  // ---- the grid ----
  static std::string HeaderText(int column);
  static int ColumnUnits(int column);
  // `marked`: the opener's horse keys; `stripes`: "背景色をストライプ表示にする".
  LocalRaceCell Cell(int column, int row, const std::vector<std::string>& marked,
                     bool stripes) const;
  // What a drag or the copy item hands out: horse name, jockey, trainer or
  // owner of the row's runner; empty elsewhere.
  std::string DragText(int column, int row) const;

  // "RaceShortName" of the race shown, for the bookmark.
  std::string RaceTitle() const;
  // The developer's data-check label: "[3F]", "[通過順]", "[ブリンカー]", "[単オッズ]".
  std::string DataCheckText() const;
  // Whether the race-video button is shown.
  bool VideoButtonVisible() const;

 private:
  void FillRunner(std::string_view se, std::string_view raceLine, int& smallest);
  void OrderRows(int smallest);
  void MakeLabels(std::string_view raceLine);

  std::string raceId_, raceLine_, runnerLines_, titleName_;
  S_SD sd_;
  int headCount_ = 0;
  std::array<int, kLocalRaceRows + 1> rowHorse_{};
  LocalRaceLabels labels_;
};

// The race as its grid shows it, the marked horses and the stripes as the
// window holds them.
class LocalRaceGrid : public GridSource {
 public:
  LocalRaceGrid(const LocalRaceView& view, const std::vector<std::string>& marked,
                const bool& stripes)
      : view_(view), marked_(marked), stripes_(stripes) {}
  int RowCount() const override { return view_.HeadCount(); }
  int ColumnCount() const override { return kLocalRaceColumns; }
  std::optional<GridCell> TitleCell(int column) const override {
    GridCell c;
    c.text = LocalRaceView::HeaderText(column);
    return c;
  }
  GridCell Cell(int row, int column) const override {
    const LocalRaceCell l = view_.Cell(column, row + 1, marked_, stripes_);
    GridCell c = ColouredCell(l.text, l.font, l.back);
    c.uiGothic = l.uiGothic;
    c.bold = l.bold;
    if (l.badgeType >= 0) c.badge = l.badgeText;
    c.badgeBack = l.badgeBack;
    c.badgeFont = l.badgeFont;
    return c;
  }

 private:
  const LocalRaceView& view_;
  const std::vector<std::string>& marked_;
  const bool& stripes_;
};

// The jockey and trainer of a runner line, looked up as the local results
// show them (by code, else by the short name, also in its normalised kanji).
KCRecord LocalLineJockey(std::string_view se, int year);
KCRecord LocalLineTrainer(std::string_view se);

// "54.5" for a weight with a fraction, else "%2d" of the kilograms and the
// apprentice mark (☆ △ ▲).
std::string LocalWeightText(int tenthsKg, int apprentice);

}  // namespace zelq
