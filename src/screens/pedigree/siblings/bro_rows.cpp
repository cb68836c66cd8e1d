// The rows of the sibling search (bro_list.h): the four row builders, the
// openers' row lists and the lines of a dam-name list.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/csv_fields.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/kana_match.h"
#include "foundation/katakana_words.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/pedigree/siblings/bro_list.h"

namespace zelq {

namespace {

constexpr int kBroDamSire = 4;  // the dam's sire among the 14 ancestors
// Ancestors count from 0 (sire) and 1 (dam), and the parents of entry i sit at 2i + 2 and 2i + 3.
// So the dam's are 4 and 5, and the dam's dam's own dam is 2 × 5 + 3 = 13.
constexpr int kBroDamDam = 5;
constexpr int kBroDamDamDam = 13;
// Both lengths count bytes, not characters: 36 bytes hold 18 two-byte characters.
constexpr size_t kBroNameBytes = 36;
constexpr size_t kBroShortName = 18;

// The birth year of the mare's breeding-horse record; 0 without one.
int BroMareBirthYear(int number) {
  if (number <= 0) return 0;
  const std::string hn = Vlm().GetHanshokuRecord(number, 2);
  if (!hn.starts_with("HN")) return 0;
  return jv::HnView(hn).Int(jv::Hn::BirthYear);
}

// The callers here pass kind 1 for sires and 2 for mares.
std::string BroHanshokuName(int number, int kind) {
  return ZenkakuFieldText(Vlm().GetHanshokuName(number, kind), kBroNameBytes);
}

// Digits only and not all zeros: a code that reads as a number above 0.
bool BroIsPositiveNumber(std::string_view text) {
  // "00001234" passes; "00000000", an empty text and "1234-567" do not.
  if (text.empty()) return false;
  bool nonZero = false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    nonZero = nonZero || c != '0';
  }
  return nonZero;
}

}  // namespace

// Adds exactly one row for every key, whatever is found: from the horse index and master, else
// from the offspring data, else with the bare code. Row count and order therefore match the keys
// handed in, duplicates included.
void BroList::AddHorseRow(std::string_view key) {
  TBrotherListTable row;
  row.horse.UXCode = key;
  TVLM& v = Vlm();
  // The search works on a copy, and row.horse takes it over only on a hit; after a miss the row
  // still holds nothing but the key.
  UmaIndexEntry found = row.horse;
  if (v.FindHorseByPedigreeNo(found) >= 0) {
    row.horse = found;
    std::string um;
    // If the master record cannot be read, the row is still added with what the index gave, only
    // without parents' names, breeder and sex.
    if (v.ReadUmaRecord(row.horse, um) && um.starts_with("UM")) {
      const jv::UmView u(um);
      row.sireName = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, 0), kBroNameBytes);
      row.damName = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, 1), kBroNameBytes);
      row.damSireName = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, kBroDamSire), kBroNameBytes);
      row.damSireNo = u.Int(jv::Um::Ketto3HansyokuNum, kBroDamSire);
      row.breederName = ZenkakuNameText(u[jv::Um::BreederName], 70);
      row.horseSex = u.Int(jv::Um::SexCD);
      row.damBirthYear = BroMareBirthYear(row.horse.UXKtM1Code);
    }
    Rows.push_back(std::move(row));
    return;
  }
  const std::string sk = v.FindSankuRecord(key);
  const jv::SkView s(sk);
  // The prefix test comes first, so no field is read from an empty result. A record whose
  // DataKubun is '0' counts as not found, and the row keeps only its code.
  if (sk.starts_with("SK") && s.Char(jv::Sk::DataKubun) != '0') {
    UmaIndexEntry& h = row.horse;
    h.UXName = "";
    row.horseSex = s.Int(jv::Sk::SexCD);
    h.UXSex = static_cast<uint8_t>(row.horseSex);
    // Marks the horse as having no master record number; code that tests for a negative UXPtr
    // relies on this.
    h.UXPtr = kBroFromSanku;
    const char import = s.Char(jv::Sk::SankuMochiKubun);
    h.UXMark = import == '1' ? '*' : import == '3' ? '$' : ' ';
    h.UXKtF1Code = s.Int(jv::Sk::HansyokuNum, 0);
    h.UXKtM1Code = s.Int(jv::Sk::HansyokuNum, 1);
    row.damSireNo = s.Int(jv::Sk::HansyokuNum, kBroDamSire);
    h.UXKtM2Code = s.Int(jv::Sk::HansyokuNum, kBroDamDam);
    h.UXKtM3Code = s.Int(jv::Sk::HansyokuNum, kBroDamDamDam);
    row.damBirthYear = BroMareBirthYear(h.UXKtM1Code);
    // Offspring data gives the ancestors as breeding numbers, not names, so each name takes a
    // lookup of its own, after the numbers above are set.
    row.sireName = BroHanshokuName(h.UXKtF1Code, 1);
    row.damName = BroHanshokuName(h.UXKtM1Code, 2);
    row.damSireName = BroHanshokuName(row.damSireNo, 1);
    h.UXBrdrCode = s.Int(jv::Sk::BreederCode);
    row.breederName = ZenkakuNameText(v.GetBreederName(h.UXBrdrCode), 70);
    std::string name = ZenkakuFieldText(v.GetUmaNameMeaning(key, 4, ""), kBroShortName);
    // Without a registered name one is made from the dam's half-width name, "の" and the key's
    // first two digits: key "22104567" ends in "の22". The whole is cut to 18 bytes, so a very long
    // dam name can lose that ending. With no dam name it becomes "(22104567)".
    if (name.empty()) {
      const std::string dam(TrimBlanks(ZenkakuToHankaku(row.damName)));
      name = dam.empty() ? "(" + std::string(key) + ")"
                         : LeftBytes(dam + SJ(u8"の") + std::string(key.substr(0, 2)), 18);
    }
    h.UXName = name;
  }
  Rows.push_back(std::move(row));
}

