#pragma once
// TfmKHyoX, the nine-generation pedigree table "９代血統表": the subject, its
// parents and grandparents as panels, generations 3 to 9 drawn in eight
// columns, the cross grid with its text list and copy, the three display
// modes and the press mode, the six colourings with the highlight list,
// keys and the switches kept in [KETTO_HYO]. What it holds and how it is
// filled is screens/pedigree/table/khyo_table_x.h; what it shows of a slot is
// screens/pedigree/table/khyo_x_cells.h.

#include <functional>
#include <memory>
#include <string>

#include "screens/pedigree/table/khyo_x_cells.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"
#include "screens/pedigree/table/ui/khyo_window_base.h"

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

class GridModel;
class KettoXImageView;
class RaceCard;
class ScreenRegistry;

class TfmKHyoX : public KettoHyoWindow<TfmKHyoX, KettoTableX, KettoXOptions> {
  Q_OBJECT
  friend KettoHyoWindow;

 public:
  explicit TfmKHyoX(QWidget* parent = nullptr);
  ~TfmKHyoX() override;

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

  // The ancestor commands (khyo_window_x_ancestors.cpp). The pop-up is built
  // for a slot (0 for the drop-downs) and popped up by PopupSlot; -1 there
  // keeps the slot of the previous opening.
  QMenu* BuildSlotPopup(int slot);
  void PopupSlot(int slot, const QPoint& at);
  QMenu* BuildChildMenu();
  // A double click on a slot's label (`line` 1 to 3), panel (0) or the
  // drawing (-1).
  void OpenSlot(int slot, int line);
  // "… からの５代血統表を別画面で表示(&5)": the extended setting off for the call.
  void OpenFiveGenerations(int slot);
  void ShowDataSheet(int slot);
  void spbScanByNameClick();
  void OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind, int sireKind,
                         std::string_view damName, WindowHistory::NodeId parent = 0);

  // Card mode (khyo_window_x_runners.cpp): the card's runners are handed over
  // before OpenRunner.
  void StartCardMode(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive);
  KettoCardPanel* cardPanel() const { return card_; }

  int unit() const { return u_; }
  int percent() const { return percent_; }
  KettoXImageView* image() const { return image_; }
  QTableView* crossGrid() const { return dgCross_; }
  QComboBox* highlightBox() const { return cbxName_; }
  QLabel* crossCaption() const { return lbCross_; }
  // The name label of slots 0 to 6 (the panels of the first two columns),
  // and the grandparent panels over the drawing (slots 3 to 6).
  QLabel* nameLabel(int slot) const { return names_[slot]; }
  QLabel* line2Label(int slot) const { return lines2_[slot]; }
  QFrame* panel(int slot) const { return panels_[slot]; }
  QFrame* imagePanel(int slot) const { return overImage_[slot - 3]; }

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  // The page of g generations (0: the cross list alone) into a chosen file.
  void WriteHtml(int g);
  void FormDestroy();
  QWidget* BuildCardPanel(QWidget* parent);
  // The slot a widget of the panels shows and its line (0 a panel); -1 none.
  int SlotOfWidget(QObject* w, int& line) const;
  bool FilterSlotEvent(QObject* watched, QEvent* event);
  // The caption of a load: the runner's number while the subject is the
  // card's current runner.
  std::string Caption();

  CrossGridSource crossCells_{table_, options_};
  int u_ = 9;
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
  QLabel* lbNoCross_ = nullptr;
  QTableView* dgCross_ = nullptr;
  GridModel* crossModel_ = nullptr;
  QComboBox* cbxName_ = nullptr;
  QToolButton* spbPressMode_ = nullptr;
  int popupSlot_ = -1;
};

}  // namespace zelq
