// The offspring list's loaders: the generations, a parent's foals through
// the offspring indexes, a breeder's foals, the horses with a comment word,
// lists of registration numbers and the unregistered local horses.
#include <algorithm>
#include <array>
#include <memory>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_regex.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/offspring/dsnk_list.h"
#include "screens/pedigree/offspring/dsnk_fuma_search.h"
#include "store/keyed_record_file.h"
#include "store/sanku_files.h"
#include "store/uma_files.h"
#include "userdata/comment_lists.h"
#include "userdata/comment_notice.h"

namespace zelq {

namespace {

// A wait that never stops, for a list without a window.
class DsnkQuietWait final : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  // The wait pumps the program's messages through this view; the other calls are empty because
  // there is no window to change.
  void PumpMessages() override { Shared().ProcessMessages(); }
};

// The index is read in steps of this many bytes, and LoadLocalUnregistered uses the first three as
// the numbers of the horse key.
constexpr int kLocalRaceEntrySize = 5;
// Unregistered horses are loaded in batches of more than this.
constexpr size_t kLocalBatch = 20;

std::string YearText(int year) { return StrFormat("%2.2d", year % 100); }

std::string ScanText(int age, int sex, int rows) {
  return StrFormat("%1d", age) + SJ(u8"歳") +
         StrFormat("%2s", std::string(SexName(static_cast<uint8_t>(sex))).c_str()) +
         SJ(u8"馬 検索中 ") + StrFormat("%6d", rows) + SJ(u8"件 登録");
}

// The offspring file of the birth year and sex, whole; empty when missing
// or short.
std::string ReadSankuFile(int year, int sex, char kind) {
  std::string bytes;
  if (!ReadStoreFileWhole(SankuFilePath(YearText(year), sex, kind), &bytes)) bytes.clear();
  return bytes;
}

// A view into `dat`, valid no longer than that buffer. It comes back shorter than kSkRecordSize
// when the file ends inside the record.
std::string_view RecordAt(std::string_view dat, size_t i) {
  return dat.substr(i * kSkRecordSize, kSkRecordSize);
}

// The two offspring files of one birth year, read once, with their records
// ordered by registration number, so that each batch of numbers is looked up
// rather than scanned for.
class SankuYearRecords {
 public:
  explicit SankuYearRecords(int year) {
    for (int s = 1; s <= 2; ++s) {
      dat_[static_cast<size_t>(s - 1)] = ReadSankuFile(year, s, 'D');
      const std::string_view dat(dat_[static_cast<size_t>(s - 1)]);
      const size_t records = dat.size() / kSkRecordSize;
      for (size_t i = 0; i < records; ++i) {
        byNumber_.push_back({jv::SkView(RecordAt(dat, i))[jv::Sk::KettoNum], s, i});
      }
    }
    // equal_range in Add needs this order and compares the number alone, as here.
    std::sort(byNumber_.begin(), byNumber_.end(),
              [](const Entry& a, const Entry& b) { return a.number < b.number; });
  }

  // The records of the numbers made after `start` (every one without it), in
  // the order of the files: the first sex file first, each by record number.
  void Add(SankuRows& rows, std::vector<std::string> numbers, const std::string* start) const {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<std::pair<int, size_t>> found;
    for (const std::string& n : numbers) {
      const auto range =
          std::equal_range(byNumber_.begin(), byNumber_.end(), Entry{n, 0, 0},
                           [](const Entry& a, const Entry& b) { return a.number < b.number; });
      for (auto e = range.first; e != range.second; ++e) found.emplace_back(e->sex, e->index);
    }
    // Pairs sort by sex, then record number, which restores the file order: (2,0), (1,7), (1,3)
    // becomes (1,3), (1,7), (2,0).
    std::sort(found.begin(), found.end());
    for (const auto& [s, i] : found) {
      const std::string_view record = RecordAt(dat_[static_cast<size_t>(s - 1)], i);
      if (start != nullptr && !(jv::SkView(record)[jv::Sk::MakeDate] > *start)) continue;
      rows.AddSankuRecord(record, static_cast<int>(i));
    }
  }

