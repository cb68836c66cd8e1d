#pragma once
// The body the owner window "馬主データ" (TfmDown) and the breeder window
// "生産者データ" (TfmDBRD) share: the name panel, code, date, the two result
// lines under their header, the check panel and the button row with "拡大"
// and "閉じる". The two windows add their own commands.

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "screens/owners/person_window.h"

class QCheckBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace zelq {

class PersonDataWidget : public QWidget, public HistoryWindow, public PersonWindowView {
  Q_OBJECT

 public:
  // `screenNo`: the number its "拡大" switch goes by (app/enlarge_switches.h).
  PersonDataWidget(PersonKind kind, int screenNo, QWidget* parent = nullptr);
  ~PersonDataWidget() override;

  PersonWindow& person() { return person_; }

  // HistoryWindow
  void ShowWindow() override;
  void CloseWindow() override;
  // PersonWindowView
  void CheckShown() override;

  // Opens `code` under `parent`: false (a message said why) when missing.
  bool Open(int code, WindowHistory::NodeId parent);
  void SetOpener(QWidget* opener) { opener_ = opener; }
  // Brought to the front: its history node is selected.
  void Activated();
  // The labels of the record shown.
  virtual void ShowPerson();
  // The window and its frame take the size of their contents, fixed.
  void FitFrame();

  QLabel* nameLabel() const { return lbName_; }
  QLabel* totalLine() const { return lbTotal_; }
  QLabel* yearLine() const { return lbYear_; }
  QLabel* extraLabel() const { return lbExtra_; }
  QFrame* checkPanel() const { return plCheck_; }
  QToolButton* checkButton() const { return spbCheck_; }
  QCheckBox* largeBox() const { return ckbLarge_; }
  QMenu* menu() const { return menu_; }
  int percent() const { return percent_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  // Clicks on the name labels choose the check type: a single click in the
  // owner window, a double click in the breeder window.
  virtual bool NameClickChooses(QEvent::Type type) const = 0;
  // A button of the row before "拡大".
  QToolButton* AddButton(const char* name, const char8_t* caption);
  // The row's "▼" button showing `menu_`.
  void AddMenuButton(const char* name);
  QHBoxLayout* nameRow() const { return nameRow_; }
  void ApplyLarge();

  PersonWindow person_;
  QMenu* menu_ = nullptr;

 private:
  int screenNo_;
  int percent_ = 100;
  QPointer<QWidget> opener_;
  QFrame* plName_ = nullptr;
  QHBoxLayout* nameRow_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  QLabel *lbName_ = nullptr, *lbNameA_ = nullptr, *lbKana_ = nullptr, *lbCode_ = nullptr,
         *lbDate_ = nullptr;
  QLabel *lbExtra_ = nullptr, *lbHeader_ = nullptr, *lbTotal_ = nullptr, *lbYear_ = nullptr;
  QFrame* plCheck_ = nullptr;
  QToolButton* spbCheck_ = nullptr;
  QLabel* lbCheckTitle_ = nullptr;
  QCheckBox* ckbLarge_ = nullptr;
};

}  // namespace zelq
