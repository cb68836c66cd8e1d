/*
 * Fills the card analysis' list of runners from a day's cards, special registration lines or a
 * virtual card, and words its count, sort and result texts. Each loader empties the list with
 * BeginLoad, adds one TADen per runner and ends with FinishLoad. A runner's race and entry fields
 * come before the horse's record, which is looked up by the code the entry gave. Runners keeps the
 * load order, and Rows holds indexes into it for the rows shown. In the day and special loads a
 * later runner copies its race fields from the runner pushed before it.
 */
#include "screens/analysis/card_analysis/aden_analysis.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/day_numbers.h"
#include "foundation/file_ops.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "screens/racecard/card/card_race_day.h"
#include "screens/raceday/dden_race_table.h"
#include "screens/specialreg/toku_record.h"
#include "store/store_state.h"
#include "store/uma_mark_record.h"
#include "userdata/comment_stores.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"
#include "userdata/marks_paths.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

// The error_code overload reports a failed query as false instead of throwing, so an unreadable
// path counts as no file.
bool AdenFileExists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::exists(SjisToPath(name), ec);
}

// Values outside a byte are held at its ends instead of wrapping: 300 gives 255 and -1 gives 0.
std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// The race fields of one RA or TK line: both kinds share the head of the
// record, and each reads its own condition fields.
template <class View, class Kind>
void ReadRaceHead(TADen& den, const View& line, const jv::Field<Kind>& jyo,
                  const jv::Field<Kind>& kai, const jv::Field<Kind>& nichi,
                  const jv::Field<Kind>& monthDay, const jv::Field<Kind>& raceNum) {
  den.Place = std::string(line.Text(jyo));
  // Kai and Nichi are kept as one code character each, which keeps the race key put together in
  // ReloadRaceMarks at eight characters.
  den.Kai = NumStrToCodeChar(line.Text(kai));
  den.Nichi = NumStrToCodeChar(line.Text(nichi));
  den.MonthDay = std::string(line.Text(monthDay));
  den.RaceNo = std::string(line.Text(raceNum));
}

// RaceKind, RaceSymbol, WeightType, Course and ClassCode must be set before this is called,
// because the short name is chosen from them. The name is fitted to 12 bytes first and trimmed
// afterwards.
void FinishRaceName(TADen& den, std::string_view name) {
  const std::uint8_t condition =
      EncodeRaceSymbolWeight(den.RaceKind, den.RaceSymbol, den.WeightType);
  den.RaceName = FitBytes(RaceShortName(name, den.RaceSymbol, den.Course, false, den.RaceKind,
                                        condition, den.ClassCode),
                          12);
  den.RaceName = std::string(TrimView(den.RaceName));
}

// The runner key of a horse number in a race: race key + "%2.2d".
std::string AdenRunnerKey(std::string_view raceKey, int umaban) {
  // The number is padded to two digits, so horse 7 of a race ends in "07".
  return std::string(raceKey) + StrFormat("%2.2d", umaban);
}

// The odds, results and previous-run fields of a runner whose horse part
// was just read: nothing read yet.
void ResetRunsAndResults(TADen& den) {
  den.WinOdds = den.PlaceOddsLow = den.PlaceOddsHigh = 0;
  den.WinProb = den.PlaceProb = 0;
  den.WinPop = den.PlacePop = 0;
  den.Order = 0;
  den.PayWin = den.PayPlace = den.PayWakuren = den.PayUmaren = den.PayUmatan = den.PaySanrenpuku =
      den.PaySanrentan = 0;
  den.Career = -1;
  den.Interval = -1;
  den.VoteCache = -2;
  den.ClearPrevRun();
}

}  // namespace

// Rows is not reordered for a descending sort; the index is mirrored here instead. Grid rows count
// from 1: with five rows, row 1 reads Rows[0] when ascending and Rows[4] when descending. A row
// outside the grid, such as a header row 0, gives -1, which callers must test before indexing
// Runners.
int CardAnalysis::RowToRunner(int row) const {
  const int n = RowCount();
  if (row < 1 || row > n) return -1;
  return Rows[static_cast<size_t>(SortAscending ? row - 1 : n - row)];
}

// Gives the 1-based place of a day in LoadedDays, or 0 when it is empty or not loaded. Six digits
// and a slash take seven characters, so in "240504/240505" the second day is found at 7 and 7 / 7
// + 1 gives 2. The added slash lets the last day match like the others.
int CardAnalysis::DayIndex(std::string_view date6) const {
  if (date6.empty()) return 0;
  const std::string days = LoadedDays + "/";
  const size_t at = days.find(std::string(date6) + "/");
  if (at == std::string::npos) return 0;
  return static_cast<int>(at) / 7 + 1;
}