// Adds a row even when no breeding horse has this name; the row then has only the name and its
// match key to go by.
void BroList::AddDamRowByName(std::string_view name) {
  TBrotherListTable row;
  row.damName = std::string(TrimBlanks(name));
  row.damMatchKey = MakeKanaMatchKey(row.damName, kBroNameBytes);
  row.horse.UXPtr = kBroFromSanku;
  const std::string hn = Vlm().FindHanshokuByName(row.damName, 2, 0);
  if (hn.starts_with("HN")) {
    const jv::HnView h(hn);
    row.horse.UXKtM1Code = h.Int(jv::Hn::HansyokuNum);
    // The row's horse stands for a foal, so relations move down one generation: the mare is its
    // M1, and her own dam becomes its M2. Her sire is likewise stored as the dam's sire.
    row.horse.UXKtM2Code = h.Int(jv::Hn::HansyokuMNum);
    row.damSireNo = h.Int(jv::Hn::HansyokuFNum);
    row.damBirthYear = h.Int(jv::Hn::BirthYear);
  }
  Rows.push_back(std::move(row));
}

bool BroList::AddDamRowByPedigreeNo(std::string_view key) {
  TVLM& v = Vlm();
  UmaIndexEntry mare;
  InitUmaIndexEntry(mare, key, 2);
  // The only row builder that needs a hit in the horse index. On a miss nothing is added and the
  // caller learns it from the result.
  if (v.FindHorseByPedigreeNo(mare) < 0) return false;
  TBrotherListTable row;
  row.damPedigreeNo = std::string(key);
  row.damName = ZenkakuFieldText(mare.UXName.view(), kBroNameBytes);
  row.damMatchKey = MakeKanaMatchKey(row.damName, kBroNameBytes);
  // Same shift by one generation: the mare's M1 is the foal's M2.
  row.horse.UXKtM2Code = mare.UXKtM1Code;
  row.horse.UXPtr = kBroFromSanku;
  std::string um;
  if (v.ReadUmaRecord(mare, um) && um.starts_with("UM")) {
    const jv::UmView u(um);
    // This is the mare's own record, so her sire is ancestor 0 here, not kBroDamSire as in the
    // record of a foal.
    row.damSireName = ZenkakuFieldText(u.Text(jv::Um::Ketto3Bamei, 0), kBroNameBytes);
    row.damSireNo = u.Int(jv::Um::Ketto3HansyokuNum, 0);
  }
  Rows.push_back(std::move(row));
  return true;
}

// False means only that the text gives no number above 0. A number without a breeding record still
// adds a row, with the dam's name left empty.
bool BroList::AddDamRowByBreedingNo(std::string_view text) {
  const int number = StrToIntZ(text);
  if (number <= 0) return false;
  TBrotherListTable row;
  row.horse.UXKtM1Code = number;
  row.horse.UXPtr = kBroFromSanku;
  const std::string hn = Vlm().GetHanshokuRecord(number, 2);
  if (hn.starts_with("HN")) {
    const jv::HnView h(hn);
    // Keeps the last eight of the ten digits, the key form used throughout the rows.
    row.damPedigreeNo = std::string(h[jv::Hn::KettoNum].substr(2, 8));
    row.damName = ZenkakuFieldText(h[jv::Hn::Bamei], kBroNameBytes);
    row.damMatchKey = MakeKanaMatchKey(row.damName, kBroNameBytes);
    row.damSireNo = h.Int(jv::Hn::HansyokuFNum);
    row.damBirthYear = h.Int(jv::Hn::BirthYear);
    row.horse.UXKtM2Code = h.Int(jv::Hn::HansyokuMNum);
  }
  Rows.push_back(std::move(row));
  return true;
}

