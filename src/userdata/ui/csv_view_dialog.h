#pragma once
// The CSV viewer "CSVデータ読込": the lines of a CsvView as a grid, with the
// plain views of the source lines, direct editing in the simple editor and
// loads from the clipboard, a file, the editor or a dropped file. Its switches
// are [MAIN_WINDOW] WindowFlag2 characters 54 ("拡大"), 56 ("次回も現在の位置と
// サイズで開く") and 57 ("等幅フォントで表示"); its place DCSVLeft to DCSVHeight.

#include <QDialog>
#include <QFont>
#include <string>
#include <vector>

#include "foundation/refresh.h"
#include "userdata/csv_grid.h"
#include "userdata/csv_view.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

namespace zelq {

class GridModel;

class CsvViewDialog : public QDialog, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit CsvViewDialog(QWidget* parent = nullptr);
  ~CsvViewDialog() override;

  CsvView& view() { return view_; }
  // After the data changed: the grid, the counts and the separator hint.
  void RebuildRows();
  void ApplyLayout();
  // "データ読込▼" items: 1 clipboard, 2 file, 3 typed in the editor.
  void Load(int tag);
  // Replaces the source lines with a file's; false (and said) when missing.
  bool LoadFile(const std::string& fileName);
  // "表示1" (0) and "表示2" (1).
  void ShowSource(int view);
  void EditSource();
  // The settings applied (the grid colour, the enlargement): laid out and
  // drawn again.
  void OnRefresh(int code, intptr_t param) override;

  QTableView* grid() const { return grid_; }
  QLabel* countLabel() const { return count_; }
  QMenu* loadMenu() const { return loadMenu_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetGridSize();
  void FitLastColumn();
  void StoreSettings();

  CsvView view_;
  CsvGrid cells_;
  GridModel* model_;
  QFont font_;  // every cell's, as the layout sets it
  QTableView* grid_;
  QLabel* empty_;
  QLabel* count_;
  QPushButton* autoButton_;
  QMenu* loadMenu_;
  QCheckBox* addTitle_;
  QCheckBox* useOnlyCR_;
  QCheckBox* gothic_;
  QCheckBox* large_;
  QCheckBox* keepPlace_;
  int percent_ = 100;
  bool creating_ = true;
};

// Shows the viewer modally on the lines, with row labels when given.
void ShowCsvViewer(std::vector<std::string> rowLabels, std::vector<std::string> sourceLines,
                   QWidget* parent);

}  // namespace zelq
