/*
 * Recognises an input file of the service by its name and builds the race id of a comment record.
 * FindKolFileKind yields a row of a constant table, from which the caller takes the record length,
 * output naming and progress text; IsKolCommentKind tells the rows that have no output file.
 */
#include "settings/kol_records.h"

#include <array>

#include "foundation/race_keys.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_case.h"

namespace zelq {
namespace {

// The shown texts, converted once each.
#define TEXT(u8literal) []() -> const std::string& { return SJ(u8literal); }

// The size must equal the number of rows: with one row too few, the last element would hold null
// pointers that FindKolFileKind compares as text. The extension is part of the key, since "ODS."
// means 1504 bytes under KD3 and KD2 but 1227 under DAT.
constexpr std::array<KolFileKind, 11> kKolFileKinds = {{
    {"KD3", "ODS.", 1504, "YO", ".KO3", true,
     TEXT(u8"KOL予想オッズデータ(単勝・枠連・馬連)登録中")},
    {"KD3", "ODS2", 9043, "YP", ".KO3", true, TEXT(u8"KOL予想オッズデータ(馬単・３連複)登録中")},
    {"KD3", "KOD.", 1504, "KO", ".KO3", true,
     TEXT(u8"KOL確定オッズデータ(単勝・複勝・枠連・馬連)登録中")},
    {"KD3", "KOD2", 9043, "KP", ".KO3", true,
     TEXT(u8"KOL確定オッズデータ(複勝・ワイド馬単・３連複)登録中")},
    {"KD3", "KOD3", 49123, "KQ", ".KO3", true, TEXT(u8"KOL確定オッズデータ(３連単)登録中")},
    {"KD3", "COM1", kKolCommentRecordKd3, "", "", false, TEXT(u8"KOLコメントデータ登録中")},
    {"KD2", "ODS.", 1504, "YO", ".KO2", false,
     TEXT(u8"KOL予想オッズデータ(単勝・枠連・馬連)登録中")},
    {"KD2", "KOD.", 1504, "KO", ".KO2", false,
     TEXT(u8"KOL確定オッズデータ(単勝・複勝・枠連・馬連)登録中")},
    {"KD2", "COM1", kKolCommentRecordKd2, "", "", false, TEXT(u8"KOLコメントデータ登録中")},
    {"DAT", "ODS.", 1227, "KO", ".DAT", false, TEXT(u8"KOL予想オッズデータ登録中(旧仕様)")},
    {"DAT", "KODS", 1227, "KK", ".DAT", false, TEXT(u8"KOL確定オッズデータ登録中(旧仕様)")},
}};
#undef TEXT

constexpr size_t kKolKindAt = 4;
constexpr size_t kKolKindLength = 4;

}  // namespace

const KolFileKind* FindKolFileKind(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  if (dot == std::string_view::npos || fileName.size() < kKolKindAt + kKolKindLength) {
    return nullptr;
  }
  const std::string extension = UpperCaseSjis(fileName.substr(dot + 1));
  // The kind may include the dot of the extension: "KOL_ODS.KD3" has the kind "ODS." and the
  // extension "KD3". The first four characters are not compared.
  const std::string kind = UpperCaseSjis(fileName.substr(kKolKindAt, kKolKindLength));
  for (const KolFileKind& row : kKolFileKinds) {
    if (extension == row.extension && kind == row.kind) return &row;
  }
  return nullptr;
}

bool IsKolCommentKind(const KolFileKind& kind) { return kind.prefix[0] == '\0'; }

// The date comes first although it lies behind the place in the record: 8 + 2 + 6 + 2 = 18
// characters.
std::string KolCommentRaceId(std::string_view record) {
  std::string id(record.substr(kKolDateAt, kKolDateLength));
  id += PlaceDigitToCode(record.substr(kKolPlaceAt, kKolPlaceLength));
  id += record.substr(kKolMeetingRaceAt, kKolMeetingRaceLength);
  id += record.substr(kKolHorseAt, kKolHorseLength);
  return id;
}

}  // namespace zelq
