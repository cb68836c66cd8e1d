// The searches of the sibling search (bro_list.h): the three steps that fill
// the slots of one birth year, the age loop over them, the buttons' states,
// the clearing and the lazy filling of the slots' names.
#include <algorithm>
#include <unordered_map>

#include "app/tvlm.h"
#include "foundation/data_paths.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/kana_match.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/siblings/bro_list.h"
#include "store/keyed_record_file.h"
#include "store/sanku_files.h"
#include "store/uma_files.h"
#include "store/uma_store_part.h"

namespace zelq {

namespace {

// Finds the foals of the rows' dams, one birth year at a time, and puts them into the row's slot
// for that year. RunAgeLoop takes an age through the steps: index or master files first, then the
// offspring files, then the names, and its state rises by one when a step finishes. The scans
// share BroReadBlocks for the files and BroRowsBy to get from a breeding number to the rows. The
// order matters, because the offspring step fills just the slots left empty and the name step
// handles just the slots marked by it. FillSlotNames fetches sire, owner and breeder names later,
// on demand.
constexpr size_t kBroIndexBlock = 320000;   // 5000 index entries
constexpr size_t kBroMasterBlock = 788500;  // 500 master records
constexpr size_t kBroSankuBlock = 364544;   // 2048 offspring records
// A block has to be a whole multiple of its record size, such as 788500 = 500 * 1577, because
// BroReadBlocks starts every block at a multiple of the block size and would otherwise cut records
// in the wrong place.
constexpr size_t kBroMasterRecord = uma::kRecordSize;
constexpr size_t kBroSankuRecord = kSkRecordSize;
// Positions in a record's list of ancestors, used for the numbers and the names alike; position 0
// is the sire.
constexpr int kBroAncestorDam = 1;
constexpr int kBroAncestorDamSire = 4;
constexpr int kBroAncestorDamDam = 5;

// A breeding number of the index: four bytes of two decimal digits each.
int BroIndexNumber(std::string_view entry, size_t at) {
  // The bytes 11, 20, 3, 45 grow through 11, 1120 and 112003 to 11200345. The caller must have
  // checked that four bytes follow `at`.
  int v = 0;
  for (size_t i = 0; i < 4; ++i) v = v * 100 + static_cast<uint8_t>(entry[at + i]);
  return v;
}

// The birth years of the mares met in one step, each looked up once.
class BroMareYears {
 public:
  // Gives 0 for a missing number or a mare without an HN record. That 0 is remembered too, so a
  // failed lookup is not repeated, and it matches no row, since the rows compared with it have a
  // dam birth year above 0.
  int Of(int number) {
    if (number <= 0) return 0;
    const auto it = years_.find(number);
    if (it != years_.end()) return it->second;
    const std::string hn = Vlm().GetHanshokuRecord(number, 2);
    const int year = hn.starts_with("HN") ? jv::HnView(hn).Int(jv::Hn::BirthYear) : 0;
    years_.emplace(number, year);
    return year;
  }

 private:
  std::unordered_map<int, int> years_;
};

// The rows by one of their breeding numbers, so that a record finds its
// rows at once instead of being compared with every row. A row whose number
// is learnt during a step is added then.
class BroRowsBy {
 public:
  template <typename NumberOf>
  BroRowsBy(const std::vector<TBrotherListTable>& rows, NumberOf numberOf) {
    // Positions are stored, not rows, so the vector must keep its order and length for as long as
    // this table is used.
    for (size_t i = 0; i < rows.size(); ++i) Add(numberOf(rows[i]), static_cast<int>(i));
  }
  // Zero means the number is unknown. Were it entered, a record without a number would hit all
  // rows without one.
  void Add(int number, int row) {
    if (number != 0) rows_[number].push_back(row);
  }
  // The rows of a number, by value: a row added while they are worked on is
  // not met twice for one record.
  std::vector<int> Of(int number) const {
    if (number == 0) return {};
    const auto it = rows_.find(number);
    return it == rows_.end() ? std::vector<int>{} : it->second;
  }
  bool Has(int number) const { return number != 0 && rows_.contains(number); }

