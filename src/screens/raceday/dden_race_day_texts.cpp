// The texts of the race-day menu: status bar, race-list menu, function keys.
#include "app/function_keys.h"
#include "app/tvlm.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// Characters 3-6 of a race mark (the mark's text).
std::string MarkText(const std::string& mark) { return mark.size() > 2 ? mark.substr(2, 4) : std::string(); }

}  // namespace

// The text grows outward from the day's totals: the count of listed races goes in front, excluded
// runners and check horses go behind. With 36 races, 480 runners and 12 list rows it reads " 選択12R
// / 全36R (480頭)".
std::string TDden::StatusBarText() const {
  std::string text = StrFormat("%s%2dR (%1d%s)", SJ(u8"全").c_str(), Day.RaceCount,
                               Day.DayRunnerCount, SJ(u8"頭").c_str());
  const int shown = static_cast<int>(listRows_.size());
  // The front part appears only when the list leaves races out or otherwise differs from the day's
  // count. In the parallel view the number of list rows is ignored.
  if (!ParallelView() && shown != Day.RaceCount) {
    text = StrFormat("%s%2dR / ", SJ(u8"選択").c_str(), shown) + text;
  }
  if (Day.ExcludedCount > 0) {
    text += StrFormat("%s%1d%s", SJ(u8" 枠順確定前除外 ").c_str(), Day.ExcludedCount, SJ(u8"頭").c_str());
  }
  if (Day.CheckHorseCount > 0) {
    text += StrFormat("%s%1d%s", SJ(u8"   / チェック馬 ").c_str(), Day.CheckHorseCount, SJ(u8"頭").c_str());
  }
  return " " + text;
}

// SortKinds[2] is the list's sort key and the index into this table, so the order of the names
// must follow the key numbers. Several keys share a name: 6, 8, 11 and 28 all read 発走時刻.
std::string TDden::SortLabelText() const {
  static const char8_t* const kNames[] = {
      u8"場所 R", u8"レース番号", u8"クラス", u8"芝/ダート・距離", u8"頭数", u8"買い目",
      u8"発走時刻", u8"レース印", u8"発走時刻", u8"チェック馬頭数", u8"レースコメント",
      u8"発走時刻", u8"レース印２", u8"レース印３", u8"場所・芝ダ・発走時刻", u8"場所 R",
      u8"成績取得状態", u8"コースグループ", u8"コースグループ", u8"出馬投票時の除外頭数",
      u8"馬印１数", u8"馬印２数", u8"馬印３数", u8"馬印４数", u8"馬印５数", u8"馬印６数",
      u8"馬印７数", u8"馬印８数", u8"発走時刻"};
  const int kind = SortKinds[2];
  // A key outside the table gives an empty name instead of a read past the end; the direction is
  // still shown.
  const std::string name = kind >= 0 && kind < static_cast<int>(std::size(kNames))
                               ? detail::SjisFromU8(kNames[kind])
                               : std::string();
  return name + SJ(u8"・") + (ListSortAscending ? SJ(u8"昇順↑▼") : SJ(u8"降順↓▼"));
}

// Walks the day's rows in their stored order and puts a header and a separator in front of each
// run of races at the same place. Rows of one place must therefore stand together, or that place
// gets a second header.
std::vector<RaceListItem> TDden::BuildRaceListMenu(int menuTag) const {
  std::vector<RaceListItem> items;
  for (int i = 0; i < Day.RaceCount; ++i) {
    const RaceTable& row = Day.RaceRows[i];
    // The test for i == 0 comes first because the comparison reads row i - 1.
    if (i == 0 || row.PlaceCode != Day.RaceRows[i - 1].PlaceCode) {
      RaceListItem header;
      header.kind = RaceListItem::Kind::kHeader;
      header.caption = SJ(u8"＝＝＝ ") + Date8ToJpText(Day.DayDate) + SJ(u8"  【") +
                       PlaceName(row.PlaceCode) + SJ(u8"】 ＝＝＝");
      // Each header after the first starts a new menu column, which gives one column per run of
      // races.
      header.newColumn = i > 0;
      items.push_back(header);
      RaceListItem bar;
      bar.kind = RaceListItem::Kind::kSeparator;
      bar.caption = "-";
      items.push_back(bar);
    }
    // Three signs open the line: bet, race mark and check horse. An unset one is replaced by a
    // filler.
    std::string prefix = row.BetState != 0 ? SJ(u8"買") : SJ(u8"＿");
    prefix += !TrimView(MarkText(row.RaceMark1)).empty() ? SJ(u8"Ｒ ") : SJ(u8"＿");
    prefix += row.CheckHorseCountOfRace > 0 ? SJ(u8"Ｃ ") : SJ(u8"＿");
    // The caption and the hint share this beginning; the hint then adds the runner count and the
    // three race marks.
    const std::string head = prefix + " [" + row.PostTime + "]" + StrFormat("  %2.2dR  ", row.RaceNo) +
                             std::string(SurfaceLetter(row.CourseFlags)) +
                             StrFormat("%4d ", row.Distance);
    RaceListItem item;
    item.caption = head + StrFormat("%-12s", row.ShortName.c_str());
    item.hint = head + StrFormat("%2d%s %-12s ", row.EntryCount, SJ(u8"頭").c_str(), row.ShortName.c_str()) +
                StrFormat("[%-4s][%-4s][%-4s]", MarkText(row.RaceMark1).c_str(),
                          MarkText(row.RaceMark2).c_str(), MarkText(row.RaceMark3).c_str());
    item.tag = i;
    // The tag counts from 0 but menuTag from 1: menuTag 3 checks the item with tag 2, and 0 checks
    // none.
    item.checked = menuTag == i + 1;
    items.push_back(item);
  }
  return items;
}

