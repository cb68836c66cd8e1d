// The class list window's commands: the kind's captions, the function keys,
// the keys and the mouse on the grid, the horse-list panel, the row pop-up,
// the marks and the name search, and the "表示限定" combo's drawing. What
// each command does is the core's (class_lists/ketto_list_commands.h, class_lists/ketto_list_marks.h).
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <cmath>

#include "app/function_keys.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/common_dialogs.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/ui/list_cell_grid.h"
#include "screens/pedigree/class_lists/ketto_list_commands.h"
#include "screens/pedigree/class_lists/ketto_list_marks.h"
#include "screens/pedigree/class_lists/ketto_list_settings.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window.h"
#include "screens/pedigree/class_lists/ui/ketto_list_window_panel.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_names.h"

namespace zelq {
namespace {

constexpr int kFilterItemHeight = 16;

// The keys of the grid and the mouse on its cells.
class KettoInput : public QObject {
 public:
  KettoInput(TfmKetto& w, QTableView* grid) : QObject(&w), w_(w), grid_(grid) {
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == grid_->viewport()) return Mouse(event);
    ChildWindowKeys keys;
    keys.functionKey = [this](int key) { w_.FunctionKey(key); };
    keys.close = [this] { w_.close(); };
    keys.enter = [this] {
      Take();
      w_.dgKettoDblClick();
    };
    keys.stepTab = [this](int) {
      Take();
      w_.pmMark1TlgClick();
    };
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Slash) {
      w_.close();
      return true;
    }
    return FilterChildWindowKey(event, keys);
  }

 private:
  // The grid's current cell becomes the window's.
  void Take() {
    const QModelIndex at = grid_->currentIndex();
    if (at.isValid()) w_.SetCurrentCell(at.row() + 1, at.column());
  }
  bool Mouse(QEvent* event) {
    if (w_.list().DisplayCount() == 0) return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
      const QModelIndex at = grid_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
      if (!at.isValid()) return false;
      w_.SetCurrentCell(at.row() + 1, at.column());
      w_.dgKettoDblClick();
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      auto* e = static_cast<QMouseEvent*>(event);
      const QModelIndex at = grid_->indexAt(e->position().toPoint());
      if (at.isValid()) {
        w_.SetCurrentCell(at.row() + 1, at.column());
        if (e->button() == Qt::LeftButton && at.column() == 0) {
          grid_->setCurrentIndex(at);
          w_.pmMark1TlgClick();
          return true;
        }
        if (e->button() == Qt::RightButton) {
          grid_->setCurrentIndex(at);
          QMenu* menu = w_.pmKettoPopup(at.row() + 1, at.column());
          menu->popup(e->globalPosition().toPoint());
          return true;
        }
      }
    }
    // Column 1's name can be dragged out.
    return drag_.Filter(grid_, event, [this](int column, int r) {
      return column == 1 ? KettoCellCopyText(w_.list(), column, r) : std::string();
    });
  }

  TfmKetto& w_;
  QTableView* grid_;
  CellDragStart drag_;
};

// The filter combo's items: white, the type's colour right of the number.
class KettoFilterDelegate : public QStyledItemDelegate {
 public:
  KettoFilterDelegate(int kind, QObject* parent) : QStyledItemDelegate(parent), kind_(kind) {}
  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    p->save();
    p->fillRect(r, Qt::white);
    if (index.row() > 0) {
      const int left = r.left() +
                       static_cast<int>(std::lround(
                           option.fontMetrics.horizontalAdvance(QLatin1Char('A')) * 7.5)) +
                       2;
      const int type = index.row() - 1;
      const Color c = kind_ == kListSires    ? CheckTypeColor(type, -1)
                      : kind_ == kListOwners ? CheckTypeColor2(type, -1)
                                             : CheckTypeColor3(type, -1);
      p->fillRect(QRect(QPoint(left, r.top()), r.bottomRight()), ToQColor(c));
    }
    p->setPen(Qt::black);
    p->drawText(r.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                index.data().toString());
    if ((option.state & (QStyle::State_HasFocus | QStyle::State_Selected)) != 0)
      DrawCursorFrame(p, r);
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), scaled));
    return size;
  }
  int scaled = kFilterItemHeight;

 private:
  int kind_;
};

}  // namespace

// ---- captions, keys ----