 private:
  std::unordered_map<int, std::vector<int>> rows_;
};

// The row's second dam counts only when the dam's birth year is known, because the extended search
// accepts a foal of that second dam's daughter only if the daughter was born in the same year as
// the row's dam.
int BroSecondDamOf(const TBrotherListTable& row) {
  return row.damBirthYear > 0 ? row.horse.UXKtM2Code : 0;
}

// With 2024 as the current year, foals of 2022 go to slot 0 and foals of 2012 to slot 10. A later
// birth year gives a negative slot, so callers check the range before use.
int BroSlotOf(int birthYear) { return Vlm().CurYear - birthYear - 2; }

std::string BroWaitText(int age, int part, int read, int total, int found) {
  return StrFormat("%2d", age) + std::string(SexName(static_cast<uint8_t>(part))) +
         StrFormat(SJ(u8"馬 読込中 %5d/%5d 計 %3d頭").c_str(), read, total, found);
}

// One data file of a birth year read in blocks of whole records; a missing
// file is skipped. `each` gets the block's records; `after` the number of
// records read so far and the file's count, and tells whether to go on.
template <typename Each, typename After>
void BroReadBlocks(const std::string& name, size_t block, size_t record, Each each, After after) {
  std::string bytes;
  // The file is loaded whole; the blocks only set how often `each` and `after` are called, and
  // with that how often a stop can be noticed.
  if (!ReadStoreFileWhole(name, &bytes)) return;
  const int total = static_cast<int>((bytes.size() + 1) / record);
  for (size_t at = 0; at < bytes.size(); at += block) {
    const size_t end = std::min(bytes.size(), at + block);
    std::vector<std::string_view> records;
    // The last record of a file may come without its line end.
    for (size_t r = at; r < end && end - r >= record - 2; r += record) {
      // The views point into `bytes` and end with this call, so `each` must copy what it wants to
      // keep.
      records.emplace_back(bytes.data() + r, std::min(record, end - r));
    }
    each(records);
    // Returning false ends this file only; the caller's loop still goes on to the other part.
    if (!after(static_cast<int>(end / record), total)) return;
  }
}

}  // namespace

bool ExtendedSiblingSearch() { return Vlm().DenmaMain.WindowFlag.IsOn(67); }
void SetExtendedSiblingSearch(bool on) { Vlm().DenmaMain.WindowFlag.SetOn(67, on); }

// An age outside the table reads as 0, the same as an age not searched yet.
uint8_t BroList::StateOfAge(int age) const {
  if (age < kBroLowestAge || age > kBroHighestAge) return 0;
  return AgeState[static_cast<size_t>(age - kBroLowestAge)];
}

// Fills the slot from the two index files of the year. A foal of the row's own dam is written
// without looking at the slot, so it replaces an extended match from an earlier block; an extended
// match takes an empty slot only.
bool BroList::ScanIndexYear(int birthYear, const BroWaitPoll& poll) {
  const int k = BroSlotOf(birthYear);
  // A year without a slot counts as done, so the age loop moves on instead of stopping.
  if (k < 0 || k >= kBroSlots) return true;
  const bool extended = ExtendedSiblingSearch();
  const BroRowsBy byDam(Rows, [](const TBrotherListTable& row) { return row.DamNo(); });
  const BroRowsBy bySecondDam(Rows, BroSecondDamOf);
  BroMareYears mares;
  int found = 0;
  bool stop = false;
  for (int part = 1; part <= 2; ++part) {
    auto each = [&](const std::vector<std::string_view>& entries) {
      for (const std::string_view entry : entries) {
        // The last entry may arrive up to two bytes short, and the fields are read at fixed
        // offsets, so an incomplete one is passed over.
        if (entry.size() < static_cast<size_t>(uma::kEntrySize)) continue;
        const int dam = BroIndexNumber(entry, uma::kUdDam);
        for (const int r : byDam.Of(dam)) {
          TBrotherListTable& row = Row(r);
          UmaIndexEntry e;
          if (!UmaStorePart::SetUmaEntryFromIndex(e, entry, part, birthYear)) continue;
          row.slots[static_cast<size_t>(k)] = e;
          ++found;
        }
      }
      // The extended pass comes after the whole block was matched by dam, so that direct foals of
      // the block have taken their slots first.
      if (!extended) return;
      for (const std::string_view entry : entries) {
        if (entry.size() < static_cast<size_t>(uma::kEntrySize)) continue;
        for (const int r : bySecondDam.Of(BroIndexNumber(entry, uma::kUdDam2))) {
          TBrotherListTable& row = Row(r);
          if (!row.SlotEmpty(k)) continue;
          // The cheap test for an empty slot stands before this one, which may have to read the
          // mare's record.
          if (mares.Of(BroIndexNumber(entry, uma::kUdDam)) != row.damBirthYear) continue;
          UmaIndexEntry e;
          if (!UmaStorePart::SetUmaEntryFromIndex(e, entry, part, birthYear)) continue;
          row.slots[static_cast<size_t>(k)] = e;
          ++found;
        }
      }
    };
    // This step reads both files to the end and only then reports a stop.
    auto after = [&](int read, int total) {
      if (poll && poll(BroWaitText(Vlm().CurYear - birthYear, part, read, total, found)))
        stop = true;
      return true;
    };
    BroReadBlocks(UmaIndexPath(birthYear, part), kBroIndexBlock, uma::kEntrySize, each, after);
  }
  // False leaves the age in its old state, so the next run of the step reads the year again. The
  // slots filled so far stay.
  return !stop;
}

// Fills slot k from a UM record and completes the row's knowledge of its dam. `takeDamName` is
// true for a foal of the row's own dam; an extended match passes false, so that the other mare's
// name and dam number do not replace or complete the row's.
void BroList::SetSlotFromMaster(TBrotherListTable& row, int k, std::string_view um,
                                bool takeDamName) {
  const jv::UmView u(um);
  const size_t s = static_cast<size_t>(k);
  UmaIndexEntry& slot = row.slots[s];
  const int dam = u.Int(jv::Um::Ketto3HansyokuNum, kBroAncestorDam);
  // The century is dropped from the ten-digit number: 2021104567 becomes 21104567. SlotDisplayName
  // relies on the two year digits standing first.
  slot.UXCode = u[jv::Um::KettoNum].substr(2, 8);
  slot.UXName = LeftBytes(ZenkakuFieldText(u[jv::Um::Bamei], 36), 18);
  slot.UXSex = static_cast<uint8_t>(u.Int(jv::Um::SexCD));
  slot.UXKeiro = static_cast<uint8_t>(u.Int(jv::Um::KeiroCD));
  slot.UXChokCode = u.Int(jv::Um::ChokyosiCode);
  slot.UXKtM1Code = dam;
  slot.UXKtM2Code = u.Int(jv::Um::Ketto3HansyokuNum, kBroAncestorDamDam);
  // The first seven of nine digits: 10,000 yen.
  slot.UXHonsho = static_cast<int32_t>(StrToIntZ(u[jv::Um::RuikeiHonsyoHeiti].substr(0, 7)));
  // A field of 001234500 is cut to 0012345 and stored as 12345.
  slot.UXShutoku = static_cast<int32_t>(StrToIntZ(u[jv::Um::RuikeiSyutokuHeichi].substr(0, 7)));
  for (int i = 0; i < 3; ++i)
    slot.UXDosu[static_cast<size_t>(i)] = static_cast<uint8_t>(u.Int(jv::Um::ChakuSogo, i));
  // The last three of the six counts are added up: 3, 2, 1, 0, 1, 5 becomes 3-2-1-6.
  slot.UXDosu[3] = static_cast<uint8_t>(u.Int(jv::Um::ChakuSogo, 3) + u.Int(jv::Um::ChakuSogo, 4) +
                                        u.Int(jv::Um::ChakuSogo, 5));
  row.slotSireName[s] = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, 0), 36);
  row.slotOwnerName[s] = ZenkakuNameText(u[jv::Um::BanusiName], 64);
  row.slotBreederName[s] = ZenkakuNameText(u[jv::Um::BreederName], 70);
  // Marks the names as present, so that FillSlotNames does not read the record again.
  row.slotFillState[s] = kBroNamesFromMaster;
  const std::string damName = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, kBroAncestorDam), 36);
  // Without a dam's name the record teaches the row nothing; the slot itself is already complete
  // here.
  if (damName.empty()) return;
  if (takeDamName) row.damName = damName;
  row.damSireName = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, kBroAncestorDamSire), 36);
  // Numbers are filled in only where they are 0, so a known number is not overwritten by a foal's
  // record. The dam's sire's name, in contrast, is written each time.
  if (row.damSireNo == 0) row.damSireNo = u.Int(jv::Um::Ketto3HansyokuNum, kBroAncestorDamSire);
  if (row.horse.UXKtM1Code == 0) row.horse.UXKtM1Code = dam;
  if (takeDamName && row.horse.UXKtM2Code == 0) row.horse.UXKtM2Code = slot.UXKtM2Code;
}

