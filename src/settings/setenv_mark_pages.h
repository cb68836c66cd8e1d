#pragma once
// The part of pages 10 "馬印", 11 "ﾁｪｯｸ馬" and 12 "ﾚｰｽ印" in the load and the
// apply of "環境設定". The load completes the working copies: the check
// types to their 36 marks, the race-mark colours with "9" (background
// colour 1) to the number of race marks. The apply stores at step 6 the
// three horse-mark palettes, the race marks and their colours; at step 13
// the horse marks' use flags, text colours, list choices and titles, the
// check-type marks and colours and the light-blue check horses; at step 15
// the race-mark sort order. Steps 10 and 11 have compared them before, so
// a changed colour or title sets ChangedDisplay and a changed use flag
// ChangedUmaMarkUse; the race marks alone set no flag.

#include <memory>

namespace zelq {

class SetEnvPageCore;

// [MAIN_WINDOW] WindowFlag characters of horse mark 1-8: in use (0 for mark
// 1, which always is), text colour (0 black, 1 red, 2 blue, 3 green) and the
// lists its menu offers (0 A, 1 B, 2 C, 3 A+B, 4 A+C, 5 B+C, 6 A+B+C).
struct UmaMarkFlagChars {
  int use, colour, lists;
};
// REQUIRES: mark 1 to 8.
UmaMarkFlagChars UmaMarkFlagsOf(int mark);

// WindowFlag character 25: check-horse names on light blue; 53: screens
// sort by race mark in the list's order.
inline constexpr int kCheckUmaColorFlag = 25;
inline constexpr int kSortRaceMarkOrderFlag = 53;

std::unique_ptr<SetEnvPageCore> MakeMarkPagesCore();

}  // namespace zelq
