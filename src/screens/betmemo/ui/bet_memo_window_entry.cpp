// The bet memo as the owner of the bet entry dialog "買い目入力": the opener
// the memo's inputs go through in the dialog style, the owner services it
// answers (each followed by the grid drawn again, so the user sees every
// accepted input at once), the odds window's template; and the commands
// around it: the combination list of a ticket, the multi-ticket strip's
// "編集" and the choice of the right-hand item from its title.

#include <QMenu>
#include <QTableWidget>

#include "app/tvlm.h"
#include "bets/entry/entry_owner.h"
#include "bets/ui/tfm_dfol.h"
#include "bets/ui/tfm_ent_focus.h"
#include "foundation/blank_text.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/betmemo/bet_memo_cells.h"
#include "screens/betmemo/ui/bet_memo_window.h"

namespace zelq {

namespace {

class PmemEntryOwner : public EntryOwner {
 public:
  explicit PmemEntryOwner(TfmPmem& w) : w_(w), m_(w.memo()) {}

  int EntryTicketText(std::string_view text, int area, bool fromGrid) override {
    return Shown(m_.EntryTicketText(text, area, fromGrid));
  }
  int EntryOddsText(std::string_view text) override { return Shown(m_.EntryOddsText(text)); }
  int EntryAmountText(std::string_view text) override { return Shown(m_.EntryAmountText(text)); }
  int EntryMarkText(std::string_view text) override { return Shown(m_.EntryMarkText(text)); }
  int EntryKey(int key) override {
    // F5 reads the race's odds as the memo's own F5 does.
    if (key == kEntryKeyOdds) w_.FunctionKeyPressed(5);
    return Shown(m_.EntryKey(key));
  }
  int DefaultAmount() override { return m_.DefaultAmount(); }
  const TFoList& OwnerTickets() override { return m_.Tickets; }

 private:
  int Shown(int result) {
    w_.Redraw();
    w_.SelectTicketCell(m_.EditCol, m_.EditRow, false);
    return result;
  }

  TfmPmem& w_;
  BetMemo& m_;
};

int EntryModeOfColumn(int col) {
  switch (col) {
    case kPmemColMark:
      return kEntryMarkMode;
    case kPmemColOdds:
      return kEntryOddsMode;
    case kPmemColAmount:
      return kEntryAmountMode;
    default:
      return kEntryTicketMode;
  }
}

void OpenBetEntry(TfmPmem& w, const std::string& text) {
  BetMemo& m = w.memo();
  PmemEntryOwner owner(w);
  TfmEntFocus dialog(&w, &owner);
  dialog.Mode = EntryModeOfColumn(m.EditCol);
  dialog.Runners = m.Memo.RunnerCount != 0 ? m.Memo.RunnerCount : m.OpenRunners;
  dialog.HorseMarkSet = m.HorseMarkSet;
  dialog.Odds = &m.Odds();
  dialog.RaceKey = m.OpenRaceKey;
  const bool preset = text.starts_with("@AT");
  if (preset) dialog.Preset = text;
  if (dialog.Mode == kEntryTicketMode && m.IsTicketIndex(m.EditRow)) {
    const TFoData& fo = *m.Tickets[static_cast<size_t>(m.EditRow)];
    dialog.TicketArea = fo.Area;
    dialog.TicketType = fo.Horse1 != 0 ? fo.BetType : -1;
    if (fo.BetType > 8) dialog.TicketMultiSpec = fo.MultiSpec;
  }
  dialog.CopyHorseStates();
  if (!preset && !text.empty()) {
    (dialog.Mode == kEntryTicketMode ? dialog.ticketInput() : dialog.input2())
        ->setText(QString::fromStdString(text));
  }
  dialog.exec();
}

}  // namespace

void InstallBetEntryDialog() { SetBetEntryOpener(OpenBetEntry); }

void TfmPmem::StartTemplateInput(const std::string& text) {
  if (memo_.Opening) return;
  const int index = memo_.InsertTicket(memo_.TicketCount());
  memo_.EditCol = kPmemColTicket;
  memo_.EditRow = index;
  memo_.InputMode = kPmemEditLine;
  Redraw();
  SelectTicketCell(kPmemColTicket, index, false);
  BeginInput("@AT" + text);
}

void TfmPmem::pmDispFocusDataClick() {
  const int index = CurrentTicketIndex();
  if (!memo_.IsRealTicket(index)) return;
  ShowTicketCombinations(this, *memo_.Tickets[static_cast<size_t>(index)], &memo_.Odds());
}

void TfmPmem::spbEditFocusDataClick() {
  if (memo_.Opening) return;
  if (memo_.StartLineEdit(CurrentTicketIndex())) BeginInput({});
}

void TfmPmem::PopupRightItems() {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("pmRightItems"));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (int item = 0; item < kPmemRightItems; ++item) {
    QAction* a = menu->addAction(ToQString(std::string(TrimBlanks(PmemRightItemTitle(item)))));
    a->setCheckable(true);
    a->setChecked(item == memo_.RightColumn);
    connect(a, &QAction::triggered, this, [this, item] {
      memo_.RightColumn = item;
      RefreshTickets();
    });
  }
  const QRect title = dgPmem_->visualRect(dgPmem_->model()->index(0, 5));
  menu->popup(dgPmem_->viewport()->mapToGlobal(title.bottomLeft()));
}

}  // namespace zelq
