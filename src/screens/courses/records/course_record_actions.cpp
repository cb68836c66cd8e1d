// The row and whole-list actions of the course-record list.
#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/clipboard.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/input_dialogs.h"
#include "foundation/number_parse.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "screens/courses/records/course_records.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// Turns one row of the course-record list, or all its rows, into requests to other screens, calls
// to shared helpers or clipboard text. The row actions fetch their entry through RowAt and return
// false when it is null, so a row outside the list does nothing. The whole-list texts walk rows 1
// to Count() and use RowAt without that test, relying on those rows to exist. A horse counts as
// present when its code reads as a number above zero, the test OpenRow and HorseKeys share.
bool RecordHasHorse(const CourseRecordEntry& e) { return StrToIntZ(e.horse.UXCode.view()) > 0; }

}  // namespace

bool CourseRecordList::OpenRow(int column, int row, const OpenContext& ctx) const {
  const CourseRecordEntry* e = RowAt(row);
  if (e == nullptr) return false;
  // In the horse column a record without a horse opens nothing; it does not fall back to the race
  // result.
  if (column == 4) return RecordHasHorse(*e) && OpenHorse(row, ctx);
  return OpenResults(row, ctx);
}

bool CourseRecordList::OpenResults(int row, const OpenContext& ctx) const {
  const CourseRecordEntry* e = RowAt(row);
  if (e == nullptr) return false;
  if (DispRaceResult(e->raceId, "", "", ctx)) return true;
  // A record of a race the store does not hold: say so rather than nothing.
  Vlm().messenger().Show(SJ(u8"該当するレースのデータがありません．[") +
                         RaceKeyText(RaceIdToRaceKey(e->raceId), 8) + "]");
  return false;
}

bool CourseRecordList::OpenHorse(int row, const OpenContext& ctx) const {
  const CourseRecordEntry* e = RowAt(row);
  if (e == nullptr) return false;
  return DispUmaData(e->horse.UXCode.view(), ctx);
}

bool CourseRecordList::OpenCourseData(int row, const OpenContext& ctx) const {
  const CourseRecordEntry* e = RowAt(row);
  if (e == nullptr) return false;
  // Ten characters of race id, four digits of distance and two of track code: distance 1600 on
  // track code 11 ends the key in "160011". The course map dialog cuts the key at the same places.
  const std::string key =
      e->raceId.substr(0, 10) + StrFormat("%4.4d%2.2d", e->distance, e->trackCode);
  return Vlm().Screens().Call(DispCourseDataReq{key}, ctx);
}

bool CourseRecordList::AddCourseGroup(int row) const {
  const CourseRecordEntry* e = RowAt(row);
  return e != nullptr && AddCourseToGroupBySelect(e->raceId, e->distance, e->trackCode);
}

bool CourseRecordList::SearchSameCourse(int row, const OpenContext& ctx) const {
  const CourseRecordEntry* e = RowAt(row);
  if (e == nullptr) return false;
  DispRaceSearchReq req;
  req.cond.listMode = 5;
  req.cond.raceMode = 4;
  req.cond.rangeKind = 1;
  // Characters 8 and 9 of the race id are the place number: "2024010105..." gives 5.
  req.cond.places = {StrToIntZ(std::string_view(e->raceId).substr(8, 2))};
  req.cond.trackCode = e->trackCode;
  // Equal ends of the range limit the search to exactly this distance.
  req.cond.distanceFrom = req.cond.distanceTo = e->distance;
  return Vlm().Screens().Call(req, ctx);
}

bool CourseRecordList::ShowRawData(int row) const {
  const CourseRecordEntry* e = RowAt(row);
  if (e == nullptr) return false;
  const std::string path = CourseRecordPath(StrFormat("%2.2d", e->place));
  std::string bytes;
  // The file is read anew, so it may have changed since the list was made. One too short to hold
  // the whole record at filePos gives false instead of a partial dump.
  if (path.empty() || !ReadWholeFile(Shared().files(), SjisToPath(path), &bytes).ok() ||
      bytes.size() < static_cast<size_t>(e->filePos) + kRecordLineBytes) {
    return false;
  }
  ShowDataDump(bytes.substr(static_cast<size_t>(e->filePos), kRecordLineBytes),
               SjisCut(SJ(u8"レコードデータ:") + e->raceId, 31));
  return true;
}

std::string CourseRecordList::RaceKeyLines() const {
  std::string keys;
  for (int row = 1; row <= Count(); ++row) keys += RaceIdToRaceKey(RowAt(row)->raceId) + "\r\n";
  return keys;
}

std::string CourseRecordList::HorseKeys() const {
  std::string keys;
  for (int row = 1; row <= Count(); ++row) {
    const CourseRecordEntry& e = *RowAt(row);
    // The codes are joined without a separator, unlike the line texts, so the receiver has to
    // split them by their fixed width.
    if (RecordHasHorse(e)) keys += e.horse.UXCode.view();
  }
  return keys;
}

std::string CourseRecordList::HorseNameLines() const {
  std::string names;
  for (int row = 1; row <= Count(); ++row) {
    const std::string name = StripSpaces(RowAt(row)->horse.UXName.view(), 40);
    // Blank names are left out, so the lines need not match the row numbers.
    if (!name.empty()) names += name + "\r\n";
  }
  return names;
}

bool CourseRecordList::SendRaceList(const OpenContext& ctx) const {
  return DispRaceListDlogEx(RaceKeyLines(), 1, 0, false, ctx);
}

bool CourseRecordList::SendHorses(const OpenContext& ctx) const {
  const std::string keys = HorseKeys();
  TVLM& v = Vlm();
  if (keys.empty()) {
    v.messenger().Show(SJ(u8"有効な馬データがありません"));
    return false;
  }
  // Only the owner is taken from the caller's context; the root is the general one.
  return v.Screens().Call(SendToSumaReq{keys, false}, OpenContext{v.GeneralRoot, ctx.owner});
}

bool CourseRecordList::CopyNames() const {
  const std::string names = HorseNameLines();
  if (names.empty()) {
    Vlm().messenger().Show(SJ(u8"有効な馬名がありません"));
    return false;
  }
  CopyToClipboard(names);
  return true;
}

}  // namespace zelq
