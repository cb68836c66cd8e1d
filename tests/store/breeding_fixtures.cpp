/*
 * Builds fixed-layout test records and moves whole files in and out for the store tests. Each
 * record function opens a JvRecordBuilder for one record type, writes the header, sets fields by
 * name and ends in Finish, which turns a builder error into a test failure and hands out the
 * bytes. Several optional values are skipped when not given, so the builder's own blanks stay in
 * the record.
 */
#include "breeding_fixtures.h"

#include <fstream>
#include <sstream>

#include "devtools/jv_record_builder.h"

namespace zelq::test {
namespace {

// EXPECT does not stop the caller, so the bytes are returned even after a builder error.
std::string Finish(devtools::JvRecordBuilder& b) {
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

}  // namespace

std::string PersonRecord(std::string_view kind, int code, std::string_view name,
                         std::string_view makeDate) {
  devtools::JvRecordBuilder b(kind);
  // Any kind but BN gets the breeder's field names.
  const bool owner = kind == "BN";
  b.Header('1', makeDate)
      .Set(owner ? "BanusiCode" : "BreederCode", code)
      .Set(owner ? "BanusiName" : "BreederName", name);
  return Finish(b);
}

std::string HnRecord(const HnHorse& h, const HnDetails& more) {
  devtools::JvRecordBuilder b("HN");
  b.Header(more.dataKind, h.makeDate)
      .Set("HansyokuNum", h.number)
      .Set("Bamei", h.name)
      .Set("BirthYear", h.birthYear)
      .Set("SexCD", h.sex)
      .Set("HansyokuFNum", h.sire)
      .Set("HansyokuMNum", h.dam);
  // Coat 0 can be set, so -1 means not given; the numbers below use 0 for that.
  if (more.coat >= 0) b.Set("KeiroCD", more.coat);
  if (!more.origin.empty()) b.Set("SanchiName", more.origin);
  if (more.importYear > 0) b.Set("ImportYear", more.importYear);
  if (more.importKind > 0) b.Set("HansyokuMochiKubun", more.importKind);
  if (!more.kettoNum.empty()) b.Set("KettoNum", more.kettoNum);
  if (more.breed != 0) b.Set("HinsyuCD", std::string(1, more.breed));
  if (more.struckOff) b.Set("DelKubun", 1);
  return Finish(b);
}

std::string SkRecord(const SkFoal& f) {
  devtools::JvRecordBuilder b("SK");
  // The key lacks the century: "22000001" becomes "2022000001".
  b.Header(f.dataKind, f.makeDate)
      .Set("KettoNum", "20" + f.key)
      .Set("BirthDate", f.birthDate)
      .Set("SexCD", f.sex)
      .Set("KeiroCD", f.coat)
      .Set("BreederCode", f.breeder)
      .Set("ImportYear", f.importYear)
      .SetAt("HansyokuNum", 0, f.sire)
      .SetAt("HansyokuNum", 1, f.dam)
      .SetAt("HansyokuNum", 5, f.secondDam)
      .SetAt("HansyokuNum", 13, f.thirdDam);
  // Zero entries are skipped, so the loop does not set entries 5 and 13 to 0 after secondDam and
  // thirdDam. Entries 0 and 1 of the array are not read.
  for (int i = 2; i < 14; ++i) {
    if (f.ancestors[static_cast<size_t>(i)] != 0)
      b.SetAt("HansyokuNum", i, f.ancestors[static_cast<size_t>(i)]);
  }
  if (!f.place.empty()) b.Set("SanchiName", f.place);
  return Finish(b);
}

std::string TkRecord(std::string_view raceId, std::string_view makeDate, int horses, int count) {
  devtools::JvRecordBuilder b("TK");
  // A count of 0 or more is written as it is, even if it disagrees with the horses filled in
  // below.
  b.Header('1', makeDate).SetRaceId(raceId).Set("TorokuTosu", count < 0 ? horses : count);
  for (int i = 0; i < horses; ++i) {
    b.SetAt("TokuUmaNum", i, i + 1).SetAt("TokuUmaKettoNum", i, 2021000001 + i);
  }
  return Finish(b);
}

std::string UmWithSire(std::string_view key, int sex, int sire) {
  // Key "22100001" gives number "2022100001", birth date "20220401" and the key itself as the
  // name.
  std::string ketto = "20";
  ketto += key;
  std::string birth = ketto.substr(0, 4);
  birth += "0401";
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240101")
      .Set("KettoNum", ketto)
      .Set("BirthDate", birth)
      .Set("Bamei", ketto.substr(2))
      .Set("SexCD", sex)
      .SetAt("Ketto3HansyokuNum", 0, sire);
  return Finish(b);
}

std::string UmRecordOf(const UmHorse& h) {
  devtools::JvRecordBuilder b("UM");
  // Prize money is given in units of 10,000 yen and stored times 100, so 1234 becomes 123400; the
  // cast widens it before the multiplication.
  b.Header('1', "20240101")
      .Set("KettoNum", h.ketto)
      .Set("BirthDate", h.ketto.substr(0, 4) + "0401")
      .Set("Bamei", h.name)
      .Set("SexCD", h.sex)
      .Set("DelKubun", h.deregistered ? 1 : 0)
      .SetAt("Ketto3HansyokuNum", 0, h.sire)
      .SetAt("Ketto3HansyokuNum", 1, h.dam)
      .SetAt("Ketto3HansyokuNum", 5, h.secondDam)
      .Set("RuikeiSyutokuHeichi", static_cast<int64_t>(h.earned) * 100)
      .Set("RuikeiHonsyoHeiti", static_cast<int64_t>(h.main) * 100)
      .SetAt("ChakuSogo", 0, h.first)
      .SetAt("ChakuSogo", 1, h.second)
      .SetAt("ChakuSogo", 2, h.third)
      .SetAt("ChakuSogo", 5, h.other);
  if (!h.sireName.empty()) b.SetAt("Ketto3Bamei", 0, h.sireName);
  if (!h.damName.empty()) b.SetAt("Ketto3Bamei", 1, h.damName);
  if (!h.damSireName.empty()) b.SetAt("Ketto3Bamei", 4, h.damSireName);
  if (!h.breederName.empty()) b.Set("BreederName", h.breederName);
  return Finish(b);
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string StoreFixture::ReadAll(const std::filesystem::path& p) const {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Missing parent folders are created first, and an existing file is replaced, not appended to.
void StoreFixture::WriteAll(const std::filesystem::path& p, std::string_view bytes) const {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace zelq::test
