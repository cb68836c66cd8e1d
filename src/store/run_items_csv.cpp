/*
 * Writes a CSV line for one run from a string of item codes, one byte per column. UmaRunItemsCsv
 * walks the codes and Item turns each into a finished field, taking values from the OS_UD, the
 * race and runner records passed in, the horse record in the store and the optional services. Item
 * does the quoting and the loop only sets commas. RunItemTitle is indexed by the same codes, so a
 * new item needs both a case and a title at its place. The two pedigree functions work apart from
 * the codes and write one column order from two sources, a raw horse record and an O_UD.
 */
#include "store/run_items_csv.h"

#include <array>

#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_colors.h"
#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/course_table.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/hosei_time.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/race_names.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/running_style.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "store/run_csv_line.h"
#include "store/store_state.h"

namespace zelq {

namespace {

// Bytes per runner in the packed runner records. Item 81 counts on runners lying in order of horse
// number, with no gaps.
constexpr size_t kSeUnit = 555;
constexpr int kSeOwnerName = 104;  // 64 bytes

// Horse record (UM) fields, offsets from 0. The pedigree's names are the
// 1st (sire), 2nd (dam) and 5th (dam's sire) of its fourteen.
constexpr int kHorseBirth6 = jv::Um::BirthDate.Part(2, 6).Offset();  // "yymmdd"
// The number after each offset is the field's length in bytes. The code that reads the field
// repeats it as a literal, so the two must change together.
constexpr int kHorseKeiro = jv::Um::KeiroCD.Offset();                // 2
constexpr int kHorseSireName = jv::Um::Ketto3Bamei.Offset(0);        // 36
constexpr int kHorseDamName = jv::Um::Ketto3Bamei.Offset(1);         // 36
constexpr int kHorseDamSireName = jv::Um::Ketto3Bamei.Offset(4);     // 36
constexpr int kHorseBreederName = jv::Um::BreederName.Offset();      // 70
constexpr int kHorseOwnerName = jv::Um::BanusiName.Offset();         // 64

// Returns a copy rather than a view, because some callers pass a temporary that is gone when their
// statement ends.
std::string Trimmed(std::string_view s) { return std::string(TrimView(s)); }

// Keeps the decimal even when it is zero: 350 gives "35.0", where TenthsShortText gives "35".
std::string OneDecimal(double tenths) { return StrFormat("%3.1f", tenths / 10.0); }

// Trims after the width conversion, so blanks left at the ends by it go too, and quotes last, so
// that the quoting rule sees the final text.
std::string NameField(std::string_view record, int offset) {
  return QuoteCsvField(Trimmed(ZenkakuToHankakuN(FieldView(record, offset, 36), 36)));
}

// The line's lazily read horse record.
class HorseRecord {
 public:
  // Keeps a reference to the run, which must outlive this object; UmaRunItemsCsv makes one per
  // line, so it does.
  explicit HorseRecord(const OS_UD& run) : run_(run) {}
  // Reads the store at most once per line, and only if an item asks. The flag is set before the
  // attempt, so a horse that was not found is not looked up again by the next item.
  std::string_view get() {
    if (!read_) {
      read_ = true;
      // A copy, so whatever the lookup does to the entry leaves the run as it was.
      UmaIndexEntry entry = run_.OSUma;
      if (Store().FindHorseByPedigreeNo(entry) < 0 || !Store().ReadUmaRecord(entry, text_) ||
          !text_.starts_with("UM")) {
        // Drops what a failed read or a record of another kind left in the buffer, so that empty
        // is the one sign of "no record" for the items.
        text_.clear();
      }
    }
    // The view points into text_ and stays good as long as this object, since the text does not
    // change after the first call.
    return text_;
  }

