/*
 * Turns a constant table of window options into tick items of a menu. The stored flag string is
 * what counts: every item reads its character each time the menu is about to show, and a click
 * writes the character and then passes the position on to the window.
 */
#include "screens/results/race/ui/results_option_menus.h"

#include <QAction>
#include <QMenu>

#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_settings.h"
#include "screens/results/race/ui/results_window.h"

namespace zelq {
namespace {

struct ResultsDisplayOption {
  const char* name;
  const char8_t* caption;
  int pos;        // character of WindowFlag, from 0
  bool inverted;  // "0" means ticked
};

// In the menu's order.
constexpr ResultsDisplayOption kResultsDisplayOptions[] = {
    {"mmAdjustLap", u8"端数ハロンレースのラップを補正表示する", results_flag::kAdjustLap, false},
    {"mmNoDispUMark", u8"馬印を表示しない(★タブ以外)", results_flag::kNoHorseMarks, false},
    {"mmSTUpDown", u8"基準タイムに矢印ボタンを付ける", results_flag::kStandardTimeArrows, false},
    {"mmWakuColor", u8"枠番表示を色分けする", results_flag::kWakuColours, false},
    {"mmUseStripe", u8"成績画面の背景色をストライプ表示する", results_flag::kStripes, false},
    {"mmUseLineCursor", u8"成績画面のカーソル行にアンダーラインを表示する", results_flag::kUnderlineCursor, false},
    {"mmDiv3Keta", u8"配当額を３桁ごとに区切る", results_flag::kDiv3Keta, false},
    {"mmDispFuka", u8"常に付加タイムを表示する", results_flag::kAlwaysAddedTime, false},
    {"mmNotKihonIndex", u8"成績タブに外部指数1,2を表示しない", results_flag::kNoExtIndexOnTab0, false},
    {"pmOptItem", u8"無効項目の表示を抑制する", results_flag::kShowInvalidItems, true},
    {"mmDispRtMining", u8"速報マイニングも表示する", results_flag::kRealtimeMining, false},
    {"pmNextScanDen", u8"次走項目を出馬表からも検索する", results_flag::kNextFromCards, false},
    {"mmGetRealSTD", u8"単勝シェアの標準偏差を票数から計算する", results_flag::kWinShareByVotes, false},
    {"mmAlwaysOpen0", u8"常に成績タブから開く", results_flag::kAlwaysOpenTab0, false},
    {"mmAutoWidth", u8"画面の横幅を自動調整する", results_flag::kAutoWidth, false},
    {"mmUseTateKei", u8"成績画面に縦罫線を表示する", results_flag::kVerticalLines, false},
    {"mmUseYokoKei", u8"成績画面に横罫線を表示する", results_flag::kHorizontalLines, false},
    {"mmUseDragRangeSel", u8"ドラッグは範囲選択を優先する", results_flag::kDragSelects, false},
    {"mmDseiLarge", u8"この画面の表以外の文字等を拡大する", results_flag::kLarge, false},
};

}  // namespace

// Adds to the menu without clearing it, so a second call on the same menu would double the items.
void AddResultsDisplayOptions(TfmDsei& w, QMenu& options) {
  for (const ResultsDisplayOption& o : kResultsDisplayOptions) {
    QAction* a = options.addAction(Q(o.caption));
    a->setObjectName(o.name);
    a->setCheckable(true);
    const int pos = o.pos;
    const bool inverted = o.inverted;
    QObject::connect(&options, &QMenu::aboutToShow, a, [a, pos, inverted] {
      // No signal leaves the action while its tick is copied from the settings, so the refresh
      // cannot pass for a change.
      const QSignalBlocker block(a);
      a->setChecked(ResultsSettings().IsOn(pos) != inverted);
    });
    QObject::connect(a, &QAction::triggered, &w, [&w, pos, inverted](bool on) {
      // SetOn counts from 1, where IsOn above takes pos as it is. For an inverted option a tick
      // stores off: on is true and inverted is true, so on != inverted is false. The value is
      // stored before the window is told, so that the window can read the new one.
      ResultsSettings().WindowFlag.SetOn(pos + 1, on != inverted);
      w.DisplayOptionChanged(pos);
    });
  }
}

}  // namespace zelq
