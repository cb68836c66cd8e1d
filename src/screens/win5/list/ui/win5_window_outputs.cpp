// The WIN5 data list's output menu "出力": the result texts of the days, the
// CSV image of the grid to a file or the clipboard, and the two number
// settings.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/messages.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/win5/list/ui/win5_window.h"
#include "screens/win5/list/win5_grid_csv.h"
#include "screens/win5/list/win5_settings.h"

namespace zelq {
namespace {

// The outputs by tag: kind = tag div 10, of the selection when tag mod 10 = 2.
struct TextOutEntry {
  int tag;
  const char8_t* text;
};
constexpr TextOutEntry kTextOutEntries[] = {
    {60, u8"WIN5成績(レースデータ付き)・整形テキスト出力"},
    {50, u8"WIN5成績・整形テキスト出力"},
    {5, u8"★画面イメージCSV形式出力"},
    {2, u8"選択範囲をファイルに出力(CSV)"},
    {52, u8"選択範囲の行をWIN5成績を整形テキスト形式で出力"},
    {102, u8"選択範囲をクリップボードにコピー(CSV)"},
    {112, u8"選択範囲をクリップボードにコピー(CSV/エクセル用)"},
};

}  // namespace

void TfmDLW5::AddTextOutEntries(QMenu* menu, bool selectionOnly) {
  for (const TextOutEntry& e : kTextOutEntries) {
    if (selectionOnly && e.tag % 10 != 2) continue;
    QAction* a = menu->addAction(Q(e.text));
    a->setObjectName(QStringLiteral("pmTextOut%1").arg(e.tag));
    const int tag = e.tag;
    connect(a, &QAction::triggered, this, [this, tag] { pmTextOutCSVClick(tag); });
  }
}

void TfmDLW5::spbTextOutClick() {
  if (screen_.RowCount() == 0) {
    Vlm().messenger().Show(SJ(u8"データがありません"));
    return;
  }
  if (pmTextOut_ != nullptr) pmTextOut_->deleteLater();
  pmTextOut_ = new QMenu(this);
  pmTextOut_->setObjectName(QStringLiteral("pmTextOut"));
  pmTextOut_->setAttribute(Qt::WA_DeleteOnClose);
  AddTextOutEntries(pmTextOut_, false);
  pmTextOut_->addSeparator();
  static const struct {
    int flag;
    const char* name;
    const char8_t* text;
  } kSettings[] = {
      {win5_flag::kNoCommas, "pmNotCut3Keta", u8"　[設定] 数値を3桁毎にカンマで区切らない"},
      {win5_flag::kUnits, "pmAddTani", u8"　[設定] 単位を付ける"},
  };
  for (const auto& e : kSettings) {
    QAction* a = pmTextOut_->addAction(Q(e.text));
    a->setObjectName(QString::fromLatin1(e.name));
    a->setCheckable(true);
    a->setChecked(screen_.Flag(e.flag));
    const int flag = e.flag;
    // pmNotCut3KetaClick: the menu opens again, so that both can be set
    // before an output is chosen.
    connect(a, &QAction::triggered, this, [this, flag] {
      screen_.SetFlag(flag, !screen_.Flag(flag));
      QMetaObject::invokeMethod(
          this, [this] { spbTextOutClick(); }, Qt::QueuedConnection);
    });
  }
  pmTextOut_->popup(spbTextOut_->mapToGlobal(QPoint(0, spbTextOut_->height())));
}

QMenu* TfmDLW5::textOutMenu() const { return pmTextOut_; }

void TfmDLW5::pmTextOutCSVClick(int tag) {
  const int kind = tag / 10;
  if (kind == 5 || kind == 6) {
    int first = CurrentRow() - 1, last = first;
    SelectedListRows(&first, &last);
    screen_.WriteResultTextOutput(tag, first + 1, last + 1);
    return;
  }
  Win5CsvBounds bounds;
  if (tag % 10 == 2) {
    // The selection's rectangle, or the current cell alone.
    const QModelIndexList cells = dgDLW5_->selectionModel()->selectedIndexes();
    const QModelIndex at = dgDLW5_->currentIndex();
    bounds = {at.column(), at.column(), at.row() + 1, at.row() + 1};
    for (const QModelIndex& i : cells) {
      bounds.left = std::min(bounds.left, i.column());
      bounds.right = std::max(bounds.right, i.column());
      bounds.top = std::min(bounds.top, i.row() + 1);
      bounds.bottom = std::max(bounds.bottom, i.row() + 1);
    }
  }
  std::vector<int> items;
  for (int c = 0; c < screen_.ColumnCount(); ++c) items.push_back(screen_.ColumnItem(c));
  std::vector<const TDLW5Data*> days;
  for (const TDLW5Data& d : screen_.rows()) days.push_back(&d);
  Win5CsvContext context;
  context.numbers = {screen_.Flag(win5_flag::kNoCommas), screen_.Flag(win5_flag::kUnits)};
  context.withoutCarryOver = screen_.Flag(win5_flag::kNoCarryOver);
  const std::string text = Win5GridCsvText(items, days, bounds, kind == 11, context);
  if (kind == 10 || kind == 11) {
    // The clipboard takes the text as it is built, CR LF kept.
    CopyToClipboard(text);
    return;
  }
  const std::string name = SelectCsvOutputFile(SJ(u8"CSV形式出力ファイル名の指定"), {});
  if (name.empty()) return;
  OutputTextFile file;
  if (!OpenOutputTextFile(name, &file, 0)) return;
  file.Write(text);
  file.Close();
}

}  // namespace zelq
