/*
 * Builds a table of the winners of one meeting, by day and race, and describes it cell by cell for
 * a grid. SetMeeting stores the meeting key; LoadMeeting then reads the meeting's race file and
 * horse index file, which correspond slot by slot, finds each race's winner and decodes it into
 * Slots. Cell draws from Slots alone and Label from the key alone, so after a change of meeting
 * the grid shows the old races until LoadMeeting runs. That call empties the table first, so a
 * failed load leaves it blank.
 */
#include "screens/lists/meeting_results/ksei_list.h"

#include "app/tvlm.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "foundation/year_window.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "store/race_slots.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

using race_slots::kIdxUnit;
using race_slots::kRaUnit;
// Each race has a block of this fixed size in the index file, however many runners it had, so race
// slot s starts at s times this size.
constexpr size_t kKSeiIdxBlock = race_slots::kSlotHorses * kIdxUnit;
constexpr size_t kKSeiFileSlots = 144;  // 12 days of 12 races

// An empty name, a failed read, an empty file and one larger than limit all give false; a file of
// exactly limit bytes passes.
bool KSeiReadFile(const std::string& name, size_t limit, std::string* out) {
  if (name.empty()) return false;
  if (!ReadWholeFile(Shared().files(), SjisToPath(name), out).ok()) return false;
  return !out->empty() && out->size() <= limit;
}

// The horse number of the first entry whose final order is 1; 0 for none.
int KSeiWinner(std::string_view entries, int count) {
  const int at = race_slots::IdxOffsetOf(jv::Se::KakuteiJyuni);
  for (int h = 1; h <= count; ++h) {
    const size_t base = static_cast<size_t>(h - 1) * kIdxUnit;
    // Entries cut short end the search, and empty entries give 0.
    if (base + kIdxUnit > entries.size()) break;
    // Entry h belongs to horse number h, so in a dead heat the lowest number is returned.
    if (StrToIntZ(entries.substr(base + static_cast<size_t>(at), 2)) == 1) return h;
  }
  return 0;
}

}  // namespace

void KSeiList::SetMeeting(std::string_view key) {
  // A key too short to hold racecourse, year and meeting is ignored and the former meeting stays.
  if (key.size() < 5) return;
  MeetingKey = SelSeiFirstDayKey(key);
}

const OS_UD* KSeiList::Slot(int day, int race) const {
  if (day < 1 || day > kKSeiDays || race < 1 || race > kKSeiRaces) return nullptr;
  // Days and races count from 1: day 2, race 3 is index kKSeiRaces + 2.
  return &Slots[static_cast<size_t>((day - 1) * kKSeiRaces + (race - 1))];
}

bool KSeiList::LoadMeeting() {
  Slots.fill(OS_UD{});
  if (MeetingKey.size() < 6 || !IsRaceKey(MeetingKey + "01")) return false;
  std::string races, index;
  if (!KSeiReadFile(SeiRaceFilePath(MeetingKey), kKSeiFileSlots * kRaUnit, &races)) return false;
  if (!KSeiReadFile(SeiUmaIndexPath(MeetingKey, 0), kKSeiFileSlots * kKSeiIdxBlock, &index))
    return false;
  TVLM& v = Vlm();
  bool found = false;
  for (size_t s = 0; s < races.size() / kRaUnit; ++s) {
    const std::string_view rec = std::string_view(races).substr(s * kRaUnit, kRaUnit);
    const jv::RaView ra(rec);
    if (ra.Text(jv::Ra::RecordSpec) != "RA" || ra.Char(jv::Ra::DataKubun) != '7') continue;
    const std::string raceKey = RaceIdToRaceKey(ra.Span(jv::Ra::Year, jv::Ra::RaceNum));
    // Only racecourse, year and meeting are compared, since the file holds all days of the
    // meeting. In "05233811" these are "05", "23" and "3", followed by day 8 and race 11.
    if (!IsRaceKey(raceKey) || raceKey.substr(0, 5) != MeetingKey.substr(0, 5)) continue;
    const int n = ra.Int(jv::Ra::TorokuTosu);
    const int day = CodeCharToInt(raceKey[5]);
    const int race = StrToIntZ(raceKey.substr(6, 2));
    const OS_UD* slot = Slot(day, race);
    if (n <= 0 || slot == nullptr) continue;
    std::string entries;
    // A field larger than kSlotHorses does not fit its index block, so its entries are fetched
    // from the race data instead.
    if (n > race_slots::kSlotHorses) {
      entries = v.GetJraRaceData(raceKey, 300 + n);
    } else if (s * kKSeiIdxBlock < index.size()) {
      entries = index.substr(s * kKSeiIdxBlock, static_cast<size_t>(n) * kIdxUnit);
    }
    const int winner = KSeiWinner(entries, n);
    // Without a first-placed horse the slot stays empty.
    if (winner == 0) continue;
    OS_UD run;
    // The race key and the winner's number are set before the decoders receive run.
    run.OSJyoCD = raceKey.substr(0, 2);
    run.OSYear = raceKey.substr(2, 2);
    run.OSKai = raceKey[4];
    run.OSNichi = raceKey[5];
    run.OSRaceNum = raceKey.substr(6, 2);
    run.OSUmaban = StrFormat("%2.2d", winner);
    if (!v.DecodeRaceUmaIdx(rec, entries, run)) continue;
    v.DecodeRaceUmaEntryIdx(rec, {}, run, entries);
    Slots[static_cast<size_t>((day - 1) * kKSeiRaces + (race - 1))] = run;
    found = true;
  }
  return found;
}

