#pragma once
// The jockey and trainer data screen "騎手/調教師データ" (form `TfmKCData`):
// a child window that shows what its KCData holds (names, affiliation,
// licence, the placings of this year, last year and the career on page
// "成績", the first ride, first win and recent graded wins on page "重賞等",
// the comment and the check type) and hands the user's commands back to it.

#include <QLabel>

#include <array>

#include "app/open_request_base.h"
#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/people/kc_data.h"

class QAction;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace zelq {

class ScreenRegistry;

class TfmKCData : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmKCData(QWidget* parent = nullptr);
  ~TfmKCData() override;

  KCData& data() { return data_; }
  // The opener's call after setting the kind and the person: shows the
  // person (registering the window under `parent` on the first display);
  // false when the master record cannot be read.
  bool ShowKCData(WindowHistory::NodeId parent);
  // Fills the widgets from the data; false when the master record cannot be read.
  bool ShowData();
  // The function-key commands: n for Fn, 20 + n for Shift+Fn.
  void FunctionKey(int code);
  void SetFunctionKeys();
  // Page 成績 (0) or 重賞等 (1).
  void ShowPage(int page);
  int page() const;
  void SetRateMode(int mode);
  // The pop-up of the screen, built for the focused control.
  QMenu* BuildPopup();

  void OnRefresh(int code, intptr_t param) override;

  QLabel* label(const char* name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildMenus(QMenuBar* bar);
  QWidget* BuildTop();
  QWidget* BuildDosu();
  QWidget* BuildWinData();
  void ShowCheckState();
  void ShowComment();
  void UpdateMemoState();
  void ApplyColours();
  void ApplyScale();
  void FitToContents();
  void EditComment();
  void ChangeCheckType();
  void ChooseOther();
  void ExternalFile(int option);
  void ShowStableJockeys();
  OpenContext Ctx() { return OpenContext{node(), this}; }

  KCData data_;
  bool firstDisplay_ = true;
  int scale_ = 100;
  QWidget* body_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget *plDosu_ = nullptr, *plWinData_ = nullptr, *plCourse_ = nullptr, *plGuide_ = nullptr;
  QFrame* plCheck_ = nullptr;
  QWidget* firstLines_ = nullptr;
  QPushButton *btDosu_ = nullptr, *btWinData_ = nullptr, *btCheck_ = nullptr, *btOther_ = nullptr,
              *btExternal_ = nullptr;
  std::array<QPushButton*, 3> rateButtons_{};
  std::vector<QWidget*> trainerOnly_;
  QAction *mmDosu_ = nullptr, *mmWinData_ = nullptr, *mmLarge_ = nullptr, *mmExternal_ = nullptr,
          *mmMemo_ = nullptr, *mmDump_ = nullptr;
  std::vector<QAction*> trainerItems_;
};

// The screen behind DispKisiDataReq and DispChokDataReq.
void RegisterKCDataScreens(ScreenRegistry& registry);

}  // namespace zelq
