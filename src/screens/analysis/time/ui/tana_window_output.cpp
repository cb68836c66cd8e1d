// The time analysis window's output menu "出力" and the output commands:
// the chosen file or the clipboard, the race list or the class averages of
// the distance, a selection or every distance.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/time/tana_output.h"
#include "screens/analysis/time/tana_settings.h"
#include "screens/analysis/time/ui/tana_window.h"

namespace zelq {

// The tag is captured by value because the item list lives only as long as the call. The actions
// come back in the order of the items, for callers that need to reach them later.
std::vector<QAction*> TfmTANA::AddOutputItems(QMenu* menu,
                                              std::initializer_list<TanaOutputItem> items) {
  std::vector<QAction*> added;
  for (const TanaOutputItem& o : items) {
    added.push_back(
        AddNamedItem(menu, o.name, Q(o.caption), [this, tag = o.tag] { pmTextOutsClick(tag); }));
  }
  return added;
}

// Builds the menu once. The title, the check marks and the visibility of the selection items
// depend on the current state, so PrepareOutputMenu has to run before the menu is shown.
void TfmTANA::BuildOutputMenu() {
  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName("pmTextOut");
  pmTextOutTitle_ = AddNamedItem(pmTextOut_, "pmTextOutTitle", QString());
  pmTextOutTitle_->setEnabled(false);
  pmTextOut_->addSeparator();
  // Adding 100 to the tag of a one-distance form gives the same form for every distance: 2 is HTML
  // for this distance and 102 is HTML for all.
  AddOutputItems(pmTextOut_, {{"pmTextOuts", u8"&1 : 当距離のみ  ★画面イメージ(整形テキスト)", 0},
                              {"N31", u8"&2 : 全距離一括  ★画面イメージ(整形テキスト)", 100},
                              {"pmOutHTML", u8"&3 : 当距離のみ  ★画面イメージ(HTML)", 2},
                              {"N5CSV1", u8"&4 : 全距離一括  ★画面イメージ(HTML)", 102},
                              {"N3CSV1", u8"&5 : 当距離のみ  ★画面イメージ(CSV形式)", 3},
                              {"N6CSV1", u8"&6 : 全距離一括  ★画面イメージ(CSV形式)", 103}});
  // Both CSV settings: choosing one stores it and opens the menu again.
  const auto setting = [this](const char* name, bool csvNames) {
    QAction* a = AddNamedItem(pmTextOut_, name, Q(u8"　[設定]  項目名を付加する(CSV形式)"));
    a->setCheckable(true);
    // Connected to triggered and not to toggled, so the setChecked calls in PrepareOutputMenu
    // neither store the setting again nor reopen the menu.
    connect(a, &QAction::triggered, this, [this, csvNames](bool on) {
      csvNames ? TanaSettings().SetImageCsvNames(on) : TanaSettings().SetCsvNames(on);
      // The position is taken now, while the menu still stands where the user opened it.
      const QPoint at = pmTextOut_->pos();
      // Choosing an item closes the menu, so the reopening is queued until control is back in the
      // event loop. With the window as context object, the call is dropped if the window goes
      // first.
      QMetaObject::invokeMethod(
          this,
          [this, at] {
            PrepareOutputMenu();
            pmTextOut_->popup(at);
          },
          Qt::QueuedConnection);
    });
    return a;
  };
  pmCsvOutAddName_ = setting("pmCsvOutAddName", true);
  pmTextOut_->addSeparator();
  AddOutputItems(pmTextOut_, {{"pmOutCsv", u8"&7 : 当距離のみ  タイム分析CSV形式", 1},
                              {"N4CSV1", u8"&8 : 全距離一括  タイム分析CSV形式", 101}});
  pmFCsvOutAddName_ = setting("pmFCsvOutAddName", false);
  pmTextOut_->addSeparator();
  // Kept so that PrepareOutputMenu can hide these three when there is no range to output.
  selectionOutputs_ = AddOutputItems(
      pmTextOut_, {{"pmTextOutSel", u8"&X : 当距離のみ  選択範囲出力(整形テキスト)", 20},
                   {"pmHtmlOutSel", u8"&Y : 当距離のみ  選択範囲出力(HTML)", 22},
                   {"pmCsvOutSel", u8"&Z : 当距離のみ  選択範囲出力(CSV形式)", 23}});
}

void TfmTANA::PrepareOutputMenu() {
  pmTextOutTitle_->setText(Q(u8"<< ") + (ClassMode() ? Q(u8"クラス別平均") : Q(u8"レース一覧")) +
                           Q(u8"出力 / 選択メニュー >>"));
  // A single selected cell doesn't count as a range: the items appear from two cells on, and only
  // over the race list.
  const bool range = !ClassMode() && dgTana_->selectionModel()->selectedIndexes().size() > 1;
  for (QAction* a : selectionOutputs_) a->setVisible(range);
  pmCsvOutAddName_->setChecked(TanaSettings().ImageCsvNames());
  pmFCsvOutAddName_->setChecked(TanaSettings().CsvNames());
}

// Gives the rectangle around the selected cells, with columns counted from 0 and rows from 1.
// Model cells (row 2, column 3) and (row 5, column 1) give left 1, right 3, top 3, bottom 6.
// Unselected cells inside the rectangle are included.
bool TfmTANA::SelectionRange(int* left, int* right, int* top, int* bottom) const {
  const QModelIndexList picked = dgTana_->selectionModel()->selectedIndexes();
  // The outputs stay unwritten here, so the caller has to supply its own range.
  if (picked.isEmpty()) return false;
  *left = *right = picked.front().column();
  *top = *bottom = picked.front().row() + 1;
  for (const QModelIndex& i : picked) {
    *left = std::min(*left, i.column());
    *right = std::max(*right, i.column());
    *top = std::min(*top, i.row() + 1);
    *bottom = std::max(*bottom, i.row() + 1);
  }
  return true;
}

void TfmTANA::pmTextOutsClick(int tag) {
  // The tag holds two things: the remainder is the form, and the quotient is 1 when the text goes
  // to the clipboard.
  const int c = tag % tana_out::kClipboard;
  const bool clipboard = tag / tana_out::kClipboard == 1;
  // Without loaded rows nothing can be output. An empty shown list stops only the one-distance
  // text, and the other forms go on.
  if (rows_.AllRows.empty() || (c == tana_out::kText && rows_.ShownRows.empty())) {
    Vlm().messenger().Show(SJ(u8"データがありません"), MessageKind::kInformation);
    return;
  }
  // A selection is always read from the race list, so the class flag passed below is turned off
  // for these forms even in class mode.
  const bool range = c >= tana_out::kRangeText && c <= tana_out::kRangeTabs;
  TanaOutput out{rows_,
                 list_,
                 classes_,
                 ClassMode() && !range,
                 TanaSettings().ImageCsvNames(),
                 TanaSettings().CsvNames(),
                 {}};
  if (range &&
      !SelectionRange(&out.range.left, &out.range.right, &out.range.top, &out.range.bottom)) {
    // With nothing selected, the last clicked cell becomes a range of one cell.
    out.range = {lastCol_, lastCol_, lastRow_, lastRow_};
  }
  std::string name;
  OutputTextFile file;
  if (!clipboard) {
    // Dropping the multiples of kFormWidth leaves the plain format, so one chooser serves a format
    // whether it covers one distance, every distance or a selection.
    switch (c % tana_out::kFormWidth) {
      case tana_out::kText:
        name = SelectTextOutputFile({}, {});
        break;
      case tana_out::kHtml:
        name = SelectHtmlOutputFile({}, {});
        break;
      case tana_out::kTanaCsv:
      case tana_out::kCsv:
      case tana_out::kTabsForm:
        name = SelectCsvOutputFile({}, {});
        break;
      default:
        return;
    }
    // The file is chosen and opened before the text is made, so a cancelled choice ends the
    // command before any distance is worked through.
    if (name.empty() || !OpenOutputTextFile(name, &file, 0)) return;
  }
  std::string text;
  {
    // Nothing may return between the two cursor calls, since an override cursor stays until it is
    // restored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    text = TanaOutputText(out, c);
    QApplication::restoreOverrideCursor();
  }
  // Every distance went through the chooser: the chosen one is shown again.
  if (c >= tana_out::kAllText) DistanceChanged();
  if (clipboard) {
    // An empty text leaves the clipboard's old content in place.
    if (!text.empty()) CopyToClipboard(text);
    return;
  }
  file.Write(text);
  file.Close();
}

}  // namespace zelq
