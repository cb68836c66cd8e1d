#pragma once
// The odds window's real-time download ("JVオッズ取得", its menu and
// "時系列データ更新"): which kind of the data service's real-time data to
// fetch for the window's race, the message of each failure, and what the
// window shows afterwards.

#include <string>

#include "intake/realtime_fetch.h"

namespace zelq {

class OddsScreen;

// Real-time kinds of the buttons and menu items (the fetch's kinds).
namespace jv_rt {
inline constexpr int kAllOdds = kRealtimeAllOdds;            // "JVオッズ取得", "全オッズ"
inline constexpr int kTanFukuWaku = kRealtimeOddsWinPlace;   // "単複枠連"
inline constexpr int kUmaren = kRealtimeOddsQuinella;
inline constexpr int kWide = kRealtimeOddsWide;
inline constexpr int kUmatan = kRealtimeOddsExacta;
inline constexpr int kSanrenpuku = kRealtimeOddsTrio;
inline constexpr int kSanrentan = kRealtimeOddsTrifecta;
inline constexpr int kSeriesTanFukuWaku = kRealtimeSeriesWinPlace;  // "時系列オッズ(単複枠)"
inline constexpr int kSeriesUmaren = kRealtimeSeriesQuinella;       // "時系列オッズ(馬連)"
inline constexpr int kVotes = kRealtimeVotes;                       // "票数"
inline constexpr int kWeights = kRealtimeBodyWeights;               // "馬体重"
inline constexpr int kResults = kRealtimeResultsAgain;              // "成績"
}  // namespace jv_rt

// The items of the menu "JVオッズ取得" ▼ in order: caption and kind; a
// caption of nullptr is a separator.
struct JvRtMenuItem {
  const char8_t* caption;
  int kind;
};
inline constexpr JvRtMenuItem kJvRtMenu[] = {
    {u8"全オッズ", jv_rt::kAllOdds},       {nullptr, 0},
    {u8"単複枠連", jv_rt::kTanFukuWaku},   {u8"馬連", jv_rt::kUmaren},
    {u8"ワイド", jv_rt::kWide},            {u8"馬単", jv_rt::kUmatan},
    {u8"３連複", jv_rt::kSanrenpuku},      {u8"３連単", jv_rt::kSanrentan},
    {nullptr, 0},
    {u8"時系列オッズ(単複枠)", jv_rt::kSeriesTanFukuWaku}, {u8"時系列オッズ(馬連)", jv_rt::kSeriesUmaren},
    {nullptr, 0},
    {u8"票数", jv_rt::kVotes},             {u8"馬体重", jv_rt::kWeights},
    {u8"成績", jv_rt::kResults},
};

// The kind actually fetched: all odds become the time series shown when the
// view is a time-series view (19-21 win, place and bracket; 22 quinella).
int JvFetchKind(int kind, int view);

// The message of a failed fetch: -1 nothing offered yet, -2 nothing new,
// -3 the data could not be fetched, -9 cancelled (any other negative code
// as -3); empty for 0 or more.
std::string JvFetchFailureText(int code);

// "JVオッズ取得" and its menu: fetches the kind for the window's race (a
// window opened from the results fetches only the time series; other kinds
// do nothing and give 0), shows the failure's message, rebuilds the
// snapshot menu after a time series came, and reloads the odds from every
// source in every case. The fetch's result.
int FetchJvOdds(OddsScreen& screen, int kind);

// "時系列データ更新": the win-place-bracket series, then (when that did not
// fail) the quinella series; each failure shows its message. After a failure
// the odds are reloaded; otherwise the snapshot menu is rebuilt and the
// newest snapshot shown. The last fetch's result.
int UpdateJikeiData(OddsScreen& screen);

}  // namespace zelq
