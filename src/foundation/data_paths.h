#pragma once
// Path builders: the only place where the name of a file under the data folder
// is made. Each builder takes the key of the content (race key, race id, date,
// horse key, code, year) and gives the full path of the file that holds it, or
// an empty text when the key is refused. Callers test for the empty text
// before they open, create or delete anything. Builders never touch the disk
// (FindTokuFile only tests whether files exist) and read the folder settings
// of the application state at every call, so a new data folder applies at once.
//
// Paths are code page 932 texts with "/" between folders; convert them with
// SjisToPath when a file is opened. Name pieces:
// - year: four digits; a two-digit year is widened with FullYear;
// - meeting character: the fifth character of a race key, unchanged;
// - place / race character: a two-digit number as one code character
//   (NumStrToCodeChar: "05" gives "5", 10 gives "A");
// - weekday digit: 1 Monday to 7 Sunday, 0 when the date has none;
// - kind letters are written in upper case, so "r" and "R" name one file.
// Every piece taken from a key is checked against a strict character class
// (digits, or digits and ASCII letters for race keys and race ids) before it
// becomes part of a name, so no key can name a file outside its folder.

#include <string>
#include <string_view>

#include "foundation/record_fields.h"

namespace zelq {

// ---- race and runner files ----

// SE folder: "yyyy/SRyyyyMP.DAT" (M meeting character, P place character).
std::string SeiRaceFilePath(std::string_view raceKey);
// SE folder: "yyyy/SHyyyyMP.DAT", the payouts of a meeting.
std::string SeiHaraiFilePath(std::string_view raceKey);
// SE folder: "yyyy/SUyyyyMP.DAT", or "...MP2.DAT" when part is 2.
std::string SeiUmaFilePath(std::string_view raceKey, int part);
// SE folder: "yyyy/SUyyyyMP.IDX", or "...MP2.IDX" when part is 2.
std::string SeiUmaIndexPath(std::string_view raceKey, int part);
// HY folder: "yyyy/HYkyyyyMP.DAT"; kind 1 to 6, else refused.
std::string HyosuFilePath(std::string_view raceKey, int kind);
// HY folder: the odds file of the older KOL service, prefix + key + extension
// ("YP" + "241234" + ".KO3"), in the year folder of the key's two-digit year
// ("2024/") when `yearFolder`. The key is six ASCII letters and digits, the
// first two digits; prefix and extension are the registration's own.
std::string KolOddsFilePath(std::string_view prefix, std::string_view key,
                            std::string_view extension, bool yearFolder);
// DE folder: "yyyy/DKyyyymmdd.DAT" of a "yymmdd" date; kind "R" (races) or
// "U" (runners) of the race cards of that day.
std::string DenFilePath(std::string_view date6, char kind);
// ES folder: "yyyy/LKyyyymmCC.DAT" of a local race id (racecourse code CC
// above 10); kind "R" or "U", either case.
std::string LocalRaceFilePath(std::string_view raceId, char kind);
// ES folder: "yyyy/FSKyyyy.DAT" of a four-digit year or of the first four
// characters of a race id; the year must be above 1800; kind "R" or "U".
std::string OverseasFilePath(std::string_view yearOrRaceId, char kind);
// SE folder: "RECcc.DAT" of a racecourse code "01" to "10".
std::string CourseRecordPath(std::string_view placeCode);
// SE folder: "yyyy/SCHDyyyy.DAT" of a year above 1980.
std::string ScheduleFilePath(std::string_view year);
// Data folder: "CALENDAR.DAT", the racing calendar of every year.
std::string CalendarFilePath();
// Data folder: the standard-time file named by the [VELMOR_ENV] STXFile
// setting (default "STX.DAT"), taken as one file name.
std::string StxFilePath();
// Data folder: "CS_DATA/CEccddddtt<date>.TXT", the course explanation of a
// 16-character key: date "yyyymmdd", racecourse cc (not 0), distance dddd
// (800 to 8000) and track code tt.
std::string CourseTextFilePath(std::string_view key);
// DE folder: "yyyy/TKyyyymmdd.DAT", the special registrations of a day.
std::string TokuFilePath(std::string_view date6);
// DE folder: "yyyy/EVyyyymmdd.DAT", the change notices of a racing day.
std::string EventFilePath(std::string_view date6);
// DE folder: "yyyy/<kind>yyyymmdd.DAT", a file of past race ids of a day's
// horses (kind "DX", "DZ", "LX" or "LZ").
std::string PastRaceIdFilePath(std::string_view date6, std::string_view kind);
// The special-registration file nearest the date: the date itself, 1, 2 and
// 3 days before, then 1, 2 and 3 days after; empty when none exists.
std::string FindTokuFile(std::string_view date6);

// ---- horse, owner, breeder and breeding files ----

// UM folder: "yyyy/UMyyyyP.DAT"; part P is 2 when 2 is given, else 1.
std::string UmaDataPath(int birthYear, int part);
// UM folder: "yyyy/UDyyyyP.IDX"; part as for UmaDataPath.
std::string UmaIndexPath(int birthYear, int part);
// UM folder: "yyyy/URyyyyN.DAT" of a horse key; number 0 or 1.
std::string UmaRaceFilePath(std::string_view umaKey, int number);
// UM folder: "yyyy/URyyyy.IDX" of a horse key.
std::string UmaRaceIndexPath(std::string_view umaKey);
// UM folder: "yyyy/SKyyyyP.IDX" (kind "I") or ".DAT" (kind "D"), either case;
// the text begins with a two-digit birth year; part as for UmaDataPath.
std::string SankuFilePath(std::string_view yearText, int part, char kind);
// OW folder: "ZEL_OWd.IDX" (kind "I") or ".DAT" (kind "D") of a non-zero
// 6-digit owner code, d its first digit.
std::string OwnerFilePath(std::string_view ownerCode, char kind);
// BR folder: "ZEL_BRd.IDX" or ".DAT", as for owners.
std::string BreederFilePath(std::string_view breederCode, char kind);
// KT folder: "KTfd.IDX" (kind "I", either case) or "KTfd.DAT" of a non-zero
// 8-digit breeding-horse code; f the file kind 1 to 3, d the code's last digit.
std::string HansyokuFilePath(std::string_view code, int fileKind, char kind);
// KT folder: "INDEX/KTXkgg.IDX", gg the name group (HansyokuNameGroup);
// only index kind 2 is served.
std::string HansyokuNameIndexPath(std::string_view name, int indexKind);
// Name group 0 to 40 of a breeding-horse name: 0-2 Latin letters A-C, D-N,
// O-Z; 3-39 katakana by their first kana; 40 anything else.
int HansyokuNameGroup(std::string_view name);
// KT folder: "KTListyyyy.IDX", the young-sire list of a year.
std::string YoungSireListPath(int year);
// KT folder: "BT/BTcccccccc.TXT", the explanation of the sire line headed by
// a non-zero 8-digit breeding-horse code; "INDEX" gives "BT/BT_INDEX.IDX".
std::string KeitoFilePath(std::string_view code);
// Data folder: "BS_DATA/yyyy/BSyyyyd.DAT", d the horse key's last digit.
std::string SaleFilePath(std::string_view umaKey);
// Data folder: "BS_DATA/SaleList.DAT".
std::string SaleListPath();
// Data folder: "BY_DATA/yyyy/BYyyyyd.DAT", as for SaleFilePath.
std::string UmaNameOriginPath(std::string_view umaKey);

// ---- real-time, odds and daily files ----

// RT folder: "yyyy/mmdd/RT<race id>k.DAT", k the first character of the kind.
std::string RtOddsFilePath(std::string_view raceId, int kind);
// RT folder: "JI_yyyy/mmdd/JT<16 characters of the id>.DAT" for series kind 0,
// "JU..." for kind 1.
std::string JiOddsFilePath(std::string_view raceId, int kind);
// RT folder: "TEMP/BTwpr.DAT": weekday digit, place and race characters.
std::string BataijuTempPath(std::string_view raceId);
// RT folder: "TEMP/DMwpr.DAT", as for BataijuTempPath.
std::string DmTempPath(std::string_view raceId);
// Data folder: "W5_DATA/yyyy/WFyymmdd.DAT" of a date from "20110424" on.
std::string Win5FilePath(std::string_view date8);
// Data folder: "W5_DATA/yyyy/WMyymmdd.DAT", the virtual WIN5 screen's kept
// selection of a day, for a valid date from "20110424" on.
std::string Win5MarkFilePath(std::string_view date8);
// Data folder: "TM_DATA/yyyy/TMyyCCKK.DAT" (racecourse and meeting number).
std::string TmFilePath(std::string_view raceId);
// Data folder: "JG_DATA/yyyy/JGyymmdd.DAT".
std::string JogaiFilePath(std::string_view date8);
// CK folder: "yyyy/yyyymm/HCcyyyymmdd.DAT"; training centre c "0" or "1".
std::string HanroFilePath(std::string_view date8, char centre);
// Data folder: "CV_DATA/yyyy/CVyyyymm.DAT" of a month "yyyymm".
std::string CvDataPath(std::string_view month);
// An entry of that list: the training date and the horse's pedigree number,
// whose last eight digits are its key.
namespace cv_entry {
inline constexpr TextPart kDate{0, 8};
inline constexpr TextPart kPedigreeNo{8, 10};
inline constexpr TextPart kHorseKey = kPedigreeNo.Part(2, 8);
}  // namespace cv_entry
// Data folder: "FUKU_DATA/" and its "%6.6d.bmp" silks picture of an owner code
// (the code goes through SafePathComponent like any name from the data).
std::string FukuDataFolder();
std::string FukuDataPath(int ownerCode);

}  // namespace zelq
