// The day summary grid's pop-up menu: the race card and results of the
// current row, the day's rides of a jockey or runners of a trainer, the
// horse items of a finisher, the horse web links, the race's video, the
// course items and "Clip Copy".
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableView>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/shared_menus.h"
#include "foundation/clipboard.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "intake/jv_features.h"
#include "screens/daysummary/dsum_popup.h"
#include "screens/daysummary/ui/dsum_grid_view.h"
#include "screens/daysummary/ui/dsum_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {

// Row 0 is the title row, so a click there has no race. The current row is read on each call, and
// callers must be ready for null.
const TDsumData* TfmDsum::PopupEntry() const {
  if (ClickRow == 0) return nullptr;
  return core_.RowEntry(state_.currentRow);
}

// Captions and the choice of items are fixed while the menu is built, but most actions call
// PopupEntry again when chosen, so no pointer to an entry is held while the menu is open. The menu
// deletes itself on closing.
QMenu* TfmDsum::BuildGridMenu() {
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto item = [this, menu](const char* name, const std::string& caption, std::function<void()> run) {
    QAction* a = menu->addAction(ToQString(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  const TDsumData* e = PopupEntry();
  // Columns are counted from the first one after the left items, so a left item gives a negative
  // number.
  const int c = state_.currentCol - core_.LeftCount;
  // Without a race the empty DsumPopup is used. `e` is dereferenced below once `finisher` is above
  // 0, which relies on the empty value having no finisher.
  const DsumPopup p = e != nullptr && state_.currentRow > 0
                          ? DsumPopupFor(*e, tab_, c, DsumCellEditText(core_, tab_, state_.currentCol,
                                                                        state_.currentRow, ""))
                          : DsumPopup{};
  item("pmOpenDenma", SJ(u8"出馬表を開く"), [this] {
    if (const TDsumData* r = PopupEntry(); r != nullptr && RaceDayMenu != nullptr) {
      RaceDayMenu->OpenCardByRaceNo(r->PlaceCode, r->RaceNo);
    }
  });
  item("pmOpenSei", SJ(u8"成績を開く(全着順確定後のみ)"), [this] {
    // Grid rows count from 1 below the title row and DisplayList from 0, hence the minus 1.
    if (PopupEntry() != nullptr) OpenResults(core_.DisplayList[static_cast<size_t>(state_.currentRow - 1)]);
  });
  menu->addSeparator();
  if (p.personTag >= 0) {
    // Tag 0 is the jockey, any other tag the trainer.
    const int tag = p.personTag;
    item(tag == 0 ? "pmSameKisi" : "pmSameChok",
         p.text + (tag == 0 ? SJ(u8" の騎乗馬一覧") : SJ(u8" の本日の出走馬一覧")), [this, tag] {
           const TDsumData* r = PopupEntry();
           if (r == nullptr || RaceDayMenu == nullptr) return;
           const DsumPersonText t = DsumSamePersonText(*r, tab_, state_.currentCol - core_.LeftCount, tag);
           if (!t.text.empty()) RaceDayMenu->OpenCardAnalysisText(t.kind, t.text);
         });
    item("pmDispKCData", p.text + (tag == 0 ? SJ(u8" の騎手データ") : SJ(u8" の調教師データ")), [this, tag] {
      const TDsumData* r = PopupEntry();
      if (r == nullptr) return;
      const int col = state_.currentCol - core_.LeftCount;
      // On tab 3 each person takes two columns, jockeys in 0-5 and trainers from 6: column 3 is
      // jockey 1 and column 9 trainer (9 - 6) / 2 = 1, counted from 0. Other tabs use the first
      // finisher's person. The range test below keeps `k` inside the three stored names.
      const int k = tab_ == 3 ? (tag == 0 ? col / 2 : (col - 6) / 2) : 0;
      if (k < 0 || k > 2) return;
      const OpenContext ctx{OwnNode, this};
      if (tag == 0) DispKisiData(r->Jockeys[static_cast<size_t>(k)], ctx);
      else DispChokData(r->Trainers[static_cast<size_t>(k)], ctx);
    });
  }
  if (p.finisher > 0) {
    const int k = p.finisher;
    // The code is copied as text, so the horse data and pedigree items stay with the horse named
    // in their captions.
    const std::string key = e->TopHorses[static_cast<size_t>(k - 1)].UXCode.str();
    if (p.checkItem) {
      // Whether the horse is listed is decided once and captured, so the action does what its
      // caption says.
      const bool listed = CheckHorses().FindCheckHorse(key) >= 0;
      item(listed ? "pmDelCheckUma" : "pmEntryCheckUma",
           p.horseName + (listed ? SJ(u8" をチェック馬から削除する") : SJ(u8" をチェック馬に登録する")), [this, listed] {
             const TDsumData* r = PopupEntry();
             if (r == nullptr) return;
             const int f = DsumCheckFinisher(tab_, state_.currentCol - core_.LeftCount);
             const std::string horse = r->TopHorses[static_cast<size_t>(f - 1)].UXCode.str();
             // A blank code means no horse is known, and the check list is left alone.
             if (horse.find_first_not_of(' ') == std::string::npos) return;
             if (listed) CheckHorses().DeleteCheckHorse(horse);
             else CheckHorses().AddCheckHorse(horse, -1);
             RepaintGrids();
           });
    }
    item("pmDispUmaData", p.horseName + SJ(u8" の馬データ画面を表示する"), [this, key] {
      if (key.find_first_not_of(' ') != std::string::npos) DispUmaData(key, OpenContext{OwnNode, this});
    });
    item("pmDispKettoHyo", p.horseName + SJ(u8" の血統表を表示する"), [this, key] {
      Vlm().Screens().Call(DispKettoHyoReq{key}, OpenContext{OwnNode, this});
    });
  }
  // The horse web links of the cell's text.
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyS1"));
  menu->addSeparator()->setObjectName(QStringLiteral("ILinkUmaDummyE1"));
  // The two named separators are put into the menu before this call.
  BuildUmaLinkMenu(menu, p.text);
  if (e != nullptr && TDden::RacingViewerOn() && DsumRaceVideoReady(*e, core_.DayDate)) {
    item("pmLinkRacingViewer", SJ(u8"このレースの映像をレーシングビュアーで表示"), [this] {
      const TDsumData* r = PopupEntry();
      // Tested again when chosen, because the race's state may have changed since the menu was
      // built.
      if (r == nullptr || !DsumRaceVideoReady(*r, core_.DayDate)) return;
      const std::string id = DsumRaceId(*r, core_.DayDate);
      if (!id.empty()) Vlm().PlayRaceVideo(kVideoPlay, -1, id, -1);
    });
  }
  item("pmAddCourseGroup", SJ(u8"このコースをコースグループに登録する"), [this] {
    const TDsumData* r = PopupEntry();
    if (r == nullptr) return;
    const std::string id = DsumRaceId(*r, core_.DayDate);
    // The grids are repainted only if the course was really added to a group.
    if (!id.empty() && AddCourseToGroupBySelect(id, r->Distance, r->TrackCode)) RepaintGrids();
  });
  item("pmDispCorse", SJ(u8"このコースのコース図を表示する"), [this] {
    if (const TDsumData* r = PopupEntry()) OpenCourseMap(*r);
  });
  if (!p.text.empty()) {
    // The action holds its own copy of the text, since `p` is gone once this function returns.
    const std::string text = p.text;
    item("pmClipCopy", text + SJ(u8" をクリップボードにコピーする(&C)"), [text] { CopyToClipboard(text); });
  }
  menu->addSeparator();
  item("pmClose", SJ(u8"閉じる(&X)"), [this] { CloseWindow(); });
  return menu;
}

bool TfmDsum::DragName(QObject* viewport, QMouseEvent* move) {
  auto* view = qobject_cast<QTableView*>(viewport->parent());
  if (view == nullptr || !(move->buttons() & Qt::LeftButton)) return false;
  // Small movements below the platform's drag distance do not count, so an ordinary click does not
  // start a drag.
  if ((move->position().toPoint() - dragFrom_).manhattanLength() < QApplication::startDragDistance()) return false;
  // The cell is taken from the starting point of the drag, not from where the pointer is now.
  const QModelIndex at = view->indexAt(dragFrom_);
  // Resetting the point allows one attempt per start: later moves find no cell at (-1, -1) and
  // return false.
  dragFrom_ = QPoint(-1, -1);
  if (!at.isValid() || at.row() < 1 || !DsumIsNameColumn(tab_, at.column() - core_.LeftCount)) return false;
  const std::string text = DsumCellEditText(core_, tab_, at.column(), at.row(), "");
  if (text.empty()) return false;
  auto* drag = new QDrag(this);
  auto* mime = new QMimeData;
  mime->setText(ToQString(text));
  // The drag object takes ownership of the mime data. `exec` returns only when the drag has ended,
  // so true is reported after the drop or cancellation.
  drag->setMimeData(mime);
  drag->exec(Qt::CopyAction);
  return true;
}

// `popup` returns at once while the menu stays open, so the menu has to live on the heap and free
// itself on closing.
void TfmDsum::PopupGridMenu(const QPoint& global) { BuildGridMenu()->popup(global); }

}  // namespace zelq
