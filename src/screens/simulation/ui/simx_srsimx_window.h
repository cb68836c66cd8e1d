#pragma once
// TfmSRSIMX, the condition dialog "馬券シミュレーション・検索条件の設定": the
// page "レース条件" (which races take part) and the page "買い目条件" (which
// tickets are bought). The rules are simx_dialog_form.h's; this file binds
// them to the widgets: every change reads the widgets into the controls'
// description and shows what the rules make of it.

#include <QDialog>
#include <array>
#include <vector>

#include "screens/simulation/simx_dialog_form.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace zelq {

inline constexpr int kSrSimxHelpContext = 27501;

class TfmSRSIMX : public QDialog {
  Q_OBJECT

 public:
  explicit TfmSRSIMX(QWidget* parent = nullptr);
  ~TfmSRSIMX() override;

  // The in/out pair, filled before exec() and read after a confirmed close.
  SimxCondSession& session() { return session_; }
  bool Accepted() const { return session_.Accepted; }
  int page() const;
  void setPage(int page);

  void btnOKClick();
  void btnCancelClick();
  // The style menu "一覧選択▼" as it opens: its items ticked by the controls.
  QMenu* StyleMenu();
  void ChooseStyle(int tag);

  // For the window tests.
  QTabWidget* pages() const { return pages_; }
  QListWidget* list(const char* name) const;
  QCheckBox* check(const char* name) const;
  QComboBox* combo(const char* name) const;
  QPushButton* button(const char* name) const;
  QLabel* label(const char* name) const;
  QSpinBox* spin(const char* name) const;
  QWidget* panel(const char* name) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct HorseWidgets {
    QWidget* panel = nullptr;
    std::array<QCheckBox*, 7> cond{};
    std::array<QLabel*, 4> value{};  // popularity, odds, index rank, index
    QComboBox *kisi = nullptr, *chok = nullptr, *markSet = nullptr, *selCond = nullptr;
    QListWidget* marks = nullptr;
    std::vector<QWidget*> enabledByCond[7];
  };
  struct GroupWidgets {
    QWidget* panel = nullptr;
    QComboBox* style = nullptr;
    QStackedWidget* sub = nullptr;
    std::array<QListWidget*, kSxgCount> lists{};
    QComboBox* markSet = nullptr;
    QCheckBox *wakuF = nullptr, *useOdds = nullptr;
    QLabel* odds = nullptr;
    QPushButton* oddsInput = nullptr;
  };

  void BuildRacePage(QWidget* page);
  void BuildRaceRanges(QWidget* page, class QGridLayout* grid);
  void BuildIndexPanel(QWidget* page, class QVBoxLayout* layout);
  void BuildBetPage(QWidget* page);
  QWidget* BuildHorse(QWidget* page, int h);
  QWidget* BuildGroup(QWidget* page, int g);
  QWidget* BuildFilters(QWidget* page);
  QWidget* IndexChoice(QWidget* page, int which);

  // Widgets and controls.
  void ControlsToWidgets();
  void WidgetsToControls();
  // After every change: layout, highlights, labels and enabling.
  void RefreshView();
  void Changed();
  void BetLayoutChanged();
  void FillMarkList(QListWidget* list, int set);
  void MarkSetChanged(int g, int set);
  void UseIndexClicked(bool on);
  void IndexChosen(int item);
  void AskIndexNumber();
  void PeopleRef(int h, int kind);
  void LargeClick(bool on);
  void SaveLook();

  SimxCondSession session_;
  SimxPeople people_;
  bool filling_ = false;
  int percent_ = 100;
  double baseFont_ = 0;
  std::string windowFlag_;
  QTabWidget* pages_ = nullptr;
  QCheckBox* large_ = nullptr;
  QPushButton* cancel_ = nullptr;
  // Race page.
  std::array<QListWidget*, kSxRaceListCount> raceLists_{};
  std::array<QListWidget*, 2> rmarkLists_{};
  std::array<QWidget*, static_cast<size_t>(SxCaption::kCount)> captions_{};
  QWidget* indexPanel_ = nullptr;
  QCheckBox* indexPanelCheck_ = nullptr;
  // The two "外部指数を使う" boxes and index choices: race page, bet page.
  std::array<QCheckBox*, 2> useIndex_{};
  std::array<QComboBox*, 2> indexBoxes_{};
  std::array<QLabel*, 2> oNinOdds_{};
  std::array<QLabel*, 3> indexV_{};
  std::array<QLabel*, 2> indexN_{};
  QLabel *indexO_ = nullptr, *indexNN_ = nullptr;
  // Bet page.
  QComboBox* foType_ = nullptr;
  std::array<QComboBox*, kSimxStyleLists> styleBoxes_{};
  QMenu* styleMenu_ = nullptr;
  QCheckBox *multi_ = nullptr, *includeAB_ = nullptr, *abDouwaku_ = nullptr;
  QComboBox* multi3_ = nullptr;
  std::array<HorseWidgets, 2> horses_{};
  std::array<GroupWidgets, 3> groups_{};
  QWidget *groupCD_ = nullptr, *groupE_ = nullptr, *cde_ = nullptr;
  QComboBox* cdCombi_ = nullptr;
  QSpinBox* rrTensu_ = nullptr;
  std::array<QCheckBox*, 4> rrFlags_{};
  std::array<QLabel*, 4> rrValues_{};
  std::vector<QWidget*> indexControls_;
};

// The simulation window's "条件設定": the dialog over copies of its two
// records, opened on the page shown last; true with both taken back after
// "検索実行".
bool EditSimxConditions(QWidget* owner, TSrSimxRace& race, TSrSimxBet& bet, int& page);

}  // namespace zelq
