/*
 * Builds the list of screens with their enlargement switches, lets them be edited in memory and
 * stores the edits after a confirmation. LoadRows must run first: it turns the constant screen
 * table into rows that hold each switch twice, as loaded and as edited. ToggleRow and SetAll touch
 * the edited value alone, ChangedCount and StatusCell compare the two, and ApplyChanges writes the
 * rows that differ. Texts are UTF-8 literals converted to code page 932 before they reach a row, a
 * cell or a message.
 */
#include "settings/win_list.h"

#include "app/enlarge_switches.h"
#include "foundation/sjis_literal.h"
#include "settings/setenv_model.h"

namespace zelq {
namespace {
constexpr int kWinListTableSizeFlag = 6;  // [MAIN_WINDOW] WindowFlag: the common table size
}  // namespace

// kScreenTableSize must equal the number of rows here: one row too many does not compile, one too
// few leaves a zeroed entry with null names that LoadRows would copy into strings. Of the two rows
// for screen 26, "fmDFOL" has kind 0 and cannot be switched, so only "fmEDTR" can ever store a new
// value for that switch.
const std::array<ScreenTableEntry, kScreenTableSize>& ScreenTable() {
  static const std::array<ScreenTableEntry, kScreenTableSize> table = {{
      {25, "fmSelDen", u8"出馬表ファイル選択", 2, 2},
      {2, "Dden", u8"◆出馬表レース選択", 1, 1},
      {3, "Mden", u8"◆出馬表", 1, 1},
      {4, "fmDERK", u8"その他ランク", 1, 1},
      {5, "fmDTRK", u8"タイムランク", 1, 1},
      {6, "fmTAI", u8"対戦成績", 1, 1},
      {7, "fmTsei", u8"当日成績", 1, 1},
      {8, "fmDensho", u8"出馬表・本賞金一覧", 3, 0},
      {9, "fmDODS", u8"◆オッズ", 1, 1},
      {20, "fmDVW5", u8"WIN5投票/仮想５重勝オッズ", 1, 1},
      {10, "fmPMEM", u8"◆買い目", 1, 1},
      {11, "fmEntFo", u8"買い目入力", 2, 0},
      {12, "fmEntFo", u8"買い目金額入力", 2, 0},
      {59, "fmEntRes", u8"買い目結果入力", 2, 0},
      {26, "fmDFOL", u8"買い目リスト", 0, 1},
      {13, "fmFoRead", u8"買い目一括処理", 2, 1},
      {27, "fmPSUM", u8"収支一覧", 1, 1},
      {28, "fmPLOG", u8"レース収支", 1, 1},
      {79, "fmIPBL2", u8"IPAT投票等", 2, 0},
      {14, "fmADEN", u8"出馬表分析", 1, 1},
      {15, "fmDHAN", u8"坂路調教一覧", 1, 1},
      {30, "fmDCML", u8"調教映像リスト", 0, 1},
      {16, "fmDSUM", u8"本日集計", 1, 1},
      {17, "fmSelRace", u8"対象レース選択等", 2, 0},
      {18, "fmTTDS", u8"特別登録レース選択", 1, 1},
      {19, "fmVDEN", u8"仮想出馬表", 1, 1},
      {21, "fmDREC", u8"コースレコード一覧", 1, 1},
      {29, "fmTRAK", u8"コース図・解説", 0, 2},
      {31, "fmDUMA", u8"◆馬データ", 1, 1},
      {32, "Duma", u8"馬名検索", 1, 1},
      {33, "fmFUMA", u8"未登録馬名検索", 2, 0},
      {24, "fmLuma", u8"対戦馬一覧", 0, 1},
      {67, "fmUAge", u8"世代別登録頭数一覧", 2, 1},
      {69, "fmAURX", u8"馬データ戦歴インデックスの検査", 2, 0},
      {40, "fmSUMA", u8"◆馬データ検索", 1, 1},
      {34, "fmSrSel", u8"馬データ検索・馬データ読込条件", 2, 0},
      {35, "fmSrCnd", u8"馬データ検索・検索条件", 2, 0},
      {96, "fmSumaOut", u8"馬データ検索・出力指定", 3, 0},
      {50, "fmDhin", u8"◆血統検索", 1, 1},
      {57, "fmDJBT", u8"血統系統解説一覧", 0, 1},
      {95, "fmDJBE", u8"血統系統解説", 3, 2},
      {36, "fmDBRO", u8"兄弟馬一覧", 1, 1},
      {37, "fmKhyo", u8"５代血統表", 1, 0},
      {49, "fmKhyoX", u8"９代血統表", 1, 0},
      {39, "fmDsnk", u8"産駒データ検索", 1, 1},
      {38, "fmSSNK", u8"産駒データ集計", 3, 1},
      {41, "fmKETTO", u8"◆種牡馬/馬主/生産者一覧等", 1, 1},
      {42, "fmSelKt", u8"種牡馬選択", 1, 0},
      {43, "fmKCDisp", u8"騎手/調教師一覧", 1, 1},
      {44, "fmKCData", u8"騎手/調教師データ", 1, 0},
      {45, "fmDOWN", u8"馬主データ", 1, 0},
      {46, "fmDBRD", u8"生産者データ", 1, 0},
      {47, "fmSERI", u8"市場取引馬一覧", 1, 1},
      {48, "fmSERL", u8"取引市場選択", 3, 0},
      {51, "fmDsei", u8"◆成績", 1, 1},
      {52, "fmSeiMenu", u8"成績日付検索", 2, 0},
      {53, "fmMsei", u8"成績メニュー", 1, 1},
      {55, "fmRVGD", u8"レーシングビュアーガイド", 1, 2},
      {54, "fmXsei", u8"地方成績", 1, 1},
      {58, "fmSELXS", u8"地方成績・年・場所選択", 2, 0},
      {22, "fmDkai", u8"海外成績", 1, 1},
      {23, "fmKaigai", u8"海外成績一覧", 1, 1},
      {56, "fmDLW5", u8"WIN5データ一覧", 1, 1},
      {60, "fmDLOG", u8"◆レース検索", 1, 1},
      {61, "fmSrDlog", u8"レース検索・条件設定", 2, 0},
      {62, "fmS1Dlog", u8"レース検索・期間設定", 2, 0},
      {65, "fmSIMX", u8"馬券シミュレーション", 1, 1},
      {66, "fmSrSIMX", u8"馬券シミュレーション・条件設定", 2, 0},
      {70, "fmDRNK", u8"◆開催分析", 1, 1},
      {71, "fmTANA", u8"開催タイム分析", 1, 1},
      {72, "fmSelSei", u8"開催選択", 2, 0},
      {73, "fmSCHE", u8"重賞スケジュール", 1, 1},
      {74, "fmCALD", u8"開催日程", 1, 2},
      {81, "fmSEnv", u8"◆環境設定", 2, 0},
      {98, "fmSetCP", u8"選択色の設定(チェック馬,R印,コースG)", 2, 0},
      {88, "fmSelTK", u8"コース選択(コースグループ用)", 3, 0},
      {89, "fmSelCG", u8"コースグループ選択", 0, 3},
      {75, "fmSCMD", u8"コースグループマーク作成", 3, 0},
      {82, "fmSetIDF", u8"外部指数設定", 3, 0},
      {94, "fmJICD", u8"指定時系列オッズ条件設定", 3, 0},
      {90, "fmWList", u8"画面文字等サイズリスト", 0, 1},
      {68, "fmSRMD", u8"レース印選択", 2, 0},
      {83, "fmEdCom", u8"コメント編集", 2, 0},
      {84, "fmSelFile", u8"ファイル選択", 2, 0},
      {92, "fmSetF2", u8"項目選択", 3, 2},
      {93, "fmSetF", u8"項目設定変更", 3, 2},
      {99, "fmDCSV", u8"CSVデータ読込", 2, 2},
      {86, "fmDumpData", u8"データ等確認", 2, 0},
      {78, "fmENTODS", u8"数値範囲入力", 3, 0},
      {91, "fmEntDateR", u8"期間指定", 2, 0},
      {76, "fmSelColor", u8"背景色の作成(チェック種牡馬・馬主)", 2, 0},
      {77, "fmFind", u8"検索・置換文字列の入力", 2, 0},
      {26, "fmEDTR", u8"簡易エディタ", 2, 0},
      {97, "fmDSTX", u8"基準タイム処理", 2, 0},
      {85, "fmEntJVSD", u8"データ登録等", 2, 0},
      {87, "fmCKUD", u8"更新確認", 2, 0},
  }};
  return table;
}

// Starts over from the stored switches, so calling it again drops edits that were not applied.
// Both values start equal, which is why a fresh list counts no changes.
void WinListModel::LoadRows() {
  rows_.clear();
  rows_.reserve(ScreenTable().size());
  for (const ScreenTableEntry& e : ScreenTable()) {
    TWinListData row;
    row.screen = e.screen;
    row.windowName = e.windowName;
    row.largeKind = e.largeKind;
    row.tableKind = e.tableKind;
    row.screenName = detail::SjisFromU8(e.screenName);
    row.oldLarge = row.newLarge = EnlargeSwitchOn(v_, e.screen);
    // The rows of kSetEnvScreenNo and of the caller are marked without asking whether their
    // windows are open. The question goes by window name, so screens 11 and 12, which share
    // "fmEntFo", are marked together.
    if (v_.IsChildWindowOpen(e.windowName) || e.screen == kSetEnvScreenNo || e.screen == caller_)
      row.shown |= 1;
    rows_.push_back(std::move(row));
  }
}

// An index outside the rows is ignored without a message. Otherwise the first matching reason is
// shown and nothing changes; the kind is tested before the open state, so an open screen of kind 0
// is told that it has no enlargement setting.
bool WinListModel::ToggleRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return false;
  TWinListData& r = rows_[row];
  const char8_t* refusal = nullptr;
  if (r.largeKind == kLargeNone) {
    refusal = u8"この画面には拡大設定はありません.";
  } else if (r.largeKind == kLargeAuto) {
    refusal = u8"この画面の拡大設定は親画面の設定等により自動的に行われます.";
  } else if (r.isShown()) {
    refusal = u8"現在表示中の画面の設定は画面内で行ってください.";
  }
  if (refusal != nullptr) {
    v_.messenger().Show(detail::SjisFromU8(refusal), MessageKind::kInformation);
    return false;
  }
  r.newLarge = !r.newLarge;
  return true;
}

