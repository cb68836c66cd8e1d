/*
 * Checks a typed repair code, downloads the text file it names and shows that file. RunRepairCode
 * drives the steps and leaves at the first one that fails; CheckRepairCode does the arithmetic
 * without touching any state, with today's date passed in.
 */
#include "settings/aurx_repair_code.h"

#include "foundation/common_dialogs.h"
#include "foundation/date_math.h"
#include "foundation/downloads.h"
#include "foundation/input_dialogs.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "foundation/cp932.h"

namespace zelq {
namespace {

constexpr size_t kCodeLength = 8;
constexpr size_t kNumberDigits = 5;
constexpr int kFirstDayYear = 2000;

int Digit(char c) { return c - '0'; }

}  // namespace

RepairCodeCheck CheckRepairCode(std::string_view code, const DateTime& today) {
  // The length is in bytes, so eight full-width digits, two bytes each in code page 932, fail
  // here.
  if (code.size() != kCodeLength) return RepairCodeCheck::kBadForm;
  for (char c : code) {
    if (c < '0' || c > '9') return RepairCodeCheck::kBadForm;
  }
  int number = 0;
  // The first five digits give at most 99999, which fits an int. Digit relies on the loop above
  // having let through only '0' to '9'.
  for (size_t i = 0; i < kNumberDigits; ++i) number = number * 10 + Digit(code[i]);
  if (number <= 0) return RepairCodeCheck::kBadForm;
  int sum = 0;
  for (size_t i = 0; i + 1 < kCodeLength; ++i) sum += Digit(code[i]) * (i % 2 == 0 ? 3 : 1);
  // "10000014": 1 * 3 + 1 * 3 = 6, and 10 - 6 = 4 matches the last digit. The outer remainder
  // turns 10 into 0 when the sum ends in 0.
  if ((10 - sum % 10) % 10 != Digit(code[kCodeLength - 1])) return RepairCodeCheck::kBadCheckDigit;
  const int64_t day = CivilToDays(today.year, today.month, today.day) -
                      CivilToDays(kFirstDayYear, 1, 1) + 1;
  // The last day itself still counts: number 366 is valid on 2000-12-31, day 366, and expired the
  // day after.
  if (day > number) return RepairCodeCheck::kExpired;
  return RepairCodeCheck::kValid;
}

std::string RepairCodeMessage(RepairCodeCheck check) {
  switch (check) {
    case RepairCodeCheck::kBadForm:
      return SJ(u8"このコードは無効です(C)");
    case RepairCodeCheck::kBadCheckDigit:
      return SJ(u8"このコードは無効です(S)");
    case RepairCodeCheck::kExpired:
      return SJ(u8"このコードは期限切れです");
    case RepairCodeCheck::kValid:
      break;
  }
  return {};
}

std::string RepairFileName(std::string_view code) { return std::string(code) + ".TXT"; }

void RunRepairCode(std::string_view server) {
  SharedState& v = Shared();
  std::string answer;
  if (!Dialogs().InputText(SJ(u8"修正コード入力"), SJ(u8"発行された修正コードを入力して下さい"), &answer)) {
    return;
  }
  const std::string code(TrimView(answer));
  if (code.empty()) return;
  const RepairCodeCheck check = CheckRepairCode(code, v.clock().Now());
  if (check != RepairCodeCheck::kValid) {
    v.messenger().Show(RepairCodeMessage(check), MessageKind::kWarning);
    return;
  }
  if (v.DeveloperMode) v.messenger().Show(v.ProgramDir + "\r\n" + code);
  const std::string name = RepairFileName(code);
  // Folder and name are joined without a separator, so ProgramDir has to end with one, as `server`
  // does.
  const std::string file = v.ProgramDir + name;
  // The address test comes first, so without an HTTP address no download is tried and the same
  // warning appears.
  if (!IsHttpAddress(server) ||
      !DownloadToFile(std::string(server) + name, file, false)) {
    v.messenger().Show(SJ(u8"修復ファイルを取得できませんでした") + "\r\n" + std::string(server) + name,
                       MessageKind::kWarning);
    return;
  }
  std::string text;
  ReadWholeFile(v.files(), SjisToPath(file), &text);
  // Shown for the user to read and pass on; never run.
  ShowDataDump(text, name);
}

}  // namespace zelq
