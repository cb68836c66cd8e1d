// The card analysis's bulk horse and race marks under "一括処理(&E)" and
// the grids' pop-up, and the mark and check-list entries of "抽出(&S)". The
// decisions are in aden_umarks.h; this file builds the palettes and asks.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <functional>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/input_dialogs.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/ui/aden_window_host.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "userdata/check_lists_names.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

// The rows of a bulk operation: the grid's selected rows, or none for the
// shown rows; false when a selection was asked for and there is none.
bool UmmRange(const CardAnalysis& a, QTableView* grid, std::vector<int>* positions) {
  // No grid means the operation covers the shown rows, so positions stays empty and the call still
  // succeeds.
  if (grid == nullptr) return true;
  // Rows count from one here, so a top of 0 means that no cell has been seen. Selected rows 4, 2
  // and 3 of the model become 5, 3 and 4 and give top 3 and bottom 5, in whatever order Qt lists
  // them.
  int top = 0, bottom = 0;
  for (const QModelIndex& i : grid->selectionModel()->selectedIndexes()) {
    const int r = i.row() + 1;
    if (top == 0 || r < top) top = r;
    bottom = std::max(bottom, r);
  }
  if (top < 1) return false;
  *positions = AdenSelectedPositions(a, top, bottom);
  return true;
}

// Runs a bulk write under the hourglass.
void UmmBusy(const std::function<void()>& run) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  run();
  QApplication::restoreOverrideCursor();
}

// "[馬印&n : symbol]" in the form's width of the symbol.
QString UmmSetCaption(int set, const std::string& form) {
  // The number comes first and the symbol second, which the form must follow. The ampersand in the
  // forms makes the digit the access key of the entry.
  return ToQString(StrFormat(form.c_str(), set, MarkSymbolText(set).c_str()));
}

}  // namespace

// Fills the palettes anew from the current mark symbols. The grid argument decides two things: the
// object names, and whether a choice writes to the selected rows or, without a grid, to the shown
// ones.
void TfmAden::FillSetUMarkMenu(QMenu* menu, QTableView* grid) {
  menu->clear();
  const QString prefix =
      grid == nullptr ? QStringLiteral("mmSetUMarkS") : QStringLiteral("pmSetUMarkS");
  for (int set = 1; set <= 8; ++set) {
    QMenu* sub = menu->addMenu(UmmSetCaption(set, SJ(u8"[馬印&%1d : %2s]")));
    sub->setObjectName(
        QStringLiteral("%1%2").arg(grid == nullptr ? "mmSetUMark" : "pmSetUMark").arg(set));
    sub->menuAction()->setEnabled(UmaMarkSetInUse(set));
    const auto run = [this, set, grid](const std::string& mark) {
      // A blank mark is not written from here; removing marks is the work of FillDelUMarkMenu.
      if (mark.empty() || TrimBlanks(mark).empty()) return;
      std::vector<int> positions;
      // The rows are read when an entry is chosen, not when the menu is filled, so the selection
      // at that moment counts. An empty selection ends the operation.
      if (!UmmRange(a_, grid, &positions)) return;
      AdenWindowWorkHost host(this);
      // The flag tells the writer whether positions is a selection, since without a grid the list
      // is passed empty.
      UmmBusy([&] { SetAdenUmaMarks(a_, host, set, mark, grid != nullptr, positions); });
      Repaint();
    };
    std::vector<MenuColumnItem> items;
    for (const UmaMarkPaletteItem& m : UmaMarkPaletteItems(set, 100))
      items.push_back({ToQString(m.caption), set * 100 + m.tag, m.newColumn});
    // The tag carries both numbers: entry 5 of set 3 has tag 305, which splits into 305 / 100 = 3
    // and 305 % 100 = 5. This works while the palette's own tags stay below 100.
    AddMenuColumns(sub, prefix, items, [run](int tag) { run(UmaMarkText(tag / 100, tag % 100)); });
    sub->addSeparator();
    QAction* typed = sub->addAction(Q(u8"[入力]"));
    typed->setObjectName(QStringLiteral("%1Input%2").arg(prefix).arg(set));
    connect(typed, &QAction::triggered, this, [this, set, run] {
      // The refusal stands before UmaMarkText, so no mark is asked for when the card cannot take
      // one. The same goes for a card without runners.
      if (a_.CardSource == kAdenVirtualCard) {
        Vlm().messenger().Show(SJ(u8"仮想出馬表では馬印を打つことができません"),
                               MessageKind::kInformation);
        return;
      }
      if (a_.RunnerCount() == 0) return;
      // The -1 is no palette entry; it stands for the typed mark.
      run(UmaMarkText(set, -1));
    });
  }
}

