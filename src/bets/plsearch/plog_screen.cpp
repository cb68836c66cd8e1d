// Reading the races of the profit-and-loss search: a race's row from its
// records and its bet line, the read loop over a list of races and the
// races of a period.
#include "bets/plsearch/plog_screen.h"

#include <algorithm>
#include <array>

#include "app/tvlm.h"
#include "bets/bet_files.h"
#include "bets/bets_state.h"
#include "bets/judgement.h"
#include "bets/multi_tickets.h"
#include "bets/plsearch/plog_races.h"
#include "bets/plsearch/plog_tally.h"
#include "bets/pmem_csv.h"
#include "bets/pmem_store.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/meeting_calendar.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"
#include "intake/odds/odds_loader.h"
#include "intake/odds/odds_record.h"
#include "store/race_files_part.h"
#include "store/race_row_fields.h"
#include "store/race_slots.h"
#include "store/store_state.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

namespace pra = jv::Ra;
// Both limits count bytes, as SjisCut takes them, so 12 bytes hold six double-byte characters.
constexpr size_t kPlogRaceNameBytes = 12;
constexpr size_t kPlogWinnerBytes = 18;
constexpr std::array<int, 7> kPlogBorderRates{80, 100, 120, 150, 200, 300, 500};

// The runner of finishing position 1 in the runner index entries.
std::string PlogWinnerName(std::string_view entries, int runners) {
  const race_row::RunnerLayout& l = race_row::kIdxRunner;
  // Entries are fixed-width blocks in runner order. A text shorter than the runner count ends the
  // search, and of two entries with position 1 the earlier one is taken.
  for (int h = 1; h <= runners; ++h) {
    const size_t at = static_cast<size_t>(h - 1) * l.unit;
    if (at >= entries.size()) break;
    const std::string_view e = entries.substr(at, l.unit);
    if (FieldToInt(e, l.kakutei, 2) == 1) {
      return SjisCut(TrimView(FieldView(e, l.name18, 18)), kPlogWinnerBytes);
    }
  }
  return {};
}

}  // namespace

int PlogBorderRateOf(int index) {
  if (index < 0 || index >= static_cast<int>(kPlogBorderRates.size())) return 200;
  return kPlogBorderRates[static_cast<size_t>(index)];
}

PlogScreen::PlogScreen() = default;

// The key is cut to its eight race characters because a work line's key also carries a horse
// number.
std::string PlogScreen::WaitText(std::string_view date8, std::string_view raceKey, int rows) {
  return StrFormat("%6s  %21s ", Date8ToDotText(date8).c_str(),
                   RaceKeyText(raceKey.substr(0, std::min<size_t>(raceKey.size(), 8)), 8).c_str()) +
         SJ(u8"検索中") + StrFormat("%6d", rows) + SJ(u8"件登録");
}

