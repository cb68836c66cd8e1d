#pragma once
// "コースグループ選択" (TfmSelCG): the user picks one course group. Each line
// shows the group's label box, "★" when the given course is in the group
// ("　" otherwise) and its name; the pop-up item "この登録済みのコースグループ
// を削除する" takes the course out of a marked group and the dialog stays
// open. The result is the chosen line's position in the group list, -1 when
// cancelled.

#include <QDialog>

#include <string>
#include <string_view>

class QAction;
class QLabel;
class QListWidget;
class QMenu;

namespace zelq {

class TfmSelCG : public QDialog {
  Q_OBJECT

 public:
  // `raceId` (racecourse at characters 9-10), distance and track code of the
  // course; no course when the id is blank or the distance 0.
  TfmSelCG(std::string_view raceId, int distance, int trackCode, QWidget* parent);

  int result() const { return result_; }
  QListWidget* list() const { return lbxCG_; }
  QMenu* popup() const { return pmSelCG_; }
  QAction* removeItem() const { return pmDelCG_; }
  // Whether the given course is in the group of the line.
  bool IsMember(int row) const;

  void Choose();
  // Shows which of the line's pop-up items apply (the remove item only for
  // a selected group holding the course).
  void PreparePopup();
  void RemoveFromGroup();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::string raceId_;
  int distance_ = 0, trackCode_ = 0;
  int result_ = -1;
  QLabel* lbTitle_ = nullptr;
  QListWidget* lbxCG_ = nullptr;
  QMenu* pmSelCG_ = nullptr;
  QAction* pmDelCG_ = nullptr;
};

// The dialog over the running group list: the chosen position or -1.
int RunCourseGroupPicker(QWidget* parent, std::string_view raceId, int distance, int trackCode);

}  // namespace zelq
