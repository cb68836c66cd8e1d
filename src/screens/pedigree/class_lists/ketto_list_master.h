#pragma once
// What the class lists show beside the counts, read lazily from the store's
// master records: a sire's birth year and breeding place, an owner's silks
// description, a breeder's address, a trainer's birth date and career, the
// record's dates and names (tab "他データ"), and the placings and prize
// money of owners, breeders and trainers this year and over their career
// ("本年成績", "生涯成績"). Also the owner list's silks work that needs no
// window: the bulk fetch and the walk for equal silks or names.

#include <functional>
#include <string>
#include <string_view>

#include "screens/owners/person_records.h"
#include "screens/pedigree/class_lists/ketto_list.h"

namespace zelq {

// The info text of the row's master record; sets MadeDate, DataKind,
// KanaName, EnglishName and the master-read flag whether or not a record
// was found. The caller keeps the result in InfoText.
std::string ReadMasterInfo(const KettoList& list, TKettoListTable& row);
// The row's results of this year and of its career, and the results-read
// flag; a missing record leaves them at 0.
void ReadResults(const KettoList& list, TKettoListTable& row);
// ReadMasterInfo into InfoText, or ReadResults, unless already read.
void FillMasterData(const KettoList& list, TKettoListTable& row);
void FillResults(const KettoList& list, TKettoListTable& row);

// One results block of an owner (kind 1) or breeder (kind 2) record:
// kThisYearBlock or kTotalBlock.
PersonResultBlock ParseResultBlock(int kind, std::string_view record, int block);

// "重複した勝負服の馬主を検索する" (tag 0: equal silks descriptions, each group
// under "[" + description + "]") and "重複した名前を検索する" (tag 1: equal
// names): the groups as text, empty when there is none or at most one
// displayed row. The tab, the sort and its direction are as before.
std::string ScanDuplicateRows(KettoList& list, int tag);

// "勝負服データの一括取得" over the displayed rows in list order: `fetch`
// (owner code, silks description) answers as DownloadFukuData in its quiet
// level 1; `poll` gets the row's progress text and answers true to stop.
struct OwnerFukuFetch {
  int rows = 0;      // rows passed
  int failures = 0;  // rows without description or picture
  bool stopped = false;
};
OwnerFukuFetch DownloadAllOwnerFuku(KettoList& list,
                                    const std::function<int(int, std::string_view)>& fetch,
                                    const std::function<bool(std::string_view)>& poll);
// " %1d/%1d 件 ダウンロード中... (データ無し : %1d 件)".
std::string OwnerFukuProgressText(int row, int rows, int failures);

}  // namespace zelq
