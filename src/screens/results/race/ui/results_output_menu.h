#pragma once
// The results window's file-output menu ("ファイル出力メニュー", F8): the
// outputs, the tick options that shape the HTML and CSV outputs, the CSV
// row order, the race-data item set and the head-count limit. A tick, the
// row order and the limit reopen the menu where it was.

#include <memory>
#include <string>
#include <vector>

#include "screens/results/race/results_grid_image_writer.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace zelq {

class OutputTextFile;
class ResultsOutputHost;
class TfmDsei;

// The window's grid as the image writer reads it.
class TfmDseiGridImage final : public GridImageSource {
 public:
  explicit TfmDseiGridImage(TfmDsei& w) : w_(w) {}
  int TabCount() override;
  void SelectTab(int tab) override;
  int CurrentTab() override;
  int RowCount() override;
  int ColCount() override;
  int ItemOfColumn(int col) override;
  int RunnerOfRow(int row) override;
  int RunnerOfFinishRow(int row) override;
  std::string RaceCsv(int mode, char separator) override;
  std::string HeaderTitle(int item) override;
  std::string HeaderAttributes(int item) override;
  std::string HtmlCellOf(int item, int runner) override;
  std::string CsvFieldsOf(int item, int runner, char separator) override;

 private:
  TfmDsei& w_;
};

// "pmTextOutSClick": one output of the shown race (a ResultsOutputMode
// code) into a file the user names; nothing when the dialog is cancelled.
void RunResultsOutput(TfmDsei& w, int mode);
// "pmRangeOutTextClick": the grid's selection written by tag (1360, 1361,
// 1760, 1960 and 1009 to the clipboard, 360, 361 and 760 to a file).
void RunRangeOutput(TfmDsei& w, int tag);
// The menu bar's "ファイル(&F)": the access check of results indexes 1-4 and
// the external-index page of the settings.
QMenu* AddResultsFileMenu(TfmDsei& w, QMenuBar& bar);

// The batch form for the screens that write many races into one file: the
// races of the 8-character keys are loaded one by one into a results window
// that is not shown (under the race-card root) and written in `mode`
// (OutputRaces); the window closes at the end. Gives the races written.
int WriteRacesThroughResultsWindow(QWidget* owner, OutputTextFile& file, const std::vector<std::string>& keys,
                                   int mode);

// A results window that is never shown (under the race-card root), for the
// batch callers that open and write race by race themselves through the
// dispatcher's host; it closes with this object.
class ResultsBatchWindow {
 public:
  explicit ResultsBatchWindow(QWidget* owner);
  ~ResultsBatchWindow();
  ResultsBatchWindow(const ResultsBatchWindow&) = delete;
  ResultsBatchWindow& operator=(const ResultsBatchWindow&) = delete;
  ResultsOutputHost& host() { return *host_; }

 private:
  TfmDsei* w_;
  std::unique_ptr<ResultsOutputHost> host_;
};

// Fills the menu "pmTextOut" for the window as it is now.
void PrepareResultsOutputMenu(TfmDsei& w, QMenu& menu);
// Pops the menu up at the window's point (20, 40).
void ShowResultsOutputMenu(TfmDsei& w);

}  // namespace zelq