// RaceCount and LoadedDays are not reset here, so each loader sets them itself after this call.
// YearYY, the first two digits of the date, later goes into the race keys of ReloadRaceMarks and
// RaceShownCount.
void CardAnalysis::BeginLoad(std::string_view date6, std::string_view captionHead, bool tilde) {
  Runners.clear();
  Rows.clear();
  SortItem = -1;
  SortAscending = true;
  LoadDate = std::string(date6.substr(0, std::min<size_t>(6, date6.size())));
  YearYY = LoadDate.substr(0, std::min<size_t>(2, LoadDate.size()));
  LoadDay = DateNumYymmdd(LoadDate);
  DateLabel = Date6ToJpText(LoadDate) + (tilde ? SJ(u8"～") : std::string());
  Caption = std::string(captionHead) + DateLabel;
}

// The source is the last runner pushed, so this is right only while that runner belongs to the
// same race. With no runner loaded yet, den keeps its own values.
void CardAnalysis::CopyRacePart(TADen& den) const {
  if (Runners.empty()) return;
  const TADen& last = Runners.back();
  den.Place = last.Place;
  den.Kai = last.Kai;
  den.Nichi = last.Nichi;
  den.MonthDay = last.MonthDay;
  den.RaceNo = last.RaceNo;
  den.StartTime = last.StartTime;
  den.Course = last.Course;
  den.TrackCode = last.TrackCode;
  den.Entries = last.Entries;
  den.RaceName = last.RaceName;
  den.ClassCode = last.ClassCode;
  den.Grade = last.Grade;
  den.WeightType = last.WeightType;
  den.RaceKind = last.RaceKind;
  den.Distance = last.Distance;
  den.RaceSymbol = last.RaceSymbol;
  den.RaceMarks = last.RaceMarks;
}

// The race line is parsed for a race's first runner only. ReadHorsePart has to run after the entry
// fields, as it needs the horse code and sex, and before the name tail and owner, which the card
// line then sets over those of the horse record.
void CardAnalysis::ReadCardRunner(TADen& den, std::string_view raceLine, bool first,
                                  std::string_view runnerLine) {
  if (!first) {
    CopyRacePart(den);
  } else if (raceLine.starts_with("RA")) {
    using namespace jv::Ra;
    const jv::RaView ra(raceLine);
    ReadRaceHead(den, ra, JyoCD, Kaiji, Nichiji, MonthDay, RaceNum);
    den.StartTime = std::string(ra.Text(HassoTime));
    den.WeightType = Byte(ra.Int(JyuryoCD));
    // Grade is read before ClassCode and TrackCode before Course, because each is an input of the
    // later one.
    den.Grade = ra.Char(GradeCD);
    den.RaceKind = Byte(ra.Int(SyubetuCD));
    den.RaceSymbol = std::string(ra.Text(KigoCD));
    // The condition of the youngest age group.
    den.ClassCode = EncodeClassCode(ra.Int(JyokenCD, 4), den.Grade);
    den.TrackCode = Byte(ra.Int(TrackCD));
    den.Course = MakeCourseFlags(den.TrackCode, ra.Char(SyubetuCD));
    const std::string_view division = TrimView(ra.Text(CourseKubunCD));
    const int place = StrToIntZ(den.Place);
    // Only races on neither dirt nor jump courses set the division, and a later race at the same
    // place replaces an earlier one's. The range test keeps place, which is the index, within 1 to
    // 10.
    if ((den.Course & (kCourseDirt | kCourseJump)) == 0 && !division.empty() && place >= 1 &&
        place <= 10) {
      TurfCourseDiv[static_cast<size_t>(place)] = std::string(division);
    }
    FinishRaceName(den, ra.Text(Hondai));
    den.Distance = static_cast<std::uint16_t>(ra.Int(Kyori));
    den.Entries = static_cast<std::uint16_t>(ra.Int(TorokuTosu));
  }
  if (runnerLine.starts_with("SE")) {
    using card_runner::SeText;
    namespace Se = jv::Se;
    den.Umaban = Byte(StrToIntZ(SeText(runnerLine, Se::Umaban)));
    den.Waku = Byte(StrToIntZ(SeText(runnerLine, Se::Wakuban)));
    den.Minarai = Byte(StrToIntZ(SeText(runnerLine, Se::MinaraiCD)));
    den.Blinker = SeText(runnerLine, Se::Blinker) == "1" ? 'B' : ' ';
    // This is a reference, so a name that is empty or eight dashes is filled from the card line in
    // the record the store returned, before den takes it over.
    KCRecord& kisi = Store().FindKisiByCodeStr(SeText(runnerLine, Se::KisyuCode));
    if (kisi.KCName.empty() || kisi.KCName.str() == "--------") {
      kisi.KCName = SeText(runnerLine, Se::KisyuRyakusyo);
    }
    den.Kisi = kisi;
    den.Chok = Store().FindChokByCodeStr(SeText(runnerLine, Se::ChokyosiCode));
    den.Futan = StrToIntZ(SeText(runnerLine, Se::Futan));
    den.Keiro = Byte(StrToIntZ(SeText(runnerLine, Se::KeiroCD)));
    den.UmaKigo = Byte(StrToIntZ(SeText(runnerLine, Se::UmaKigoCD)));
    den.Mark = 0;
    den.Sex = Byte(StrToIntZ(SeText(runnerLine, Se::SexCD)));
    // The body weight and its signed change, when the line is that long.
    den.Weight = static_cast<std::uint16_t>(StrToIntZ(SeText(runnerLine, Se::BaTaijyu)));
    const std::string_view sign = SeText(runnerLine, Se::ZogenFugo);
    const int diff = StrToIntZ(SeText(runnerLine, Se::ZogenSa));
    // Only a minus sign turns the change negative: "-" with 4 gives -4, while "+" or a blank
    // leaves 4.
    den.WeightDiff = sign == "-" ? -diff : diff;
    den.Uma.UXName = SeText(runnerLine, card_runner::kHorseNameField);
    den.Uma.UXCode = SeText(runnerLine, card_runner::kHorseKeyField);
    den.Uma.UXSex = den.Sex;
  }
  ReadHorsePart(den);
  if (runnerLine.starts_with("SE")) {
    den.NameTail = StripSpaces(card_runner::SeText(runnerLine, jv::Se::Bamei.Part(18, 18)), 18);
    const int owner = StrToIntZ(card_runner::SeText(runnerLine, jv::Se::BanusiCode));
    // ReadHorsePart may have set the owner from the horse record. The name is looked up again only
    // when the card line carries a different code, and the card line's owner then wins.
    if (owner != den.OwnerCode) {
      den.OwnerCode = owner;
      den.Owner = Store().GetOwnerName(owner);
    }
  }
}