 private:
  // The number is a view into dat_, so dat_ must stay unchanged once the entries are made. The
  // fixed array keeps the first string in place while the second is read.
  struct Entry {
    std::string_view number;
    int sex;
    size_t index;
  };
  std::array<std::string, 2> dat_;
  std::vector<Entry> byNumber_;
};

}  // namespace

std::string DsnkPeriodName(int period) {
  static const char8_t* const kNames[kDsnkPeriods] = {
      u8"全期間", u8"１週間内", u8"30日内", u8"90日内", u8"180日内", u8"１年内", u8"２年内"};
  return period >= 0 && period < kDsnkPeriods ? detail::SjisFromU8(kNames[period]) : std::string();
}

DsnkList::DsnkList() {
  AgeHigh = Vlm().SearchAgeMax;
  ScanWordCaption = SJ(u8"[未指定は無条件] )");
  SelectTabColumns();
}

void DsnkList::RunWaited(const std::function<void(WaitSession&)>& job) {
  DsnkQuietWait view;
  WaitSession wait(view, true);
  wait.StartWait();
  job(wait);
}

// The date a record must be later than, as year-first text. The callers compare with a strict
// greater-than, so the start date itself is outside the period.
std::string DsnkList::PeriodStartDate() const {
  const std::string today = Vlm().Today;
  const int year = StrToIntZ(std::string_view(today).substr(0, 4));
  switch (Period) {
    case kPeriodYear:
    case kPeriodTwoYears:
      // Only the year changes. February 29 may land in a year without that day, which does no harm
      // because the result is compared as text.
      return StrFormat("%4.4d", year - (Period == kPeriodYear ? 1 : 2)) + today.substr(4);
    case kPeriodWeek:
    case kPeriod30Days:
    case kPeriod90Days:
    case kPeriod180Days: {
      const int days[] = {0, 7, 30, 90, 180};
      std::string date = today;
      // The loop runs one step more than the day count, to suit the strict comparison: for a week
      // from the 20th, eight steps reach the 12th, and the 13th is the first date taken.
      for (int i = 0; i <= days[Period]; ++i) date = PrevDayYyyymmdd(date);
      return date;
    }
    default:
      // Year 0000 lets every record with a real year through, while a blank or all-zero date
      // compares lower and is left out.
      return "0000" + today.substr(4);
  }
}

// Walks the ages from AgeLow to AgeHigh and, within each, sex 1 then 2. The callback loads one age
// and sex, and its false ends the whole scan. The caller must begin the progress bar first; EndBar
// closes it on every way out. With AgeLow above AgeHigh the list ends up empty.
void DsnkList::ScanYears(const std::function<bool(WaitSession&, int, int)>& year) {
  ClearRows();
  RunWaited([&](WaitSession& wait) {
    struct EndBar {
      ~EndBar() { Vlm().EndProgress(); }
    } end;
    for (int a = AgeLow; a <= AgeHigh; ++a) {
      for (int s = 1; s <= 2; ++s) {
        if (wait.PollWait(ScanText(a, s, Count()))) return;
        if (!year(wait, a, s)) return;
        if (wait.PollWait(ScanText(a, s, Count()))) return;
      }
    }
  });
}

// Runs after a stopped scan too, so the rows gathered so far are shown as a finished search.
void DsnkList::Finish() {
  Searched = true;
  UpdateTitle();
  RowsChanged();
}

void DsnkList::ScanRecords(const std::function<bool(std::string_view)>& take) {
  const std::string start = PeriodStartDate();
  const int divisor = Vlm().BeginProgress((AgeHigh - AgeLow + 1) * 200, 0);
  ScanYears([&](WaitSession&, int a, int s) {
    const std::string dat = ReadSankuFile(Vlm().CurYear - a, s, 'D');
    const size_t records = dat.size() / kSkRecordSize;
    for (size_t i = 0; i < records; ++i) {
      // Each age spans 200 units and each sex 100. With AgeLow 2, halfway through sex 2 of age 3,
      // the sum is 50 + 600 + 200 - 400 - 100 = 350, before scaling by the divisor.
      Vlm().SetProgressPosition(static_cast<int>(
          (static_cast<int>(i * 100 / records) + a * 200 + s * 100 - AgeLow * 200 - 100) /
          divisor));
      const std::string_view record = RecordAt(dat, i);
      if (jv::SkView(record)[jv::Sk::MakeDate] > start && take(record)) {
        AddSankuRecord(record, static_cast<int>(i));
      }
    }
    return true;
  });
  Finish();
}

