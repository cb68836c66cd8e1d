#pragma once
// TfmKSei: "開催成績一覧", the days and races of one meeting as KSeiList lays
// them out; "他開催" chooses another meeting through the meeting selection.

#include "app/ui/screen_window.h"
#include "screens/lists/ksei_list.h"

class QLabel;
class QTableWidget;

namespace zelq {

class TfmKSei : public ScreenWindow {
  Q_OBJECT

 public:
  explicit TfmKSei(QWidget* parent = nullptr);
  ~TfmKSei() override;

  // A meeting's first-day key is loaded; an empty key asks for the meeting.
  void Open(const std::string& key);
  void LoadMeeting();
  // "他開催".
  void OtherKaisai();

  KSeiList& list() { return list_; }
  QLabel* meetingLabel() const { return lbKaisai_; }
  QTableWidget* grid() const { return dgKSei_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Redraw();

  KSeiList list_;
  QLabel* lbKaisai_ = nullptr;
  QTableWidget* dgKSei_ = nullptr;
};

// The main menu's "開催成績".
void RegisterKSeiCommand();

}  // namespace zelq
