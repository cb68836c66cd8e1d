#pragma once
// TfmKSei: "開催成績一覧", the days and races of one meeting as KSeiList lays
// them out and paints them; "他開催" chooses another meeting through the
// meeting selection.

#include "app/ui/screen_window.h"
#include "foundation/refresh.h"
#include "screens/lists/meeting_results/ksei_list.h"

class QLabel;
class QTableView;

namespace zelq {

class GridModel;

class TfmKSei : public ScreenWindow, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmKSei(QWidget* parent = nullptr);
  ~TfmKSei() override;

  // A meeting's first-day key is loaded; an empty key asks for the meeting.
  void Open(const std::string& key);
  void LoadMeeting();
  // "他開催".
  void OtherKaisai();
  // The grid's colour, font, column widths and row height from the settings.
  void ApplyLayout();

  KSeiList& list() { return list_; }
  QLabel* meetingLabel() const { return lbKaisai_; }
  QTableView* grid() const { return dgKSei_; }

  void OnRefresh(int code, intptr_t param) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Redraw();

  KSeiList list_;
  KSeiGrid cells_{list_};
  GridModel* model_ = nullptr;
  QLabel* lbKaisai_ = nullptr;
  QTableView* dgKSei_ = nullptr;
};

// The main menu's "開催成績".
void RegisterKSeiCommand();

}  // namespace zelq
