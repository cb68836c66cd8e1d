// The bet memo window's outputs: "出力" (F8) with the PAT bet text, the
// formatted text, the list text, the bet CSV and the HTML table of every,
// the row-marked or the selected tickets, to a file or the clipboard, and
// the online vote (Shift+F2).

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolButton>

#include "app/bet_log.h"
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "bets/bet_outputs.h"
#include "bets/ipat_gate.h"
#include "bets/pmem_html_items.h"
#include "bets/vote_data.h"
#include "bets/voting/ipat_voting.h"
#include "foundation/clipboard.h"
#include "foundation/file_chooser.h"
#include "foundation/file_ops.h"
#include "foundation/html_pieces.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/bet_memo_outputs.h"
#include "screens/betmemo/ui/bet_memo_window.h"
#include "screens/betmemo/ui/bet_memo_window_parts.h"
#include "screens/raceday/dden_fo_list_html.h"

namespace zelq {

namespace {

// The file an output asks for; empty when the user cancelled.
std::string AskPmemOutputName(int kind, const TPmemData& memo) {
  // Only the PAT kind gets a suggested file name. HTML is reached through default, as it is in
  // OutputTickets, so a new kind needs a case in both places.
  switch (kind) {
    case kPmemOutPatBet:
      return SelectOutputFile(
          SJ(u8"パっとベっと形式買い目テキスト出力ファイル名の指定"), PatBetOutputName(memo),
          SJ(u8"全てのﾌｧｲﾙ(*.*)|*.*|ﾃｷｽﾄﾌｧｲﾙ(*.txt,*.log)|*.txt;*.log"), ".txt");
    case kPmemOutText:
      return SelectTextOutputFile(SJ(u8"整形テキスト形式買い目出力ファイル名の指定"), {});
    case kPmemOutList:
      return SelectTextOutputFile(SJ(u8"買い目リスト形式出力ファイル名の指定"), {});
    case kPmemOutCsv:
      return SelectCsvOutputFile(SJ(u8"買い目CSV形式出力ファイル名の指定"), {});
    default:
      return SelectHtmlOutputFile({}, {});
  }
}

}  // namespace

// Builds the output menu shared by the menu bar and the tool button, then adds the selection's
// outputs to the grid's pop-up. links_, mmPmem_ and pmPmem_ must exist by then. Items end in
// OutputTickets with a kind and a tag, or in pmOutIpatClick with a tag; the tag picks all tickets
// (0), marked ones (1) or selected ones (2).
void TfmPmem::BuildOutputParts(QHBoxLayout* tools) {
  LinkParts& l = *links_;
  l.textOut = new QMenu(Q(u8"出力(&O)"), this);
  l.textOut->setObjectName(QStringLiteral("pmTextOut"));
  QMenu* m = l.textOut;
  const auto item = [this, m](const char* name, const char8_t* caption, int kind, int tag) {
    return AddNamedItem(m, name, Q(caption), [this, kind, tag] { OutputTickets(kind, tag); });
  };
  item("pmOutPatBet", u8"PatBet形式\tShift+F8", kPmemOutPatBet, 0);
  l.markedOnly[0] = item("pmOutPatBetS", u8"PatBet形式(マークのみ)", kPmemOutPatBet, 1);
  item("pmOutText", u8"整形テキスト", kPmemOutText, 0);
  l.markedOnly[1] = item("pmOutTextS", u8"整形テキスト(マークのみ)", kPmemOutText, 1);
  item("pmOutList", u8"買い目リスト形式", kPmemOutList, 0);
  item("pmOutCSV", u8"買い目CSV形式", kPmemOutCsv, 0);
  item("CSV3", u8"買い目CSV形式(マークのみ)", kPmemOutCsv, 1);
  item("pmPmemOutHtml", u8"買い目HTML形式", kPmemOutHtml, 0);
  AddNamedItem(m, "pmOutHtmlSetItem", Q(u8"[設定] 買い目HTML形式出力項目の設定"),
               [] { SelectPmemHtmlItems(); });
  m->addSeparator();
  AddNamedItem(m, "pmOutIpat", Q(u8"IPAT投票\tShift+F2"), [this] { pmOutIpatClick(0); });
  l.markedOnly[2] =
      AddNamedItem(m, "pmOutIpatS", Q(u8"IPAT投票(マークのみ)"), [this] { pmOutIpatClick(1); });
  // pmTextOutPopup: the marked-only items only while a row is marked.
  connect(m, &QMenu::aboutToShow, this, [this] {
    const bool marked = AnyRowMarked(memo_.Tickets);
    for (QAction* a : links_->markedOnly) a->setVisible(marked);
  });
  mmPmem_->addMenu(m);
  auto* out = new QToolButton(this);
  out->setObjectName(QStringLiteral("spbTextOut"));
  out->setText(Q(u8"出力"));
  out->setMenu(m);
  out->setPopupMode(QToolButton::InstantPopup);
  // Puts the button in front of the last two entries of the tool row: with 5 entries it goes in at
  // index 3.
  tools->insertWidget(tools->count() - 2, out);
  l.textOutButton = out;

  // The selected rows, from the grid's pop-up (shown with a range only).
  const auto rangeMenu = [this](const char* name, const char8_t* caption, int destination) {
    QMenu* sub = pmPmem_->addMenu(Q(caption));
    sub->menuAction()->setObjectName(QLatin1String(name));
    // Joining rangeItems_ is what makes the pop-up's opening handler show this submenu for a
    // selection and hide it otherwise.
    rangeItems_.push_back(sub->menuAction());
    static constexpr std::pair<int, const char8_t*> kKinds[] = {
        {kPmemOutPatBet, u8"PatBet形式"},
        {kPmemOutText, u8"整形テキスト"},
        {kPmemOutList, u8"買い目リスト形式"},
        {kPmemOutCsv, u8"買い目CSV形式"},
        {kPmemOutHtml, u8"買い目HTML形式"}};
    for (const auto& [kind, text] : kKinds) {
      // The tag carries two values: the hundreds give the destination, the rest the filter, here 2
      // for the selected rows. The menu's plain tags 0 and 1 have 0 in the hundreds.
      const int k = kind, tag = destination * 100 + 2;
      connect(sub->addAction(Q(text)), &QAction::triggered, this,
              [this, k, tag] { OutputTickets(k, tag); });
    }
  };
  pmPmem_->addSeparator();
  rangeMenu("pmRangeClip", u8"選択行の買い目をクリップボードにコピーする", kPmemOutClipboard);
  rangeMenu("pmRangeFile", u8"選択行の買い目をファイルに出力する", kPmemOutFile);
  // Voting has no output kind, so this item stands outside rangeMenu and passes the selection
  // filter itself.
  rangeItems_.push_back(AddNamedItem(pmPmem_, "pmRangeAutoBet", Q(u8"選択行の買い目のみ投票する"),
                                     [this] { pmOutIpatClick(2); }));
}

QMenu* TfmPmem::outputMenu() const { return links_->textOut; }

// Returns whether the key was one of the output keys, so the caller can go on with the others. F8
// only opens the menu; Shift+F8 and Shift+F2 start at once with all tickets.
bool TfmPmem::OutputKeyPressed(int code) {
  if (code == kKeyF8) {
    PopupBelow(links_->textOut, links_->textOutButton);
  } else if (code == kKeyShiftF2) {
    pmOutIpatClick(0);
  } else if (code == kKeyShiftF8) {
    OutputTickets(kPmemOutPatBet, 0);
  } else {
    return false;
  }
  return true;
}

// Runs one output from start to end: flag the selected rows if asked, settle the file name, build
// the whole text in memory, drop the flags, write the file. A clipboard output takes the same
// route through a temporary file that is read back and deleted.
void TfmPmem::OutputTickets(int kind, int tag) {
  if (memo_.Opening) return;
  const int filter = PmemOutFilter(tag);
  const bool clipboard = PmemOutDestination(tag) == kPmemOutClipboard;
  // The writers get the tickets and a filter number but no row range, so the selection has to be
  // put on the tickets first.
  if (filter == 2) {
    int top = 0, bottom = 0, left = 0;
    SelectionRows(&top, &bottom, &left);
    MarkSelectedRows(memo_.Tickets, top, bottom, false);
  }
  // The range bit lasts only while this output runs.
  const auto clearRange = [&] {
    if (filter == 2) MarkSelectedRows(memo_.Tickets, 0, 0, true);
  };
  std::string name;
  if (clipboard) {
    name = TempFileName1();
    // A leftover file has to go first, or opening it could raise the append or overwrite question
    // for a mere clipboard copy.
    DeleteFileForce(name);
  } else {
    name = AskPmemOutputName(kind, memo_.Memo);
    // A cancelled dialog must also take the range bit off again before leaving.
    if (name.empty()) return clearRange();
  }
  std::string out;
  bool wrote = true;
  switch (kind) {
    case kPmemOutPatBet:
      wrote = WritePatBetText(memo_.Memo, memo_.Tickets, filter, &out);
      break;
    case kPmemOutText:
      WritePmemFormattedText(memo_.Memo, memo_.Tickets, filter, &out);
      break;
    case kPmemOutList:
      WriteFoListText(memo_.Memo, memo_.Tickets, filter, &out, {}, 0);
      break;
    case kPmemOutCsv:
      WriteFoCsv(memo_.Memo, memo_.Tickets, filter, &out);
      break;
    default: {
      std::string table;
      WriteFoListHtml(&table, 0, true, filter, memo_.Memo, memo_.Tickets, memo_.Odds(), {},
                      memo_.HorseMarkSet);
      // The page head and foot are lines of their own, as in the batch outputs.
      out = HtmlHeader(memo_.Caption()) + "\r\n" + table + HtmlFooter() + "\r\n";
      break;
    }
  }
  // Done once the text is built, as the steps after it no longer read the tickets; the early
  // returns below then can't leave the bit set.
  clearRange();
  {
    OutputTextFile file;
    // The PAT text offers to overwrite its file, the others to append.
    if (!OpenOutputTextFile(name, &file, kind == kPmemOutPatBet ? 1 : 0)) return;
    file.Write(out);
    // On a failed close the temporary file is removed here, because the clipboard step that
    // normally deletes it is skipped.
    if (!file.Close()) {
      if (clipboard) DeleteFileForce(name);
      return;
    }
  }
  // Only the PAT text can turn this false; the other kinds leave it true.
  if (!wrote) Vlm().messenger().Show(SJ(u8"金額の入った買い目がありません"));
  if (clipboard) {
    std::string text;
    if (LoadTextFile(name, &text)) CopyToClipboard(text);
    // Deleted whether or not the text could be loaded.
    DeleteFileForce(name);
  }
}

void TfmPmem::pmOutIpatClick(int tag) {
  // The agreement first: without it nothing is asked or counted.
  if (memo_.Opening || !IpatLinkEnabled() || !EnsureIpatSettings()) return;
  // The filter may change from 0 to 1 below, while tag keeps what was asked for; clearRange
  // therefore tests tag.
  int filter = tag;
  if (filter == 2) {
    int top = 0, bottom = 0, left = 0;
    SelectionRows(&top, &bottom, &left);
    MarkSelectedRows(memo_.Tickets, top, bottom, false);
  }
  const auto clearRange = [&] {
    if (tag == 2) MarkSelectedRows(memo_.Tickets, 0, 0, true);
  };
  Messenger& say = Vlm().messenger();
  // Asked only when all tickets were requested and some are marked. Any answer but yes keeps the
  // filter at 0 and votes them all.
  if (filter == 0 && AnyRowMarked(memo_.Tickets) &&
      say.Ask(
          SJ(u8"マークされた買い目があります.\r\n\nマークされた目のみを投票する場合は「はい」を\r\n"
             u8"全ての目を投票する場合は「いいえ」を押してください")) == Answer::kYes)
    filter = 1;
  const PmemVoteCount count = CountVoteTickets(memo_.Tickets, filter);
  // Of 3 tickets with 3 lacking an amount nothing can be voted, so it stops here; of 5 with 2
  // lacking, the next question lets the user decide.
  if (count.tickets > 0 && count.withoutAmount == count.tickets) {
    say.Show(SJ(u8"金額の入った有効な買い目がありません"));
    return clearRange();
  }
  if (count.withoutAmount > 0 &&
      say.Ask(SJ(u8"金額が設定されていない買い目が ") + std::to_string(count.withoutAmount) +
              SJ(u8" 件あります.") + "\r\n\n" + SJ(u8"このまま投票しますか？")) != Answer::kYes)
    return clearRange();
  // The range bit must still be set here, since the vote reads the same tickets through the
  // filter. The log is rotated only after a vote that succeeded.
  if (VoteRaceTickets(memo_.Memo, memo_.Tickets, filter, 1))
    RotateBetLog();
  else
    say.Show(SJ(u8"買い目の出力ができませんでした"));
  clearRange();
  Redraw();
}

}  // namespace zelq
