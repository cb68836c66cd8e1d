// The page "調教映像" of the race-day menu: the training videos that the data
// service lists for the day's runners within the last weeks, fetched week by
// week into the monthly list files (IntakeState::FetchChokyoVideoList,
// MergeChokyoVideoList) and played through JV-Link.

#include <algorithm>
#include <numeric>

#include "app/open_screens.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/common_dialogs.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/meeting_area.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "foundation/year_window.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "store/ck_colors.h"
#include "store/kc_record.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

// [DENMA_MENU] WindowFlag: the weeks searched.
constexpr int kVideoWeeksFlag = 9;
// [MAIN_WINDOW] WindowFlag: check horses' names on light cyan.
constexpr int kCheckNameCyanFlag = 25;
// The bytes stand in the order blue, green, red, so 0xFF0000 is blue and 0x000080 a dark red.
constexpr Color kVideoBlack = 0x000000, kVideoMaroon = 0x000080, kVideoBlue = 0xFF0000;
constexpr Color kVideoPlaceBrush = 0xE0E0E0;  // RGB(224,224,224)
constexpr Color kVideoCyan = 0xFFFF80;        // RGB(128,255,255)

// The training-video page's columns, in the order of their headers.
// clang-format off
enum VideoColumn : int {
  // These numbers index VideoHeaders and choose the case in VideoSortKey and VideoCell.
  // VideoCellClicked compares with plain numbers, so moving a column means changing that method as
  // well.
  kVideoColPlaceRace = 0, kVideoColRaceName = 1, kVideoColUmaban = 2, kVideoColHorseName = 3,
  kVideoColCheckType = 4, kVideoColSexAge = 5, kVideoColTrainer = 6, kVideoColDaysBefore = 7,
  kVideoColDate = 8,
};
// clang-format on

}  // namespace

// The headers are converted on the first call and kept, so the returned reference stays valid
// between calls.
const std::vector<std::string>& TDden::VideoHeaders() {
  static const std::vector<std::string> headers = [] {
    std::vector<std::string> h;
    for (const char8_t* t : {u8"場Ｒ", u8"レース名", u8"番", u8" 馬名", u8"Ｃ", u8"性齢", u8"    調教師",
                             u8"日前", u8" 調教日"}) {
      h.push_back(detail::SjisFromU8(t));
    }
    return h;
  }();
  return headers;
}

// The stored digit goes through CorrectVideoWeeks on every read, so callers work with the
// corrected number even before BuildVideoList has written it back.
int TDden::VideoWeeks() const { return CorrectVideoWeeks(Vlm().DenmaMenu.WindowFlag.Digit(kVideoWeeksFlag)); }

std::string TDden::VideoRangeText() const { return StrFormat(SJ(u8"%1d 週内").c_str(), VideoWeeks()); }

std::string TDden::VideoCountText() const {
  return StrFormat(SJ(u8"計 %1d 件").c_str(), static_cast<int>(VideoLines.size()));
}

// Rebuilds VideoLines from the monthly files: entries in the range of weeks whose horse runs on
// the shown day are kept, each with its runner number. The list is then sorted by the current
// column. It fetches nothing; spbGetCMVListClick fills the files first.
void TDden::BuildVideoList() {
  VideoLines.clear();
  // Days before 2007, or without an eight-character date, leave the list empty, but the view is
  // still told so that it drops the old rows.
  if (Day.DayDate.size() == 8 && StrToIntZ(std::string_view(Day.DayDate).substr(0, 4)) > 2006) {
    FlagString& flags = Vlm().DenmaMenu.WindowFlag;
    const int weeks = VideoWeeks();
    // The setting is one character, so the number of weeks must stay a single digit. It is written
    // only when the correction changed it.
    if (flags.Digit(kVideoWeeksFlag) != weeks) flags.Set(kVideoWeeksFlag, static_cast<char>('0' + weeks));
    std::vector<std::string> lines;
    for (const std::string& month : VideoMonthsToRead(Day.DayDate, weeks)) {
      const std::string path = CvDataPath(month);
      if (!path.empty()) AppendFileToStrings(&lines, path, true);
    }
    for (const std::string& raw : lines) {
      const std::string entry(TrimBlanks(raw));
      // An entry starts with its date in characters 0-7 and holds the horse's key in 10-17, hence
      // at least 18 characters. The length test must come first: the substr calls here and in the
      // cell and sort code rely on it.
      if (entry.size() < 18 || !VideoEntryInRange(entry, Day.DayDate, weeks)) continue;
      // A runner number is the race's row times 100 plus the position within the race, both from
      // 0: 1207 is row 12, position 7, shown as horse number 8. A negative result means that the
      // horse does not run on this day.
      const int runner = FindRunnerByKey(std::string_view(entry).substr(10, 8));
      if (runner >= 0) VideoLines.push_back({entry, runner});
    }
  }
  ResortVideoList();
  view_.VideosChanged();
}