std::string KSeiList::Label() const {
  if (MeetingKey.size() < 6) return SJ(u8"開催");
  return StrFormat("%4d", FullYear(MeetingKey.substr(2, 2))) + SJ(u8"年 ") +
         ZenkakuNum2(CodeCharToInt(MeetingKey[4])) + SJ(u8"回") +
         PlaceName(StrToIntZ(MeetingKey.substr(0, 2)));
}

KSeiCell KSeiList::Cell(int c, int r) const {
  KSeiCell cell;
  if (r == 0) {
    cell.plainBack = false;
    cell.back = vga::kLime;
    if (c > 0) cell.text = ZenkakuNum2(c) + SJ(u8"日目");
    return cell;
  }
  // Each race takes four rows.
  enum RacePart : int { kPartRaceName = 0, kPartCourse = 1, kPartWinner = 2, kPartRule = 3 };
  // Row 7 gives race 6 / 4 + 1 = 2 and part 6 % 4 = 2, the winner's row of race 2.
  const int race = (r - 1) / 4 + 1, part = (r - 1) % 4;
  cell.rule = part == kPartRule;
  if (c == 0) {
    cell.font = vga::kWhite;
    cell.back = vga::kBlue;
    cell.plainBack = false;
    if (part == kPartCourse) cell.text = ZenkakuNum2(race);
    if (part == kPartWinner) cell.text = SJ(u8"Ｒ");
    return cell;
  }
  const OS_UD* s = Slot(c, race);
  if (s == nullptr || s->OSSyussoTosu == 0 || part == kPartRule) return cell;
  cell.filled = true;
  switch (part) {
    case kPartRaceName: {
      std::string name = s->OSRaceName.str();
      // Short names are padded to 13 bytes so that the runner counts line up.
      name.resize(std::max<size_t>(name.size(), 13), ' ');
      cell.text = SjisCut(name, 13) + StrFormat("%2d", s->OSSyussoTosu) + SJ(u8"ﾄ");
      cell.font = vga::kGreen;
      break;
    }
    case kPartCourse: {
      // The colour uses two bits, the letter only the lowest: value 2 has the letter of 0 but is
      // green, not blue.
      const int surface = s->OSCourseFlags & 0x03;
      cell.text = std::string(SurfaceLetter(static_cast<CourseFlags>(s->OSCourseFlags & 0x01))) +
                  StrFormat("%4d", s->OSKyori);
      cell.font = surface == 0 ? vga::kBlue : surface == 1 ? vga::kBlack : vga::kGreen;
      break;
    }
    default: {
      const std::string name = SjisCut(s->OSUma.UXName.str(), 18);
      // A missing mark becomes a blank, which keeps the names aligned and a zero byte out of the
      // text.
      cell.text = std::string(1, s->OSUma.UXMark == '\0' ? ' ' : s->OSUma.UXMark) + name;
      cell.font = !name.empty() && name[0] >= '0' && name[0] <= '9' ? vga::kRed : vga::kMaroon;
      cell.smaller = true;
      // The check list is searched only while window flag 25 is on; a listed winner gets an aqua
      // background.
      if (Shared().MainWindow.WindowFlag.IsOn(25) &&
          CheckHorses().FindCheckHorse(s->OSUma.UXCode.view()) >= 0) {
        cell.back = vga::kAqua;
        cell.plainBack = false;
      }
      break;
    }
  }
  return cell;
}

}  // namespace zelq