// Does the work of ScanIndexYear with the full master records, which also bring names and can be
// matched by the dam's name. Direct matches again overwrite the slot, extended ones need it empty.
bool BroList::ScanMasterYear(int birthYear, const BroWaitPoll& poll) {
  const int k = BroSlotOf(birthYear);
  if (k < 0 || k >= kBroSlots) return true;
  const bool extended = ExtendedSiblingSearch();
  // A mare without breeding number is matched by the key of her name until
  // her first foal gives her number; the tables follow what a foal teaches.
  BroRowsBy byDam(Rows, [](const TBrotherListTable& row) { return std::max(0, row.DamNo()); });
  BroRowsBy bySecondDam(Rows, BroSecondDamOf);
  std::unordered_map<std::string, std::vector<int>> byName;
  for (int r = 0; r < Count(); ++r) {
    // A row with a negative dam number gets into neither table: the number table clamps it to 0
    // and this one wants exactly 0.
    if (Row(r).DamNo() == 0 && !Row(r).damMatchKey.empty()) byName[Row(r).damMatchKey].push_back(r);
  }
  int found = 0;
  // Filling a slot can teach the row its dam or second dam. The numbers are noted before the call
  // and compared after it, so that a newly learnt one enters the tables and later records of the
  // same files find the row by it.
  auto fill = [&](int r, std::string_view um, bool takeDamName) {
    TBrotherListTable& row = Row(r);
    const int dam = row.DamNo();
    const int secondDam = BroSecondDamOf(row);
    SetSlotFromMaster(row, k, um, takeDamName);
    if (dam == 0 && row.DamNo() > 0) byDam.Add(row.DamNo(), r);
    if (secondDam == 0) bySecondDam.Add(BroSecondDamOf(row), r);
    ++found;
  };
  BroMareYears mares;
  bool stop = false;
  for (int part = 1; part <= 2; ++part) {
    const bool lastBlockOnly = stop;
    auto each = [&](const std::vector<std::string_view>& records) {
      for (const std::string_view um : records) {
        if (!um.starts_with("UM")) continue;
        const jv::UmView u(um);
        // The hits are collected first and worked on afterwards, because `fill` changes the table
        // they come from.
        std::vector<int> hits = byDam.Of(u.Int(jv::Um::Ketto3HansyokuNum, kBroAncestorDam));
        // Building the match key for each record is spared when no row needs the name.
        if (!byName.empty()) {
          const auto named = byName.find(MakeKanaMatchKey(
              ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, kBroAncestorDam), 36), 36));
          if (named != byName.end()) {
            for (const int r : named->second) {
              // The name table keeps a row even after its number was learnt. This test stops such
              // a row from being hit a second time, or by another mare of the same name.
              if (Row(r).DamNo() == 0) hits.push_back(r);
            }
          }
        }
        for (const int r : hits) fill(r, um, true);
      }
      if (!extended) return;
      for (const std::string_view um : records) {
        if (!um.starts_with("UM")) continue;
        const jv::UmView u(um);
        for (const int r : bySecondDam.Of(u.Int(jv::Um::Ketto3HansyokuNum, kBroAncestorDamDam))) {
          const TBrotherListTable& row = Row(r);
          if (!row.SlotEmpty(k)) continue;
          if (mares.Of(u.Int(jv::Um::Ketto3HansyokuNum, kBroAncestorDam)) != row.damBirthYear)
            continue;
          fill(r, um, false);
        }
      }
    };
    // A stop closes this file after the block; the other part is still
    // read for one block before the step reports it.
    auto after = [&](int read, int total) {
      if (poll && poll(BroWaitText(Vlm().CurYear - birthYear, part, read, total, found)))
        stop = true;
      return !stop && !lastBlockOnly;
    };
    BroReadBlocks(UmaDataPath(birthYear, part), kBroMasterBlock, kBroMasterRecord, each, after);
  }
  return !stop;
}