// Applies the same conditions as ToggleRow but passes over refused rows silently, so one click
// does not raise a message for each of them.
void WinListModel::SetAll(bool on) {
  for (TWinListData& r : rows_) {
    if ((r.largeKind == kLargeChild || r.largeKind == kLargeDialog) && !r.isShown())
      r.newLarge = on;
  }
}

// Compares with the value at loading, not with the number of clicks: a row flipped twice counts as
// unchanged.
int WinListModel::ChangedCount() const {
  int count = 0;
  for (const TWinListData& r : rows_) count += r.newLarge != r.oldLarge ? 1 : 0;
  return count;
}

// Nothing is written before the Yes. Any other answer returns false and leaves the edits in the
// rows, so the list can stay open and be edited further.
bool WinListModel::ApplyChanges() {
  const int count = ChangedCount();
  if (count == 0) return true;
  const std::string question = SJ(u8"変更された設定が ") + std::to_string(count) +
                               SJ(u8" 件あります．") + "\r\n\r\n" +
                               SJ(u8"設定の変更を反映させますか？");
  if (v_.messenger().Ask(question, Buttons::kYesNo) != Answer::kYes) return false;
  for (const TWinListData& r : rows_) {
    if (r.newLarge != r.oldLarge) StoreEnlargeSetting(r);
  }
  return true;
}