void TfmKetto::ApplyKindCaptions() {
  const KettoKindCaptions c = KettoKindCaptionsOf(list_.ListKind);
  setWindowTitle(ToQString(c.window));
  const auto caption = [this](const char* name, const std::string& text) {
    if (auto* a = findChild<QAction*>(QString::fromLatin1(name))) a->setText(ToQString(text));
  };
  caption("mmClose", c.close + "\tF12");
  if (auto* b = findChild<QToolButton*>(QStringLiteral("spbExit")))
    b->setToolTip(ToQString(c.exitHint));
  caption("mmDispMark", c.dispMark);
  caption("mmDlogMark", c.dlogMark);
  caption("mmDispMarkA", c.dispMarkA);
  caption("mmDlogMarkA", c.dlogMarkA);
  caption("mmDispMarkF", c.dispMarkF);
  caption("mmDlogMarkF", c.dlogMarkF);
  for (auto& [group, action] : kindItems_) {
    const bool on = group == "sire"      ? c.sireItems
                    : group == "owner"   ? c.ownerItems
                    : group == "breeder" ? c.breederItems
                    : group == "names"   ? c.duplicateNames
                                         : c.searchMenu;
    action->setVisible(on);
  }
}

void TfmKetto::RegisterFunctionKeys() {
  SetKeys(24, KettoFunctionKeyLabels(), [this](int key) { FunctionKey(key); });
}

void TfmKetto::FunctionKey(int key) {
  setFocus();
  switch (key) {
    case kKeyF2: {
      int low = ageLow_->value(), high = ageHigh_->value();
      if (SelectSearchAge(low, high)) SetAgeRange(low, high);
      break;
    }
    case kKeyF3:
      mmScanWordClick(0);
      break;
    case kKeyF5:
      mmScanWordClick(1);
      break;
    case kKeyF8:
      mmOutKettoClick();
      break;
    case kKeyF10:
      spbReadDataClick();
      break;
    case kKeyF12:
      close();
      break;
    case kKeyShiftF3:
      mmScanWordClick(10);
      break;
    case kKeyShiftF5:
      mmScanWordClick(2);
      break;
    default:
      break;
  }
}

void TfmKetto::InstallCommandInput() {
  input_ = new KettoInput(*this, grid_);
  types_->setItemDelegate(new KettoFilterDelegate(list_.ListKind, types_));
  horses_->onHorse = [this](const std::string& key) {
    Vlm().Screens().Call(DispUmaDataReq{key}, OpenContext{node(), this});
  };
  horses_->onHorseSearch = [this](const std::string& keys) {
    Open(KettoOpen{SendToSumaReq{keys, false}, true});
  };
  horses_->onRaceHistory = [this](const std::string& keys, const std::string& title) {
    Open(KettoRaceHistory(list_, keys, title));
  };
  connect(grid_, &QTableView::clicked, this,
          [this](const QModelIndex& at) { SetCurrentCell(at.row() + 1, at.column()); });
}

void TfmKetto::FillTypeFilter() {
  const QSignalBlocker quiet(types_);
  types_->clear();
  for (const std::string& item : KettoTypeFilterItems(list_.ListKind))
    types_->addItem(ToQString(item));
  types_->setCurrentIndex(0);
  if (auto* d = dynamic_cast<KettoFilterDelegate*>(types_->itemDelegate())) {
    d->scaled =
        kFilterItemHeight * (flag(ktowbr_flag::kLarge) ? GetLargeScalePercent() : 100) / 100;
  }
  types_->view()->setMinimumWidth(static_cast<int>(std::lround(types_->sizeHint().width() * 1.5)));
}

void TfmKetto::ShowClassListAndSearch(WindowHistory::NodeId parent) {
  ShowClassList(parent);
  mmScanWordClick(0);
}

// ---- the grid ----

void TfmKetto::SetCurrentCell(int r, int column) {
  previousRow_ = currentRow_;
  currentRow_ = r;
  currentColumn_ = column;
}

void TfmKetto::Open(const KettoOpen& open) {
  TVLM& v = Vlm();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  v.Screens().Open(open.request, OpenContext{open.underRoot ? v.GeneralRoot : node(), this});
  QApplication::restoreOverrideCursor();
}

void TfmKetto::dgKettoDblClick() {
  if (busy_) return;
  const KettoDblClick a = KettoDblClickAction(list_, list_.CurrentTab, currentColumn_, currentRow_);
  switch (a.kind) {
    case KettoDblClick::kClearList:
      horses_->Clear();
      break;
    case KettoDblClick::kOpenData:
      RunPopupItem("pmDispData");
      break;
    case KettoDblClick::kHorseList:
      ShowHorseList(a.category, a.numbers, a.label, a.name);
      break;
    default:
      break;
  }
}