// Returns whether the race passes the option: 0 takes every race, 1 those of RaceKind 11, 2 those
// of RaceKind 12, and another value none. Nominee 1 parses the line and later ones copy, so
// nominee 1 must have been pushed before nominee 2 is read.
bool CardAnalysis::ReadTkRace(TADen& den, std::string_view tkLine, int option, int n) {
  if (n == 1) {
    using namespace jv::Tk;
    const jv::TkView tk(tkLine);
    ReadRaceHead(den, tk, JyoCD, Kaiji, Nichiji, MonthDay, RaceNum);
    den.StartTime.clear();
    den.WeightType = Byte(tk.Int(JyuryoCD));
    den.Grade = tk.Char(GradeCD);
    den.RaceKind = Byte(tk.Int(SyubetuCD));
    den.RaceSymbol = std::string(tk.Text(KigoCD));
    den.ClassCode = EncodeClassCode(tk.Int(JyokenCD, 4), den.Grade);
    den.TrackCode = Byte(tk.Int(TrackCD));
    den.Course = MakeCourseFlags(den.TrackCode, tk.Char(SyubetuCD));
    FinishRaceName(den, tk.Text(Hondai));
    den.Distance = static_cast<std::uint16_t>(tk.Int(Kyori));
    den.Entries = static_cast<std::uint16_t>(tk.Int(TorokuTosu));
  } else {
    CopyRacePart(den);
  }
  return option == 0 || (option == 1 && den.RaceKind == 11) || (option == 2 && den.RaceKind == 12);
}

