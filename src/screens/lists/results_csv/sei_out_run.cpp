/*
 * Turns the stored results of chosen meetings into CSV lines, meeting by meeting. RunSeiOutSingle
 * and RunSeiOutAuto walk the meeting list, turn a selection key into its first-day form and pass
 * it to WriteMeeting, which goes one of three ways by content: whole slot files, twelve days of
 * WriteStxDayLines, or a hook of the caller. On the slot way WriteRace makes either one payout
 * line per race or one line per runner. Progress and the stop flag are public counters of the
 * writer, so BeginRun must come before the first meeting. A stop takes effect between meetings,
 * not inside one.
 */
#include "screens/lists/results_csv/sei_out_run.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/byte_buffer.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/data_paths.h"
#include "foundation/finish_codes.h"
#include "foundation/hosei_time.h"
#include "foundation/item_strings.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/output_ids.h"
#include "foundation/race_key_text.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/whole_file.h"
#include "screens/analysis/meeting_pick/sel_sei_form.h"
#include "store/race_slots.h"
#include "store/run_csv_line.h"
#include "store/run_hosei_time.h"
#include "store/run_items_csv.h"
#include "userdata/run_item_services.h"

namespace zelq {
namespace {

using race_slots::kHrUnit;
using race_slots::kRaUnit;
using race_slots::kSeUnit;
using race_slots::kSlotHorses;

// 12 days of 12 races: the most a meeting's slot files hold here.
constexpr size_t kSeiOutSlots = 144;
// Bytes one race takes in the runner file: room for kSlotHorses records whatever the field size,
// so race s starts at s times this value.
constexpr size_t kSeiOutRunnerSlot = kSeUnit * kSlotHorses;
constexpr int kSeiOutMaxItems = 999;

// Accepts a payout slot and gives its race key. A slot without the "HR" type is refused, and so
// are kinds '0' and '9'. The key is stored before it is tested, so the caller may use it only
// after a true result.
bool SeiOutLivePayout(std::string_view hrText, std::string* raceKey) {
  const jv::HrView hr(hrText);
  if (hr.Text(jv::Hr::RecordSpec) != "HR") return false;
  const char kind = hr.Char(jv::Hr::DataKubun);
  if (kind == '0' || kind == '9') return false;
  *raceKey = RaceIdToRaceKey(hr.Span(jv::Hr::Year, jv::Hr::RaceNum));
  return IsRaceKey(*raceKey);
}

// A record without registered runners is refused because the runner loops and the length of the
// runner view are built on that count.
bool SeiOutFinalRace(std::string_view raText) {
  const jv::RaView ra(raText);
  return ra.Text(jv::Ra::RecordSpec) == "RA" && ra.Char(jv::Ra::DataKubun) == '7' &&
         ra.Int(jv::Ra::TorokuTosu) > 0;
}

// Looks at the first runner record alone and lets it stand for the whole field.
bool SeiOutFinalRunners(std::string_view runners) {
  const jv::RecordView<jv::SeKind> se(runners);
  return se.Text(jv::Se::RecordSpec) == "SE" && se.Char(jv::Se::DataKubun) == '7';
}

// The race part of a run row, from the race record; the horse number is
// the caller's.
OS_UD SeiOutRaceRow(std::string_view raText, int horse) {
  const jv::RaView ra(raText);
  // OSMonth and OSDay are not set here; the payout line reads them after DecodeRaceUma.
  OS_UD run;
  run.OSJyoCD = ra.Text(jv::Ra::JyoCD);
  // Two digits from offset 2, so "2023" becomes "23".
  run.OSYear = race_slots::SlotBytes(ra.Text(jv::Ra::Year), 2, 2);
  // Meeting and day are held as one code character each; the payout line turns them back with
  // CodeCharToInt.
  run.OSKai = NumStrToCodeChar(ra.Text(jv::Ra::Kaiji));
  run.OSNichi = NumStrToCodeChar(ra.Text(jv::Ra::Nichiji));
  run.OSRaceNum = ra.Text(jv::Ra::RaceNum);
  run.OSUmaban = StrFormat("%2.2d", horse);
  return run;
}

// The master fields of the run's horse, or seven empty fields.
std::string SeiOutMasterFields(const OS_UD& run) {
  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, run.OSUma.UXCode.view(), 0);
  std::string um;
  if (Vlm().FindHorseByPedigreeNo(entry) < 0 || !Vlm().ReadUmaRecord(entry, um) ||
      !um.starts_with("UM")) {
    // Seven commas make seven empty fields, which keeps the odds and mark columns of WriteRace in
    // place for a horse without a master record.
    return ",,,,,,,";
  }
  return "," + UmaRecordPedigreeCsv(um);
}

// Characters 3 to 6 of the race's first race mark.
std::string SeiOutRaceMark1(const OS_UD& run) {
  return std::string(run.OSRaceMark[0].view().substr(2, 4));
}

// The comma goes in front, so the line must already hold its first field.
void SeiOutAddInt(std::string& line, int value) { line += StrFormat(",%d", value); }

// The payout groups of content 4 and 5.
void SeiOutAddPairs(std::string& line, const jv::HrView& hr, const jv::Field<jv::HrKind>& kumi,
                    const jv::Field<jv::HrKind>& pay, const jv::Field<jv::HrKind>* ninki, int count,
                    int horses, int width) {
  // Writes all `count` groups, used or not, so the columns after them do not move. With horses 2
  // and width 2, a combination "0511" paying 1230 at popularity 4 adds ",5,11,1230,4"; a null
  // ninki leaves the last field out.
  for (int i = 0; i < count; ++i) {
    const std::string_view k = hr.Text(kumi, i);
    for (int h = 0; h < horses; ++h) {
      const std::string_view part =
          race_slots::SlotBytes(k, static_cast<size_t>(h * width), static_cast<size_t>(width));
      // One-character numbers go out as stored, a blank included; wider ones pass through an int
      // and lose a leading zero.
      if (width == 1) {
        line += ',';
        line += part;
      } else {
        SeiOutAddInt(line, StrToIntZ(part));
      }
    }
    SeiOutAddInt(line, hr.Int(pay, i));
    if (ninki != nullptr) SeiOutAddInt(line, hr.Int(*ninki, i));
  }
}

// Adds four fields for each of the kSlotHorses numbers: finish, IJyoCD, popularity and odds.
// Runner h is taken from record h - 1. Numbers above the registered count give empty fields and
// numbers above kSlotHorses give none, so the block has a fixed width.
void SeiOutAddRunners(std::string& line, std::string_view runners, int registered) {
  for (int h = 1; h <= kSlotHorses; ++h) {
    if (h > registered) {
      line += ",,,,";
      continue;
    }
    const jv::RecordView<jv::SeKind> se(
        race_slots::SlotBytes(runners, static_cast<size_t>(h - 1) * kSeUnit, kSeUnit));
    SeiOutAddInt(line, se.Int(jv::Se::KakuteiJyuni));
    line += ',';
    line += se.Text(jv::Se::IJyoCD);
    SeiOutAddInt(line, se.Int(jv::Se::Ninki));
    // Odds are stored in tenths: 35 gives "3.5".
    line += StrFormat(",%3.1f", se.Int(jv::Se::Odds) / 10.0);
  }
}

// Layout A puts the runners before the payouts, adds popularity and goes on to umatan, sanrenpuku
// and sanrentan. Layout B has no popularity, takes five wide groups instead of seven and ends with
// the runners. Fields are known by position alone, so one added in the middle shifts all that
// follow.
std::string SeiOutPayoutLine(std::string_view ra, std::string_view hrText, std::string_view runners,
                             bool layoutA) {
  // Horse 1 merely gives DecodeRaceUma a runner to work on; the fields used below belong to the
  // race.
  OS_UD run = SeiOutRaceRow(ra, 1);
  Vlm().DecodeRaceUma(ra, runners, run);
  const jv::HrView hr(hrText);
  std::string line = run.OSYear.str() + "," + run.OSMonth.str() + "," + run.OSDay.str();
  SeiOutAddInt(line, CodeCharToInt(run.OSKai));
  line += "," + QuoteCsvField(PlaceName(StrToIntZ(run.OSJyoCD.view())));
  SeiOutAddInt(line, CodeCharToInt(run.OSNichi));
  line += "," + run.OSRaceNum.str() + "," + QuoteCsvField(run.OSRaceName.view());
  SeiOutAddInt(line, run.OSClass);
  // Bit 0 alone picks the surface letter; the number after it keeps bits 0, 1 and 3, so flags of
  // 0x0F give 11.
  line += "," + QuoteCsvField(SurfaceLetter(static_cast<CourseFlags>(run.OSCourseFlags & 0x01)));
  SeiOutAddInt(line, run.OSCourseFlags & 0x0B);
  SeiOutAddInt(line, run.OSKyori);
  line += "," + QuoteCsvField(BabaLetter(run.OSBaba));
  const int registered = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  SeiOutAddInt(line, registered);
  line += "," + RaceIdForCsv(RunRaceKey(run));
  if (layoutA) SeiOutAddRunners(line, runners, registered);
  SeiOutAddPairs(line, hr, jv::Hr::PayTansyoKumi, jv::Hr::PayTansyoPay, nullptr, 3, 1, 2);
  SeiOutAddPairs(line, hr, jv::Hr::PayFukusyoKumi, jv::Hr::PayFukusyoPay, nullptr, 5, 1, 2);
  SeiOutAddPairs(line, hr, jv::Hr::PayWakurenKumi, jv::Hr::PayWakurenPay,
                 layoutA ? &jv::Hr::PayWakurenNinki : nullptr, 3, 2, 1);
  SeiOutAddPairs(line, hr, jv::Hr::PayUmarenKumi, jv::Hr::PayUmarenPay,
                 layoutA ? &jv::Hr::PayUmarenNinki : nullptr, 3, 2, 2);
  SeiOutAddPairs(line, hr, jv::Hr::PayWideKumi, jv::Hr::PayWidePay,
                 layoutA ? &jv::Hr::PayWideNinki : nullptr, layoutA ? 7 : 5, 2, 2);
  if (!layoutA) {
    SeiOutAddRunners(line, runners, registered);
    return line;
  }
  SeiOutAddPairs(line, hr, jv::Hr::PayUmatanKumi, jv::Hr::PayUmatanPay, &jv::Hr::PayUmatanNinki, 6,
                 2, 2);
  SeiOutAddPairs(line, hr, jv::Hr::PaySanrenpukuKumi, jv::Hr::PaySanrenpukuPay,
                 &jv::Hr::PaySanrenpukuNinki, 3, 3, 2);
  SeiOutAddPairs(line, hr, jv::Hr::PaySanrentanKumi, jv::Hr::PaySanrentanPay,
                 &jv::Hr::PaySanrentanNinki, 6, 3, 2);
  return line;
}

}  // namespace

