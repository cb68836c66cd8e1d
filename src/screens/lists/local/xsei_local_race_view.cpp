// One local race put into the results record S_SD: header values from the
// race line, runner slots from the runner lines, rows in arrival order and
// the guide labels.
#include "screens/lists/local/xsei_local_race_view.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/name_kanji.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

// Turns the text lines of one race into the record and labels that the grid and the guide read.
// ShowRace fetches the lines and BuildRaceView does the work in a fixed order. The header comes
// first, because the head count it sets is used for running styles and row positions. FillRunner
// then fills one slot per horse number and tracks the smallest time before the last 3F, which
// OrderRows needs complete before it computes gaps and rows. MakeLabels reads the finished record,
// and the const methods answer from that state afterwards.
constexpr size_t kLocalUmaBlock = 555;  // a runner line and CR LF
constexpr size_t kLocalUmaLine = 553;
constexpr Color kLrWhite = 0xFFFFFF;
constexpr Color kLrAqua = 0xFFFF00;

namespace Ra = jv::Ra;
namespace Se = jv::Se;

bool IsExcludedJockeyName(std::string_view name) {
  const std::string_view n = TrimView(name);
  // Both sides are trimmed, so padding in the fixed-width field doesn't prevent a match.
  for (const std::string& x : Vlm().LocalKisiNameExclusions) {
    if (TrimView(x) == n) return true;
  }
  return false;
}

}  // namespace

KCRecord LocalLineJockey(std::string_view se, int year) {
  TVLM& v = Vlm();
  const jv::SeView s(se);
  KCRecord kisi = v.GetKisiByCodeStr(s[Se::KisyuCode]);
  // A record number of 0 or more means that the code was found, and the name searches below are
  // skipped.
  if (kisi.KCRecNo >= 0) return kisi;
  const std::string name(s[Se::KisyuRyakusyo]);
  // The unmatched record gets the name from the line, so there is a name to show even if every
  // search fails.
  kisi.KCName = name;
  // Excluded names are not searched for at all; they keep the record from the code lookup.
  if (IsExcludedJockeyName(name)) return kisi;
  // The search bound to the race year comes before the one by name alone.
  KCRecord found = v.FindKisiByName(name, year, 3);
  if (found.KCCode > 0) return found;
  const std::string normal = NormalizeNameKanji(name);
  // If normalizing changes nothing, a second round would repeat the first, so the search by name
  // alone gives the result, whatever it finds.
  if (normal == name) return v.GetKisiByName(name);
  found = v.FindKisiByName(normal, year, 3);
  if (found.KCCode > 0) return found;
  found = v.GetKisiByName(normal);
  if (found.KCCode > 0) return found;
  return kisi;
}

KCRecord LocalLineTrainer(std::string_view se) {
  TVLM& v = Vlm();
  const jv::SeView s(se);
  KCRecord chok = v.GetChokByCodeStr(s[Se::ChokyosiCode]);
  // Same order as for jockeys, the code before the name, but with no exclusion list and no year.
  if (chok.KCRecNo >= 0) return chok;
  const std::string name(s[Se::ChokyosiRyakusyo]);
  KCRecord found = v.GetChokByName(name);
  if (found.KCCode > 0) return found;
  const std::string normal = NormalizeNameKanji(name);
  if (normal == name) return found;
  found = v.GetChokByName(normal);
  if (found.KCCode > 0) return found;
  // Reached when both spellings fail: the record from the code lookup is returned with the name as
  // the line spells it.
  chok.KCName = name;
  return chok;
}

std::string LocalWeightText(int tenthsKg, int apprentice) {
  // A fractional weight is shown without an apprentice mark: 555 gives "55.5", while 550 with code
  // 2 gives "55△".
  if (tenthsKg % 10 != 0) return StrFormat("%4.1f", tenthsKg / 10.0);
  std::string text = StrFormat("%2d", tenthsKg / 10);
  // Each mark takes two bytes, so the code times 2 is its offset. Code 0 picks the full-width
  // blank, which keeps the width equal to that of marked weights.
  const std::string& marks = SJ(u8"　☆△▲");
  if (apprentice >= 0 && apprentice <= 3)
    text += marks.substr(static_cast<size_t>(apprentice) * 2, 2);
  return text;
}

LocalRaceView::LocalRaceView() = default;