// A record of another kind leaves den untouched, without even the reset at the end.
void CardAnalysis::ReadUmaData(TADen& den, std::string_view um) {
  if (!um.starts_with("UM")) return;
  using namespace jv::Um;
  const jv::UmView u(um);
  // ClearUmaData sets the same bit, so it tells that the horse part has been dealt with, not that
  // a record was found.
  den.Flags |= 1;
  den.Breeder = ZenkakuNameText(u.Text(BreederName), 70);
  den.Owner = ZenkakuNameText(u.Text(BanusiName), 64);
  den.OwnerCode = u.Int(BanusiCode);
  den.NameTail = StripSpaces(u.Text(Bamei.Part(18, 18)), 18);
  den.Birthday = std::string(u.Text(BirthDate.Part(4, 4)));
  // Sire, dam, dam's sire, sire's dam's sire and dam's dam's sire of the
  // three-generation pedigree (elements 0, 1, 4, 8 and 12).
  auto name = [&](int element) {
    return std::string(TrimView(ZenkakuToHankakuN(u.Text(Ketto3Bamei, element), 36)));
  };
  den.Father = name(0);
  den.Mother = name(1);
  den.MotherFather = name(4);
  den.FatherMotherFather = name(8);
  den.MotherMotherFather = name(12);
  // Amounts are in 100 yen over nine digits: the first seven are 10,000 yen.
  den.Honsho = u.Int(RuikeiHonsyoHeiti.Part(0, 7)) + u.Int(RuikeiHonsyoSyogai.Part(0, 7));
  den.ShutokuFlat = u.Int(RuikeiSyutokuHeichi.Part(0, 7));
  den.ShutokuJump = u.Int(RuikeiSyutokuSyogai.Part(0, 7));
  den.Keiro = Byte(u.Int(KeiroCD));
  den.SiblingKeys = "-";
  // Finish counts: 1st, 2nd, 3rd, then 4th + 5th + unplaced as "out".
  auto block = [&](const jv::Field<jv::UmKind>& f) {
    std::array<std::uint16_t, 4> c{};
    // The index stops at 3, so counts of 3, 2, 1, 4, 0 and 5 become 3, 2, 1 and 9.
    for (int i = 0; i < 6; ++i)
      c[static_cast<size_t>(std::min(i, 3))] += static_cast<std::uint16_t>(u.Int(f, i));
    return c;
  };
  const auto all = block(ChakuSogo);
  const auto jump = block(ChakuSyogai);
  std::array<std::uint16_t, 4> turf{}, dirt{};
  for (const auto* f : {&ChakuSibaChoku, &ChakuSibaMigi, &ChakuSibaHidari}) {
    const auto b = block(*f);
    for (size_t k = 0; k < 4; ++k) turf[k] = static_cast<std::uint16_t>(turf[k] + b[k]);
  }
  for (const auto* f : {&ChakuDirtChoku, &ChakuDirtMigi, &ChakuDirtHidari}) {
    const auto b = block(*f);
    for (size_t k = 0; k < 4; ++k) dirt[k] = static_cast<std::uint16_t>(dirt[k] + b[k]);
  }
  for (size_t k = 0; k < 4; ++k) {
    const int flat = turf[k] + dirt[k];
    den.Chaku[kChakuAll][k] = all[k];
    den.Chaku[kChakuTurf][k] = turf[k];
    den.Chaku[kChakuDirt][k] = dirt[k];
    den.Chaku[kChakuJump][k] = jump[k];
    den.Chaku[kChakuFlat][k] = static_cast<std::uint16_t>(flat);
    // What the total holds beyond flat and jump goes to "other": 10 in all with 6 turf, 2 dirt and
    // 1 jump leaves 1. Without the lower bound of 0, a total smaller than its parts would wrap to
    // a huge value in 16 bits.
    den.Chaku[kChakuOther][k] = static_cast<std::uint16_t>(std::max(0, all[k] - flat - jump[k]));
  }
  ResetRunsAndResults(den);
}

// Owner, OwnerCode, NameTail and Keiro are left alone, so what the entry line already gave
// survives. The amounts become -1, which differs from the 0 of a horse whose record shows no
// earnings.
void CardAnalysis::ClearUmaData(TADen& den) {
  den.Flags |= 1;
  den.Birthday.clear();
  den.Breeder.clear();
  den.Father.clear();
  den.Mother.clear();
  den.MotherFather.clear();
  den.MotherMotherFather.clear();
  den.FatherMotherFather.clear();
  den.Honsho = den.ShutokuFlat = den.ShutokuJump = -1;
  den.Chaku = {};
  ResetRunsAndResults(den);
  den.SiblingKeys = "-";
  den.ChokTasu = den.OwnerTasu = 0;
  // Outside the day list a horse without a record also loses the trainer its loader set just
  // before, in favour of the store's entry for code 00000.
  if (CardSource != kAdenDayList) den.Chok = Store().FindChokByCodeStr("00000");
}

