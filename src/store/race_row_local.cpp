// Runs of local (NAR) and overseas races from their race and runner lines.
// Their jockeys and trainers may have no code of the central masters; they
// are then looked up by the short name of the line.
#include <algorithm>

#include "store/store_state.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/name_kanji.h"
#include "foundation/pace_index.h"
#include "foundation/race_names.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "store/race_row_parts.h"
#include "store/race_rows_part.h"

namespace zelq {
namespace {

using namespace race_row;

// Turns a race line and a runner line into a run, for local and overseas races alike. Both public
// decoders end in DecodeLineRace, which fills the race part, then the name, then the runner's
// values, and last looks up jockey and trainer in the store. The order matters, because later
// steps read fields of the run set by earlier ones. Without a runner line the run keeps its race
// part and still counts as decoded.
constexpr size_t kShortName = 12;

// The short name of a local or overseas race: its 3-character abbreviation
// ("JBC･" and the rest of the 6-character one for a local "ＪＢＣ" race), else
// the 6-character one, with "G1" to "G3" for the grade; without any, the
// short name made from the full name.
void DecodeLocalName(std::string_view ra, OS_UD& run, bool local) {
  // A name the run already has is kept; DecodeRacePart sets none for these races.
  if (!run.OSRaceName.empty()) return;
  std::string name = StripSpaces(FieldView(ra, kRaRyakusyo3, 6), 6);
  if (local && name == SJ(u8"ＪＢＣ")) {
    // Four single-byte characters and four bytes of the longer abbreviation make 8 bytes, within
    // the 12 of kShortName.
    name = SJ(u8"JBC･") + std::string(FieldView(ra, kRaRyakusyo6Tail, 4));
  }
  if (name.empty()) name = StripSpaces(FieldView(ra, kRaRyakusyo6, 12), 12);
  if (!StripSpaces(name, kShortName).empty()) {
    // A name that already ends in "G1" to "G3" must not get a second grade. Otherwise grade 'B'
    // gives '1' + 1, so "G2" is added.
    const bool hasGrade = name.size() >= 2 && name[name.size() - 2] == 'G' &&
                          name.back() >= '1' && name.back() <= '3';
    if (run.OSGrade >= 'A' && run.OSGrade <= 'C' && !hasGrade) {
      name += 'G';
      name += static_cast<char>('1' + (run.OSGrade - 'A'));
    }
    run.OSRaceName = SjisCut(name, kShortName);
    return;
  }
  const std::string full(TrimBlanks(StripSpaces(FieldView(ra, kRaHondai, 60), 60) +
                                    StripSpaces(FieldView(ra, kRaFukudai, 60), 60)));
  run.OSRaceName = RaceShortName(full, run.OSKigo.view(), run.OSCourseFlags,
                                 Store().MainWindow.WindowFlag.IsOn(74), run.OSSyubetu,
                                 run.OSJoken, run.OSClass);
}

bool IsExcludedName(std::string_view name) {
  // Both sides are trimmed, so padding in the 8-byte field or in the list does not prevent a
  // match.
  const std::string_view n = TrimView(name);
  for (const std::string& x : Store().LocalKisiNameExclusions) {
    if (TrimView(x) == n) return true;
  }
  return false;
}

// The jockey of the line: by code, else by its short name in races of that
// year (a local name also in its normalised kanji form).
KCRecord LineJockey(std::string_view se, int year, bool local) {
  StoreState& s = Store();
  KCRecord kisi = s.GetKisiByCodeStr(FieldView(se, kSeRunner.kisiCode, 5));
  // A hit by code is told by KCRecNo, a hit by name by KCCode. If nothing matches, the record from
  // the code lookup is returned with the line's short name in it, so the run still shows who rode.
  if (kisi.KCRecNo >= 0) return kisi;
  const std::string name(FieldView(se, kSeRunner.kisiName, 8));
  kisi.KCName = name;
  if (local && IsExcludedName(name)) return kisi;
  KCRecord found = s.FindKisiByName(name, year, local ? 3 : 4);
  if (found.KCCode > 0) return found;
  if (!local) return kisi;
  const std::string normal = NormalizeNameKanji(name);
  if (normal != name) {
    found = s.FindKisiByName(normal, year, 3);
    if (found.KCCode > 0) return found;
  }
  return kisi;
}

KCRecord LineTrainer(std::string_view se, bool local) {
  StoreState& s = Store();
  KCRecord chok = s.GetChokByCodeStr(FieldView(se, kSeRunner.chokCode, 5));
  if (chok.KCRecNo < 0) {
    const std::string name(FieldView(se, kSeRunner.chokName, 8));
    chok.KCName = name;
    KCRecord found = s.GetChokByName(name);
    if (found.KCCode <= 0 && local) {
      const std::string normal = NormalizeNameKanji(name);
      if (normal != name) found = s.GetChokByName(normal);
    }
    if (found.KCCode > 0) chok = found;
  }
  // Overseas only: a trainer without an area takes it from the line's one-digit code, so '2' gives
  // 2. A blank or any other character leaves 0.
  if (!local && chok.KCArea == 0) {
    const std::string_view area = FieldView(se, kSeRunner.tozai, 1);
    if (!area.empty() && area[0] >= '0' && area[0] <= '9') chok.KCArea = static_cast<uint8_t>(area[0] - '0');
  }
  return chok;
}

bool DecodeLineRace(std::string_view ra, std::string_view horseKey, std::string_view seLine,
                    OS_UD& run, bool local) {
  // Must come before DecodeLocalName, which reads the grade, class, symbol and course flags set
  // here.
  DecodeRacePart(ra, run, local ? RaceSource::kLocal : RaceSource::kKaigai);
  DecodeLocalName(ra, run, local);
  // Cleared before the runner line is looked for, so a reloaded run without one does not keep old
  // marks and figures.
  for (auto& mark : run.OSRaceMark) mark = "      ";
  for (auto& mark : run.OSUmaMark) mark = "  ";
  run.OSStx = 0;
  run.OSHoseiTime = 0;
  run.OSAgariRank = 0;

  const std::string_view raceId = FieldView(ra, kRaRaceId, 16);
  std::string line(seLine);
  if (local) {
    line = Store().ReadLocalRaceUma(raceId, horseKey);
  } else if (line.empty()) {
    // The key is the 16-character race id and the horse number, so OSUmaban must be set before the
    // call. A runner line handed in by the caller saves this read.
    line = Store().ReadKaigaiRaceUma(std::string(raceId) + run.OSUmaban.str(), horseKey);
  }
  // The race part stands even without a runner; the runner fields below are then left as they
  // were.
  if (!line.starts_with("SE")) return true;
  const std::string_view se = line;
  const RunnerLayout& l = kSeRunner;
  run.OSNinki = static_cast<uint8_t>(IntAt(se, l.ninki, 2));
  run.OSNyusen = static_cast<uint8_t>(IntAt(se, l.nyusen, 2));
  run.OSKakutei = static_cast<uint8_t>(IntAt(se, l.kakutei, 2));
  run.OSIjyo = static_cast<uint8_t>(IntAt(se, l.ijyo, 1));
  run.OSWakuban = static_cast<uint8_t>(IntAt(se, l.wakuban, 1));
  run.OSFutan = static_cast<uint16_t>(IntAt(se, l.futan, 3));
  run.OSTime = static_cast<uint16_t>(ParseTimeCode4(FieldView(se, l.time, 4)));
  run.OSChakusa = FieldView(se, l.chakusa, 3);
  run.OSCorner1 = static_cast<uint8_t>(IntAt(se, l.corner1, 2));
  // The four corner positions lie side by side, two digits each, hence the steps of 2, 4 and 6.
  run.OSCorner2 = static_cast<uint8_t>(IntAt(se, l.corner1 + 2, 2));
  run.OSCorner3 = static_cast<uint8_t>(IntAt(se, l.corner1 + 4, 2));
  run.OSCorner4 = static_cast<uint8_t>(IntAt(se, l.corner1 + 6, 2));
  run.OSBataiju = static_cast<uint16_t>(IntAt(se, l.bataiju, 3));
  const std::string_view zogen = FieldView(se, l.zogen, 4);
  // A blank field becomes 999, so that it is not taken for an unchanged weight of 0.
  run.OSZogen = TrimView(zogen).empty() ? 999 : StrToIntZ(zogen);
  run.OSAgari = static_cast<uint16_t>(DecodeLast3F(IntAt(se, l.agari, 3), IsJumps(run)));
  run.OSSexCD = static_cast<uint8_t>(IntAt(se, l.sex, 1));
  // Worked out from the corners just read and the field size from DecodeRacePart, so it cannot
  // move above them.
  run.OSKyakusitu = static_cast<uint8_t>(
      CalcKyakusitu(run.OSCorner2, run.OSCorner3, run.OSCorner4, run.OSTorokuTosu));
  run.OSBlinker = static_cast<uint8_t>(IntAt(se, l.blinker, 1));
  run.OSMinarai = static_cast<uint8_t>(IntAt(se, l.minarai, 1));
  run.OSHonsho = run.OSKakutei >= 1 && run.OSKakutei <= 5 ? IntAt(se, l.honsho, 6) : 0;
  run.OSFuka = AddedMoney(ra, run.OSKakutei);
  // Needs the time, the last 3F and the distance, all set by now.
  run.OSPci = static_cast<uint16_t>(CalcPci(run.OSTime, run.OSAgari, run.OSKyori));
  // An arrival order of 0 takes the confirmed order if no irregularity is recorded. This must
  // precede the record test below: arrival 0 with confirmed 1 becomes 1, and the record code is
  // then read.
  if (run.OSNyusen == 0 && run.OSIjyo == 0) run.OSNyusen = run.OSKakutei;
  const std::string_view diff = FieldView(se, l.timeSa, 4);
  // 9999 means no time difference is known; a run without a time gets it even if the field is
  // filled.
  run.OSTimeSa = !TrimView(diff).empty() && run.OSTime != 0 ? StrToIntZ(diff) : 9999;
  run.OSDochaku = FieldView(se, l.dochaku, 1) == "1" ? 1 : 0;
  run.OSBanusiName = ZenkakuNameText(FieldView(se, l.ownerName, 64), 64);
  if (run.OSNyusen == 1) run.OSRecordKubun = static_cast<uint8_t>(IntAt(ra, kRaRecordUp, 1));
  // The first four characters of the race id are the year, which limits the search by name.
  run.OSKisi = LineJockey(se, IntAt(ra, kRaRaceId, 4), local);
  run.OSChok = LineTrainer(se, local);
  if (local) {
    run.OSUma.UXName = SjisCut(FieldView(se, l.name18, 18), 18);
    run.OSUmaKigo = static_cast<uint8_t>(IntAt(se, l.umaKigo, 2));
  } else {
    run.OSUma.UXOwnrCode = IntAt(se, l.ownerCode, 6);
    run.OSBamei2 = StripSpaces(FieldView(se, l.name2, 18), 18);
  }
  return true;
}

}  // namespace

bool RaceRowsPart::DecodeLocalRace(std::string_view raLine, std::string_view horseKey, OS_UD& run) {
  return DecodeLineRace(raLine, horseKey, {}, run, true);
}

bool RaceRowsPart::DecodeKaigaiRace(std::string_view raLine, std::string_view horseKey,
                      std::string_view seLine, OS_UD& run) {
  return DecodeLineRace(raLine, horseKey, seLine, run, false);
}

}  // namespace zelq
