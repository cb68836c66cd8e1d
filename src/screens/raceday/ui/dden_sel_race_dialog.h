#pragma once
// The dialog "対象レース選択" (TfmSelRace): the races of the race-day menu in
// a check list, narrowed by place, time, track, race number, check horses,
// race marks and bet data, in place or post-time order; "全選択",
// "全非選択", the saved defaults of the operation and "拡大". Its rules are
// SelRaceForm's (dden_race_selection_form.h); this window shows them.

#include <QDialog>
#include <array>

#include "screens/raceday/dden_race_selection_form.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace zelq {

class TfmSelRace : public QDialog {
  Q_OBJECT

 public:
  TfmSelRace(QWidget* parent, TDden& menu, const TSelRaceCond& record, int kind);
  // The defaults string and the enlargement go back to the settings.
  ~TfmSelRace() override;

  SelRaceForm& form() { return form_; }
  QListWidget* raceList() const { return list_; }
  QLabel* countLabel() const { return count_; }
  QLabel* messagePanel() const { return message_; }
  // The list again from the form (after a filter or a bulk change).
  void Reload();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QGroupBox* Choices(const char* name, const char8_t* title, std::initializer_list<const char8_t*> captions,
                     QButtonGroup** group, int checked);
  // The controls from the form's filters (after the defaults) and back.
  void ShowFilters();
  void ReadFilters();
  void ItemChanged(QListWidgetItem* item);
  void ApplyScale(bool large);

  SelRaceForm form_;
  std::array<QToolButton*, 3> places_{};
  QButtonGroup* time_ = nullptr;
  QButtonGroup* track_ = nullptr;
  QButtonGroup* raceNoRule_ = nullptr;
  QButtonGroup* order_ = nullptr;
  QGroupBox* timeBox_ = nullptr;
  QGroupBox* orderBox_ = nullptr;
  QComboBox* raceNo_ = nullptr;
  QCheckBox* dispAll_ = nullptr;
  QCheckBox* checkUma_ = nullptr;
  QCheckBox* mark1_ = nullptr;
  QCheckBox* mark2_ = nullptr;
  QCheckBox* mark3_ = nullptr;
  QCheckBox* pmem_ = nullptr;
  QCheckBox* large_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* count_ = nullptr;
  QLabel* message_ = nullptr;
  bool bulk_ = false;  // the list is being refilled: item changes are not the user's
  int scale_ = 100;
};

// Installs the dialog for every race selection of the race-day menus
// (dden_race_selection.h).
void InstallRaceSelectionDialog();

}  // namespace zelq
