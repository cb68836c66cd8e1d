// The sibling search's commands: the menus, the upper grid's pop-up, the
// horse data and pedigree tables of cells, the horse lists handed to other
// screens, the outputs (F8), the keys, the mouse and the drags.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/frozen_columns.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/siblings/bro_window.h"
#include "screens/pedigree/siblings/ui/bro_window.h"

namespace zelq {

namespace {

// Output menu tags: mod 10 the kind, div 10 whether all rows.
constexpr int kBroOutTags[] = {0, 1, 10, 11, 15, 16};

QAction* FindBroItem(QMenu* menu, const char* name) {
  return menu->findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace

void TfmDBro::BuildMenus(QWidget* body) {
  auto* bar = new QMenuBar(body);
  static_cast<QVBoxLayout*>(body->layout())->setMenuBar(bar);
  QMenu* file = bar->addMenu(Q(u8"ﾌｧｲﾙ(&F)"));
  file->setObjectName(QStringLiteral("mnFile"));
  AddNamedItem(file, "mmClearAllData", Q(u8"全データのクリア"), [this] { ClearAllData(); });
  AddNamedItem(file, "mmTextOut", Q(u8"ファイル出力(&O)\tF8"), [this] { OutputMenu(); });
  AddNamedItem(file, "mmExit", Q(u8"この画面を閉じる(&X)\tF12"), [this] { close(); });
  QMenu* search = bar->addMenu(Q(u8"検索(&S)"));
  search->setObjectName(QStringLiteral("mnSearch"));
  mmReadData_ = AddNamedItem(search, "mmReadData", Q(u8"再検索実行\tF10"),
                             [this] { RunSearch(kBroStepMaster); });
  AddNamedItem(search, "mmDispKettoHyo", Q(u8"血統表の表示\tF3"), [this] { ShowCellKettoHyo(); });
  search->addSeparator();
  struct ListItem {
    const char* name;
    const char8_t* caption;
    int tag;
    bool oldest;
  };
  static const ListItem kItems[] = {
      {"mmSumaAll", u8"母以外の全馬を馬データ検索で一覧", 0, false},
      {"mmDsnkAll", u8"母以外の全馬を産駒データで一覧", 1, false},
      {"mmDlogAll", u8"母以外の全馬の馬グループ戦歴", 2, false},
      {"mmSumaAllX", u8"本馬を除く兄弟馬を馬データ検索で一覧", 10, false},
      {"mmDsnkAllX", u8"本馬を除く兄弟馬を産駒データで一覧", 11, false},
      {"mmDlogAllX", u8"本馬を除く兄弟馬の馬グループ戦歴", 12, false},
      {"mmSumaFirst", u8"検索済み最高齢産駒を馬データ検索で一覧", 0, true},
      {"mmDsnkFirst", u8"検索済み最高齢産駒を産駒データで一覧", 1, true},
      {"mmDlogFirst", u8"検索済み最高齢産駒の馬グループ戦歴", 2, true},
  };
  for (const ListItem& i : kItems) {
    if (i.tag == 10 || (i.oldest && i.tag == 0)) search->addSeparator();
    const int tag = i.tag;
    const bool oldest = i.oldest;
    AddNamedItem(search, i.name, Q(i.caption), [this, tag, oldest] {
      const std::string keys = oldest ? list_.OldestKeys() : list_.AllKeys(tag >= 10);
      SendHorses(tag % 10, keys, SJ(u8"複数馬"));
    });
  }
  search->addSeparator();
  AddNamedItem(search, "mmDHinF", Q(u8"全母馬を血統検索で一覧"), [this] {
    if (list_.Count() == 0) return;
    Vlm().Screens().Call(DispKettoSearchListReq{list_.DamNumbers(), 2}, OpenContext{node(), this});
  });
  QMenu* options = bar->addMenu(Q(u8"この画面の設定(&C)"));
  options->setObjectName(QStringLiteral("mnOptions"));
  mmLarge_ = AddNamedItem(options, "mmLarge", Q(u8"この画面の表以外の文字等をを拡大する"),
                          [this] { ApplyLayout(); });
  mmLarge_->setCheckable(true);

  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName(QStringLiteral("pmTextOut"));
  static const char* const kOutNames[] = {"pmOutList",     "pmOutListS", "pmOutAllList",
                                          "pmOutAllListS", "N51",        "N6CSV1"};
  AddNamedItem(pmTextOut_, "pmTitle", Q(u8"<<ﾃｷｽﾄ出力内容選択ﾒﾆｭｰ>>"), [] {});
  for (int i = 0; i < 6; ++i) {
    if (i % 2 == 0) pmTextOut_->addSeparator();
    const int tag = kBroOutTags[i];
    AddNamedItem(pmTextOut_, kOutNames[i], QString(), [this, tag] { Output(tag); });
  }
}

void TfmDBro::BuildPopup() {
  pmDBro_ = new QMenu(this);
  pmDBro_->setObjectName(QStringLiteral("pmDBro"));
  const auto rowList = [this](int kind) {
    const int r = clickedRow_ - 1;
    SendHorses(kind, list_.RowKeys(r, false), list_.RowListName(r, kind));
  };
  const auto ageList = [this](int kind) {
    SendHorses(kind, list_.AgeKeys(clickedCol_), SJ(u8"複数馬"));
  };
  AddNamedItem(pmDBro_, "pmSuma", QString(), [rowList] { rowList(0); });
  AddNamedItem(pmDBro_, "pmDsnk", QString(), [rowList] { rowList(1); });
  AddNamedItem(pmDBro_, "pmDlog", QString(), [rowList] { rowList(2); });
  pmDBro_->addSeparator()->setObjectName(QStringLiteral("N1"));
  AddNamedItem(pmDBro_, "pmSumaG", QString(), [ageList] { ageList(0); });
  AddNamedItem(pmDBro_, "pmDsnkG", QString(), [ageList] { ageList(1); });
  AddNamedItem(pmDBro_, "pmDlogG", QString(), [ageList] { ageList(2); });
  AddNamedItem(pmDBro_, "pmDHinM", QString(), [this] {
    const std::string numbers = list_.AgeSireNumbers(clickedCol_);
    if (numbers.empty()) return;
    Vlm().Screens().Call(DispKettoSearchListReq{numbers, 1}, OpenContext{node(), this});
  });
  pmDBro_->addSeparator();
  AddNamedItem(pmDBro_, "pmDispUma", QString(), [this] { ShowCellHorseData(); });
  AddNamedItem(pmDBro_, "pmDispKettoHyo", QString(), [this] { ShowCellKettoHyo(); });
  pmDBro_->addSeparator();
  AddNamedItem(pmDBro_, "pmClipToCopy", QString(), [this] {
    QTableView* grid = popupOnLower_ ? dgDBro2_ : dgDBro_;
    const QString text = grid->currentIndex().data(Qt::DisplayRole).toString().trimmed();
    if (!text.isEmpty()) CopyToClipboard(FromQString(text));
  });
  pmDBro_->addSeparator();
  AddNamedItem(pmDBro_, "pmExit", Q(u8"兄弟馬検索を終了する"), [this] { close(); });
}

void TfmDBro::PopupMenu(const QPoint& global) {
  const int r = clickedRow_ - 1;
  const BroPopup p = list_.PopupCaptions(r, clickedCol_);
  const auto set = [this](const char* name, bool visible, const std::string& caption) {
    QAction* a = FindBroItem(pmDBro_, name);
    a->setVisible(visible);
    if (visible) a->setText(ToQString(caption));
  };
  set("pmSuma", p.rowItems, p.suma);
  set("pmDsnk", p.rowItems, p.dsnk);
  set("pmDlog", p.rowItems, p.dlog);
  set("pmDispUma", p.rowItems && p.dispUma, p.dispUmaCaption);
  set("pmDispKettoHyo", p.rowItems && p.dispKettoHyo, p.kettoHyoCaption);
  set("pmSumaG", p.generation, p.sumaG);
  set("pmDsnkG", p.generation, p.dsnkG);
  set("pmDlogG", p.generation, p.dlogG);
  set("pmDHinM", p.generation, p.hinM);
  QTableView* grid = popupOnLower_ ? dgDBro2_ : dgDBro_;
  const std::string text =
      std::string(TrimBlanks(FromQString(grid->currentIndex().data(Qt::DisplayRole).toString())));
  set("pmClipToCopy", !text.empty(), text + SJ(u8" をクリップボードにコピー(&C)"));
  pmDBro_->popup(global);
}

void TfmDBro::ShowHorseData(const BroHorseData& d) {
  TVLM& v = Vlm();
  const OpenContext ctx{node(), this};
  switch (d.action) {
    case BroHorseData::kUmaData:
      v.Screens().Call(DispUmaDataReq{d.key}, ctx);
      break;
    case BroHorseData::kSankuUma:
      v.Screens().Call(DispSankuUmaReq{d.key, d.name}, ctx);
      break;
    case BroHorseData::kNameSearch: {
      v.messenger().Show(d.message);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      DispDumaByNameReq req;
      req.name = d.name;
      v.Screens().Call(req, ctx);
      QApplication::restoreOverrideCursor();
      break;
    }
    case BroHorseData::kMessage:
      v.messenger().Show(d.message);
      break;
    case BroHorseData::kNothing:
      break;
  }
}

void TfmDBro::ShowCellHorseData() {
  if (busy_ || clickedRow_ < 1 || clickedRow_ > list_.Count()) return;
  ShowHorseData(list_.CellHorseData(clickedRow_ - 1, clickedCol_));
}

void TfmDBro::ShowLowerHorseData() {
  const QModelIndex i = dgDBro2_->currentIndex();
  if (busy_ || !i.isValid()) return;
  const int k = lowerCells_.SlotOf(i.row());
  if (k < 0) return;
  ShowHorseData(list_.CellHorseData(lowerCells_.row(), k + 2));
}

void TfmDBro::ShowCellKettoHyo() {
  const int r = clickedRow_ - 1;
  if (busy_ || r < 0 || r >= list_.Count()) return;
  const TBrotherListTable& row = list_.Row(r);
  TVLM& v = Vlm();
  const OpenContext ctx{node(), this};
  if (clickedCol_ == 0) {
    if (list_.Mode == kBroSibling) {
      v.Screens().Call(DispKettoHyoReq{row.horse.UXCode.str()}, ctx);
    } else if (row.damSireNo > 0) {
      v.Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", row.damSireNo), 1}, ctx);
    } else {
      v.Screens().Call(DispKettoHyoByNameReq{row.damSireName, 1}, ctx);
    }
    return;
  }
  if (clickedCol_ == 1) {
    if (v.DeveloperMode && (QApplication::queryKeyboardModifiers() & Qt::ControlModifier)) {
      v.messenger().Show(StrFormat("M1:%d M2:%d", row.horse.UXKtM1Code, row.horse.UXKtM2Code) +
                         StrFormat(" Year:%d ", row.damBirthYear) + row.damPedigreeNo + " [" +
                         row.damMatchKey + "]");
      return;
    }
    if (row.DamNo() != 0) {
      v.Screens().Call(DispKettoHyoByHanshokuReq{StrFormat("%8.8d", row.DamNo()), 2}, ctx);
    } else {
      v.Screens().Call(DispKettoHyoByNameReq{row.damName, 2}, ctx);
    }
    return;
  }
  const int k = clickedCol_ - 2;
  if (k < 0 || k >= kBroSlots || row.SlotEmpty(k)) return;
  const UmaIndexEntry& slot = row.Slot(k);
  if (slot.UXPtr < 0) {
    const std::string sk = v.FindSankuRecord(slot.UXCode.str());
    if (!sk.empty()) v.Screens().Call(DispKettoHyoBySankuRecReq{sk}, ctx);
    return;
  }
  v.Screens().Call(DispKettoHyoReq{slot.UXCode.str()}, ctx);
}

void TfmDBro::SendHorses(int kind, const std::string& keys, const std::string& name) {
  TVLM& v = Vlm();
  if (keys.empty()) {
    v.messenger().Show(BroNoHorsesMessage());
    return;
  }
  switch (kind) {
    case kSendHorseSearch:
      v.Screens().Call(SendToSumaReq{keys, true}, OpenContext{v.GeneralRoot, this});
      break;
    case kSendOffspringList:
      v.Screens().Call(DispSankuListOfTextReq{keys, 0}, OpenContext{v.GeneralRoot, this});
      break;
    case kSendRaceHistory: {
      DispHorseGroupReq req;
      req.keys = keys;
      req.caption = name;
      req.groupKind = 8;
      v.Screens().Call(req, OpenContext{node(), this});
      break;
    }
    default:
      break;
  }
}

void TfmDBro::OutputMenu() {
  if (list_.Count() == 0) return;
  const std::vector<std::string> captions = list_.OutputMenuCaptions(clickedRow_ - 1);
  static const char* const kOutNames[] = {"pmOutList",     "pmOutListS", "pmOutAllList",
                                          "pmOutAllListS", "N51",        "N6CSV1"};
  for (size_t i = 0; i < captions.size() && i < 6; ++i)
    FindBroItem(pmTextOut_, kOutNames[i])->setText(ToQString(captions[i]));
  pmTextOut_->popup(plMain_->mapToGlobal(QPoint(20, 40)));
}

void TfmDBro::Output(int tag) {
  if (busy_ || list_.Count() == 0) return;
  const int kind = tag % 10;
  const bool all = tag / 10 == 1;
  const int r = clickedRow_ >= 1 && clickedRow_ <= list_.Count() ? clickedRow_ - 1 : 0;
  const std::string title = all ? SJ(u8"全馬") : list_.OutputTitle(r);
  const std::string what = title + SJ(u8"の") + list_.OutputKindText();
  const bool csv = kind == kBroOutCsv || kind == kBroOutDams;
  const std::string name =
      csv ? SelectCsvOutputFile(what + SJ(u8"リストのCSV形式出力ファイルの指定"), {})
          : SelectTextOutputFile(what + SJ(u8"リストの整形テキスト形式出力ファイルの指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const BroLineSink sink = [&file](const std::string& line) { file.WriteLine(line); };
  if (all) {
    TVLM& v = Vlm();
    v.BeginProgress(list_.Count());
    list_.WriteAllRows(sink, kind);
    v.EndProgress();
  } else {
    list_.WriteRowList(sink, r, true, kind);
  }
  QApplication::restoreOverrideCursor();
  file.Close();
}

void TfmDBro::SetKeys() {
  ScreenWindow::SetKeys(12, BroFunctionKeyLabels(list_.Mode),
                        [this](int code) { FunctionKeyPressed(code); });
}

void TfmDBro::FunctionKeyPressed(int code) {
  setFocus();
  if (busy_) return;
  switch (code) {
    case kKeyF3:
      ShowCellKettoHyo();
      break;
    case kKeyF8:
      OutputMenu();
      break;
    case kKeyF10:
      RunSearch(kBroStepMaster);
      break;
    case kKeyF12:
      close();
      break;
    default:
      break;
  }
}

std::string TfmDBro::UpperDragText(int col, int gridRow) {
  const std::string text = BroUpperEditText(list_, gridRow - 1, col, list_.DisplayItem);
  return TrimBlanks(text).empty() ? std::string() : text;
}

std::string TfmDBro::LowerDragText(int col, int gridRow) {
  if (col != 1 && col != 2 && col != 6 && col != 7 && col != 8) return {};
  const std::string text =
      BroLowerEditText(list_, lowerCells_.row(), lowerCells_.SlotOf(gridRow - 1), col);
  return TrimBlanks(text).empty() ? std::string() : text;
}

bool TfmDBro::UpperMouse(QTableView* view, QEvent* event) {
  const QEvent::Type t = event->type();
  if (list_.Count() == 0 || (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick))
    return false;
  const auto* m = static_cast<QMouseEvent*>(event);
  const QModelIndex i = view->indexAt(m->position().toPoint());
  if (!i.isValid()) return false;
  if (event->type() == QEvent::MouseButtonPress) {
    ClickCell(i.column(), i.row() + 1);
    dgDBro_->setCurrentIndex(dgDBro_->model()->index(i.row(), i.column()));
    popupOnLower_ = false;
  } else if (event->type() == QEvent::MouseButtonDblClick && m->button() == Qt::LeftButton) {
    ClickCell(i.column(), i.row() + 1);
    ShowCellHorseData();
    return true;
  }
  return false;
}

bool TfmDBro::LowerMouse(QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    const auto* m = static_cast<QMouseEvent*>(event);
    const QModelIndex i = dgDBro2_->indexAt(m->position().toPoint());
    if (!i.isValid()) return false;
    dgDBro2_->setCurrentIndex(i);
    ShowLowerHorseData();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) popupOnLower_ = true;
  return false;
}

bool TfmDBro::eventFilter(QObject* watched, QEvent* event) {
  // Children added while the window is being built.
  if (frozen_ == nullptr || frozen2_ == nullptr) return ScreenWindow::eventFilter(watched, event);
  QTableView* overlay = frozen_->overlay();
  if (watched == dgDBro_->viewport() || watched == overlay->viewport()) {
    QTableView* view = watched == dgDBro_->viewport() ? dgDBro_ : overlay;
    if (UpperMouse(view, event)) return true;
    if (drag_.Filter(view, event, [this](int c, int r) { return UpperDragText(c, r); }))
      return true;
    return ScreenWindow::eventFilter(watched, event);
  }
  QTableView* overlay2 = frozen2_->overlay();
  if (watched == dgDBro2_->viewport() || watched == overlay2->viewport()) {
    QTableView* view = watched == dgDBro2_->viewport() ? dgDBro2_ : overlay2;
    if (LowerMouse(event)) return true;
    if (drag2_.Filter(view, event, [this](int c, int r) { return LowerDragText(c, r); }))
      return true;
    return ScreenWindow::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyRelease) FollowKeyRelease(*static_cast<QKeyEvent*>(event));
  if (event->type() != QEvent::KeyPress) return ScreenWindow::eventFilter(watched, event);
  const auto* k = static_cast<QKeyEvent*>(event);
  switch (k->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Slash:
      close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (watched == dgDBro_) {
        const QModelIndex i = dgDBro_->currentIndex();
        if (i.isValid()) ClickCell(i.column(), i.row() + 1);
        ShowCellHorseData();
        return true;
      }
      if (watched == dgDBro2_) {
        ShowLowerHorseData();
        return true;
      }
      break;
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
