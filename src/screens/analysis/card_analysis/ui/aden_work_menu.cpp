// The card analysis's work-data commands under "一括処理(&E)": the copies
// into and out of the four work fields, clearing, replacing, brackets, the
// leading number, the arithmetic and the loaders. The decisions are in
// aden_work.h and aden_work_copy.h; this file asks the questions.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <functional>

#include "app/tvlm.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/input_dialogs.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "foundation/ui/simple_input_dialogs.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "screens/analysis/card_analysis/aden_work.h"
#include "screens/analysis/card_analysis/aden_work_copy.h"
#include "screens/analysis/card_analysis/ui/aden_window_host.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racelist/dlog_work_copy_stores.h"
#include "userdata/comment_edit.h"

namespace zelq {
namespace {

// Any answer other than Yes counts as a refusal, so callers go on only after an explicit Yes. Yes
// is also the default answer.
bool AskYes(const std::string& question) {
  return Vlm().messenger().Ask(question, Buttons::kYesNo, Answer::kYes) == Answer::kYes;
}

// The copy sources in menu order.
constexpr int kCopySources[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27,
                                28, 39, 40, 41, 42, 43, 50, 55, 60, 70, 71, 72, 73};

}  // namespace

// Exports a single column by giving the screen image the same first and last column. The result is
// empty in the summary view or when the grid has no current cell, and callers take that as nothing
// to copy.
std::vector<std::string> TfmAden::CursorColumnLines(QTableView* grid) const {
  if (SummaryView()) return {};
  if (grid == nullptr) {
    // The focused list grid, else the right one while it shows.
    grid = dgAden0_->hasFocus() || !dgAden1_->isVisible() ? dgAden0_ : dgAden1_;
  }
  const QModelIndex at = grid->currentIndex();
  if (!at.isValid()) return {};
  // On the first tab the right grid's columns follow the left grid's.
  int column = at.column();
  // ImageColumns() is indexed across both grids here, so a right-grid column is shifted by the
  // size of the left list: with 12 left columns, right column 3 becomes 15. On the other tabs the
  // index is used as it is.
  if (grid == dgAden1_ && tcAden_->currentIndex() == 0)
    column += static_cast<int>(layout_.left.size());
  return SplitTextLines(OutputAdenScreenImage(a_, ImageColumns(), kAdenImageWork, -1, 1, column,
                                              column, ImagePage(), AdenImageOptionsFromSettings()));
}

// The lines are collected before the host exists, so an empty result ends the command without a
// question. The code follows the menu's 10 * source + field - 1 scheme with source 60: field 3
// gives 602.
void TfmAden::CopyColumnToWork(int k, QTableView* grid) {
  const std::vector<std::string> lines = CursorColumnLines(grid);
  if (lines.empty()) return;
  AdenWindowWorkHost host(this);
  CopyToAdenWork(a_, host, 600 + k - 1, lines);
  Repaint();
}

// The items capture their numbers by value and look at the card only when triggered, so the menu
// does not depend on which runners are loaded when it is built.
void TfmAden::BuildWorkMenu(QMenu* menu) {
  // Passing the window as the connection's context drops the connection when the window is
  // destroyed. The action is returned so that the loaders below can give it an object name.
  auto add = [this](QMenu* m, const std::string& caption, std::function<void()> run) {
    QAction* a = m->addAction(ToQString(caption));
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  auto after = [this] { Repaint(); };
  for (int k = 1; k <= 4; ++k) {
    const std::string digit = ZenkakuDigits(k);
    QMenu* to = menu->addMenu(ToQString(SJ(u8"ワークデータ ") + digit + SJ(u8" へ コピーする")));
    for (int s : kCopySources) {
      // Sources 16 to 19 are the work fields themselves, so a field is not offered as a copy of
      // itself: for k = 2, source 17 is left out.
      if (s == 15 + k) continue;
      add(to, AdenWorkSourceLabel(s), [this, s, k, after] {
        // Source 60 needs the text of a grid column, so it takes its own path. The null grid is
        // resolved at the click, and CopyColumnToWork repaints by itself, hence the return before
        // after().
        if (s == 60) {
          CopyColumnToWork(k, nullptr);
          return;
        }
        AdenWindowWorkHost host(this);
        // The last digit of the code is the field counted from 0 and the rest is the source:
        // source 21 into field 3 gives 212.
        CopyToAdenWork(a_, host, 10 * s + k - 1);
        after();
      });
    }
    QMenu* set = menu->addMenu(ToQString(SJ(u8"ワークデータ ") + digit + SJ(u8" への 一括設定")));
    add(set, AdenWorkSourceLabel(0), [this, k, after] {
      AdenWindowWorkHost host(this);
      // This is source 0 in the same scheme, which leaves only the field digit: field 4 gives 3.
      CopyToAdenWork(a_, host, k - 1);
      after();
    });
    QMenu* from = menu->addMenu(ToQString(SJ(u8"ワークデータ ") + digit + SJ(u8" を コピーする")));
    // The same numbers serve here as destinations, with their captions from the source labels.
    // Item 12 from field 2 gives code 121.
    for (int c : {3, 4, 10, 11, 12, 2}) {
      add(from, SJ(u8"ワーク ") + digit + SJ(u8"　→　") + AdenWorkSourceLabel(c),
          [this, c, k, after] {
            AdenWindowWorkHost host(this);
            CopyFromAdenWork(a_, host, 10 * c + k - 1);
            after();
          });
    }
    QMenu* marks =
        from->addMenu(ToQString(SJ(u8"ワーク ") + std::to_string(k) + SJ(u8"　→　馬印")));
    for (int m = 1; m <= 8; ++m) {
      add(marks, SJ(u8"馬印") + std::to_string(m), [this, m, k, after] {
        AdenWindowWorkHost host(this);
        // Mark codes overlap the item codes above: 30 is mark 3 from field 1 here, but item 3 from
        // field 1 in CopyFromAdenWork. The two calls must therefore stay apart.
        CopyFromAdenWorkToUMark(a_, host, 10 * m + k - 1);
        after();
      });
    }
  }
  menu->addSeparator();
  for (int k = 1; k <= 4; ++k) {
    add(menu, SJ(u8"ワーク ") + ZenkakuDigits(k) + SJ(u8" を全てクリアする"), [this, k, after] {
      // With no runners loaded the command ends before asking, since there would be nothing to
      // clear.
      if (a_.RunnerCount() == 0) return;
      if (!AskYes(SJ(u8"全てデータの[") + AdenWorkLabel(k) + SJ(u8"]の内容を全てクリアしますか？")))
        return;
      ClearAdenWork(a_, k);
      after();
    });
  }
  add(menu, SJ(u8"ワーク １～４ の全てをクリアする"), [this, after] {
    if (a_.RunnerCount() == 0) return;
    if (!AskYes(SJ(u8"全てのデータの[ワークデータ１～４]の内容を全てクリアしますか？"))) return;
    ClearAllAdenWork(a_);
    after();
  });
  menu->addSeparator();
  for (int k = 1; k <= 4; ++k) {
    const std::string digit = ZenkakuDigits(k);
    add(menu, SJ(u8"ワークデータ ") + digit + SJ(u8" を置換する"),
        [this, k] { ReplaceWorkClick(k, 0); });
    add(menu, SJ(u8"ワーク ") + digit + SJ(u8" を 【 】 で括る"),
        [this, k] { ReplaceWorkClick(k, 1); });
    add(menu, SJ(u8"ワーク ") + digit + SJ(u8" を ( ) で括る"),
        [this, k] { ReplaceWorkClick(k, 2); });
    add(menu, SJ(u8"ワーク ") + digit + SJ(u8" を [ ] で括る"),
        [this, k] { ReplaceWorkClick(k, 3); });
  }
  for (int k = 1; k <= 2; ++k) {
    add(menu, SJ(u8"ワークデータ") + ZenkakuDigits(k) + SJ(u8"の最初の数値部分のみを取り出す"),
        [this, k, after] {
          if (a_.RunnerCount() == 0) return;
          if (!AskYes(SJ(u8"表示中のデータの[") + AdenWorkLabel(k) +
                      SJ(u8"]の最初に現れる数値部分のみを取り出しますか？"))) {
            return;
          }
          AdenWorkGetNum(a_, k);
          after();
        });
  }
  menu->addSeparator();
  static const char8_t* const kCalc[] = {
      u8"ワーク１ ＋ ワーク２  →  ワーク３", u8"ワーク１ － ワーク２  →  ワーク３",
      u8"ワーク１ × ワーク２  →  ワーク３", u8"ワーク１ ÷ ワーク２  →  ワーク３"};
  // The operation is the caption's position in kCalc, so the order of that table must not change
  // on its own. Unlike the clearing commands, these run without a question.
  for (int op = 0; op < 4; ++op) {
    AddNamedItem(menu, QStringLiteral("mmCalcWork%1").arg(op), Q(kCalc[op]), [this, op] {
      CalcAdenWork(a_, op);
      Repaint();
    });
  }
  menu->addSeparator();
  QMenu* byId = menu->addMenu(Q(u8"キー：レースID / 枠順確定時のみ"));
  QMenu* byName = menu->addMenu(Q(u8"キー：馬名 あるいは 血統登録番号"));
  static const char8_t* const kSources[] = {u8"ファイルから", u8"クリップボードから",
                                            u8"クリップボードから(タブ区切り/エクセル用)"};
  for (int source = 0; source < 3; ++source) {
    for (int dest : {0, 1, 2, 3, kAdenWork12, kAdenWork34}) {
      const std::string caption =
          SJ(u8"ワークデータ") + AdenWorkDestText(dest) + " " + FromQString(Q(kSources[source]));
      // LoadWorkClick splits this tag again with / 100 and % 100, so a destination must stay below
      // 100. Clipboard (source 1) into destination 2 gives 102.
      const int tag = 100 * source + dest;
      add(byId, caption, [this, tag] {
        LoadWorkClick(true, tag);
      })->setObjectName(QString::fromLatin1("mmLoadWorkByRaceID%1").arg(tag));
      add(byName, caption, [this, tag] {
        LoadWorkClick(false, tag);
      })->setObjectName(QString::fromLatin1("mmLoadWorkByBamei%1").arg(tag));
    }
  }
  // The work fields' sort keys as numbers ([ADEN] WindowFlag 35-38); the
  // rows follow the sort in force at once.
  menu->addSeparator();
  QMenu* numeric = menu->addMenu(Q(u8"ワークデータを数値としてソートする"));
  numeric->menuAction()->setObjectName(QStringLiteral("mmWorkSortByN"));
  static constexpr FlagOptionItem kNumericSorts[] = {
      {"mmWork1SortByN", u8"ワーク１ (小数点以下２桁有効/-999999.99～999999.99)", 35},
      {"mmWork2SortByN", u8"ワーク２ (小数点以下２桁有効/-999999.99～999999.99)", 36},
      {"mmWork3SortByN", u8"ワーク３ (小数点以下２桁有効/-999999.99～999999.99)", 37},
      {"mmWork4SortByN", u8"ワーク４ (小数点以下２桁有効/-999999.99～999999.99)", 38},
  };
  // The flag is stored before the sort so that the new setting can take effect in it. The row
  // order may change, so RowsChanged is called to rebuild the status line along with the grids.
  AddAdenFlagItems(numeric, kNumericSorts, [this](int pos, bool on) {
    AdenWindowFlag().SetOn(pos, on);
    zelq::Resort(a_, EngineEnv().sort);
    RowsChanged();
  });
}

void TfmAden::ReplaceWorkClick(int k, int b) {
  if (a_.RunnerCount() == 0) return;
  if (!AskYes(SJ(u8"表示中のデータの[") + AdenWorkLabel(k) + "]" +
              (b == 0 ? SJ(u8"の内容を置換し") : SJ(u8"を括弧でくくり")) + SJ(u8"ますか？") +
              "\r\n" + SJ(u8"　(ただし空欄はスキップします)"))) {
    return;
  }
  // Brackets need no search text, so they finish here; only b = 0 goes on to the input dialog.
  if (b > 0) {
    BracketAdenWork(a_, k, b);
    Repaint();
    return;
  }
  // The dialog starts with the screen's last search text and an empty replacement. Cancelling
  // leaves lastFindText_ as it was, because it is assigned only after the dialog is accepted.
  std::string search = lastFindText_, replacement;
  if (!InputFindText2(AdenWorkLabel(k) + SJ(u8" 内一括置換"), search, replacement)) return;
  lastFindText_ = search;
  const FlagString& flags = Vlm().MainWindow.WindowFlag;
  const std::string error =
      ReplaceAdenWork(a_, k, search, replacement, flags.IsOn(73), flags.IsOn(72));
  if (!error.empty()) Vlm().messenger().Show(error, MessageKind::kError);
  Repaint();
}

void TfmAden::LoadWorkClick(bool byRaceId, int tag) {
  // Tag 203 means destination 3 from source 2, the tab-separated clipboard.
  const int dest = tag % 100, source = tag / 100;
  if (CountAdenWorkDest(a_, dest) > 0) {
    // Yes clears the destination first, No loads over the present contents, and Cancel gives up
    // the whole command. An empty destination skips the question.
    const Answer answer = Vlm().messenger().Ask(
        SJ(u8"現在、当該ワークデータにデータがありますが、\r\n\r\nクリアしますか？"),
        Buttons::kYesNoCancel, Answer::kYes);
    if (answer == Answer::kCancel) return;
    if (answer == Answer::kYes) ClearAdenWorkDest(a_, dest, byRaceId);
  }
  std::vector<std::string> lines;
  if (source == 0) {
    const std::string name = SelectFileOwned(
        SJ(u8"ワークデータ") + AdenWorkDestText(dest) + (byRaceId ? "" : " ") +
            SJ(u8"を指定したファイルから読み込みます"),
        Vlm().TextInDir, SJ(u8"CSVﾌｧｲﾙ(*.csv,*.txt)|*.CSV;*.txt|全てのﾌｧｲﾙ(*.*)|*.*"), false, this);
    if (name.empty()) return;
    std::string text;
    if (!LoadTextFile(name, &text)) {
      Vlm().messenger().Show(SJ(u8"指定されたファイルがありません\r\n\r\n") + name,
                             MessageKind::kError);
      return;
    }
    // A byte order mark left in place would become part of the first line's key and keep it from
    // matching.
    lines = SplitTextLines(SkipByteOrderMark(text));
  } else {
    // Sources 1 and 2 read the clipboard alike; the tab-separated form matters only later, as the
    // last argument of the load by name.
    PasteClipboardLines(lines, false, false);
  }
  // Override cursors stack, so each set needs its restore. No return may be put between the two,
  // and the restore comes before the report so that the message box appears with the normal
  // cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const AdenWorkLoad r = byRaceId ? LoadAdenWorkByRaceId(a_, lines, dest)
                                  : LoadAdenWorkByName(a_, lines, dest, source == 2);
  QApplication::restoreOverrideCursor();
  Repaint();
  Vlm().messenger().Show(AdenWorkLoadReport(r), MessageKind::kInformation);
}

}  // namespace zelq
