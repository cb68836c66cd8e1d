// The nine-generation pedigree table's commands: the Open operations and
// their frame, the display and colouring commands, the cross list's sort,
// highlight, text list and copy, the menu, the function keys and keys, and
// the settings kept at the close. The ancestor commands are in
// khyo_window_x_ancestors.cpp, the card mode in khyo_window_x_runners.cpp.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/function_keys.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/shell_geometry.h"
#include "app/tvlm.h"
#include "app/ui/child_windows.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/pedigree/table/khyo_html.h"
#include "screens/pedigree/table/ui/khyo_cross_grid_x.h"
#include "screens/pedigree/table/ui/khyo_card_panel.h"
#include "screens/pedigree/table/ui/khyo_image_x.h"
#include "screens/pedigree/table/ui/khyo_menus.h"
#include "screens/pedigree/table/ui/khyo_window_x.h"

namespace zelq {
namespace {

constexpr int kKettoXImage = 1;  // its picture in the window history
// Pixels added to the vertical scroll bar: an arrow key moves 5, or 20 with Shift held, and each
// wheel notch moves 20.
constexpr int kLineStep = 5, kShiftLineStep = 20, kWheelStep = 20;

}  // namespace

// Runs the caller's load function between the preparation and the display work that the Open
// operations share. The window registers itself only on the first load, under GeneralRoot when
// parent is 0, and firstLoad stays set until the very end, so the steps in between can still tell
// a first load from a later one.
void TfmKHyoX::Load(WindowHistory::NodeId parent, const std::function<void()>& load) {
  if (table_.firstLoad) {
    parent_ = parent != 0 ? parent : Vlm().GeneralRoot;
    Register(parent_, kKettoXImage, SJ(u8"９代血統表"));
  }
  // The label for an empty cross list doubles as the progress message while the grid is hidden.
  // Its own text is put back as soon as load() returns.
  lbNoCross_->setText(Q(u8"検索中..."));
  lbNoCross_->show();
  dgCross_->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The table keeps its own copies of these two switches, so they are set before load() runs.
  // Sorting by type needs both the option and a colouring mode that checks sires.
  table_.malesOnly = options_.malesOnly;
  table_.sortByType = options_.typeSort && options_.ChecksSires();
  load();
  QApplication::restoreOverrideCursor();
  lbNoCross_->setText(Q(u8"クロスデータはありません"));
  AfterLoad();
  // The caption is built from slot 0 and the runner state, so it has to wait until load() has
  // filled the table.
  Rename(Caption());
  ShowKetto(false);
  table_.firstLoad = false;
}

void TfmKHyoX::AfterLoad() {
  TVLM& v = Vlm();
  spbBack_->setEnabled(table_.CanGoBack());
  if (v.DeveloperMode) spbBack_->setToolTip(QString::number(table_.history.size()));
  // Exactly one of the two virtual mating items is visible: sex 2 gets the first, and any other
  // value gets the second.
  mmVirtualDam_->setVisible(table_.sex == 2);
  mmVirtualAsDam_->setVisible(table_.sex != 2);
  const bool sireListed = v.HasYoungSireEntry(StrToIntZ(table_.slot(1).hanshokuNo));
  for (QToolButton* b : sireButtons_) b->setVisible(sireListed);
  // The horse's own buttons need sex 1 as well as a listed number, while the sire buttons above
  // depend on slot 1's number alone.
  const bool listed = table_.sex == 1 && v.HasYoungSireEntry(StrToIntZ(table_.slot(0).hanshokuNo));
  for (QToolButton* b : thisButtons_) b->setVisible(listed);
  RefreshCrossGrid();
  FillHighlightBox();
}

void TfmKHyoX::spbChangeDispModeClick() {
  if (table_.busy) return;
  // Steps through modes 0, 1 and 2 and wraps round: from mode 2, (2 + 1) % 3 gives 0.
  options_.displayMode = (options_.displayMode + 1) % 3;
  ApplyDisplayMode();
}

void TfmKHyoX::spbPressModeClick() {
  if (table_.busy) {
    // The button has already toggled itself by the time the click arrives, so a refused click must
    // set it back to the stored option.
    spbPressMode_->setChecked(options_.pressMode);
    return;
  }
  options_.pressMode = spbPressMode_->isChecked();
  ApplyDisplayMode();
  ShowKetto(false);
}

void TfmKHyoX::spbCheckKettoClick(int mode) {
  if (table_.busy) mode = options_.mode;  // a command while loading does nothing
  // While busy, mode is the current one here, so this line moves the check mark back to the mode
  // in force before the function returns. A mode that has no button in the group is still
  // accepted.
  if (QAbstractButton* b = modes_->button(mode)) b->setChecked(true);
  if (table_.busy) return;
  options_.mode = mode;
  // Worked out again because ChecksSires() depends on the mode just stored. Load() applies the
  // same rule, so the two must stay alike.
  table_.sortByType = options_.typeSort && options_.ChecksSires();
  Recolour();
}

void TfmKHyoX::SortCrossList(int column) {
  if (table_.busy || table_.crossList.empty()) return;
  table_.SortCrossList(column);
  crossModel_->Reset();
}

// Looks up the code in the table first and leaves the mode untouched when the table returns false.
// On success it selects the name in the box, then goes through spbCheckKettoClick() so that the
// button, the stored mode and the colours change together.
void TfmKHyoX::HighlightCode(int n) {
  if (table_.busy || !table_.HighlightCode(n)) return;
  {
    // Without the blocker, setting the index would send the box's change signal as if the user had
    // picked the name.
    const QSignalBlocker block(cbxName_);
    cbxName_->setCurrentIndex(table_.highlightIndex);
  }
  spbCheckKettoClick(kKettoHighlight);
}

void TfmKHyoX::spbDumpCrossListClick() {
  if (table_.busy) return;
  ShowDataDump(table_.CrossListDump(), table_.CrossListDumpTitle());
}

void TfmKHyoX::CopyCrossListCsv() {
  if (table_.busy) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  table_.CopyCrossListCsv();
  QApplication::restoreOverrideCursor();
}

// g is the number of generations to write, 9 down to 3 from the menu, or 0 for the cross list page
// alone.
void TfmKHyoX::WriteHtml(int g) {
  if (table_.busy) return;
  OutputKettoXHtml(table_, options_, g, KettoHourglass);
}

// Builds the menu afresh at each call, so its check marks show the current options, and lets it
// delete itself when it closes.
void TfmKHyoX::PopupTextOut() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmTextOut"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setToolTipsVisible(true);
  static const char8_t* const kPages[] = {u8"９代血統表(HTML形式)", u8"８代血統表(HTML形式)",
                                          u8"７代血統表(HTML形式)", u8"６代血統表(HTML形式)",
                                          u8"５代血統表(HTML形式)", u8"４代血統表(HTML形式)",
                                          u8"３代血統表(HTML形式)"};
  int generations = 9;
  for (const char8_t* page : kPages) {
    // The captions run from nine generations down to three, so the first entry gets g = 9 and the
    // seventh g = 3. Each action captures its own copy of g, because the counter has moved on and
    // is gone by the time the action runs.
    const int g = generations--;
    const std::string name = "pmHtml" + std::to_string(g);
    AddNamedItem(menu, name.c_str(), Q(page), [this, g] { WriteHtml(g); });
  }
  menu->addSeparator();
  auto option = [&](const char* name, const char8_t* caption, bool on,
                    std::function<void(bool)> set) {
    // The setter is moved into the handler because the handler runs after this function has
    // returned. For the same reason the setters passed below capture only this, and no local
    // variable.
    AddKettoOutputSwitch(menu, this, name, Q(caption), on, [this, set = std::move(set)](bool c) {
      set(c);
      SaveKettoXOptions(options_);
      // The menu comes back once the chosen one has closed.
      QTimer::singleShot(0, this, [this] { PopupTextOut(); });
    });
  };
  option("pmAddCrossList", u8"　[設定] クロス馬リストを付加する", options_.appendCrossHtml,
         [this](bool on) { options_.appendCrossHtml = on; });
  option("pmUseKettoTable", u8"　[設定] 血統表用のHTMLのTABLEを使う", options_.htmlTable,
         [this](bool on) { options_.htmlTable = on; });
  // This takes the last action in the menu, which is the switch added just above, so nothing may
  // be added between the two statements.
  menu->actions().back()->setToolTip(Q(u8"チェックしないと、環境設定で指定されたものが使われます"));
  option("pmNoWrap", u8"　[設定] 馬名の折り返しを禁止する", options_.noWrap,
         [this](bool on) { options_.noWrap = on; });
  menu->addSeparator();
  AddNamedItem(menu, "pmCrossHtml", Q(u8"クロス馬リスト(HTML形式)"), [this] { WriteHtml(0); });
  AddNamedItem(menu, "pmCopyCrossList",
               Q(u8"クロス馬リストをクリップボードにコピー(CSV/エクセル用)"),
               [this] { CopyCrossListCsv(); });
  QToolButton* out = button("spbTextOut");
  // Opens just below the tool button, or at the mouse pointer if the button can't be found.
  menu->popup(out != nullptr ? out->mapToGlobal(QPoint(0, out->height())) : QCursor::pos());
}

