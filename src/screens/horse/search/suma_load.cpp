// Loads of the horse search list under its load conditions: the question
// before a load, the read of the horse master files and the filter.
#include <memory>

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_load_match.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

// Master files are read 80 records at a time.
constexpr size_t kSumaBlockRecords = 80;
// A whole number of records, so that each block starts at the start of a record.
constexpr size_t kSumaBlockBytes = kSumaBlockRecords * uma::kRecordSize;

// Part 1 holds colts and geldings, part 2 fillies.
constexpr int kSumaColtPart = 1, kSumaFillyPart = 2;

// Fills `to` with up to n bytes, fewer only at the end of the file.
bool SumaReadBlock(SequentialFile& file, char* to, size_t n, size_t* got) {
  *got = 0;
  // One read may give less than was asked for, so reading goes on until the block is full. A piece
  // of 0 bytes is the end of the file and still counts as success; only a failed read gives false.
  while (*got < n) {
    size_t piece = 0;
    if (!file.ReadInto(to + *got, n - *got, &piece).ok()) return false;
    if (piece == 0) break;
    *got += piece;
  }
  return true;
}

}  // namespace

void SumaList::ResetLoadConditions() {
  const TVLM& v = Vlm();
  // The qualifier is needed: inside the class the member of the same name hides the free function.
  zelq::ResetLoadConditions(LoadCond, v, v.SearchAgeMin, v.SearchAgeMax);
}

void SumaList::SetMenuPreset(SumaPreset p) {
  const TVLM& v = Vlm();
  StartMode = 99;
  // Must come before the preset, which sets only some of the fields and would otherwise mix with
  // the conditions of an earlier search.
  ResetLoadConditions();
  ApplyMenuPreset(LoadCond, p, v.CurYear, v.TodayMonth, v.SearchAgeMin, v.SearchAgeMax);
}

// True means the load may go on. An additional load keeps the list and is refused when it is full.
// A new load clears the list, but only after a yes, so a refusal leaves it untouched.
bool SumaList::ConfirmNewLoad(bool additional) {
  Messenger& m = Vlm().messenger();
  if (additional) {
    if (count() >= MaxHorses) {
      m.Show(SJ(u8"これ以上データを追加できません"));
      return false;
    }
    return Horses.empty() ||
           m.Ask(SJ(u8" 現在選択されているデータに追加されますが、よろしいでしょうか？  ")) == Answer::kYes;
  }
  if (Horses.empty()) return true;
  if (m.Ask(SJ(u8" 現在選択されているデータがリストから削除されますが、よろしいでしょうか？  ")) != Answer::kYes) {
    return false;
  }
  ClearList();
  CountMarks();
  return true;
}

bool SumaList::MatchLoadConditions(std::string_view record) const {
  // Builds a matcher for each call. ReadHorses makes one and uses it for all records.
  return SumaLoadMatcher(LoadCond).Match(record);
}

bool SumaList::MatchSaleCondition(std::string_view umaKey) const {
  return zelq::MatchSaleCondition(LoadCond, umaKey);
}

std::string SumaList::ReadProgressText(int age, int part, int done, int total, int listed) {
  return StrFormat("%2d", age) + SJ(u8"歳") + std::string(SexName(static_cast<uint8_t>(part))) +
         StrFormat(SJ(u8"馬 読込中 %5d/%5d 計 %3d頭").c_str(), done, total, listed);
}

// Goes through one file per birth year and part, and adds the records that match. It ends early
// when the list is full or the poll asks to stop, and the horses added by then stay.
std::string SumaList::ReadHorses(const SumaWaitPoll& poll) {
  TVLM& v = Vlm();
  FileSystem& files = v.files();
  const SumaLoadMatcher matcher(LoadCond);
  const uint8_t sexes = LoadCond.Sexes;
  std::vector<int> parts;
  // Colts and geldings share a part, so either bit brings it in, and it is read only once when
  // both are set.
  if ((sexes & (kSumaSexColt | kSumaSexGelding)) != 0) parts.push_back(kSumaColtPart);
  if ((sexes & kSumaSexFilly) != 0) parts.push_back(kSumaFillyPart);
  std::string block(kSumaBlockBytes, '\0');
  bool stopped = false;
  // Runs from the youngest to the oldest: with 2024 and ages 2 to 4 it reads 2022, 2021 and 2020.
  // When the list fills up, the older years are the ones left out.
  for (int year = v.CurYear - LoadCond.AgeLow; year >= v.CurYear - LoadCond.AgeHigh; --year) {
    if (count() >= MaxHorses || stopped) break;
    for (const int part : parts) {
      if (count() >= MaxHorses || stopped) break;
      const std::filesystem::path path = SjisToPath(UmaDataPath(year, part));
      const FileStat stat = files.Stat(path);
      std::unique_ptr<SequentialFile> file;
      // A missing file of a year and part is passed over.
      if (!stat.exists || stat.isFolder || !files.OpenForRead(path, &file).ok()) continue;
      const int total = static_cast<int>((stat.size + 1) / uma::kRecordSize);
      int done = 0;
      for (;;) {
        size_t got = 0;
        if (!SumaReadBlock(*file, block.data(), kSumaBlockBytes, &got)) break;
        const std::string_view bytes(block.data(), got);
        // Asks only for the minimum size, so a last record without its full tail is still read.
        // The record is a view into the block and holds good only until the next read.
        for (size_t at = 0; at + uma::kRecordMinSize <= bytes.size() && count() < MaxHorses;
             at += uma::kRecordSize) {
          const std::string_view record = bytes.substr(at, uma::kRecordMinSize);
          if (matcher.Match(record)) AddHorseRecord(record);
        }
        done += static_cast<int>((got + 2) / uma::kRecordSize);
        // Polled once per block, after its matches were added, so the count shown includes them.
        if (poll && poll(ReadProgressText(v.CurYear - year, part, done, total, count()))) stopped = true;
        // A block that is not full was the last one. If a file ends exactly on a block, one more
        // pass reads 0 bytes and ends here.
        if (got < kSumaBlockBytes || count() >= MaxHorses || stopped) break;
      }
    }
  }
  CountMarks();
  // Names the size of the whole list, so after an additional load the earlier horses are counted
  // too.
  return LoadedText(count());
}

}  // namespace zelq