bool PlogScreen::BuildRow(TPlogData& row, std::string_view raceKey, std::string_view ra,
                          std::string_view entries, std::string_view line, std::string* rebuilt) {
  // The reset matters because TallyRow adds to the row's figures instead of setting them; a row
  // passed in twice would otherwise count its tickets twice.
  row = TPlogData{};
  const jv::RaView r(ra);
  row.RaceKey8 = std::string(raceKey.substr(0, std::min<size_t>(raceKey.size(), 8)));
  const std::string_view monthDay = r.Text(pra::MonthDay);
  row.Month = std::string(monthDay.substr(0, 2));
  // The start is capped at the text's length because substr throws beyond it; a short month-day
  // gives an empty Day.
  row.Day = std::string(monthDay.substr(std::min<size_t>(monthDay.size(), 2), 2));
  row.Tosu = static_cast<uint8_t>(std::clamp(r.Int(pra::TorokuTosu), 0, 28));
  const char grade = r.Char(pra::GradeCD);
  row.GradeCode = grade == '\0' ? ' ' : grade;
  row.KigoCode = std::string(r.Text(pra::KigoCD));
  const std::string_view kindText = r.Text(pra::SyubetuCD);
  row.SyubetsuCode = static_cast<uint8_t>(r.Int(pra::SyubetuCD));
  // The codes build on one another: the course flags, the symbol-weight code and the class code
  // must be set before RaceName, which takes all three.
  row.CourseFlags = MakeCourseFlags(static_cast<uint8_t>(r.Int(pra::TrackCD)),
                                    kindText.empty() ? ' ' : kindText[0]);
  row.KigoJuryo = EncodeRaceSymbolWeight(row.SyubetsuCode, row.KigoCode,
                                         static_cast<uint8_t>(r.Int(pra::JyuryoCD)));
  row.ClassCode = EncodeClassCode(FieldToInt(ra, race_row::kRaJyoken, 3), row.GradeCode);
  // The low two bits of the course flags hold the surface. Dirt takes the dirt going and every
  // other surface the turf going.
  row.Baba = static_cast<uint8_t>((row.CourseFlags & 0x03) == kCourseDirt ? r.Int(pra::DirtBabaCD)
                                                                          : r.Int(pra::SibaBabaCD));
  row.Tenko = static_cast<uint8_t>(r.Int(pra::TenkoCD));
  row.Kyori = r.Int(pra::Kyori);
  row.HassoTime = std::string(r.Text(pra::HassoTime));
  row.RaceName = SjisCut(RaceShortName(r.Text(pra::Hondai), row.KigoCode, row.CourseFlags,
                                       Vlm().MainWindow.WindowFlag.IsOn(74), row.SyubetsuCode,
                                       row.KigoJuryo, row.ClassCode),
                         kPlogRaceNameBytes);
  for (int k = 0; k < 3; ++k) row.RMark[static_cast<size_t>(k)] = GetRaceMark(row.RaceKey8, k + 1);
  row.WinnerName = PlogWinnerName(entries, row.Tosu);
  // This status stays when the bet line does not parse; otherwise TallyRow replaces it.
  row.Status = kPlogRead;

  // The memo and the ticket list are members reused from race to race, so both are emptied before
  // a line is parsed into them.
  ClearPmem(memo_);
  ClearFoList(tickets_);
  if (ParsePmemCsv(line, memo_, tickets_) == kPmemParsed) {
    row.Memo = memo_.Memo;
    // A zero first place means that the memo holds no result yet. If no odds record loads, the
    // memo stays as it is and TallyRow marks the row unsettled, though its stakes still count.
    if (memo_.Order[0] == 0) {
      TOddsData odds;
      const RaceAttributes attributes{row.SyubetsuCode, row.GradeCode, row.ClassCode};
      if (LoadRaceOdds(row.RaceKey8, row.Month + row.Day, odds, attributes, row.Tosu)) {
        FillPmemFromOdds(memo_, odds);
        if (Bets().WindowFlag.IsOn(16) && memo_.Order[0] != 0) ExpandMultiFo(tickets_);
        TallyFoList(memo_, tickets_);
        // The store takes no line holding a line break.
        std::string line2 = BuildPmemCsv(memo_, tickets_);
        if (rebuilt != nullptr && line2.find_first_of("\r\n") == std::string::npos) {
          *rebuilt = std::move(line2);
        }
      }
    }
    // Combined tickets are expanded for the tally after the line was rebuilt, so the stored line
    // holds them expanded only when the window flag above asked for it. TallyRow skips combined
    // types, so without this step their stakes would be missing.
    ExpandMultiFo(tickets_);
    TallyRow(row, memo_, tickets_, AreaChoice);
  }
  // The stake is also zero when the line did not parse, the race is void, or every ticket was
  // refunded or lies outside the chosen area.
  return row.StakeAll > 0;
}

bool PlogScreen::LoadRace(std::string_view date8, std::string_view raceKey) {
  // A work line's key has ten characters with the horse number; only the first eight name the
  // race.
  const std::string_view key = TrimView(raceKey).substr(0, 8);
  if (key.empty() || date8.size() != 8) return false;
  // The race id needs the month and day besides the key: "20240505" passes on "0505".
  const std::string id = RaceKeyToRaceId(key, date8.substr(4, 4));
  if (id.size() != 16 || !IsRaceId(id)) return false;
  PlogMonthFile& month = MonthFile(PdCsvFileName(id));
  const int at = FindBetLine(month.lines, PartOf(id, race_id::Race));
  if (at < 0) return false;
  std::string ra, entries;
  if (!Store().ReadRaceIndexEntries(key, ra, entries) || !ra.starts_with("RA")) return false;
  TPlogData row;
  std::string rebuilt;
  const bool staked =
      BuildRow(row, key, ra, entries, month.lines[static_cast<size_t>(at)], &rebuilt);
  // A month file that did not read is never written over.
  if (!rebuilt.empty() && month.readable) {
    // Replacing the cached line in place keeps the other lines and their positions as they were
    // read.
    month.lines[static_cast<size_t>(at)] = std::move(rebuilt);
    month.changed = true;
  }
  // A race read on its own stores its line at once; a list load at its end.
  if (!listLoading_) SaveMonthFiles();
  // This test comes after the line was replaced, so a race without a counted stake still has its
  // new result stored. The month reference must not be used from here on, since SaveMonthFiles may
  // just have emptied the map that it points into.
  if (!staked) return false;
  Rows.push_back(std::move(row));
  return true;
}

