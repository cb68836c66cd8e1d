#pragma once
// TfmSrDlog, the condition dialog "戦歴・レース検索条件設定": the race page
// "レース条件" (lists, distance, course, six panels) and the horse page
// "選択馬条件"; every condition's caption coloured while it is set. The
// rules are dlog_sr_form.h's; this file binds them to the controls.
// EditSearchConditions is the race list window's opener.

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "screens/racelist/dlog_sr_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QWidget;

namespace zelq {

class RaceSearch;

inline constexpr int kSrDlogHelpContext = 24201;

class TfmSrDlog : public QDialog {
  Q_OBJECT

 public:
  TfmSrDlog(const TSrDlog& condIO, int ownerListMode, QWidget* parent = nullptr);
  ~TfmSrDlog() override;

  SrDlogSession& session() { return session_; }
  const TSrDlog& CondIO() const { return session_.CondIO; }
  bool Accepted() const { return session_.Accepted; }

  void CondToControls();
  void ControlsToCond();
  void RefreshCondView();
  void LayoutCondPanels();
  void OpenPanel(int panel);
  // A jockey (kind 0) or trainer (1) chosen from the list: the box shows the
  // name and keeps the code.
  void SetPersonChoice(int kind, int code, const std::string& name);
  // The chosen external index's value type (2 mining, 3 match-type).
  int indexValueType() const { return indexValueType_; }

  // The page buttons.
  void ShowHorsePage();
  void ShowRacePage();
  void AcceptClick();
  void ClearRaceClick();
  void ClearHorseClick();
  void RecallClick();
  void PresetClick(int tag);

  // For the window tests.
  QPushButton* button(const char* name) const;
  QLabel* caption(const char* name) const;
  QWidget* panel(int i) const { return panels_[static_cast<size_t>(i)]; }
  QPushButton* panelTitle(int i) const { return titles_[static_cast<size_t>(i)]; }
  bool horsePageShown() const;
  QCheckBox* largeBox() const { return large_; }

  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Esc and the keypad's "/": to the page's "キャンセル", or, from there, cancel.
  void EscapeToCancel();
  // A set field shown as a multi-select list.
  struct SetList {
    QListWidget* list = nullptr;
    QLabel* caption = nullptr;
    int first = 1;  // the element of the first item
    std::function<uint32_t(const TSrDlog&)> get;
    std::function<void(TSrDlog&, uint32_t)> set;
    SrItem item = SrItem::kCount;
  };
  // A range shown as a label, with "入力" (the range input) and "全".
  struct RangeRow {
    QLabel* caption = nullptr;
    QLabel* value = nullptr;
    SrItem item = SrItem::kCount;
    std::function<std::string(const TSrDlog&)> text;
    std::function<void(TSrDlog&)> all;
  };
  // A check box bound to a flag.
  struct CheckBind {
    QCheckBox* box = nullptr;
    std::function<bool(const TSrDlog&)> get;
    std::function<void(TSrDlog&, bool)> set;
    SrItem item = SrItem::kCount;
  };
  // A spin box bound to a number.
  struct SpinBind {
    QSpinBox* spin = nullptr;
    std::function<int(const TSrDlog&)> get;
    std::function<void(TSrDlog&, int)> set;
  };
  // A combo box bound to a kind.
  struct ComboBind {
    QComboBox* box = nullptr;
    std::function<int(const TSrDlog&)> get;
    std::function<void(TSrDlog&, int)> set;
    SrItem item = SrItem::kCount;  // coloured with CondFieldColor
  };
  // A caption coloured by a condition.
  struct CaptionBind {
    QWidget* label = nullptr;
    SrItem item = SrItem::kCount;
    bool field = false;  // CondFieldColor instead of the page's label colour
  };

  void BuildRacePage(QWidget* page);
  QWidget* BuildPanel(int index, QWidget* body);
  void BuildBasicPanel(QWidget* body);
  void BuildTimePanel(QWidget* body);
  void BuildPayoutPanel(QWidget* body);
  void BuildPopularityPanel(QWidget* body);
  void BuildIndexPanel(QWidget* body);
  void BuildHorsePage(QWidget* page);