 private:
  const OS_UD& run_;
  bool read_ = false;
  std::string text_;
};

// Corrected time of item 52.
int CorrectedTime(const OS_UD& run) {
  const FlagString& flags = Shared().MainWindow.WindowFlag;
  const int mode = flags.Digit(10);
  if (mode != 2 && mode != 3) {
    // Each tenth faster than the standard time adds one to a base of 100: standard 950 and time
    // 940 give 110, and with flag 11 on and an additional time of 5, 105.
    return run.OSStx - run.OSTime - (flags.IsOn(11) ? run.OSFukaTime : 0) + 100;
  }
  // The same call as item 94, so in modes 2 and 3 items 52 and 94 hold the same value.
  return CalcHoseiTimeRaw(run.OSStx, run.OSTime, run.OSFukaTime, run.OSClass, run.OSCourseFlags,
                          run.OSKyori, run.OSSyubetu);
}

// Only 1 to 999 is written; zero, a negative value or 1000 and up leaves the field empty.
std::string Int3OrEmpty(int v) { return v > 0 && v < 1000 ? Int3TextSp(v) : std::string(); }

std::string RunningStyle(const OS_UD& run) {
  // Arrival 0 has to be turned away here, or it would pass the test for the first four below. A
  // style above 5 is never used as an index.
  if (run.OSTime == 0 || run.OSKyakusitu > 5 || run.OSNyusen == 0) return {};
  // The first four to arrive take their name from one table and the rest from the other: style 2
  // is entry 2 of RunStyleNames() for arrival 4, but of RunStyleNames2() for arrival 5.
  return (run.OSNyusen <= 4 ? RunStyleNames() : RunStyleNames2())[run.OSKyakusitu];
}

// Gives a field ready to be joined: texts quoted, numbers bare, and mostly an empty string where
// there is no value. `services` may be null, so each item that uses it tests it first.
std::string Item(int code, std::string_view ra, std::string_view runners, const OS_UD& run,
                 HorseRecord& horse, RunItemServices* services) {
  const std::string horseKey = run.OSUma.UXCode.str();
  const std::string runnerKey = RunRunnerKey(run);
  const std::string mmdd = run.OSMonth.str() + run.OSDay.str();
  const bool jumps = (run.OSCourseFlags & kCourseJump) != 0;
  const int n = StrToIntZ(run.OSUmaban.view());
  const auto q = [](std::string_view s) { return QuoteCsvField(s); };
  switch (code) {
    case 0: return run.OSYear.str();
    case 1: return run.OSMonth.str();
    case 2: return run.OSDay.str();
    case 3: return q(DateToStyleText(run.OSYear.str() + mmdd));
    case 4: return std::string(1, run.OSKai);
    case 5: return q(PlaceCodeName(run.OSJyoCD.view()));
    case 6: return std::string(1, run.OSNichi);
    case 7: return std::to_string(StrToIntZ(run.OSRaceNum.view()));
    case 8: return q(run.OSRaceName.view());
    case 9: return q(Trimmed(AbbrevRaceName(jv::RaView(ra)[jv::Ra::Hondai], 0)));
    case 10: return q(ClassShortText(run.OSClass, run.OSCourseFlags));
    // Sets the two low bits, so four neighbouring class codes come out as one: 16, 17, 18 and 19
    // all give 19.
    case 11: return std::to_string(run.OSClass | 3);
    case 12: return q(Trimmed(std::string(1, run.OSGrade)));
    case 13: return q(SurfaceLetter(run.OSCourseFlags));
    case 14: return std::to_string(run.OSCourseFlags);
    case 15: return std::to_string(run.OSTrackCD);
    case 16: {
      const int c = CornerCount(run.OSJyoCD.view(), run.OSCourseFlags, run.OSKyori, FullYear(run.OSYear.view()));
      // Only a negative count means unknown; a course with 0 corners is written as 0.
      return c < 0 ? std::string() : std::to_string(c);
    }
    case 17: return std::to_string(run.OSKyori);
    case 18: return q(Trimmed(run.OSCourseKubun.view()));
    case 19: return q(Trimmed(BabaLetter(run.OSBaba)));
    case 20: return q(Trimmed(WeatherName(run.OSTenko)));
    case 21: return StrFormat("%1d", run.OSTorokuTosu);
    case 22: {
      const int full = FullGateCount(RaceKeyToRaceId(RunRaceKey(run), mmdd), run.OSKyori, run.OSTrackCD,
                                     run.OSGrade, run.OSCourseKubun.view());
      return full == 0 ? std::string() : std::to_string(full);
    }
    // Reads the first six characters only: a field that begins "010000" gives 10000, whatever
    // follows.
    case 23: return std::to_string(jv::RaView(ra).Int(jv::Ra::Honsyokin.Part(0, 6)));
    case 24: {
      const std::string t = run.OSHassoTime.str();
      // "1540" becomes "15:40"; a text of any other length gives an empty field.
      return t.size() == 4 ? t.substr(0, 2) + ":" + t.substr(2, 2) : std::string();
    }
    case 25:
    case 26:
    case 27: {
      const std::string mark = run.OSRaceMark[static_cast<size_t>(code - 25)].str();
      // The mark's text starts at its third byte and runs to four bytes at most. A mark that
      // starts with a blank or has nothing after its second byte counts as not set.
      return mark.empty() || mark[0] == ' ' || mark.size() < 3 ? std::string() : q(mark.substr(2, 4));
    }
    case 28: return run.OSRpci == 0 ? std::string() : OneDecimal(run.OSRpci);
    // Stored in hundredths: 5230 gives "52.30", and anything under 1.00 is taken as no value.
    case 29: return run.OSPci3 < 100 ? std::string() : StrFormat("%4.2f", run.OSPci3 / 100.0);
    case 30: return run.OSStx == 0 ? std::string() : OneDecimal(run.OSStx);
    case 31: return services ? q(services->RaceComment(RunRaceKey(run))) : std::string();
    case 32: return StrFormat("%2.2d", run.OSSyubetu);
    case 33: return q(run.OSKigo.view());
    case 34: return std::to_string(run.OSJoken >> 4);
    // Only the high four bits are written: 0x43 gives 4.
    case 35: return RaceIdForCsv(runnerKey);
    case 36: return RaceIdForCsv(RaceKeyToRaceId(runnerKey, mmdd));
    case 37: return std::to_string(n);
    case 38: return std::to_string(run.OSWakuban);
    case 39: return q(Trimmed(StripSpaces(run.OSUma.UXName.view(), 36)));
    case 40: return q(SexName(run.OSSexCD));
    case 41: return std::to_string(UmaAgeAtYear(horseKey, run.OSYear.view()));
    case 42: return q(Trimmed(StripSpaces(run.OSKisi.KCName.view(), 8)));
    case 43: return OneDecimal(run.OSFutan);
    case 44: return std::to_string(run.OSKakutei);
    case 45: return std::to_string(run.OSNyusen);
    case 46: return std::to_string(run.OSIjyo);
    case 47: return TimeDiffText(run.OSNyusen, run.OSTimeSa);
    case 48: return run.OSNinki == 0 ? std::string() : std::to_string(run.OSNinki);
    case 49: return run.OSTanOdds < 0.95 ? std::string() : StrFormat("%3.1f", run.OSTanOdds);
    case 50: return TenthsShortText(run.OSTime);
    case 51: return q(FormatTime10(run.OSTime, Shared().MainWindow.WindowFlag.Number(97, 2)));
    case 52: return run.OSStx != 0 && run.OSTime != 0 ? Int3OrEmpty(CorrectedTime(run)) : std::string();
    // Both times are tested first because 0 - 0 + 100 would otherwise come out as a believable
    // 100.
    case 53: return std::to_string(run.OSCorner1);
    case 54: return std::to_string(run.OSCorner2);
    case 55: return std::to_string(run.OSCorner3);
    case 56: return std::to_string(run.OSCorner4);
    case 57: return run.OSAgari == 0 || run.OSAgari == 999 ? std::string() : OneDecimal(run.OSAgari);
    case 58:
      // A race of 600 m or less has no part before its last 600 m.
      if (run.OSTime == 0 || run.OSAgari == 0 || run.OSKyori <= 600 || jumps) return {};
      // The average time for 600 m over the part before the last 600 m, in seconds. The times are
      // in tenths, hence 60 and not 600: 945 in all with 345 for the end over 1600 m gives 600 *
      // 60 / 1000 = 36.00.
      return StrFormat("%4.2f", (run.OSTime - run.OSAgari) * 60.0 / (run.OSKyori - 600));
    case 59: return run.OSPci == 0 ? std::string() : OneDecimal(run.OSPci);
    // Zero is a real difference here and is written as "0.0"; only a negative value means none.
    case 60: return run.OSZenhanSa < 0 ? std::string() : OneDecimal(run.OSZenhanSa);
    case 61: return run.OSBataiju == 0 || run.OSBataiju == 999 ? std::string() : std::to_string(run.OSBataiju);
    // 999 stands for no value, while a change of 0 is still written.
    case 62: return run.OSZogen == 999 ? std::string() : IntToSignedStr(run.OSZogen);
    case 63: return q(Trimmed(StripSpaces(run.OSChok.KCName.view(), 8)));
    case 64: {
      const std::string_view area = ShozokuMark(run.OSChok.KCArea);
      return q(area.size() >= 3 ? area.substr(1, 2) : std::string_view());
    }
    case 65: return StrFormat("%1d", run.OSHonsho);
    case 66: return UmaIdForCsv(UmaKeyToKettoNum(horseKey));
    case 67: return KisiCodeForCsv(run.OSKisi.KCCode);
    case 68: return ChokCodeForCsv(run.OSChok.KCCode);
    case 77:
    // Codes 77 and 78 ask for comment 0 and 1; 79 and 80 below do the same with their own service.
    case 78: return services ? q(services->YosKekComment(runnerKey, code - 77)) : std::string();
    case 79:
    case 80: return services ? q(services->KolComment(runnerKey, mmdd, code - 79)) : std::string();
    case 81: {
      // A number of 0 would put the offset before the start of the records.
      if (n < 1) return {};
      // For horse number 3 this is 555 * 2 + 104 = 1214.
      const int at = static_cast<int>(kSeUnit) * (n - 1) + kSeOwnerName;
      return q(Trimmed(ZenkakuFieldText(FieldView(runners, at, 64), 64)));
    }
    case 82: return q(Trimmed(ZenkakuFieldText(FieldView(horse.get(), kHorseBreederName, 70), 70)));
    // A horse without a record gives a bare empty field. Repeated calls of get() cost nothing, as
    // the record or its absence is remembered.
    case 83: return horse.get().empty() ? std::string() : NameField(horse.get(), kHorseSireName);
    case 84: return horse.get().empty() ? std::string() : NameField(horse.get(), kHorseDamName);
    case 85: return horse.get().empty() ? std::string() : NameField(horse.get(), kHorseDamSireName);
    case 86: return q(CoatColorName(run.OSUma.UXKeiro));
    // The year's two digits come from the start of the horse key and the rest from the stored
    // birth text: "17" and "0312" make "170312" before the conversion.
    case 87: return Date6To8(horseKey.substr(0, 2) + run.OSUma.UXBirth.str());
    case 88: {
      const std::string c = services ? services->UmaComment(horseKey) : std::string();
      // Trimmed only to see whether anything is there; the comment itself is written with its
      // blanks.
      return TrimView(c).empty() ? std::string() : q(c);
    }
    case 89:
    case 90:
    case 91: {
      std::string type, comment, date;
      // One call fetches all three texts and the item picks its own, so a line with items 89, 90
      // and 91 asks three times.
      if (!services || !services->CheckHorse(horseKey, &type, &comment, &date)) return {};
      if (code == 89) return q(type);
      if (code == 90) return q(comment);
      return Date6To8(date);
    }
    case 92: return run.OSBlinker == 1 ? "B" : "";
    case 93: return jumps ? std::string() : std::to_string(run.OSAgariRank);
    case 94:
      if (run.OSStx == 0 || run.OSTime == 0) return {};
      return Int3OrEmpty(CalcHoseiTimeRaw(run.OSStx, run.OSTime, run.OSFukaTime, run.OSClass,
                                          run.OSCourseFlags, run.OSKyori, run.OSSyubetu));
    case 95: return q(RunningStyle(run));
    case 96:
    case 97: {
      const std::string_view rec = horse.get();
      if (rec.empty() || !services) return {};
      // Prepared as in NameField but left unquoted, because the name is a lookup key here and not
      // a field.
      const std::string name = Trimmed(ZenkakuToHankakuN(
          FieldView(rec, code == 96 ? kHorseSireName : kHorseDamSireName, 36), 36));
      return q(services->CheckKettoTypeName(name));
    }
    default:
      // Codes 69 to 76 are entries 0 to 7 of the horse marks.
      if (code >= 69 && code <= 76) {
        const std::string mark(TrimView(run.OSUmaMark[static_cast<size_t>(code - 69)].view()));
        // The untrimmed mark is written, so a blank before or after its sign is kept.
        return mark.empty() ? std::string() : q(run.OSUmaMark[static_cast<size_t>(code - 69)].view());
      }
      // An unknown code still takes up its column, since the caller sets the comma all the same.
      return {};
  }
}

}  // namespace

const std::string& RunItemTitle(int code) {
  // The position in this list is the item code. Built at the first call and kept, so the returned
  // reference stays good.
  static const auto kTitles = SjisTable({
      u8"年", u8"月", u8"日", u8"日付S", u8"回次", u8"場所", u8"日次", u8"レース番号", u8"略レース名",
      u8"レース名", u8"クラス名", u8"クラスコード", u8"グレードコード", u8"芝・ダ", u8"トラックコード",
      u8"トラックコード(JV)", u8"コーナー回数", u8"距離", u8"コース区分", u8"馬場状態", u8"天候", u8"頭数",
      u8"フルゲート頭数", u8"１着本賞金", u8"発走時刻", u8"レース印1", u8"レース印2", u8"レース印3", u8"RPCI",
      u8"PCI3", u8"基準タイム(秒)", u8"レースコメント", u8"年齢限定(競走種別コード)", u8"競走記号コード",
      u8"重量コード", u8"レースID(旧)", u8"レースID(新)", u8"馬番", u8"枠番", u8"馬名", u8"性別", u8"年齢",
      u8"騎手", u8"斤量", u8"確定着順", u8"入線着順", u8"異常コード", u8"着差タイム", u8"人気", u8"単勝オッズ",
      u8"走破タイム(秒)", u8"タイムS", u8"補正タイム", u8"通過順1角", u8"通過順2角", u8"通過順3角",
      u8"通過順4角", u8"上がり3Fタイム", u8"Ave-3F", u8"PCI", u8"-3F差", u8"馬体重", u8"増減", u8"調教師",
      u8"所属", u8"賞金", u8"血統登録番号", u8"騎手コード", u8"調教師コード", u8"馬印1", u8"馬印2", u8"馬印3",
      u8"馬印4", u8"馬印5", u8"馬印6", u8"馬印7", u8"馬印8", u8"予想コメント", u8"結果コメント",
      u8"KOL関係者コメント", u8"KOL次走へのメモ", u8"馬主名", u8"生産者名", u8"父馬名", u8"母馬名",
      u8"母の父馬名", u8"毛色", u8"生年月日", u8"馬コメント", u8"チェック馬マーク", u8"チェック馬コメント",
      u8"チェック日", u8"ブリンカー", u8"上り3F順位", u8"補9", u8"脚質", u8"父タイプ", u8"母父タイプ",
  });
  // Checks the number of titles only; two titles in the wrong order would still compile.
  static_assert(kTitles.size() == kRunItemCount);
  // Static, because the function returns a reference and an unknown code needs something lasting
  // to refer to.
  static const std::string kNone;
  return code >= 0 && code < kRunItemCount ? kTitles[static_cast<size_t>(code)] : kNone;
}

std::string UmaRunItemsCsv(std::string_view raceRecord, std::string_view runnerRecords,
                           std::string_view items, const OS_UD& run, int count,
                           RunItemServices* services) {
  HorseRecord horse(run);
  std::string line;
  // A negative count becomes 0 and gives an empty line; a count above the length of `items` stops
  // at its end, so 8 with five codes writes five fields.
  const size_t n = std::min(items.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) line += ',';
    // Without the cast a byte from 0x80 up would be negative where char is signed; this way 0xC8
    // is code 200, which gives an empty field.
    line += Item(static_cast<unsigned char>(items[i]), raceRecord, runnerRecords, run, horse, services);
  }
  return line;
}

