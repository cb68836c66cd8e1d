#pragma once
// The work data of the horse list (items 65 "ワークデータ" and 69 "ワークS"): a
// free text per listed horse that lives only in the list. This part fills it
// from a source (mmCopyToWorkClick): the horse's comments or check type, a
// typed text, a column of the list, the row numbers, pedigree names, or the
// lines of a file or of the clipboard through the work list (lines of an
// 8-character horse key followed directly by a value). Rows go in display
// order. Questions go to the running state's messenger and dialogs; nothing
// is announced to other screens, the work data being this window's own.

#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_check_lists.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_list_output.h"

namespace zelq {

// Sources of the transfer (the menu item's tag; plus 100 for marked horses).
enum SumaWorkSource {
  kSumaSrcHorseComment = 0,
  kSumaSrcCheckComment = 1,
  kSumaSrcTrainerComment = 2,
  kSumaSrcNameMeaning = 3,
  kSumaSrcCheckType = 4,
  kSumaSrcText = 5,
  kSumaSrcColumn = 6,
  kSumaSrcRowNumber = 7,
  kSumaSrcSireSire = 8,
  kSumaSrcFile = 9,
  kSumaSrcClipboard = 10,
  kSumaSrcClipboardTab = 11,
  kSumaSrcSireDamSire = 12,
};
inline constexpr int kSumaWorkMarkedTag = 100;
// The sources in the order of their menu.
inline constexpr int kSumaWorkSources[] = {0, 1, 2, 3, 4, 8, 12, 5, 6, 7, 9, 10, 11};

// The menu item's caption and the source's name in messages.
std::string SumaWorkSourceCaption(int source);
std::string SumaWorkSourceLabel(int source);

// The row number as source 7 writes it: "%4.4d" for a list of at most 9999
// rows, "%6.6d" up to 999999, else "%8.8d".
std::string SumaRowNumberText(int row, int rows);

// The work list of the lines (sources 6, 9, 10, 11; 11 splits at tabs):
// the first field pair (f, f + 1), f from 0 to 3, whose field f names a
// horse and whose field f + 1 is not empty gives the line key + value.
// Field f names a horse by a katakana name listed in the grid (not for
// source 6), or as a key: "UX" dropped, a 10-character number cut to its
// last 8, then 8 characters that read as a number other than 0.
std::vector<std::string> BuildSumaWorkList(const SumaList& list, const std::vector<std::string>& lines,
                                           int source);

// Source 6: one line per grid row of the list writer's work column (kind
// 89) of `column`, collected in memory. Item 35 gives its race count alone.
std::vector<std::string> SumaColumnLines(SumaList& list, const SumaWriteOptions& options, int column);

// What the window hands to a transfer: its writer options and the cursor
// column (source 6).
struct SumaWorkContext {
  SumaWriteOptions write;
  int column = 0;
};

// mmCopyToWorkClick: the work list built (sources 6, 9, 10, 11, kept in
// list.WorkList), the question (source 5 the text), the run's answer, then
// every grid row (only marked horses for tags from 100) joined into its work
// data. False when nothing was done (a cancel, no lines, no valid data).
bool CopyToSumaWork(SumaList& list, int tag, const SumaWorkContext& context, const SumaBusy& busy = {});

}  // namespace zelq