void DsnkList::LoadAllOffspring() {
  ScanRecords([](std::string_view) { return true; });
}

void DsnkList::LoadByField() {
  if (FieldText.empty() || FieldPos > kSkRecordSize - 1) {
    Vlm().messenger().Show(SJ(u8"検索内容が不正です ") + StrFormat("%d", FieldPos));
    return;
  }
  ScanRecords([this](std::string_view record) {
    // Near the end of the record substr returns fewer bytes than FieldText has, so a text that
    // would run past the record cannot match.
    return record.substr(static_cast<size_t>(FieldPos), FieldText.size()) == FieldText;
  });
}

// Entry k of an index file belongs to record k of the data file and holds the parents' codes,
// eight digits each. ScreenMode 1 compares at byte 0 and ScreenMode 2 at byte 8, with the code
// zero-filled: 1234 is sought as "00001234". The period is not applied here. False means a broken
// index, with its age and sex in the two outputs; a stopped scan still returns true.
bool DsnkList::ParentIndexSearch(int* brokenAge, int* brokenSex) {
  const std::string code = StrFormat("%8.8d", ParentCode);
  const size_t at = static_cast<size_t>(ScreenMode - 1) * 8;
  const int divisor = Vlm().BeginProgress(2 * (AgeHigh - AgeLow) + 1, 0);
  bool broken = false;
  ScanYears([&](WaitSession&, int a, int s) {
    Vlm().SetProgressPosition((a * 2 + s - AgeLow * 2) / divisor);
    const int year = Vlm().CurYear - a;
    std::string index;
    if (!ReadStoreFileWhole(SankuFilePath(YearText(year), s, 'I'), &index)) return true;
    std::string dat;
    bool datRead = false;
    if (!BreedingPart::CheckSankuIndex(index)) {
      // An empty index of an empty or missing data file holds nothing wrong.
      dat = ReadSankuFile(year, s, 'D');
      datRead = true;
      if (index.empty() && dat.empty()) return true;
      *brokenAge = a;
      *brokenSex = s;
      broken = true;
      return false;
    }
    const std::string_view all(index);
    for (size_t k = 0; (k + 1) * kSkParentsSize <= all.size(); ++k) {
      if (all.substr(k * kSkParentsSize + at, 8) != code) continue;
      // The data file is read at the first hit, so an index without this parent costs no second
      // read.
      if (!datRead) {
        dat = ReadSankuFile(year, s, 'D');
        datRead = true;
      }
      const std::string_view record = RecordAt(dat, k);
      if (record.size() == static_cast<size_t>(kSkRecordSize)) {
        AddSankuRecord(record, static_cast<int>(k));
      }
    }
    return true;
  });
  return !broken;
}

void DsnkList::LoadByParentIndex() {
  // After a rebuild the search runs once more, never again.
  for (int attempt = 0;; ++attempt) {
    int age = 0, sex = 0;
    if (ParentIndexSearch(&age, &sex)) break;
    // The broken pass may already have added rows from earlier ages; they go, so that a partial
    // result is not shown.
    ClearRows();
    if (attempt > 0) break;
    Vlm().messenger().Show(StrFormat("%d", age) + SJ(u8"歳") +
                               std::string(SexName(static_cast<uint8_t>(sex))) +
                               SJ(u8"馬の産駒データインデックスファイルに") +
                               SJ(u8"異常がありますので、再構築します."),
                           MessageKind::kWarning);
    const int year = Vlm().CurYear - age;
    // Just the birth year that failed is rebuilt. If that fails, or the second pass meets a broken
    // index again, the list stays empty.
    if (!Vlm().RebuildSankuIndex(year, year)) break;
    Vlm().messenger().Show(SJ(u8"ファイルを再構築しました.\r\n\r\n再度検索します."));
  }
  Finish();
}