// The hook is optional; without one the text is dropped.
void SeiOutWriter::Message(std::string_view text) const {
  if (hooks_.message) hooks_.message(text);
}

bool SeiOutWriter::WriteRace(OutputTextFile& file, std::string_view ra, std::string_view hr,
                             std::string_view runners) {
  if (content_ == kSeiOutPayA || content_ == kSeiOutPayB) {
    file.WriteLine(SeiOutPayoutLine(ra, hr, runners, content_ == kSeiOutPayA));
    return true;
  }
  std::string items;
  if (content_ == kSeiOutUserItems) {
    // The chosen item numbers are packed one per byte, the form in which UmaRunItemsCsv gets them.
    for (int item : ItemsOn(Shared().Seiseki.SeiOutSeFieldFlag, kSeiOutMaxItems)) {
      items += static_cast<char>(item <= 255 ? item : 255);  // beyond the items: an empty field
    }
    // With no item chosen there is nothing to write, and the false makes WriteSlots give up the
    // meeting.
    if (items.empty()) return false;
  }
  UserRunItemServices services;
  const int registered = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
  bool wrote = false;
  for (int h = 1; h <= registered; ++h) {
    OS_UD run = SeiOutRaceRow(ra, h);
    // A horse that cannot be decoded gets no line. If that happens to the whole field, wrote stays
    // false and the race counts as failed.
    if (!Vlm().DecodeRaceUma(ra, runners, run)) continue;
    Vlm().DecodeRaceUmaEntry(ra, hr, run, runners);
    // Has to follow the decoding, since the normal case reads course flags, OSSyubetu and distance
    // from run. Mode 3 passes the fixed values 0, 0 and 2400 instead.
    if (HoseiModeSetting() == 3) {
      CalcHoseiTimeFor(run, 36, 0, 0, 2400);
    } else {
      CalcHoseiTimeFor(run, 36, run.OSCourseFlags, run.OSSyubetu, run.OSKyori);
    }
    std::string line;
    if (content_ == kSeiOutUserItems) {
      line = UmaRunItemsCsv(ra, runners, items, run, static_cast<int>(items.size()), &services);
    } else {
      line = UmaRunCsvLine(run);
      if (content_ == kSeiOutFull || content_ == kSeiOutFullOdds) line += SeiOutMasterFields(run);
      // The odds column stays in the line, empty when the content has no odds, so the mark and
      // OSPci keep their places. OSPci is in tenths: 512 gives "51.2".
      line += content_ == kSeiOutBasicOdds || content_ == kSeiOutFullOdds
                  ? StrFormat(",%7.1f", run.OSTanOdds)
                  : std::string(",");
      line += "," + run.OSUmaMark[0].str() + "," + SeiOutRaceMark1(run) +
              StrFormat(",%4.1f", run.OSPci / 10.0);
    }
    file.WriteLine(line);
    wrote = true;
  }
  return wrote;
}

