/*
 * Turns a racing day's change notices into what the menu shows. One path folds a meeting's "WE"
 * lines into a single record and then into panel texts and colours. The other gives each notice an
 * 8-character sort prefix, and BuildEventItems expects lines carrying that prefix: it cuts it off,
 * drops repeated texts and moves leading ids into links. Filtering by racecourse counts bytes in
 * the finished text, so it belongs after the ids are gone.
 */
#include "screens/raceday/dden_day_events.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/change_notice_text.h"
#include "foundation/data_paths.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// Colours are written blue, green, red from the high byte down, so 0xFFFF00 is aqua and 0x00FFFF
// yellow.
constexpr Color kWhite = 0xFFFFFF, kAqua = 0xFFFF00, kYellow = 0x00FFFF, kBtnFace = 0xF0F0F0;
constexpr Color kPaleAqua = 0xFFFF80;  // RGB(128,255,255)

namespace We = jv::We;
// The announcement "MMDDhhmm" of a WE record, in parts.
constexpr auto kAnnouncedMonth = We::HappyoTime.Part(0, 2);
// Four characters, month and day together, unlike the two-character month above.
constexpr auto kAnnouncedDay = We::HappyoTime.Part(0, 4);
constexpr auto kAnnouncedHour = We::HappyoTime.Part(4, 2);
constexpr auto kAnnouncedMinute = We::HappyoTime.Part(6, 2);

Color WeatherBack(int code) {
  if (code == 1) return kWhite;
  if (code == 2) return 0xFFFFC0;  // RGB(192,255,255)
  if (code >= 3 && code <= 6) return kAqua;
  return kBtnFace;
}

Color GoingBack(int code) {
  if (code == 1) return kWhite;
  if (code == 2) return kPaleAqua;
  if (code >= 3 && code <= 4) return kAqua;
  return kBtnFace;
}

std::string CodeName(std::string_view name, int code) {
  // A code below 1 gives an empty text whatever name the table holds for it.
  return code < 1 ? std::string() : StripSpaces(name, name.size());
}

}  // namespace

std::string FindLatestWeatherRecord(std::string_view raceId) {
  if (raceId.size() < 14) return {};
  std::vector<std::string> lines;
  const std::string path = EventFilePath(PartText(raceId, race_id::Date6));
  if (path.empty() || !AppendFileToStrings(&lines, path, false)) return {};
  std::string result;
  for (const std::string& line : lines) {
    if (!line.starts_with("WE") || line.size() < kWeatherRecordLength) continue;
    const jv::WeView we(line);
    // The meeting: date, racecourse, meeting and day.
    if (we.Span(We::Year, We::Nichiji) != PartText(raceId, race_id::Meeting)) continue;
    // The change goes into a copy, because `we` still views the line and `held` the previous
    // result. The meeting's first usable line is taken whole; after that kind '3' brings new
    // goings under the held weather, and '2' new weather over the held goings. File order decides
    // which is newest, as no times are compared.
    std::string next = line;
    if (!result.empty()) {
      const jv::WeView held(result);
      const char kind = we.Char(We::HenkoID);
      if (kind == '1' || kind == '3') jv::PutField(next, We::TenkoCD, held.Text(We::TenkoCD));
      if (kind == '1' || kind == '2') {
        jv::PutField(next, We::SibaBabaCD, held.Text(We::SibaBabaCD));
        jv::PutField(next, We::DirtBabaCD, held.Text(We::DirtBabaCD));
      }
    }
    result = std::move(next);
  }
  return result;
}

bool ShowWeatherRecord(std::string_view record, WeatherLook* look) {
  // A record too short for the three codes has none to show.
  if (record.size() < kWeatherRecordLength) return false;
  const jv::WeView we(record);
  const int w = we.Int(We::TenkoCD), turf = we.Int(We::SibaBabaCD), dirt = we.Int(We::DirtBabaCD);
  look->weather = CodeName(WeatherName(static_cast<std::uint8_t>(w)), w);
  look->weatherBack = WeatherBack(w);
  look->turf = CodeName(BabaName(static_cast<std::uint8_t>(turf)), turf);
  look->turfBack = GoingBack(turf);
  look->dirt = CodeName(BabaName(static_cast<std::uint8_t>(dirt)), dirt);
  look->dirtBack = GoingBack(dirt);
  // Hour 9 and minute 5 read "9:05" before the suffix.
  if (we.Text(kAnnouncedMonth) != "00") {
    look->time =
        StrFormat("%1d:%2.2d", we.Int(kAnnouncedHour), we.Int(kAnnouncedMinute)) + SJ(u8"発表");
    look->timeBack = kYellow;
  } else {
    look->time = SJ(u8"発売前");
    look->timeBack = kPaleAqua;
  }
  return true;
}

