#pragma once
// The second confirmation of bulk deletions and similar operations: the user
// types a four-digit number that the question shows.

#include <functional>
#include <string_view>

namespace zelq {

// A random integer 0 .. n - 1.
using RandomSource = std::function<int(int n)>;
// Seeded from the system on first use.
RandomSource SystemRandom();

// With the option "個人データの一括削除等の実行時に、確認の操作を強化する"
// (character 95 of WindowFlag, section MAIN_WINDOW) off: true at once.
// Otherwise a number 1..9998 is drawn (drawn again, at most twice, while it
// is below 100), shown as "%4.4d" in the input box "処理実行の再確認" about
// the operation (default "個人データ等の一括削除"), and the answer must equal
// it as typed. A cancelled or blank answer shows "処理の実行を中止しました",
// a wrong one the number and the answer; both give false.
bool ConfirmByNumber(std::string_view operation = {}, const RandomSource& random = SystemRandom());

}  // namespace zelq