// Builds one text that sorts correctly by plain comparison: the column's own part, two characters
// for the place, race row, position and the entry. Numbers are padded with zeros, as "10" would
// otherwise come before "9". For the race-name column, race 5 in row 16 at position 3 gives "05",
// the place, "1603" and the entry.
std::string TDden::VideoSortKey(const DayVideoLine& line, int column) const {
  const int index = line.runner / 100, position = line.runner % 100;
  // A runner whose race row is not valid is sorted by its entry alone, before RaceRows is read.
  if (!Day.ValidIndex(index)) return line.entry;
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const std::string runner = EntryRunnerLine(line.runner);
  const std::string key = EntryHorseKey(line.runner);
  std::string extra;
  switch (column) {
    case kVideoColRaceName: extra = StrFormat("%2.2d", race.RaceNo); break;
    case kVideoColUmaban: extra = StrFormat("%2.2d", position); break;
    case kVideoColHorseName: extra = std::string(card_runner::SeText(runner, card_runner::kHorseNameField)) + key; break;
    case kVideoColCheckType: {
      // Horses that are not on the check list get 999, which places them behind the types with
      // smaller numbers.
      const int type = CheckHorses().FindCheckHorse(key) >= 0 ? CheckHorses().CheckHorseType(key) : 999;
      extra = StrFormat("%4.4d", type);
      break;
    }
    case kVideoColSexAge: {
      const auto sex = static_cast<std::uint8_t>(StrToIntZ(FieldView(runner, kDayRunnerSexCode, 1)));
      extra = StrFormat("%-6s", SexAgeText(sex, UmaAgeAtYear(key, std::string_view(Day.DayDate).substr(2, 2))).c_str());
      break;
    }
    case kVideoColTrainer: {
      const KCRecord* trainer = DayRunnerPerson(FieldView(runner, kDayRunnerTrainerCode, 5), 1);
      // A trainer who is not found becomes 16 blanks, the same width as a padded name, and sorts
      // in front of the names.
      extra = trainer ? StrFormat("%-16s", std::string(TrimBlanks(trainer->KCName.view())).c_str()) : std::string(16, ' ');
      break;
    }
    // The subtraction turns the order round so that ascending means fewest days before the race.
    // Day numbers 100 and 103 give 999899 and 999896, so the later training comes first.
    case kVideoColDaysBefore: extra = StrFormat("%6.6d", 999999 - DateNumAt3(line.entry)); break;
    case kVideoColDate: extra = line.entry.substr(0, 8); break;
    default: break;
  }
  // The common tail orders lines with an equal column part by place, race row, position and entry.
  // The place-and-race column has no part of its own and uses only this tail.
  return extra + RaceKeySortKey(race.RaceKey, Day.MeetingKeys).substr(0, 2) +
         StrFormat("%2.2d%2.2d", index, position) + line.entry;
}

// Each key is built once per line, not at every comparison, since it needs lookups of runner and
// trainer. The order stored is ascending whatever the direction shown; VideoListRowIndex does the
// turning.
void TDden::SortVideoLinesBy(int column) {
  std::vector<std::pair<std::string, DayVideoLine>> keyed;
  keyed.reserve(VideoLines.size());
  for (const DayVideoLine& l : VideoLines) keyed.emplace_back(VideoSortKey(l, column), l);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < keyed.size(); ++i) VideoLines[i] = std::move(keyed[i].second);
}

void TDden::SortVideoList(int column) {
  if (column < 0) column = 0;
  // A second click on the same column only flips the direction. The lines need no sorting, because
  // the row mapping reads them from the other end.
  if (column == SortKinds[1]) {
    VideoSortAscending = !VideoSortAscending;
  } else {
    SortKinds[1] = column;
    VideoSortAscending = true;
    SortVideoLinesBy(column);
  }
  view_.VideosChanged();
}

// Sorts again after a rebuild and leaves the chosen column and direction alone. A negative column,
// none chosen yet, sorts as column 0.
void TDden::ResortVideoList() {
  SortVideoLinesBy(SortKinds[1] < 0 ? 0 : SortKinds[1]);
}