// Fills slot k from an offspring record, which supplies codes but no names here. kBroFromSanku
// marks the slot for FindUnregisteredNames, and the cleared names with state kBroNamesNone let
// FillSlotNames resolve the codes later.
void BroList::SetSlotFromSanku(TBrotherListTable& row, int k, std::string_view sk) {
  const jv::SkView s(sk);
  const size_t i = static_cast<size_t>(k);
  UmaIndexEntry& slot = row.slots[i];
  slot.UXCode = s[jv::Sk::KettoNum].substr(2, 8);
  slot.UXName = "";
  slot.UXSex = static_cast<uint8_t>(s.Int(jv::Sk::SexCD));
  slot.UXKeiro = static_cast<uint8_t>(s.Int(jv::Sk::KeiroCD));
  slot.UXPtr = kBroFromSanku;
  slot.UXKtF1Code = s.Int(jv::Sk::HansyokuNum, 0);
  slot.UXKtM1Code = s.Int(jv::Sk::HansyokuNum, kBroAncestorDam);
  slot.UXBrdrCode = s.Int(jv::Sk::BreederCode);
  row.slotSireName[i].clear();
  row.slotOwnerName[i].clear();
  row.slotBreederName[i].clear();
  row.slotFillState[i] = kBroNamesNone;
}

