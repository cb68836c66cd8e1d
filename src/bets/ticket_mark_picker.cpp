/*
 * Turns a mark source and a list entry or typed text into the Shift-JIS mark a ticket gets, and
 * keeps the picker's source and view as single digits in the bets state's WindowFlag.
 */
#include "bets/ticket_mark_picker.h"

#include "bets/bets_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

constexpr int kTicketMarkSourceFlag = 28;
constexpr int kTicketMarkViewFlag = 10;

}  // namespace

std::vector<std::string> TicketMarkSources() {
  return {SJ(u8"初期値"), SJ(u8"馬印１"), SJ(u8"馬印２"), SJ(u8"馬印３")};
}

std::vector<std::string> TicketMarkChoices(int source) {
  const std::string marks = source >= 1 && source <= 3
                                ? GetUmaMarkChars(source)
                                : SJ(u8"消◎○▲△×－★☆注初休逃遅変連※◆◇▼▽？");
  std::vector<std::string> out{SJ(u8"(無し)")};
  // Steps by 2 bytes, as each mark is one double-byte Shift-JIS character; an odd last byte would
  // be dropped, since i + 2 must fit in the size.
  for (size_t i = 0; i + 2 <= marks.size(); i += 2) out.push_back(marks.substr(i, 2));
  return out;
}

std::string PickedTicketMark(int entry, int source, std::string_view typed) {
  if (entry == 0) return std::string(kNoTicketMark);
  if (entry > 0) {
    const std::vector<std::string> choices = TicketMarkChoices(source);
    if (static_cast<size_t>(entry) < choices.size()) return choices[static_cast<size_t>(entry)];
  }
  // Reached for a negative entry and also for one past the list's end, such as entry 23 with the
  // 22 fixed marks.
  return std::string(TrimView(FitBytes(TrimView(typed), 2)));
}

int TicketMarkSource() {
  const int source = Bets().WindowFlag.Digit(kTicketMarkSourceFlag);
  return source <= 3 ? source : 0;
}

void SetTicketMarkSource(int source) {
  Bets().WindowFlag.Set(kTicketMarkSourceFlag, static_cast<char>('0' + (source >= 0 && source <= 3 ? source : 0)));
}

int TicketMarkView() { return Bets().WindowFlag.Digit(kTicketMarkViewFlag) == 1 ? 1 : 0; }

void SetTicketMarkView(int view) { Bets().WindowFlag.SetOn(kTicketMarkViewFlag, view == 1); }

}  // namespace zelq