void TfmKetto::ShowHorseList(int category, const std::string& numbers, const std::string& label,
                             const std::string& name) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  horses_->Show(zelq::ShowHorseList(category, numbers, label, name, list_.StatusGroup));
  QApplication::restoreOverrideCursor();
}

QMenu* TfmKetto::pmKettoPopup(int r, int column) {
  SetCurrentCell(r, column);
  auto* menu = new QMenu(this);
  menu->setObjectName("pmKetto");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const std::string copy = KettoCellCopyText(list_, column, r);
  for (const KettoPopupItem& item : KettoPopupItems(list_, list_.CurrentTab, column, r, copy)) {
    if (!item.visible) continue;
    const std::string name = item.name;
    if (name == "pmEntryCKL" || name == "pmDispSanku" || name == "pmCopytoClip")
      menu->addSeparator();
    AddNamedItem(menu, name.c_str(), ToQString(item.caption), [this, name, copy] {
      if (name == "pmCopytoClip") {
        CopyToClipboard(copy);
        return;
      }
      RunPopupItem(name);
    });
  }
  menu->addSeparator();
  AddNamedItem(menu, "pmMark1Tlg", Q(u8"この行をマークを変更する"), [this] { pmMark1TlgClick(); });
  static constexpr struct {
    const char* name;
    const char8_t* caption;
    int tag;
  } kRanges[] = {{"pmMarkBelow", u8"カーソル以下をマーク", 11},
                 {"pmMarkAbove", u8"カーソル以上をマーク", 21},
                 {"pmFlipBelow", u8"カーソル以下のマークを反転", 12},
                 {"pmFlipAbove", u8"カーソル以上のマークを反転", 22},
                 {"pmClearBelow", u8"カーソル以下をマークをクリア", 10},
                 {"pmClearAbove", u8"カーソル以上をマークをクリア", 20}};
  for (const auto& item : kRanges) {
    const int tag = item.tag;
    AddNamedItem(menu, item.name, Q(item.caption), [this, tag] { mmClearAllMarkClick(tag); });
  }
  return menu;
}

void TfmKetto::RunPopupItem(const std::string& item) {
  if (busy_) return;
  const int r = currentRow_;
  if (item == "pmEntryCKL" || item == "pmChangeCKColor" || item == "pmEntryCOL" ||
      item == "pmChangeCOColor" || item == "pmEntryCBL" || item == "pmChangeCBColor") {
    KettoChooseCheckType(list_, r);
    return;
  }
  if (item == "pmDeleteCKL" || item == "pmDeleteCOL" || item == "pmDeleteCBL") {
    KettoDeleteCheck(list_, r);
    return;
  }
  int age = 0;
  if (item == "pmDispSankuN") {
    std::string text;
    if (!Dialogs().InputText(SJ(u8"検索年齢の指定"), SJ(u8"検索する年齢を指定して下さい"), &text))
      return;
    age = StrToIntZ(TrimBlanks(text));
    if (age >= 100) return;
  }
  if (const auto open = KettoPopupAction(list_, item, list_.CurrentTab, currentColumn_, r, age))
    Open(*open);
}

// ---- the marked rows ----

namespace {

// The age of tag 2, asked; 0 when cancelled or outside 2..31.
int AskMarkedAge() {
  std::string text;
  if (!Dialogs().InputText(SJ(u8"年齢の指定"), SJ(u8"検索する年齢を入力して下さい"), &text))
    return 0;
  const int age = StrToIntZ(TrimBlanks(text));
  return age >= 2 && age <= kKettoOldestAge ? age : 0;
}

}  // namespace

void TfmKetto::mmDispMarkClick(int tag) {
  if (busy_ || list_.DisplayCount() == 0) return;
  const int age = tag == 2 ? AskMarkedAge() : 0;
  if (tag == 2 && age == 0) return;
  std::string keys = KettoMarkedHorses(list_, tag, age);
  if (!keys.empty()) Open(KettoOpen{SendToSumaReq{std::move(keys), false}, true});
}

void TfmKetto::mmDlogMarkClick(int tag) {
  if (busy_ || list_.DisplayCount() == 0) return;
  const int age = tag == 2 ? AskMarkedAge() : 0;
  if (tag == 2 && age == 0) return;
  std::string keys = KettoMarkedHorses(list_, tag, age);
  if (!keys.empty()) Open(KettoRaceHistory(list_, std::move(keys), SJ(u8"(マーク)")));
}

