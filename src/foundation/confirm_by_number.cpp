/*
 * Makes the user retype a random number before a bulk operation may run. ConfirmByNumber passes at
 * once while the option is off; otherwise it draws from the given source, asks through the
 * installed dialogs and compares the typed text with the shown one. With no dialogs installed the
 * question counts as cancelled, so the operation is refused.
 */
#include "foundation/confirm_by_number.h"

#include <random>
#include <string>

#include "foundation/common_dialogs.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

constexpr int kStrictConfirmFlag = 95;

}  // namespace

RandomSource SystemRandom() {
  return [](int n) {
    // One engine serves every source this function returns.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
  };
}

bool ConfirmByNumber(std::string_view operation, const RandomSource& random) {
  if (!Shared().MainWindow.WindowFlag.IsOn(kStrictConfirmFlag)) return true;
  int number = random(9998) + 1;
  for (int again = 0; again < 2 && number < 100; ++again) number = random(9998) + 1;
  const std::string shown = StrFormat("%4.4d", number);
  const std::string op = operation.empty() ? SJ(u8"個人データ等の一括削除") : std::string(operation);
  const std::string prompt =
      op + SJ(u8" を実行しようとしています．") + "\r\n\r\n" +
      SJ(u8"実行する場合には、確認のために以下の【】内の４桁の数字を入力して下さい") + "\r\n\r\n" +
      SJ(u8"　　　【 ") + shown + SJ(u8" 】 (半角数字で入力して下さい)");
  std::string answer;
  Messenger& m = Shared().messenger();
  if (!Dialogs().InputText(SJ(u8"処理実行の再確認"), prompt, &answer) ||
      TrimView(answer).empty()) {
    m.Show(SJ(u8"処理の実行を中止しました"));
    return false;
  }
  // Compared as text, so leading zeros count: for 0042 the answer 42 is refused.
  if (answer != shown) {
    m.Show(SJ(u8"入力内容が正しくありません") + "\r\n\r\n" + SJ(u8"　指定内容【") + shown +
           SJ(u8"】") + "\r\n" + SJ(u8"　入力内容【") + answer + SJ(u8"】") + "\r\n\r\n" +
           SJ(u8"処理を行いたい場合には、再度実行して下さい"));
    return false;
  }
  return true;
}

}  // namespace zelq
