/*
 * Turns a racing day's change notices into a weather panel and an event list. For the panel,
 * FindLatestWeatherRecord folds the meeting's "WE" lines into one record and ShowWeatherRecord
 * makes texts and colours of it. For the list, BuildEventItems expects lines that carry an
 * eight-character prefix such as ChangeNoticeSortPrefix makes, and cuts it off. Filtering by
 * racecourse has to come after that, since it reads the place at a fixed byte of the finished
 * text.
 */
#include "screens/raceday/day_events.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/change_notice_text.h"
#include "foundation/data_paths.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// Colours hold blue in the high byte and red in the low one, so 0xFFFF00 is aqua and 0x00FFFF
// yellow.
constexpr Color kWhite = 0xFFFFFF, kAqua = 0xFFFF00, kYellow = 0x00FFFF, kBtnFace = 0xF0F0F0;
constexpr Color kPaleAqua = 0xFFFF80;  // RGB(128,255,255)

int EventCode(std::string_view line, size_t pos) { return StrToIntZ(EventField(line, pos, 1)); }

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

// A code below 1 shows an empty text whatever the name table returns for it.
std::string CodeName(std::string_view name, int code) {
  return code < 1 ? std::string() : StripSpaces(name, name.size());
}

}  // namespace

std::string_view EventField(std::string_view line, size_t pos, size_t len) {
  // Position 0 wraps round to the largest size_t and so gives an empty field too. Without this
  // test substr would throw for a start beyond the line; a field that begins inside it may come
  // back shorter than asked.
  if (pos - 1 >= line.size()) return {};
  return line.substr(pos - 1, len);
}

std::string FindLatestWeatherRecord(std::string_view raceId) {
  if (raceId.size() < 14) return {};
  std::vector<std::string> lines;
  const std::string path = EventFilePath(raceId.substr(2, 6));
  if (path.empty() || !AppendFileToStrings(&lines, path, false)) return {};
  std::string result;
  for (const std::string& line : lines) {
    // The length test also covers the fixed indexes below, the highest being 36.
    if (!line.starts_with("WE") || line.size() < kWeatherRecordLength) continue;
    if (EventField(line, 12, 14) != raceId.substr(0, 14)) continue;
    std::string next = line;
    if (!result.empty()) {
      // Index 33 is position 34, the change kind. With codes "123" held, a '2' line holding "300"
      // gives "323", and a '3' line holding "044" after it gives "344". The rest of the record,
      // the announcement time included, is that of the later line.
      const char kind = line[33];
      if (kind == '1' || kind == '3') next[34] = result[34];
      if (kind == '1' || kind == '2') {
        next[35] = result[35];
        next[36] = result[36];
      }
    }
    result = std::move(next);
  }
  return result;
}

bool ShowWeatherRecord(std::string_view record, WeatherLook* look) {
  // The codes lie at 35-37: a shorter record has none to show.
  if (record.size() < kWeatherRecordLength) return false;
  const int w = EventCode(record, 35), turf = EventCode(record, 36), dirt = EventCode(record, 37);
  look->weather = CodeName(WeatherName(static_cast<std::uint8_t>(w)), w);
  look->weatherBack = WeatherBack(w);
  look->turf = CodeName(BabaName(static_cast<std::uint8_t>(turf)), turf);
  look->turfBack = GoingBack(turf);
  look->dirt = CodeName(BabaName(static_cast<std::uint8_t>(dirt)), dirt);
  look->dirtBack = GoingBack(dirt);
  // A month of "00" means no announcement time, so the box shows the text for before the sales.
  // Otherwise hour "09" and minute "05" give "9:05".
  if (EventField(record, 26, 2) != "00") {
    look->time = StrFormat("%1d:%2.2d", StrToIntZ(EventField(record, 30, 2)),
                           StrToIntZ(EventField(record, 32, 2))) + SJ(u8"発表");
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
    prefix = EventField(line, 26, 4) != "0000" ? std::string(EventField(line, 26, 8))
                                               : std::string(EventField(line, 16, 4)) + "0000";
  } else {
    prefix = EventField(line, 28, 8);
  }
  // Short lines are padded to eight characters, because BuildEventItems removes exactly that many.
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
    // Texts are compared while they still carry their "UX" or "RX" id, so equal wording about two
    // different horses stays as two items. The notes count as listed as well.
    const bool listed = std::any_of(items.begin(), items.end(),
                                    [&](const DayEventItem& i) { return i.text == text; });
    if (!listed) items.push_back({std::move(text), 0});
  }
  if (!updated.empty()) items.push_back({SJ(u8"(最終更新日時：") + std::string(updated) + ")", 0});
  for (DayEventItem& item : items) {
    const std::string_view t = item.text;
    if (t.starts_with("UX") && t.size() >= 10) {
      // The offset puts horses above every eight-digit race number, so one int tells both apart:
      // "UX00012345" gives 100012345.
      item.link = 100000000 + StrToIntZ(t.substr(2, 8));
      item.text = std::string(t.substr(10));
    } else if (t.starts_with("RX") && t.size() >= 20) {
      // The link is bytes 10-17, the end of the id after "RX": "RX2024050405010111" gives 5010111.
      // Two more bytes are dropped before the text begins at byte 20.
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
    if (item.text.size() < 22) return false;
    const std::string_view place = std::string_view(item.text).substr(18, 4);
    for (int code = 1; code <= 10; ++code) {
      // Each name takes four bytes and its place gives the code: "東京" starts at byte 16 and is 5.
      // Comparing at these steps avoids matches that straddle two names.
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
  // The first word found decides, so an item naming both the weather and a jockey is blue.
  if (has(weather)) return 0xFF0000;
  if (has(jockey)) return 0x000080;
  if (has(time)) return 0x008000;
  if (has(course)) return 0x0000FF;
  return 0x000000;
}

}  // namespace zelq