bool SeiOutWriter::WriteSlots(OutputTextFile& file, std::string_view key) {
  TVLM& v = Vlm();
  Message(detail::SjisFromU8(u8"出力中"));
  // Asked once per meeting, before the files are read, and only recorded: this meeting is still
  // written, and the run loops look at the flag afterwards. Without a hook the flag becomes false.
  StopRequested =
      hooks_.pollWait &&
      hooks_.pollWait(detail::SjisFromU8(u8"計 ") + std::to_string(MeetingNo) + "/" +
                      std::to_string(MeetingTotal) + detail::SjisFromU8(u8" 開催 ( 計 ") +
                      std::to_string(RaceNo) + " R )");
  ByteBuffer pays, races, runners;
  // The payout file must hold at least one whole unit because it sets the number of slots; the
  // other two need only be non-empty.
  if (!race_slots::ReadSlotFileWhole(SeiHaraiFilePath(key), &pays) || pays.size() < kHrUnit)
    return false;
  if (!race_slots::ReadSlotFileWhole(SeiRaceFilePath(key), &races) || races.size() == 0)
    return false;
  if (!race_slots::ReadSlotFileWhole(SeiUmaFilePath(key, 1), &runners) || runners.size() == 0)
    return false;
  const std::string_view payText = pays.view(), raceText = races.view(),
                         runnerText = runners.view();
  // The division drops a cut-off last slot, and slots past kSeiOutSlots are ignored.
  const size_t slots = std::min(payText.size() / kHrUnit, kSeiOutSlots);
  v.BeginProgress(static_cast<int>(slots));
  bool result = true;
  bool wrote = false;
  // Skipped slots still move the progress. The loop is left by break, not return, so that
  // EndProgress always follows BeginProgress.
  for (size_t s = 0; s < slots && result; ++s) {
    v.SetProgressPosition(static_cast<int>(s + 1));
    const std::string_view hr = race_slots::SlotBytes(payText, s * kHrUnit, kHrUnit);
    std::string raceKey;
    if (!SeiOutLivePayout(hr, &raceKey)) continue;
    Message(RaceKeyText(raceKey, 6) + detail::SjisFromU8(u8" 出力中"));
    const std::string_view ra = race_slots::SlotBytes(raceText, s * kRaUnit, kRaUnit);
    if (!SeiOutFinalRace(ra)) continue;
    const int count = jv::RaView(ra).Int(jv::Ra::TorokuTosu);
    // Owns the bytes behind se when the field comes from the store, so it must live until
    // WriteRace is done.
    std::string more;
    std::string_view se;
    // A field that fits is cut from the race's own slot at the registered length: 16 runners give
    // 16 records.
    if (count <= kSlotHorses) {
      se = race_slots::SlotBytes(runnerText, s * kSeiOutRunnerSlot,
                                 static_cast<size_t>(count) * kSeUnit);
    } else {
      // Horses 19 and above have no slot; the store gathers the whole field.
      more = v.GetJraRaceData(raceKey, 100 + count);
      se = more;
    }
    if (!SeiOutFinalRunners(se)) continue;
    // One failed race ends the meeting. Lines of earlier races stay in the file although the
    // method then returns false.
    if (!WriteRace(file, ra, hr, se)) {
      result = false;
      break;
    }
    // Counts on across meetings and starts at 1, so it is one ahead of the races written.
    ++RaceNo;
    wrote = true;
  }
  v.EndProgress();
  return result && wrote;
}

