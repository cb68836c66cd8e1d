// The naming of unregistered foals and the name and name-meaning search of
// the offspring list (dsnk_fuma_search.h).
#include "screens/pedigree/offspring/dsnk_fuma_search.h"

#include <algorithm>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_replace.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/offspring/dsnk_list.h"
#include "store/keyed_record_file.h"
#include "store/uma_files.h"

namespace zelq {

namespace {

// Name-meaning files of a birth year, by the last digit of the horse key.
constexpr int kFumaParts = 10;
// Rows between two progress updates while naming.
constexpr int kNamingKeepAlive = 16;

}  // namespace

// The table is in the order of FumaPeriod, so an index into it is the same number NameSearchDate
// switches on. An index outside 0 to 5 gives an empty text.
std::string FumaPeriodName(int index) {
  static const char8_t* const kNames[kFumaPeriods] = {u8"(指定無し)", u8"１週間以内",
                                                      u8"２週間以内", u8"１ヶ月以内",
                                                      u8"３ヶ月以内", u8"６ヶ月以内"};
  return index >= 0 && index < kFumaPeriods ? detail::SjisFromU8(kNames[index]) : std::string();
}

// The floor of 0 keeps the bounds valid for std::clamp in ClampFumaAges, which needs low <= high,
// should the current year lie before 2000. With 2024 as the current year the result is 24.
int FumaAgeMax() { return std::max(0, Vlm().CurYear - 2000); }

// Negative ages are also raised to 0. Each age is limited by itself, and the two are not swapped
// when low is above high.
void ClampFumaAges(FumaConditions& c) {
  const int m = FumaAgeMax();
  c.AgeLow = std::clamp(c.AgeLow, 0, m);
  c.AgeHigh = std::clamp(c.AgeHigh, 0, m);
}

std::string FumaAgeRangeText() {
  return StrFormat(SJ(u8" 0歳 (%4.4d年産) ～ %1d歳 (2000年産) の範囲で指定が可能").c_str(),
                   Vlm().CurYear, FumaAgeMax());
}

// The birth year is the current year minus the age: age 3 in 2024 shows 2021.
std::string FumaAgeLowLabel(int age) {
  return StrFormat(SJ(u8"歳 (%4.4d年産)～").c_str(), Vlm().CurYear - age);
}

std::string FumaAgeHighLabel(int age) {
  return StrFormat(SJ(u8"歳 (%4.4d年産)").c_str(), Vlm().CurYear - age);
}

std::string NameSearchDate(int periodIndex) {
  const TVLM& v = Vlm();
  switch (periodIndex) {
    case kFumaOneWeek:
    case kFumaTwoWeeks:
      // The period values 1 and 2 double as the number of weeks, so two weeks gives -14 days.
      // Renumbering FumaPeriod would change the span.
      return AddDaysYyyymmdd(v.Today, -7 * periodIndex);
    case kFumaOneMonth:
    case kFumaThreeMonths:
    case kFumaSixMonths: {
      const int back = periodIndex == kFumaOneMonth ? 1 : periodIndex == kFumaThreeMonths ? 3 : 6;
      int year = v.CurYear, month = v.TodayMonth - back;
      // At most 6 months are taken off, so one borrowed year is enough: February back 6 gives -4,
      // which becomes August of the year before.
      if (month < 1) {
        month += 12;
        --year;
      }
      // The day of today is carried over, so 31 May back 3 months first gives "0231";
      // ClampMonthDay deals with a day the month lacks.
      return ClampMonthDay(StrFormat("%4.4d%2.2d%2.2d", year, month, v.TodayDay));
    }
    // No period, or an unknown index, gives an empty date, which NameMeaningLineMatches takes as
    // no date condition.
    default:
      return {};
  }
}

// Four bytes are two full-width characters; a shorter name counts as no name condition at all.
// Kinds 0 and 2 use the name as entered.
std::string NameSearchKey(std::string_view name, int kind) {
  if (name.size() < 4) return {};
  if (kind != 1) return std::string(name);
  std::string padded(name);
  // Nine blanks of two bytes guarantee at least 18 bytes to cut. A 6-byte name becomes itself plus
  // six blanks, and those blanks make the prefix comparison fail for longer names that begin the
  // same way.
  for (int i = 0; i < 9; ++i) padded += SJ(u8"　");
  return SjisCut(padded, 18);
}

// The conditions are joined by "and", and an empty one is passed over. With all three empty each
// line would match, which SearchNameMeaning rules out before it scans.
bool NameMeaningLineMatches(std::string_view line, std::string_view key, int kind,
                            std::string_view meaning, std::string_view date) {
  const jv::HyView hy(line);
  if (!key.empty()) {
    const std::string_view name = hy[jv::Hy::Bamei];
    // Kinds 0 and 1 share the prefix comparison; the blanks that NameSearchKey adds are what turn
    // it into a whole-name match for kind 1.
    const bool found = kind == 2 ? FindText(name, key) != std::string_view::npos
                                 : name.substr(0, key.size()) == key;
    if (!found) return false;
  }
  if (!meaning.empty()) {
    if (meaning.size() <= 1 || FindText(hy[jv::Hy::Origin], meaning) == std::string_view::npos) {
      return false;
    }
  }
  // Dates in the form yyyymmdd sort as text in calendar order. The comparison is strict, so a line
  // made on the start date itself is left out.
  return date.empty() || hy[jv::Hy::MakeDate] > date;
}

void SearchNameMeaning(DsnkList& list, std::string_view name, std::string_view meaning, int kind,
                       int high, int low, std::string_view date) {
  // The rows go before the conditions are checked, so a refused search also leaves the list empty.
  list.ClearRows();
  const std::string key = NameSearchKey(name, kind);
  // The key is tested rather than the name: a name under 4 bytes with no other condition is
  // refused, while beside a meaning or a date it is simply ignored.
  if (key.empty() && meaning.empty() && date.empty()) {
    Vlm().messenger().Show(SJ(u8"検索項目が正しく設定されていません"));
    return;
  }
  list.RunWaited([&](WaitSession& wait) {
    TVLM& v = Vlm();
    // Each age counts for 100 steps, ten per file. The divisor is held at 1 or more because the
    // position below is divided by it.
    const int divisor = std::max(v.BeginProgress((high - low + 1) * 100, 0), 1);
    // The destructor ends the progress bar however the job is left.
    struct EndBar {
      ~EndBar() { Vlm().EndProgress(); }
    } end;
    bool stopped = false;
    // The scan runs from the youngest age upwards and loads after each age, so a stop costs at
    // most the ages not yet reached.
    for (int a = low; a <= high && !stopped; ++a) {
      const int y = v.CurYear - a;
      std::vector<std::string> numbers;
      for (int e = 0; e < kFumaParts; ++e) {
        // The text is built anew at each poll. The count in it moves between ages, as the file
        // loop itself adds no rows.
        const auto text = [&] {
          return StrFormat(SJ(u8"%1d歳馬(%1d/10) 検索中 %6d件 登録").c_str(), a, e + 1,
                           list.Count());
        };
        if (wait.PollWait(text())) {
          stopped = true;
          break;
        }
        std::string bytes;
        // The path is made from a key of two year digits, five zeros and the part digit: 2021 and
        // part 3 give "21000003". A file that cannot be read is passed over and the scan goes on.
        if (ReadStoreFileWhole(UmaNameOriginPath(StrFormat("%2.2d00000%1d", y % 100, e)), &bytes)) {
          const std::vector<std::string_view> lines = SplitTextLineViews(bytes);
          const int n = static_cast<int>(lines.size());
          for (int h = 0; h < n; ++h) {
            // With low 1, age 2, part 3 and half the lines done this is 5 + 30 + 200 - 100 = 135,
            // before the divisor. n cannot be 0 inside the loop.
            v.SetProgressPosition((h * 10 / n + e * 10 + a * 100 - low * 100) / divisor);
            const std::string_view line = lines[static_cast<size_t>(h)];
            if (NameMeaningLineMatches(line, key, kind, meaning, date)) {
              // The number is stored as a string of its own, because the line is a view into
              // bytes, which is gone after this file.
              numbers.emplace_back(jv::HyView(line)[jv::Hy::KettoNum]);
            }
          }
        }
        if (wait.PollWait(text())) {
          stopped = true;
          break;
        }
      }
      // The horses found before a stop are still loaded.
      if (!numbers.empty()) list.LoadByRegNumbers(numbers);
    }
  });
  // This is reached after a stop too, but not after the refusal above.
  list.Searched = true;
  list.UpdateTitle();
  list.RowsChanged();
}

// The row is written to only after a runner record was found, so on false it is unchanged and the
// caller can try another source.
bool NameFromLocalRace(TSankuData& row) {
  TVLM& v = Vlm();
  std::string ids;
  v.GetUmaRaceKeys(row.UXCode.view(), ids);
  // Less than one whole runner id means no local race is known; otherwise just the first id is
  // read.
  if (ids.size() < uma::kRunnerIdSize) return false;
  const std::string runner =
      v.ReadLocalRaceUma(std::string_view(ids).substr(0, uma::kRunnerIdSize), row.UXCode.view());
  if (runner.empty()) return false;
  const jv::SeView se(runner);
  row.UXName = ZenkakuFieldText(se[jv::Se::Bamei], 18);
  row.UXChokCode = se.Int(jv::Se::ChokyosiCode);
  row.RowStatus = kRowLocal;
  return true;
}

void NameUnregisteredRows(DsnkList& list) {
  if (list.Count() == 0) return;
  TVLM& v = Vlm();
  const int divisor = std::max(v.BeginProgress(list.Count(), 0), 1);
  v.BeginStoppable();
  // The guard ends the stoppable state and then the progress, the reverse of the order in which
  // they began.
  struct End {
    TVLM& v;
    ~End() {
      v.EndStoppable();
      v.EndProgress();
    }
  } end{v};
  for (int i = 0; i < list.Count(); ++i) {
    if (i % kNamingKeepAlive == 0) {
      v.SetProgressPosition(i / divisor);
      v.ProcessMessages();
    }
    if (list.ScreenMode != kDsnkLocalUnregistered) list.CompleteRow(i);
    TSankuData& row = list.Rows[static_cast<size_t>(i)];
    if (row.UXPtr == kUXPtrNone) {
      // Each source names a row once: a race's name stays, as does a meaning's.
      if (row.RowStatus != kRowLocal && NameFromLocalRace(row)) list.SortItem = -1;
      // The status is tested again because NameFromLocalRace may have just set it; the
      // name-meaning data is the fallback for rows no race has named.
      if (row.RowStatus != kRowLocal && row.RowStatus != kRowNamedUnregistered) {
        const std::string name = v.GetUmaNameMeaning(row.UXCode.view(), 4, "");
        if (!name.empty()) {
          row.UXName = ZenkakuFieldText(name, 18);
          row.RowStatus = kRowNamedUnregistered;
          // A changed name breaks an order sorted by name. With no sort item set, the next header
          // click sorts afresh instead of reversing the reading.
          list.SortItem = -1;
        }
      }
    }
    // The test comes after the row is done, so a stop leaves no half-named row and keeps the names
    // given so far.
    if (v.StopRequested) break;
  }
}

// The last conditions are offered again from the list, except the match kind, which starts at 0
// each time. A cancel returns before the rows or the stored conditions are touched.
bool RunNameSearch(DsnkList& list, const FumaDialog& dialog) {
  FumaConditions c;
  c.AgeLow = list.AgeLow;
  c.AgeHigh = list.AgeHigh;
  c.NameText = list.SearchName;
  c.MeaningText = list.SearchMeaning;
  c.PeriodIndex = list.SearchPeriod;
  dialog(c);
  if (c.Cancelled) return false;
  list.ClearRows();
  list.AgeLow = c.AgeLow;
  list.AgeHigh = c.AgeHigh;
  list.SearchName = c.NameText;
  list.SearchMeaning = c.MeaningText;
  list.SearchPeriod = c.PeriodIndex;
  // The high age goes before the low one here, and both are ints, so a swap would compile and scan
  // nothing.
  SearchNameMeaning(list, c.NameText, c.MeaningText, c.MatchKind, c.AgeHigh, c.AgeLow,
                    NameSearchDate(c.PeriodIndex));
  // Naming works on the rows just loaded, so it has to follow the search.
  NameUnregisteredRows(list);
  if (!TrimBlanks(c.MeaningText).empty()) {
    list.Tab = 3;  // "馬名の意味由来"
    list.SelectTabColumns();
  }
  list.RowsChanged();
  return true;
}

bool OpenNameSearch(DsnkList& list, const FumaDialog& dialog) {
  TVLM& v = Vlm();
  list.ScreenMode = kDsnkGenerations;
  list.Caption = SJ(u8"馬名・馬名の意味由来検索馬一覧");
  list.ToolBarVisible = false;
  list.Close2Visible = true;
  list.ScanBameiVisible = true;
  list.ScanSankuNameVisible = false;
  list.AgeMax = FumaAgeMax();
  list.AgeLow = 1;
  // The dialog opens with the ages 1 to SearchAgeMax; RunNameSearch copies them out of the list,
  // so they are set first.
  list.AgeHigh = v.SearchAgeMax;
  list.UpdateTitle();
  if (!RunNameSearch(list, dialog)) return false;
  if (list.Count() == 0) {
    v.messenger().Show(SJ(u8"該当するデータは見つかりませんでした"));
    return false;
  }
  return true;
}

}  // namespace zelq
