#pragma once
// The special-registration window "特別登録出馬表選択": an MDI child showing
// what its core (TfmTTDS) holds: the week's races in a grid, the chosen
// race's conditions and nominees, the tabs of duplicates, check horses and
// commented horses, the course-group badges, the tool bar, menus and
// function keys.

#include <QWidget>
#include <array>
#include <memory>

#include "screens/specialreg/toku_select.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;
class QHBoxLayout;
class QVBoxLayout;

namespace zelq {

class ScreenRegistry;

class TtdsWindow : public QWidget, public TtdsView {
  Q_OBJECT

 public:
  explicit TtdsWindow(QWidget* parent = nullptr);
  ~TtdsWindow() override;

  TfmTTDS& core() { return *core_; }

  // TtdsView
  std::string FormName() const override { return "fmTTDS"; }
  void ShowWindow() override;
  void CloseWindow() override;
  void WeekLoaded() override;
  void RaceShown() override;
  void* OwnerHandle() override { return this; }
  void LayoutChanged() override;

  // The window became the active one: history node and function keys.
  void Activated();
  // A function key of the guide: 2-12, Shift as 22-32.
  void DoFunctionKey(int code);
  // The two output pop-ups ("本R出力", "一括出力").
  QMenu* raceOutputMenu() const { return pmTextOutRace_; }
  QMenu* weekOutputMenu() const { return pmTextOut_; }

  QTableWidget* raceGrid() const { return dgTTDS1_; }
  QListWidget* nomineeList() const { return clbxTTDS_; }
  QTabWidget* tabs() const { return tcTTDS_; }
  QPlainTextEdit* duplicateMemo() const { return memDup_; }
  QTableWidget* checkGrid() const { return dgCheckUma_; }
  QTableWidget* commentGrid() const { return dgUmaComm_; }
  QLabel* label(const char* name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus(QVBoxLayout* layout);
  void BuildToolBar(QVBoxLayout* layout);
  QWidget* BuildRacePanel();
  QWidget* BuildTabs();
  void FillRaceGrid();
  void FillNominees();
  void ShowCourseGroups();
  // A comment cell, in the settings' comment font.
  QTableWidgetItem* CommentItem(const std::string& comment) const;
  // "tcTTDSChange": the tab on top rebuilt.
  // The tabs, in their order.
  enum Tab : int { kTabNominees = 0, kTabDuplicates = 1, kTabCheckHorses = 2, kTabHorseComments = 3 };
  void TabChanged();
  void FillHorseGrid(QTableWidget* grid, const std::vector<std::string>& lines, bool check);
  void PopupBelow(QMenu* menu, QWidget* anchor);
  void ApplyLayout();
  void NomineeToggledBySpace();

  std::unique_ptr<TfmTTDS> core_;
  QTableWidget* dgTTDS1_ = nullptr;
  QLabel* weekLabel_ = nullptr;
  QListWidget* clbxTTDS_ = nullptr;
  QTabWidget* tcTTDS_ = nullptr;
  QPlainTextEdit* memDup_ = nullptr;
  QTableWidget* dgCheckUma_ = nullptr;
  QTableWidget* dgUmaComm_ = nullptr;
  QLabel* noCheck_ = nullptr;
  QLabel* noComment_ = nullptr;
  QHBoxLayout* badges_ = nullptr;
  QWidget* badgePanel_ = nullptr;
  QMenu* pmTextOutRace_ = nullptr;
  QMenu* pmTextOut_ = nullptr;
  QAction* large_ = nullptr;
  QWidget* spbTextOut_ = nullptr;
  QWidget* spbAllOut_ = nullptr;
  int basePointSize_ = 0;
  bool filling_ = false;
};

// Installs the opener of the special-registration window.
void RegisterSpecialRegScreens(ScreenRegistry& registry);

}  // namespace zelq
