#pragma once
// Services of the race card that read the state of the race rather than of
// a runner: the going and weather panels of the header (final or
// provisional), the message on the loaded data-mining kinds and the
// developer's race data view.

#include <cstdint>
#include <string>

namespace zelq {

class RaceCard;

// One of the panels plBaba (going) and plTenko (weather).
struct CardGoingPanel {
  bool visible = false;       // the code byte is not 0
  std::string caption;        // BabaLetter / WeatherName of the low four bits
  bool blueText = false;      // heavy going; rain or snow
  bool greyBack = false;      // provisional beyond the first real-time step ($E0E0E0)
  std::string hint;           // "確定値", or when the provisional value dates from
};

struct CardGoingPanels {
  CardGoingPanel going, weather;
};

// The two panels from the going and weather bytes (a byte above 15 is
// provisional; 0 unknown) and the time the meeting information was fetched.
CardGoingPanels GoingWeatherPanels(std::uint8_t going, std::uint8_t weather,
                                   const std::string& fetchedAt);

// TMden.UpdateGoingWeather: the card's panels from its row in the owning
// race-day menu, completed first by the menu when a code is missing. Only
// normal cards show them; other cards and a card without its row hide both.
void UpdateGoingWeather(RaceCard& card);

// The name of a mining data kind digit (MiningKindName).
std::string MiningKindName(char kind);
// "取得済みマイニングのデータ区分": which time-type and match-type mining
// data the card holds.
std::string MiningKindsText(const RaceCard& card);

// "CSVレースデータの表示": one line per race data item of the card's CSV
// outputs, its name in 33 columns, a tab and "[" + value + "]"; and the
// window's title "CSVレースデータ [" + caption + "]".
std::string RaceDataViewText(const RaceCard& card);
std::string RaceDataViewTitle(const RaceCard& card);
// Shows the view in the data dump window.
void ShowRaceDataView(const RaceCard& card);

}  // namespace zelq