// The meeting's day d as the store keys it: days 10 to 12 are "A" to "C"
// (a lowercase letter names no stored day, so those days would be lost).
std::string SeiOutDayKey(std::string_view key, int d) {
  // Keeps the first five characters and replaces the day: "052311" with d = 11 gives "05231B".
  return std::string(key.substr(0, 5)) + IntToCodeChar(d);
}

// Gives true whatever the days held, so a meeting without such lines does not end a single-file
// run.
bool SeiOutWriter::WriteStxDays(OutputTextFile& file, std::string_view key) {
  for (int d = 1; d <= 12; ++d) {
    const std::string dayKey = SeiOutDayKey(key, d);
    Message(RaceKeyText(dayKey, 6) + detail::SjisFromU8(u8" 出力中"));
    Vlm().WriteStxDayLines(file, dayKey);
  }
  return true;
}

bool SeiOutWriter::WriteResultsRaceDays(OutputTextFile& file, std::string_view key) {
  if (!hooks_.writeResultsRaces) return false;
  std::vector<std::string> keys;
  for (int d = 1; d <= 12; ++d) {
    // All 144 keys go to the hook in one call, for example "05231A07" for race 7 of day 10; its
    // count alone tells whether the meeting wrote something.
    for (int r = 1; r <= 12; ++r) keys.push_back(SeiOutDayKey(key, d) + StrFormat("%2.2d", r));
  }
  Message(RaceKeyText(key, 6) + detail::SjisFromU8(u8" 出力中"));
  return hooks_.writeResultsRaces(file, keys) > 0;
}

