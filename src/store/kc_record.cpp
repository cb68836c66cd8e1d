/*
 * Builds the blank record that lookups and index loading start from.
 */
#include "store/kc_record.h"

namespace zelq {

KCRecord InitKCRecord(int32_t code) {
  KCRecord r;
  r.KCCode = code;
  if (code > 0) r.KCName = "--------";
  r.KCBirthDate = "00000000";
  r.KCRecNo = -1;
  return r;
}

}  // namespace zelq
