#pragma once
// The race card's real-time data: the fetch menu ("オッズ取得", Shift+F10 and
// the pop-up "JV速報データのダウンロードメニュー(&D)") that downloads the data
// service's real-time data of the race through JV-Link, and the meeting
// information of the day ("開催情報", a double click on the going or weather
// panel). Both act on normal cards only.

#include <string>
#include <vector>

namespace zelq {

class RaceCard;

// Data kinds of the fetch menu (the Tags of its items; the real-time fetch's
// kinds, intake/realtime_fetch.h).
namespace card_rt {
inline constexpr int kAllOdds = 10;
inline constexpr int kBodyWeights = 2;   // all races of the day
inline constexpr int kMining = 8;        // all races of the day; 9 the match-type after it
inline constexpr int kMatchMining = 9;
inline constexpr int kResults = 3;
}  // namespace card_rt

// One item of the pop-up pmJvRtData: its Tag and caption (code page 932); a
// Tag of -1 is a separator.
struct CardRtMenuItem {
  int tag = 0;
  std::string caption;
};
std::vector<CardRtMenuItem> CardRealtimeMenuItems();

// mmDownloadJvRD1Click: fetches kind `tag` for the card's race (Tag 8 and
// its success: the match-type mining as well). -3 and -9 say so and go on;
// -1 says that nothing is offered and stops. Afterwards Tag 3 reloads the
// calendar, Tag 8 the runners' mining values, and the card's odds are
// loaded again. Returns the fetch's result; 0 without a fetch (not a normal
// card).
int DownloadCardRealtime(RaceCard& card, int tag);

// pmKaisaiInfoClick: the owning race-day menu fetches the day's meeting
// information; the card then applies the day's changes, shows the going and
// weather again, reloads the mining values when the setting asks for them
// and arranges its grids. False when nothing was fetched (not a normal card,
// no menu, or the menu could not fetch).
bool FetchCardMeetingInfo(RaceCard& card);

}  // namespace zelq