// The counterpart of FillSetUMarkMenu for deleting, with the same rule for the rows: the selection
// of the grid, or the shown rows without one.
void TfmAden::FillDelUMarkMenu(QMenu* menu, QTableView* grid) {
  menu->clear();
  for (int set = 1; set <= 8; ++set) {
    QAction* a = menu->addAction(UmmSetCaption(set, SJ(u8"[馬印&%1d : %-2s]")));
    a->setObjectName(
        QStringLiteral("%1%2").arg(grid == nullptr ? "mmDelUMark" : "pmDelUMark").arg(set));
    a->setEnabled(UmaMarkSetInUse(set));
    connect(a, &QAction::triggered, this, [this, set, grid] {
      std::vector<int> positions;
      if (!UmmRange(a_, grid, &positions)) return;
      AdenWindowWorkHost host(this);
      UmmBusy([&] { DeleteAdenUmaMarks(a_, host, set, grid != nullptr, positions); });
      Repaint();
    });
  }
}

void TfmAden::BuildUMarkMenus(QMenu* work) {
  QMenu* set = work->addMenu(Q(u8"同一馬印の設定(&U)"));
  set->menuAction()->setObjectName(QStringLiteral("mmSetUMark"));
  // Filling on aboutToShow keeps the symbols and the enabled sets current, as both can change
  // while the window is open.
  connect(set, &QMenu::aboutToShow, this, [this, set] { FillSetUMarkMenu(set, nullptr); });
  QMenu* del = work->addMenu(Q(u8"馬印の一括削除"));
  del->menuAction()->setObjectName(QStringLiteral("mmDelUMark"));
  connect(del, &QMenu::aboutToShow, this, [this, del] { FillDelUMarkMenu(del, nullptr); });
  QMenu* copy = work->addMenu(Q(u8"馬印へのコピー"));
  copy->menuAction()->setObjectName(QStringLiteral("mmCopyToUMark"));
  // Collects the copy actions with their target sets. They are made without text, and their
  // captions are written when the menu opens.
  std::vector<std::pair<QAction*, int>> targets;
  for (int source = 0; source <= 9; ++source) {
    QMenu* sub = copy->addMenu(ToQString(AdenUMarkSourceCaption(source)));
    sub->menuAction()->setObjectName(QStringLiteral("mmCopyToUMarkS%1").arg(source));
    for (int n = 1; n <= 8; ++n) {
      QAction* a = sub->addAction(QString());
      // Source and target share one number: copying source 3 to mark 5 has tag 35. Targets end at
      // 8, so the two digits cannot run into each other.
      const int tag = source * 10 + n;
      a->setObjectName(QStringLiteral("mmCopyCUMarktoUMark%1").arg(tag));
      connect(a, &QAction::triggered, this, [this, tag] {
        AdenWindowWorkHost host(this);
        UmmBusy([&] { CopyToAdenUMark(a_, host, tag); });
        Repaint();
      });
      targets.emplace_back(a, n);
    }
  }
  // The list is captured by copy because the local vector is gone by the time the menu opens.
  connect(copy, &QMenu::aboutToShow, this, [targets] {
    for (const auto& [a, n] : targets) {
      a->setText(UmmSetCaption(n, SJ(u8"[馬印&%1d : %-2s] へ")));
      a->setEnabled(UmaMarkSetInUse(n));
    }
  });
  for (const bool emptyOnly : {false, true}) {
    QMenu* race = work->addMenu(emptyOnly ? Q(u8"同一レース印の設定(空欄のみ)")
                                          : Q(u8"同一レース印の設定(全て上書き)"));
    race->menuAction()->setObjectName(emptyOnly ? QStringLiteral("mmSetRMarkEmpty")
                                                : QStringLiteral("mmSetRMark"));
    int kind = 0;
    for (const char8_t* caption : {u8"レース印１", u8"レース印２", u8"レース印３"}) {
      // The counter is raised before it is used, so the overwriting entries get tags 1 to 3 and
      // those for empty marks alone get 11 to 13.
      const int tag = (emptyOnly ? 10 : 0) + ++kind;
      QAction* a = race->addAction(Q(caption));
      a->setObjectName(QStringLiteral("mmSetRMark%1").arg(tag));
      connect(a, &QAction::triggered, this, [this, tag] {
        AdenWindowWorkHost host(this);
        if (a_.CardSource == kAdenSpecialRegs || a_.CardSource == kAdenVirtualCard) {
          SetAdenRaceMarks(a_, host, tag, {});  // says why not
          return;
        }
        // The mark is asked for outside UmmBusy, so the dialog appears without the wait cursor. An
        // empty answer writes nothing.
        const std::string mark = SelectRaceMark(0, 0, nullptr);
        if (mark.empty()) return;
        UmmBusy([&] { SetAdenRaceMarks(a_, host, tag, mark); });
        Repaint();
      });
    }
  }
}

