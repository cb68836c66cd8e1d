// The card analysis's output pop-ups: "整形テキスト形式出力選択メニュー"
// (F8, its text, HTML and CSV sections and the output options),
// "HTML形式出力選択メニュー" (Shift+F8) and the grids' pop-up with the range
// outputs. What is written is decided in aden_screen_image.h; this file
// finds the columns and the selection and runs the commands.
#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "app/tvlm.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/menu_columns.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_check_type_lists.h"
#include "screens/analysis/card_analysis/aden_list_outputs.h"
#include "screens/analysis/card_analysis/aden_race_id_files.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"

namespace zelq {
namespace {

// The output options of the pop-up: [ADEN] WindowFlag positions.
constexpr FlagOptionItem kAdenOutputOptions[] = {
    {"pmCsvUseNewID", u8"　[設定] レースIDを新仕様で出力する", 9},
    {"pmCsvAddTitle", u8"　[設定] タイトル行を付加する", 10},
    {"pmCsvAddTitle2", u8"　[設定] タイトル行を付加する", 12},
    {"pmOutNewID", u8"　[設定] レースIDを新仕様で出力する", 13},
    {"pmExportCommNewID", u8"　[設定] レースIDを新仕様で出力する", 19},
    {"pmOutNoComm", u8"　[設定] コメントの無いレースも出力する", 20},
    {"pmPickUpComm", u8"　[設定]　コメントがある場合、別行として出力する", 21},
};

// The list outputs by kind: the text menu's captions (the HTML items are
// kind + 100 and drop the "&N : " prefix).
struct AdenListKind {
  // Used once per list: the object names pmTextOut0 to pmTextOut13 and pmTextOut100 to
  // pmTextOut113 are built from it, so a second row with the same kind would give two entries one
  // name.
  int kind;
  const char8_t* caption;
};
// The order of the rows is the order in the menus. The accelerator in a caption follows the
// position and not the kind: the first row is &1 but kind 2.
constexpr AdenListKind kAdenListKinds[] = {
    {2, u8"&1 : 馬名+騎手名+調教師名"},
    {6, u8"&2 : 馬名+馬番+馬印"},
    {0, u8"&3 : 馬名+騎手名+馬主(POG用)"},
    {1, u8"&4 : 馬名+オッズ+結果(集計付)"},
    {3, u8"&5 : 馬名+結果+馬主(POG用)"},
    {4, u8"&6 : 全チェック馬Type別出力"},
    {5, u8"&7 : 全チェック馬Type別出力(結果・集計付)"},
    {7, u8"&8 : 全チェック馬Type別出力(コメント付)"},
    {8, u8"&A : 馬名+馬コメント"},
    {9, u8"&B : 馬名+予想コメント"},
    {10, u8"&C : 馬名+結果コメント"},
    {11, u8"&D : 馬名+前走結果コメント"},
    {12, u8"&E : 馬名+前走KOLコメント"},
    {13, u8"&F : 馬名+前走KOL次走メモ"},
};

// Cuts the caption behind the " : ", which is three characters long: in "&1 : 馬名+騎手名+調教師名" it is
// found at 2, so the text from 5 on is kept. A caption without it would give -1 + 3 = 2 and lose
// its first two characters, so each row of the table has to carry it. Kind 6 has a caption of its
// own, with a 1 at the end.
QString AdenHtmlCaption(const AdenListKind& k) {
  if (k.kind == 6) return Q(u8"馬名+馬番+馬印1");
  QString caption = Q(k.caption);
  return caption.mid(caption.indexOf(QStringLiteral(" : ")) + 3);
}

}  // namespace

// Has to run before the output commands: mnTextOutClick and mmHtmlOutClick open the two pop-ups
// made here, and pmTextOutClick and pmTextOutDVOClick read the check of pmOutOnlyUMark1_. The
// pop-ups are children of the window, which deletes them.
void TfmAden::BuildOutputMenus(QMenu* file) {
  auto add = [](QMenu* menu, const char* name, const QString& caption, std::function<void()> run) {
    return AddNamedItem(menu, name, caption, std::move(run));
  };
  add(file, "mnTextOut", Q(u8"整形テキスト出力"), [this] { mnTextOutClick(); });
  add(file, "mmHtmlOut", Q(u8"HTML形式出力"), [this] { mmHtmlOutClick(); });

  pmTextOuts_ = new QMenu(this);
  pmTextOuts_->setObjectName(QStringLiteral("pmTextOuts"));
  // Three columns: text, HTML and CSV, the settings below the CSV outputs.
  const std::vector<QMenu*> columns = AddActionColumns(pmTextOuts_, QStringLiteral("pmTextOutsColumn"), 3);
  QMenu* text = columns[0];
  QMenu* html = columns[1];
  QMenu* csv = columns[2];
  text->addSection(Q(u8"整形テキスト"));
  for (const AdenListKind& k : kAdenListKinds) {
    // Captured by value below, as the entry is chosen long after the loop has ended.
    const int kind = k.kind;
    add(text, nullptr, Q(k.caption), [this, kind] {
      pmTextOutClick(kind);
    })->setObjectName(QStringLiteral("pmTextOut%1").arg(kind));
  }
  // The number goes unchanged to AdenVirtualOwnerLines and AdenVirtualOwnerText: 0 here, 3 for the
  // entry with results and -1 for the CSV entry further down.
  add(text, "pmTextOutDVO", Q(u8"&V : 仮想馬主複数モード対応"),
      [this] { pmTextOutDVOClick(0); });
  add(text, "pmTextOutDVO2", Q(u8"&W : 仮想馬主複数モード対応(結果)"),
      [this] { pmTextOutDVOClick(3); });
  html->addSection(QStringLiteral("HTML"));
  for (const AdenListKind& k : kAdenListKinds) {
    const int kind = k.kind + 100;
    add(html, nullptr, AdenHtmlCaption(k), [this, kind] {
      pmTextOutClick(kind);
    })->setObjectName(QStringLiteral("pmTextOut%1").arg(kind));
  }
  add(html, "pmImageOutHtml", Q(u8"&9 : 一覧・★画面イメージHTML形式"),
      [this] { pmImageOutClick(kAdenImageHtml); });
  csv->addSection(QStringLiteral("CSV"));
  add(csv, "mnCsvOut", Q(u8"出馬表分析CSV形式出力"),
      [this] { AdenCsvOutClick(a_, AdenListOptionsFromSettings()); });
  add(csv, "mnCsvOut2", Q(u8"出馬表分析CSV形式出力(複数馬主用)"),
      [this] { pmTextOutDVOClick(-1); });
  add(csv, "CSV6", Q(u8"&0 : 一覧・★画面イメージCSV形式出力"),
      [this] { pmImageOutClick(kAdenImageCsv); });
  QMenu* kaime = csv->addMenu(Q(u8"単複買い目"));
  kaime->menuAction()->setObjectName(QStringLiteral("pmOutKaime"));
  // Counts up before each entry, so the captions get 1, 2 and 3; the last, for both bets, is the
  // sum of the first two. The lambda keeps the value of its own round.
  int flags = 0;
  for (const char8_t* caption : {u8"単勝のみ", u8"複勝のみ", u8"単勝+複勝"}) {
    ++flags;
    add(kaime, nullptr, Q(caption), [this, flags] {
      AdenOutKaimeClick(a_, flags);
    })->setObjectName(QStringLiteral("pmOutKaime%1").arg(flags));
  }
  // The past race-id files of the shown horses.
  int idTag = 0;
  // The tag is the position of the caption, 0 to 3, so a new caption belongs at the end; put in
  // between, it would shift the tags and object names of those after it.
  for (const char8_t* caption : {u8"過去５走レースID出力(馬単位)", u8"過去全走レースID出力(馬単位)",
                                 u8"過去５走レース(過去走単位/過去走ID+本走ID)",
                                 u8"過去全走レース(過去走単位/過去走ID+本走ID)"}) {
    const int tag = idTag++;
    add(csv, nullptr, Q(caption), [this, tag] {
      AdenOutRaceIdClick(a_, tag);
    })->setObjectName(QStringLiteral("pmOutRaceID%1").arg(tag));
  }
  csv->addSeparator();
  // The check lives in the action alone and is read when an output runs. The zero timer opens the
  // pop-up again from the event loop, once the click that closed it has been dealt with.
  pmOutOnlyUMark1_ = add(csv, "pmOutOnlyUMark1", Q(u8"　[設定]　馬印1のみ出力する"),
                         [this] { QTimer::singleShot(0, this, [this] { mnTextOutClick(); }); });
  pmOutOnlyUMark1_->setCheckable(true);
  // An option into the settings at once, then the pop-up again to go on choosing.
  AddAdenFlagItems(csv, kAdenOutputOptions, [this](int pos, bool on) {
    AdenWindowFlag().SetOn(pos, on);
    QTimer::singleShot(0, this, [this] { mnTextOutClick(); });
  });
  add(csv, nullptr, Q(u8"◆全出力選択メニューへ"),
      [this] { QTimer::singleShot(0, this, [this] { mnTextOutClick(); }); });

  pmTextOutHtml_ = new QMenu(this);
  pmTextOutHtml_->setObjectName(QStringLiteral("pmTextOutHtml"));
  for (const AdenListKind& k : kAdenListKinds) {
    const int kind = k.kind + 100;
    // These entries get no object name, as pmTextOut100 to pmTextOut113 already belong to the HTML
    // column of the other pop-up. The captions keep their accelerators here.
    add(pmTextOutHtml_, nullptr, Q(k.caption), [this, kind] { pmTextOutClick(kind); });
  }
  // Kind 120 has no row in the table; pmTextOutClick tests for it by its full number.
  add(pmTextOutHtml_, "pmTextOut120", Q(u8"&0 : 全チェック馬Type別出力(★画面イメージ)"),
      [this] { pmTextOutClick(120); });
  add(pmTextOutHtml_, "MenuItem12", Q(u8"&9 : ★一覧・画面イメージHTML形式"),
      [this] { pmImageOutClick(kAdenImageHtml); });
  pmTextOutHtml_->addSeparator();
  add(pmTextOutHtml_, nullptr, Q(u8"◆全出力選択メニューへ"),
      [this] { QTimer::singleShot(0, this, [this] { mnTextOutClick(); }); });
}

// Makes one pop-up for each grid, as the grid's direct child. BuildRowPopups looks for them there
// to hook their opening, so it has to run after this.
void TfmAden::BuildGridPopups() {
  // The grids' pop-up: the selected cells to a file or the clipboard.
  struct RangeItem {
    const char* name;
    const char8_t* caption;
    // The format, with kAdenImageToClipboard added for a copy. The plain CSV copy passes that flag
    // with no format added.
    int tag;
  };
  constexpr RangeItem kRangeItems[] = {
      {"pmRangeOutHtml", u8"選択範囲をファイルに出力(HTML)", kAdenImageHtml},
      {"pmRangeOutCsv", u8"選択範囲をファイルに出力(CSV)", kAdenImageCsv},
      {"pmRangeCopyHtml", u8"選択範囲をクリップボードにコピー(HTML)",
       kAdenImageToClipboard + kAdenImageHtml},
      {"pmRangeCopyCsv", u8"選択範囲をクリップボードにコピー(CSV)", kAdenImageToClipboard},
      {"pmRangeCopyExcel", u8"選択範囲をクリップボードにコピー(CSV/エクセル用)",
       kAdenImageToClipboard + kAdenImageTab},
  };
  for (QTableView* grid : {dgAden0_, dgAden1_}) {
    auto* menu = new QMenu(grid);
    menu->setObjectName(grid == dgAden0_ ? QStringLiteral("pmAden0") : QStringLiteral("pmAden"));
    for (const RangeItem& item : kRangeItems) {
      const int tag = item.tag;
      AddNamedItem(menu, item.name, Q(item.caption),
                   [this, tag, grid] { pmRangeOutHtmlClick(tag, grid); });
    }
    BuildRunnerPopup(menu, grid);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in the coordinates of its viewport, so it is mapped
    // through the viewport; mapped through the grid, the pop-up would be off by the size of the
    // headers.
    connect(grid, &QWidget::customContextMenuRequested, menu,
            [grid, menu](const QPoint& at) { menu->popup(grid->viewport()->mapToGlobal(at)); });
  }
}

void TfmAden::pmTextOutClick(int kind) {
  AdenListOptions o = AdenListOptionsFromSettings();
  // Taken from the menu entry at each run, as this choice is not part of what the settings
  // deliver.
  o.onlyMark1 = pmOutOnlyUMark1_->isChecked();
  o.resultText = FromQString(plStbAden2_->toolTip());
  // Kinds 4, 5 and 7 are written by check type, in text as in HTML: 107 % 100 is 7 and goes on to
  // WriteByCheckType, while 106 % 100 is 6 and is written here. 120 would leave 20 and slip
  // through, so it is compared whole.
  if (kind % 100 != 4 && kind % 100 != 5 && kind % 100 != 7 && kind != 120) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AdenTextOutClick(a_, kind, o);
    QApplication::restoreOverrideCursor();
    return;
  }
  WriteByCheckType(kind, o);
}