// The tests run from left to right and stop at the first failure: a blank code is never looked up,
// and the record is read only for a horse that was found. A failure at any point ends in
// ClearUmaData, so a runner keeps its place in the list without a record.
void CardAnalysis::ReadHorsePart(TADen& den) {
  den.Uma.UXSex = den.Sex;
  std::string record;
  const std::string key = den.Uma.UXCode.str();
  if (key != std::string(8, ' ') && !key.empty() && Store().FindHorseByPedigreeNo(den.Uma) >= 0 &&
      Store().ReadUmaRecord(den.Uma, record) && !record.empty()) {
    ReadUmaData(den, record);
  } else {
    ClearUmaData(den);
  }
}

// Besides loading, this moves marks and comments from the Vdum files into the store for runners
// that have a frame number (Waku), and deletes a file once what it gave has been stored. Loading a
// day can therefore write to the user's data.
void CardAnalysis::LoadDayCards(const CardRaceDay& day, std::string_view date6,
                                const Progress& progress) {
  BeginLoad(date6, SJ(u8"出馬表分析 "), false);
  RaceCount = day.RaceCount();
  LoadedDays = LoadDate;
  for (int i = 0; i < RaceCount; ++i) {
    if (progress) progress(i + 1, RaceCount);
    const std::string raceLine = day.RaceLine(i);
    const jv::RaView ra(raceLine);
    const int n = ra.Int(jv::Ra::TorokuTosu);
    // Races skipped by the place filter still count in RaceCount and in the progress. A filter of
    // 0 takes every place.
    if (PlaceFilter != 0 && ra.Int(jv::Ra::JyoCD) != PlaceFilter) continue;
    const std::string raceKey =
        RaceIdToRaceKey(ra.Span(jv::Ra::Year, jv::Ra::RaceNum)).substr(0, 8);
    std::array<std::string, 8> records;
    std::array<bool, 8> vdumMarks{}, stored{}, given{};
    for (int s = 1; s <= 8; ++s) {
      records[static_cast<size_t>(s - 1)] = ReadUmaMarkRecord(raceKey, s);
      vdumMarks[static_cast<size_t>(s - 1)] = AdenFileExists(VdumMarkFileName(raceKey, s));
      stored[static_cast<size_t>(s - 1)] = true;
    }
    const bool vdumComments = AdenFileExists(VdumCommentFileName(raceKey));
    bool commentsStored = true, commentsGiven = false;
    for (int k = 1; k <= n; ++k) {
      const std::string runnerLine = day.RunnerLine(i, k);
      TADen den;
      ReadCardRunner(den, raceLine, k == 1, runnerLine);
      // The race marks are read once per race; later runners receive them through CopyRacePart.
      if (k == 1) {
        for (size_t m = 0; m < den.RaceMarks.size(); ++m)
          den.RaceMarks[m] = GetRaceMark(raceKey, static_cast<int>(m) + 1);
      }
      const std::string umaKey = den.Uma.UXCode.str();
      for (size_t s = 0; s < 8; ++s) {
        const int set = static_cast<int>(s) + 1;
        // The store's marks are found by horse number, so they are used only once a frame is
        // drawn. Before that the marks are read from the Vdum file by horse code and nothing is
        // stored, which leaves given false and the file in place.
        if (den.Waku > 0) {
          std::string mark(FieldView(records[s], marks::UmaMarkAt(den.Umaban),
                                     static_cast<int>(marks::kUmaMarkSize)));
          // A record too short to reach this horse number gives a piece of the wrong size, which
          // counts as no mark.
          if (mark.size() != marks::kUmaMarkSize) mark = "  ";
          if (mark == "  " && vdumMarks[s]) {
            const std::string before = GetVdumUmaMark(raceKey, umaKey, set);
            // A mark already in the store wins over the file's. SetUmaMark stands before the && so
            // that it still runs for the remaining runners after one has failed, while stored[s]
            // stays false from then on.
            if (!before.empty() && before != "  ") {
              mark = before;
              given[s] = true;
              // The file goes only once every mark it gave is in the store.
              stored[s] =
                  SetUmaMark(AdenRunnerKey(raceKey, den.Umaban), before, true, set) && stored[s];
            }
          }
          den.UmaMark[s] = mark;
        } else {
          den.UmaMark[s] = vdumMarks[s] ? GetVdumUmaMark(raceKey, umaKey, set) : std::string("  ");
        }
      }
      if (den.Waku > 0 && vdumComments) {
        const std::string comment = GetVdumComment(raceKey, umaKey);
        if (!comment.empty()) {
          commentsGiven = true;
          // The order is the same as for the marks: the write comes first, so one failed comment
          // does not keep the next from being stored.
          commentsStored =
              SetYosKekComment(AdenRunnerKey(raceKey, den.Umaban), comment, 0, false) &&
              commentsStored;
        }
      }
      Runners.push_back(std::move(den));
    }
    for (size_t s = 0; s < 8; ++s) {
      // If a set's file gave two marks and one could not be stored, stored[s] is false and the
      // file stays, so the mark is not lost. A file that gave nothing stays too.
      if (given[s] && stored[s])
        DeleteFileForce(VdumMarkFileName(raceKey, static_cast<int>(s) + 1));
    }
    if (commentsGiven && commentsStored) DeleteFileForce(VdumCommentFileName(raceKey));
  }
  ApplyCourseChanges(LoadDate);
  ApplyJockeyChanges(LoadDate);
  FinishLoad();
}