// The key names after the tab are only display text. The items for keys call FunctionKey() with
// the same code as the key itself, where Shift adds 20: F2 is 2 and Shift+F2 is 22. Menu and
// keyboard therefore share one path and one busy check.
void TfmKHyoX::BuildMenu(QWidget* body) {
  QMenuBar* bar = AddMenuBar(body, "mmKHyoX");
  QMenu* edit = bar->addMenu(Q(u8"編集(&E)"));
  AddBusyItem(edit, "mmMemoThis", u8"本馬の血統メモファイルを開く(&M)\tF2",
              [this] { FunctionKey(2); });
  AddBusyItem(edit, "mmFileThis", u8"本馬の血統外部ファイルを開く(&E)\tShift+F2",
              [this] { FunctionKey(22); });
  AddBusyItem(edit, "mmMemoSire", u8"父の血統メモファイルを開く\tF3", [this] { FunctionKey(3); });
  AddBusyItem(edit, "mmFileSire", u8"父の血統外部ファイルを開く\tShift+F3",
              [this] { FunctionKey(23); });
  QMenu* view = bar->addMenu(Q(u8"表示(&D)"));
  AddBusyItem(view, "mmChangeDispMode", u8"表示モードの切り換え\tF7", [this] { FunctionKey(7); });
  AddBusyItem(view, "mmDumpCrossList", u8"クロスリスト一覧\tShift+F7", [this] { FunctionKey(27); });
  QMenu* find = bar->addMenu(Q(u8"検索(&S)"));
  AddBusyItem(find, "mmBrother", u8"兄弟馬他\tF5", [this] { FunctionKey(5); });
  AddBusyItem(find, "mmSanku", u8"産駒\tF6", [this] { FunctionKey(6); });
  AddBusyItem(find, "mmScanByName", u8"不明個所の検索(&S)", [this] { spbScanByNameClick(); });
  AddVirtualMenu(bar, true);
  QMenu* settings = bar->addMenu(Q(u8"血統表・設定(&C)"));
  auto option = [&](const char* name, const char8_t* caption, bool on,
                    std::function<void(bool)> set) {
    QAction* a = settings->addAction(Q(caption));
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(true);
    // The initial state is set before the signal is connected. The other way round, building the
    // menu would already run the setter and save the options.
    a->setChecked(on);
    connect(a, &QAction::toggled, this, [this, a, set = std::move(set)](bool checked) {
      if (table_.busy) {
        // A toggle during a load is undone. The blocker keeps this second change from sending
        // toggled again and entering the handler once more.
        const QSignalBlocker block(a);
        a->setChecked(!checked);
        return;
      }
      set(checked);
      SaveKettoXOptions(options_);
    });
    return a;
  };
  mmCrossOnlyF_ =
      option("mmCrossOnlyF", u8"クロスの判定を牡のみにする", options_.malesOnly, [this](bool on) {
        // The option and the table's copy must change together. The cross list is rebuilt first,
        // then the highlight list, and only then are the grid and the name box filled again from
        // the table.
        options_.malesOnly = on;
        table_.malesOnly = on;
        table_.BuildCrossList();
        table_.FillHighlightList();
        RefreshCrossGrid();
        FillHighlightBox();
        ShowKetto(false);
      });
  mmUseBackColor_ =
      option("mmUseBackColor", u8"表の背景色を使う(&B)", options_.useBackColor, [this](bool on) {
        options_.useBackColor = on;
        DrawKettoImage(false);
        ShowKetto(false);
      });
  option("mmKeepWindow", u8"画面の位置とサイズを保持する", options_.keepBounds,
         [this](bool on) { options_.keepBounds = on; });
  option("mmLarge", u8"この画面の表以外の文字等をを拡大する", options_.large, [this](bool on) {
    options_.large = on;
    ApplyDisplayMode();
    RefreshCrossGrid();
    ShowKetto(false);
  });
}

