// Path builders of the horse, offspring, owner, breeder, breeding-horse,
// sire-line, sale and name-origin files.
#include <array>
#include <cstdio>
#include <cstring>

#include "foundation/data_path_parts.h"
#include "foundation/data_paths.h"
#include "foundation/digit_text.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

using namespace paths;

// Everything other than 2 counts as part 1, so no part number is refused.
char PartDigit(int part) { return part == 2 ? '2' : '1'; }

// "I" gives the index name, "D" the data name (either case); else nothing.
const char* IndexOrDataExt(char kind) {
  // A null result marks an unknown kind, so callers must test it before they append the extension.
  switch (UpperKind(kind)) {
    case 'I': return ".IDX";
    case 'D': return ".DAT";
    default: return nullptr;
  }
}

std::string UmaYearFile(int birthYear, const char* prefix, int part, const char* ext) {
  const std::string year = Pad4(birthYear);
  const char digit = PartDigit(part);
  // digit is a lone char without a terminating zero, hence the view of length 1. Year 2019, prefix
  // UM, part 2 and .DAT give 2019/UM20192.DAT.
  return JoinedPath({Shared().UmDataDir, year, "/", prefix, year, {&digit, 1}, ext});
}

// Owner and breeder files: one pair per first digit of the 6-digit code.
std::string PersonFile(const std::string& folder, const char* prefix,
                       std::string_view code, char kind) {
  const char* ext = IndexOrDataExt(kind);
  // The length is tested before code[0] is read below, and an all-zero code is refused. 012345 is
  // accepted and leads to the file of digit 0.
  if (ext == nullptr || code.size() != 6 || !AllDigits(code) || StrToIntZ(code) == 0) {
    return {};
  }
  return folder + prefix + code[0] + ext;
}

// Sale and name-origin files: one per birth year and last digit of the key.
std::string HorseYearDigitFile(const char* folder, const char* prefix,
                               std::string_view umaKey) {
  if (TrimView(umaKey).empty() || umaKey.size() != 8 || !AllDigits(umaKey)) return {};
  const int year = FullYear(umaKey);
  if (year <= 1900) return {};
  const std::string y = Pad4(year);
  // For key 19104567, with its year widened to 2019, prefix BS gives 2019/BS20197.DAT: the last
  // digit spreads a year over up to ten files.
  return Shared().VelmorDir + folder + y + "/" + prefix + y + umaKey[7] + ".DAT";
}

// Group of each kana of the order text, by kana number from 1.
constexpr std::array<unsigned char, 72> kKanaGroup = {
    3,  4,  5,  5,  6,  7,  8,  8,  9,  9,  10, 10, 10, 10, 11, 11, 12, 12,
    13, 14, 15, 15, 16, 16, 16, 16, 17, 18, 19, 19, 19, 19, 19, 19, 20, 20,
    21, 21, 22, 22, 22, 23, 24, 24, 25, 26, 26, 27, 28, 28, 29, 29, 29, 30,
    30, 30, 31, 32, 32, 33, 33, 34, 34, 34, 35, 36, 37, 37, 38, 39, 39, 39};

}  // namespace

std::string UmaDataPath(int birthYear, int part) {
  return UmaYearFile(birthYear, "UM", part, ".DAT");
}

std::string UmaIndexPath(int birthYear, int part) {
  return UmaYearFile(birthYear, "UD", part, ".IDX");
}

std::string UmaRaceFilePath(std::string_view umaKey, int number) {
  if (umaKey.size() != 8 || number < 0 || number > 1) return {};
  const std::string year = Year4(umaKey);
  const char digit = static_cast<char>('0' + number);
  return JoinedPath({Shared().UmDataDir, year, "/UR", year, {&digit, 1}, ".DAT"});
}

std::string UmaRaceIndexPath(std::string_view umaKey) {
  if (umaKey.size() != 8) return {};
  // No number goes into the index name, so numbers 0 and 1 of UmaRaceFilePath share one index path
  // per year.
  const std::string year = Year4(umaKey);
  return JoinedPath({Shared().UmDataDir, year, "/UR", year, ".IDX"});
}