// Turns a grid row into an index of VideoLines, or -1 for the header and for rows past the end.
// With 5 lines, row 1 is index 0 when ascending and 4 when descending. Code that starts from a
// grid row must go through here, or it would take the wrong line in descending order.
int TDden::VideoListRowIndex(int row) const {
  const int count = static_cast<int>(VideoLines.size());
  if (row < 1 || row > count) return -1;
  return VideoSortAscending ? row - 1 : count - row;
}

// Works out text, colours and font for one cell at the time it is asked for. Row 0 is the header;
// a row without a line, or a line without a valid race, gives the default look.
CheckHorseCellLook TDden::VideoCell(int row, int column) const {
  if (row == 0) {
    CheckHorseCellLook look = CheckHorseHeaderCell(column, SortKinds[1]);
    look.text = column >= 0 && column < 9 ? VideoHeaders()[static_cast<size_t>(column)] : std::string();
    return look;
  }
  CheckHorseCellLook look;
  const int at = VideoListRowIndex(row);
  if (at < 0) return look;
  const DayVideoLine& line = VideoLines[static_cast<size_t>(at)];
  const int index = line.runner / 100;
  if (!Day.ValidIndex(index)) return look;
  const RaceTable& race = Day.RaceRows[static_cast<size_t>(index)];
  const std::string runner = EntryRunnerLine(line.runner);
  const std::string key = EntryHorseKey(line.runner);
  const CheckHorseList& list = CheckHorses();
  const bool checked = list.FindCheckHorse(key) >= 0;
  look.brush = static_cast<Color>(Shared().MainWindow.BackColor);
  const auto sex = static_cast<std::uint8_t>(StrToIntZ(FieldView(runner, kDayRunnerSexCode, 1)));
  switch (column) {
    case kVideoColPlaceRace:
      look.brush = kVideoPlaceBrush;
      if (!NotPlaceColor) look.textColor = RaceKeyAreaFontColor(race.RaceKey, Day.MeetingKeys, kVideoBlack);
      look.text = PlaceLetter(race.PlaceCode) + StrFormat("%2dR", race.RaceNo);
      break;
    case kVideoColRaceName:
      look.text = race.ShortName;
      look.textColor = kVideoMaroon;
      break;
    case kVideoColUmaban: look.text = StrFormat("%2d", line.runner % 100 + 1); break;
    case kVideoColHorseName:
      look.text = StripSpaces(FieldView(runner, card_runner::kHorseName, kDayRunnerNameBytes), kDayRunnerNameBytes);
      look.uiFont = true;
      // The size is counted in bytes, and a name of more than 20 gets the smaller font.
      look.smaller = look.text.size() > 20;
      if (checked) {
        // Only check horses get the coloured name; the cyan background also needs the setting in
        // the main window's flags.
        look.textColor = kVideoMaroon;
        if (Shared().MainWindow.WindowFlag.IsOn(kCheckNameCyanFlag)) look.brush = kVideoCyan;
      }
      break;
    case kVideoColCheckType:
      if (checked) {
        const int type = list.CheckHorseType(key);
        look.typeBadge = true;
        look.badge = CheckHorseList::CheckHorseTypeColor(type);
        look.textColor = CheckHorseList::CheckHorseTypeFontColor(type);
        look.text = CheckHorseList::CheckHorseTypeName(type);
      }
      break;
    case kVideoColSexAge:
      look.text = SexAgeText(sex, UmaAgeAtYear(key, std::string_view(Day.DayDate).substr(2, 2)));
      look.textColor = SexFontColor(sex);
      break;
    case kVideoColTrainer:
      // Without a trainer record the cell stays empty and keeps the general background.
      if (const KCRecord* trainer = DayRunnerPerson(FieldView(runner, kDayRunnerTrainerCode, 5), 1)) {
        look.text = std::string(ShozokuMark(trainer->KCArea)) + StripSpaces(trainer->KCName.view(), 8);
        look.textColor = ShozokuColor(trainer->KCArea);
        look.brush = GetCKColorDef(trainer->KCCode, 1);
      }
      break;
    // Both dates become day numbers, so the difference is right across the end of a month or year.
    case kVideoColDaysBefore: look.text = StrFormat("%3d", DateNumAt3(Day.DayDate) - DateNumAt3(line.entry)); break;
    case kVideoColDate: {
      const int month = StrToIntZ(std::string_view(line.entry).substr(4, 2));
      const int day = StrToIntZ(std::string_view(line.entry).substr(6, 2));
      // The weekday functions take yymmdd, so the century is cut off: "20240515" is passed as
      // "240515".
      const std::string weekday = WeekdayOfDate6(std::string_view(line.entry).substr(2, 6));
      look.text = StrFormat(SJ(u8"%2d月%2d日(%2s) (Wクリックで再生)").c_str(), month, day, weekday.c_str());
      const int dow = WeekdayNumOfDate6(std::string_view(line.entry).substr(2, 6));
      look.textColor = dow == 3 ? kVideoMaroon : dow == 4 ? kVideoBlue : kVideoBlack;
      break;
    }
    default: break;
  }
  return look;
}

