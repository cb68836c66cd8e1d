// The race marks of the race-day menu's races: their copies in the rows, the
// mark chooser of the cursor race, the change notices and the bulk deletions
// of the day's marks and comments.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/form_broadcast.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "userdata/comment_stores.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/str_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// Maps a mark kind from 1 to 3 to the row's own text, so kind 2 gives RaceMark2. There is no range
// check here: a caller must have limited the kind first, because any other value would index
// outside the array.
std::string* RowMark(RaceTable& row, int kind) {
  std::string* own[3] = {&row.RaceMark1, &row.RaceMark2, &row.RaceMark3};
  return own[kind - 1];
}

}  // namespace

void TDden::LoadRaceMarks() {
  for (int c = 0; c < Day.MeetingCount; ++c) {
    const int first = Day.MeetingFirstRace[c];
    std::string marks[3];
    // One text per kind holds the marks of the whole meeting, fetched with the key of the
    // meeting's first listed race.
    for (int k = 0; k < 3; ++k) marks[k] = GetDayRaceMarks(Day.RaceRows[first].RaceKey, k + 1);
    for (int i = first; i < first + Day.MeetingRaceCount[c]; ++i) {
      RaceTable& row = Day.RaceRows[i];
      std::string* own[3] = {&row.RaceMark1, &row.RaceMark2, &row.RaceMark3};
      // Each race owns six bytes, placed by race number and not by row position, so gaps in the
      // listed races do no harm. Race 3 starts at byte 12 and needs a text of at least 18 bytes; a
      // shorter text gives six blanks. A race number of 0 is read like race 1.
      const size_t at = static_cast<size_t>(std::max(row.RaceNo - 1, 0)) * 6;
      for (int k = 0; k < 3; ++k) {
        *own[k] = at + 6 <= marks[k].size() ? marks[k].substr(at, 6) : std::string(6, ' ');
      }
    }
  }
}

// Takes the race at the window's cursor. An empty answer from the chooser leaves the row as it is;
// otherwise the first six bytes become the row's copy and the grids are repainted.
void TDden::pmInputRMarkClick(int tag) {
  const int index = view_.CursorRace();
  if (tag < 1 || tag > 3 || !Day.ValidIndex(index)) return;
  RaceTable& row = Day.RaceRows[index];
  const std::string mark = ChooseRaceMark(row.RaceKey, tag, false, false);
  if (mark.empty()) return;
  *RowMark(row, tag) = mark.substr(0, 6);
  view_.RefreshGrids();
}

// Reads the changed key and kind from the shared state, so the sender must set both before
// broadcasting. Kinds 51 to 53 re-read race marks 1 to 3; other kinds change no row but still lead
// to a repaint.
void TDden::MarksChanged() {
  TVLM& v = Vlm();
  const std::string key = v.ChangedMarkKey;
  const int code = v.ChangedMarkKind;
  for (RaceTable& row : Day.RaceRows) {
    if (!key.empty() && row.RaceKey != key) continue;
    if (code >= 51 && code <= 53) *RowMark(row, code - 50) = GetRaceMark(row.RaceKey, code - 50);
    // A named race is handled once and ends the loop. A key that matches no row of the day falls
    // through to the end without a repaint.
    if (!key.empty()) {
      view_.RefreshGrids();
      return;
    }
  }
  if (key.empty() && Day.RaceCount > 0) view_.RefreshGrids();
}

