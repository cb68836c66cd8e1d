/*
 * Offers the real-time fetch menu of a race card, downloads the chosen kind, and brings the card
 * up to date afterwards. DownloadCardRealtime fetches for the card's own race id, while
 * FetchCardMeetingInfo leaves the fetch to the race-day menu and then updates the card from its
 * result. Both reload the mining values through ReloadCardMining, and both test for a view before
 * redrawing.
 */
#include "screens/racecard/card/card_realtime_fetch.h"

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "intake/realtime_fetch.h"
#include "screens/racecard/card/card_going.h"
#include "screens/racecard/card/card_mining.h"
#include "screens/racecard/card/card_odds.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {
namespace {

constexpr int kMiningWithMeetingInfoFlag = 8;  // [ENTD] WindowFlag

// The runners' mining values of both kinds again, and the kinds now loaded.
void ReloadCardMining(RaceCard& card) {
  RefreshMining(card, true);
  RefreshTmScores(card);
}

}  // namespace

std::vector<CardRtMenuItem> CardRealtimeMenuItems() {
  return {
      {10, SJ(u8"全オッズ")},
      {11, SJ(u8"単複枠連")},
      {12, SJ(u8"馬連")},
      {13, SJ(u8"ワイド")},
      {14, SJ(u8"馬単")},
      {15, SJ(u8"３連複")},
      {16, SJ(u8"３連単")},
      {-1, {}},
      {20, SJ(u8"時系列オッズ(単複枠)")},
      {21, SJ(u8"時系列オッズ(馬連)")},
      {30, SJ(u8"票数")},
      {-1, {}},
      {2, SJ(u8"馬体重(全レース一括)")},
      {8, SJ(u8"マイニング予想(全レース一括)")},
      {3, SJ(u8"成績")},
  };
}

int DownloadCardRealtime(RaceCard& card, int tag) {
  if (card.kind != kCardNormal) return 0;
  TVLM& v = Vlm();
  const std::string id = card.header.RaceId();
  int result = v.DownloadRealtimeData(tag, id);
  // The second result replaces the first, so the message and the return value then speak for the
  // match-type fetch. A negative first result skips it and is reported itself.
  if (tag == card_rt::kMining && result >= 0) result = v.DownloadRealtimeData(card_rt::kMatchMining, id);
  if (result == kRealtimeFailed) {
    v.messenger().Show(SJ(u8"データの取得ができないため、処理を中止しました"));
  } else if (result == kRealtimeStopped) {
    v.messenger().Show(SJ(u8"処理がキャンセルされました"));
  } else if (result == kRealtimeNoData) {
    v.messenger().Show(SJ(u8"現在取得可能な当該速報データは提供されていません"));
    return result;
  }
  if (tag == card_rt::kResults) v.LoadCalendar();
  if (tag == card_rt::kMining) {
    ReloadCardMining(card);
    if (card.view() != nullptr) card.view()->RefreshGrids();
  }
  LoadCardOdds(card);
  return result;
}

bool FetchCardMeetingInfo(RaceCard& card) {
  if (card.kind != kCardNormal || card.day == nullptr) return false;
  if (!card.day->FetchMeetingInfo()) return false;
  // Jockey changes, going and mining values are put into the card before the view is told, so that
  // the grids are arranged and drawn from the new data.
  card.ApplyRealtimeChanges();
  UpdateGoingWeather(card);
  if (Vlm().Entd.WindowFlag.IsOn(kMiningWithMeetingInfoFlag)) ReloadCardMining(card);
  if (card.view() != nullptr) {
    card.view()->GoingWeatherChanged();
    card.view()->ArrangeGrids(false);
    card.view()->RefreshGrids();
    card.view()->RaceStateChanged();
  }
  return true;
}

}  // namespace zelq
