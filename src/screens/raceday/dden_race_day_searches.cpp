// Commands of the race-day menu that search or list the day's runners and
// hand them to other screens: a horse by name, a list of names, the
// lottery-excluded horses, runner lists for the horse and race searches,
// the hill-training list, the meeting analysis and the per-race links.
#include <algorithm>

#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/code_colors.h"
#include "foundation/common_dialogs.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_texts.h"
#include "foundation/entry_votes.h"
#include "foundation/file_chooser.h"
#include "foundation/file_system.h"
#include "foundation/input_dialogs.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/katakana_words.h"
#include "foundation/messages.h"
#include "foundation/race_key_text.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "screens/raceday/dden_race_card_link.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// The progress bar over the day's races, hidden again however the loop ends.
class DayProgress {
 public:
  explicit DayProgress(int races) { Shared().BeginProgress(races); }
  ~DayProgress() { Shared().EndProgress(); }
  // A copy would run EndProgress a second time for one BeginProgress, so copying is ruled out.
  DayProgress(const DayProgress&) = delete;
  DayProgress& operator=(const DayProgress&) = delete;
  void At(int race) { Shared().SetProgressPosition(race); }
};

// A name padded with full-width blanks to 18 bytes, as the runner lines hold it.
std::string DayNameField(std::string_view name) {
  // A full-width blank takes two bytes in CP932, so a 10-byte name gets four of them. A name of
  // odd length overshoots to 19 bytes, and a longer name skips the loop; FitBytes brings both to
  // the field's width.
  std::string padded(name);
  while (padded.size() < 18) padded += SJ(u8"　");
  return FitBytes(padded, 18);
}

// Position is the runner's number counted from 1, so callers that loop from 0 add one. The %-12s
// pads the short race name by bytes, not by characters.
std::string DayRunnerPlace(const RaceTable& race, int position) {
  return StrFormat("%2dR %-12s %2d", race.RaceNo, race.ShortName.c_str(), position) + SJ(u8"番 ") +
         std::string(SurfaceLetter(race.CourseFlags)) + StrFormat("%4d", race.Distance);
}

// An empty path counts as no file and is answered before the file system is asked.
bool DayFileExists(const std::string& path) {
  return !path.empty() && Shared().files().Stat(SjisToPath(path)).exists;
}

}  // namespace

// Walks the races in day order and returns the first match as race row * 100 + runner index, both
// from 0, or -1 if the key is not running. The third runner of the second race gives 102. The code
// can be split again only while runner indexes stay below 100.
int TDden::FindRunnerByKey(std::string_view horseKey) const {
  for (int i = 0; i < Day.RaceCount; ++i) {
    for (int n = 0; n < Day.RaceRows[static_cast<size_t>(i)].EntryCount; ++n) {
      if (EntryHorseKey(i * 100 + n) == horseKey) return i * 100 + n;
    }
  }
  return -1;
}

// Looks the name up in the horse index first and then searches the day by key, not by name. An
// unknown name and a known horse that isn't running therefore get different messages.
void TDden::FindHorseInDay(std::string_view name) {
  if (Day.RaceCount <= 0) return;
  Messenger& m = Vlm().messenger();
  UmaIndexEntry horse;
  horse.UXName = StripSpaces(name, 18);
  if (!Vlm().FindHorseByNameDefault(horse)) {
    m.Show("[" + std::string(name) +
           SJ(u8"]は馬名として無効か、その名前の馬データが登録されていません。"));
    return;
  }
  // Declared outside the block so that it outlives the progress bar, which is gone before either
  // message appears.
  int entry = -1;
  {
    DayProgress progress(Day.RaceCount);
    entry = FindRunnerByKey(horse.UXCode.view());
  }
  if (entry < 0) {
    m.Show(std::string(name) + SJ(u8" は出走していません"));
    return;
  }
  // Splits the code of FindRunnerByKey: 102 gives race row 1 and, with one added to the remainder,
  // runner number 3.
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(entry / 100)];
  m.Show(std::string(name) + SJ(u8" は") + "\r\n\n" + PlaceName(race.PlaceCode) +
         StrFormat("  %2d R  %2d ", race.RaceNo, entry % 100 + 1) + SJ(u8"番 ") + "\r\n\n" +
         SJ(u8"に出走しています"));
}