void TfmKetto::mmDHinClick(int tag) {
  if (busy_ || list_.ListKind != kListSires) return;
  std::string numbers = KettoDHinNumbers(list_, tag);
  if (!numbers.empty()) Open(KettoOpen{DispKettoSearchListReq{std::move(numbers), 1}, true});
}

// ---- the name search ----

void TfmKetto::mmScanWordClick(int tag) {
  if (busy_ || list_.ListKind == kListClassItems) return;
  int from = 1, step = 1;
  std::string direction;
  if (tag == 0 || tag == 10) {
    std::string name, unused;
    if (!InputNames(KettoEntryNameKind(list_.ListKind), name, unused) || TrimBlanks(name).empty())
      return;
    searchText_ = std::string(TrimBlanks(name));
    searchKind_ = tag / 10;
  } else if (tag == 1) {
    from = currentRow_ + 1;
    direction = SJ(u8"これより下に");
  } else {
    from = currentRow_ - 1;
    step = -1;
    direction = SJ(u8"これより上に");
  }
  if (TrimBlanks(searchText_).empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const int found = KettoFindName(list_, searchText_, searchKind_ == 1, from, step);
  QApplication::restoreOverrideCursor();
  if (found == 0) {
    QApplication::beep();
    Vlm().messenger().Show(KettoNotFoundText(direction, searchText_, searchKind_ == 1));
    return;
  }
  const QModelIndex at = model_->index(found - 1, 1);
  grid_->scrollTo(at, QAbstractItemView::PositionAtCenter);
  grid_->setCurrentIndex(at);
  SetCurrentCell(found, 1);
  grid_->setFocus();
}

// ---- marks ----

void TfmKetto::pmMark1TlgClick() {
  if (busy_) return;
  const QModelIndex at = grid_->currentIndex();
  if (at.isValid()) SetCurrentCell(at.row() + 1, at.column());
  if (KettoToggleMark(list_, currentRow_)) grid_->viewport()->update();
}

void TfmKetto::mmClearAllMarkClick(int tag) {
  if (busy_) return;
  const QModelIndex at = grid_->currentIndex();
  const int cursor = at.isValid() && at.row() + 1 >= 1 ? at.row() + 1 : currentRow_;
  if (KettoMarkRange(list_, tag, cursor)) grid_->viewport()->update();
}

void TfmKetto::mmListMarkClick(int tag) {
  if (busy_ || list_.ListKind == kListClassItems) return;
  const int kind = list_.ListKind;
  std::vector<std::string> lines;
  std::string label;
  if (tag == 0) {
    const std::string file = SelectFile(0, KettoListFileTitle(kind), false);
    if (file.empty()) return;
    // An unreadable file was reported by the loader; nothing is marked.
    if (!AppendFileToStrings(&lines, file, false)) return;
    label = KettoListFileLabel(kind, file);
  } else {
    PasteClipboardLines(lines, true, false);
    label = KettoListClipboardLabel(kind);
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string message = KettoMarkByList(list_, std::move(lines), label);
  QApplication::restoreOverrideCursor();
  grid_->viewport()->update();
  if (!message.empty()) Vlm().messenger().Show(message);
}

void TfmKetto::mmMarkCheckClick() {
  CheckNameList* names = KettoCheckList(list_.ListKind);
  if (busy_ || names == nullptr || list_.DisplayCount() == 0) return;
  const int type = names->SelectColor("", 1);
  if (type < 0) return;
  KettoMarkByCheckType(list_, type);
  grid_->viewport()->update();
}

void TfmKetto::mmSetMarkCheckClick() {
  CheckNameList* names = KettoCheckList(list_.ListKind);
  if (busy_ || names == nullptr || list_.ListKind == kListSires) return;
  const int type = names->SelectColor("", 1);
  if (type < 0) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  KettoAddMarkedToCheckList(list_, type);
  QApplication::restoreOverrideCursor();
  grid_->viewport()->update();
}

void TfmKetto::mmClearMarkCheckClick() {
  if (busy_ || KettoCheckList(list_.ListKind) == nullptr || list_.ListKind == kListSires) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  KettoRemoveMarkedFromCheckList(list_);
  QApplication::restoreOverrideCursor();
  grid_->viewport()->update();
}

}  // namespace zelq
