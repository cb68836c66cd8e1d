/*
 * Fills class-list rows from the stored master records and runs two commands that need this data,
 * the duplicate scan and the silks download. FillMasterData and FillResults read a row once,
 * guarded by the flags kRowMasterRead and kRowResultsRead, while ReadMasterInfo and ReadResults
 * read whenever they are called. A missing record sets the flag too, so the store is not asked
 * again while the flag stands. ReadMasterInfo writes dates and names into the row but returns the
 * info text, which FillMasterData stores in InfoText.
 */
#include "screens/pedigree/class_lists/ketto_list_master.h"

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/date_texts.h"
#include "foundation/folder_ops.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "intake/jv_features.h"
#include "screens/pedigree/class_lists/ketto_list_cells.h"
#include "store/kc_master_record.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_names.h"

namespace zelq {
namespace {

constexpr size_t kMasterSilksBytes = 60;
constexpr size_t kMasterAddressBytes = 20;
// A sire without birth year keeps the place where the year would stand.
constexpr size_t kMasterNoYearBlanks = 14;
// The prize fields count 100 yen; their first eight digits are 10,000 yen.
constexpr int kMasterPrizeManDigits = 8;

std::string MasterTrim(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string SireInfo(const KettoList& list, TKettoListTable& row) {
  const std::string record = Vlm().GetHanshokuRecord(row.RowKey, 1);
  // Without a record the row's date, data kind and English name keep what they had.
  if (record.empty()) return std::string(kMasterNoYearBlanks, ' ');
  const jv::HnView hn(record);
  const int y = hn.Int(jv::Hn::BirthYear);
  // The age is the plain difference of calendar years: born 2005 with CurrentYear 2024 gives 19,
  // whatever the month.
  std::string info = y > 0 ? StrFormat("%4.4d", y) + SJ(u8"年 (") +
                                 StrFormat("%2d", list.CurrentYear - y) + SJ(u8"歳)  ")
                           : std::string(kMasterNoYearBlanks, ' ');
  info += MasterTrim(hn[jv::Hn::SanchiName]);
  row.MadeDate = std::string(hn[jv::Hn::MakeDate]);
  row.DataKind = std::string(hn[jv::Hn::DataKubun]);
  row.EnglishName = MasterTrim(hn[jv::Hn::BameiEng]);
  return info;
}

// Owners and breeders: the same fields at their own places.
template <class Kind>
std::string PersonInfo(TKettoListTable& row, std::string_view record, const jv::Field<Kind>& info,
                       size_t infoBytes, const jv::Field<Kind>& kana,
                       const jv::Field<Kind>& english, const jv::Field<Kind>& made,
                       const jv::Field<Kind>& dataKind) {
  // The Kind parameter ties the fields to their record layout, so an owner field cannot be used on
  // a breeder record by mistake.
  const jv::RecordView<Kind> view(record);
  row.MadeDate = std::string(view[made]);
  row.DataKind = std::string(view[dataKind]);
  row.KanaName = MasterTrim(view[kana]);
  // The fallback needs RowName, which ReadMasterInfo fills before it comes here.
  if (row.KanaName.empty()) row.KanaName = row.RowName;
  row.EnglishName = MasterTrim(view[english]);
  return StripSpaces(view[info], infoBytes);
}

std::string TrainerInfo(const KettoList& list, TKettoListTable& row) {
  const std::string text = Vlm().GetChokMasterText(row.RowKey);
  // Text without the "CH" record mark counts as no trainer: the info stays empty and the row's
  // fields are untouched.
  if (!text.starts_with("CH")) return {};
  const KCMasterRecord ch(1, text);
  std::string info = Date8ToJpText(ch.BirthDate()) + " " + PersonAgeParenText(ch.BirthDate(), "");
  // Trainers of local racing and from abroad have no licence year of ours.
  if (ch.AreaCode() != '3' && ch.AreaCode() != '4') {
    const int licence = ch.LicenceYear();
    // The licence year itself counts as the first: licensed in 2010 with CurrentYear 2024 gives
    // the 15th year. A retired trainer gets the year alone.
    info += ch.Retired() ? StrFormat(" / %4d", licence) + SJ(u8"年")
                         : StrFormat(" / %4d", licence) + SJ(u8"年 (") +
                               StrFormat("%2d", list.CurrentYear - licence + 1) + SJ(u8"年目)");
  }
  const jv::ChView view(text);
  row.MadeDate = std::string(ch.MakeDate());
  row.DataKind = std::string(view[jv::Ch::DataKubun]);
  row.EnglishName = MasterTrim(ch.RomanName());
  return info;
}

void PutBlock(const PersonResultBlock& b, std::array<int32_t, 6>& counts, int32_t& prize) {
  counts = b.counts;
  prize = b.prize;
}

// Flat and jump placings added place by place, and their main prizes.
void PutTrainerBlock(std::string_view text, KCMasterRecord::Block block,
                     std::array<int32_t, 6>& counts, int32_t& prize) {
  const KCMasterRecord ch(1, text);
  const KCPlacings flat = ch.Flat(block), jump = ch.Jump(block);
  for (size_t i = 0; i < counts.size(); ++i) counts[i] = flat[i] + jump[i];
  const jv::ChView view(text);
  // Each field is cut before the sum, so remainders below 10,000 yen are dropped separately:
  // 0001234567 in units of 100 yen becomes 12345.
  prize = view.Int(jv::Ch::HonSyokinHeichi.Part(0, kMasterPrizeManDigits), block) +
          view.Int(jv::Ch::HonSyokinSyogai.Part(0, kMasterPrizeManDigits), block);
}

void ClearResults(TKettoListTable& row) {
  row.YearCounts.fill(0);
  row.TotalCounts.fill(0);
  row.YearPrize = 0;
  row.TotalPrize = 0;
}

}  // namespace

// Any kind but breeders is read with the owner layout, so callers must pass one of these two
// kinds, as ReadResults does.
PersonResultBlock ParseResultBlock(int kind, std::string_view record, int block) {
  return kind == kListBreeders ? BreederResultBlock(record, block)
                               : OwnerResultBlock(record, block);
}

std::string ReadMasterInfo(const KettoList& list, TKettoListTable& row) {
  // Must come first, since PersonInfo falls back on RowName when the kana name is blank.
  list.FillName(row);
  std::string info;
  switch (list.ListKind) {
    case kListSires:
      info = SireInfo(list, row);
      break;
    case kListOwners: {
      const std::string record = Vlm().GetOwnerRecord(row.RowKey);
      if (!record.empty()) {
        info = PersonInfo<jv::BnKind>(row, record, jv::Bn::Fukusyoku, kMasterSilksBytes,
                                      jv::Bn::BanusiNameKana, jv::Bn::BanusiNameEng,
                                      jv::Bn::MakeDate, jv::Bn::DataKubun);
      }
      break;
    }
    case kListBreeders: {
      const std::string record = Vlm().GetBreederRecord(row.RowKey);
      if (!record.empty()) {
        info = PersonInfo<jv::BrKind>(row, record, jv::Br::Address, kMasterAddressBytes,
                                      jv::Br::BreederNameKana, jv::Br::BreederNameEng,
                                      jv::Br::MakeDate, jv::Br::DataKubun);
      }
      break;
    }
    case kListTrainers:
      info = TrainerInfo(list, row);
      break;
    default:
      break;
  }
  row.RowFlags |= kRowMasterRead;
  return info;
}

void ReadResults(const KettoList& list, TKettoListTable& row) {
  const int kind = list.ListKind;
  if (kind == kListOwners || kind == kListBreeders) {
    const std::string record =
        kind == kListOwners ? Vlm().GetOwnerRecord(row.RowKey) : Vlm().GetBreederRecord(row.RowKey);
    if (!record.empty()) {
      // Clears only once a record is found, so a row without one keeps the results it already had.
      ClearResults(row);
      PutBlock(ParseResultBlock(kind, record, kTotalBlock), row.TotalCounts, row.TotalPrize);
      const PersonResultBlock year = ParseResultBlock(kind, record, kThisYearBlock);
      // The block is dated. If it still holds 2023 while CurrentYear is 2024, it is left out and
      // the year's figures stay at the zeros just set, rather than showing last year's results as
      // this year's.
      if (year.year == list.CurrentYear) PutBlock(year, row.YearCounts, row.YearPrize);
    }
  } else if (kind == kListTrainers) {
    const std::string text = Vlm().GetChokMasterText(row.RowKey);
    if (text.starts_with("CH")) {
      ClearResults(row);
      PutTrainerBlock(text, KCMasterRecord::kCareer, row.TotalCounts, row.TotalPrize);
      // The same year check as for owners and breeders; career totals are taken either way.
      if (KCMasterRecord(1, text).SetYear(KCMasterRecord::kThisYear) == list.CurrentYear) {
        PutTrainerBlock(text, KCMasterRecord::kThisYear, row.YearCounts, row.YearPrize);
      }
    }
  }
  row.RowFlags |= kRowResultsRead;
}

void FillMasterData(const KettoList& list, TKettoListTable& row) {
  if ((row.RowFlags & kRowMasterRead) == 0) row.InfoText = ReadMasterInfo(list, row);
}

void FillResults(const KettoList& list, TKettoListTable& row) {
  if ((row.RowFlags & kRowResultsRead) == 0) ReadResults(list, row);
}

// Sorts the rows so that equal values stand next to each other, then collects each run of equals
// in one pass. Tag 0 compares the info text, other tags the name. The list's tab and sort order
// are borrowed for this and put back at the end. With fewer than two rows there is nothing to
// compare.
std::string ScanDuplicateRows(KettoList& list, int tag) {
  if (list.DisplayCount() <= 1) return {};
  const int tab = list.CurrentTab;
  const int sortColumn = list.SortColumn, sortTab = list.SortTab;
  const bool forward = list.SortForward;
  list.CurrentTab = kKettoTabMaster;
  list.SortColumn = -1;
  if (tag == 1) {
    // Names side by side, whatever their check types.
    CheckNameList& sires = CheckSires();
    // The sires' check list is shared, so its sort option is switched off for this one sort only
    // and restored right after it. With it on, equal names of different types could be sorted
    // apart and missed.
    const bool typed = sires.sortOption();
    sires.set_sort_option(false);
    list.SortRows(1);
    sires.set_sort_option(typed);
  } else {
    list.SortRows(4);
  }
  const int n = list.DisplayCount();
  Shared().BeginProgress(n);
  const auto valueOf = [&](TKettoListTable& row) -> std::string {
    if (tag == 0) {
      FillMasterData(list, row);
      return row.InfoText;
    }
    list.FillName(row);
    return row.RowName;
  };
  const auto line = [&](TKettoListTable& row) {
    list.FillName(row);
    return StrFormat("  %6.6d : ", row.RowKey) + MasterTrim(row.RowName) + "\r\n";
  };
  std::string result;
  int b = 0;
  while (b < n) {
    Shared().SetProgressPosition(b + 1);
    TKettoListTable& first = *list.Displayed(b);
    const std::string value = valueOf(first);
    int next = b + 1;
    // Rows without a value are passed over; otherwise all rows lacking info would be reported as
    // one group of duplicates.
    if (value.empty()) {
      b = next;
      continue;
    }
    std::string followers;
    // For the values A, A, B, the run from row 0 takes row 1 and stops at row 2, which then starts
    // the next run. A run of one leaves followers empty and prints nothing.
    for (; next < n; ++next) {
      TKettoListTable& other = *list.Displayed(next);
      if (valueOf(other) != value) break;
      followers += line(other);
    }
    if (!followers.empty()) {
      if (tag == 0) result += "[" + value + "]\r\n";
      result += line(first) + followers + "\r\n";
    }
    b = next;
  }
  // The saved tab and sort fields must be back in place before Resort, which works from them to
  // bring back the user's order.
  list.CurrentTab = tab;
  list.SortColumn = sortColumn;
  list.SortTab = sortTab;
  list.SortForward = forward;
  list.Resort();
  Shared().EndProgress();
  return result;
}

std::string OwnerFukuProgressText(int row, int rows, int failures) {
  return StrFormat(" %1d/%1d ", row, rows) + SJ(u8"件 ダウンロード中... (データ無し : ") +
         StrFormat("%1d ", failures) + SJ(u8"件)");
}

// Walks the displayed rows in order, handing each owner's key and silks text to `fetch` and a
// progress text to `poll`, which ends the run by answering true. The result tells how many rows
// were reached, how many failed, and whether `poll` stopped it.
OwnerFukuFetch DownloadAllOwnerFuku(KettoList& list,
                                    const std::function<int(int, std::string_view)>& fetch,
                                    const std::function<bool(std::string_view)>& poll) {
  OwnerFukuFetch run;
  const int n = list.DisplayCount();
  Shared().BeginProgress(n);
  for (int i = 0; i < n; ++i) {
    Shared().SetProgressPosition(i + 1);
    TKettoListTable& row = *list.Displayed(i);
    FillMasterData(list, row);
    const std::string silks = MasterTrim(row.InfoText);
    run.rows = i + 1;
    bool last = false;
    // An owner without silks text has nothing to request, so it counts as a failure without a call
    // to `fetch`.
    if (silks.empty()) {
      ++run.failures;
    } else {
      const int r = fetch(row.RowKey, silks);
      // A result of -1 fails this owner only, while anything lower ends the run. The folder
      // failure ends it only if the silks folder is really absent.
      if (r < 0) ++run.failures;
      // A silks folder that cannot be made fails every owner alike: its one
      // message is enough, and the run ends here.
      last = r < -1 || (r == kFukuFolderFailed && !FolderExists(FukuDataFolder()));
    }
    // Leaves before `poll` is asked, so `stopped` stays false and the caller can tell a run ended
    // by an error from one that was stopped.
    if (last) break;
    if (poll(OwnerFukuProgressText(i + 1, n, run.failures))) {
      run.stopped = true;
      break;
    }
  }
  Shared().EndProgress();
  return run;
}

}  // namespace zelq
