/*
 * Turns the state of a race into display text: the going and weather panels, the message on loaded
 * mining data and the CSV data view. UpdateGoingWeather takes the two code bytes from the card's
 * row in the race-day menu, lets the menu complete them when needed and stores the finished panels
 * in card.going. The other functions build their text from the card and leave it unchanged.
 */
#include "screens/racecard/card/card_going.h"

#include <vector>

#include "foundation/finish_codes.h"
#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_race_data_items.h"

namespace zelq {
namespace {

CardGoingPanel GoingPanelOf(std::uint8_t code, bool weather, const std::string& fetchedAt) {
  CardGoingPanel p;
  if (code == 0) return p;
  p.visible = true;
  // The low four bits hold the code and the rest its provisional state. A going byte of 19 gives
  // low 3, blue text because (19 - 3) & 15 is 0, a grey back and the provisional hint.
  const std::uint8_t low = code & 15;
  p.caption = std::string(weather ? WeatherName(low) : BabaLetter(low));
  // 重 and 不良 (going 3, 4); 雨 to 小雪 (weather 3 to 6): (code - 3) and 15 is
  // small only for those.
  p.blueText = ((code - 3) & 15) <= (weather ? 3 : 1);
  p.greyBack = code > 16;
  if (code > 15) {
    p.hint = (weather ? SJ(u8"この天候は[") : SJ(u8"この馬場状態は[")) + fetchedAt +
             SJ(u8"]時点のものです．開催情報を取得するか、この欄をダブルクリックすると更新されます");
  } else {
    p.hint = SJ(u8"確定値");
  }
  return p;
}

// Empty parts are kept, so "a,,b" gives three entries and an empty text gives one.
// RaceDataViewText needs this to pair names and values by position.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

}  // namespace

CardGoingPanels GoingWeatherPanels(std::uint8_t going, std::uint8_t weather, const std::string& fetchedAt) {
  return {GoingPanelOf(going, false, fetchedAt), GoingPanelOf(weather, true, fetchedAt)};
}

void UpdateGoingWeather(RaceCard& card) {
  // Cleared first, so that each early return below leaves both panels hidden.
  card.going = {};
  if (card.kind != kCardNormal || card.day == nullptr || card.raceIndex < 0) return;
  CardDayRow row;
  if (!card.day->RaceRow(card.raceIndex, row)) return;
  // Codes 1 to 9 count as complete. A 0 or a provisional byte makes the menu complete the race,
  // and the local row is then filled again to pick up the result.
  if (row.going == 0 || row.going > 9 || row.weather == 0 || row.weather > 9) {
    card.day->CompleteGoingWeather(card.raceIndex);
    if (!card.day->RaceRow(card.raceIndex, row)) return;
  }
  // The fetch time appears in the provisional hint alone, so it is not asked for when both codes
  // are final.
  const bool provisional = row.going > 15 || row.weather > 15;
  card.going = GoingWeatherPanels(row.going, row.weather,
                                  provisional ? card.day->MeetingInfoTime() : std::string());
}

std::string MiningKindName(char kind) {
  switch (kind) {
    case '1': return SJ(u8"前日値(出馬表発表時)");
    case '2': return SJ(u8"当日値(天候馬場発表時)");
    case '3': return SJ(u8"レース直前値(馬体重発表時)");
    case '4':
    case '7': return SJ(u8"レース直前値(成績確定)");
    default: return SJ(u8"データ区分不明");
  }
}

std::string MiningKindsText(const RaceCard& card) {
  // An empty, blank or "0" kind means not loaded. The test for empty comes first because kind[0]
  // is read after it.
  auto loaded = [](const std::string& kind) {
    return !kind.empty() && kind[0] != ' ' && kind[0] != '0';
  };
  std::string text = SJ(u8"現在、マイニングは取得されていません");
  if (loaded(card.miningKind)) {
    text = SJ(u8"現在取得されているマイニングは、[ ") + MiningKindName(card.miningKind[0]) + SJ(u8" ] のものです");
  }
  if (loaded(card.tmMiningKind)) {
    text += "\r\n" + SJ(u8"現在取得されている対戦型マイニングは、[ ") + MiningKindName(card.tmMiningKind[0]) +
            SJ(u8" ] のものです");
  } else {
    text += "\r\n" + SJ(u8"現在、対戦型マイニングは取得されていません");
  }
  return text;
}

std::string RaceDataViewText(const RaceCard& card) {
  const std::vector<std::string> names = SplitCommas(RaceDataItemsText(card, 0, 0));
  const std::vector<std::string> values = SplitCommas(RaceDataItemsText(card, 1, 0));
  std::string text;
  // The loop ends with the shorter list, so a name without a value gets no line.
  for (size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (!text.empty()) text += "\r\n";
    text += StrFormat("%-33s", names[i].c_str()) + "\t[" + values[i] + "]";
  }
  return text;
}

std::string RaceDataViewTitle(const RaceCard& card) {
  return SJ(u8"CSVレースデータ [") + card.caption + "]";
}

void ShowRaceDataView(const RaceCard& card) { ShowDataDump(RaceDataViewText(card), RaceDataViewTitle(card)); }

}  // namespace zelq