// Asks for the output file first and the list of horse names second; cancelling either ends the
// command before anything is changed or written.
void TfmAden::pmTextOutDVOClick(int kind) {
  const std::string name = SelectTextOutputFile(SJ(u8"複数仮想馬主対応出力用出力ﾌｧｲﾙ名の指定"), {});
  if (name.empty()) return;
  const std::string listName = SelectFile(0, SJ(u8"馬名リストファイル選択"), false);
  if (listName.empty()) return;
  std::vector<std::string> list;
  if (!AppendFileToStrings(&list, listName, false)) {
    Vlm().messenger().Show(SJ(u8"ファイル[ ") + listName + SJ(u8" ]が開けません"));
    return;
  }
  // Set only once the list has been read, so a file that can't be opened leaves the former source
  // in place.
  a_.ListSource = listName;
  AdenListOptions o = AdenListOptionsFromSettings();
  o.onlyMark1 = pmOutOnlyUMark1_->isChecked();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::vector<std::string> lines = AdenVirtualOwnerLines(a_, list, kind, o);
  // The lines are collected before this extraction, and the result text is read after it, so the
  // text written is the status line as it stands then.
  Extract(99);
  o.resultText = FromQString(plStbAden2_->toolTip());
  OutputTextFile file;
  // If the file can't be opened nothing is written, but the way still leads past the restore of
  // the cursor below.
  if (OpenOutputTextFile(name, &file, 0)) {
    file.Write(AdenVirtualOwnerText(a_, lines, kind, o));
    file.Close();
  }
  QApplication::restoreOverrideCursor();
}

