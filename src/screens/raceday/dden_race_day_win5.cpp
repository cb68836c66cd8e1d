// WIN5 of the race-day menu's day: the five legs from the day's WF record,
// the progress text of the page "WIN5経過" and the button "仮WIN5".
#include "screens/raceday/dden_race_day_win5.h"

#include <cmath>

#include "app/tvlm.h"
#include "bets/pw_store.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/win5_texts.h"
#include "screens/raceday/dden_race_day_commands.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {

bool TDden::IsWin5Race(std::string_view raceKey) const {
  for (const std::string& key : Win5Races) {
    if (key == raceKey) return true;
  }
  return false;
}

// Scales a font size by the enlargement in percent. A percentage of 24 or less is replaced by 100
// in the member itself, so the correction lasts. At 150, size 9 becomes 13.5 and is rounded to 14.
int TDden::ScaleSize(int size) {
  if (EnlargePercent <= 24) EnlargePercent = 100;
  if (EnlargePercent == 100) return size;
  return static_cast<int>(std::lround(size * EnlargePercent / 100.0));
}

// Derives the button's look from Win5Races and the stored bets, so it has to run after the legs
// are filled in.
void TDden::UpdateWin5Button() {
  Win5ButtonLook look;
  if (Win5Races.empty()) {
    look.pointSize = ScaleSize(9);
    look.caption = SJ(u8"仮WIN5");
  } else {
    look.pointSize = ScaleSize(11);
    look.bold = true;
    look.caption = "WIN5";
    // Colours are in the order blue, green, red: 0x0000FF, used when the day's stored value is 1
    // or more, is red, and 0xFF0000 is blue.
    look.color = Day.DayDate.size() == 8 && ReadPwCsvValue(Day.DayDate) >= 1 ? 0x0000FF : 0xFF0000;
  }
  Win5Button = look;
}

// Reads the day's WIN5 record, fills Win5Races with the keys of its legs and sets the progress
// text. IsWin5Race and the button depend on these keys.
void TDden::LoadWin5Progress() {
  UpdateWin5Button();
  Win5Races.clear();
  if (Day.DayDate.size() != 8) return;
  if (Day.DayDate < kFirstWin5Day) {
    Win5Progress = "\r\n" + SJ(u8"　　WIN5は2011年4月24日スタートです．");
    return;
  }
  const std::string record = LoadWin5Record(Day.DayDate);
  const char kind = jv::DataKubunOf(record);
  // Kinds '0' and '9' give no legs, though their record still supplies the progress text below.
  if (jv::RecordSpecOf(record) == "WF" && kind != '0' && kind != '9') {
    // A leg's racecourse, meeting, day and race, the tail of its race id.
    constexpr auto kLegRace = jv::Wf::WFJyoCD.Part(0, 8);
    const jv::WfView wf(record);
    for (int leg = 0; leg < 5; ++leg) {
      // A record that is cut short gives the legs that fit completely; the loop stops before
      // reading past its end.
      if (record.size() < static_cast<size_t>(kLegRace.Offset(leg) + kLegRace.len)) break;
      // The eight-digit day and the leg's eight characters together form the race id, which is
      // turned into the key form that IsWin5Race compares.
      Win5Races.push_back(RaceIdToRaceKey(Day.DayDate + std::string(wf.Text(kLegRace, leg))));
    }
  }
  UpdateWin5Button();
  if (!record.empty()) {
    Win5Progress = Win5ResultText(record, 0);
  } else {
    Win5Progress = SJ(u8"\r\n　WIN5の経過/結果は、WIN5が発売される場合、発売開始以降に\r\n"
                      u8"　　　 上部の[WIN5データ取得・更新]ボタンを押すか、\r\n"
                      u8"　　　　 　[開催情報]を取得すると更新されます．\r\n\r\n"
                      u8"　　(但し、データは発売後１週間以内のみ取得可能です)");
  }
  // The note on the coloured post times is left out for kinds '0' and '9', where no leg was taken.
  // A record under three characters counts as having no kind and gets the note.
  if (record.size() < 3 || (kind != '0' && kind != '9')) {
    Win5Progress += "\r\n\r\n" + SJ(u8"・本データ取得後、WIN5対象レースは") + "\r\n" +
                    SJ(u8"　発走時刻が薄桃色の背景色で表示されます.");
  }
}

// When the command reports false, nothing is reloaded. Otherwise the legs, text and button are
// read again, because the button's colour depends on the stored bets.
void TDden::spbVWin5Click() {
  if (!RunDdenCommand(*this, kDdenWin5, u8"仮想WIN5")) return;
  LoadWin5Progress();
  view_.RefreshGrids();
}

}  // namespace zelq