// The lines may span several days, and LoadedDays collects each day once in the order met. A day
// is added before the option is tested, so it counts even if none of its races is taken.
void CardAnalysis::LoadSpecialCards(const std::vector<std::string>& lines, std::string_view date6,
                                    int option, const Progress& progress) {
  BeginLoad(date6, SJ(u8"特別登録出馬表分析 "), true);
  RaceCount = static_cast<int>(lines.size());
  AskOnClose = true;
  LoadedDays.clear();
  for (int i = 0; i < RaceCount; ++i) {
    if (progress) progress(i + 1, RaceCount);
    const std::string& line = lines[static_cast<size_t>(i)];
    // A line ending before its race id names no race.
    if (line.size() < static_cast<size_t>(jv::Tk::RaceNum.End())) continue;
    const jv::TkView tk(line);
    // Dropping the century turns 20240505 into 240505, the six-digit form DayIndex searches for.
    const std::string day = std::string(tk.Span(jv::Tk::Year, jv::Tk::MonthDay)).substr(2);
    if (DayIndex(day) == 0) LoadedDays += (LoadedDays.empty() ? "" : "/") + day;
    const std::string raceKey =
        RaceIdToRaceKey(tk.Span(jv::Tk::Year, jv::Tk::RaceNum)).substr(0, 8);
    // A line cut short holds fewer blocks than its count says: only those.
    const int n = TokuNomineeCount(line);
    for (int k = 1; k <= n; ++k) {
      TADen den;
      // A race the option refuses fails at its first nominee, so it adds no runner and no later
      // nominee can copy fields from the race before it.
      if (!ReadTkRace(den, line, option, k)) break;
      const int b = k - 1;
      // A key of zeros becomes eight blanks, the form ReadHorsePart does not look up.
      const std::string_view key = tk.Text(jv::Tk::TokuUmaKettoNum.Part(2, 8), b);
      den.Uma.UXCode = key == "00000000" ? std::string_view("        ") : key;
      den.Uma.UXName = tk.Text(jv::Tk::TokuUmaBamei.Part(0, 18), b);
      den.NameTail = StripSpaces(tk.Text(jv::Tk::TokuUmaBamei.Part(18, 18), b), 18);
      den.Futan = tk.Int(jv::Tk::TokuUmaFutan, b);
      KCRecord& chok = Store().FindChokByCodeStr(tk.Text(jv::Tk::TokuUmaChokyosiCode, b));
      // A trainer the store has no record of takes the name and area from the line. As chok is a
      // reference, this changes the record the store returned, not just this runner's.
      if (chok.KCRecNo < 0 && chok.KCCode > 0) {
        chok.KCName = tk.Text(jv::Tk::TokuUmaChokyosiRyakusyo, b);
        chok.KCArea = Byte(tk.Int(jv::Tk::TokuUmaTozaiCD, b));
      }
      const int exchange = tk.Int(jv::Tk::TokuUmaKoryu, b);
      // An area still 0 is taken from the exchange code, moved up by 2: code 1 gives area 3.
      if (chok.KCArea == 0 && exchange > 0) chok.KCArea = Byte(exchange + 2);
      den.Chok = chok;
      den.Sex = Byte(tk.Int(jv::Tk::TokuUmaSexCD, b));
      den.Uma.UXSex = den.Sex;
      den.UmaKigo = Byte(tk.Int(jv::Tk::TokuUmaKigoCD, b));
      // The horse number is just the nominee's position in the line, and the frame is 0.
      den.Umaban = Byte(k);
      den.Waku = 0;
      den.Minarai = 0;
      den.Blinker = ' ';
      den.Mark = 0;
      for (size_t s = 0; s < 8; ++s)
        den.UmaMark[s] = GetTkUmaMark(raceKey, den.Uma.UXCode.str(), static_cast<int>(s) + 1);
      den.Kisi = Store().FindKisiByCodeStr("00000");
      ReadHorsePart(den);
      Runners.push_back(std::move(den));
    }
  }
  FinishLoad();
}

