#pragma once
// TfmKHyo, the five-generation pedigree table "血統表": the subject, its sire
// and its dam as panels, generations 2 to 5 drawn beside them, the cross
// list below; the four colouring modes, the back step, the fill of unknown
// ancestors by name, double clicks to the horse data or to an ancestor's
// table, keys and the switches kept in [KETTO_HYO]. What it holds and how it
// is filled is screens/pedigree/ketto_table.h.

#include <functional>
#include <optional>
#include <string>

#include "app/open_requests.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/pedigree/ketto_cells.h"
#include "screens/pedigree/ketto_runners.h"
#include "screens/pedigree/ui/ketto_widgets.h"

class QAction;
class QButtonGroup;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;

namespace zelq {

class KettoCardPanel;
class KettoImageView;
class ScreenRegistry;

class TfmKHyo : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmKHyo(QWidget* parent = nullptr);
  ~TfmKHyo() override;

  // The Open operations; `parent` is the opener's history node.
  void OpenUma(std::string_view key, WindowHistory::NodeId parent);
  void OpenHanshoku(std::string_view number, int sex, WindowHistory::NodeId parent);
  void OpenSanku(std::string_view record, std::string_view name, WindowHistory::NodeId parent);
  // False (said, the table drawn empty) when no breeding horse has the name.
  bool OpenByName(std::string_view name, int sex, WindowHistory::NodeId parent);

  // An ancestor made the subject (or, in a virtual mating, opened anew).
  void OpenAncestor(int slot);
  // A double click on a slot: a registered horse's data, else OpenAncestor.
  void OpenSlot(int slot);
  void spbBackClick();
  void spbScanByNameClick();
  void SetMode(int mode);
  void FunctionKey(int code);
  void ShowKetto(bool searching);
  // Shown, then grown within the workspace until the drawing shows whole
  // (unless the kept bounds say otherwise).
  void ShowWindow() override;

  // The commands (tfm_khyo_commands.cpp). The menus are built for the slot
  // (0 for the drop-downs) and popped up by the Popup operations.
  QMenu* BuildSlotPopup(int slot);
  void PopupSlot(int slot, const QPoint& at);
  QMenu* BuildBrotherMenu();
  QMenu* BuildChildMenu();
  void PopupBelow(QMenu* menu, const char* buttonName);
  // The memo (tag mod 10 = 1) or external file of the slot.
  void OpenExtraFile(int tag, int slot);
  void spbDisp9thKHyoClick();
  void OpenVirtualMating(std::string_view sire, std::string_view dam, int damKind, int sireKind,
                         std::string_view damName, WindowHistory::NodeId parent = 0);
  // tag 1 "種牡馬から", 0 "競走馬から".
  void spbChangeFatherClick(int tag);
  // The virtual matings of the 仮想血統表 menu: `asDam` the subject, else its dam.
  void OpenVirtualFromMenu(bool asDam, bool femaleOnly);
  QWidget* changeFatherPanel() const { return plChangeFather_; }

  // Card mode (tfm_khyo_runners.cpp): the card's runners are handed over
  // before OpenRunner.
  void StartCardMode(std::string keys, int n, RaceCard* card, std::weak_ptr<const char> alive);
  void OpenRunner(std::string_view key, WindowHistory::NodeId parent);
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

  const KettoTable& table() const { return table_; }
  const KettoOptions& options() const { return options_; }
  int percent() const { return percent_; }
  KettoImageView* image() const { return image_; }
  QLabel* nameLabel(int slot) const { return names_[slot]; }
  QLabel* line2Label(int slot) const { return lines2_[slot]; }
  QLabel* line3Label(int slot) const { return lines3_[slot]; }
  QLabel* ageLabel() const { return lbSeirei_; }
  QPlainTextEdit* crossList() const { return memKHyo_; }
  QToolButton* button(const char* name) const;

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool CanCloseScreen() override;
  void closeEvent(QCloseEvent* event) override;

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

  KettoTable table_;
  KettoOptions options_;
  int percent_ = 100;
  bool destroyed_ = false;
  WindowHistory::NodeId parent_ = 0;
  KettoImageView* image_ = nullptr;
  QScrollArea* scroll_ = nullptr;  // around the panels and the drawing
  QLabel* names_[3] = {};
  QLabel* lines2_[3] = {};
  QLabel* lines3_[3] = {};
  QFrame* panels_[3] = {};
  QLabel* lbSeirei_ = nullptr;
  QLabel* lbCross_ = nullptr;
  QPlainTextEdit* memKHyo_ = nullptr;
  QButtonGroup* modes_ = nullptr;
  QToolButton* spbBack_ = nullptr;
  QToolButton* spbScanByName_ = nullptr;
  QToolButton* sireButtons_[2] = {};
  QToolButton* thisButtons_[2] = {};
  QAction* mmCrossOnlyF_ = nullptr;
  QAction* mmUseBackColor_ = nullptr;
  QAction* mmKeepBounds_ = nullptr;
  QAction* mmLarge_ = nullptr;
  QAction* mmVirtualDam_ = nullptr;
  QAction* mmVirtualAsDam_ = nullptr;
  QWidget* pl1st_ = nullptr;
  QWidget* plChangeFather_ = nullptr;
  KettoCardPanel* card_ = nullptr;
  KettoNameDrag drag_;
};

// The pedigree table behind DispKettoHyoReq and its five siblings.
void RegisterKettoHyoScreens(ScreenRegistry& registry);

}  // namespace zelq