// Adds foals from the offspring files to slots the earlier step left empty. Both passes test the
// slot, so a horse already found keeps its fuller entry and the first of several matching records
// wins.
bool BroList::ScanSankuYear(int birthYear, const BroWaitPoll& poll) {
  const int k = BroSlotOf(birthYear);
  if (k < 0 || k >= kBroSlots) return true;
  const bool extended = ExtendedSiblingSearch();
  const BroRowsBy byDam(Rows,
                        [](const TBrotherListTable& row) { return std::max(0, row.DamNo()); });
  const BroRowsBy bySecondDam(Rows, BroSecondDamOf);
  BroMareYears mares;
  int found = 0;
  bool stop = false;
  // The path takes a two-digit year: 2021 gives 21 and 2005 gives 05.
  const std::string year = StrFormat("%2.2d", birthYear % 100);
  for (int part = 1; part <= 2; ++part) {
    const bool lastBlockOnly = stop;
    auto each = [&](const std::vector<std::string_view>& records) {
      for (const std::string_view sk : records) {
        for (const int r : byDam.Of(jv::SkView(sk).Int(jv::Sk::HansyokuNum, kBroAncestorDam))) {
          TBrotherListTable& row = Row(r);
          if (!row.SlotEmpty(k)) continue;
          SetSlotFromSanku(row, k, sk);
          ++found;
        }
      }
      if (!extended) return;
      for (const std::string_view sk : records) {
        const jv::SkView s(sk);
        for (const int r : bySecondDam.Of(s.Int(jv::Sk::HansyokuNum, kBroAncestorDamDam))) {
          TBrotherListTable& row = Row(r);
          if (!row.SlotEmpty(k)) continue;
          if (mares.Of(s.Int(jv::Sk::HansyokuNum, kBroAncestorDam)) != row.damBirthYear) continue;
          SetSlotFromSanku(row, k, sk);
          ++found;
        }
      }
    };
    auto after = [&](int read, int total) {
      if (poll && poll(BroWaitText(Vlm().CurYear - birthYear, part, read, total, found)))
        stop = true;
      return !stop && !lastBlockOnly;
    };
    BroReadBlocks(SankuFilePath(year, part, 'D'), kBroSankuBlock, kBroSankuRecord, each, after);
  }
  return !stop;
}

