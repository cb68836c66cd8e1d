#pragma once
// "画面文字等サイズ一覧": the list of every screen's "拡大" switch, opened
// modally from page 9 of the settings dialog. Its rules are WinListModel
// (settings/win_list.h).

#include <QDialog>

#include "settings/win_list.h"

class QTableWidget;

namespace zelq {

class TfmWList : public QDialog {
  Q_OBJECT

 public:
  TfmWList(int callerScreen, QWidget* parent);

  WinListModel& model() { return model_; }
  QTableWidget* grid() const { return dgWList_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void LoadRows();
  void ApplyFontSize();
  void ShowRows();
  void dgWListClick(int row, int column);
  void ApplyChanges();

  WinListModel model_;
  QTableWidget* dgWList_;
  bool loaded_ = false;
};

// TfmSEnv.spbWinListClick: the list with the settings dialog as its caller.
void RunWinListDialog(int callerScreen, QWidget* parent);

}  // namespace zelq