// Each entry takes the race fields straight from the header, so CopyRacePart is not needed here.
// Horse numbers run from 1 in entry order and the marks start blank.
void CardAnalysis::LoadVirtualCard(const AdenVirtualCard& card) {
  const Denma& h = card.header;
  BeginLoad(h.Date6(), SJ(u8"出馬表分析 "), false);
  RaceCount = 1;
  LoadedDays = LoadDate;
  int k = 0;
  for (const VirtualCardEntry& e : card.entries) {
    ++k;
    TADen den;
    den.Place = StrFormat("%2.2d", h.place);
    den.Kai = h.meeting;
    den.Nichi = h.day;
    den.RaceNo = h.raceNo;
    // For 240505 this is 0505; a shorter date leaves it empty.
    den.MonthDay = LoadDate.size() >= 6 ? LoadDate.substr(2, 4) : std::string();
    den.StartTime.clear();
    den.Course = h.courseFlags;
    den.TrackCode = 0;
    den.ClassCode = h.classCode;
    den.WeightType = h.weightType;
    den.Grade = h.grade;
    den.RaceKind = h.raceKind;
    den.RaceSymbol = h.raceSymbol;
    FinishRaceName(den, h.shortName.empty() ? h.raceName : h.shortName);
    // A negative distance becomes 0, as the cast to 16 unsigned bits would turn it into a large
    // number.
    den.Distance = static_cast<std::uint16_t>(std::max(0, h.distance));
    den.Entries = static_cast<std::uint16_t>(card.entries.size());
    den.Uma = e.horse;
    den.Sex = e.horse.UXSex;
    den.Chok = Store().FindChok(e.horse.UXChokCode);
    den.Futan = e.weight;
    den.Umaban = Byte(k);
    den.Waku = 0;
    den.Mark = 0;
    den.Blinker = ' ';
    den.Kisi = e.jockey;
    for (auto& m : den.UmaMark) m = "  ";
    ReadHorsePart(den);
    Runners.push_back(std::move(den));
  }
  FinishLoad();
}

// The marks are read again only when the key changes, which works because a race's runners stand
// next to each other in Runners. Place 05, year 24, Kai 1, Nichi 8 and race 11 make the key
// 05241811.
void CardAnalysis::ReloadRaceMarks() {
  std::string key;
  std::array<std::string, 3> marks;
  for (TADen& d : Runners) {
    const std::string race = d.Place + YearYY + d.Kai + d.Nichi + d.RaceNo;
    if (race != key) {
      key = race;
      for (size_t m = 0; m < marks.size(); ++m)
        marks[m] = GetRaceMark(race, static_cast<int>(m) + 1);
    }
    d.RaceMarks = marks;
  }
}

// The rows start as all runners in load order. The counts of CountSameRace need the complete list,
// so this comes after the last runner is pushed.
void CardAnalysis::FinishLoad() {
  Rows.resize(Runners.size());
  for (size_t i = 0; i < Rows.size(); ++i) Rows[i] = static_cast<int>(i);
  SelTitleDirty = true;
  CountSameRace();
}

// Sets, for each runner, how many others in its race share its owner and its trainer: three
// runners of one trainer get 2 each. Counts from an earlier pass are zeroed first, so it can be
// run again.
void CardAnalysis::CountSameRace() {
  for (TADen& d : Runners) d.ChokTasu = d.OwnerTasu = 0;
  const std::string noOwner = SJ(u8" xxＸ");
  // The runners in order of their race, each race's key made once: a day
  // of several meetings holds hundreds of runners.
  std::vector<std::pair<std::string, size_t>> byRace;
  byRace.reserve(Runners.size());
  for (size_t i = 0; i < Runners.size(); ++i) byRace.emplace_back(Runners[i].SameRaceKey(), i);
  // Sorting brings equal race keys together, so the loop below can take each race as one run from
  // first up to end and compare runners only within it.
  std::sort(byRace.begin(), byRace.end());
  for (size_t first = 0; first < byRace.size();) {
    size_t end = first + 1;
    while (end < byRace.size() && byRace[end].first == byRace[first].first) ++end;
    for (size_t i = first; i < end; ++i) {
      const TADen& a = Runners[byRace[i].second];
      const std::string_view trimmed = TrimView(a.Owner);
      // A blank owner is compared as the noOwner text, so two runners without an owner do not
      // count as sharing one.
      const std::string owner = trimmed.empty() ? noOwner : std::string(trimmed);
      // A trainer without a store record or with a code below 1 is compared as -998, so two
      // runners of code 0 do not count as sharing a trainer.
      const int trainer = (a.Chok.KCRecNo < 0 || a.Chok.KCCode < 1) ? -998 : a.Chok.KCCode;
      for (size_t j = first; j < end; ++j) {
        if (j == i) continue;
        TADen& b = Runners[byRace[j].second];
        if (b.Owner == owner) ++b.OwnerTasu;
        if (b.Chok.KCCode == trainer) ++b.ChokTasu;
      }
    }
    first = end;
  }
}