int LocalRaceView::RowHorse(int row) const {
  // Rows count from 1, and 0 stands for no horse, whether the row is out of range or unfilled.
  return row >= 1 && row <= kLocalRaceRows ? rowHorse_[static_cast<size_t>(row)] : 0;
}

const SU_SD* LocalRaceView::RunnerAt(int row) const {
  if (row < 1 || row > headCount_) return nullptr;
  const int horse = RowHorse(row);
  // Slots are ordered by horse number, not by row: horse 5 is at index 4. The range check also
  // catches the 0 of an unfilled row.
  return horse >= 1 && horse <= kResultSlots ? &sd_.Runners[static_cast<size_t>(horse - 1)]
                                             : nullptr;
}

bool LocalRaceView::ShowRace(std::string_view raceId) {
  TVLM& v = Vlm();
  const std::string line = v.ReadLocalRaceRecord(raceId);
  // Returns before anything is changed, so a race shown earlier stays intact when the new one
  // isn't found.
  if (line.empty()) return false;
  return BuildRaceView(line, v.ReadLocalRaceUmas(raceId));
}

bool LocalRaceView::BuildRaceView(std::string_view raceLine, std::string_view runnerLines) {
  // OrderRows writes only the rows it fills, so leftovers of the previous race have to go first.
  rowHorse_.fill(0);
  raceLine_ = std::string(raceLine);
  runnerLines_ = std::string(runnerLines);
  const jv::RaView ra(raceLine);
  raceId_ = std::string(ra.Span(Ra::Year, Ra::RaceNum));
  S_SD& sd = sd_;
  sd.PlaceCode = std::string(ra[Ra::JyoCD]);
  sd.Year2 = std::string(ra[Ra::Year].substr(2, 2));
  sd.KaisaiNo2 = std::string(ra[Ra::Kaiji]);
  sd.NichiNo2 = std::string(ra[Ra::Nichiji]);
  sd.KaisaiChar = NumStrToCodeChar(sd.KaisaiNo2);
  sd.NichiChar = NumStrToCodeChar(sd.NichiNo2);
  sd.RaceNo = std::string(ra[Ra::RaceNum]);
  sd.MonthText = std::string(ra[Ra::MonthDay].substr(0, 2));
  sd.DayText = std::string(ra[Ra::MonthDay].substr(2, 2));
  sd.WeekdayCode = static_cast<uint8_t>(ra.Int(Ra::YoubiCD));
  sd.RaDataKind = 2;
  const int registered = ra.Int(Ra::TorokuTosu);
  // The record's counts reach 99; the slots and rows stop at 28.
  headCount_ = std::clamp(registered != 0 ? registered : ra.Int(Ra::SyussoTosu), 0, kResultSlots);
  sd.EntryCount = static_cast<uint8_t>(headCount_);

  const std::string_view kind = ra[Ra::SyubetuCD];
  sd.TrackCode = static_cast<uint8_t>(ra.Int(Ra::TrackCD));
  sd.TrackFlags = MakeCourseFlags(sd.TrackCode, kind.empty() ? '0' : kind[0]);
  sd.RaceKind = static_cast<uint8_t>(ra.Int(Ra::SyubetuCD));
  sd.WeightType = static_cast<uint8_t>(ra.Int(Ra::JyuryoCD));
  sd.RaceSymbol = std::string(ra[Ra::KigoCD]);
  sd.SymbolWeight = EncodeRaceSymbolWeight(sd.RaceKind, sd.RaceSymbol, sd.WeightType);
  const std::string_view grade = ra[Ra::GradeCD];
  sd.GradeChar = grade.empty() ? ' ' : grade[0];
  sd.ClassCode = EncodeClassCode(ra.Int(Ra::JyokenCD, 4), sd.GradeChar);
  // A race graded A to D whose condition code yields a class below 4 is encoded again with 999 in
  // place of that code.
  if (sd.ClassCode < 4 && sd.GradeChar >= 'A' && sd.GradeChar <= 'D') {
    sd.ClassCode = EncodeClassCode(999, sd.GradeChar);
  }
  sd.RaceName = StripSpaces(AbbrevRaceName(ra[Ra::Hondai], 0), 60);
  sd.RaceNameEn = std::string(TrimBlanks(ra[Ra::HondaiEng]));
  sd.JushoKai = ra.Int(Ra::Nkai);
  // Dirt and turf have separate going fields, so the track flags must be set before this line.
  sd.BabaCode = static_cast<uint8_t>((sd.TrackFlags & 3) == 1 ? ra.Int(Ra::DirtBabaCD)
                                                              : ra.Int(Ra::SibaBabaCD));
  sd.TenkoCode = static_cast<uint8_t>(ra.Int(Ra::TenkoCD));
  sd.Distance = static_cast<uint16_t>(ra.Int(Ra::Kyori));

  // All slots are emptied, since runner lines fill only the horse numbers they contain.
  for (SU_SD& r : sd.Runners) r = SU_SD{};
  // 9999 means that no runner had both times; OrderRows checks for it.
  int smallest = 9999;
  // The loop asks for 553 bytes but steps by 555, so a last line without its CR LF is still read.
  for (size_t at = 0; at + kLocalUmaLine <= runnerLines.size(); at += kLocalUmaBlock) {
    const std::string_view block = runnerLines.substr(at, kLocalUmaBlock);
    if (!block.starts_with("SE")) continue;
    FillRunner(block, raceLine, smallest);
  }
  OrderRows(smallest);
  MakeLabels(raceLine);
  return true;
}

