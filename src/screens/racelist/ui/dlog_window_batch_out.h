#pragma once
// The race list window's extended output menu "拡張ファイル出力(&E)"
// (Shift+F8, pmTextOut2): the batch outputs of the listed races through the
// results window, the horse data window, the stored JV-Data records, the
// odds CSV and the bet tickets (screens/racelist/output/dlog_batch_out.h), the
// settings of those outputs shown and changed here (each reopens the menu),
// and what the basic menu enables as it opens. This part asks for files and
// choices, shows the wait window and keeps the window disabled meanwhile.

#include <QObject>

#include <functional>
#include <vector>

#include "screens/racelist/dlog_jikei_list_odds.h"

class QAction;
class QMenu;

namespace zelq {

class TfmDlog;

class DlogBatchOut : public QObject {
 public:
  // Fills `extended` (emptied first); `reopen` pops it up again.
  DlogBatchOut(TfmDlog& w, QMenu* extended, std::function<void()> reopen);

  // The batches by menu tag.
  void pmDseiOutHtmlClick(int tag);
  void pmOutUmaDataImageClick(int tag);
  void pmJVDataOutClick(int tag);
  void pmOddsOutCsvClick();
  void pmPmemOutClick(int tag);
  void pmSetPmemHtmlOutItemClick();
  // The settings items: every item's state into its setting.
  void pmHtmlOutLapXClick();
  void pmCsvOutOrderClick(int order);
  void pmOutTousuLimitClick();
  void pmSetRaceItemCsvXClick();
  void pmSetUmaCsvItemClick();
  void pmUdOutRaceLimitClick();
  // The on-popup handler of pmTextOut2.
  void pmTextOut2Popup();

 private:
  struct Setting {
    QAction* action;
    int kind;  // 0 results, 1 horse data, 2 odds file
    int pos;
  };
  void Build();
  QAction* Item(QMenu* menu, const char* name, const char8_t* text, std::function<void()> act);
  void AddSetting(QMenu* menu, const char* name, const char8_t* text, int kind, int pos);
  void Reopen();

  TfmDlog& w_;
  QMenu* menu_;
  std::function<void()> reopen_;
  std::vector<Setting> settings_;
  std::vector<QAction*> orderItems_;
  std::vector<QAction*> resultStars_, umaStars_;
  QAction* tousuLimit_ = nullptr;
  QAction* raceLimit_ = nullptr;
};

// pmTextOutPopup: as the basic menu opens (`showing`), its list items
// enabled only while the list shows, the summary items only while the
// summary shows; as it closes every one enabled again, so that a command
// started by code is not held by the view of the last opening.
void PrepareBasicOutputMenu(TfmDlog& w, QMenu* basic, bool showing);

}  // namespace zelq
