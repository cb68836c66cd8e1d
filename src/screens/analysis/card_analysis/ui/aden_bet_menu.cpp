// The card analysis's bet commands under "一括処理(&E)": win and place
// bets of the shown runners voted through IPAT, and bet lines built from
// them (boxes and flows) taken in as bet data. The lines come from
// aden_bet_lines.h; the race-day menu the day came from shows its batch
// dialog with them.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "app/tvlm.h"
#include "bets/ipat_gate.h"
#include "bets/voting/ipat_voting.h"
#include "foundation/messages.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/aden_bet_lines.h"
#include "screens/analysis/card_analysis/ui/aden_window.h"
#include "screens/racecard/card/card_dden_race_day.h"

namespace zelq {
namespace {

// Two constant tables pair a caption with an integer tag, and BuildBetMenu turns each table into a
// submenu whose actions end in mmBetIpatClick. The tag is the one thing passed on: its hundreds
// say whether to vote or import, the rest which bet lines to build. The click settles the IPAT
// gate, the card source and the race-day menu before it builds any line, so a refusal costs no
// waiting. The finished lines then go to that menu's batch dialog.
struct AdenBetItem {
  const char8_t* caption;
  int tag;
};

constexpr AdenBetItem kAdenVoteItems[] = {{u8"単勝のみ", kAdenBetVote * 100 + kBetWinOnly},
                                          {u8"複勝のみ", kAdenBetVote * 100 + kBetPlaceOnly},
                                          {u8"単勝+複勝", kAdenBetVote * 100 + kBetWinPlace}};

constexpr AdenBetItem kAdenImportItems[] = {
    {u8"表示馬の単勝のみ", kBetWinOnly},
    {u8"表示馬の複勝のみ", kBetPlaceOnly},
    {u8"表示馬の単勝+複勝", kBetWinPlace},
    {u8"馬連ボックス", kBetUmarenBox},
    {u8"枠連ボックス", kBetWakurenBox},
    {u8"馬単ボックス", kBetUmatanBox},
    {u8"ワイドボックス", kBetWideBox},
    {u8"３連複ボックス", kBetTrioBox},
    {u8"３連単ボックス", kBetTrifectaBox},
    {u8"上位表示馬から馬連流し", kBetUmarenFlow},
    {u8"上位表示馬から枠連流し", kBetWakurenFlow},
    {u8"上位表示馬から馬単流し", kBetUmatanFlow},
    {u8"上位表示馬からワイド流し", kBetWideFlow},
    {u8"上位表示馬から３連複流し", kBetTrioFlow},
    {u8"上位表示馬から３連単流し(1→全→全)", kBetTrifectaFlow},
    {u8"流し・３連単以外一括作成", kBetAllFlowsButTrifecta},
    {u8"流し一括作成", kBetAllFlows},
    {u8"３連単・１点(1→2→3)", kBetTrifectaOne},
    {u8"３連単・１・２着固定流し(1→2→全)", kBetTrifectaTwoFixed},
};

}  // namespace

void TfmAden::BuildBetMenu(QMenu* menu) {
  auto fill = [this](QMenu* sub, const char* name, const auto& items) {
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    for (const AdenBetItem& item : items) {
      const int tag = item.tag;
      AddNamedItem(sub, QStringLiteral("mmBetIpat%1").arg(tag), Q(item.caption),
                   [this, tag] { mmBetIpatClick(tag); });
    }
  };
  fill(menu->addMenu(Q(u8"表示馬の単複をIPATで投票")), "mmIPATBet", kAdenVoteItems);
  fill(menu->addMenu(Q(u8"買い目データを作成して取り込む(&P)")), "mmMakeBets", kAdenImportItems);
}

void TfmAden::mmBetIpatClick(int tag) {
  // A vote tag is kAdenBetVote * 100 plus the mode, while an import tag is the bare mode and so
  // gives destination 0. This split holds as long as the bet modes stay below 100.
  const int destination = tag / 100, mode = tag % 100;
  if (!IpatLinkEnabled() || !EnsureIpatSettings()) return;
  TVLM& v = Vlm();
  if (a_.CardSource != kAdenDayList) {
    v.messenger().Show(SJ(u8"枠順が確定しているレースのみが対象です"));
    return;
  }
  if (a_.RowCount() == 0) return;
  TDden* menu = betDay_ != nullptr ? betDay_->menu() : nullptr;
  if (menu == nullptr) {
    v.messenger().Show(
        SJ(u8"この出馬表分析を開いた出馬表メニューが閉じられているため、買い目を渡せません"));
    return;
  }
  QApplication::setOverrideCursor(Qt::BusyCursor);
  v.BeginProgress(a_.RowCount(), 1);
  v.BeginStoppable();
  // The callback below processes messages while a_ is being read, so the window is disabled to
  // keep a click from changing the rows or starting a second build.
  setEnabled(false);
  int row = 0;
  std::vector<std::string> lines;
  const bool built = BuildAdenBetLines(a_, mode, &lines, [&v, &row] {
    v.SetProgressPosition(++row);
    v.ProcessMessages();
    return v.StopRequested;
  });
  v.EndProgress();
  setEnabled(true);
  v.EndStoppable();
  QApplication::restoreOverrideCursor();
  // A stopped build ends here without a message. The enabled state, progress and cursor are
  // restored above this return, so the window stays usable after a stop.
  if (!built) return;
  if (lines.empty()) {
    v.messenger().Show(SJ(u8"投票可能な馬が見つかりませんでした"));
    return;
  }
  // The batch dialog's mode of the card analysis: 2 to vote, 0 to import.
  menu->ShowFocusBatch(lines, destination == kAdenBetVote ? 2 : 0);
}

}  // namespace zelq