// Takes the lines by value because it cuts them down to padded names in place. Returns how many
// names the list held, not how many of them run, so the callers can report a list without names on
// 0.
int TDden::ScanHorseNameList(std::vector<std::string> lines) {
  // From the last line to the first: the line's horse name or nothing.
  for (size_t i = lines.size(); i-- > 0;) {
    const std::string name = StripSpaces(ExtractUmaName(lines[i]), 18);
    if (IsUmaNameWord(name)) {
      // Padded to the width of the name field in a runner line, so that the search below can
      // compare the two byte for byte.
      lines[i] = DayNameField(name);
    } else {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  std::string shown;
  for (const std::string& line : lines) shown += line + "\r\n";
  // The cleaned list is shown before the count is tested, so it also appears when no races are
  // loaded.
  ShowDataDump(shown, SJ(u8"馬名リスト"));
  const int count = static_cast<int>(lines.size());
  if (count == 0 || Day.RaceCount <= 0) return count;
  std::string text;
  {
    // This bar counts names, not races, since the outer loop goes over the list.
    DayProgress progress(count);
    for (int k = 0; k < count; ++k) {
      progress.At(k);
      const std::string& name = lines[static_cast<size_t>(k)];
      bool found = false;
      // The search for a name ends at its first match: the break leaves the runner loop and the
      // found flag the race loop. A name that stands twice in the list is reported twice.
      for (int i = 0; i < Day.RaceCount && !found; ++i) {
        const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
        for (int n = 0; n < race.EntryCount; ++n) {
          const std::string line = EntryRunnerLine(i * 100 + n);
          // A line that ends before the name field does is skipped by the first test, before
          // SeText reads the field.
          if (line.size() < card_runner::kHorseName + card_runner::kHorseNameField.len ||
              card_runner::SeText(line, card_runner::kHorseNameField) != name) {
            continue;
          }
          text += name + SJ(u8"　【") + PlaceName(race.PlaceCode) + SJ(u8"】") +
                  StrFormat(" %2d R  %2d ", race.RaceNo, n + 1) + SJ(u8"番 ") + "\r\n";
          found = true;
          break;
        }
      }
      // Names that aren't running get a line only in lists of up to 30; from 31 names on, just the
      // runners are reported.
      if (!found && count < 31) text += name + SJ(u8"　　　出走していません") + "\r\n";
    }
  }
  // Reached with empty text only by lists of 31 or more names without a runner, because a shorter
  // list yields a line for each name.
  if (TrimView(text).empty()) {
    ShowDispMes(SJ(u8"リスト内の馬に出走馬は見つかりませんでした"));
  } else {
    ShowDispMes(SJ(u8"リスト内の馬の出走状況は以下の通りです") + "\r\n\r\n" + text);
  }
  return count;
}

void TDden::mmScan1UmaClick() {
  std::string name;
  if (!Dialogs().InputText(SJ(u8"馬名入力"), SJ(u8"馬名を入力して下さい(全角カタカナ)"), &name))
    return;
  if (!name.empty()) FindHorseInDay(name);
}

void TDden::mmScanListFileClick() {
  const std::string file = SelectFile(0, SJ(u8"馬名リストファイル選択"), false);
  if (file.empty()) return;
  std::string text;
  if (!LoadTextFile(file, &text)) {
    Vlm().messenger().Show(SJ(u8"指定されたファイル\r\n\n") + file + "\r\n\n" +
                           SJ(u8"が見つかりません."));
    return;
  }
  // The text is split into lines, and a line without a horse name is dropped by the scan, so the
  // file may hold other text too.
  if (ScanHorseNameList(SplitTextLines(text)) == 0) {
    Vlm().messenger().Show(SJ(u8"リスト内に馬名が見つかりません"));
  }
}

void TDden::mmScanListClipBoardClick() {
  std::vector<std::string> lines;
  // If the clipboard yields no lines, the scan returns 0 and the message below covers that case as
  // well.
  PasteClipboardLines(lines, false, false);
  if (ScanHorseNameList(std::move(lines)) == 0)
    Vlm().messenger().Show(SJ(u8"リスト内に馬名が見つかりません"));
}

void TDden::mmDispAllJogaibaClick() {
  if (Day.RaceCount <= 0) return;
  TVLM& v = Vlm();
  // A missing file means the day's data was not registered, which is reported apart from a day
  // whose data holds no excluded horse.
  if (!DayFileExists(JogaiFilePath(Day.DayDate))) {
    v.messenger().Show(SJ(u8"この日の抽選除外情報データが登録されていません."));
    return;
  }
  std::string blocks;
  {
    DayProgress progress(Day.RaceCount);
    for (int i = 0; i < Day.RaceCount; ++i) {
      progress.At(i);
      const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
      std::vector<std::string> lines;
      LoadJogaiLines(race.RaceId(), lines);
      std::string block;
      for (const std::string& line : lines) {
        const jv::JgView jg(line);
        const char state = jg.Char(jv::Jg::JogaiJotaiKubun);
        if (state != '1' && state != '2') continue;
        // Stays in place when the horse isn't found in the index, so its line is still listed.
        std::string trainer = SJ(u8"(不明)");
        UmaIndexEntry horse;
        if (v.FindHorseByPedigreeNoStr(jg.Text(jv::Jg::KettoNum.Part(2, 8)), 0, horse) >= 0) {
          const KCRecord& t = v.FindChok(horse.UXChokCode);
          trainer = std::string(ShozokuMark(t.KCArea)) +
                    FitBytes(StripSpacesIfOpt(t.KCName.view(), 8), 8);
        }
        // The race heading is written with the first horse that passes the state test, so a race
        // without one leaves no heading and adds nothing to blocks.
        if (block.empty()) block = RaceKeyText(race.RaceKey, 15) + "\r\n";
        block += "  " + JogaiLineText(line, trainer, 0, true, true) + "\r\n";
      }
      if (!block.empty()) blocks += block + "\r\n";
    }
  }
  if (blocks.empty()) {
    v.messenger().Show(SJ(u8"抽選除外馬はいません"));
    return;
  }
  const std::string date = Date8ToJpText(Day.DayDate);
  ShowDataDump(SJ(u8"◆抽選除外馬(") + date + ")" + "\r\n\r\n" + blocks,
               date + SJ(u8" の抽選除外馬"));
}

// Selects the same horses as mmDispAllJogaibaClick, but builds a list for another screen, without
// race headings or trainers.
void TDden::mmSumaJogaibaClick() {
  if (Day.RaceCount <= 0) return;
  TVLM& v = Vlm();
  if (!DayFileExists(JogaiFilePath(Day.DayDate))) {
    v.messenger().Show(SJ(u8"この日の抽選除外情報データが登録されていません."));
    return;
  }
  std::string list;
  for (int i = 0; i < Day.RaceCount; ++i) {
    const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
    std::vector<std::string> lines;
    LoadJogaiLines(race.RaceId(), lines);
    for (const std::string& line : lines) {
      // Left out by the draw: not drawn, or drawn and not chosen.
      const char state = jv::JgView(line).Char(jv::Jg::JogaiJotaiKubun);
      if (state != '1' && state != '2') continue;
      // The line starts with the eight-character part of the pedigree number, followed directly by
      // the race id; the blank comes after both.
      list += std::string(jv::JgView(line).Text(jv::Jg::KettoNum.Part(2, 8))) + race.RaceId() +
              " " + JogaiLineText(line, {}, 1, false, false) + "\r\n";
    }
  }
  if (list.empty()) {
    v.messenger().Show(SJ(u8"抽選除外馬はいません"));
    return;
  }
  v.Screens().Call(SendListToSumaReq{list, false}, OpenContext{v.GeneralRoot, nullptr});
}

// Needs no test for an empty day: without races the loop adds nothing and the empty list ends the
// command before the screen is called.
void TDden::mmSumaClick() {
  std::string lines;
  {
    DayProgress progress(Day.RaceCount);
    for (int i = 0; i < Day.RaceCount; ++i) {
      progress.At(i);
      const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
      // Races of these kinds stay in the list with a mark, whereas mmDlogClick leaves cancelled
      // ones out. Other kinds get no mark.
      const std::string state = race.DataKind == '0'   ? SJ(u8"無効")
                                : race.DataKind == '1' ? SJ(u8"仮番")
                                : race.DataKind == '9' ? SJ(u8"中止")
                                                       : std::string();
      for (int p = 1; p <= race.EntryCount; ++p) {
        // Here p counts from 1, so one is taken off for the entry code: the third runner of race
        // row 1 is 102, and its number is written as 03 after the race id.
        lines += EntryHorseKey(i * 100 + p - 1) + state + "[" + race.RaceId() +
                 StrFormat("%2.2d] ", p) + PlaceName(race.PlaceCode) + DayRunnerPlace(race, p) +
                 "\r\n";
      }
    }
  }
  if (lines.empty()) return;
  TVLM& v = Vlm();
  v.Screens().Call(SendListToSumaReq{lines, false}, OpenContext{v.GeneralRoot, nullptr});
}

void TDden::mmDlogClick() {
  if (Day.RaceCount <= 0) return;
  DispDayRunnersDlogReq req;
  req.title = SJ(u8"出走馬の成績 ") + Date8ToJpText(Day.DayDate);
  // A runner key is the race key plus the two-digit runner number, so runner 3 adds "03".
  for (const RaceTable& race : Day.RaceRows) {
    if (IsCancelledKind(race.DataKind)) continue;
    for (int p = 1; p <= race.EntryCount; ++p)
      req.runnerKeys.push_back(race.RaceKey + StrFormat("%2.2d", p));
  }
  Vlm().Screens().Call(req, OpenContext{OwnNode, view_.OwnerHandle()});
}

void TDden::mmDlog1Click() {
  std::string keys;
  for (const RaceTable& race : Day.RaceRows) {
    if (!IsCancelledKind(race.DataKind)) keys += race.RaceKey + "\r\n";
  }
  DispRaceListDlogEx(keys, 1, 0, false, OpenContext{OwnNode, view_.OwnerHandle()});
}

void TDden::mmDispHanroClick() {
  if (Day.RaceCount <= 0) return;
  std::string lines;
  {
    DayProgress progress(Day.RaceCount);
    for (int i = 0; i < Day.RaceCount; ++i) {
      progress.At(i);
      const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
      for (int n = 0; n < race.EntryCount; ++n) {
        const std::string key = EntryHorseKey(i * 100 + n);
        // Runners whose key fails this test are left out; if none passes, the screen isn't opened.
        if (IsUmaKey(key))
          lines += key + PlaceName(race.PlaceCode) + DayRunnerPlace(race, n + 1) + "\r\n";
      }
    }
  }
  if (lines.empty()) return;
  // The request takes the date without its century, so YYYYMMDD is cut to YYMMDD.
  Vlm().Screens().Call(DispHanroOfListReq{lines, Day.DayDate.substr(2), 7},
                       OpenContext{OwnNode, view_.OwnerHandle()});
}

void TDden::mmDrnkClick(int tally) {
  DispDayRaceAnalysisReq req;
  req.tally = tally;
  for (const RaceTable& race : Day.RaceRows) req.raceKeys.push_back(race.RaceKey);
  Vlm().Screens().Call(req, OpenContext{OwnNode, view_.OwnerHandle()});
}

void TDden::mmPlogClick() {
  if (Day.DayDate.size() != 8) return;
  // The request is for a period, so the day is given as both its first and its last date.
  Vlm().Screens().Call(DispPlogPeriodReq{Day.DayDate, Day.DayDate},
                       OpenContext{OwnNode, view_.OwnerHandle()});
}

void TDden::pmDispCourseDataClick() {
  const RaceTable* race = Row(current_);
  if (race == nullptr) return;
  // The key is the date, then place, distance and track with leading zeros: place 5, 1600 and
  // track 11 add "05160011".
  Vlm().Screens().Call(DispCourseDataReq{Day.DayDate + StrFormat("%2.2d%4.4d%2.2d", race->PlaceCode,
                                                                 race->Distance, race->TrackCode)},
                       OpenContext{OwnNode, view_.OwnerHandle()});
}

void TDden::pmAddCourseGroupClick() {
  if (const RaceTable* race = Row(current_)) {
    AddCourseToGroupBySelect(race->RaceId(), race->Distance, race->TrackCode);
  }
}

void TDden::pmOpenRacingViewerPClick() {
  const RaceTable* race = Row(current_);
  if (race == nullptr) return;
  // Compares the dates as text, which gives calendar order because year, month and day stand in
  // that order at fixed width. The race day itself passes, whatever the post time.
  if (Vlm().Today < Day.DayDate) {
    Vlm().messenger().Show(SJ(u8"パドック映像はレース当日以降に提供されます."));
    return;
  }
  Vlm().PlayPaddockVideo(0, race->RaceId());
}

void TDden::pmOpenRacingViewerClick() {
  const RaceTable* race = Row(current_);
  // The null test must come first, as it guards the race id used at the end. Unlike the paddock
  // command, this one waits for the race to have started and does nothing, without a message,
  // until then.
  if (race != nullptr && RaceStarted(current_, 0)) Vlm().PlayRaceVideo(0, -1, race->RaceId(), -1);
}

void TDden::pmDispAdenXClick(int place) { OpenCardAnalysis(4, place); }

}  // namespace zelq