void LocalRaceView::FillRunner(std::string_view line, std::string_view raceLine, int& smallest) {
  const jv::SeView se(line);
  const int horse = se.Int(Se::Umaban);
  // The horse number picks the slot, so a line with a number outside 1..28 is dropped here.
  if (horse < 1 || horse > kResultSlots) return;
  const size_t h = static_cast<size_t>(horse);
  sd_.ArrivalOrder[h] = 0;
  sd_.DeadHeat[h] = 0;
  sd_.TimeByArrival[h] = 0;
  SU_SD& r = sd_.Runners[h - 1];
  r.Umaban = static_cast<uint8_t>(horse);
  r.Wakuban = static_cast<uint8_t>(se.Int(Se::Wakuban));
  r.Ninki = static_cast<uint8_t>(se.Int(Se::Ninki));
  r.Nyusen = static_cast<uint8_t>(se.Int(Se::NyusenJyuni));
  r.Chakujun = static_cast<uint8_t>(se.Int(Se::KakuteiJyuni));
  // Lines without an arrival order use the final order, since OrderRows places runners by Nyusen.
  if (r.Nyusen == 0) r.Nyusen = r.Chakujun;
  r.IjoCode = static_cast<uint8_t>(se.Int(Se::IJyoCD));
  const jv::RaView ra(raceLine);
  r.Kisi = LocalLineJockey(line, ra.Int(Ra::Year));
  r.Chok = LocalLineTrainer(line);
  r.Kinryo = static_cast<uint16_t>(se.Int(Se::Futan));
  r.RaceTime = static_cast<uint16_t>(ParseTimeCode4(se[Se::Time]));
  r.Blinker = static_cast<uint8_t>(se.Int(Se::Blinker));
  r.MinaraiCode = static_cast<uint8_t>(se.Int(Se::MinaraiCD));
  r.TanOdds = static_cast<uint16_t>(se.Int(Se::Odds));
  r.Chakusa = std::string(se[Se::ChakusaCD]);
  r.Corner = {static_cast<uint8_t>(se.Int(Se::Jyuni1c)), static_cast<uint8_t>(se.Int(Se::Jyuni2c)),
              static_cast<uint8_t>(se.Int(Se::Jyuni3c)), static_cast<uint8_t>(se.Int(Se::Jyuni4c))};
  r.Kyakusitu = CalcKyakusitu(r.Corner[1], r.Corner[2], r.Corner[3], headCount_);
  r.BodyWeight = static_cast<uint16_t>(se.Int(Se::BaTaijyu));
  r.Last3F = static_cast<uint16_t>(se.Int(Se::HaronTimeL3));
  // Both times must be known: a missing last 3F would pass the full time off as the time up to
  // that point, and a missing total would give a negative minimum.
  if (r.RaceTime != 0 && r.Last3F != 0) smallest = std::min(smallest, r.RaceTime - r.Last3F);

  // The key is the registration number without its first two digits: "2019104567" becomes
  // "19104567".
  const std::string_view key = se[Se::KettoNum].substr(2, 8);
  InitUmaIndexEntry(r.Horse, key, 0);
  const std::string name = SjisCut(se[Se::Bamei], 18);
  r.Horse.UXName = name;
  Vlm().FindHorseByPedigreeNo(r.Horse);
  r.SexCode = static_cast<uint8_t>(se.Int(Se::SexCD));
  // When the lookup finds no horse, the name from the line is written again, so the entry keeps it
  // whatever the lookup did.
  if (r.Horse.UXPtr < 0) r.Horse.UXName = name;
  r.OwnerName = StripSpaces(se[Se::BanusiName], 64);
  r.OwnerCode = se.Int(Se::BanusiCode);
  r.EarnedPrize = static_cast<uint16_t>(StrToIntZ(se[Se::Honsyokin].substr(0, 6)));
  // The first five finishers with no prize on their own line get the one listed for their place on
  // the race line: finish 3 reads index 2.
  if (r.Chakujun >= 1 && r.Chakujun <= 5 && r.EarnedPrize == 0) {
    r.EarnedPrize =
        static_cast<uint16_t>(StrToIntZ(ra.Text(Ra::Honsyokin, r.Chakujun - 1).substr(0, 6)));
  }
}