void TfmAden::WriteByCheckType(int kind, const AdenListOptions& o) {
  if (a_.RowCount() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  // The same kind with 100 added is the HTML output: 4 asks for a text file, 104 and 120 for an
  // HTML file.
  const bool html = kind >= 100;
  const std::string name =
      html ? SelectHtmlOutputFile(SJ(u8"出馬表分析HTML出力ファイル名の指定"), {})
           : SelectTextOutputFile(SJ(u8"出馬表分析整形テキスト出力ファイル名の指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  // Put on after the dialogs and the opening of the file, so the early returns above have no
  // cursor to restore.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The summary view is left before ImageColumns and ImagePage read the window, so the image is
  // described from the row view.
  if (SummaryView()) SetSummaryView(false);
  const AdenTypeImage image =
      AdenTypeScreenImage(ImageColumns(), ImagePage(), AdenImageOptionsFromSettings());
  file.Write(AdenByCheckType(a_, kind, o, EngineEnv(), image));
  file.Close();
  mnSelAllClick();
  QApplication::restoreOverrideCursor();
}

// popup() returns at once, without waiting for a choice, so the entries' timers can call this
// again and again without nesting.
void TfmAden::mnTextOutClick() { pmTextOuts_->popup(mapToGlobal(QPoint(20, 40))); }

void TfmAden::mmHtmlOutClick() { pmTextOutHtml_->popup(mapToGlobal(QPoint(20, 40))); }

// Reads the labels at the moment of the call, so the head of the output matches what the window
// shows; call it after whatever changes the extraction or the view.
AdenImagePage TfmAden::ImagePage() const {
  AdenImagePage page;
  page.caption = a_.Caption;
  page.date = FromQString(lbDate_->text());
  page.title = a_.SelTitle;
  // The tooltips hold the status line's texts without their padding.
  page.sortText = FromQString(lbStbAden1_->toolTip());
  page.resultText = FromQString(plStbAden2_->toolTip());
  return page;
}

// On the first tab the left grid's columns come first and the right grid's after them.
// pmRangeOutHtmlClick shifts its columns by the same tab test, so the two have to change together.
std::vector<int> TfmAden::ImageColumns() const {
  return AdenImageColumns(layout_, tcAden_->currentIndex() == 0);
}

void TfmAden::pmImageOutClick(int tag) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AdenImageOutClick(a_, ImageColumns(), tag, ImagePage(), AdenImageOptionsFromSettings());
  QApplication::restoreOverrideCursor();
}

// Writes the rectangle around the selection, so cells left out inside it are written too. Columns
// count from 0 and rows from 1: cells at model row 2, column 1 and row 4, column 3 give columns 1
// to 3 and rows 3 to 5.
void TfmAden::pmRangeOutHtmlClick(int tag, QTableView* grid) {
  const QModelIndexList cells = grid->selectionModel()->selectedIndexes();
  QModelIndex current = grid->currentIndex();
  // Without a selection the current cell alone is the range; without either there is nothing to
  // write.
  if (cells.isEmpty() && !current.isValid()) return;
  AdenImageRange range;
  range.left = range.right = current.column();
  range.top = range.bottom = current.row() + 1;
  if (!cells.isEmpty()) {
    // Start values beyond any real column or row, so the first cell sets all four edges.
    range.left = range.top = 1 << 30;
    range.right = range.bottom = -1;
    for (const QModelIndex& at : cells) {
      range.left = std::min(range.left, at.column());
      range.right = std::max(range.right, at.column());
      range.top = std::min(range.top, at.row() + 1);
      range.bottom = std::max(range.bottom, at.row() + 1);
    }
  }
  // The right grid's columns follow the left grid's where it is shown.
  if (grid == dgAden1_ && tcAden_->currentIndex() == 0) {
    // With five columns on the left, column 2 of the right grid is column 7 of the list from
    // ImageColumns. On the other tabs the right grid's columns are taken as they are.
    const int shift = static_cast<int>(layout_.left.size());
    range.left += shift;
    range.right += shift;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AdenRangeOutClick(a_, ImageColumns(), tag, range, ImagePage(), AdenImageOptionsFromSettings());
  QApplication::restoreOverrideCursor();
}

}  // namespace zelq
