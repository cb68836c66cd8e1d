#pragma once
// The course map dialog "コース図・解説/コースメモ編集": TfmTRAK shows what its
// CourseData holds (the course's picture and explanation, the user's memo,
// the course groups) and hands the user's actions back to it.

#include <QDialog>
#include <array>
#include <string>

#include "foundation/refresh.h"
#include "screens/courses/map/course_data.h"

class QAction;
class QButtonGroup;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace zelq {

class ScreenRegistry;

class TfmTRAK : public QDialog, public RefreshReceiver {
  Q_OBJECT

 public:
  explicit TfmTRAK(QWidget* parent = nullptr);
  ~TfmTRAK() override;

  // Open: the course's title; false, after its message, when JV-Link is
  // missing or gives no course data (the dialog is then not shown).
  bool Open(const std::string& key);
  // LoadAll: the display mode, the memo and the course data, fetched first
  // when there is none and the settings ask for it.
  void LoadAll();
  // LoadCourseData: the stored picture and explanation; false without them.
  bool LoadCourseData();
  // spbDownloadClick: fetches the course data and shows it when kept.
  void Download();
  // plCourseMemoDblClick and F2: the memo shown and focused when the course
  // can have one.
  void EditMemo();
  // pmAddToCGClick and spbAddCG: the course added to a group the user picks.
  void AddToCourseGroup();
  // pmChangeDispModeClick: the other display mode, everything loaded again.
  void ChangeDisplayMode();
  // rgFontSizeClick and the size items: 0 "小", 1 "中", 2 "大".
  void SetTextSize(int choice);
  QMenu* BuildPopup();
  void OnRefresh(int code, intptr_t param) override;

  CourseData& data() { return data_; }
  int displayMode() const { return mode_; }
  int textSize() const { return size_; }
  QPlainTextEdit* explanationBox() const { return memTrak_; }
  QPlainTextEdit* memoBox() const { return memCourseMemo_; }
  QLabel* pictureLabel() const { return mode_ == 0 ? imgTRAK_ : wbTRAK_; }
  QLabel* courseLabel() const { return lbCourseName_; }
  QLabel* memoFileLabel() const { return lbMemoFile_; }
  QLabel* memoCaption() const { return memoCaption_; }
  QWidget* groupPanel() const { return plCourseGroup_; }
  QLabel* moreGroupsLabel() const { return lbMoreCG_; }
  QPushButton* button(const char* name) const;

 public slots:
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildTop();
  void BuildBottom();
  void ApplyDisplayMode();
  void LoadMemo();
  void ShowCourseGroups();
  bool ShowPicture(const std::string& path);
  // btnOKClick: a modified memo saved, then closed; a memo that cannot be
  // saved keeps the dialog open.
  void SaveAndClose();

  CourseData data_{""};
  int mode_ = 0;
  int size_ = 0;
  int scale_ = 100;
  QLabel* lbCourseName_ = nullptr;
  QLabel* lbFileName_ = nullptr;
  QWidget* plCourseGroup_ = nullptr;
  std::array<QLabel*, kCourseGroupSlots> sttCG_{};
  std::array<QLabel*, kCourseGroupSlots> lbCG_{};
  QLabel* lbMoreCG_ = nullptr;
  QLabel* imgTRAK_ = nullptr;
  QLabel* wbTRAK_ = nullptr;
  QPlainTextEdit* memTrak_ = nullptr;
  QWidget* plCourseMemo_ = nullptr;
  QLabel* memoCaption_ = nullptr;
  QPlainTextEdit* memCourseMemo_ = nullptr;
  QLabel* lbMemoFile_ = nullptr;
  QButtonGroup* rgFontSize_ = nullptr;
};

// DispCourseData: the dialog of a 16-character course key, shown modally.
void RegisterCourseMapScreens(ScreenRegistry& registry);

}  // namespace zelq
