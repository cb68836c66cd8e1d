// The opening of the virtual WIN5 screen (WIN5 or simulation mode), the
// loading of the legs' odds and results, the odds update, the user's own
// choice of races and the closing.
#include <cmath>
#include <cstdio>

#include "app/tvlm.h"
#include "bets/pw_store.h"
#include "bets/voting/ipat_voting.h"
#include "foundation/amount_texts.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/number_texts.h"
#include "foundation/odds_timing.h"
#include "foundation/racecourse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/win5_texts.h"
#include "intake/odds/odds_loader.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"

namespace zelq {
namespace {

// Decides at opening whether the screen runs in WIN5 or simulation mode, then fills the per-leg
// arrays that its grids show. OpenWin5Day settles the mode and the five legs first, and
// LoadLegData then reads odds, scratchings and results for those legs. UpdateOdds downloads new
// data and runs the same load again, while ChangeRaces swaps the legs and ends in simulation mode.
// SimulationMode is the shared switch: it also decides whether SaveFocusList writes the tickets.
// The constants here are the kinds handed to the download source.
constexpr int kWin5Realtime = 5;
constexpr int kOddsRealtime = 11;
constexpr int kResultRealtime = 4;

}  // namespace

// Binds the sources to the real program. The race dialog captures `menu` by reference, so the menu
// must outlive the returned object.
Dvw5Sources Dvw5Sources::Program(TDden& menu) {
  Dvw5Sources s;
  s.win5Record = [](std::string_view date) { return LoadWin5Record(date); };
  s.raceOdds = [](const RaceTable& row, std::string_view mmdd, TOddsData& odds) {
    RaceAttributes race;
    race.raceKind = row.RaceKind;
    race.grade = row.GradeCode;
    race.classCode = row.ClassCode;
    return LoadRaceOddsCompleting(row.RaceKey, mmdd, odds, race, row.EntryCount);
  };
  s.download = [](int kind, std::string_view key) { return Vlm().DownloadRealtimeData(kind, key); };
  s.chooseRaces = [&menu](TSelRaceCond& cond) { return RunRaceSelectionDialog(cond, menu, 2700); };
  return s;
}

Dvw5Screen::Dvw5Screen(TDden& menu, Dvw5View& view, Dvw5Sources sources)
    : Menu(menu), DayDate(menu.Day.DayDate), view_(view), sources_(std::move(sources)) {
  ClearLegData();
}

// Builds the message for a day whose legs could not be set. Without a WIN5 record it is a fixed
// text; with one, the combination count and the carry-over are added where they are known.
std::string Dvw5Screen::OpeningFailureText() {
  if (Win5Record.empty()) {
    return SJ(
        u8"WIN5の対象レースが指定されていません．\r\nまた、仮想WIN5としても有効なレースが５レースあ"
        u8"りません.\r\n"
        u8"(対象レースは枠順が確定している必要があります)");
  }
  std::string detail;
  if (SetLegsFromWin5Record(true)) {
    int64_t product = 1;
    std::string counts;
    for (int leg = 0; leg < kW5Legs; ++leg) {
      const int n = Win5.RunnerCounts[static_cast<size_t>(leg)];
      counts += (leg > 0 ? " x " : "") + std::to_string(n);
      product *= n;
    }
    // A leg with no runners makes the product 0 and leaves the count out. Runner counts of 16, 18,
    // 12, 14 and 10 give 483840.
    if (product > 0) {
      detail = SJ(u8"\r\n\r\n指定レースの現在の頭数による組み合せ総数は、\r\n\r\n　　　") + counts +
               StrFormat(SJ(u8"　＝ %1d 通りです.").c_str(), static_cast<long long>(product));
    }
  }
  if (Win5.CarryIn > 0) {
    detail += "\r\n\r\n\r\n";
    // `detail` already ends in blank lines here, so empty() would not do: the joining word is
    // added only if the combination text stands before them.
    if (detail.find_first_not_of(" \r\n") != std::string::npos) detail += SJ(u8"また、");
    detail += SJ(u8"前回からのキャリーオーバーが") + "\r\n\r\n" + SJ(u8"　　[ ") +
              Int64ToCommaStr(Win5.CarryIn) + SJ(u8" 円 ( 約") + AmountToUnitText(Win5.CarryIn) +
              SJ(u8"円 ) ]") + "\r\n\r\n" + SJ(u8"あります.");
  }
  return SJ(u8"WIN5対象レースは指定されていますが、枠順が確定していません.\r\n"
            u8"(対象レースは全て枠順が確定している必要があります)") +
         detail;
}

// Returns false after asking the view to close, when five valid races cannot be found; otherwise
// the screen is ready in one of the two modes.
bool Dvw5Screen::OpenWin5Day() {
  Messenger& m = Vlm().messenger();
  const std::string dayText = Date8ToJpText(DayDate);
  Caption = SJ(u8"仮想５重勝オッズ(シミュレーションモード) [") + dayText + "]";
  LoadWin5Result();
  if (!GuessLegs(true)) {
    view_.MinimizeScreen();
    m.Show(OpeningFailureText());
    SimulationMode = true;
    view_.CloseScreen();
    return false;
  }
  // No leg is current while the legs are being set up; SelectLeg(0) at the end makes the first one
  // current.
  CurrentLeg = 99;
  // Only a missing record is downloaded. The return value is not used; reading the record again
  // shows whether it has arrived.
  if (Win5Record.empty() && sources_.download) {
    sources_.download(kWin5Realtime, DayDate + "05010110");
    LoadWin5Result();
  }
  // The sale was cancelled. Stored tickets get their payouts counted and are written back, then
  // the record is cleared, which leads into the simulation branch below.
  if (Win5Record.size() >= 3 && Win5Record.compare(0, 2, "WF") == 0 && Win5Record[2] == '9') {
    const std::string line = ReadPwCsvLine(DayDate);
    if (!line.empty()) {
      ClearFocusList();
      // A result of 0 or less means the line was read; a positive one is an error code, and the
      // stored line is then left untouched.
      if (ParsePwCsvLine(line, Win5, FocusList) <= 0) {
        CountPayouts();
        // The cancellation goes into the stored line.
        WritePwCsvLine(BuildPwCsvLine(Win5, FocusList));
      }
    }
    ClearFocusList();
    m.Show(SJ(u8"この日のWIN5の発売は中止になりましたので、シミュレーションモードで実行します."));
    Win5Record.clear();
  }
  SimulationMode = false;
  // A record whose legs cannot be set is treated like a missing one, so both cases reach the
  // simulation branch through the same test.
  if (!SetLegsFromWin5Record(false)) Win5Record.clear();
  if (Win5Record.empty()) {
    SimulationMode = true;
    if (!GuessLegs(false)) {
      view_.MinimizeScreen();
      m.Show(
          SJ(u8"WIN5として有効なレースが５レースありません.\r\n("
             u8"対象レースは枠順が確定している必要があります)"));
      view_.CloseScreen();
      return false;
    }
    EnterSimulationMode();
    m.Show(
        SJ(u8"WIN5対象レースの枠順が確定していないか、WIN5開催データがまだ提供されていないか、\r\n"
           u8"WIN5発売の対象開催ではないか、データが異常ですので、シミュレーションモードで実行しま"
           u8"す.\r\n\r\n"
           u8"シミュレーションモードでは、対象レースは推定して選択されますので、実際に発売されるも"
           u8"のとは違う可能性があります.\r\n"
           u8"シミュレーションモードでは、機能が限られ、作成した買い目の保存や投票等はできません."
           u8"\r\n\r\n"
           u8"この開催日が間違いなくWIN5の発売対象日の場合には、実際にWIN5の馬券が発売開始される頃"
           u8"にデータが取得可能になり、\r\n"
           u8"買い目の作成や保存、投票が可能になります."));
  } else {
    const std::string line = ReadPwCsvLine(DayDate);
    if (!line.empty()) {
      ClearFocusList();
      // The legs set from the record are put back after parsing, so the stored line cannot move
      // them. The result is read again as well, because parsing is also handed Win5.
      const std::array<int, kW5Legs> legs = LegRaceIndex;
      const int code = ParsePwCsvLine(line, Win5, FocusList);
      LegRaceIndex = legs;
      LoadWin5Result();
      if (code <= 0) {
        // The tickets do not fit the legs. Yes drops them and stays in WIN5 mode; any other answer
        // goes on in simulation mode, where SaveFocusList writes nothing.
        if (!AlignFocusToLegs()) {
          if (m.Ask(SJ(
                  u8"買い目データに異常がありますので、買い目データを初期化して起動しますか？\r\n"
                  u8"　　　 (「いいえ」を選択すると、シミュレーションモードで起動します)")) ==
              Answer::kYes) {
            ClearFocusList();
          } else {
            EnterSimulationMode();
          }
        }
      } else {
        // The line stays as it is: closing must not write an empty list
        // over tickets that this version could not read.
        m.Show(SJ(u8"WIN5買い目データ読み込みエラー：") + std::to_string(code));
        ClearFocusList();
        StoredLineBroken = true;
        LoadWin5Result();
      }
    }
    if (!SimulationMode) {
      Caption = SJ(u8"仮想５重勝オッズ(WIN5モード) [") + dayText + "]";
    }
    if (!SimulationMode && KeepMarks) LoadMarkFile();
    // The race keys of the legs as the store keeps them.
    for (int leg = 0; leg < kW5Legs && !SimulationMode; ++leg) {
      if (const RaceTable* row = LegRow(leg))
        Win5.RaceKeys[static_cast<size_t>(leg)] = row->RaceKey.substr(0, 8);
    }
  }
  // Comes after the mode and the legs are final, since it reads the race of each leg.
  LoadLegData(true);
  BuildColumns();
  if (!SimulationMode) EnsureIpatSettingsAtOpen();
  SelectLeg(0);
  view_.ScreenChanged();
  return true;
}

// Switches the mode, caption and columns only. Legs and tickets stay as they are, so a caller that
// wants them gone has to clear them, as ChangeRaces does.
void Dvw5Screen::EnterSimulationMode() {
  SimulationMode = true;
  Linked = false;
  Caption = SJ(u8"仮想５重勝オッズ(シミュレーションモード) [") + Date8ToJpText(DayDate) + "]";
  BuildColumns();
  view_.ScreenChanged();
}

// Rebuilds each leg from the odds source, clearing its old values first so that no horse keeps
// stale odds or places. Without `withIndexes` the leg indexes are not loaded again.
void Dvw5Screen::LoadLegData(bool withIndexes) {
  const int extMode = withIndexes ? SelectLegExtIndex() : -1;
  // Month and day of an eight-digit date: "20240512" gives "0512".
  const std::string mmdd = DayDate.size() == 8 ? DayDate.substr(4, 4) : std::string();
  SharedState& shared = Shared();
  // At least 1, because the position is divided by it below. The 90 steps are 18 for each of the
  // five legs.
  const int divisor = std::max(1, shared.BeginProgress(90));
  for (int leg = 0; leg < kW5Legs; ++leg) {
    const RaceTable* row = LegRow(leg);
    if (row == nullptr) break;
    const int progressRunners = std::max<int>(1, row->EntryCount);
    const size_t i = static_cast<size_t>(leg);
    TOddsData odds;
    if (sources_.raceOdds) sources_.raceOdds(*row, mmdd, odds);
    int remaining = row->EntryCount;
    TanOdds[i] = {};
    FukuOdds[i] = {};
    TanNinki[i] = {};
    FukuNinki[i] = {};
    Chakujun[i] = {};
    Win5.Scratched[i] = {};
    // At most 18 horses are read, the screen's limit, even if the race has more entries.
    for (int h = 1; h <= std::min<int>(row->EntryCount, 18); ++h) {
      const size_t j = static_cast<size_t>(h);
      TanOdds[i][j] = odds.TanOdds[j];
      FukuOdds[i][j] = odds.FukuOddsLow[j];
      TanNinki[i][j] = odds.TanNinki[j];
      FukuNinki[i][j] = odds.FukuNinki[j];
      // Scratched counts horses from 0, while the odds and place arrays here are indexed by the
      // horse number itself.
      Win5.Scratched[i][j - 1] = odds.Excluded[j] != 0 ? 1 : 0;
      if (odds.Excluded[j] != 0) --remaining;
      // Each leg fills 18 steps whatever its field size: horse 6 of 12 in leg index 2 gives 36 + 9
      // = 45 before the division.
      shared.SetProgressPosition(
          (leg * 18 + static_cast<int>(std::nearbyint(18.0 / progressRunners * h))) / divisor);
    }
    if (withIndexes) LoadLegIndexes(leg, extMode);
    // Turns "horse at each place" into "place of each horse". A dead heat flagged at place p gives
    // p - 1: with horses 5 and 7 at places 1 and 2 and the flag on 2, both are stored as 1.
    for (int p = 1; p <= kResultPlaces; ++p) {
      const int horse = odds.Chakujun[static_cast<size_t>(p)];
      if (horse < 1 || horse > 18) continue;
      Chakujun[i][static_cast<size_t>(horse)] =
          static_cast<uint8_t>(odds.DeadHeat[static_cast<size_t>(p)] == 1 ? p - 1 : p);
    }
    // A winner numbered past the screen's 18 horses is taken as none, as the
    // finishing order above is.
    const auto winnerOf = [](int horse) { return horse >= 1 && horse <= 18 ? horse : 0; };
    Win5.Winners[i][0] = winnerOf(odds.Chakujun[1]);
    // A second winner exists only when place 2 is a dead heat with the first.
    Win5.Winners[i][1] = odds.DeadHeat[2] == 1 ? winnerOf(odds.Chakujun[2]) : 0;
    OddsTiming[i] = odds.Timings[0];
    // Entries less the scratched horses; the combination count below multiplies these.
    LegRunners[i] = remaining;
  }
  int64_t combos = 1;
  bool winner = false;
  for (int leg = 0; leg < kW5Legs; ++leg) {
    combos *= LegRunners[static_cast<size_t>(leg)];
    winner = winner || Win5.Winners[static_cast<size_t>(leg)][0] != 0;
  }
  Win5.Count1 = static_cast<int32_t>(combos);
  shared.EndProgress();
  ComputeShareDeviation();
  // One decided leg is enough. The mode is only switched on here, so a later load without a winner
  // does not switch it off.
  if (winner) ResultMode = true;
  BuildColumns();
  BuildAllCountText();
  view_.RedrawGrids();
}

// Downloads first and loads afterwards, so that LoadLegData sees the new data. With tag 1 the leg
// indexes are loaded again too.
void Dvw5Screen::UpdateOdds(int tag) {
  Messenger& m = Vlm().messenger();
  if (LegRow(0) != nullptr && sources_.download) {
    sources_.download(kWin5Realtime, LegRow(0)->RaceId());
  }
  if (Menu.DayDistance() == 0) Menu.spbJvKaisaiClick();
  int withOdds = 0;
  for (int leg = kW5Legs - 1; leg >= 0 && sources_.download; --leg) {
    const RaceTable* row = LegRow(leg);
    if (row == nullptr) continue;
    const int result = sources_.download(kOddsRealtime, row->RaceId());
    // This result and -9 end the downloads for the remaining legs, but the load below still runs
    // with what has arrived.
    if (result == -3) {
      m.Show(SJ(u8"データの取得ができないため、処理を中止しました"));
      break;
    }
    if (result == -9) {
      m.Show(SJ(u8"処理がキャンセルされました"));
      break;
    }
    // -1 means that no odds came for this race; the closing message is based on this count.
    if (result != -1) ++withOdds;
    const size_t i = static_cast<size_t>(leg);
    // Decides whether the result can still grow. It is complete with a winner and either at most 7
    // entries or a place beyond fifth: a 16-horse race with only places 1 to 5 is asked for again.
    bool complete = false;
    if (Win5.Winners[i][0] != 0) {
      bool beyondFifth = false;
      for (int h = 1; h <= 18; ++h)
        beyondFifth = beyondFifth || Chakujun[i][static_cast<size_t>(h)] > 5;
      complete = row->EntryCount <= 7 || beyondFifth;
    }
    if (!complete && GetRaceTimeState(DayDate.substr(2), row->PostTime, 4, 0) != 0) {
      sources_.download(kResultRealtime, row->RaceId());
    }
  }
  if (!SimulationMode) {
    LoadWin5Result();
    // Checked again after each update: if the races no longer pass, the screen continues in
    // simulation mode.
    if (!CheckWin5Races()) EnterSimulationMode();
  }
  LoadLegData(tag == 1);
  if (withOdds == 0) {
    m.Show(SJ(u8"現在、オッズが提供されているレースはありません."));
  } else if (withOdds < kW5Legs) {
    m.Show(SJ(u8"現在、") + ZenkakuDigits(kW5Legs - withOdds) +
           SJ(u8"つのレースでオッズデータが提供されていません."));
  }
  view_.ScreenChanged();
}

// Changes nothing on the screen's legs until exactly five races are chosen; cancelling the dialog
// leaves the legs, tickets and mode alone. With another number of races the dialog opens again on
// the same selection.
void Dvw5Screen::ChangeRaces() {
  Messenger& m = Vlm().messenger();
  std::string question = SJ(u8"レースを変更すると、");
  if (!SimulationMode) question += SJ(u8"WIN5モードが終了し、シミュレーションモードとなり、\r\n");
  question += SJ(u8"現在の選択状態や買い目等のデータが全てクリアされますが、よろしいでしょうか？");
  if (m.Ask(question) != Answer::kYes) return;
  Menu.InitRaceSelection(SelCond);
  SelCond.Title = SJ(u8"仮想５重勝オッズ・対象レースの指定");
  for (int leg = 0; leg < kW5Legs; ++leg) {
    // LegRaceIndex counts races from 1, while the dialog's State counts from 0; an index outside
    // State is not preselected.
    const int index = LegRaceIndex[static_cast<size_t>(leg)] - 1;
    if (index >= 0 && index < static_cast<int>(SelCond.State.size()))
      SelCond.State[static_cast<size_t>(index)] = 1;
  }
  while (sources_.chooseRaces && sources_.chooseRaces(SelCond)) {
    const std::vector<int> chosen = ChosenRaces(SelCond, Menu.Day.RaceCount);
    if (chosen.size() == static_cast<size_t>(kW5Legs)) {
      std::string keys;
      for (const int index : chosen)
        keys += Menu.Day.RaceRows[static_cast<size_t>(index)].RaceKey.substr(0, 8);
      // Five keys of 8 characters each. A shorter key would shift the ones after it, so the change
      // is dropped.
      if (keys.size() != 40) return;
      if (!SetLegsFromKeys(keys)) {
        m.Show(SJ(u8"指定された有効なレースが５レースではありません."));
        view_.CloseScreen();
        return;
      }
      // The mode changes before the tickets are cleared: SaveFocusList returns at once in
      // simulation mode, so the emptied list cannot replace the tickets stored for the day.
      EnterSimulationMode();
      ClearFocusList();
      LoadLegData(true);
      SelectLeg(0);
      view_.ScreenChanged();
      return;
    }
    m.Show(SJ(u8"現在 ") + ZenkakuDigits(static_cast<int>(chosen.size())) +
           SJ(u8" 件のレースが選択されています．") + "\r\n\r\n" +
           SJ(u8"５つのレースを選択して下さい．"));
  }
}

void Dvw5Screen::SelectLeg(int leg) {
  if (leg < 0 || leg >= kW5Legs) return;
  CurrentLeg = leg;
  // LastSim applies to the last leg only; leaving that leg ends it, and the columns have to be
  // rebuilt without it.
  if (LastSim && leg != 4) {
    LastSim = false;
    BuildColumns();
  }
  view_.RedrawGrids();
}

// One row more than the entries: 16 entries give 17, and a leg without a race gives 1.
int Dvw5Screen::BameiRows() const {
  const RaceTable* row = LegRow(CurrentLeg);
  return row != nullptr ? row->EntryCount + 1 : 1;
}

std::string Dvw5Screen::RaceTitle() const {
  const RaceTable* row = LegRow(CurrentLeg);
  if (row == nullptr) return {};
  std::string title = StrFormat("[%4s%2dR] %-12s  ", PlaceName(row->PlaceCode).c_str(), row->RaceNo,
                                row->ShortName.c_str());
  title += std::string(SurfaceNameJ(row->CourseFlags)) + StrFormat("%4dm", row->Distance);
  const bool turfFlat = (row->CourseFlags & 3) == 0;
  // Only these three places get a course suffix, and only where `turfFlat` holds. Flag 8 is tested
  // first; without it, place 4 can also be a straight course, which depends on the year and
  // distance.
  if ((row->PlaceCode == 4 || row->PlaceCode == 8 || row->PlaceCode == 9) && turfFlat) {
    if ((row->CourseFlags & 8) != 0) {
      title += SJ(u8"・外");
    } else if (row->PlaceCode == 4) {
      const int year = std::atoi(row->RaceKey.substr(0, 4).c_str());
      title += CourseDirection(year, row->PlaceCode, row->Distance, row->CourseFlags) == 2
                   ? SJ(u8"・直線")
                   : SJ(u8"・内");
    } else {
      title += SJ(u8"・内");
    }
  }
  return title;
}

// Asks only when closing would lose tickets: simulation mode with a filled list, which
// SaveFocusList does not store. There is no question while the whole program is closing.
bool Dvw5Screen::CanClose() const {
  if (!SimulationMode || FocusList.empty() || NoSaveOnClose) return true;
  if (Vlm().Closing) return true;
  return Vlm().messenger().Ask(SJ(u8" この画面を閉じますか？  ")) == Answer::kYes;
}

// Writes nothing in simulation mode, without a full date, or when the stored line could not be
// read at opening, so that line survives.
void Dvw5Screen::SaveFocusList() {
  if (SimulationMode || StoredLineBroken || DayDate.size() != 8) return;
  // An empty list is written only over an existing line: clearing all tickets is saved, but a day
  // that never had any gets no line.
  if (FocusList.empty() && ReadPwCsvLine(DayDate).empty()) return;
  Win5.Date = DayDate;
  const W5Totals totals = TotalW5FoList(FocusList);
  // The stake is stored in hundreds: 2400 becomes 24.
  Win5.TotalStake = totals.stake / 100;
  int64_t points = 0;
  for (const auto& fo : FocusList) points += fo->Points;
  Win5.TotalPoints = points;
  if (!WritePwCsvLine(BuildPwCsvLine(Win5, FocusList)))
    Vlm().messenger().Show(SJ(u8"買い目データが保存できませんでした"));
}

}  // namespace zelq
