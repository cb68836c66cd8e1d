#pragma once
// TfmKHyo, the five-generation pedigree table "血統表": the subject, its sire
// and its dam as panels, generations 2 to 5 drawn beside them, the cross
// list below; the four colouring modes, the back step, the fill of unknown
// ancestors by name, double clicks to the horse data or to an ancestor's
// table, keys and the switches kept in [KETTO_HYO]. What it holds and how it
// is filled is screens/pedigree/table/khyo_table.h.

#include <functional>
#include <optional>
#include <string>

#include "app/open_requests.h"
#include "screens/pedigree/table/khyo_cells.h"
#include "screens/pedigree/table/khyo_runners.h"
#include "screens/pedigree/table/ui/khyo_widgets.h"
#include "screens/pedigree/table/ui/khyo_window_base.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;

namespace zelq {

class KettoImageView;
class ScreenRegistry;

class TfmKHyo : public KettoHyoWindow<TfmKHyo, KettoTable, KettoOptions> {
  Q_OBJECT
  friend KettoHyoWindow;

 public:
  explicit TfmKHyo(QWidget* parent = nullptr);
  ~TfmKHyo() override;

  // A double click on a slot: a registered horse's data, else OpenAncestor.
  void OpenSlot(int slot);
  void spbScanByNameClick();
  void SetMode(int mode);
  void FunctionKey(int code);
  void ShowKetto(bool searching);
  // Shown, then grown within the workspace until the drawing shows whole
  // (unless the kept bounds say otherwise).
  void ShowWindow() override;

  // The commands (khyo_window_commands.cpp). The menus are built for the slot
  // (0 for the drop-downs) and popped up by the Popup operations.
  QMenu* BuildSlotPopup(int slot);
  void PopupSlot(int slot, const QPoint& at);
  QMenu* BuildChildMenu();
  void spbDisp9thKHyoClick();
  void OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind, int sireKind,
                         std::string_view damName, WindowHistory::NodeId parent = 0);

  // Card mode (khyo_window_runners.cpp): the card's runners are handed over
  // before OpenRunner.
  void StartCardMode(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive);
  void pmBackUmaClick();
  void pmNextUmaClick();
  void pmChangeOtherUmaClick(int tag);
  QMenu* BuildRunnerMenu();
  QMenu* BuildMarkMenu(int set);
  void pmUMarkSClick(int set, int tag);
  KettoRunners& runners();
  QWidget* cardPanel() const;
  QLabel* runnerLine() const;
  QLabel* oddsLine() const;
  QToolButton* markButton(int set) const;

  int percent() const { return percent_; }
  KettoImageView* image() const { return image_; }
  QLabel* nameLabel(int slot) const { return names_[slot]; }
  QLabel* line2Label(int slot) const { return lines2_[slot]; }
  QLabel* line3Label(int slot) const { return lines3_[slot]; }
  QLabel* ageLabel() const { return lbSeirei_; }
  QPlainTextEdit* crossList() const { return memKHyo_; }

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu(QWidget* body);
  void BuildToolBar(QWidget* bar);
  QFrame* BuildPanel(int slot, const char8_t* side);
  // The frame of every Open operation around its load.
  void Load(WindowHistory::NodeId parent, const std::function<void()>& load);
  void ApplyWindowSize(bool keepSize);
  void ApplyScale();
  void SetKeys();
  // The output menu "pmTextOut" and its page of g generations.
  void PopupTextOut();
  void pmOutHtmlClick(int g);
  void FormDestroy();
  QWidget* BuildDenMode(QWidget* body);
  void Run(const std::optional<OpenRequest>& request, const std::string& message, bool generalRoot);

  KettoImageView* image_ = nullptr;
  QScrollArea* scroll_ = nullptr;  // around the panels and the drawing
  QLabel* names_[3] = {};
  QLabel* lines2_[3] = {};
  QLabel* lines3_[3] = {};
  QFrame* panels_[3] = {};
  QPlainTextEdit* memKHyo_ = nullptr;
  QAction* mmKeepBounds_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QWidget* pl1st_ = nullptr;
};

// The pedigree table behind DispKettoHyoReq and its five siblings.
void RegisterKettoHyoScreens(ScreenRegistry& registry);

}  // namespace zelq
