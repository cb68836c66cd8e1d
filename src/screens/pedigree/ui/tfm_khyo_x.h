#pragma once
// TfmKHyoX, the nine-generation pedigree table "９代血統表": the subject, its
// parents and grandparents as panels, generations 3 to 9 drawn in eight
// columns, the cross grid with its text list and copy, the three display
// modes and the press mode, the six colourings with the highlight list,
// keys and the switches kept in [KETTO_HYO]. What it holds and how it is
// filled is screens/pedigree/ketto_table_x.h; what it shows of a slot is
// screens/pedigree/ketto_x_cells.h.

#include <functional>
#include <memory>
#include <string>

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/pedigree/ketto_x_cells.h"
#include "screens/pedigree/ui/ketto_widgets.h"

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
class KettoCardPanel;
class KettoXImageView;
class RaceCard;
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

  // The ancestor commands (tfm_khyo_x_ancestors.cpp). The pop-up is built
  // for a slot (0 for the drop-downs) and popped up by PopupSlot; -1 there
  // keeps the slot of the previous opening.
  QMenu* BuildSlotPopup(int slot);
  void PopupSlot(int slot, const QPoint& at);
  QMenu* BuildBrotherMenu();
  QMenu* BuildChildMenu();
  // The ancestor made the subject (in a virtual mating: a new window).
  void OpenAncestor(int slot);
  // A double click on a slot's label (`line` 1 to 3), panel (0) or the
  // drawing (-1).
  void OpenSlot(int slot, int line);
  // "… からの５代血統表を別画面で表示(&5)": the extended setting off for the call.
  void OpenFiveGenerations(int slot);
  void ShowDataSheet(int slot);
  void OpenExtraFile(int tag, int slot);
  void spbBackClick();
  void spbScanByNameClick();
  void OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind, int sireKind,
                         std::string_view damName, WindowHistory::NodeId parent = 0);
  // tag 1 "種牡馬", 0 "競走馬".
  void spbChangeFatherClick(int tag);
  QWidget* changeFatherPanel() const { return plChangeFather_; }

  // Card mode (tfm_khyo_x_runners.cpp): the card's runners are handed over
  // before OpenRunner.
  void StartCardMode(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive);
  void OpenRunner(std::string_view key, WindowHistory::NodeId parent);
  KettoCardPanel* cardPanel() const { return card_; }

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
  QLabel* line2Label(int slot) const { return lines2_[slot]; }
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
  // The page of g generations (0: the cross list alone) into a chosen file.
  void WriteHtml(int g);
  void FormDestroy();
  void PopupBelow(QMenu* menu, const char* buttonName);
  QWidget* BuildCardPanel(QWidget* parent);
  // The slot a widget of the panels shows and its line (0 a panel); -1 none.
  int SlotOfWidget(QObject* w, int& line) const;
  bool FilterSlotEvent(QObject* watched, QEvent* event);
  // The caption of a load: the runner's number while the subject is the
  // card's current runner.
  std::string Caption();

  KettoTableX table_;
  KettoXOptions options_;
  CrossGridSource crossCells_{table_, options_};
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
  GridModel* crossModel_ = nullptr;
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
  QWidget* plChangeFather_ = nullptr;
  KettoCardPanel* card_ = nullptr;
  KettoNameDrag drag_;
  int popupSlot_ = -1;
};

}  // namespace zelq