void TfmKHyoX::SetKeys() { SetKettoKeys({{7, u8"表示切換"}, {27, u8"ｸﾛｽﾘｽﾄ"}}); }

void TfmKHyoX::FunctionKey(int code) {
  // KettoFunctionKey() gets the code first, and a true result means it has dealt with it. Only F7
  // and Shift+F7 are left for this window, the two keys that SetKeys() labels.
  if (table_.busy || KettoFunctionKey(code)) return;
  if (code == kKeyF7) {
    spbChangeDispModeClick();
  } else if (code == kKeyShiftF7) {
    spbDumpCrossListClick();
  }
}

void TfmKHyoX::OnRefresh(int code, intptr_t) {
  if (code == kRefreshLayout || code == kRefreshCheckSire) Recolour();
  // The mark buttons belong to the card, so they are updated only when it holds at least one
  // runner.
  if (code == kRefreshMarks && card_->runners().n() > 0) card_->UpdateMarkButtons();
}

void TfmKHyoX::ApplyBounds() {
  TVLM& v = Vlm();
  const KettoHyoSettings& kept = v.KettoHyo;
  // Kept bounds count only if the width is above 500 and the height above 250, so a window never
  // comes back too small to use. A negative left edge is accepted, as on a screen to the left of
  // the main one, while 0 means the default. The top must be above 0: a kept position of -1200, -8
  // gives left -1200 and the default top.
  if (options_.keepBounds && kept.WindowWidthX > 500 && kept.WindowHeightX > 250) {
    setGeometry(kept.WindowLeftX != 0 ? kept.WindowLeftX : ChildLeftDefault(),
                kept.WindowTopX > 0 ? kept.WindowTopX : ChildTopDefault(), kept.WindowWidthX,
                kept.WindowHeightX);
    return;
  }
  setGeometry(ChildLeftDefault(), ChildTopDefault(), v.ClientWidthLimit(), v.ClientHeightLimit());
}

