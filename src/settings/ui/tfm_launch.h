#pragma once
// The launcher "ZELQ ランチャー" (TfmLaunch): a modal window with the user's
// list of programs, documents and files (settings/launch_list.h), each drawn
// with the desktop's icon for the file and its name. "実行" (also Enter and a
// double click) starts the selected entry, "追加" asks for a file, files
// dropped on the window add the first one, "削除", "上へ", "下へ" and dragging
// within the list change it; "閉じる", Esc and "/" close. The list file is
// written when the window ends, however it was closed.

#include <QDialog>
#include <string>

#include "settings/launch_list.h"

class QListWidget;
class QPushButton;

namespace zelq {

class TfmLaunch : public QDialog {
  Q_OBJECT

 public:
  explicit TfmLaunch(QWidget* parent = nullptr);
  ~TfmLaunch() override;

  // TfmLaunch.AddEntry: the path at the end, with the file's icon when it exists.
  void AddEntry(const std::string& path);
  // The buttons' actions.
  void StartClick();
  void AddClick();
  void DeleteClick();
  void UpClick();
  void DownClick();
  // A drag of the selected entry over `row`.
  void DragOver(int row);

  QListWidget* list() const { return list_; }
  QPushButton* button(const char* name) const;
  // The paths in the order shown.
  LaunchList Entries() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void UpdateButtons();
  void Select(int row);
  // Moves the list's item at `from` to `to`.
  void MoveItem(int from, int to);

  QListWidget* list_ = nullptr;
  QPushButton* start_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  bool listRead_ = true;
};

// TVLM.mnLaunchClick: "外部プログラムの起動(&L)" in "ファイル(&F)" and the tool
// button "ﾗﾝﾁｬｰ".
void RegisterLaunchCommand();

}  // namespace zelq
