#pragma once
// The bulk edits of comments over the horse list: one horse comment for
// every listed horse, one check-horse comment for every listed check horse
// (both through the joining rule), their deletion, and one check date for
// every listed check horse. Rows go in display order. Stores are written
// without their own notices; the comment refresh is broadcast once at the
// end of a run.

#include "foundation/confirm_by_number.h"
#include "screens/horse/search/suma_check_lists.h"
#include "screens/horse/search/suma_list.h"

namespace zelq {

// mmSetAllUmaComClick: the text from the comment editor, the run's answer,
// then every row; a normal end shows the counts. False when nothing ran.
bool SetAllSumaHorseComments(SumaList& list, const SumaBusy& busy = {});
// mmDelAllUmaComClick: the question and the number confirmation, then every
// row's horse comment deleted. False when nothing was deleted.
bool DeleteAllSumaHorseComments(SumaList& list, const RandomSource& random = SystemRandom());

// mmSetAllCheckUmaComClick: as for the horse comments, over the check horses.
bool SetAllSumaCheckComments(SumaList& list, const SumaBusy& busy = {});
// mmDelAllCheckUmaComClick: every listed check horse's comment emptied.
bool DeleteAllSumaCheckComments(SumaList& list, const RandomSource& random = SystemRandom());
// mmSetAllCheckUmaDateClick: the date asked ("yymmdd", today preset); an
// invalid one is said with the text and changes nothing.
bool SetAllSumaCheckDates(SumaList& list);

}  // namespace zelq
