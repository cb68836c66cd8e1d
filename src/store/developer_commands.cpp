/*
 * Runs store commands that ask the user for years or show store data as text. Both range rebuilds
 * go through AskBirthYears, which turns a range of ages into birth years, and start only when it
 * returns true. The two dumps fetch their lines from the store and hand them to the data dump
 * window.
 */
#include "store/developer_commands.h"

#include "foundation/common_dialogs.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "store/store_state.h"

namespace zelq {
namespace {

// The oldest birth year the age ranges reach.
constexpr int kFirstAgeYear = 1970;

// Asks for a range of ages under the title; the birth years of the chosen
// ages (first <= last). False when cancelled.
bool AskBirthYears(std::string_view title, int* firstYear, int* lastYear) {
  const int year = Store().CurYear;
  // Ages count back from CurYear, so the highest age gives the first year. With CurYear 2024 the
  // preset is 0 to 54, and ages 2 to 5 give the birth years 2019 to 2022.
  int low = 0, high = year - kFirstAgeYear;
  if (!InputRangeEx(low, high, 0, year - kFirstAgeYear, 0, "%1d", title, SJ(u8"歳"), 1, 0, 0)) {
    return false;
  }
  *firstYear = year - high;
  *lastYear = year - low;
  return true;
}

}  // namespace

void UpdateUmaIndexCommand(bool childrenOpen) {
  if (!childrenOpen) Store().OfferUmaIndexRebuild();
}

void DumpItemSizeListCommand() {
  ShowDataDump(JoinTextLines(Store().ColWidthList.items), SJ(u8"項目表示幅リスト"));
}

std::string PosSizeText(int left, int top, int width, int height) {
  return StrFormat("[ X:%1d Y:%1d ] %1d x %1d", left, top, width, height);
}

void DumpCalendarCommand() {
  // The same string presets the dialog and receives the typed year.
  std::string text = StrFormat("%4.4d", Store().CurYear);
  if (!Dialogs().InputText(SJ(u8"年指定"), SJ(u8"年を指定してください。"), &text)) return;
  const int year = StrToIntZ(text);
  const std::string lines = Store().DumpCalendarYear(year);
  if (lines.empty()) return;
  ShowDataDump(lines, SJ(u8"カレンダーテーブル [") + StrFormat("%d", year) + SJ(u8"年]"));
}

void RestructSankuIndexCommand() {
  int first = 0, last = 0;
  // On a cancel both years stay 0, so the rebuild has to remain inside this branch.
  if (AskBirthYears(SJ(u8"産駒データインデックスの再構築 対象世代の指定"), &first, &last)) {
    Store().RebuildSankuIndex(first, last);
  }
}

void RestructUmaRaceIndexCommand(bool childrenOpen) {
  int first = 0, last = 0;
  // childrenOpen is tested first, so the age dialog does not appear while child windows are open.
  if (!childrenOpen && AskBirthYears(SJ(u8"馬毎レース情報の再構築 対象世代の指定"), &first, &last)) {
    Store().RebuildUmaRaceIndex(first, last);
  }
}

}  // namespace zelq
