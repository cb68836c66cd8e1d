/*
 * Collects a line of values per race of the shown day from a hidden race card and writes the lines
 * into the day's CSV file. WriteExternalIndexFiles handles one day and writes only after the last
 * race, so a stopped run leaves an earlier file as it was. OutputExternalIndexDay calls it once,
 * while OutputExternalIndexDays repeats it and moves the menu itself back from meeting to meeting.
 */
#include "screens/raceday/dden_bulk_index_files.h"

#include <memory>
#include <vector>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/common_dialogs.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/date_texts.h"
#include "foundation/file_messages.h"
#include "foundation/folder_ops.h"
#include "foundation/folder_path.h"
#include "foundation/messages.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/whole_file.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_denma.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_bulk_run.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

struct IndexKind {
  const char* path;  // folder and name prefix in the data folder
  const char8_t* label;
};
// The position in the table is the kind number, so the order must be kept, and a further entry
// needs the upper bound in ExternalIndexFileName raised as well.
constexpr IndexKind kIndexKinds[] = {
    {"ZI_DATA/ZI", u8"ZI データ"},
    {"DUMMY_DATA/DMY", u8"ダミー データ"},
    {"H7_DATA/H7", u8"７走補正値 データ"},
    {"VLX_DATA/TX", u8"VLX値 データ"},
};

// Does not check kind; the caller has already returned on the empty file name that other numbers
// give.
std::string IndexKindLabel(int kind) {
  return detail::SjisFromU8(kIndexKinds[static_cast<size_t>(kind)].label);
}

}  // namespace

std::string ExternalIndexFileName(int kind, std::string_view date8) {
  if (kind < 0 || kind > 3 || date8.size() != 8) return {};
  return AddBackslash(Vlm().VelmorDir) + kIndexKinds[static_cast<size_t>(kind)].path +
         std::string(date8.substr(2)) + ".CSV";
}

int WriteExternalIndexFiles(TDden& menu, int kind, WaitSession& wait) {
  const std::string file = ExternalIndexFileName(kind, menu.Day.DayDate);
  if (file.empty()) return -1;
  TVLM& v = Vlm();
  const int total = menu.Day.RaceCount;
  const int step = v.BeginProgress(total);
  const std::string label = IndexKindLabel(kind) + SJ(u8"  一括出力中 ");
  std::vector<std::string> lines;
  int count = 0;
  bool stopped = false;
  {
    // The card points to day and is destroyed before it; the block ends both before EndProgress.
    DdenRaceDay day(menu);
    std::unique_ptr<RaceCard> card;
    for (int p = 1; p <= total; ++p) {
      v.SetProgressPosition(p / step);
      if (wait.PollWait(label + BulkRaceOfCount(p, total))) {
        stopped = true;
        break;
      }
      if (!card) {
        card = std::make_unique<RaceCard>();
        card->day = &day;
        card->parentNode = menu.OwnNode;
      }
      card->raceIndex = p - 1;
      card->raceRecord = menu.GetRaceLine(p - 1);
      card->noReproduction = menu.NotReold;
      card->ShowRace();
      // A card of kind kCardEntryList is not asked for lines, and a race counts only when
      // BuildIndexLines returns true.
      if (card->kind != kCardEntryList && BuildIndexLines(*card, lines, 1, kind)) ++count;
      v.ProcessMessages();
    }
  }
  v.EndProgress();
  if (stopped) return -1;
  if (!ForceFolder(FolderPart(file))) return -1;
  // The folder has been made by now even if no race gave a line; an older file of the day stays.
  if (lines.empty()) return 0;
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  if (!WriteWholeFile(v.files(), SjisToPath(file), text).ok()) {
    ShowSaveFailure(file);
    return -1;
  }
  return count;
}

void OutputExternalIndexDay(TDden& menu, int kind) {
  const RaceDay& day = menu.Day;
  TVLM& v = Vlm();
  if (day.RaceCount == 0) return;
  // With no fixed race the run ends here; with some it goes on after the notice below.
  if (day.UnfixedRaceCount >= day.RaceCount) {
    v.messenger().Show(SJ(u8"枠順確定のレースがありません"));
    return;
  }
  if (day.UnfixedRaceCount > 0) {
    v.messenger().Show(SJ(u8"枠順未確定のレースがあります。枠順未確定のレースは出力されません"));
  }
  int n = -1;
  RunBulkWait([&](WaitSession& wait) { n = WriteExternalIndexFiles(menu, kind, wait); });
  v.messenger().Show(n < 0 ? SJ(u8"出力を中断しました") : StrFormat(SJ(u8"%1d レースの出力が完了しました").c_str(), n));
}

// The length of the answer picks the mode: fewer than six characters are a number of days,
// anything longer must be a valid yyyymmdd date. The run changes the menu's shown day, so first is
// copied beforehand for the closing message.
void OutputExternalIndexDays(TDden& menu, int kind) {
  TVLM& v = Vlm();
  const std::string first = menu.Day.DayDate;
  if (first.size() != 8) return;
  std::string answer = "1";
  if (!Dialogs().InputText(SJ(u8"開催日数入力"),
                           SJ(u8"過去にさかのぼる開催日数、あるいは\r\n\r\n「yyyymmdd(半角数字８桁)」で終了日の指定"),
                           &answer)) {
    return;
  }
  answer = std::string(TrimView(answer));
  std::string last;
  int days = 0;
  // One day written, then the step back; false ends the repetition.
  auto writeDay = [&]() {
    int r = -1;
    RunBulkWait([&](WaitSession& wait) { r = WriteExternalIndexFiles(menu, kind, wait); });
    v.ProcessMessages();
    if (r < 0) return false;
    last = menu.Day.DayDate;
    ++days;
    return true;
  };
  // The date is compared too, since an unchanged day would be written a second time.
  auto stepBack = [&]() {
    const std::string before = menu.Day.DayDate;
    return menu.OpenPrevMeeting() && menu.Day.DayDate != before;
  };
  if (answer.size() < 6) {
    const int m = StrToIntZ(answer);
    if (m <= 0) return;
    for (int i = 1; i <= m; ++i) {
      if (!writeDay()) break;
      // The count is tested before the step, so 3 writes three days and steps back twice.
      if (i == m || !stepBack()) break;
    }
  } else {
    if (!IsDate8(answer)) {
      v.messenger().Show(SJ(u8"入力された文字列　「") + answer + SJ(u8"」　の内容を認識できませんでした.") + "\r\n\r\n" +
                         SJ(u8"日数は半角数字４桁以内、日付は\"yyyymmdd\"の半角数字８桁で指定して下さい."));
      return;
    }
    // Texts in yyyymmdd form compare in date order. If the end date is a racing day, the run ends
    // after writing it; if not, the step to an earlier day ends the loop and that day is not
    // written.
    while (menu.Day.DayDate >= answer) {
      if (!writeDay()) break;
      if (menu.Day.DayDate == answer || !stepBack()) break;
    }
  }
  if (days > 0) {
    v.messenger().Show(Date8ToJpText(last) + SJ(u8"～") + Date8ToJpText(first) + SJ(u8" の期間の ") +
                       std::to_string(days) + SJ(u8" 日分のデータを出力しました."));
  }
}

}  // namespace zelq
