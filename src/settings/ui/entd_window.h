#pragma once
// "ZELQ データ解凍･登録" (TfmEntd): lists the files of a folder, lets the
// user mark some, extracts each marked archive into the entry folder,
// registers what lies there and keeps, deletes or moves the source
// (settings/entd_run.h). The list and its sort are EntdFileList.

#include <QDialog>
#include <string>

#include "settings/entd_file_list.h"
#include "settings/entd_run.h"

class QAction;
class QKeyEvent;
class QFileSystemModel;
class QLabel;
class QMenu;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTreeView;
class QWidget;

namespace zelq {

class TfmEntd : public QDialog, private EntdGuide {
  Q_OBJECT
 public:
  explicit TfmEntd(QWidget* parent);

  // The listed folder (code page 932, with "/").
  void SetFolder(const std::string& folder);
  const EntdFileList& list() const { return list_; }
  // TfmEntd.spbStartClick: every marked file.
  void spbStartClick();
  // TfmEntd.dgEntdDblClick: the file of the grid row (0-based) alone.
  void dgEntdDblClick(int gridRow, int column);
  bool stxCopied() const { return stxCopied_; }
  const std::string& oldFolder() const { return oldFolder_; }

  // The widgets a test looks at.
  QTableWidget* grid() const { return grid_; }
  QLabel* emptyLabel() const { return empty_; }
  QLabel* panel(int n) const { return panels_[n - 1]; }
  QPushButton* startButton() const { return start_; }
  QWidget* guidePanel() const { return guide_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The window's keys, from the grid or the window itself.
  bool HandleKey(QKeyEvent* event);
  void BuildMenus(QMenu* file, QMenu* edit, QMenu* view);
  void BuildGuide();
  void FormShow();
  void LoadFileList();
  void Refresh();
  void UpdateStatus();
  void FitNameColumn();
  void Place();
  void Sort(int column);
  void FlipCurrent(bool moveDown);
  void MarkAll(bool on);
  void RefreshAsked();
  void DeleteCurrentFile();
  void OpenExplorer();
  void ToggleTree();
  void HeaderClicked(int column);
  void CellClicked(int row, int column);
  void RunFiles(const std::vector<std::string>& names, bool single);

  // EntdGuide: the labels of the guide panel.
  void SetDataType(std::string_view text) override;
  void SetContents(std::string_view text) override;
  void SetUpdateFile(std::string_view text) override;
  void SetInputFile(std::string_view text) override;
  void SetFileCount(std::string_view text) override;
  void SetNote(std::string_view text) override;
  void SetLabel(QLabel* label, std::string_view text);

  EntdFileList list_;
  std::string oldFolder_;
  bool stxCopied_ = false;
  bool loading_ = false;
  bool placed_ = false;
  // The current row and the modifiers when the grid was last pressed.
  int rowBeforePress_ = -1;
  Qt::KeyboardModifiers pressModifiers_;

  QSplitter* splitter_ = nullptr;
  QTreeView* tree_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QLabel* path_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* empty_ = nullptr;
  QWidget* guide_ = nullptr;
  QLabel* inputFile_ = nullptr;
  QLabel* fileCount_ = nullptr;
  QLabel* updateFile_ = nullptr;
  QLabel* dataType_ = nullptr;
  QLabel* contents_ = nullptr;
  QLabel* contents2_ = nullptr;
  QLabel* panels_[3] = {nullptr, nullptr, nullptr};
  QPushButton* start_ = nullptr;
  QAction* folderItem_ = nullptr;
  QMenu* sortMenu_ = nullptr;
  QAction* sortItems_[kEntdColumns] = {};
  QAction* reverseItem_ = nullptr;
  QMenu* popup_ = nullptr;
};

// TVLM.bbEntdClick: the entry folder must be set and exist (the command
// offers to make it); then the window, modally.
void ShowEntdWindow(QWidget* owner);

// Adds the main menu's command "データ解凍･登録" (bbEntd) to Commands().
void RegisterEntdCommand();

}  // namespace zelq
