// The maker's race: the choice lists, the header of the virtual card, the
// conditions of a graded race, and the commands that read the store for
// every horse (jockeys of the last runs, weights for age).
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/cp932.h"
#include "foundation/date_checks.h"
#include "foundation/horse_ages.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weight_for_age.h"
#include "screens/racecard/virtual/vden_maker.h"

namespace zelq {
namespace {

// The literals are UTF-8 and are converted to Shift_JIS here, the encoding in which the maker
// holds and writes its texts.
std::vector<std::string> VdenListOf(std::initializer_list<const char8_t*> texts) {
  std::vector<std::string> out;
  for (const char8_t* t : texts) out.push_back(detail::SjisFromU8(t));
  return out;
}

// The class codes of VdenClassNames, without the two low bits.
constexpr int kVdenClassCodes[] = {12, 8, 4, 16, 20, 40, 64, 128, 144, 160, 176, 192};
// Runs parallel to kVdenClassCodes and VdenClassNames, so the three must change together. A blank
// means that the class has no grade letter of its own, and HeaderRefusal then decides by the
// title.
constexpr char kVdenClassGrades[] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', 'D', 'C', 'B', 'A'};
// The race-symbol letters of VdenRestrictionNames.
constexpr char kVdenSymbolLetters[] = {' ', 'A', 'B', 'C', 'D', 'M', 'N'};

// A line of the graded-race schedule: the race id (without its race
// number), then the race's conditions and title.
namespace graded_line {
constexpr TextPart Date6{2, 6};  // the race id's "yymmdd"
// Parts are a zero-based byte offset and a length. The race id fills bytes 0 to 13, so the track
// code starts at 14. Bytes 24 and 25 are not read.
constexpr TextPart TrackCode{14, 2};
constexpr TextPart Distance{16, 4};
constexpr TextPart WeightType{20, 2};
constexpr TextPart AgeKind{22, 2};
constexpr TextPart Symbol{26, 3};
constexpr TextPart Grade{29, 1};
constexpr TextPart Edition{30, 3};
constexpr TextPart Title{33, 60};
}  // namespace graded_line

}  // namespace

// The position is the place code less one: "札幌" at 0 becomes place 1 in the header, and a race
// id's place 10 selects "小倉" at 9. Reordering the list would change the place of the card.
const std::vector<std::string>& VdenPlaceNames() {
  static const auto list = VdenListOf({u8"札幌", u8"函館", u8"福島", u8"新潟", u8"東京", u8"中山",
                                       u8"中京", u8"京都", u8"阪神", u8"小倉"});
  return list;
}
// HeaderRefusal adds 11 to the position to get the race kind, so the four choices stand for 11 to
// 14.
const std::vector<std::string>& VdenAgeNames() {
  static const auto list = VdenListOf({u8"２歳", u8"３歳", u8"３歳以上", u8"４歳以上"});
  return list;
}
const std::vector<std::string>& VdenClassNames() {
  static const auto list =
      VdenListOf({u8"新馬", u8"未出走", u8"未勝利", u8"400万下", u8"500万下", u8"1000万下",
                  u8"1600万下", u8"オープン", u8"重賞", u8"Ｇ３", u8"Ｇ２", u8"Ｇ１"});
  return list;
}
// The position picks the letter in kVdenSymbolLetters and also the one cut out by
// VdenRestrictionText in the file writer.
const std::vector<std::string>& VdenRestrictionNames() {
  static const auto list =
      VdenListOf({u8"無し", u8"混合", u8"○父", u8"○市", u8"○抽", u8"九州", u8"国際"});
  return list;
}
// The position plus one is the weight type of the header; an unset -1 becomes 0.
const std::vector<std::string>& VdenWeightTypeNames() {
  static const auto list = VdenListOf({u8"ハンデ", u8"別定", u8"馬齢", u8"定量"});
  return list;
}
// The position is used directly as the header's course flags and equals the graded line's track
// code modulo 4.
const std::vector<std::string>& VdenTrackNames() {
  static const auto list = VdenListOf({u8"芝", u8"ダ", u8"障芝", u8"障ダ"});
  return list;
}

// An unset choice of -1 gives an empty text, which the file writer puts out as an empty value.
std::string VdenChoiceText(const std::vector<std::string>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                             : std::string();
}

bool VdenMaker::BuildVirtualHeader(Denma& h) const {
  const std::string refusal = HeaderRefusal(h);
  if (refusal.empty()) return true;
  Vlm().messenger().Show(refusal);
  return false;
}

// Checks and filling alternate, so h is complete only when the returned text is empty. The first
// two refusals leave h as it was, the later ones leave it partly filled. No message is shown here,
// which lets SetWeightsForAge use its own.
std::string VdenMaker::HeaderRefusal(Denma& h) const {
  if (entries.empty()) return SJ(u8"馬が１頭も指定されていません");
  const std::string date(TrimBlanks(inputs.date));
  if (!IsDate6(date)) return SJ(u8"日付を正確に指定してください");
  h = Denma{};
  h.year = date.substr(0, 2);
  h.month = date.substr(2, 2);
  h.dayOfMonth = date.substr(4, 2);
  if (inputs.place < 0 || inputs.place > 9) return SJ(u8"場所が不正です");
  h.place = static_cast<uint8_t>(inputs.place + 1);
  // Meeting and day as one hexadecimal digit: days 10-12 become "A"-"C".
  auto hex = [](int choice) { return choice < 0 ? '0' : "0123456789ABCDEF"[(choice + 1) & 15]; };
  // An unset choice gives '0'. The mask with 15 keeps the index inside the sixteen digits.
  h.meeting = hex(inputs.meeting);
  h.day = hex(inputs.day);
  h.raceNo = StrFormat("%2.2d", inputs.raceNo + 1);
  // Eight characters: place, year, meeting, day, race. Place index 4, year "24", meeting index 1,
  // day index 11 and race index 10 give "05242C11".
  h.raceKey = StrFormat("%2.2d", h.place) + h.year + h.meeting + h.day + h.raceNo;
  if (inputs.distance < 800 || inputs.distance > 5000) return SJ(u8"距離が不正です");
  h.distance = inputs.distance;
  // An unset track counts as 0, "芝".
  h.courseFlags = static_cast<CourseFlags>(std::max(inputs.track, 0));
  h.runnerCount = static_cast<int32_t>(entries.size());
  // The cut falls on a character boundary at or before 60 bytes, so a two-byte character is not
  // split.
  h.raceName = inputs.title.substr(0, SjisBoundary(inputs.title, 60));
  h.edition = inputs.edition;
  if (inputs.cls < 0 || inputs.cls > 11) return SJ(u8"クラスを指定して下さい");
  // A titled race starts as 'E' and an untitled one as blank; the four graded classes then replace
  // this with their own letter.
  h.grade = inputs.title.empty() ? ' ' : 'E';
  if (kVdenClassGrades[inputs.cls] != ' ') h.grade = kVdenClassGrades[inputs.cls];
  // The table leaves the two low bits clear and both are set here: 192 for "Ｇ１" becomes 195.
  h.classCode = static_cast<ClassCode>(kVdenClassCodes[inputs.cls] + 3);
  h.raceKind = static_cast<uint8_t>(inputs.age + 11);
  h.weightType = static_cast<uint8_t>(inputs.weightType + 1);
  const int r = inputs.restriction >= 0 && inputs.restriction < 7 ? inputs.restriction : 0;
  // The symbol is the restriction letter and two digits: "混合" for fillies gives "A20".
  // ApplyGradedRaceLine tests the same '2' in second place.
  h.raceSymbol = std::string(1, kVdenSymbolLetters[r]) + (inputs.fillies ? "20" : "00");
  // Combines the three fields just set, so it has to come after them.
  h.restriction = EncodeRaceSymbolWeight(h.raceKind, h.raceSymbol, h.weightType);
  return {};
}

bool VdenMaker::OpenVirtualCard(WindowHistory::NodeId node, void* owner) const {
  Denma h;
  if (!BuildVirtualHeader(h)) return false;
  VirtualCardOpening o;
  // The header is captured by value, so the callback does not depend on this local or on later
  // edits of the maker's inputs.
  o.buildHeader = [h](Denma& out) {
    out = h;
    return true;
  };
  o.horses = CardHorses();
  o.raceName = RaceShortName(h.raceName, h.raceSymbol, h.courseFlags, false, h.raceKind,
                             h.restriction, h.classCode);
  o.parent = node;
  o.owner = owner;
  return zelq::OpenVirtualCard(o);
}

// Fills in a jockey only where the entry has none and the horse has a code. Whenever a step finds
// too little data, the entry is left as it is and nothing is said.
void VdenMaker::SetJockeyFromLastRun(int index) {
  if (index < 0 || index >= static_cast<int>(entries.size())) return;
  VirtualCardEntry& e = entries[static_cast<size_t>(index)];
  if (e.jockey.KCCode > 0 || e.horse.UXCode.empty()) return;
  TVLM& v = Vlm();
  // The newest run: a 16-character race id and the two-digit horse number.
  std::string ids;
  v.GetUmaRaceKeys(e.horse.UXCode.view(), ids);
  // 16 characters of race id and 2 of horse number are needed; a horse without runs ends here.
  if (ids.size() < 18) return;
  const int n = StrToIntZ(PartOf(ids, race_id::Umaban));
  if (n < 1 || n > 18) return;
  const std::string entry =
      v.GetJraRaceData(RaceIdToRaceKey(PartText(ids, race_id::Race)), 200 + n);
  // The jockey code lies in bytes 48 to 52, so a shorter record cannot hold it.
  if (entry.size() < 53) return;
  const int code = StrToIntZ(std::string_view(entry).substr(48, 5));
  if (code > 0) e.jockey = v.GetKisi(code);
}

void VdenMaker::SetJockeysFromLastRuns() {
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) SetJockeyFromLastRun(i);
}