  QLabel* Caption(QWidget* parent, const char* name, const char8_t* text, SrItem item);
  QListWidget* AddList(QWidget* parent, const char* name, std::initializer_list<const char8_t*> items, SetList bind);
  QWidget* AddRange(QWidget* parent, const char* name, const char8_t* title, RangeRow bind, bool all = true);
  QSpinBox* AddSpin(QWidget* parent, const char* name, int low, int high, SpinBind bind);
  QCheckBox* AddCheck(QWidget* parent, const char* name, const char8_t* text, CheckBind bind);
  QComboBox* AddCombo(QWidget* parent, const char* name, std::initializer_list<const char8_t*> items, ComboBind bind);
  void Changed();
  void ColourCaption(QWidget* w, CondColour c);
  void LoadHistories();
  void SaveHistories();
  void LargeClick(bool on);
  // "参照" of the sire: the sire picker (dlog_sr_sire.cpp).
  void ConnectSireChooser(QPushButton* ref);
  void btnSelKettoFClick();

  // The mark lists (dlog_sr_marks.cpp): race marks beside the lists of the
  // race page, horse marks on the horse page.
  void BuildRaceMarkLists(QWidget* page, QLayout* marks);
  void BuildHorseMarkLists(QWidget* page, QLayout* marks);
  void FillUMarkList(int which, int set);
  void MarksToControls();
  void ControlsToMarks();
  // The external-index choices (dlog_sr_index.cpp).
  void BuildIndexChoices();
  void RefreshIndexView();
  void EnableIndexControls(bool on);
  void IndexBoxChanged(QComboBox* from);
  void UseIndexClicked(QCheckBox* from, bool on);

  SrDlogSession session_;
  int ownerListMode_;
  int curYear_;
  bool filling_ = false;
  QStackedWidget* pages_ = nullptr;
  QWidget *racePage_ = nullptr, *horsePage_ = nullptr;
  // The pages' button bars, outside the scrolled pages.
  QStackedWidget* bars_ = nullptr;
  QWidget *raceBar_ = nullptr, *horseBar_ = nullptr;
  // A page's button bar `bar`, named `name`, and its row.
  QHBoxLayout* ButtonBar(QWidget*& bar, const char* name);
  std::array<QWidget*, kCondPanels> panels_{};
  std::array<QWidget*, kCondPanels> panelBodies_{};
  std::array<QPushButton*, kCondPanels> titles_{};
  std::array<int, kCondPanels> designed_{};
  std::vector<SetList> lists_;
  std::vector<RangeRow> ranges_;
  std::vector<CheckBind> checks_;
  std::vector<SpinBind> spins_;
  std::vector<ComboBind> combos_;
  std::vector<CaptionBind> captions_;
  QComboBox *raceName_ = nullptr, *kishu_ = nullptr, *chokyo_ = nullptr, *courseG_ = nullptr;
  QLineEdit *course_ = nullptr, *jvtc_ = nullptr, *commWord_ = nullptr;
  QLineEdit *timeLow_ = nullptr, *timeHigh_ = nullptr, *uTimeLow_ = nullptr, *uTimeHigh_ = nullptr;
  QLabel* sire_ = nullptr;
  std::array<QPushButton*, 3> sireButtons_{};
  QPushButton *kishuRef_ = nullptr, *chokyoRef_ = nullptr;
  PersonBoxView kishuBox_, chokyoBox_;
  std::vector<CourseGroupItem> courseGroups_;
  QCheckBox* large_ = nullptr;
  QPushButton *cancelRace_ = nullptr, *cancelHorse_ = nullptr;
  int percent_ = 100;
  double baseFont_ = 0;
  // Mark lists: race marks 1 and 2, horse marks 1 to 3.
  std::array<QListWidget*, 2> rmarkLists_{};
  std::array<QListWidget*, 3> umarkLists_{};
  std::array<QComboBox*, 2> umarkSets_{};
  // Index choices: the race page's and the horse page's box and check box.
  std::array<QComboBox*, 2> indexBoxes_{};
  std::array<QCheckBox*, 2> indexChecks_{};
  bool syncing_ = false;
  int indexValueType_ = 2;
};

// The list menu ("全て選択する(&S)" ...) of a list, on the list itself or,
// given a caption, on the caption; `changed` follows each command.
void AttachSrListMenu(QListWidget* list, QWidget* caption, std::function<void()> changed);

// The condition dialog over the window's conditions: true, with them taken
// back, after "次 (検索範囲の指定)".
bool EditSearchConditions(QWidget* owner, RaceSearch& s);

}  // namespace zelq
