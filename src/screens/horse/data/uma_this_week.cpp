/*
 * Searches the runner files day by day, from four days ahead backwards, for a line with the
 * horse's key. When one is found, the race file of the same day supplies the race's details for
 * the message. The search stays above a lower bound taken from the newest run, so that a race
 * already in the record is not reported again. The result carries a message in each case, and a
 * race ID that is cleared when the entry is not to be opened. Days are "yymmdd" texts throughout.
 */
#include "screens/horse/data/uma_this_week.h"

#include <algorithm>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/data_paths.h"
#include "foundation/date_steps.h"
#include "foundation/date_texts.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "screens/raceday/dden_race_table.h"
#include "store/race_text_files.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// Serves both ends of the search: the first day examined lies this far after today, and the lower
// bound this far after the newest run.
constexpr int kDaysAhead = 4;
constexpr int kDaysExamined = 7;

// The race's part of the message: date, meeting, short name, surface and
// distance.
std::string RaceText(std::string_view raceId, const jv::RaView& ra) {
  const int kind = ra.Int(jv::Ra::SyubetuCD);
  const std::string_view symbol = ra[jv::Ra::KigoCD];
  const std::uint8_t symbolByte = EncodeRaceSymbolWeight(static_cast<std::uint8_t>(kind), symbol,
                                                         static_cast<std::uint8_t>(ra.Int(jv::Ra::JyuryoCD)));
  const std::string_view grade = ra[jv::Ra::GradeCD];
  // The grade field can be empty, and reading its first character would then be undefined, so a
  // blank stands in. The kind text below is handled the same way.
  const ClassCode cls = EncodeClassCode(ra.Int(jv::Ra::JyokenCD, 4), grade.empty() ? ' ' : grade[0]);
  const std::string_view kindText = ra[jv::Ra::SyubetuCD];
  const CourseFlags flags = MakeCourseFlags(static_cast<std::uint8_t>(ra.Int(jv::Ra::TrackCD)),
                                            kindText.empty() ? ' ' : kindText[0]);
  return Date8ToJpText(PartOf(raceId, race_id::Date)) + " " +
         RaceKeyText(RaceIdToRaceKey(raceId), 4) + "\r\n\r\n" +
         RaceShortName(ra[jv::Ra::Hondai], symbol, flags, false, static_cast<std::uint8_t>(kind),
                       symbolByte, cls) +
         SJ(u8"　　[") + std::string(SurfaceLetterJ(flags)) +
         StrFormat("%4.4dm]", ra.Int(jv::Ra::Kyori)) + SJ(u8"　");
}

}  // namespace

// The first run in the list is taken as the newest. With a newest run of 240506 the bound is
// 240510, and the search accepts later days only. "000000" sorts below real dates and so sets no
// bound.
std::string ThisWeekLowerBound(const O_UD& horse) {
  if (horse.OURuns.empty()) return "000000";
  const OS_UD& latest = horse.OURuns.front();
  if (latest.OSStatus != kRunLoaded) return "000000";
  return AddDaysYymmdd(latest.OSYear.str() + latest.OSMonth.str() + latest.OSDay.str(), kDaysAhead);
}

ThisWeekEntry FindThisWeekEntry(const O_UD& horse, std::string_view today6,
                                const std::function<std::string(std::string_view code)>& jockeyName) {
  ThisWeekEntry e;
  const std::string horseKey = horse.OUIndex.UXCode.str();
  const std::string lower = ThisWeekLowerBound(horse);
  const std::string first = AddDaysYymmdd(today6, kDaysAhead);
  std::string day = first;
  // Comparing the texts compares the dates, because both are six digits with the year first. An
  // empty day also ends the loop.
  for (int i = 0; i < kDaysExamined && !day.empty() && day > lower; ++i) {
    const std::string path = DenFilePath(day, 'U');
    std::vector<std::string> runners;
    bool found = false;
    if (AppendFileToStrings(&runners, path, false)) {
      // Set as soon as a runner file could be read, and replaced if the horse turns up. It also
      // keeps the message about missing files at the end from being used.
      e.text = SJ(u8"今週の出走登録は無いか、該当データがありません");
      for (const std::string& line : runners) {
        if (card_runner::SeText(line, card_runner::kHorseKeyField) != horseKey) continue;
        found = true;
        e.raceId = std::string(FieldView(line, static_cast<int>(card_runner::kRaceId), kRaceIdLength));
        // The six characters after the first two must not be blank. The min keeps substr from
        // throwing on an ID shorter than two characters.
        if (TrimBlanks(std::string_view(e.raceId).substr(std::min<size_t>(2, e.raceId.size()), 6)).empty()) {
          e.text = SJ(u8"データ不正:") + e.raceId + "\r\n\r\n" + path;
          break;
        }
        const std::string jockey = jockeyName(card_runner::SeText(line, jv::Se::KisyuCode));
        const int bracket = StrToIntZ(card_runner::SeText(line, jv::Se::Wakuban));
        std::vector<std::string> races;
        AppendFileToStrings(&races, DenFilePath(day, 'R'), false);
        for (const std::string& raceLine : races) {
          const jv::RaView ra(raceLine);
          if (e.raceId.empty() || FieldView(raceLine, static_cast<int>(race_text::kRaceIdOffset), kRaceIdLength) != e.raceId) continue;
          e.text = RaceText(e.raceId, ra);
          if (bracket != 0 || ra[jv::Ra::DataKubun] == "1") {
            e.text += SJ(u8"に") + "\r\n\r\n" + jockey + SJ(u8" 騎手　で出走登録しています.");
          } else {
            e.text = SJ(u8"【枠順確定前・取消し】") + "\r\n" + e.text;
            // Without an ID the race is not offered for opening. The remaining race lines are
            // skipped as well, since the loop passes over them when the ID is empty.
            e.raceId.clear();
          }
        }
        break;
      }
    }
    if (found) break;
    day = PrevDayYymmdd(day);
  }
  if (e.text.empty()) {
    // The loop leaves day one step before the last day examined, so a day is added back. With
    // today 240510 the search runs from 240514 down to 240508, day ends at 240507, and the message
    // names 240508.
    e.text = SJ(u8"今週(最新戦歴以降)の出馬表データが見つかりません") + "\r\n" + SJ(u8"(検索範囲：") +
             Date6ToDotText(AddDaysYymmdd(day, 1)) + SJ(u8"～") + Date6ToDotText(first) + ")";
  }
  return e;
}

std::string ThisWeekQuestion(const ThisWeekEntry& entry) {
  return entry.text + "\r\n\r\n" + SJ(u8"このレースの出馬表を開きますか？");
}

}  // namespace zelq