// Replaces the weight of every entry, typed ones included. The race must pass HeaderRefusal first,
// because the result depends on its date, distance, course, class and kind; on a refusal no weight
// changes.
bool VdenMaker::SetWeightsForAge() {
  Denma h;
  // One message says what is missing, instead of the header's own refusal.
  if (!HeaderRefusal(h).empty()) {
    Vlm().messenger().Show(
        SJ(u8"馬齢による重量を求めるにはレースの条件が必要です。レースの各条件等を全て指定して下さ"
           u8"い."));
    return false;
  }
  const std::string year = RaceYear();
  for (VirtualCardEntry& e : entries) {
    const int age = UmaAgeAtYear(e.horse.UXCode.view(), year);
    // The factor 10 turns kilograms into the tenths held by the entry: 55 becomes 550.
    e.weight = 10 * CalcBareiKinryo(age, e.horse.UXSex, h.courseFlags, e.horse.UXBirth.view(), {},
                                    h.Date6(), h.distance, h.classCode, h.raceKind);
  }
  return true;
}

// The line is checked before any input is touched, so a refused line changes nothing. After that a
// meeting, day, place, edition, age or distance outside its range keeps the earlier input, while
// title, date, race number, class, fillies, restriction and track are overwritten.
bool VdenMaker::ApplyGradedRaceLine(std::string_view line) {
  namespace G = graded_line;
  const std::string_view grade = FieldView(line, G::Grade);
  if (line.empty() || !IsRaceId(line.substr(0, 14)) || grade.empty() || grade[0] == ' ') {
    return false;
  }
  VdenInputs& in = inputs;
  const std::string title = StripSpaces(FieldView(line, G::Title), G::Title.len);
  in.title = title.substr(0, SjisBoundary(title, kVdenRaceNameBytes));
  in.date = std::string(FieldView(line, G::Date6));
  auto number = [&](TextPart f) { return StrToIntZ(FieldView(line, f)); };
  auto idPart = [&](IdPart p) { return StrToIntZ(PartOf(line, p)); };
  // The ids count from 1 and the choices from 0, hence the step down by one here and for day and
  // place.
  if (const int k = idPart(race_id::Kaiji); k >= 1 && k <= 9) in.meeting = k - 1;
  if (const int d = idPart(race_id::Nichiji); d >= 1 && d <= 12) in.day = d - 1;
  if (const int p = idPart(race_id::Place); p >= 1 && p <= 10) in.place = p - 1;
  in.raceNo = 10;  // graded races are given as race 11
  if (const int e = number(G::Edition); e >= 1 && e <= 999) in.edition = e;
  // Jump and Arab races share the age choice of the plain kinds, as the list has only four. An
  // unknown kind keeps the age.
  switch (number(G::AgeKind)) {
    case kRaceKind2yo:
    case kRaceKindArab2yo:
      in.age = 0;
      break;
    case kRaceKind3yo:
    case kRaceKindArab3yo:
      in.age = 1;
      break;
    case kRaceKind3up:
    case kRaceKindJump3up:
    case kRaceKindArab3up:
      in.age = 2;
      break;
    case kRaceKind4up:
    case kRaceKindJump4up:
    case kRaceKindArab4up:
      in.age = 3;
      break;
    default:
      break;
  }
  switch (grade[0]) {
    case 'A':
      in.cls = 11;
      break;
    case 'B':
      in.cls = 10;
      break;
    case 'C':
      in.cls = 9;
      break;
    case 'D':
      in.cls = 8;
      break;
    default:
      // A letter other than A to D still means a usable line and selects "オープン".
      in.cls = 7;
      break;
  }
  const std::string_view symbol = FieldView(line, G::Symbol);
  in.fillies = symbol.size() > 1 && symbol[1] == '2';
  const char letter = symbol.empty() ? ' ' : symbol[0];
  in.restriction = letter == 'N' ? 6 : letter == 'A' ? 1 : letter == 'B' ? 2 : 0;
  // 1 to 4 select a choice, so 3 becomes index 2, "馬齢". A 0 clears the choice, and other values
  // keep the earlier one.
  if (const int w = number(G::WeightType); w >= 1 && w <= 4) {
    in.weightType = w - 1;
  } else if (w == 0) {
    in.weightType = -1;
  }
  if (const int d = number(G::Distance); d >= 1000 && d <= 5000) in.distance = d;
  // Only the remainder by 4 matters: code 5 gives 1, "ダ".
  in.track = number(G::TrackCode) % 4;
  return true;
}

}  // namespace zelq