void WinListModel::StoreEnlargeSetting(const TWinListData& row) {
  SetEnlargeSwitch(v_, row.screen, row.newLarge);
}

// rows_.at throws std::out_of_range for a bad row, unlike ToggleRow, so the cell methods need an
// index within rows(). An open screen reads as shown even if its values differed.
WinListCell WinListModel::StatusCell(int row) const {
  const TWinListData& r = rows_.at(row);
  if (r.isShown()) return {SJ(u8"表示中"), WinListTone::kPlain};
  if (r.newLarge != r.oldLarge) return {SJ(u8"変更"), WinListTone::kChanged};
  return {};
}

WinListCell WinListModel::LargeCell(int row) const {
  const TWinListData& r = rows_.at(row);
  // The edited switch is tested before the kind, so a screen of the automatic or unsupported kind
  // whose stored switch is on also shows ON.
  if (r.newLarge) return {SJ(u8"◆ON"), WinListTone::kOn};
  switch (r.largeKind) {
    case kLargeChild:
    case kLargeDialog:
      // Developers see which settable screens have no switch yet.
      if (v_.DeveloperMode && !HasEnlargeSwitch(r.screen))
        return {SJ(u8"不明(") + std::to_string(r.screen) + ")", WinListTone::kOff};
      return {"OFF", WinListTone::kOff};
    case kLargeAuto:
      return {SJ(u8"(自動)"), WinListTone::kPlain};
    default:
      return {SJ(u8"非対応"), WinListTone::kGrey};
  }
}

WinListCell WinListModel::TableCell(int row) const {
  static const char8_t* const kSizes[] = {u8" (小さい)", u8" (普通)", u8" (やや大)", u8" (大きい)",
                                          u8" (極大)"};
  switch (rows_.at(row).tableKind) {
    case kTableNone:
      return {SJ(u8" －－"), WinListTone::kSilver};
    case kTableCommon: {
      // The common size is one digit of the main window's flag and indexes kSizes: 0 gives "
      // (小さい)" and 4 gives " (極大)". A digit outside 0 to 4 shows " 共通" with no size, which keeps
      // the index inside the array.
      const int size = v_.MainWindow.WindowFlag.Digit(kWinListTableSizeFlag);
      return {SJ(u8" 共通") +
                  (size >= 0 && size <= 4 ? detail::SjisFromU8(kSizes[size]) : std::string()),
              WinListTone::kGrey};
    }
    case kTableOwn:
      return {SJ(u8" 個別"), WinListTone::kPlain};
    case kTableFixed:
      return {SJ(u8" 固定"), WinListTone::kSilver};
    default:
      return {SJ(u8" ？"), WinListTone::kPlain};
  }
}

}  // namespace zelq
