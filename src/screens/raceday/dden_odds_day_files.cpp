/*
 * Writes the odds of one race day for other programs: a day CSV, a day MJH file, or pseudo PAT V50
 * output race by race. Each run settles its target, pauses the odds source that would read the
 * same place, and passes race indexes to RunOverDayRaces, whose callback loads and formats one
 * race. The two day files are gathered in a string and written after the loop, so a stop can still
 * drop them, while PAT V50 files are saved inside the loop. The loop's end value decides what is
 * written and reported.
 */
#include "screens/raceday/dden_odds_day_files.h"

#include <functional>
#include <vector>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/file_chooser.h"
#include "foundation/file_messages.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "intake/odds/mjh_odds.h"
#include "intake/odds/odds_csv.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_sources.h"
#include "intake/odds/odds_texts.h"
#include "intake/odds/pat_v50_odds.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/dden_race_selection.h"

namespace zelq {
namespace {

// Two spot checks of the mapping from SE positions to card runner positions: if that layout
// shifts, the build stops here instead of weights and apprentice codes being cut from the wrong
// bytes.
static_assert(card_runner::FromSe(jv::Se::Futan) == 104 && card_runner::FromSe(jv::Se::MinaraiCD) == 138);

// SE field f of a card runner line, padded with blanks to its length.
std::string FieldOf(const std::string& line, const jv::Field<jv::SeKind>& f) {
  // The result has exactly f.len bytes even when the line is short or empty, which is what lets
  // callers take [0] or compare the whole field without a length check.
  std::string text(card_runner::SeText(line, f));
  text.resize(static_cast<size_t>(f.len), ' ');
  return text;
}

// The race name of a race line, padded with blanks to its field's length.
std::string RaceNameOf(std::string_view raceLine) {
  std::string text(jv::RaView(raceLine).Text(jv::Ra::Hondai));
  text.resize(static_cast<size_t>(jv::Ra::Hondai.len), ' ');
  return text;
}

// The day goes in as month and day joined, so "01" and "06" give "0106". On false the callers skip
// the race and carry on.
bool LoadDayRaceOdds(const RaceTable& row, TOddsData& odds) {
  return LoadRaceOdds(row.RaceKey, row.Month + row.Day, odds, {row.RaceKind, row.GradeCode, row.ClassCode},
                      row.EntryCount);
}

// Cancelled races are included; the callbacks drop a race by its missing odds, not by its kind.
std::vector<int> AllDayRaces(const RaceDay& day) {
  std::vector<int> races;
  for (int i = 0; i < day.RaceCount; ++i) races.push_back(i);
  return races;
}

std::string DoneText(std::string_view file, std::string_view particle, int count) {
  return std::string(file) + std::string(particle) + "\r\n\n" + " " + std::to_string(count) +
         SJ(u8" レース分の出力が終了しました");
}

void ShowStopped() { Vlm().messenger().Show(SJ(u8"出力を中断しました")); }

}  // namespace

// Calls each for the races in the order given. The progress bar and the stop button are closed
// once, below the loop, so every early end has to leave by break; a return inside the loop would
// leave both open.
DayRunEnd RunOverDayRaces(const std::vector<int>& races, const std::function<bool(int)>& each) {
  TVLM& v = Vlm();
  const int step = v.BeginProgress(static_cast<int>(races.size()));
  v.BeginStoppable();
  DayRunEnd end = DayRunEnd::kDone;
  for (size_t i = 0; i < races.size(); ++i) {
    // The step divides races into bar positions: with a step of 2, the fifth race sets position 2.
    // An empty list never reaches the division.
    v.SetProgressPosition(static_cast<int>(i + 1) / step);
    if (!each(races[i])) {
      end = DayRunEnd::kFailed;
      break;
    }
    // Handling messages here lets a press of the stop button arrive. The current race is finished
    // first, and a stop noticed after the last race still counts as kStopped.
    v.ProcessMessages();
    if (v.StopRequested) {
      end = DayRunEnd::kStopped;
      break;
    }
  }
  v.EndStoppable();
  v.EndProgress();
  return end;
}

bool SelectOutputRaces(TDden& menu, const std::string& title, const std::string& note, int operation) {
  const RaceDay& day = menu.Day;
  // The choice stays in menu.Selection, where the callers read it with ChosenRaces after a true
  // answer, so nothing may reset it in between.
  menu.InitRaceSelection(menu.Selection);
  menu.Selection.Title = title;
  menu.Selection.Note = note;
  for (int i = 0; i < day.RaceCount; ++i) {
    const bool run = !IsCancelledKind(day.RaceRows[static_cast<size_t>(i)].DataKind);
    menu.Selection.State[static_cast<size_t>(i)] = run ? kRaceChosen : kRaceNotChosen;
  }
  return menu.SelectRaces(menu.Selection, operation);
}

OddsFileRace DayOddsFileRace(const RaceDay& day, int index) {
  OddsFileRace race;
  // An index outside the day gives a race without runners instead of a read past RaceRows.
  if (!day.ValidIndex(index)) return race;
  const RaceTable& row = day.RaceRows[static_cast<size_t>(index)];
  race.raceKey = row.RaceKey;
  race.mm = row.Month;
  race.dd = row.Day;
  race.courseFlags = row.CourseFlags;
  race.distance = row.Distance;
  race.runners = row.EntryCount;
  race.postTime = row.PostTime;
  race.raceKind = row.RaceKind;
  race.classCode = row.ClassCode;
  race.raceName = RaceNameOf(day.GetRaceLine(index));
  for (int h = 1; h <= row.EntryCount; ++h) {
    // Horse numbers start at 1 and the entries are appended in that order, so horse h ends up at
    // entries[h - 1].
    const std::string line = day.GetRunnerLine(index, h);
    OddsFileRunner e;
    e.frame = FieldOf(line, jv::Se::Wakuban)[0];
    e.name = FieldOf(line, card_runner::kHorseNameField);
    // For example "550" is 55.0 kg.
    e.futan = StrToIntZ(TrimView(FieldOf(line, jv::Se::Futan)));  // tenths of a kilogram
    e.blinker = FieldOf(line, jv::Se::Blinker) == "1";
    e.jockey = FieldOf(line, jv::Se::KisyuRyakusyo);
    const char a = FieldOf(line, jv::Se::MinaraiCD)[0];
    // Codes '0' to '3' become 0 to 3; a blank or any other character becomes -1.
    e.apprentice = a >= '0' && a <= '3' ? a - '0' : -1;
    race.entries.push_back(std::move(e));
  }
  return race;
}

OddsSourcePause::OddsSourcePause(int source, bool active) : source_(source), active_(active) {
  // An inactive pause neither reads nor sets the switch, and the destructor checks the same flag.
  if (!active_) return;
  wasOn_ = OddsSourceEnabled(source_);
  SetOddsSourceEnabled(source_, false);
}

OddsSourcePause::~OddsSourcePause() {
  // Restores the saved state rather than plain on, so a source the user had switched off stays
  // off.
  if (active_) SetOddsSourceEnabled(source_, wasOn_);
}

void OutputDayOddsCsv(TDden& menu) {
  const RaceDay& day = menu.Day;
  // The file name takes six characters from the third on, so "20240106" gives OD240106.CSV; a date
  // of another length ends the run here.
  if (day.DayDate.size() != 8) return;
  TVLM& v = Vlm();
  const std::string folder = v.CsvOutputDir.empty() ? v.HyDataDir : v.CsvOutputDir;
  const std::string defaultFile = AddBackslash(folder) + "OD" + day.DayDate.substr(2, 6) + ".CSV";
  const std::string file = SelectTextOutputFile(SJ(u8"オッズCSV形式一括出力ファイル名の指定"), defaultFile);
  if (file.empty()) return;
  OutputTextFile out;
  if (!OpenOutputTextFile(file, &out, 1)) return;
  // Only the day's default file name pauses the CSV source; under another name the source remains
  // available to the loads below. The pause lasts until the function returns, on every path.
  const OddsSourcePause pause(kSourceCsv, file == defaultFile);
  auto odds = std::make_unique<TOddsData>();
  std::string text;
  int count = 0;
  const DayRunEnd end = RunOverDayRaces(AllDayRaces(day), [&](int index) {
    const RaceTable& row = day.RaceRows[static_cast<size_t>(index)];
    // Returning true skips the race without ending the run, and it is not counted.
    if (!LoadDayRaceOdds(row, *odds) || (odds->OddsFlags & kOddsTanFukuWaku) == 0) return true;
    std::vector<std::string> names;
    for (const OddsFileRunner& e : DayOddsFileRace(day, index).entries) names.push_back(e.name);
    text += WriteOddsCsvRace(row.RaceKey, names, *odds);
    ++count;
    return true;
  });
  // The file was opened before the run, so a stop has to abandon it explicitly.
  if (end == DayRunEnd::kStopped) {
    out.Abandon();
    ShowStopped();
    return;
  }
  out.Write(text);
  if (!out.Close()) return;
  v.messenger().Show(DoneText(file, SJ(u8" へ"), count));
}

void OutputDayExtendedMjh(TDden& menu) {
  const RaceDay& day = menu.Day;
  TVLM& v = Vlm();
  const std::string folder(TrimView(v.MjhOutputDir));
  if (folder.empty()) {
    v.messenger().Show(SJ(u8"拡張MJH形式出力用のフォルダが指定されていません"));
    return;
  }
  if (day.DayDate.size() != 8) return;
  const std::string file = AddBackslash(folder) + ExtendedMjhFileName(day.DayDate.substr(2, 6));
  // Both folders are trimmed and given a trailing separator before the comparison, so a missing
  // final backslash does not hide that they are the same.
  const OddsSourcePause pause(kSourceMjh, AddBackslash(TrimView(v.MJHOddsDir)) == AddBackslash(folder));
  auto odds = std::make_unique<TOddsData>();
  std::string text;
  int count = 0;
  const DayRunEnd end = RunOverDayRaces(AllDayRaces(day), [&](int index) {
    if (!LoadDayRaceOdds(day.RaceRows[static_cast<size_t>(index)], *odds) || odds->OddsFlags == 0) return true;
    text += ExtendedMjhOddsText(DayOddsFileRace(day, index), *odds);
    ++count;
    return true;
  });
  // The target has not been touched at this point, so returning is enough to leave an earlier file
  // as it was.
  if (end == DayRunEnd::kStopped) {
    ShowStopped();
    return;
  }
  if (!WriteWholeFile(v.files(), SjisToPath(file), text).ok()) {
    ShowSaveFailure(file);
    return;
  }
  v.messenger().Show(DoneText(file, SJ(u8" へ"), count));
}

void OutputPatV50Odds(TDden& menu) {
  const RaceDay& day = menu.Day;
  TVLM& v = Vlm();
  const std::string kName = SJ(u8"擬似PAT V50形式");
  if (!SelectOutputRaces(menu, kName + SJ(u8"・一括出力レースの選択"),
                         kName + SJ(u8"のデータを出力するレースを選択して下さい"), 2600)) {
    return;
  }

  const std::string folder(TrimView(v.PatV50OutputDir));
  if (folder.empty()) {
    v.messenger().Show(kName + SJ(u8"出力用のフォルダが指定されていません.環境設定の「オッズ出力」で指定して下さい"));
    return;
  }
  // A missing folder is created only after a yes; a refusal or a failed creation ends the run
  // before any odds are loaded.
  if (!FolderExists(folder)) {
    const std::string ask = SJ(u8"指定された擬似PAT V50形式出力用のフォルダ[") + folder + "]" + "\r\n" +
                            SJ(u8"が存在しません.    新しく作成しますか？");
    if (v.messenger().Ask(ask, Buttons::kYesNo) == Answer::kYes) {
      if (!CreateFolderQuietly(folder)) {
        v.messenger().Show(SJ(u8"フォルダ[") + folder + SJ(u8"]を作成できませんでした"));
        return;
      }
    } else {
      v.messenger().Show(SJ(u8"擬似PAT V50形式出力用フォルダ[") + folder + SJ(u8"]が存在しませんので処理を中止します"));
      return;
    }
  }
  const OddsSourcePause pause(kSourcePatV50, AddBackslash(TrimView(v.PatV50Dir)) == AddBackslash(folder));
  auto odds = std::make_unique<TOddsData>();
  int count = 0;
  const DayRunEnd end = RunOverDayRaces(ChosenRaces(menu.Selection, day.RaceCount), [&](int index) {
    if (!LoadDayRaceOdds(day.RaceRows[static_cast<size_t>(index)], *odds) || odds->OddsFlags == 0) return true;
    std::string failed;
    // A race can be left uncounted without being an error: only a file name in failed ends the
    // run, after its message.
    if (WritePatV50Odds(folder, DayOddsFileRace(day, index), *odds, &failed)) ++count;
    if (failed.empty()) return true;
    ShowSaveFailure(failed);
    return false;
  });
  // The failure message has already been shown. A stopped run goes on to the count, because the
  // files saved before the stop remain.
  if (end == DayRunEnd::kFailed) return;
  v.messenger().Show((end == DayRunEnd::kStopped ? SJ(u8"出力を中断しました") + "\r\n" : std::string()) + kName + SJ(u8"で") + "\r\n\n" + " " + std::to_string(count) +
                     SJ(u8" レース分の出力が終了しました"));
}

void TDden::mmOutOddsCsvClick(int tag) {
  if (tag == 0) OutputDayOddsCsv(*this);
  if (tag == 1) OutputDayExtendedMjh(*this);
}

void TDden::pmOutPatOddsClick() { OutputPatV50Odds(*this); }

}  // namespace zelq