void TfmKHyoX::ScrollBy(int pixels) {
  QScrollBar* bar = scbKHyoX_->verticalScrollBar();
  // QScrollBar limits the value to its own range, so a step past either end simply stops there.
  bar->setValue(bar->value() + pixels);
}

void TfmKHyoX::FormDestroy() {
  KettoHyoSettings& kept = Vlm().KettoHyo;
  if (KeepBoundsOnce(kept.WindowLeftX, kept.WindowTopX, kept.WindowWidthX, kept.WindowHeightX))
    SaveKettoXOptions(options_);
}

// Slot events come first and end the handling if they are taken. Resize events do their layout
// work and still go on to the base class, while the wheel and scrolling keys return true so that
// the scroll area doesn't act on them as well.
bool TfmKHyoX::eventFilter(QObject* watched, QEvent* event) {
  if (FilterSlotEvent(watched, event)) return true;
  switch (event->type()) {
    case QEvent::Resize:
      if (watched == plLeft_) plLeftResize();
      if (watched == pl1st_) pl1stResize();
      if (watched == pl2nd_) pl2ndResize();
      // In press mode the row height follows the space available. A resize that leaves the row
      // unit unchanged needs no new layout, and during a load none is started.
      if (watched == scbKHyoX_ && options_.pressMode && !table_.busy && PressRowUnit() != u_) {
        ApplyDisplayMode();
        ShowKetto(false);
      }
      break;
    case QEvent::Wheel:
      if (watched == scbKHyoX_->viewport()) {
        // Qt reports 120 for one notch of an ordinary wheel. Two notches away from the user give
        // 240 / 120 = 2, and ScrollBy(-40) moves the table towards its top.
        const int notches = static_cast<QWheelEvent*>(event)->angleDelta().y() / 120;
        ScrollBy(-notches * kWheelStep);
        return true;
      }
      break;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(event);
      // Shift+PageUp and Shift+PageDown step through the card's runners.
      if ((k->key() == Qt::Key_PageUp || k->key() == Qt::Key_PageDown) &&
          (k->modifiers() & Qt::ShiftModifier) != 0) {
        if (k->key() == Qt::Key_PageUp) {
          card_->Back();
        } else {
          card_->Next();
        }
        return true;
      }
      if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
        const int step = (k->modifiers() & Qt::ShiftModifier) != 0 ? kShiftLineStep : kLineStep;
        ScrollBy(k->key() == Qt::Key_Up ? -step : step);
        return true;
      }
      // Key presses not used above share the function key and close handling with key releases,
      // since FilterChildWindowKey() is given both kinds of event.
      [[fallthrough]];
    }
    case QEvent::KeyRelease: {
      ChildWindowKeys keys;
      keys.functionKey = [this](int code) { FunctionKey(code); };
      keys.close = [this] {
        // Closing by key is ignored during a load, because the load is still working on this
        // window's table.
        if (!table_.busy) close();
      };
      if (FilterChildWindowKey(event, keys)) return true;
      break;
    }
    default:
      break;
  }
  return ScreenWindow::eventFilter(watched, event);
}

}  // namespace zelq