std::string SankuFilePath(std::string_view yearText, int part, char kind) {
  const char* ext = IndexOrDataExt(kind);
  if (yearText.size() < 2 || ext == nullptr) return {};
  const std::string year = Year4(yearText);
  const char digit = PartDigit(part);
  return JoinedPath({Shared().UmDataDir, year, "/SK", year, {&digit, 1}, ext});
}

std::string OwnerFilePath(std::string_view ownerCode, char kind) {
  return PersonFile(Shared().OwDataDir, "ZEL_OW", ownerCode, kind);
}

std::string BreederFilePath(std::string_view breederCode, char kind) {
  return PersonFile(Shared().BrDataDir, "ZEL_BR", breederCode, kind);
}

std::string HansyokuFilePath(std::string_view code, int fileKind, char kind) {
  if (code.size() != 8 || !AllDigits(code) || StrToIntZ(code) == 0 || fileKind < 1 ||
      fileKind > 3) {
    return {};
  }
  std::string name = "KT";
  name += static_cast<char>('0' + fileKind);
  name += code[7];
  name += UpperKind(kind) == 'I' ? ".IDX" : ".DAT";
  return Shared().KtDataDir + name;
}

int HansyokuNameGroup(std::string_view name) {
  // A full-width kana takes two bytes in Shift-JIS, so the lead is one kana. A shorter lead skips
  // the search and goes on to the letter test.
  const std::string_view lead = TrimView(name).substr(0, 2);
  if (lead.size() == 2) {
    const std::string& order = SJ(
        u8"アイウヴエオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂツヅテデトド"
        u8"ナニヌネノハバパヒビピフブプヘベペホボポマミムメモヤユヨラリルレロワヲン");
    // A byte-wise search, as the stored index files were grouped: the number
    // is (1-based byte position + 1) div 2.
    const size_t pos = order.find(lead);
    // Position 0 gives index 0 and group 3; position 2 gives index 1 and group 4. The last kana
    // starts at byte 142 and gives index 71, the end of the table, so the order text and the table
    // must change together.
    if (pos != std::string::npos) return kKanaGroup[(pos + 2) / 2 - 1];
  }
  // Names not matched as kana are grouped by letter. Two bytes are converted because a full-width
  // letter fills both. Groups 0 to 2 are letters, 3 to 39 kana, and 40 takes the rest.
  const std::string half = ZenkakuToHankakuN(name.substr(0, 2), 2);
  const char c = half.empty() ? '\0' : UpperKind(half[0]);
  if (c >= 'A' && c <= 'C') return 0;
  if (c >= 'D' && c <= 'N') return 1;
  if (c >= 'O' && c <= 'Z') return 2;
  return 40;
}

std::string HansyokuNameIndexPath(std::string_view name, int indexKind) {
  if (TrimView(name).empty() || indexKind != 2) return {};
  // "KTX%1d%2.2d.IDX", without a format call: asked for every breeding
  // horse record.
  char file[32] = "KTX";
  char* p = PutNumber(file + 3, indexKind, 1);
  p = PutNumber(p, HansyokuNameGroup(name), 2);
  // The five bytes include the terminating zero. A name starting with イ is in group 4 and gives
  // KTX204.IDX.
  std::memcpy(p, ".IDX", 5);
  return Shared().KtDataDir + "INDEX/" + file;
}

std::string YoungSireListPath(int year) {
  return Shared().KtDataDir + "KTList" + Pad4(year) + ".IDX";
}

std::string KeitoFilePath(std::string_view code) {
  // The word INDEX is handled first because the eight-digit test below would refuse it.
  if (code == "INDEX") return Shared().KtDataDir + "BT/BT_INDEX.IDX";
  if (code.size() != 8 || !AllDigits(code) || StrToIntZ(code) == 0) return {};
  return Shared().KtDataDir + "BT/BT" + std::string(code) + ".TXT";
}

std::string SaleFilePath(std::string_view umaKey) {
  return HorseYearDigitFile("BS_DATA/", "BS", umaKey);
}

std::string SaleListPath() { return Shared().VelmorDir + "BS_DATA/SaleList.DAT"; }

std::string UmaNameOriginPath(std::string_view umaKey) {
  return HorseYearDigitFile("BY_DATA/", "BY", umaKey);
}

}  // namespace zelq