// Each comment line starts with a ten-character registration number whose last eight characters
// are the horse key; the comment follows. "2019104567" gives the key "19104567". An empty word
// takes every commented horse of the chosen ages.
void DsnkList::LoadByComment(std::string_view word) {
  ClearRows();
  const bool ignoreCase = !CommentSearchCaseSensitive();
  const bool regex = CommentSearchRegex();
  RunWaited([&](WaitSession& wait) {
    Vlm().BeginProgress(AgeHigh, AgeLow);
    struct EndBar {
      ~EndBar() { Vlm().EndProgress(); }
    } end;
    std::string error;
    for (int a = AgeLow; a <= AgeHigh; ++a) {
      Vlm().SetProgressPosition(a);
      std::vector<std::string> lines, numbers;
      ListUmaComments(a, &lines);
      for (const std::string& line : lines) {
        const std::string_view l(line);
        const std::string_view key = l.substr(std::min<size_t>(2, l.size()), 8);
        if (!IsUmaKey(key) || UmaAgeNow(key) != a) continue;
        if (!word.empty()) {
          const MatchResult m =
              MatchText(word, l.substr(std::min<size_t>(10, l.size())), ignoreCase, regex);
          // Noted here and shown once after the age's lines, so a bad pattern does not raise a
          // message for each line.
          if (!m.error.empty()) error = m.error;
          if (!m.matched) continue;
        }
        numbers.emplace_back(l.substr(0, 10));
      }
      if (!error.empty()) {
        Vlm().messenger().Show(error, MessageKind::kError);
        break;
      }
      if (numbers.empty()) continue;
      const auto text = [&] {
        return StrFormat("%2d", a) + SJ(u8"歳馬 ") +
               StrFormat("%2d", static_cast<int>(numbers.size())) + SJ(u8"頭 登録中 ... 計 ") +
               StrFormat("%3d", Count()) + SJ(u8"件 登録済");
      };
      if (wait.PollWait(text())) break;
      LoadByRegNumbers(numbers);
      if (wait.PollWait(text())) break;
    }
  });
  if (!word.empty()) CommentWord = word;
  Finish();
}

// Takes the birth year from the smallest number and searches that year's files alone, so all
// numbers in a call must share their first four digits. The files are read afresh on each call.
void DsnkList::LoadByRegNumbers(std::vector<std::string> numbers) {
  if (numbers.empty()) return;
  std::sort(numbers.begin(), numbers.end());
  const int year = StrToIntZ(std::string_view(numbers.front()).substr(0, 4));
  const std::string start = PeriodStartDate();
  SankuYearRecords(year).Add(*this, std::move(numbers),
                             ScreenMode == kDsnkRegNumberList ? nullptr : &start);
}

void DsnkList::LoadRegNumberList(std::vector<std::string> numbers) {
  // Set before loading, because LoadByRegNumbers drops the period limit in this mode.
  ScreenMode = kDsnkRegNumberList;
  ToolBarVisible = false;
  ScanCommandVisible = false;
  Close2Visible = true;
  std::sort(numbers.begin(), numbers.end());
  ClearRows();
  RunWaited([&](WaitSession& wait) {
    Vlm().BeginProgress(static_cast<int>(numbers.size()), 0);
    struct EndBar {
      ~EndBar() { Vlm().EndProgress(); }
    } end;
    size_t last = numbers.size();
    while (last > 0) {
      const std::string year = numbers[last - 1].substr(0, 4);
      // Takes the run of one birth year from the end of the sorted list, so the latest year loads
      // first. With one number of 2018 and two of 2019, last is 3 and first stops at 1; the next
      // pass takes the remaining one.
      size_t first = last - 1;
      while (first > 0 && numbers[first - 1].compare(0, 4, year) == 0) --first;
      const std::vector<std::string> run(numbers.begin() + static_cast<std::ptrdiff_t>(first),
                                         numbers.begin() + static_cast<std::ptrdiff_t>(last));
      const auto text = [&] {
        return StrFormat("%1d", Vlm().CurYear - StrToIntZ(year)) + SJ(u8"歳産駒 ") +
               StrFormat("%1d", static_cast<int>(run.size())) + SJ(u8"頭 検索中... 計") +
               StrFormat("%4d", Count()) + SJ(u8"頭 登録");
      };
      if (wait.PollWait(text())) break;
      LoadByRegNumbers(run);
      Vlm().SetProgressPosition(static_cast<int>(numbers.size() - first));
      if (wait.PollWait(text())) break;
      last = first;
    }
  });
  Finish();
}