void TfmAden::pmUMarkPopup(QTableView* grid, const QModelIndex& cell, int runner, int set) {
  if (a_.CardSource == kAdenVirtualCard) {
    Vlm().messenger().Show(SJ(u8"仮想出馬表では馬印を打つことができません"),
                           MessageKind::kInformation);
    return;
  }
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmUMark"));
  // A new menu is made for each call, and this attribute frees it once it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  std::vector<MenuColumnItem> items;
  for (const UmaMarkPaletteItem& m : UmaMarkPaletteItems(set))
    items.push_back({ToQString(m.caption), m.tag, m.newColumn});
  // The menu is shown without waiting, so this runs after the method has returned. The runner and
  // the set are therefore captured by value and checked at the time of the choice.
  AddMenuColumns(menu, QStringLiteral("pmUMarkS2"), items, [this, runner, set](int tag) {
    if (set < 1 || set > 8) {
      Vlm().messenger().Show(SJ(u8"馬印の番号の指定が不正です :") + std::to_string(set),
                             MessageKind::kInformation);
      return;
    }
    if (runner < 0 || runner >= a_.RunnerCount()) return;
    // Not quiet: the store announces the change to the other screens.
    WriteAdenUmaMark(a_, a_.Runners[static_cast<size_t>(runner)], UmaMarkText(set, tag), false,
                     set);
    Repaint();
  });
  // The cell's rectangle is in viewport coordinates, so it is the viewport that maps it to the
  // screen. The menu opens at the top right corner of the cell.
  menu->popup(grid->viewport()->mapToGlobal(grid->visualRect(cell).topRight()));
}

void TfmAden::FillSelUMarkMenu(QMenu* menu, int set) {
  // The conditions "馬印１".."馬印８" and "前走・馬印1".
  static constexpr int kCodes[9] = {140, 113, 158, 159, 177, 178, 179, 180, 181};
  // The table above is indexed by set. Set 0 has a condition of its own, code 140, but borrows the
  // symbols of set 1, so it is also enabled together with that set.
  menu->clear();
  const int palette = set == 0 ? 1 : set;
  menu->menuAction()->setEnabled(UmaMarkSetInUse(palette));
  std::vector<MenuColumnItem> items;
  for (const UmaMarkPaletteItem& m : UmaMarkPaletteItems(palette, 100))
    items.push_back({ToQString(m.caption), set * 100 + m.tag, m.newColumn});
  const int code = kCodes[set];
  // Taking the tag modulo 100 gives the palette entry for both forms: entry 4 is tag 4 under set 0
  // and tag 204 under set 2.
  AddMenuColumns(
      menu, set == 0 ? QStringLiteral("pmZenUMarkS") : QStringLiteral("mmSelUMarkS"), items,
      [this, code, palette](int tag) { Extract(code, UmaMarkText(palette, tag % 100)); });
}

// Asks for a check colour and extracts the runners that have it. The kind picks the dialog and the
// base of the extraction code.
void TfmAden::mmSelCheckColorClick(int which) {
  static constexpr int kBase[4] = {300, 800, 1000, 1200};
  int t = -1;
  switch (which) {
    case kColourSires:
      t = SelectCheckKettoColor(SJ(u8"チェック種牡馬"), 0);
      break;
    case kColourDamSires:
      t = SelectCheckKettoColor(SJ(u8"チェック母父馬"), 0);
      break;
    case kColourOwners:
      t = SelectCheckOwnerColor(SJ(u8"チェック馬主"), 0);
      break;
    default:
      t = SelectCheckBreederColor(SJ(u8"チェック生産者"), 0);
      break;
  }
  // A negative answer means no colour was chosen. Otherwise the colour is added to the base: kind
  // 2 with colour 3 extracts by code 1003. The clamp keeps the index inside the table, because the
  // default case above accepts any other kind.
  if (t >= 0) Extract(kBase[std::clamp(which, 0, 3)] + t);
}

}  // namespace zelq
