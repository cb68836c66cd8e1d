#pragma once
// The trade-price list's commands without its window: the cell text other
// code reads, the pop-up's captions and visibility, the double click by
// column, the drag rule, the search of unregistered names, the keys handed
// to the horse data search and the age of "世代(年齢)を指定して読み込む".

#include <string>
#include <string_view>

#include "app/open_request_base.h"
#include "screens/extras/trade_prices/seri_list.h"

namespace zelq {

// dgSeriGetEditText: with `asked` "コメント" the comment columns only.
std::string SeriEditText(SeriList& list, int column, int gridRow, std::string_view asked);

// Columns whose cell text a left press drags.
bool SeriDragColumn(int id);

// The pop-up of a row (pmSeriPopup): captions in code page 932 and which
// items show.
struct SeriPopup {
  bool valid = false;
  std::string kettoHyo, umaData, brother, brotherX, doukei, scanNar;
  bool umaDataVisible = false;
  std::string entryCheck, deleteCheck;
  bool deleteCheckVisible = false;
  std::string breeder, sameBreeder;
  bool breederVisible = false;
  std::string trainer;
  bool trainerVisible = false;
  std::string copy, copyText;
  bool copyVisible = false;
};
SeriPopup SeriPopupOf(SeriList& list, int column, int gridRow);

// The pop-up's drill-downs on a grid row, each through the screen registry
// with `ctx` (the list's history node as parent).
void SeriOpenPedigree(SeriList& list, int gridRow, const OpenContext& ctx);
void SeriOpenUmaData(SeriList& list, int gridRow, const OpenContext& ctx);
void SeriOpenBrothers(SeriList& list, int gridRow, bool unregistered, const OpenContext& ctx);
void SeriOpenDamLine(SeriList& list, int gridRow, const OpenContext& ctx);
void SeriOpenSameBreeder(SeriList& list, int gridRow, const OpenContext& ctx);
void SeriOpenBreeder(SeriList& list, int gridRow, const OpenContext& ctx);
void SeriOpenTrainer(SeriList& list, int gridRow, const OpenContext& ctx);
// The stored HS line of the trade under the dump's title; empty when none.
std::string SeriRawRecord(SeriList& list, int gridRow, std::string* title);

// dgSeriDblClick on the cell: true when the grid is to be repainted.
bool SeriDoubleClick(SeriList& list, int column, int gridRow, const OpenContext& ctx);

// spbScanSankuNameClick: names of horses known only from offspring records,
// from their newest local race or their name meaning. Stoppable; the names
// found stay. The number named.
int SeriScanSankuNames(SeriList& list);

// The 8-character keys of the shown rows in shown order (mmSumaClick).
std::string SeriShownKeys(const SeriList& list);

// The age typed in "年齢の指定" (0 when it is no number).
int SeriLoadAge(std::string_view typed);

}  // namespace zelq