void TDden::mmDelAllRMarkClick(int kind) {
  if (kind < 1 || kind > 3 || Day.RaceCount == 0) return;
  TVLM& v = Vlm();
  const std::string question = SJ(u8"全てのレースの レース印") + ZenkakuDigits(kind) + SJ(u8" を削除しますか？");
  if (v.messenger().Ask(question) != Answer::kYes) return;
  for (RaceTable& row : Day.RaceRows) {
    // Rows whose copy is already blank are skipped, which saves a write for each unmarked race.
    // The copies are not blanked here; they follow when the broadcast makes MarksChanged read the
    // store again.
    if (!TrimView(*RowMark(row, kind)).empty()) SetRaceMark(row.RaceKey, std::string(6, ' '), kind, false);
  }
  // One notice for all: every screen (this one too) re-reads the kind.
  v.ChangedMarkKey.clear();
  // Kind 2 is announced as 52, which MarksChanged turns back into 2. The key cleared above makes
  // it cover all rows.
  v.ChangedMarkKind = kind + 50;
  BroadcastFormMessage(kRefreshMarks);
}

void TDden::mmDelAllRaceCommClick() {
  if (Day.RaceCount == 0) return;
  TVLM& v = Vlm();
  if (v.messenger().Ask(SJ(u8"全てのレースのレースコメントを削除しますか？")) != Answer::kYes) return;
  for (const RaceTable& row : Day.RaceRows) DeleteRaceComment(row.RaceKey, false);
  v.ChangedCommentKey.clear();
  BroadcastFormMessage(kRefreshComments);
}

// Returns the number of marks stored, not of horses: one horse can add up to eight. Declining the
// question, whose preset answer is No, gives 0.
int TDden::mmEntAllTDUMarkkClick() {
  SharedState& s = Shared();
  if (Day.RaceCount == 0 ||
      s.messenger().Ask(SJ(u8"特別登録の馬印を一括して読み込みますか？\r\n\r\n(既に馬印が設定されている場合は上書きされます)"),
                        Buttons::kYesNo, Answer::kNo) != Answer::kYes) {
    return 0;
  }
  static const std::string man = SJ(u8"万");
  int count = 0;
  const int divisor = s.BeginProgress(Day.RaceCount);
  for (int i = 0; i < Day.RaceCount; ++i) {
    s.SetProgressPosition((i + 1) / divisor);
    const RaceTable& race = Day.RaceRows[static_cast<size_t>(i)];
    // Races above the newcomers' class, the classes of prize limits left out.
    const std::string cls = ClassText(race.ClassCode, race.CourseFlags);
    // A class text such as "500万下" starts with a digit from 1 to 9 and contains "万", so its race
    // is passed over.
    const bool prizeClass = cls.find(man) != std::string::npos && !cls.empty() && cls[0] >= '1' && cls[0] <= '9';
    if (race.ClassCode < 16 || prizeClass) continue;
    // Decides under which key a mark is stored. With one of these data kinds and a horse number of
    // at least 1, it goes under the race key plus two digits, "05" for horse 5; otherwise it goes
    // under the horse key.
    const bool drawn = race.DataKind == '2' || race.DataKind == '6' || race.DataKind == '7';
    for (int n = 1; n <= race.EntryCount; ++n) {
      const std::string line = Day.GetRunnerLine(i, n);
      const std::string key(card_runner::SeText(line, card_runner::kHorseKeyField));
      const int horseNo = StrToIntZ(card_runner::SeText(line, jv::Se::Umaban));
      if (key.size() != 8) continue;
      for (int set = 1; set <= 8; ++set) {
        const std::string mark = GetTkUmaMark(race.RaceKey, key, set);
        // A blank source mark is skipped, so it never overwrites a mark already set for the race.
        if (TrimBlanks(mark).empty()) continue;
        const bool stored = drawn && horseNo >= 1
                                ? SetUmaMark(race.RaceKey + StrFormat("%2.2d", horseNo), mark, false, set)
                                : SetVdumUmaMark(race.RaceKey, key, mark, set);
        count += stored ? 1 : 0;
      }
    }
  }
  s.EndProgress();
  s.messenger().Show(count > 0 ? std::to_string(count) + SJ(u8" 個の馬印を設定しました")
                               : SJ(u8"特別登録では、本日のレースの馬印はありませんでした"));
  return count;
}

}  // namespace zelq