// Tells the horse actions which runner is meant. While videoCursor_ is set the row is one of the
// video list, otherwise one of the check-horse list; -1 means that the cursor stands on no runner.
int TDden::CursorRunner() const {
  if (videoCursor_) {
    const int at = VideoListRowIndex(VideoCursorRow);
    return at < 0 ? -1 : VideoLines[static_cast<size_t>(at)].runner;
  }
  const int at = CheckHorseRowIndex(CheckCursorRow);
  return at < 0 ? -1 : Day.CheckHorseRows[static_cast<size_t>(at)];
}

void TDden::VideoCellClicked(int row, int column) {
  // The row is remembered even when it holds no line; CursorRunner then answers -1 for it.
  VideoCursorRow = row;
  if (VideoListRowIndex(row) < 0) return;
  if (column == 7 || column == 8) {
    spbPlayCVClick(row);
    return;
  }
  // Columns 0-1 give action 1, columns 2-5 action 0 and the trainer column action 3. Columns past
  // the date have no action.
  const int action = column <= 1 ? 1 : column <= 5 ? 0 : column == 6 ? 3 : -1;
  if (action < 0) return;
  // The horse actions take the runner of this list's cursor row.
  videoCursor_ = true;
  DoCursorHorseAction(action, 0);
  // The flag must go back once the action is done, or CursorRunner would keep answering from the
  // video list when the check-horse list is used.
  videoCursor_ = false;
}

void TDden::spbPlayCVClick(int row) {
  const int at = VideoListRowIndex(row);
  if (at < 0) return;
  Vlm().PlayChokyoVideo(VideoLines[static_cast<size_t>(at)].entry);
}

// Asks for the lists one week at a time, going back from the shown day for as many weeks as the
// setting says. Each list received is merged into the files and the page is rebuilt at once, so a
// later failure does not lose the earlier weeks.
void TDden::spbGetCMVListClick() {
  if (Day.DayDate.size() != 8) return;
  TVLM& v = Vlm();
  std::string day = Day.DayDate;
  int total = 0;
  for (int n = 0; n < VideoWeeks(); ++n) {
    std::vector<std::string> list;
    const int got = v.FetchChokyoVideoList(day, false, true, list);
    // A positive answer is the number added to the total. With 0 or -1 the search goes on to the
    // week before; anything lower ends it.
    if (got > 0) {
      v.MergeChokyoVideoList(list);
      BuildVideoList();
      total += got;
    } else if (got < -1) {
      break;
    }
    // AddDaysYymmdd works on six digits, so the century is cut off and put back by Date6To8:
    // "20240515" becomes "240515", then "240508", then "20240508".
    const std::string earlier = AddDaysYymmdd(std::string_view(day).substr(2), -7);
    if (earlier.empty()) break;
    day = Date6To8(earlier);
  }
  // The message comes only when no week brought anything. If some weeks did and a later one
  // failed, the run ends silently.
  if (total == 0) {
    v.messenger().Show(SJ(u8"現在、映像リストが取得できないか、または、\r\n該当期間の映像リストデータは登録されていません."));
  }
}

// The question starts with the present number of weeks. A cancel, or an answer other than a single
// digit from 1 to 4 after trimming, leaves the setting and the list as they are, without a
// message.
void TDden::spbCVScanRangeClick() {
  std::string text = std::to_string(VideoWeeks());
  if (!Dialogs().InputText(SJ(u8"調教映像検索範囲の指定"),
                           SJ(u8"調教映像を検索する範囲を指定して下さい\r\n　(　過去～週以内　：　1～4　)"), &text)) {
    return;
  }
  const std::string_view answer = TrimBlanks(text);
  if (answer.size() != 1 || answer[0] < '1' || answer[0] > '4') return;
  // The digit must be stored before the rebuild, since BuildVideoList reads the setting. A wider
  // range shows only what the monthly files already hold.
  Vlm().DenmaMenu.WindowFlag.Set(kVideoWeeksFlag, answer[0]);
  BuildVideoList();
}

}  // namespace zelq
