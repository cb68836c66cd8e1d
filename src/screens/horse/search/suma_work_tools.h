#pragma once
// What the horse list does with its work data besides filling it: copying it
// into the horse comments or the check-horse comments (stored at once, then
// announced to every screen), clearing it, replacing inside it, marking by
// it, and making the displayed order the load order. Rows go in display
// order, except the marking, which goes in list order.

#include <string>

#include "screens/horse/search/suma_check_lists.h"
#include "screens/horse/search/suma_list.h"

namespace zelq {

// mmCopyFromWorkClick: tag 0 into the horse comments, 1 into the
// check-horse comments of the check horses (after a notice that only they
// take one). Every row with work data goes through the joining rule against
// the stored comment; the comment refresh is broadcast once at the end
// whenever the loop ran. False when nothing ran.
bool CopySumaWorkToComments(SumaList& list, int tag, const SumaBusy& busy = {});

// mmClearWorkClick: tag 0 every horse's work data, 1 the marked horses',
// after the question. False when nothing was cleared.
bool ClearSumaWork(SumaList& list, int tag);

// mmReplaceAllClick: the find-and-replace dialog "ワークデータ内一括置換" (the
// find text preset from `findPreset`), then every non-empty work data
// replaced with the main window's search options. A pattern that cannot
// run is said once and ends the run. False when nothing ran.
bool ReplaceSumaWork(SumaList& list, const std::string& findPreset, const SumaBusy& busy = {});

// mmSetNowOrderNoClick: after the question, each horse's load order number
// becomes its grid row.
bool SetSumaLoadOrderToRows(SumaList& list);

// mmMarkNoWorkClick: after the question, marks every horse whose trimmed
// work data is empty (tag 0) or not (tag 1); other marks stay. The marks
// are counted again. False when not asked or declined.
bool MarkSumaByWork(SumaList& list, int tag);

}  // namespace zelq
