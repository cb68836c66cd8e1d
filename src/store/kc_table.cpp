// Jockey and trainer tables: loading from the index files, ranking, and the
// lookups by code and by name that every screen uses.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/width_convert.h"
#include "store/kc_master.h"
#include "store/store_file.h"
#include "store/store_state.h"

namespace zelq {

// The entry size must equal the head plus a 4-byte year, three groups of 36 bytes and the line
// end: 264 + 4 + 108 + 2 = 378. A change to one of these sizes makes existing index files
// unreadable.
const KCMasterLayout& KisiLayout() {
  static const KCMasterLayout layout{0,   "KS", 4173, 378, 264, 41, 109, 139, 227, 230, 1015,
                                     "ZEL_KISI.DAT", "ZEL_KISI.IDX", "KISI.DAT",
                                     SJ(u8"[騎手登録]"), SJ(u8"[騎手インデックス更新]")};
  return layout;
}

// Here the entry is 215 + 4 + 108 + 2 = 329 bytes. The -1 in place of a full-name offset makes
// MakeKCRecord skip the surname step for trainers.
const KCMasterLayout& ChokLayout() {
  static const KCMasterLayout layout{1,   "CH", 3862, 329, 215, -1, 75, 105, 193, 194, 704,
                                     "ZEL_CHOK.DAT", "ZEL_CHOK.IDX", "CHOK.DAT",
                                     SJ(u8"[調教師登録]"), SJ(u8"[調教師インデックス更新]")};
  return layout;
}

namespace {

constexpr int kMatchLimit = 20;

// Folds six stored counts into four by adding up the last three, held at 65535 to fit 16 bits.
// Counts of 12, 8, 5, 4, 3 and 60 become 12, 8, 5 and 67.
PlacingCounts CountsAt(std::string_view entry, int at) {
  std::array<int, kKCCounts> c{};
  for (int i = 0; i < kKCCounts; ++i) c[i] = FieldToInt(entry, at + i * kKCCountSize, kKCCountSize);
  const int others = std::min(c[3] + c[4] + c[5], 0xFFFF);
  return {static_cast<uint16_t>(c[0]), static_cast<uint16_t>(c[1]), static_cast<uint16_t>(c[2]),
          static_cast<uint16_t>(others)};
}

uint8_t KcDigitAt(std::string_view text, int at) {
  // A position past the end reads as '0', and a character that is no digit also gives 0.
  const char c = at < static_cast<int>(text.size()) ? text[at] : '0';
  return (c >= '0' && c <= '9') ? static_cast<uint8_t>(c - '0') : 0;
}

// The name in the form the table keeps: padded with full-width blanks and
// cut to whole characters of at most 8 bytes.
std::string PaddedName(std::string_view name) {
  // Three blanks are 6 bytes, enough to bring even a one-character name to 8. A name of two
  // characters comes out with two blanks behind it.
  return SjisCut(std::string(name) + SJ(u8"　　　"), 8);
}

bool AllZero(const PlacingCounts& c) { return c[0] == 0 && c[1] == 0 && c[2] == 0 && c[3] == 0; }

// Ranks by wins, then seconds, then thirds, then fewer other placings. The zero-padded key lets a
// text comparison do this: 12, 8, 5 and 67 give "0120080059932", where 9932 is 9999 - 67. Keys
// carry the row index, so the table itself keeps its order. Rows without placings keep rank 0 and
// take no place.
void RankBy(KCMasterPart::KCTable& table, PlacingCounts KCRecord::*counts,
            uint16_t KCRecord::*rank) {
  std::vector<std::pair<std::string, size_t>> keys;
  for (size_t i = 0; i < table.size(); ++i) {
    KCRecord& r = table[i];
    r.*rank = 0;
    const PlacingCounts& c = r.*counts;
    if (AllZero(c)) continue;
    char key[32];
    std::snprintf(key, sizeof key, "%3.3d%3.3d%3.3d%4.4d", c[0], c[1], c[2],
                  std::max(0, 9999 - static_cast<int>(c[3])));
    keys.emplace_back(key, i);
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  uint16_t previous = 0;
  for (size_t p = 0; p < keys.size(); ++p) {
    // Equal keys share a rank and the next one skips ahead, as in 1, 2, 2, 4.
    const bool tie = p > 0 && keys[p].first == keys[p - 1].first;
    const uint16_t r = tie ? previous : static_cast<uint16_t>(p + 1);
    table[keys[p].second].*rank = r;
    previous = r;
  }
}

}  // namespace

KCMasterPart::KCTable& KCMasterPart::TableOf(const KCMasterLayout& l) {
  return l.kindNo == 0 ? KisiTable : ChokTable;
}

KCRecord KCMasterPart::MakeKCRecord(const KCMasterLayout& l, std::string_view e) const {
  KCRecord r = InitKCRecord(0);
  // A malformed record may end its names in a lone lead byte: the table
  // keeps whole characters only, so no list, output or caption carries it.
  r.KCName = SjisCut(FieldView(e, l.nameAt, 8), 8);
  r.KCBirthDate = "";
  // An entry does not hold its own number, so LoadKCTable and UpdateKCIndex set it afterwards, and
  // the check mark too.
  r.KCRecNo = 0;
  // A full-width point as the second character marks an initial before the surname: 2 bytes of
  // initial, 2 of point, so the surname starts at offset 4.
  if (l.fullNameAt >= 0 && FieldView(e, l.fullNameAt + 2, 2) == SJ(u8"．")) {
    r.KCSurname = SjisCut(FieldView(e, l.fullNameAt + 4, 8), 8);
    // With this option the short name becomes a half-width form of the full name, which
    // MatchKisiByName has to widen again before comparing.
    if (MainWindow.WindowFlag.IsOn(108)) {
      r.KCName = ZenkakuToHankakuN(StripSpacesIfOpt(FieldView(e, l.fullNameAt, 34), 34), 8);
    }
  }
  r.KCCode = FieldToInt(e, kKCCodeAt, kKCCodeSize);
  r.KCBirthDate = FieldView(e, kKCBirthDateAt, 8);
  r.KCLicenseYear = static_cast<uint16_t>(FieldToInt(e, kKCLicenseAt, 4));
  r.KCArea = KcDigitAt(e, l.areaAt);
  r.KCKana = FieldView(e, l.kanaAt, 6);
  r.KCKana2 = FieldView(e, l.kanaAt + 15, 2);
  // For area 4 the kana fields are taken from the half-width short name instead: its first 6
  // bytes, then the next 2. The min keeps substr from throwing on a shorter name.
  if (r.KCArea == 4) {
    const std::string h = ZenkakuToHankaku(FieldView(e, l.nameAt, 8));
    r.KCKana = std::string_view(h).substr(0, 6);
    r.KCKana2 = std::string_view(h).substr(std::min<size_t>(6, h.size()), 2);
  }
  // The digit, at most 9, stays below the flag bits. A deregistered woman gets 0x01 | 0x10 = 0x11.
  r.KCFlags = KcDigitAt(e, kKCDeregisteredAt);
  if (FieldView(e, l.sexAt, 1) == "2") r.KCFlags |= kKCFlagFemale;
  r.KCCheck = 0;
  const int yearAt = l.headSize;
  // Each group is six counts of 6 bytes. For a jockey the groups start at 268, 304 and 340 and end
  // at 376, just before the line end.
  const int thisAt = yearAt + 4, lastAt = thisAt + 36, careerAt = lastAt + 36;
  r.KCCareer = CountsAt(e, careerAt);
  const int y = FieldToInt(e, yearAt, 4);
  // The entry's years are relative to its own year, so they are shifted to CurYear. With CurYear
  // 2024, an entry of 2025 supplies this year from its last-year group, and one of 2023 supplies
  // last year from its this-year group. What the entry does not cover stays 0; the career counts
  // are taken in every case.
  if (y == CurYear) {
    r.KCThisYear = CountsAt(e, thisAt);
    r.KCLastYear = CountsAt(e, lastAt);
  } else if (y == CurYear + 1) {
    r.KCThisYear = CountsAt(e, lastAt);
  } else if (y == CurYear - 1) {
    r.KCLastYear = CountsAt(e, thisAt);
  }
  return r;
}

KCRecord KCMasterPart::MakeKisiRecord(std::string_view entry) const {
  return MakeKCRecord(KisiLayout(), entry);
}
KCRecord KCMasterPart::MakeChokRecord(std::string_view entry) const {
  return MakeKCRecord(ChokLayout(), entry);
}

// Ranks depend on the whole table, so they are worked out after a load. A row added by
// UpdateKCIndex has rank 0 until then.
void KCMasterPart::RankKCTable(KCTable& table) {
  RankBy(table, &KCRecord::KCThisYear, &KCRecord::KCRankThisYear);
  RankBy(table, &KCRecord::KCLastYear, &KCRecord::KCRankLastYear);
}

void KCMasterPart::LoadKCTable(const KCMasterLayout& l) {
  const std::string& checkName = l.kindNo == 0 ? CheckKiFile : CheckChFile;
  std::string checks;
  StoreFile checkFile;
  if (checkFile.Open(checkName, AccessMode::kRead).ok()) {
    checkFile.ReadAt(0, kKCCheckFileSize, &checks);
  }
  // A missing or short check file thus reads as no marks, and each code below the size can be used
  // as an index.
  checks.resize(kKCCheckFileSize, '\0');
  KCTable& table = TableOf(l);
  table.clear();
  StoreFile index;
  if (!index.Open(VelmorDir + std::string(l.indexFile), AccessMode::kRead).ok()) return;
  const int64_t size = index.Size();
  std::string bytes;
  if (size <= 0 || !index.ReadAt(0, static_cast<size_t>(size), &bytes).ok()) return;
  const size_t es = static_cast<size_t>(l.entrySize);
  for (size_t n = 0; (n + 1) * es <= bytes.size(); ++n) {
    KCRecord r = MakeKCRecord(l, std::string_view(bytes).substr(n * es, es));
    // The position in the index is the record number in the master file, so entries must not be
    // skipped or reordered here.
    r.KCRecNo = static_cast<int32_t>(n);
    if (r.KCCode >= 0 && r.KCCode < kKCCheckFileSize) {
      r.KCCheck = static_cast<uint8_t>(checks[static_cast<size_t>(r.KCCode)]);
    }
    table.push_back(r);
  }
  RankKCTable(table);
}

void KCMasterPart::LoadKisiTable() { LoadKCTable(KisiLayout()); }
void KCMasterPart::LoadChokTable() { LoadKCTable(ChokLayout()); }

KCMasterPart::KCReloads KCMasterPart::ReloadStoredKCTables() {
  KCReloads done;
  if (KisiStored) {
    LoadKisiTable();
    BuildShortNameTable(KisiLayout().shortNameFile, VelmorDir + std::string(KisiLayout().indexFile));
    KisiStored = false;
    done.kisi = true;
  }
  if (ChokStored) {
    LoadChokTable();
    BuildShortNameTable(ChokLayout().shortNameFile, VelmorDir + std::string(ChokLayout().indexFile));
    ChokStored = false;
    done.chok = true;
  }
  return done;
}

// Makes a record without a master entry, number -1, with name and area from the short-name table
// if the code has a filled slot there. Otherwise the name stays "--------".
KCRecord KCMasterPart::NamedBlankKC(const KCMasterLayout& l, int code) {
  KCRecord r = InitKCRecord(code);
  if (code < 1 || code > kKCShortNameSlots) return r;
  StoreFile file;
  if (!file.Open(VelmorDir + std::string(l.shortNameFile), AccessMode::kRead).ok()) return r;
  std::string slot;
  if (!file.ReadAt(int64_t{code - 1} * kKCShortNameSlot, kKCShortNameSlot, &slot).ok()) return r;
  if (slot.size() == static_cast<size_t>(kKCShortNameSlot) && slot[0] != '\0') {
    r.KCName = SjisCut(std::string_view(slot).substr(0, 8), 8);
    r.KCArea = KcDigitAt(slot, 8);
  }
  return r;
}

KCRecord KCMasterPart::GetKC(const KCMasterLayout& l, int code) {
  for (const KCRecord& r : TableOf(l)) {
    if (r.KCCode == code) return r;
  }
  return NamedBlankKC(l, code);
}

// Unlike GetKC, this adds a row for an unknown code, so that the caller can hold a reference into
// the table. UpdateKCIndex later replaces that row when a record of the code arrives.
KCRecord& KCMasterPart::FindKC(const KCMasterLayout& l, int code) {
  KCTable& table = TableOf(l);
  for (KCRecord& r : table) {
    if (r.KCCode == code) return r;
  }
  table.push_back(NamedBlankKC(l, code));
  return table.back();
}

KCRecord KCMasterPart::GetKisi(int code) { return GetKC(KisiLayout(), code); }
KCRecord KCMasterPart::GetChok(int code) { return GetKC(ChokLayout(), code); }
KCRecord KCMasterPart::GetKisiByCodeStr(std::string_view text) { return GetKisi(StrToIntZ(text)); }
KCRecord KCMasterPart::GetChokByCodeStr(std::string_view text) { return GetChok(StrToIntZ(text)); }
KCRecord& KCMasterPart::FindKisi(int code) { return FindKC(KisiLayout(), code); }
KCRecord& KCMasterPart::FindChok(int code) { return FindKC(ChokLayout(), code); }
KCRecord& KCMasterPart::FindKisiByCodeStr(std::string_view text) {
  return FindKisi(StrToIntZ(text));
}
KCRecord& KCMasterPart::FindChokByCodeStr(std::string_view text) {
  return FindChok(StrToIntZ(text));
}

// Without a match the result has code -1 and number -1 but carries the padded name, so it can
// still be shown.
KCRecord KCMasterPart::GetKCByName(const KCMasterLayout& l, std::string_view name) {
  const std::string p = PaddedName(name);
  for (const KCRecord& r : TableOf(l)) {
    if (r.KCName == p) return r;
  }
  KCRecord blank = InitKCRecord(-1);
  blank.KCName = p;
  return blank;
}

KCRecord KCMasterPart::GetKisiByName(std::string_view name) {
  return GetKCByName(KisiLayout(), name);
}
KCRecord KCMasterPart::GetChokByName(std::string_view name) {
  return GetKCByName(ChokLayout(), name);
}

// Compares the name with short names and surnames, then uses the age in the reference year to
// choose. A single match must be 16 to 69 years old; of several, the one nearest 30 is taken
// without that limit.
KCRecord KCMasterPart::MatchKisiByName(std::string_view name, int year, int mode,
                                       std::string* codes) {
  const std::string p = PaddedName(name);
  const int reference = year != 0 ? year : CurYear - 2;
  const std::string& blank = SJ(u8"　");
  const bool three = mode == 3 && p.size() == 8 &&
                     IsKatakanaChar(static_cast<unsigned char>(p[0]),
                                    static_cast<unsigned char>(p[1])) &&
                     p.compare(6, 2, blank) == 0;
  auto shape = [&](std::string_view s) {
    if (!three) return std::string(s);
    return std::string(s.substr(0, std::min<size_t>(6, s.size()))) + blank;
  };
  const std::string key = shape(p);
  std::vector<std::pair<const KCRecord*, int>> matches;
  for (const KCRecord& r : KisiTable) {
    std::string a = r.KCName.str();
    // A half-width initial and point come from the option in MakeKCRecord; the name is widened and
    // cut to 8 bytes to compare with the key.
    if (a.size() > 1 && a[1] == '.') {
      a = HankakuToZenkaku(a);
      a.resize(std::min<size_t>(a.size(), 8));
    }
    if (key != shape(a) && key != shape(r.KCSurname.view())) continue;
    // A birth date of "00000000" gives an age equal to the reference year, which fails the range
    // and loses to real ages.
    matches.emplace_back(&r, reference - StrToIntZ(r.KCBirthDate.view().substr(0, 4)));
    // Codes are listed before the age is tested, so the list can hold a jockey that the result
    // rejects.
    if (codes != nullptr) {
      char code[16];
      std::snprintf(code, sizeof code, "%5.5d\r\n", r.KCCode);
      *codes += code;
    }
    if (matches.size() >= kMatchLimit) break;
  }
  KCRecord none = InitKCRecord(-1);
  none.KCName = p;
  if (matches.empty()) return none;
  if (matches.size() == 1) {
    const int age = matches[0].second;
    return (age >= 16 && age <= 69) ? *matches[0].first : none;
  }
  // Ages 24 and 41 lie 6 and 11 from 30, so 24 wins; at equal distance the earlier row does. The
  // flag and name are then set on a copy, not in the table.
  const auto nearest = std::min_element(matches.begin(), matches.end(), [](auto& a, auto& b) {
    return std::abs(a.second - 30) < std::abs(b.second - 30);
  });
  KCRecord found = *nearest->first;
  found.KCFlags |= kKCFlagFoundByName;
  found.KCName = p;
  return found;
}

KCRecord KCMasterPart::FindKisiByName(std::string_view name, int year, int mode) {
  return MatchKisiByName(name, year, mode, nullptr);
}

std::string KCMasterPart::ListKisiCodesByName(std::string_view name, int year, int mode) {
  std::string codes;
  MatchKisiByName(name, year, mode, &codes);
  return codes;
}

}  // namespace zelq