// The first twelve labels belong to F1 to F12, the next twelve to the same keys with Shift. The
// position must agree with RunFunctionKey: index 1 is F2, index 13 is Shift+F2.
std::vector<std::string> TDden::FunctionKeyLabels() {
  const char8_t* labels[24] = {
      u8"", u8"レース印", u8"騎手一覧", u8"１頭検索", u8"開催情報", u8"出馬分析", u8"本日集計",
      u8"一括出力", u8"他出力", u8"他開催", u8"ﾁｪｯｸ馬", u8"閉じる",
      u8"", u8"本日メモ", u8"調教師", u8"再現無", u8"JV一括取", u8"坂路一覧", u8"本日収支",
      u8"IPAT投票", u8"前開催", u8"次開催", u8"WIN5", u8""};
  std::vector<std::string> out;
  for (const char8_t* l : labels) out.push_back(detail::SjisFromU8(l));
  return out;
}

// Looks the code up in a small table and runs the command under its name. A code that is not in
// the table does nothing, so unassigned keys end here without a message.
void TDden::RunLaterFunctionKey(int code) {
  struct Key {
    int code;
    std::string_view name;
    const char8_t* screen;
  };
  static constexpr Key kKeys[] = {
      {7, kDdenDaySummary, u8"本日集計"},      {8, kDdenBulkOutput, u8"出馬表一括出力"},
      {9, kDdenOtherOutput, u8"買い目・オッズ出力"}, {25, kDdenJvBulk, u8"JV一括取得"},
      {27, kDdenDayBalance, u8"本日収支"}};
  for (const Key& k : kKeys) {
    if (k.code == code) RunDdenCommand(*this, k.name, k.screen);
  }
}

// Handles the keys whose action is a method of this menu or its view and hands the rest to
// RunLaterFunctionKey. A new key needs its label changed in FunctionKeyLabels too.
void TDden::RunFunctionKey(int code) {
  view_.BringToFront();
  switch (code) {
    case kKeyF2: pmInputRMarkClick(1); break;
    case kKeyF3: OpenCardAnalysis(2, 0); break;     // jockeys
    case kKeyF4: mmScan1UmaClick(); break;
    case kKeyF5: spbJvKaisaiClick(); break;
    case kKeyShiftF2: view_.ShowPage(kDdenPageMemo); break;  // "本日メモ入力"
    case kKeyShiftF6: mmDispHanroClick(); break;
    case kKeyShiftF11: spbVWin5Click(); break;
    case kKeyShiftF3: OpenCardAnalysis(2, 1); break;    // trainers
    case kKeyF6: OpenCardAnalysis(0, 0); break;
    case kKeyF10: DenMFileClick(); break;
    case kKeyF11: OpenCardAnalysis(1, 112); break;  // check horses
    case kKeyF12: Close(); break;
    // Flips the flag and tells the view through DayLoaded; the day itself is not loaded again
    // here.
    case kKeyShiftF4: NotReold = !NotReold; view_.DayLoaded(); break;
    case kKeyShiftF8: mmSomeIpatBetClick(); break;
    case kKeyShiftF9: mmOpenBackKaisaiClick(); break;
    case kKeyShiftF10: mmOpenNextKaisaiClick(); break;
    default: RunLaterFunctionKey(code); break;
  }
}

}  // namespace zelq
