// Loading the result of one overseas race, its header texts, the commands
// on its rows, its bookmark and its developer dumps.
#include "screens/lists/overseas_race/dkai_race.h"

#include <algorithm>

#include "app/open_requests.h"
#include "app/open_screens.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/kana_match.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "foundation/vga_colors.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "userdata/bookmarks.h"

namespace zelq {

namespace {

// A runner line as stored, without its CR LF.
constexpr size_t kDkaiRecordLength = 553;
constexpr size_t kDkaiCaptionName = 32;

// A start past the end gives an empty view, where substr alone would throw; a count past the end
// is cut short.
std::string_view DkaiFrom(std::string_view s, size_t pos, size_t n) {
  return pos < s.size() ? s.substr(pos, n) : std::string_view();
}

// The race part of a row from the race line: racecourse, year, meeting and
// day characters, race number and date.
void FillRaceKey(std::string_view raLine, OS_UD& run) {
  const jv::RaView ra(raLine);
  run.OSJyoCD = ra[jv::Ra::JyoCD];
  run.OSYear = DkaiFrom(ra[jv::Ra::Year], 2, 2);
  // One character is kept of the two: "03" becomes '3'. A field that is not two characters long
  // gives '0'.
  run.OSKai = ra[jv::Ra::Kaiji].size() == 2 ? ra[jv::Ra::Kaiji][1] : '0';
  run.OSNichi = ra[jv::Ra::Nichiji].size() == 2 ? ra[jv::Ra::Nichiji][1] : '0';
  run.OSRaceNum = ra[jv::Ra::RaceNum];
  run.OSMonth = DkaiFrom(ra[jv::Ra::MonthDay], 0, 2);
  run.OSDay = DkaiFrom(ra[jv::Ra::MonthDay], 2, 2);
}

// The serial part of a horse key (characters 4-8); 0 for no registered horse.
int DkaiSerial(std::string_view key) { return key.size() > 3 ? StrToIntZ(key.substr(3, 5)) : 0; }
// Characters 3-8, which the drill-downs ask for.
int DkaiKeyNumber(std::string_view key) { return key.size() > 2 ? StrToIntZ(key.substr(2, 6)) : 0; }

}  // namespace

// Codes outside the listed ones, such as 0 or 26 to 50, keep the "unknown" text set at the start.
std::string DkaiTrackText(int code) {
  const char8_t* text = u8"不明";
  if (code == 10) {
    text = u8"芝(直線)";
  } else if (code == 11 || (code >= 13 && code <= 16)) {
    text = u8"芝(左)";
  } else if (code == 12) {
    text = u8"芝外(左)";
  } else if (code == 17 || (code >= 19 && code <= 22)) {
    text = u8"芝(右)";
  } else if (code == 18) {
    text = u8"芝外(右)";
  } else if (code == 23) {
    text = u8"ダート(左)";
  } else if (code == 24) {
    text = u8"ダート(右)";
  } else if (code == 25) {
    text = u8"ダート(直線)";
  } else if (code == 51 || (code >= 53 && code <= 59)) {
    text = u8"障害(直線芝)";
  } else if (code == 52) {
    text = u8"障害(直線ダート)";
  }
  return detail::SjisFromU8(text);
}

std::string DkaiClassText(uint8_t cls, bool handicap) {
  std::string text = cls < 4 ? SJ(u8"クラス不明") : ClassText(cls, 0);
  if (handicap) text += SJ(u8"・ハンデ");
  return text;
}

// Both keys are stored before loading, since LoadRace reads the id from raceId_; horseKey_ serves
// later to highlight the row.
bool DkaiRace::OpenRace(std::string_view raceId, std::string_view horseKey) {
  raceId_ = std::string(raceId);
  horseKey_ = std::string(horseKey);
  return LoadRace();
}

// Everything from the previous race is cleared first, so after a failed load there are no rows and
// loaded_ is false.
bool DkaiRace::LoadRace() {
  TVLM& v = Vlm();
  rows_.clear();
  slots_.fill(0);
  largest_ = 0;
  gridRows_ = 0;
  loaded_ = false;
  // The race itself is named by the first 16 characters; a longer id carries a horse number in
  // characters 17-18, which Highlighted reads.
  const std::string id = raceId_.substr(0, std::min<size_t>(16, raceId_.size()));
  raLine_ = v.ReadKaigaiRaceRecord(id);
  seLines_ = v.ReadKaigaiRaceUmas(id);
  if (raLine_.empty() || seLines_.empty()) return false;
  const std::vector<std::string> records = SplitTextLines(seLines_);
  const int count = static_cast<int>(records.size());
  for (const std::string& line : records) {
    const std::string_view record = std::string_view(line).substr(0, kDkaiRecordLength);
    // Lines of another kind are skipped but still counted in count, which AddRunner uses as a
    // lower bound for the field size.
    if (record.starts_with("SEB")) AddRunner(record, count);
  }
  // Only after all runners are placed is it known that slot 1 is free. The winner is then taken
  // from the fields the last record holds about it.
  if (!rows_.empty() && slots_[1] == 0 && !records.empty()) {
    AddWinner(std::string_view(records.back()).substr(0, kDkaiRecordLength));
  }
  gridRows_ = largest_;
  // The grid reaches at least to the field size: with the largest slot 4 and a field of 16 it has
  // 16 rows, the unfilled ones showing just their number. The cap keeps the rows within the slot
  // table.
  if (!rows_.empty()) gridRows_ = std::max<int>(gridRows_, rows_.front().run.OSSyussoTosu);
  gridRows_ = std::min(gridRows_, kMaxSlot);
  loaded_ = true;
  return true;
}

// Decodes one runner line into a row, completes it from the horse index or from the line itself,
// and gives it a slot through Place. The order matters: decoding, then the index search, then the
// values that depend on whether the horse was found.
void DkaiRace::AddRunner(std::string_view record, int records) {
  TVLM& v = Vlm();
  const jv::SeView se(record);
  DkaiRow row;
  OS_UD& run = row.run;
  FillRaceKey(raLine_, run);
  run.OSUmaban = se[jv::Se::Umaban];
  // Drops the first two characters: "2021104567" gives "21104567".
  const std::string horseKey(DkaiFrom(se[jv::Se::KettoNum], 2, 8));
  InitUmaIndexEntry(run.OSUma, horseKey, 0);
  v.DecodeKaigaiRace(raLine_, horseKey, record, run);
  // Kept aside because the entry of a horse outside the index is initialised again below, after
  // which the owner code is put back.
  const int32_t owner = run.OSUma.UXOwnrCode;
  // Set again after decoding, so the index search runs on this record's key.
  run.OSUma.UXCode = horseKey;
  const std::string name = ZenkakuFieldText(se[jv::Se::Bamei], 36);
  row.inIndex = v.FindHorseByPedigreeNo(run.OSUma) >= 0;
  run.OSSexCD = static_cast<uint8_t>(se.Int(jv::Se::SexCD));
  // At least the number of records, and held within a byte.
  run.OSSyussoTosu =
      static_cast<uint8_t>(std::clamp<int>(std::max<int>(run.OSSyussoTosu, records), 0, 255));
  // The name in its two parts, cut at a character boundary.
  const std::string head = SjisCut(name, 18);
  const std::string tail = name.substr(head.size());
  // A blank name in the record does not replace the one already there.
  if (!TrimView(name).empty()) {
    run.OSUma.UXName = head;
    run.OSBamei2 = tail;
  }
  if (!row.inIndex) {
    InitUmaIndexEntry(run.OSUma, horseKey, 0);
    run.OSUma.UXOwnrCode = owner;
    run.OSUma.UXName = head;
    run.OSBamei2 = tail;
    int age = se.Int(jv::Se::Barei);
    if (age > 1) {
      const int raceYear = FullYear(run.OSYear.view());
      // Ages counted the older way (one more) until 2001.
      if (raceYear <= 2000) --age;
      // The code becomes the birth year and a zero serial: age 3 in 2024 gives "21000000", and a
      // stored age of 4 in 2000 is first lowered to 3 and gives "97000000". The remainder is taken
      // so that the year stays two digits. With a zero serial ShowHorse and ShowPedigree open
      // nothing.
      run.OSUma.UXCode = StrFormat("%2.2d000000", ((raceYear - age) % 100 + 100) % 100);
    }
    run.OSAge = static_cast<uint8_t>(std::clamp(age, 0, 255));
  } else if (run.OSChok.KCCode <= 0 && TrimView(run.OSChok.KCName.view()).empty() &&
             run.OSUma.UXChokCode > 0) {
    // A registered horse whose record names no trainer gets the one from its index entry.
    run.OSChok = v.GetChok(run.OSUma.UXChokCode);
  }
  int wanted = run.OSKakutei;
  // The order of arrival stands in for a missing final order only when OSIjyo is 0. Otherwise
  // wanted stays 0 and the runner is placed from the bottom of the field upwards.
  if (wanted == 0 && run.OSIjyo == 0) wanted = run.OSNyusen;
  const int start = run.OSSyussoTosu > 0 ? run.OSSyussoTosu : records;
  // run refers into row, so wanted and start had to be read before the move. The row goes in first
  // because Place works on its index.
  rows_.push_back(std::move(row));
  Place(rows_.size() - 1, wanted, start);
}

// Gives the row at index its slot. A wanted place that is taken moves on to the next free one: of
// two runners with order 3, the second gets slot 4. Without a wanted place the search goes down
// from start, so in a field of 16 the first gets 16 and the next 15; if it reaches 0, it turns and
// climbs from 1 past the taken slots.
void DkaiRace::Place(size_t index, int wanted, int start) {
  int slot = std::clamp(wanted, 0, kMaxSlot);
  if (slot == 0) {
    slot = std::clamp(start, 0, kMaxSlot);
    while (slot > 0 && slots_[static_cast<size_t>(slot)] != 0) --slot;
  }
  while (slot < kMaxSlot && (slot == 0 || slots_[static_cast<size_t>(slot)] != 0)) ++slot;
  // A full grid leaves the runner out rather than hide the one placed there.
  if (slot == 0 || slots_[static_cast<size_t>(slot)] != 0) {
    // The index must be that of the last row, as both callers pass it; erasing an earlier one
    // would shift the rows the slots point to.
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  // Stored one higher than the index because 0 marks an empty slot.
  slots_[static_cast<size_t>(slot)] = static_cast<uint8_t>(index + 1);
  largest_ = std::max(largest_, slot);
}

// Adds the winner from what another runner's record says about it. Needs at least one row already
// loaded, which LoadRace checks. Without a winner's name nothing is added and slot 1 shows only
// its number.
void DkaiRace::AddWinner(std::string_view record) {
  TVLM& v = Vlm();
  const jv::SeView se(record);
  const std::string name = ZenkakuFieldText(se[jv::Se::ChakuUmaBamei], 36);
  if (TrimView(name).empty()) return;
  DkaiRow row;
  OS_UD& run = row.run;
  FillRaceKey(raLine_, run);
  // Reads as 0, so the row shows no horse number, is not highlighted by number and has no line in
  // DumpRow.
  run.OSUmaban = "00";
  const std::string key(DkaiFrom(se[jv::Se::ChakuUmaKettoNum], 2, 8));
  InitUmaIndexEntry(run.OSUma, key, 0);
  row.inIndex = v.FindHorseByPedigreeNo(run.OSUma) >= 0;
  if (!row.inIndex) {
    InitUmaIndexEntry(run.OSUma, key, 0);
    run.OSUma.UXName = SjisCut(name, 18);
  }
  const OS_UD& first = rows_.front().run;
  // The winner's time is the first row's time less its difference: 1243 and 5 give 1238. It is
  // worked out only if that row finished behind the winner and has both values. first points into
  // rows_, so it must not be used after the push_back below.
  if (first.OSNyusen > 1 && first.OSTime != 0 && first.OSTimeSa != kNoTimeDifference) {
    run.OSTime = static_cast<uint16_t>(std::max(0, first.OSTime - first.OSTimeSa));
  }
  run.OSKakutei = 1;
  run.OSNyusen = 1;
  rows_.push_back(std::move(row));
  Place(rows_.size() - 1, 1, 1);
}

// Returns nullptr for a row out of range or an empty slot. The pointer refers into rows_ and holds
// only until the next load.
const DkaiRow* DkaiRace::RowAt(int row) const {
  if (row < 1 || row > kMaxSlot) return nullptr;
  const int n = slots_[static_cast<size_t>(row)];
  return n == 0 ? nullptr : &rows_[static_cast<size_t>(n - 1)];
}

// Takes the decoded values from the first row and the names, track and handicap flag from the race
// line. Without rows the header stays at its defaults.
DkaiHeader DkaiRace::ShowHeader() const {
  DkaiHeader h;
  if (rows_.empty()) return h;
  const OS_UD& run = rows_.front().run;
  const jv::RaView ra(raLine_);
  h.date = Date6ToJpText(run.OSYear.str() + run.OSMonth.str() + run.OSDay.str());
  h.country = NormalizeKanaText(PlaceCodeFullName(run.OSJyoCD.view()));
  std::string name = StripSpaces(ra[jv::Ra::Hondai], 60);
  // The decoded race name fills in for a blank title, and so reaches the caption too.
  if (name.empty()) name = std::string(TrimBlanks(run.OSRaceName.view()));
  if (!name.empty()) h.title = " " + name + " ";
  h.ownName = std::string(TrimBlanks(ra[jv::Ra::HondaiEng]));
  h.caption = SJ(u8"海外成績・") + SjisCut(StripSpaces(name, 60), kDkaiCaptionName);
  const int raceNum = StrToIntZ(run.OSRaceNum.view());
  // Numbers outside 1 to 15 leave the race number blank.
  if (raceNum >= 1 && raceNum <= 15) h.raceNum = ZenkakuDigits(raceNum) + SJ(u8"Ｒ");
  h.field = StrFormat(SJ(u8"%2d頭").c_str(), run.OSSyussoTosu);
  h.weather = SJ(u8"天候 :") + std::string(WeatherName(run.OSTenko));
  h.going = SJ(u8"馬場状態 :") + std::string(BabaName(run.OSBaba));
  const int track = ra.Int(jv::Ra::TrackCD);
  h.track = DkaiTrackText(track);
  // Codes 10 to 22 are blue and from 50 green; the rest, such as 23 to 25, are black.
  h.trackFont = track >= 10 && track <= 22 ? vga::kBlue : track >= 50 ? vga::kGreen : vga::kBlack;
  h.distance = StrFormat("%4.4dm", run.OSKyori);
  h.className = DkaiClassText(run.OSClass, ra.Char(jv::Ra::JyuryoCD) == '1');
  return h;
}

// ---- commands ----

void DkaiRace::OpenCell(int column, int row, const OpenContext& ctx) const {
  switch (column) {
    case dkai_col::kJockey:
      ShowJockey(row, ctx);
      return;
    case dkai_col::kTrainer:
      ShowTrainer(row, ctx);
      return;
    case dkai_col::kOwner:
      ShowOwner(row, ctx);
      return;
    default:
      ShowHorse(row, ctx);
      return;
  }
}

void DkaiRace::ShowHorse(int row, const OpenContext& ctx) const {
  const DkaiRow* r = RowAt(row);
  // A code made from the age, such as "21000000", has only zeros from its third character and
  // opens nothing.
  if (r == nullptr || DkaiKeyNumber(r->run.OSUma.UXCode.view()) == 0) return;
  const OS_UD& run = r->run;
  // A horse outside the index is asked for by code and name, not through the race request below.
  if (!r->inIndex) {
    DispSankuUma(run.OSUma.UXCode.view(), SjisCut(run.OSUma.UXName.view(), 18), ctx);
    return;
  }
  const std::string raceKey = RaceIdToRaceKey(raceId_.substr(0, 16));
  Vlm().Screens().Call(
      DispUmaDataForRaceReq{run.OSUma.UXCode.str(), raceKey, StrToIntZ(run.OSUmaban.view())}, ctx);
}

void DkaiRace::ShowPedigree(int row, const OpenContext& ctx) const {
  const DkaiRow* r = RowAt(row);
  if (r == nullptr || DkaiKeyNumber(r->run.OSUma.UXCode.view()) == 0) return;
  const OS_UD& run = r->run;
  if (!r->inIndex) {
    DispKettoHyoBySankuCode(run.OSUma.UXCode.view(), run.OSUma.UXName.view(), ctx);
  } else {
    Vlm().Screens().Call(DispKettoHyoReq{run.OSUma.UXCode.str()}, ctx);
  }
}

void DkaiRace::ShowJockey(int row, const OpenContext& ctx) const {
  const DkaiRow* r = RowAt(row);
  if (r != nullptr && r->run.OSKisi.KCCode > 0) DispKisiData(r->run.OSKisi, ctx);
}

void DkaiRace::ShowTrainer(int row, const OpenContext& ctx) const {
  const DkaiRow* r = RowAt(row);
  if (r != nullptr && r->run.OSChok.KCCode > 0) DispChokData(r->run.OSChok, ctx);
}

void DkaiRace::ShowOwner(int row, const OpenContext& ctx) const {
  const DkaiRow* r = RowAt(row);
  if (r != nullptr && r->run.OSUma.UXOwnrCode > 0) DispOwnerData(r->run.OSUma.UXOwnrCode, ctx);
}

// The show flags repeat the tests of the matching Show methods, so an item is offered only where
// its command has a key or code to work with. A row without a runner or a name gives no menu.
DkaiPopup DkaiRace::Popup(int row) const {
  DkaiPopup p;
  const DkaiRow* r = RowAt(row);
  if (r == nullptr) return p;
  const OS_UD& run = r->run;
  const std::string name(TrimBlanks(
      ExpandZenkakuSpaces(run.OSUma.UXName.str() + std::string(TrimView(run.OSBamei2.view())))));
  if (name.empty()) return p;
  p.shown = true;
  p.horse = name + SJ(u8" の馬データ");
  p.pedigree = name + SJ(u8" の血統表");
  p.showHorse = DkaiKeyNumber(run.OSUma.UXCode.view()) > 0;
  p.trainer = std::string(TrimView(run.OSChok.KCName.view())) + SJ(u8" の調教師データ");
  p.showTrainer = run.OSChok.KCCode > 0;
  p.jockey = std::string(TrimView(run.OSKisi.KCName.view())) + SJ(u8" の騎手データ");
  p.showJockey = run.OSKisi.KCCode > 0;
  p.owner = run.OSBanusiName + SJ(u8" の馬主データ");
  p.showOwner = run.OSUma.UXOwnrCode > 0;
  return p;
}

// A row matches by horse key or by the number in the race id: an id with "07" in characters 17-18
// marks horse 7. The key counts only with a serial, because codes made from a birth year can be
// shared by several horses.
bool DkaiRace::Highlighted(const DkaiRow& r) const {
  const std::string_view key = r.run.OSUma.UXCode.view();
  if (DkaiSerial(key) != 0 && key == TrimView(horseKey_)) return true;
  const int umaban = StrToIntZ(r.run.OSUmaban.view());
  return umaban > 0 && raceId_.size() >= 18 && umaban == StrToIntZ(raceId_.substr(16, 2));
}

// ---- the bookmark ----

std::string DkaiRace::BookmarkKey() const { return raceId_.substr(0, 16); }

std::string DkaiRace::BookmarkTitle() const {
  return rows_.empty() ? std::string() : rows_.front().run.OSRaceName.str();
}

bool DkaiRace::Bookmarked() const { return FindBookMark(1, BookmarkKey()) >= 0; }

// Uses the same kind and key as Bookmarked, so the state read there follows what is set here.
void DkaiRace::SetBookmark(bool on) const {
  if (on) {
    AddBookMark(1, BookmarkKey(), BookmarkTitle());
  } else {
    DeleteBookMark(1, BookmarkKey());
  }
}

// ---- developer dumps ----

std::string DkaiRace::DumpTitle() const { return horseKey_ + "/" + raceId_; }

std::string DkaiRace::DumpAll() const {
  return raLine_ + "\r\n" + "------------------\r\n" + seLines_;
}

std::string DkaiRace::DumpRow(int row) const {
  const DkaiRow* r = RowAt(row);
  if (r == nullptr) return {};
  const int n = StrToIntZ(r->run.OSUmaban.view());
  const std::vector<std::string> records = SplitTextLines(seLines_);
  // The horse number picks the line, number 5 reading the fifth, so the stored lines must run in
  // number order. An added winner has number 0 and gives an empty text.
  if (n < 1 || n > 28 || n > static_cast<int>(records.size())) return {};
  const std::string& record = records[static_cast<size_t>(n - 1)];
  return record.starts_with("SEB") ? record : std::string();
}

}  // namespace zelq
