/*
 * Answers questions about one jockey or trainer record by cutting the wanted field out of its
 * bytes at each call; nothing is parsed ahead or cached. The accessors for fields common to both
 * kinds hand a pair of field handles, one per layout, to TextOf or IntOf, and the record's kind
 * picks which is used. Groups of placings go through PlacingsOf, which reads six numbers the same
 * way. Texts come back as views into the caller's bytes, so those bytes must outlive the record
 * and its views, while a KCMasterRace owns its strings.
 */
#include "store/kc_master_record.h"

#include "foundation/blank_text.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"

namespace zelq {
namespace {

using KsField = jv::Field<jv::KsKind>;
using ChField = jv::Field<jv::ChKind>;

// The field of the record's kind: the jockey's handle or the trainer's.
std::string_view TextOf(int kind, std::string_view b, const KsField& ks, const ChField& ch, int i = 0,
                        int j = 0) {
  // Any kind other than 0 is read with the trainer layout. i and j select the repetition of a
  // repeated field, such as the results block and the count inside it.
  return kind == 0 ? jv::KsView(b).Text(ks, i, j) : jv::ChView(b).Text(ch, i, j);
}
int IntOf(int kind, std::string_view b, const KsField& ks, const ChField& ch, int i = 0, int j = 0) {
  return kind == 0 ? jv::KsView(b).Int(ks, i, j) : jv::ChView(b).Int(ch, i, j);
}

// The position here is the racecourse number p of PlaceFlat. The same p indexes kChPlaces, so both
// tables must keep one order.
constexpr KsField kKsPlaces[KCMasterRecord::kPlaces] = {
    jv::Ks::ChakuSapporoHeichi, jv::Ks::ChakuHakodateHeichi, jv::Ks::ChakuFukushimaHeichi,
    jv::Ks::ChakuNiigataHeichi, jv::Ks::ChakuTokyoHeichi,    jv::Ks::ChakuNakayamaHeichi,
    jv::Ks::ChakuChukyoHeichi,  jv::Ks::ChakuKyotoHeichi,    jv::Ks::ChakuHanshinHeichi,
    jv::Ks::ChakuKokuraHeichi};
constexpr ChField kChPlaces[KCMasterRecord::kPlaces] = {
    jv::Ch::ChakuSapporoHeichi, jv::Ch::ChakuHakodateHeichi, jv::Ch::ChakuFukushimaHeichi,
    jv::Ch::ChakuNiigataHeichi, jv::Ch::ChakuTokyoHeichi,    jv::Ch::ChakuNakayamaHeichi,
    jv::Ch::ChakuChukyoHeichi,  jv::Ch::ChakuKyotoHeichi,    jv::Ch::ChakuHanshinHeichi,
    jv::Ch::ChakuKokuraHeichi};
// Turf short, middle, long, then dirt the same, so index 4 is dirt middle. kChBands must follow
// this order too.
constexpr KsField kKsBands[KCMasterRecord::kBands] = {jv::Ks::ChakuSibaShort,  jv::Ks::ChakuSibaMiddle,
                                                      jv::Ks::ChakuSibaLong,   jv::Ks::ChakuDirtShort,
                                                      jv::Ks::ChakuDirtMiddle, jv::Ks::ChakuDirtLong};
constexpr ChField kChBands[KCMasterRecord::kBands] = {jv::Ch::ChakuSibaShort,  jv::Ch::ChakuSibaMiddle,
                                                      jv::Ch::ChakuSibaLong,   jv::Ch::ChakuDirtShort,
                                                      jv::Ch::ChakuDirtMiddle, jv::Ch::ChakuDirtLong};

KCPlacings PlacingsOf(int kind, std::string_view b, const KsField& ks, const ChField& ch, int block) {
  KCPlacings p{};
  // Six matches the size of KCPlacings; j runs from 1st place to the count of other placings.
  for (int j = 0; j < 6; ++j) p[static_cast<size_t>(j)] = IntOf(kind, b, ks, ch, block, j);
  return p;
}

std::string KCTrimmed(std::string_view t) { return std::string(TrimBlanks(t)); }

}  // namespace

int KCMasterRace::Year() const {
  // An id under four characters has no year to cut out. This covers the empty id of a trainer's
  // FirstRide and an all-blank field, which was trimmed to nothing.
  return raceId.size() >= 4 ? StrToIntZ(PartText(raceId, race_id::Year)) : 0;
}

std::string_view KCMasterRecord::MakeDate() const {
  return TextOf(kind_, bytes_, jv::Ks::MakeDate, jv::Ch::MakeDate);
}
int KCMasterRecord::Code() const { return IntOf(kind_, bytes_, jv::Ks::KisyuCode, jv::Ch::ChokyosiCode); }
// An empty field, as in a record that ends too early, counts as not retired.
bool KCMasterRecord::Retired() const {
  return TextOf(kind_, bytes_, jv::Ks::DelKubun, jv::Ch::DelKubun) == "1";
}
int KCMasterRecord::LicenceYear() const {
  return IntOf(kind_, bytes_, jv::Ks::IssueDate.Part(0, 4), jv::Ch::IssueDate.Part(0, 4));
}
std::string_view KCMasterRecord::BirthDate() const {
  return TextOf(kind_, bytes_, jv::Ks::BirthDate, jv::Ch::BirthDate);
}
std::string_view KCMasterRecord::FullName() const {
  return TextOf(kind_, bytes_, jv::Ks::KisyuName, jv::Ch::ChokyosiName);
}
std::string_view KCMasterRecord::ShortName() const {
  return TextOf(kind_, bytes_, jv::Ks::KisyuRyakusyo, jv::Ch::ChokyosiRyakusyo);
}
std::string_view KCMasterRecord::KanaSurname() const {
  // The jockey's field length sets the split for trainers as well, so both kana fields must be
  // equally long. With 30 bytes, the surname is bytes 0-14 and the given name 15-29.
  constexpr int half = jv::Ks::KisyuNameKana.len / 2;
  return TextOf(kind_, bytes_, jv::Ks::KisyuNameKana.Part(0, half), jv::Ch::ChokyosiNameKana.Part(0, half));
}
std::string_view KCMasterRecord::KanaGivenName() const {
  constexpr int half = jv::Ks::KisyuNameKana.len / 2;
  return TextOf(kind_, bytes_, jv::Ks::KisyuNameKana.Part(half, half),
                jv::Ch::ChokyosiNameKana.Part(half, half));
}
std::string_view KCMasterRecord::RomanName() const {
  return TextOf(kind_, bytes_, jv::Ks::KisyuNameEng, jv::Ch::ChokyosiNameEng);
}
char KCMasterRecord::AreaCode() const {
  const std::string_view t = TextOf(kind_, bytes_, jv::Ks::TozaiCD, jv::Ch::TozaiCD);
  // A short record gives an empty view, where t[0] would read out of bounds.
  return t.empty() ? ' ' : t[0];
}
std::string_view KCMasterRecord::InvitedRegion() const {
  return TextOf(kind_, bytes_, jv::Ks::Syotai, jv::Ch::Syotai);
}

char KCMasterRecord::Qualification() const { return kind_ == 0 ? jv::KsView(bytes_).Char(jv::Ks::SikakuCD) : ' '; }
int KCMasterRecord::StableTrainerCode() const {
  return kind_ == 0 ? jv::KsView(bytes_).Int(jv::Ks::ChokyosiCode) : 0;
}

KCMasterRace KCMasterRecord::FirstRide() const {
  KCMasterRace r;
  // A trainer gets the default race: empty texts, position 0, and therefore Year() 0.
  if (kind_ != 0) return r;
  const jv::KsView v(bytes_);
  r.raceId = KCTrimmed(v.Text(jv::Ks::HatuKiJyoRaceId));
  r.horseName = KCTrimmed(v.Text(jv::Ks::HatuKiJyoBamei));
  r.position = v.Int(jv::Ks::HatuKiJyoKakuteiJyuni);
  r.abnormality = v.Int(jv::Ks::HatuKiJyoIJyoCD);
  return r;
}

// Position and abnormality keep their default 0 here, even though the race was won.
KCMasterRace KCMasterRecord::FirstWin() const {
  KCMasterRace r;
  if (kind_ != 0) return r;
  const jv::KsView v(bytes_);
  r.raceId = KCTrimmed(v.Text(jv::Ks::HatuSyoriRaceId));
  r.horseName = KCTrimmed(v.Text(jv::Ks::HatuSyoriBamei));
  return r;
}

KCMasterRace KCMasterRecord::GradedWin(int i) const {
  KCMasterRace r;
  // Outside 0..2 the result is a blank race with grade ' ', the same as an unfilled entry.
  if (i < 0 || i > 2) return r;
  r.raceId = KCTrimmed(TextOf(kind_, bytes_, jv::Ks::SaikinJyusyoRaceId, jv::Ch::SaikinJyusyoRaceId, i));
  r.shortName =
      KCTrimmed(TextOf(kind_, bytes_, jv::Ks::SaikinJyusyoRyakusyo10, jv::Ch::SaikinJyusyoRyakusyo10, i));
  const std::string_view g = TextOf(kind_, bytes_, jv::Ks::SaikinJyusyoGradeCD, jv::Ch::SaikinJyusyoGradeCD, i);
  r.grade = g.empty() ? ' ' : g[0];
  r.horseName = KCTrimmed(TextOf(kind_, bytes_, jv::Ks::SaikinJyusyoBamei, jv::Ch::SaikinJyusyoBamei, i));
  return r;
}

// The Block value is itself the repetition index, so the enum's numbering must match the order of
// blocks in the record.
int KCMasterRecord::SetYear(Block b) const { return IntOf(kind_, bytes_, jv::Ks::SetYear, jv::Ch::SetYear, b); }
KCPlacings KCMasterRecord::Flat(Block b) const {
  return PlacingsOf(kind_, bytes_, jv::Ks::ChakuHeichi, jv::Ch::ChakuHeichi, b);
}
KCPlacings KCMasterRecord::Jump(Block b) const {
  return PlacingsOf(kind_, bytes_, jv::Ks::ChakuSyogai, jv::Ch::ChakuSyogai, b);
}
KCPlacings KCMasterRecord::PlaceFlat(Block b, int p) const {
  // Checked before p indexes the tables. The {} result is six zeros, which a caller can't tell
  // from a racecourse without rides.
  if (p < 0 || p >= kPlaces) return {};
  return PlacingsOf(kind_, bytes_, kKsPlaces[p], kChPlaces[p], b);
}
// Band(kCareer, 3), for example, reads the six dirt short counts of block 2.
KCPlacings KCMasterRecord::Band(Block b, int i) const {
  if (i < 0 || i >= kBands) return {};
  return PlacingsOf(kind_, bytes_, kKsBands[i], kChBands[i], b);
}

}  // namespace zelq