// Tries the numbers before the names. The order matters, because the name test also accepts any
// text ending in a digit and would otherwise take both kinds of code as names.
BroDamLine ReadDamListLine(std::string_view line) {
  BroDamLine out;
  const size_t semicolon = line.find(';');
  // Anything after a semicolon is a remark. Without one, find gives npos and substr takes the
  // whole line.
  std::string t = ZenkakuFieldText(line.substr(0, semicolon), line.size());
  if (t.empty()) return out;
  if (t.size() == 8 && BroIsPositiveNumber(t)) {
    out.kind = BroDamLine::kBreedingNo;
    out.text = t;
    return out;
  }
  if (t.size() == 10 && BroIsPositiveNumber(t)) {
    out.kind = BroDamLine::kPedigreeNo;
    // "2019104567" becomes "19104567", the form AddDamRowByPedigreeNo expects.
    out.text = t.substr(2, 8);
    return out;
  }
  if (t.front() == '"') {
    // Scanning starts behind the opening quote and reads one field, so only the first column of a
    // quoted CSV line counts.
    size_t pos = 1;
    std::string field;
    ScanCsvField(t, pos, field);
    t = field;
  }
  const std::string& mother = SJ(u8"母");
  if (t.starts_with(mother)) t = std::string(TrimBlanks(std::string_view(t).substr(mother.size())));
  // Tested again because removing the quotes or the leading "母" may leave nothing. Names above 36
  // bytes are skipped, not cut.
  if (t.empty() || t.size() > kBroNameBytes) return out;
  const bool endsWithDigit = t.back() >= '0' && t.back() <= '9';
  // The word test looks at the first 18 bytes only. The other two let in names it may refuse:
  // those in Latin letters and those ending in digits, such as the "の22" form made for unnamed
  // horses.
  if (IsUmaNameWord(LeftBytes(t, 18)) || StartsWithAsciiLetter(t) || endsWithDigit) {
    out.kind = BroDamLine::kName;
    out.text = t;
  }
  return out;
}

bool BroList::StartBrotherSearch(std::string_view keys, std::string* failure) {
  Mode = kBroSibling;
  // Keys stand end to end, eight bytes each, and a shorter rest is ignored: 20 bytes give two
  // keys. Rows are appended, not cleared. As AddHorseRow adds one for each key, the failure
  // message needs a key text under eight bytes.
  for (size_t at = 0; at + 8 <= keys.size(); at += 8) AddHorseRow(keys.substr(at, 8));
  if (!Rows.empty()) return true;
  if (failure) *failure = SJ(u8"馬データが見つかりません");
  return false;
}

bool BroList::StartDamSearch(std::string_view keys, std::string* failure) {
  Mode = kBroOffspring;
  // A key without a mare in the index is passed over, so there can be fewer rows than keys; the
  // search fails only if none was found.
  for (size_t at = 0; at + 8 <= keys.size(); at += 8) AddDamRowByPedigreeNo(keys.substr(at, 8));
  if (!Rows.empty()) return true;
  if (failure) *failure = SJ(u8"母馬が見つかりませんでした");
  return false;
}

bool BroList::StartDamListSearch(const std::vector<std::string>& lines, std::string_view source,
                                 std::string* failure) {
  Mode = kBroOffspring;
  for (const std::string& line : lines) {
    const BroDamLine d = ReadDamListLine(line);
    switch (d.kind) {
      case BroDamLine::kBreedingNo:
        // The result is ignored on purpose of the loop: one line that adds nothing does not stop
        // the rest. Name lines add a row in any case, so the message below appears only when no
        // line gave a name or a usable number.
        AddDamRowByBreedingNo(d.text);
        break;
      case BroDamLine::kPedigreeNo:
        AddDamRowByPedigreeNo(d.text);
        break;
      case BroDamLine::kName:
        AddDamRowByName(d.text);
        break;
      case BroDamLine::kSkipped:
        break;
    }
  }
  if (!Rows.empty()) return true;
  if (failure)
    *failure = SJ(u8"母名と思われる文字列が見つかりませんでした\r\n") + std::string(source);
  return false;
}

}  // namespace zelq