bool SeiOutWriter::WriteMeeting(OutputTextFile& file, std::string_view key) {
  // The day keys take five characters, so a shorter key is refused here.
  if (key.size() <= 4) return false;
  // This key starts with the racecourse, unlike the selection key, which starts with the year.
  // Codes outside 1 to 10 write nothing.
  const int place = StrToIntZ(key.substr(0, 2));
  if (place < 1 || place > 10) return false;
  if (content_ == kSeiOutStx) return WriteStxDays(file, key);
  if (content_ == kSeiOutResultsRace) return WriteResultsRaceDays(file, key);
  return WriteSlots(file, key);
}

std::string SeiOutAutoFileName(std::string_view folder, std::string_view kaisaiSelKey) {
  // Index 4 is read below. The folder is joined as it stands, so it must bring its own closing
  // separator.
  if (kaisaiSelKey.size() < 5) return {};
  return std::string(folder) + std::string(kaisaiSelKey.substr(0, 2)) + kaisaiSelKey[4] +
         PlaceLetter(StrToIntZ(kaisaiSelKey.substr(2, 2))) + ".CSV";
}

namespace {

std::string SeiOutNotWritten(std::string_view firstDayKey) {
  return RaceKeyText(firstDayKey, 7) + detail::SjisFromU8(u8"の出力ができませんでした");
}

}  // namespace

void SeiOutWriter::BeginRun(int meetingTotal) {
  // Resets all run state, so one writer can serve several runs.
  MeetingTotal = meetingTotal;
  MeetingNo = 1;
  RaceNo = 1;
  StopRequested = false;
}

SeiOutRunResult RunSeiOutSingle(SeiOutWriter& writer, OutputTextFile& file,
                                const std::vector<std::string>& meetings) {
  SeiOutRunResult result;
  writer.BeginRun(static_cast<int>(meetings.size()));
  for (const std::string& m : meetings) {
    // Year, place and meeting "23051" become "052311": place, year, meeting, day 1.
    const std::string key = SelSeiFirstDayKey(m);
    if (!writer.WriteMeeting(file, key)) {
      result.errorText = SeiOutNotWritten(key);
      writer.StopRequested = true;
      break;
    }
    ++writer.MeetingNo;
    // Tested after the write, so the meeting during which the user asked to stop is complete in
    // the file.
    if (writer.StopRequested) break;
  }
  // The caller opens the file, but it is closed here on each way out of the loop.
  file.Close();
  result.stopped = writer.StopRequested;
  return result;
}

SeiOutRunResult RunSeiOutAuto(SeiOutWriter& writer, std::string_view folder,
                              const std::vector<std::string>& meetings) {
  SeiOutRunResult result;
  writer.BeginRun(static_cast<int>(meetings.size()));
  for (const std::string& m : meetings) {
    if (writer.StopRequested) break;
    const std::string key = SelSeiFirstDayKey(m);
    OutputTextFile file;
    if (!OpenOutputTextFile(SeiOutAutoFileName(folder, m), &file, kOutputReplaceSilently)) {
      // A file that cannot be opened ends the run without an entry in the error text, unlike a
      // meeting that wrote nothing.
      writer.StopRequested = true;
      break;
    }
    // The answer is held back until the file is closed, so a failed meeting's file is closed like
    // any other.
    const bool wrote = writer.WriteMeeting(file, key);
    // An empty file still takes the old one's place: it is this run's answer.
    if (!file.Close()) writer.StopRequested = true;
    if (!wrote) {
      if (!result.errorText.empty()) result.errorText += "\n";
      result.errorText += SeiOutNotWritten(key);
    }
    ++writer.MeetingNo;
  }
  result.stopped = writer.StopRequested;
  return result;
}

// Besides the user's stop, `stopped` covers a file that could not be opened or closed in an
// automatic run and a failed meeting in a single one.
std::string SeiOutEndMessage(const SeiOutRunResult& result) {
  return detail::SjisFromU8(result.stopped ? u8"出力を中断しました" : u8"出力が完了しました");
}

}  // namespace zelq