std::string ChangeNoticeSortPrefix(std::string_view line) {
  std::string prefix;
  if (line.starts_with("WE")) {
    const jv::WeView we(line);
    // Tests month and day only. A notice for May 3 without an announcement gets "05030000" and so
    // sorts ahead of that day's timed ones.
    prefix = we.Text(kAnnouncedDay) != "0000" ? std::string(we.Text(We::HappyoTime))
                                              : std::string(we.Text(We::MonthDay)) + "0000";
  } else {
    // AV, JC, TC and CC keep their announcement where TC does.
    prefix = jv::TcView(line).Text(jv::Tc::HappyoTime);
  }
  // Short lines are padded, since BuildEventItems relies on exactly 8 characters.
  prefix.resize(8, ' ');
  return prefix;
}

std::vector<DayEventItem> BuildEventItems(const std::vector<std::string>& notes,
                                          const std::vector<std::string>& prefixedLines,
                                          std::string_view updated) {
  std::vector<DayEventItem> items;
  for (const std::string& n : notes) {
    if (!n.empty()) items.push_back({n, 0});
  }
  for (const std::string& line : prefixedLines) {
    if (line.size() <= 8) continue;
    std::string text = ChangeNoticeText(std::string_view(line).substr(8));
    // The comparison includes a leading "UX" or "RX" id, which is removed only further down, so
    // equal wording for two different horses stays as two items.
    const bool listed = std::any_of(items.begin(), items.end(),
                                    [&](const DayEventItem& i) { return i.text == text; });
    if (!listed) items.push_back({std::move(text), 0});
  }
  if (!updated.empty()) items.push_back({SJ(u8"(最終更新日時：") + std::string(updated) + ")", 0});
  for (DayEventItem& item : items) {
    const std::string_view t = item.text;
    // "UX" is followed by an 8-digit key: "UX01234567" gives link 101234567 and the text starts at
    // offset 10. "RX" is followed by a longer id of which offsets 10 to 17 become the link, and
    // its text starts at offset 20. The std::string temporary matters, as `t` views the very text
    // being replaced.
    if (t.starts_with("UX") && t.size() >= 10) {
      item.link = 100000000 + StrToIntZ(t.substr(2, 8));
      item.text = std::string(t.substr(10));
    } else if (t.starts_with("RX") && t.size() >= 20) {
      item.link = StrToIntZ(t.substr(10, 8));
      item.text = std::string(t.substr(20));
    }
  }
  return items;
}

void FilterEventItemsByPlace(std::vector<DayEventItem>& items, const std::vector<int>& shownPlaces) {
  if (shownPlaces.empty()) return;
  static const std::string names = SJ(u8"札幌函館福島新潟東京中山中京京都阪神小倉");
  std::erase_if(items, [&](const DayEventItem& item) {
    // Too short to hold a racecourse name at offset 18, so it counts as naming none.
    if (item.text.size() < 22) return false;
    const std::string_view place = std::string_view(item.text).substr(18, 4);
    for (int code = 1; code <= 10; ++code) {
      // Each name takes four bytes in Shift-JIS, so code 5 sits at offset 16. Comparing whole
      // slots avoids a match across two neighbouring names.
      if (std::string_view(names).substr(static_cast<size_t>(code - 1) * 4, 4) != place) continue;
      return std::find(shownPlaces.begin(), shownPlaces.end(), code) == shownPlaces.end();
    }
    return false;
  });
}

Color EventItemColor(std::string_view text) {
  static const std::string weather = SJ(u8"天候"), jockey = SJ(u8"騎手"), time = SJ(u8"時刻"),
                           course = SJ(u8"コース");
  auto has = [&](const std::string& w) { return text.find(w) != std::string_view::npos; };
  // The first word found wins: a text with both weather and time is blue.
  if (has(weather)) return 0xFF0000;
  if (has(jockey)) return 0x000080;
  if (has(time)) return 0x008000;
  if (has(course)) return 0x0000FF;
  return 0x000000;
}

}  // namespace zelq
