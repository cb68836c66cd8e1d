#include "store/run_of_runner_id.h"

#include "foundation/code_chars.h"
#include "foundation/record_fields.h"

namespace zelq {

OS_UD MakeRunOfRunnerId(std::string_view id) {
  OS_UD run;
  run.OSJyoCD = FieldView(id, 8, 2);
  run.OSYear = FieldView(id, 2, 2);
  run.OSKai = NumStrToCodeChar(FieldView(id, 10, 2));
  run.OSNichi = NumStrToCodeChar(FieldView(id, 12, 2));
  run.OSRaceNum = FieldView(id, 14, 2);
  run.OSUmaban = FieldView(id, 16, 2);
  run.OSMonth = FieldView(id, 4, 2);
  run.OSDay = FieldView(id, 6, 2);
  run.OSStatus = kRunNotLoaded;
  return run;
}

}  // namespace zelq