// Each month file is read once per load, and one that could not be read is cached too and not
// tried again. The reference stays valid while other months are added, because a std::map does not
// move its elements.
PlogScreen::PlogMonthFile& PlogScreen::MonthFile(const std::string& fileName) {
  auto found = months_.find(fileName);
  if (found != months_.end()) return found->second;
  PlogMonthFile& month = months_[fileName];
  month.readable = LoadBetFileLines(fileName, &month.lines) != BetFileState::kUnreadable;
  return month;
}

// One failed file does not stop the others from being saved. The cache is emptied in any case, so
// the next load reads the files afresh and a line that failed to save is not kept for a retry.
bool PlogScreen::SaveMonthFiles() {
  bool saved = true;
  for (auto& [fileName, month] : months_) {
    if (month.changed && !SaveBetFileLines(Vlm().PmemDir, fileName, month.lines)) saved = false;
  }
  months_.clear();
  return saved;
}

void PlogScreen::LoadRaceList(const std::vector<std::string>& input, const PlogPoll& poll) {
  const std::vector<std::string> work = PlogWorkLines(input, Shared().calendar());
  // While this is set, LoadRace neither saves nor drops the cached month files, so races of one
  // month share a single read and a single write.
  listLoading_ = true;
  // Work lines sort by their leading date, so walking them backwards puts the newest race first
  // and, when MaxRows is reached, leaves out the oldest.
  for (auto it = work.rbegin(); it != work.rend(); ++it) {
    if (static_cast<int>(Rows.size()) >= MaxRows) break;
    const PlogWorkRace race = PlogWorkRaceOf(*it);
    // A stop leaves only the loop; the results gathered so far are still saved below.
    if (poll && poll(WaitText(race.Date8, race.RaceKey, static_cast<int>(Rows.size())))) break;
    LoadRace(race.Date8, race.RaceKey);
  }
  listLoading_ = false;
  // A failed save has shown its message; the stored lines stay as they were.
  SaveMonthFiles();
}

void PlogScreen::OpenRaces(const std::vector<std::string>& input, const PlogPoll& poll) {
  Rows.clear();
  Shown.clear();  // it points into the rows
  // FindPeriod fills the dates below all the same, but with this flag off Caption shows no period.
  periodLoaded_ = false;
  Order = PlogOrder{};
  LoadRaceList(input, poll);
  RaceList = input;
  FindPeriod();
  ShowTotals();
}

// The area choice is applied by TallyRow while a race is read, so changing it needs a new read,
// whereas the bet-type choice needs only ShowTotals. The display order and the period flag are
// left alone, so the chosen sort survives.
void PlogScreen::ReloadAreas(const PlogPoll& poll) {
  const std::vector<std::string> keys = RaceList;
  Rows.clear();
  Shown.clear();  // it points into the rows
  LoadRaceList(keys, poll);
  FindPeriod();
  ShowTotals();
}