void LocalRaceView::OrderRows(int smallest) {
  S_SD& sd = sd_;
  const int n = headCount_;
  std::array<bool, kResultSlots + 1> taken{};
  for (int k = 1; k <= n; ++k) {
    SU_SD& r = sd.Runners[static_cast<size_t>(k - 1)];
    r.RowPos = 0;
    // The gap is the distance in time to the fastest runner at the start of the last 3F: 352
    // against a smallest value of 345 gives 7, and the leader gets 0. -1 means unknown.
    r.GapAt3F = r.RaceTime != 0 && r.Last3F != 0 && smallest != 9999
                    ? (r.RaceTime - r.Last3F) - smallest
                    : -1;
    if (r.Umaban == 0) continue;
    int pos = 0;
    const int a = r.Nyusen;
    if (a > 0) {
      // An arrival order past the field finds no position.
      int p = a;
      // A taken position means a tie. Each one passed is flagged and the runner moves down: if
      // horses 3 and 7 both arrived second, 3 gets row 2, DeadHeat[2] becomes 1 and 7 gets row 3.
      if (p <= n && taken[static_cast<size_t>(p)]) {
        while (p <= n && taken[static_cast<size_t>(p)]) {
          sd.DeadHeat[static_cast<size_t>(p)] = 1;
          ++p;
        }
      }
      if (p <= n) pos = p;
    } else if (r.IjoCode > 0) {
      // Runners with an abnormal code and no arrival fill the free rows from the bottom: in a
      // field of 12 the first gets row 12, the next row 11.
      for (int p = n; p >= 1; --p) {
        if (!taken[static_cast<size_t>(p)]) {
          pos = p;
          break;
        }
      }
    }
    // A runner with neither an arrival order nor an abnormal code keeps RowPos 0 and gets no row.
    if (pos == 0) continue;
    taken[static_cast<size_t>(pos)] = true;
    r.RowPos = static_cast<uint8_t>(pos);
    // k is the slot number and therefore also the horse number.
    sd.ArrivalOrder[static_cast<size_t>(pos)] = static_cast<uint8_t>(k);
    sd.TimeByArrival[static_cast<size_t>(pos)] = r.RaceTime;
  }
  for (int k = 1; k <= n; ++k) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(k - 1)];
    if (r.RowPos > 0) rowHorse_[r.RowPos] = r.Umaban;
  }
}

