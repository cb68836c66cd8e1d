// Filling check-horse entries from the horse data, their display names and
// the sort orders of the side grid.
#include <vector>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/horse_ages.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/katakana_words.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/width_convert.h"
#include "foundation/year_window.h"
#include "userdata/check_horses.h"

namespace zelq {
namespace {

// Names written here are cut to this many bytes of code page 932 text, not characters.
constexpr size_t kNameBytes = 18;
constexpr uint16_t kDeregistered = 0x0001;
constexpr uint16_t kInStable = 0x4000;

char Bit(bool b) { return b ? '1' : '0'; }

// True when all four run counters of the entry add up to zero.
bool NoRuns(const UmaIndexEntry& u) {
  return u.UXDosu[0] + u.UXDosu[1] + u.UXDosu[2] + u.UXDosu[3] == 0;
}

// The titles of the sort columns, converted once.
const std::string& ColumnTitle(int mode) {
  // Built on the first call and kept afterwards. The index is unchecked, so a caller passes 0-7
  // only; SortModeText maps other modes to 0 first.
  static const std::vector<std::string> titles = [] {
    std::vector<std::string> t;
    for (const char8_t* s : {u8" 馬名", u8"収得賞", u8"状態", u8"年齢", u8"Type", u8"日付",
                             u8"コメント", u8"血統登録"}) {
      t.push_back(detail::SjisFromU8(s));
    }
    return t;
  }();
  return titles[mode];
}

}  // namespace

// An entry with a non-negative UXPtr counts as filled and returns at once. Otherwise the horse
// data is searched, then the offspring record, and last a placeholder name is made. False means
// that only the placeholder could be given.
bool CheckHorseList::FillCheckHorseRecord(TCheckUmaList& entry) {
  UmaIndexEntry& u = entry.uma;
  if (u.UXPtr >= 0) return true;
  // Copied out first, because the lookup below is handed the entry itself and the code is written
  // back from this copy when it fails.
  const std::string key(u.UXCode.view());
  TVLM& v = Vlm();
  if (v.FindHorseByPedigreeNo(u) >= 0) return true;
  // Not in the horse data: an offspring record may still name the foal.
  u.UXCode = key;
  u.UXMark = ' ';
  u.UXPtr = kUXPtrNone;
  // Emptied so that the test further down sees only a name found in this pass. A placeholder left
  // by an earlier call would otherwise count as a real name.
  u.UXName = "";
  const std::string record = v.FindSankuRecord(key);
  if (!record.empty()) {
    const jv::SkView sk(record);
    // The three-generation breeding numbers start with the sire and the dam.
    const int dam = sk.Int(jv::Sk::HansyokuNum, 1);
    // The dam's name stands in for the foal's until a registered name is found below;
    // CheckHorseDisplayName relies on this.
    u.UXName = LeftBytes(TrimView(ZenkakuToHankaku(v.GetHanshokuName(dam, 2))), kNameBytes);
    u.UXSex = static_cast<uint8_t>(sk.Int(jv::Sk::SexCD));
    u.UXKtF1Code = sk.Int(jv::Sk::HansyokuNum, 0);
    u.UXKtM1Code = dam;
    u.UXBrdrCode = sk.Int(jv::Sk::BreederCode);
    u.UXKeiro = static_cast<uint8_t>(sk.Int(jv::Sk::KeiroCD));
    u.UXBirth = sk.Text(jv::Sk::BirthDate.Part(4, 4));  // month and day
    const std::string registered = v.GetUmaNameMeaning(key, 4, "");
    if (!registered.empty()) u.UXName = LeftBytes(registered, kNameBytes);
  }
  if (!u.UXName.empty()) return true;
  // In code page 932 this takes 7 bytes before the key and 1 after it, so an 8-character key gives
  // 16 bytes and stays within the limit.
  u.UXName = LeftBytes(SJ(u8"未登録(") + key + ")", kNameBytes);
  return false;
}

std::string CheckHorseList::CheckHorseDisplayName(int index, bool shortForm) {
  if (index < 0 || index >= count()) return {};
  TCheckUmaList& e = entries_[index];
  FillCheckHorseRecord(e);
  // Without the full-width blanks that pad the data service's name field.
  const std::string name(TrimBlanks(e.uma.UXName.view()));
  if (e.uma.UXPtr >= 0 || name.starts_with(SJ(u8"未登録")) || IsUmaNameWord(name)) return name;
  // An unnamed foal reads as its dam's name, "の" and its birth year.
  return (shortForm ? LeftBytes(name, 15) : name) + SJ(u8"の") + e.uma.UXCode.str().substr(0, 2);
}

int CheckHorseList::CheckHorseRowToIndex(int row) const {
  if (row <= 0 || row > count()) return -1;
  return order_.RowToIndex(row, count());
}

// Packs several sort keys into one text, the most significant first and the numbers at fixed
// width, so that one text comparison orders by all of them. A '0' from Bit sorts ahead of a '1'.
std::string CheckHorseList::SortText(int index, int mode) {
  TCheckUmaList& e = entries_[index];
  // Type, date, comment and key orders use the name as it stands, which spares them the lookups.
  if (mode <= 3) FillCheckHorseRecord(e);
  const UmaIndexEntry& u = e.uma;
  const std::string name(u.UXName.view());
  const std::string key(u.UXCode.view());
  // The tail of nearly every order: entries not in the horse data first, then by name, with the
  // key separating equal names.
  const std::string base = Bit(u.UXPtr >= 0) + name + key;
  // Subtracting turns the ascending sort into highest earnings first: 12000 gives 99987999, which
  // sorts before the 99999499 of 500.
  const std::string earnings = StrFormat("%8.8d", 99999999 - u.UXShutoku);
  const bool dereg = (u.UXFlag & kDeregistered) != 0;
  switch (mode) {
    case 1:
      return earnings + Bit(u.UXPtr < 1) + Bit(NoRuns(u)) + Bit(dereg) + Bit(IsUmaNameWord(name)) +
             base;
    case 2:
      // Horses found in the data lead, then those not deregistered, then those flagged as in the
      // stable, each group by earnings. The first flag is made a string because adding two chars
      // would add numbers.
      return std::string(1, Bit(u.UXPtr < 0)) + Bit(u.UXPtr < 0 && !IsUmaNameWord(name)) +
             Bit(dereg) + Bit((u.UXFlag & kInStable) == 0) + earnings + Bit(NoRuns(u)) + base;
    case 3:
      // Within an age, odd sex codes come before even ones: at age 3 the codes 1, 3 and 2 give
      // "0301", "0303" and "0312".
      return StrFormat("%2.2d%d%d", UmaAgeNow(key), (u.UXSex + 1) % 2, u.UXSex % 10) + base;
    case 4: return StrFormat("%3.3d", e.type) + base;
    case 5: return Date6To8(e.date) + base;
    // The separator byte keeps the end of the comment from running into the '0' or '1' that starts
    // the base text.
    case 6: return e.comment + '\xFF' + base;
    case 7: return key;
    default: return base;
  }
}

void CheckHorseList::SortCheckHorseList(int mode) {
  if (!order_.Begin(mode, count())) return;
  // The mode is kept as a single digit character, hence the bound of 9. Begin has already raised a
  // negative mode to 0.
  if (mode <= 9) Vlm().MainWindow.WindowFlag.Set(14, static_cast<char>('0' + mode));
  std::vector<std::string> texts(entries_.size());
  // Each text is built once before sorting, so filling entries does not happen inside the
  // comparisons.
  for (int i = 0; i < count(); ++i) texts[i] = SortText(i, mode);
  order_.Set(texts);
}

void CheckHorseList::ResortCheckHorseList() {
  order_.Again([this](int mode) { SortCheckHorseList(mode); });
}

bool CheckHorseList::ResortIfPending() {
  if (drawSuppressed_ || !resortPending_) return false;
  resortPending_ = false;
  // Raised during the sort so that a nested call returns at the first test. A request made during
  // a batch stays pending until drawing is allowed again.
  drawSuppressed_ = true;
  ResortCheckHorseList();
  drawSuppressed_ = false;
  return true;
}

std::string CheckHorseList::SortModeText() const {
  const int mode = sortMode() >= 0 && sortMode() <= 7 ? sortMode() : 0;
  return std::to_string(count()) + SJ(u8"頭  ") +
         ColumnTitle(mode) + SJ(u8"順");
}

}  // namespace zelq