// Gives the places in ascending order, without repeats and at most three: runners at 08, 05, 10
// and 03 give 3, 5 and 8. The array has 11 slots so that a code is its own index.
std::vector<int> CardAnalysis::PlaceCodes() const {
  std::array<bool, 11> seen{};
  for (const TADen& d : Runners) {
    const int p = StrToIntZ(std::string_view(d.Place).substr(0, 2));
    if (p >= 1 && p <= 10) seen[static_cast<size_t>(p)] = true;
  }
  std::vector<int> codes;
  for (int p = 1; p <= 10 && codes.size() < 3; ++p) {
    if (seen[static_cast<size_t>(p)]) codes.push_back(p);
  }
  return codes;
}

// Counts the runners with the lowest bit of Mark set, including those not among the shown rows.
int CardAnalysis::MarkCount() const {
  return static_cast<int>(std::count_if(Runners.begin(), Runners.end(),
                                        [](const TADen& d) { return (d.Mark & 1) != 0; }));
}

int CardAnalysis::RaceShownCount() const {
  std::vector<std::string> races;
  races.reserve(Rows.size());
  for (const int r : Rows) {
    const TADen& d = Runners[static_cast<size_t>(r)];
    races.push_back(d.Place + YearYY + d.Kai + d.Nichi + d.RaceNo + d.MonthDay);
  }
  // std::unique drops only neighbouring repeats, and the rows may be in any sort order, so the
  // keys are sorted first.
  std::sort(races.begin(), races.end());
  return static_cast<int>(std::unique(races.begin(), races.end()) - races.begin());
}

std::string AdenCountText(const CardAnalysis& a) {
  const int rows = a.RowCount(), all = a.RunnerCount();
  // The share appears only when some runners are filtered out: 45 rows of 180 give (25.0%).
  const std::string pct =
      rows < all && all > 0 ? StrFormat("(%3.1f%%)", 100.0 * rows / all) : std::string();
  std::string text = StrFormat(SJ(u8"◆抽出 %1d 件").c_str(), rows) + pct +
                     StrFormat(SJ(u8"/%1d レース  [全 %1d 件 / %1d レース/ %1d 日] ").c_str(),
                               a.RaceShownCount(), all, a.RaceCount, a.DayCount());
  const int marks = a.MarkCount();
  if (marks > 0) text += SJ(u8" (全マーク ") + std::to_string(marks) + SJ(u8"件)");
  return text;
}

std::string AdenSortText(const CardAnalysis& a, std::string_view sortName) {
  std::string text = SJ(u8"◆ソート：");
  if (a.SortItem < 0 || sortName.empty()) return text + SJ(u8"ソート無し");
  return text + std::string(sortName) + "(" + (a.SortAscending ? SJ(u8"昇順)") : SJ(u8"降順)"));
}

std::string AdenResultText(const CardAnalysis& a) {
  // Nothing is worded while SelCode is 0 and every runner is shown.
  if (a.SelCode == 0 && a.RowCount() == a.RunnerCount()) return {};
  const auto& c = a.ResultCounts;
  std::string text = StrFormat(SJ(u8"成績 全%3d/未%3d  [%2d-%2d-%2d-%3d]").c_str(), a.SelCount,
                               c[0], c[1], c[2], c[3], c[4]);
  // The rates leave out c[0], the count shown after 未. With counts 2, 1, 2, 1 and 6, r is 10 and
  // the rates are 10.0%, 30.0% and 40.0%. When r is 0 the rates and returns are left off, which
  // also avoids dividing by zero.
  const int r = c[1] + c[2] + c[3] + c[4];
  if (r > 0) {
    text += StrFormat(SJ(u8" 勝%4.1f%% / 連%4.1f%% / 複%4.1f%% ").c_str(), 100.0 * c[1] / r,
                      100.0 * (c[1] + c[2]) / r, 100.0 * (c[1] + c[2] + c[3]) / r) +
            SJ(u8"[単回 ") + std::to_string(a.SelPayWin / r) + SJ(u8"円 / 複回 ") +
            std::to_string(a.SelPayPlace / r) + SJ(u8"円]");
  }
  return text;
}

}  // namespace zelq