std::string UmaRecordPedigreeCsv(std::string_view rec) {
  const auto person = [&](int offset, int length) {
    // Fitted to 18 bytes before the trim, so blanks at the ends of the fitted text are dropped.
    // UmaRowPedigreeCsv sets no such limit for owner and breeder.
    return QuoteCsvField(Trimmed(FitBytes(ZenkakuFieldText(FieldView(rec, offset, length), length), 18)));
  };
  std::string out = person(kHorseOwnerName, 64) + "," + person(kHorseBreederName, 70) + ",";
  out += NameField(rec, kHorseSireName) + "," + NameField(rec, kHorseDamName) + "," +
         NameField(rec, kHorseDamSireName) + ",";
  // The colour is stored as two digits, so "07" is looked up as 7.
  out += QuoteCsvField(
             CoatColorName(static_cast<uint8_t>(StrToIntZ(FieldView(rec, kHorseKeiro, 2))))) +
         ",";
  // Six digits without the century, unquoted: a birth date of 20170312 is written as 170312.
  out += std::string(FieldView(rec, kHorseBirth6, 6));
  return out;
}

// Must keep the column order of UmaRecordPedigreeCsv: owner, breeder, sire, dam, dam's sire,
// colour, birth date.
std::string UmaRowPedigreeCsv(const O_UD& horse) {
  const auto name = [](std::string_view s) {
    return QuoteCsvField(Trimmed(ZenkakuToHankakuN(s, 36)));
  };
  std::string out = QuoteCsvField(ZenkakuFieldText(horse.OUOwnrName, 70)) + "," +
                    QuoteCsvField(ZenkakuFieldText(horse.OUBrdrName, 70)) + ",";
  out += name(horse.OUFName.view()) + "," + name(horse.OUMName.view()) + "," + name(horse.OUMFName.view()) + ",";
  out += QuoteCsvField(CoatColorName(horse.OUKeiro)) + ",";
  const std::string birth = horse.OUBirthday.str();
  // Drops the century to match the six digits of the record form. The length test keeps substr
  // from starting past the end of an empty date, which would throw.
  out += birth.size() >= 8 ? birth.substr(2, 6) : std::string();
  return out;
}

}  // namespace zelq