// Goes through the local race index of each age's birth year, keeps the horses that the horse
// index does not hold, and looks them up in the offspring files in batches. A stop leaves only the
// waited job, so the rows found so far still get their names and Finish still runs.
void DsnkList::LoadLocalUnregistered() {
  ClearRows();
  RunWaited([&](WaitSession& wait) {
    const int divisor = Vlm().BeginProgress((AgeHigh - AgeLow + 1) * 100, 0);
    struct EndBar {
      ~EndBar() { Vlm().EndProgress(); }
    } end;
    const std::string start = PeriodStartDate();
    std::vector<std::string> work;
    std::unique_ptr<SankuYearRecords> records;  // the age's files, read at its first batch
    const auto loadWork = [&](int a, int i, int n) {
      if (records == nullptr) records = std::make_unique<SankuYearRecords>(Vlm().CurYear - a);
      // Moving work out leaves its content unspecified, so the clear that follows is what makes it
      // ready for the next batch.
      records->Add(*this, std::move(work), &start);
      work.clear();
      return wait.PollWait(StrFormat("%2d", a) + SJ(u8"歳馬 ") + StrFormat("%4d/%4d", i, n) +
                           SJ(u8" 検索中 ... 計 ") + StrFormat("%4d", Count()) + SJ(u8"件 登録"));
    };
    for (int a = AgeLow; a <= AgeHigh; ++a) {
      if (wait.PollWait(StrFormat("%1d", a) + SJ(u8"歳馬 マスターファイル 読み込み中 ..."))) return;
      const int y = Vlm().CurYear - a;
      // Without this the next age would be looked up in the previous birth year's files.
      records.reset();
      std::string index;
      if (!ReadStoreFileWhole(UmaRaceIndexPath(StrFormat("%2.2d000001", y % 100)), &index))
        continue;
      const int n = static_cast<int>(index.size() / kLocalRaceEntrySize);
      for (int i = 0; i < n; ++i) {
        Vlm().SetProgressPosition(((a - AgeLow) * 100 + i * 100 / n) / divisor);
        const auto byte = [&](int b) {
          return static_cast<unsigned char>(
              index[static_cast<size_t>(i * kLocalRaceEntrySize + b)]);
        };
        // Bytes 10, 45 and 67 in the index for 2019 give "19104567". A byte above 99 takes three
        // digits, and the length test below drops that entry.
        const std::string key =
            StrFormat("%2.2d%2.2d%2.2d%2.2d", y % 100, byte(0), byte(1), byte(2));
        if (key.size() != 8) continue;
        UmaIndexEntry e;
        if (Vlm().FindHorseByPedigreeNoStr(key, 0, e) >= 0) continue;
        work.push_back(UmaKeyToKettoNum(key));
        // Loads at 21 numbers: with 50 unregistered horses, two batches of 21 go here and the last
        // 8 after the loop.
        if (work.size() > kLocalBatch && loadWork(a, i, n)) return;
      }
      // The rest must go before the age changes, since `records` covers one birth year.
      if (!work.empty() && loadWork(a, n, n)) return;
    }
    wait.PollWait(SJ(u8"未登録馬名検索中 ..."));
  });
  // Names and trainers from the horses' local runs.
  Vlm().BeginProgress(Count(), 0);
  for (int i = 0; i < Count(); ++i) {
    Vlm().SetProgressPosition(i);
    NameFromLocalRace(Rows[static_cast<size_t>(i)]);
  }
  Vlm().EndProgress();
  Finish();
}

}  // namespace zelq