// Names the slots that came from the offspring files. A horse with race keys takes name and
// trainer from the runner record of its first key; one without keys gets its text from
// GetUmaNameMeaning. If the runner record cannot be read, the slot keeps its mark and stays
// nameless.
bool BroList::FindUnregisteredNames(int birthYear) {
  const int k = BroSlotOf(birthYear);
  if (k < 0 || k >= kBroSlots) return true;
  TVLM& v = Vlm();
  // The lower bound of 1 protects the division below when BeginProgress returns 0.
  const int divisor = std::max(1, v.BeginProgress(Count()));
  v.BeginStoppable();
  bool stopped = false;
  for (int i = 0; i < Count(); ++i) {
    v.SetProgressPosition(i / divisor);
    // Lets waiting messages through, so that a stop request can arrive during the loop.
    v.ProcessMessages();
    UmaIndexEntry& slot = Row(i).slots[static_cast<size_t>(k)];
    if (slot.UXPtr == kBroFromSanku && !slot.UXCode.view().empty()) {
      const std::string key = slot.UXCode.str();
      std::string ids;
      v.GetUmaRaceKeys(key, ids);
      if (!ids.empty()) {
        const std::string line =
            v.ReadLocalRaceUma(std::string_view(ids).substr(0, uma::kRunnerIdSize), key);
        if (!line.empty()) {
          const jv::SeView se(line);
          slot.UXName = ZenkakuFieldText(se[jv::Se::Bamei], 18);
          slot.UXChokCode = se.Int(jv::Se::ChokyosiCode);
          // The changed mark takes the slot out of this step, so a run repeated after a stop does
          // not look it up again.
          slot.UXPtr = kBroLocalHorse;
        }
      } else {
        slot.UXName = LeftBytes(v.GetUmaNameMeaning(key, 4, ""), 18);
        slot.UXPtr = kBroUnregistered;
      }
    }
    if (v.StopRequested) {
      stopped = true;
      // Leaves by break, not return, so that the stoppable state and the progress display are both
      // ended below.
      break;
    }
  }
  v.EndStoppable();
  v.EndProgress();
  return !stopped;
}

// Runs one step over the chosen ages whose state equals that step; ages ahead or behind are passed
// over. Returns false as soon as an age is stopped, leaving the later ages untouched.
bool BroList::RunAgeLoop(int step, const BroWaitPoll& poll, const std::function<void()>& afterAge) {
  const int cur = Vlm().CurYear;
  for (int age = std::max(AgeLow, kBroLowestAge); age <= AgeHigh && age <= kBroHighestAge; ++age) {
    uint8_t& state = AgeState[static_cast<size_t>(age - kBroLowestAge)];
    if (state != step) continue;
    bool done = true;
    if (step == kBroStepMaster) {
      // Sibling mode works from the index, the other mode from the master records.
      done = Mode == kBroSibling ? ScanIndexYear(cur - age, poll) : ScanMasterYear(cur - age, poll);
    } else if (step == kBroStepSanku) {
      done = ScanSankuYear(cur - age, poll);
    } else if (step == kBroStepNames) {
      done = FindUnregisteredNames(cur - age);
    }
    // Set before the callback, so that `afterAge` already sees the new state. The callback also
    // runs for a stopped age, whose slots may be partly filled.
    if (done) state = static_cast<uint8_t>(step + 1);
    if (afterAge) afterAge();
    Vlm().ProcessMessages();
    if (!done) return false;
  }
  return true;
}

