#pragma once
// TfmKHyoX, the nine-generation pedigree table "９代血統表": the subject, its
// parents and grandparents as panels, generations 3 to 9 drawn in eight
// columns, the cross grid with its text list and copy, the three display
// modes and the press mode, the six colourings with the highlight list,
// keys and the switches kept in [KETTO_HYO]. What it holds and how it is
// filled is screens/pedigree/ketto_table_x.h; what it shows of a slot is
// screens/pedigree/ketto_x_cells.h.

#include <functional>
#include <string>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/pedigree/ketto_x_cells.h"

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class QTableView;
class QToolButton;

namespace zelq {

class CrossGridModel;
class KettoXImageView;
class ScreenRegistry;

class TfmKHyoX : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmKHyoX(QWidget* parent = nullptr);
  ~TfmKHyoX() override;

  // The Open operations; `parent` is the opener's history node.
  void OpenUma(std::string_view key, WindowHistory::NodeId parent);
  void OpenHanshoku(std::string_view number, int sex, WindowHistory::NodeId parent);
  void OpenSanku(std::string_view record, std::string_view name, WindowHistory::NodeId parent);
  // False (said) when no breeding horse has the name.
  bool OpenByName(std::string_view name, int sex, WindowHistory::NodeId parent);

  void ShowKetto(bool searching);
  void DrawKettoImage(bool searching);
  int SlotAt(int x, int y) const;
  void ApplyDisplayMode();
  int PressRowUnit() const;

  void spbChangeDispModeClick();
  void spbPressModeClick();
  // Any of the six colouring buttons.
  void spbCheckKettoClick(int mode);
  void SortCrossList(int column);
  void HighlightCode(int n);
  void spbDumpCrossListClick();
  void CopyCrossListCsv();
  void FunctionKey(int code);

  const KettoTableX& table() const { return table_; }
  const KettoXOptions& options() const { return options_; }
  int unit() const { return u_; }
  int percent() const { return percent_; }
  KettoXImageView* image() const { return image_; }
  QTableView* crossGrid() const { return dgCross_; }
  QComboBox* highlightBox() const { return cbxName_; }
  QLabel* crossCaption() const { return lbCross_; }
  // The name label of slots 0 to 6 (the panels of the first two columns),
  // and the grandparent panels over the drawing (slots 3 to 6).
  QLabel* nameLabel(int slot) const { return names_[slot]; }
  QFrame* panel(int slot) const { return panels_[slot]; }
  QFrame* imagePanel(int slot) const { return overImage_[slot - 3]; }
  QToolButton* button(const char* name) const;

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool CanCloseScreen() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenu(QWidget* body);
  void BuildToolBar(QWidget* bar);
  QFrame* BuildPanel(QWidget* parent, int slot, const char* name);
  QFrame* BuildImagePanel(int slot, const char* name, const char8_t* caption);
  void BuildCrossPanel(QWidget* parent);
  void ShowPanel(int slot, QFrame* panel, QLabel* name, bool overImage, bool searching);
  void Load(WindowHistory::NodeId parent, const std::function<void()>& load);
  void AfterLoad();
  void RefreshCrossGrid();
  void FillHighlightBox();
  void Recolour();
  void ApplyBounds();
  void ApplyScale();
  void plLeftResize();
  void pl1stResize();
  void pl2ndResize();
  void ScrollBy(int pixels);
  void SetKeys();
  void PopupTextOut();
  void NotBuilt(const char8_t* what);
  void FormDestroy();

  KettoTableX table_;
  KettoXOptions options_;
  int u_ = 9;
  int percent_ = 100;
  bool destroyed_ = false;
  WindowHistory::NodeId parent_ = 0;
  KettoXImageView* image_ = nullptr;
  QScrollArea* scbKHyoX_ = nullptr;
  QWidget* plMain_ = nullptr;
  QWidget* plLeft_ = nullptr;
  QSplitter* spltCross_ = nullptr;
  QWidget* pl1st2nd_ = nullptr;
  QWidget* pl1st_ = nullptr;
  QWidget* pl2nd_ = nullptr;
  QWidget* plCross_ = nullptr;
  QFrame* panels_[7] = {};
  QLabel* names_[7] = {};
  QLabel* lines2_[7] = {};
  QLabel* lines3_[7] = {};
  QFrame* overImage_[4] = {};
  QLabel* overNames_[4] = {};
  QLabel* lbSeirei_ = nullptr;
  QLabel* lbCross_ = nullptr;
  QLabel* lbNoCross_ = nullptr;
  QTableView* dgCross_ = nullptr;
  CrossGridModel* crossModel_ = nullptr;
  QComboBox* cbxName_ = nullptr;
  QButtonGroup* modes_ = nullptr;
  QToolButton* spbBack_ = nullptr;
  QToolButton* spbScanByName_ = nullptr;
  QToolButton* spbPressMode_ = nullptr;
  QToolButton* sireButtons_[2] = {};
  QToolButton* thisButtons_[2] = {};
  QAction* mmCrossOnlyF_ = nullptr;
  QAction* mmUseBackColor_ = nullptr;
  QAction* mmVirtualDam_ = nullptr;
  QAction* mmVirtualAsDam_ = nullptr;
};

}  // namespace zelq
