#pragma once
// The horse data window's switches: the characters of [UMA_DATA]
// "WindowFlag" (45 characters, counted from 1), its 21 tabs and its key
// labels. The window copies the value when it is made and writes it back
// when it goes; characters it does not own travel along unchanged.

#include <array>

#include "app/enlarge_switches.h"

namespace zelq::uma_flag {

inline constexpr int kUmaDataScreenNo = 31;  // the horse data window in the screen list

inline constexpr int kStatusBar = 1;   // "ステータスバー(各コメント等)を表示する"
inline constexpr int kKakuteiJun = 4;  // "確定着順で表示"
inline constexpr int kRaceMarkColor = 5;  // "レース印１の指定色をレース名に反映させる"
inline constexpr int kDispLimit = 6;  // "戦歴の表示限定機能を使う"
inline constexpr int kFillyRed = 7;   // "牝馬限定戦のレース名を赤色で表示する"
inline constexpr int kFixDateColumn = 8;    // "日付・開催欄を固定する" (re-layout)
inline constexpr int kStripe = 9;           // "背景色をストライプ表示にする"
inline constexpr int kAutoWidth = 10;       // "画面の横幅を自動調整する"
inline constexpr int kVLines = 11;          // "縦罫線を表示する" (re-layout)
inline constexpr int kHLines = 12;          // "横罫線を表示する" (re-layout)
inline constexpr int kTabsTop = 13;         // "タブを上部に表示する"
inline constexpr int kExtIndex = 14;        // external index columns and values
inline constexpr int kCsvNames = 16;        // "　[設定] 項目名を付加する(CSV形式)"
inline constexpr int kDosuKakutei = 21;     // "確定着順で集計(着度数画面)"
inline constexpr int kLastTab = 22;         // two digits: the tab at the last close
inline constexpr int kAlwaysFirstTab = 24;  // "常に戦歴１タブから開く"
inline constexpr int kLapRight = 28;        // "レースラップタイム表示を右に寄せる"
inline constexpr int kCheckSireType = 29;   // "チェック種牡馬タイプ名を表示する"
inline constexpr int kSpeedKmh = 30;        // "速度を時速で表示する"
inline constexpr int kPciStart = 31;        // two digits
inline constexpr int kPciStep = 33;         // two digits
inline constexpr int kLapCorrect = 35;  // "端数ハロンレースのラップを補正表示する"
inline constexpr int kWakuColor = 37;  // "馬番を枠で色分けする"
inline constexpr int kCardForecast = 38;  // "出馬表モード時に予想コメントがあれば表示する"
inline constexpr int kNoMarks = 39;  // "戦歴に馬印を表示しない(★タブ以外)" (re-layout)
inline constexpr int kTurfInOut = 41;  // "芝・ダ項目で、芝コースの内外を明示する"
inline constexpr int kLineCursor = 42;  // "カーソル行にアンダーラインを表示する"
// "この画面の表以外の文字等をを拡大する": the window's switch in the screen list.
inline constexpr int kLarge = EnlargeSwitchCharacter(kUmaDataScreenNo);
inline constexpr int kRateButton = 44;  // count tabs: 0 "単", 1 "連", 2 "複"
inline constexpr int kNinkiColor = 45;  // "人気を色分けする"

// The check items of the window's own menu "この画面の設定(&C)", in menu order:
// the flag, its caption, and whether a change lays the columns out again.
struct MenuFlag {
  int position;
  const char8_t* caption;
  bool relayout;
};
inline constexpr std::array<MenuFlag, 24> kMenuFlags{{
    {kStatusBar, u8"ステータスバー(各コメント等)を表示する", false},
    {kKakuteiJun, u8"確定着順で表示", false},
    {kRaceMarkColor, u8"レース印１の指定色をレース名に反映させる", false},
    {kDispLimit, u8"戦歴の表示限定機能を使う", false},
    {kFillyRed, u8"牝馬限定戦のレース名を赤色で表示する", false},
    {kFixDateColumn, u8"日付・開催欄を固定する", true},
    {kStripe, u8"背景色をストライプ表示にする", false},
    {kAutoWidth, u8"画面の横幅を自動調整する", false},
    {kVLines, u8"縦罫線を表示する", true},
    {kHLines, u8"横罫線を表示する", true},
    {kTabsTop, u8"タブを上部に表示する", false},
    {kDosuKakutei, u8"確定着順で集計(着度数画面)", false},
    {kAlwaysFirstTab, u8"常に戦歴１タブから開く", false},
    {kLapRight, u8"レースラップタイム表示を右に寄せる", false},
    {kCheckSireType, u8"チェック種牡馬タイプ名を表示する", false},
    {kSpeedKmh, u8"速度を時速で表示する", false},
    {kLapCorrect, u8"端数ハロンレースのラップを補正表示する", false},
    {kWakuColor, u8"馬番を枠で色分けする", false},
    {kCardForecast, u8"出馬表モード時に予想コメントがあれば表示する", false},
    {kNoMarks, u8"戦歴に馬印を表示しない(★タブ以外)", true},
    {kTurfInOut, u8"芝・ダ項目で、芝コースの内外を明示する", false},
    {kLineCursor, u8"カーソル行にアンダーラインを表示する", false},
    {kLarge, u8"この画面の表以外の文字等をを拡大する", false},
    {kNinkiColor, u8"人気を色分けする", false},
}};

}  // namespace zelq::uma_flag

namespace zelq {

// The tabs: 0-4 and 8-14 past-run grids, 5-7 the finish counts, 15-20 the
// user tabs "★１" to "★６".
// clang-format off
enum UmaTab : int {
  kUmaTabRuns1 = 0, kUmaTabRuns2 = 1, kUmaTabTime = 2, kUmaTabLap = 3, kUmaTabPayout = 4, kUmaTabDosu1 = 5,
  kUmaTabDosu2 = 6, kUmaTabDosu3 = 7, kUmaTabAllComments = 8, kUmaTabResultComments = 9,
  kUmaTabForecastComments = 10, kUmaTabRaceComments = 11, kUmaTabKolComments = 12, kUmaTabKolMemos = 13,
  kUmaTabAll = 14, kUmaTabUser1 = 15,
};
// clang-format on
inline constexpr int kUmaTabCount = 21;
inline constexpr int kUmaFirstDosuTab = 5;
inline constexpr int kUmaLastDosuTab = 7;
inline constexpr int kUmaFirstUserTab = 15;
inline constexpr std::array<const char8_t*, kUmaTabCount> kUmaTabCaptions{
    u8"戦歴1", u8"戦歴2",  u8"タイム",   u8"ラップ",   u8"配当",       u8"度数1",   u8"度数2",
    u8"度数3", u8"全コメ", u8"結果コメ", u8"予想コメ", u8"レースコメ", u8"KOLコメ", u8"K次メモ",
    u8"全て",  u8"★１",    u8"★２",      u8"★３",      u8"★４",        u8"★５",     u8"★６"};

inline bool IsUmaDosuTab(int tab) { return tab >= kUmaFirstDosuTab && tab <= kUmaLastDosuTab; }

}  // namespace zelq
