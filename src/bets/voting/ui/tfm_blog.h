#pragma once
// The vote history dialog "投票履歴" (TfmBlog) over the main form's list of
// vote history lines: the newest line on top, the details of the current
// line below, "最新日のみ表示" for the day of the newest line, and Shift+Delete
// or "この行の削除" to delete one line (the file follows at the next save).

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QMenu;
class QTableWidget;
class QWidget;

namespace zelq {

class TfmBlog : public QDialog {
  Q_OBJECT

 public:
  explicit TfmBlog(QWidget* parent);
  QTableWidget* grid() const { return grid_; }
  QCheckBox* lastDay() const { return lastDay_; }
  QLabel* countLabel() const { return count_; }
  QLabel* noData() const { return noData_; }
  QLabel* details() const { return details_; }

  // Deletes the line of the current grid row.
  void DeleteCurrentLine();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void LoadRows();
  void FillGrid();
  void SizeColumns();
  void ShowDetails();
  // The line of grid row r (the newest at row 0), or nullptr.
  const std::string* LineOfRow(int r) const;

  QWidget* panel_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QCheckBox* lastDay_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* noData_ = nullptr;
  QLabel* details_ = nullptr;
  QMenu* gridMenu_ = nullptr;
  std::vector<int> rows_;
};

// Shows the dialog modally.
void ShowVoteHistory(QWidget* parent);

}  // namespace zelq
