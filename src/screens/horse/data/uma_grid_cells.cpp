// The past-run grid's cell rules that hold for every item: titles, the row
// states, the display limit, fonts, alignment, the focus frame.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/mark_colors.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/horse/data/uma_grid_cells.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_history.h"
#include "store/run_hosei_time.h"

namespace zelq {
namespace {

// Index = item code.
constexpr const char8_t* kUmaTitles[kUmaItemCount] = {
    u8"日付", u8"間", u8"開催", u8"レース名", u8"頭", u8"番", u8"人", u8"印", u8"着", u8"騎手",
    u8"斤量", u8"TR", u8"距離", u8"状", u8"タイム", u8"着差", u8"補9", u8"通過順", u8"決手", u8"B",
    u8" Ave-3F", u8"上3F", u8"3F順", u8"体重", u8"オッズ", u8"賞金", u8"R印1", u8" PCI", u8"付ﾀｲﾑ", u8"天候",
    u8"1(2)着馬", u8"レース通過タイム", u8"レース上りタイム", u8"レースラップタイム", u8"単配当",
    u8"複配当", u8"枠配当", u8"馬連配当", u8"馬単配当", u8"３連複配",
    u8" ３連単配", u8"結果コメント", u8"予想コメント", u8"レースコメント", u8"KOL関係者コメント",
    u8"KOL次走へのメモ", u8"結果C", u8"予想C", u8"レースC", u8"KOLコメ",
    u8"KOLメモ", u8"平速度", u8"上速度", u8"平均1F", u8"上平1F", u8"±", u8"クラス", u8"レースID(新)",
    u8"騎コード", u8"TrC",
    u8"ClC", u8"記C", u8"種C", u8"重C", u8"異C", u8"区", u8"年齢", u8"生後日", u8"調教師", u8"馬主",
    u8"外指数A", u8"順A", u8"走前", u8"走目", u8"性", u8"騎S", u8"枠", u8"レースID(旧)", u8"確着", u8"入線",
    u8"年限", u8"限", u8"性限", u8"指定", u8"重量", u8"勝負服色", u8"-3F速度", u8"M2", u8"M3", u8"R前3F",
    u8"R前5F", u8"R後5F", u8"R後3F", u8"R前4F", u8"R後4F", u8" ﾏｲﾆﾝｸﾞ", u8"ﾏｲ順", u8" PCI3",
    u8"レース後5Fラップタイム", u8" RPCI",
    u8"-3F差", u8" R", u8"R最速3F/着", u8"TrJ", u8"付加賞", u8"指数B", u8"順B", u8"指数C", u8"順C", u8"指数D",
    u8"順D", u8"ｺﾅ", u8"ﾌﾙG", u8"基ﾀｲﾑ", u8"日付S", u8"M4", u8"M5", u8"M6", u8"M7", u8"M8",
    u8"R印2", u8"R印3", u8"タイムS", u8"斤体比", u8"降級", u8"ｺｰｽﾏｰｸ", u8"コースグループ名1", u8"発走",
    u8"Tﾏｲﾆﾝｸﾞ", u8"Tﾏ順",
    u8"複勝オッズ", u8"複人", u8"騎齢", u8"レースID(新・馬番無)", u8"場所", u8"馬名", u8"血統登録番号",
    u8"脚質", u8"R頭", u8"齢斤差", u8"補9"};

// Items drawn normally on a row whose race is not stored.
bool DrawnWhenMissing(int item) {
  // FillRunCell asks this too: these items still reach ItemCell when the run was not read, while
  // any other item then stays without text.
  switch (item) {
    case kUmaDate: case kUmaInterval: case kUmaMeeting: case kUmaUmaban: case kUmaRaceIdNew:
    case kUmaRunsBack: case kUmaRunNumber: return true;
    default: return false;
  }
}

// This holds for the title row only; run cells choose their font in FillRunCell.
bool UiGothicTitle(int item) {
  return item == 14 || item == 24 || item == 28 || item == 58 || item == 70;
}

// The two time items differ here: kUmaTime is centred and kUmaTimeS is set to the right.
CellDraw AlignOf(int item) {
  switch (item) {
    case kUmaPassing: case kUmaExtIndexA: case kUmaExtIndexB: case kUmaExtIndexC:
    case kUmaExtIndexD: case kUmaMining: case kUmaTimeS: case kUmaTaisenMining:
      return CellDraw::kRight;
    case kUmaTime: case kUmaPlaceNinki: case kUmaJockeyAge: return CellDraw::kCentre;
    default: return CellDraw::kPlain;
  }
}

// The comment font of the settings ([MAIN_WINDOW] WindowFlag 39).
bool CommentFont() { return Shared().MainWindow.WindowFlag.IsOn(39); }

}  // namespace

// The range test comes first because a column list may hold 255 for an empty column, which would
// index past kUmaTitles. Horse-mark items take the symbol of their set, so their table entries are
// not reached. The four external index items prefer the title of their slot and fall back to the
// table when that title is empty.
std::string UmaDataScreen::GridTitle(int item) {
  if (item < 0 || item >= kUmaItemCount) return {};
  if (const int set = UMarkNoOfItem(item); set > 0) return MarkSymbolText(set);
  if (item == 16 && CardMode()) return SJ(u8" 補");
  if (item == 70 || item == 105 || item == 107 || item == 109) {
    int rank = 0;
    const int slot = ExtIndexSlotOfItem(item);
    // The call is made for run -1 and neither its value nor the rank is used; the slot's title is
    // asked for only after it.
    ExtIndexValue(-1, slot, &rank);
    if (!ExtSlotTitle(slot).empty()) return ExtSlotTitle(slot);
  }
  return Utf8ToSjis(reinterpret_cast<const char*>(kUmaTitles[item]));
}

// Reads a run on first need. Only the two pending states load, so callers can put this before
// every look at OSStatus or the run's fields. The corrected time is worked out after the load
// because it is computed from the loaded row, against the card race in card mode and without one
// otherwise.
void UmaDataScreen::EnsureRunRead(OS_UD& r) {
  if (r.OSStatus != kRunNotLoaded && r.OSStatus != kRunReload) return;
  Vlm().LoadRaceRow(r, Horse().OUIndex.UXCode.str());
  if (card_ != nullptr) {
    const HoseiRace race = HoseiRaceOf(card_->header);
    CalcHoseiTime(r, &race);
  } else {
    CalcHoseiTime(r, nullptr);
  }
}

// Decides one grid cell in layers: title row, missing race, the item itself, then the greying of a
// run that fails the limit. Later layers overwrite earlier ones, so their order matters. While
// filling_ is set nothing is drawn.
UmaCell UmaDataScreen::dgUDSDrawCell(int item, const UmaCellPlace& place) {
  UmaCell c;
  if (filling_ || item < 0 || item >= kUmaItemCount) {
    c.skip = true;
    return c;
  }
  c.focusFrame = place.focused;
  if (place.row == 0) {
    c.text = GridTitle(item);
    c.style.text = vga::kWhite;
    c.style.back = vga::kGreen;
    if (UiGothicTitle(item)) c.style.font = CellFont::kUiGothic;
    return c;
  }
  const int run = place.row - 1;
  OS_UD* r = RunAt(run);
  if (r == nullptr) {
    c.skip = true;
    return c;
  }
  EnsureRunRead(*r);
  // A false passesLimit from the caller settles the matter without a test; with the limit switched
  // off PassesGentei gives true.
  const bool passes = place.passesLimit && PassesGentei(*r);
  // Taken for every item, and before the missing-race branch, so that each run cell returned below
  // carries the width the lap column needs.
  const int lapWidth = FitLapColumn(*r);
  const bool stripe = Flag(uma_flag::kStripe) && place.row % 2 == 0;
  const Color rowBack = GridBgColor(stripe);
  if (r->OSStatus == kRunRaceMissing && !DrawnWhenMissing(item)) {
    // The copy carries the combined result, because DrawMissingRunCell does no limit test of its
    // own and picks its background by this field.
    UmaCellPlace missing = place;
    missing.passesLimit = passes;
    c = DrawMissingRunCell(item, missing);
    c.lapColumnWidth = lapWidth;
    return c;
  }
  c.lapColumnWidth = lapWidth;
  // Must be set before FillRunCell: several items hand the present background to their colour
  // routine or leave it as it is.
  c.style.back = place.fixedColumn ? vga::kBtnFace : rowBack;
  FillRunCell(item, run, *r, c);
  // Comes after FillRunCell so that it replaces the item's own colours, such as the bold red of a
  // record time. A fixed column loses its button face here as well.
  if (!passes) {
    c.style.text = vga::kSilver;
    c.style.back = rowBack;
    c.style.bold = false;
    c.courseGroupGrey = true;
  }
  c.underline = Flag(uma_flag::kLineCursor) && place.currentRow;
  return c;
}

// Shared by the grid and RunItemCell. The caller must have read the run and set the background.
// Payouts and both kinds of mining figures are loaded only when one of their items is asked for,
// so a layout without those columns does not call their loaders.
void UmaDataScreen::FillRunCell(int item, int run, OS_UD& r, UmaCell& c) {
  c.style.text = vga::kBlack;
  if (item >= 34 && item <= 40) LoadRunPayouts(run);
  if (item == 95 || item == 96) LoadRunMining(run);
  if (item == 128 || item == 129) LoadRunTmMining(run);
  // Four items use this font in any case, the comment items 41 to 50 only when the setting asks
  // for it.
  if (item == 30 || item == 69 || item == 126 || item == 135 || (item >= 41 && item <= 50 && CommentFont())) {
    c.style.font = CellFont::kUiGothic;
  }
  c.style.draw = AlignOf(item);
  if (IsUmaReadRun(r) || DrawnWhenMissing(item)) ItemCell(item, run, r, c);
}

// The cell of a run apart from its place in the grid: no stripe, fixed column, focus frame or
// underline, and no greying by the display limit.
UmaCell UmaDataScreen::RunItemCell(int item, int run) {
  UmaCell c;
  OS_UD* r = RunAt(run);
  if (item < 0 || item >= kUmaItemCount || r == nullptr) {
    c.skip = true;
    return c;
  }
  EnsureRunRead(*r);
  c.style.back = GridBgColor(false);
  FillRunCell(item, run, *r, c);
  return c;
}

UmaCell UmaDataScreen::DrawMissingRunCell(int item, const UmaCellPlace& place) {
  UmaCell c;
  (void)item;
  const bool stripe = Flag(uma_flag::kStripe) && place.row % 2 == 0;
  c.text = SJ(u8"(データ無し)");
  c.style.text = vga::kSilver;
  // A fixed column keeps the button face only while the run passes the limit; a failing one takes
  // the row colour, as dgUDSDrawCell does for stored races.
  c.style.back = place.fixedColumn && place.passesLimit ? vga::kBtnFace : GridBgColor(stripe);
  c.focusFrame = place.focused;
  c.underline = Flag(uma_flag::kLineCursor) && place.currentRow;
  return c;
}

}  // namespace zelq