bool PlogScreen::LoadPeriod(std::string from, std::string to, bool askAlways,
                            const PlogAskPeriod& ask, const PlogPoll& poll) {
  TVLM& v = Vlm();
  // A malformed date counts as absent, so it brings up the period dialog instead of an error.
  if (!IsDate8(from)) from.clear();
  if (!IsDate8(to)) to.clear();
  if (askAlways || from.empty() || to.empty()) {
    if (!ask || !ask(&from, &to) || from.empty()) return false;
  }
  // Dates written as "yyyymmdd" compare as text in calendar order.
  if (!IsDate8(from) || !IsDate8(to) || to < from) {
    v.messenger().Show(SJ(u8"日付の指定が不正です.\r\n\r\n") + from + SJ(u8"～") + to);
    return false;
  }
  std::vector<std::string> input;
  MeetingCalendar& calendar = Shared().calendar();
  const int days = std::max(0, DaysDiffYymmdd(from.substr(2), to.substr(2)));
  std::string day = from;
  // The comparison with the end date normally ends the loop. The count, seven more than the day
  // difference, bounds it even if the day should fail to advance.
  for (int n = 0; n <= days + 7 && !day.empty() && day <= to; ++n) {
    const std::string keys = calendar.GetDayKaisaiKeys(day.substr(2));
    // The day's meeting-day keys come joined without separators, six characters each: twelve
    // characters make two keys, and a shorter rest is ignored.
    for (size_t at = 0; at + 6 <= keys.size(); at += 6) {
      std::string key = keys.substr(at, 6);
      // The cast to unsigned char is required, since toupper is undefined for negative char
      // values.
      for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (IsRaceKey(key)) input.push_back(day + key);
    }
    day = NextDayYyyymmdd(day);
  }
  // The old rows go only now, so a cancelled dialog or a wrong period leaves the previous result
  // in place.
  Rows.clear();
  Shown.clear();  // it points into the rows
  Order = PlogOrder{};
  LoadRaceList(input, poll);
  // The list is remembered even if no row results, so ReloadAreas can read the same period again
  // under another area choice.
  RaceList = input;
  ShowTotals();
  if (Rows.empty()) {
    periodLoaded_ = false;
    v.messenger().Show(SJ(u8"指定された期間にデータがありませんでした.\r\n\r\n") +
                       Date8ToJpText(from) + SJ(u8"～") + Date8ToJpText(to));
    return false;
  }
  // The period is taken from the rows, so the caption names the first and last race dates found,
  // not the dates asked for.
  FindPeriod();
  periodLoaded_ = true;
  return true;
}

// Scans all rows instead of trusting their order. The year comes from characters 3-4 of the race
// key, and a row whose year resolves to 0 is left out.
void PlogScreen::FindPeriod() {
  FirstDate.clear();
  LastDate.clear();
  for (const TPlogData& r : Rows) {
    const int year = FullYear(std::string_view(r.RaceKey8).substr(2, 2));
    if (year == 0) continue;
    const std::string date = StrFormat("%4.4d", year) + r.Month + r.Day;
    if (FirstDate.empty() || date < FirstDate) FirstDate = date;
    if (LastDate.empty() || date > LastDate) LastDate = date;
  }
}

std::string PlogScreen::Caption() const {
  if (!periodLoaded_ || FirstDate.empty()) return SJ(u8"レース収支検索");
  return SJ(u8"レース収支検索 ( ") + Date8ToJpText(FirstDate) + SJ(u8"～") +
         Date8ToJpText(LastDate) + " )";
}

// The order must be built first, because the totals write each row's running sum along Shown. Call
// this again after any change to the rows, the order, the limit, the border rate or the bet-type
// choice.
void PlogScreen::ShowTotals() {
  Shown = PlogDisplayOrder(Rows, Order, TypeChoice);
  // The qualifier is needed because this method hides the free function of the same name.
  Totals = zelq::ShowTotals(Shown, TypeChoice, BorderRate,
                            [this](const TPlogData& r) { return Passes(r); });
  Labels = PlogTotalLabels(Totals);
}

bool PlogScreen::ClickHeader(int column) {
  if (!SortBy(Order, column)) return false;
  ShowTotals();
  return true;
}

// Applies the same two tests as the totals, so the list matches the counted races as long as
// ShowTotals ran after the last change. A key has 16 characters: an eight-digit date and the
// eight-character race key.
std::vector<std::string> PlogScreen::CountedKeys() const {
  std::vector<std::string> keys;
  for (const TPlogData* r : Shown) {
    if (FiguresFor(*r, TypeChoice).Stake <= 0 || !Passes(*r)) continue;
    const int year = FullYear(std::string_view(r->RaceKey8).substr(2, 2));
    keys.push_back(StrFormat("%4.4d", year) + r->Month + r->Day + r->RaceKey8);
  }
  return keys;
}

// Only the copy in the row changes; a display sorted by a mark column keeps its order until
// ShowTotals runs again.
void PlogScreen::UpdateRaceMark(std::string_view raceKey, int kind, const std::string& mark) {
  if (kind < 1 || kind > 3) return;
  for (TPlogData& r : Rows) {
    if (r.RaceKey8 == raceKey) r.RMark[static_cast<size_t>(kind - 1)] = mark;
  }
}

}  // namespace zelq