// A button is on if at least one chosen age waits for its step: states 0, 1 and 3 switch on `read`
// and `sanku` but not `names`.
BroSearchButtons BroList::UpdateSearchButtons() const {
  BroSearchButtons b;
  for (int age = std::max(AgeLow, kBroLowestAge); age <= AgeHigh && age <= kBroHighestAge; ++age) {
    const uint8_t s = StateOfAge(age);
    b.read = b.read || s == 0;
    b.sanku = b.sanku || s == 1;
    b.names = b.names || s == 2;
  }
  return b;
}

// Empties slots and age states together; with the states left standing, RunAgeLoop would pass over
// ages whose slots are now empty. What the rows learnt about their dams is kept.
void BroList::ClearAllData() {
  for (TBrotherListTable& row : Rows) {
    row.slots.fill(UmaIndexEntry{});
    for (int k = 0; k < kBroSlots; ++k) {
      const size_t s = static_cast<size_t>(k);
      row.slotSireName[s].clear();
      row.slotOwnerName[s].clear();
      row.slotBreederName[s].clear();
      row.slotFillState[s] = kBroNamesNone;
    }
  }
  AgeState.fill(0);
}

void BroList::FillSlotNames(int r, int k) {
  if (r < 0 || r >= Count() || k < 0 || k >= kBroSlots) return;
  TBrotherListTable& row = Row(r);
  const size_t s = static_cast<size_t>(k);
  // An empty slot returns without being marked, so its names can still be fetched once a search
  // has filled it.
  if (row.slotFillState[s] != kBroNamesNone || row.SlotEmpty(k)) return;
  const UmaIndexEntry& slot = row.slots[s];
  TVLM& v = Vlm();
  std::string um;
  if (slot.UXPtr >= 0 && v.ReadUmaRecord(slot, um) && um.starts_with("UM")) {
    const jv::UmView u(um);
    row.slotSireName[s] = ZenkakuToHankakuN(u.Text(jv::Um::Ketto3Bamei, 0), 36);
    row.slotOwnerName[s] = ZenkakuNameText(u[jv::Um::BanusiName], 64);
    row.slotBreederName[s] = ZenkakuNameText(u[jv::Um::BreederName], 70);
    row.slotFillState[s] = kBroNamesFromMaster;
    return;
  }
  if (slot.UXKtF1Code > 0) {
    row.slotSireName[s] = ZenkakuToHankakuN(v.GetHanshokuName(slot.UXKtF1Code, 1), 36);
    // A code without a name is shown as its padded number: 1234567 becomes (01234567).
    if (row.slotSireName[s].empty()) row.slotSireName[s] = StrFormat("(%8.8d)", slot.UXKtF1Code);
  }
  if (slot.UXOwnrCode > 0) {
    row.slotOwnerName[s] = ZenkakuNameText(v.GetOwnerName(slot.UXOwnrCode), 70);
    if (row.slotOwnerName[s].empty()) row.slotOwnerName[s] = StrFormat("(%6.6d)", slot.UXOwnrCode);
  }
  if (slot.UXBrdrCode > 0) {
    row.slotBreederName[s] = ZenkakuNameText(v.GetBreederName(slot.UXBrdrCode), 70);
    if (row.slotBreederName[s].empty())
      row.slotBreederName[s] = StrFormat("(%6.6d)", slot.UXBrdrCode);
  }
  // Set even when no code gave a name, so that the lookups are not repeated at each call.
  row.slotFillState[s] = kBroNamesFromCodes;
}

void BroList::FillRowNames(int r) {
  for (int age = std::max(AgeLow, kBroLowestAge); age <= AgeHigh && age <= kBroHighestAge; ++age) {
    // Ages not searched yet are left out.
    if (StateOfAge(age) != 0) FillSlotNames(r, age - kBroLowestAge);
  }
}

}  // namespace zelq