void LocalRaceView::MakeLabels(std::string_view raceLine) {
  const jv::RaView ra(raceLine);
  const S_SD& sd = sd_;
  LocalRaceLabels& l = labels_;
  // Starts from empty labels, because the title and its hint are set only for a race with a name.
  l = LocalRaceLabels{};
  const int kai = StrToIntZ(sd.KaisaiNo2), nichi = StrToIntZ(sd.NichiNo2);
  const int race = StrToIntZ(sd.RaceNo);
  const std::string place = PlaceCodeName(sd.PlaceCode);
  l.date = Date6ToJpText(sd.Date6());
  l.raceNo = ZenkakuDigits(race) + SJ(u8"Ｒ");
  l.guideHint = "|" + sd.PlaceCode + sd.Year2 + sd.KaisaiNo2 + sd.NichiNo2 + sd.RaceNo;
  l.kaisai = StrFormat("%d", kai) + SJ(u8"回") + place + StrFormat("%d", nichi) + SJ(u8"日目");
  std::string klass = ZenkakuFieldText(ra[Ra::JyokenName], 60);
  // "OPEN" has to go before "OP"; the other way round, "OPEN" would turn into "オープンEN".
  ReplaceFirst(klass, "OPEN", SJ(u8"オープン"));
  ReplaceFirst(klass, "OP", SJ(u8"オープン"));
  const std::string_view names = ra.Span(Ra::Hondai, Ra::Fukudai);
  if (FindText(names, SJ(u8"中央交流")) != std::string_view::npos) klass += SJ(u8" 【中央交流】");
  if (FindText(names, SJ(u8"中央認定")) != std::string_view::npos) klass += SJ(u8" (中央認定)");
  l.klass = klass;
  l.tousu = StrFormat(" %d", headCount_) + SJ(u8"頭立 ");

  l.caption = Date6To8(sd.Date6()).substr(0, 4) + SJ(u8"年") + StrFormat("%d", kai) + place +
              StrFormat("%d/%dR", nichi, race);
  // Kept as a member without the certified mark, which the class label already shows. The caption
  // and the title both use this form.
  titleName_ = ReplacedFirst(sd.RaceName, SJ(u8"（中央認定）"), "");
  if (!titleName_.empty()) {
    l.caption += " " + titleName_;
    std::string title = titleName_;
    // Added to the local title alone, so titleName_ and the caption stay without the running: 12
    // puts "第12回" in front.
    if (sd.JushoKai != 0) title = SJ(u8"第") + StrFormat("%d", sd.JushoKai) + SJ(u8"回") + title;
    l.title = " " + title + " ";
    l.titleHint = sd.RaceNameEn;
  }
  const bool dirt = (sd.TrackFlags & kCourseDirt) != 0;
  l.courseBack = dirt ? kLrWhite : kLrAqua;
  // Codes above 2 are highlighted in aqua; 0 to 2 stay white, as with the weather below.
  l.babaBack = sd.BabaCode > 2 ? kLrAqua : kLrWhite;
  l.tenkoBack = sd.TenkoCode > 2 ? kLrAqua : kLrWhite;
  l.course = " " + std::string(SurfaceName(sd.TrackFlags)) + StrFormat(" %4dm", sd.Distance);
  if ((sd.TrackFlags & kCourseOuter) != 0) l.course += SJ(u8"・外");
  l.course += " ";
  l.baba = std::string(BabaName(sd.BabaCode));
  l.tenko = std::string(WeatherName(sd.TenkoCode));
}

std::string LocalRaceView::RaceTitle() const {
  return RaceShortName(sd_.RaceName, sd_.RaceSymbol, sd_.TrackFlags,
                       Shared().MainWindow.WindowFlag.IsOn(74), sd_.RaceKind, sd_.SymbolWeight,
                       sd_.ClassCode);
}

std::string LocalRaceView::DataCheckText() const {
  bool last3f = false, corner = false, blinker = false, odds = false;
  // One runner with a value is enough for a tag. Unfilled slots were zeroed in BuildRaceView and
  // so add nothing.
  for (int k = 0; k < headCount_; ++k) {
    const SU_SD& r = sd_.Runners[static_cast<size_t>(k)];
    last3f = last3f || r.Last3F != 0;
    // Only the first corner counts, so a race with positions from later corners alone gets no
    // passing tag.
    corner = corner || r.Corner[0] != 0;
    blinker = blinker || r.Blinker == 1;
    odds = odds || r.TanOdds != 0;
  }
  std::string text;
  if (last3f) text += "[3F]";
  if (corner) text += SJ(u8"[通過順]");
  if (blinker) text += SJ(u8"[ブリンカー]");
  if (odds) text += SJ(u8"[単オッズ]");
  return text;
}

bool LocalRaceView::VideoButtonVisible() const {
  TVLM& v = Vlm();
  // The division rounds down, so class codes from 148 up pass (147 / 4 is 36). These checks come
  // first and spare the video state query for races that can't qualify.
  if (!HasRace() || sd_.ClassCode / 4 < 37 || FullYear(sd_.Year2) <= 2003 || !v.RaceVideoEnabled) {
    return false;
  }
  const int state = v.GetRaceVideoState(raceId_, "", true, sd_.TrackFlags, sd_.ClassCode);
  return state != 1 && state != 11;
}

}  // namespace zelq
