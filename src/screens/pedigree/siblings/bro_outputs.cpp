// The file outputs of the sibling search (bro_list.h): the text list of a
// row in its full and short forms, the CSV of all foals and the CSV of the
// dams, and the output menu's captions.
#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/output_ids.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "screens/pedigree/siblings/bro_list.h"
#include "store/kc_record.h"

namespace zelq {

namespace {

// Pads to at least width bytes and adds one parting blank: 4 bytes at width 8 come out as 9.
// Longer text is not cut, so a column that must stay aligned needs LeftBytes first.
std::string BroPad(std::string_view text, int width) {
  return StrFormat("%-*s ", width, std::string(text).c_str());
}

// The index pads its names with full-width blanks.
std::string BroSlotName(const UmaIndexEntry& slot) {
  // Trimming here lets BroSlotNamed treat a name of blanks alone as no name, and the outputs then
  // print the registration number instead.
  return std::string(TrimBlanks(slot.UXName.view()));
}
bool BroSlotNamed(const UmaIndexEntry& slot) { return !BroSlotName(slot).empty(); }

// Only the two markers for horses named outside the master get a fixed text. A slot still at
// kBroFromSanku (-1) passes both tests and goes through RecordText like a master horse.
std::string BroSlotRecord(const UmaIndexEntry& slot) {
  if (slot.UXPtr == kBroLocalHorse) return SJ(u8" (地方馬)");
  if (slot.UXPtr == kBroUnregistered) return SJ(u8"(未登録馬)");
  return BroList::RecordText(slot, 0);
}

std::string BroSlotClass(const UmaIndexEntry& slot) {
  if (slot.UXPtr == kBroLocalHorse) return SJ(u8"地方馬");
  if (slot.UXPtr == kBroUnregistered) return SJ(u8"未登録馬");
  const auto& d = slot.UXDosu;
  // The four flat-race counts are summed, so a single non-zero group is enough: 0,1,0,0 gives
  // "登録馬" and 0,0,0,0 gives "未出走馬".
  return d[0] + d[1] + d[2] + d[3] == 0 ? SJ(u8"未出走馬") : SJ(u8"登録馬");
}

}  // namespace

std::string BroList::OutputKindText() const {
  return Mode == kBroOffspring ? SJ(u8"産駒") : SJ(u8"兄弟馬");
}

std::string BroList::OutputTitle(int r) const {
  if (Rows.empty()) return {};
  // A click outside the rows falls back to row 0, so the menu captions still carry a name. The
  // empty check above must come first, because row 0 has to exist.
  if (r < 0 || r >= Count()) r = 0;
  const TBrotherListTable& row = Row(r);
  return Mode == kBroOffspring ? StripSpaces(row.damName, 36)
                               : StripSpaces(row.horse.UXName.view(), 18);
}

std::vector<std::string> BroList::OutputMenuCaptions(int r) const {
  const std::string title = OutputTitle(r), kind = OutputKindText();
  // The first two captions name one row through OutputTitle; the rest concern all rows. Their
  // order follows the numbers &1 to &6 that the texts carry.
  return {
      "&1 : " + title + SJ(u8"の") + kind + SJ(u8"リスト出力(フル)"),
      "&2 : " + title + SJ(u8"の") + kind + SJ(u8"リスト出力(ショート)"),
      SJ(u8"&3 : 全馬の") + kind + SJ(u8"リスト出力(フル)"),
      SJ(u8"&4 : 全馬の") + kind + SJ(u8"リスト出力(ショート)"),
      SJ(u8"&5 : 全馬CSV形式出力(項目固定/項目名付)"),
      SJ(u8"&6 : 母データのみ出力(CSV形式)"),
  };
}

void BroList::WriteRowList(const BroLineSink& out, int r, bool itemNames, int kind) {
  if (r < 0 || r >= Count()) return;
  // Must run before any line is built: the code below reads slotSireName, slotOwnerName and
  // slotBreederName straight from the row and does not look them up itself.
  FillRowNames(r);
  const TBrotherListTable& row = Row(r);
  const bool offspring = Mode == kBroOffspring;
  const std::string key = row.horse.UXCode.str();
  if (kind == kBroOutDams) {
    if (itemNames) out(SJ(u8"母名,繁殖コード,血統登録番号,母の父名"));
    // A mare without a pedigree number skips the conversion and leaves the third field empty, so
    // the line still has its four columns.
    const std::string ketto = row.damPedigreeNo.empty()
                                  ? std::string()
                                  : UmaIdForCsv(UmaKeyToKettoNum(row.damPedigreeNo));
    out(QuoteCsvField(row.damName) + "," + std::to_string(row.DamNo()) + "," + ketto + "," +
        QuoteCsvField(row.damSireName));
    return;
  }
  TVLM& v = Vlm();
  if (kind == kBroOutCsv) {
    if (itemNames) {
      // The three columns of the row's own horse exist in sibling mode only. The prefix below
      // leaves them out under the same condition; change both together or titles and values shift
      // against each other.
      out((offspring ? std::string() : SJ(u8"本馬,本馬性別,本馬年齢,")) +
          SJ(u8"母,母の父,父,馬名,血統登録番号,生年,年齢,性別,毛色,区分,平地(1),平地(2),平地(3),"
             u8"平地(4～),本賞金,収得賞金,所属,調教師,馬主,生産者"));
    }
    // Holds the fields that are the same for each foal of the row, built once and put before every
    // line. A row whose slots are all empty therefore writes no data line.
    std::string prefix;
    if (!offspring) {
      prefix = QuoteCsvField(StripSpaces(row.horse.UXName.view(), 18)) + "," +
               std::string(SexName(static_cast<uint8_t>(row.horseSex))) + "," +
               std::to_string(UmaAgeNow(key)) + ",";
    }
    prefix += QuoteCsvField(row.damName) + "," + QuoteCsvField(row.damSireName) + ",";
    for (int k = 0; k < kBroSlots; ++k) {
      // Skipping an empty slot does not move the others: age and birth year come from k itself,
      // slot 0 being age 2 and slot 29 age 31.
      if (row.SlotEmpty(k)) continue;
      const size_t s = static_cast<size_t>(k);
      const UmaIndexEntry& slot = row.slots[s];
      const std::string ketto = UmaKeyToKettoNum(slot.UXCode.view());
      const KCRecord chok = v.GetChok(slot.UXChokCode);
      const auto& d = slot.UXDosu;
      // The fields follow the item-name line one for one, 20 of them after the own-horse columns.
      // An unnamed foal shows its registration number in square brackets in the name column, and
      // the number column is filled either way.
      out(prefix + QuoteCsvField(row.slotSireName[s]) + "," +
          QuoteCsvField(BroSlotNamed(slot) ? BroSlotName(slot) : "[" + ketto + "]") + "," +
          UmaIdForCsv(ketto) +
          StrFormat(SJ(u8",%1d年,%1d歳,").c_str(), BroSlotBirthYear(k), k + 2) +
          std::string(SexName(slot.UXSex)) + "," + std::string(CoatColorName(slot.UXKeiro)) + "," +
          BroSlotClass(slot) + StrFormat(",%1d,%1d,%1d,%1d", d[0], d[1], d[2], d[3]) +
          StrFormat(",%1d,%1d,", slot.UXHonsho, slot.UXShutoku) +
          std::string(ShozokuMark(chok.KCArea)) + "," +
          QuoteCsvField(TrimBlanks(chok.KCName.view())) + "," +
          QuoteCsvField(row.slotOwnerName[s]) + "," + QuoteCsvField(row.slotBreederName[s]));
    }
    return;
  }
  // Any kind other than the two CSV ones ends up here, and only kBroOutTextFull adds the trainer,
  // owner and breeder. itemNames has no effect on the text forms, which write their heading for
  // each row.
  const bool full = kind == kBroOutTextFull;
  std::string heading;
  if (offspring) {
    out(SJ(u8"母：") + row.damName +
        StrFormat(SJ(u8" (繁殖コード:%1d) の産駒リスト").c_str(), row.DamNo()));
    heading = SJ(u8"産駒馬名　　　");
  } else {
    out(StripSpaces(row.horse.UXName.view(), 18) + "  (" +
        std::string(SexName(static_cast<uint8_t>(row.horseSex))) + std::to_string(UmaAgeNow(key)) +
        SJ(u8")  の兄弟馬リスト"));
    out(SJ(u8"        母：") + row.damName);
    heading = SJ(u8"本馬・兄弟馬名");
  }
  out(SJ(u8"    母の父：") + row.damSireName);
  out("");
  std::string header = SJ(u8"生年  /年齢 ") + heading +
                       SJ(u8"     種牡馬             性 毛色  平地成績  本賞金/収得賞金 ");
  if (full) header += SJ(u8"    調教師   馬主               生産者");
  // Measured after the full form's titles were added, so the rule follows the header's length in
  // bytes, with 12 more dashes in the full form.
  const std::string rule(header.size() + (full ? 12 : 0), '-');
  out(header);
  out(rule);
  for (int k = 0; k < kBroSlots; ++k) {
    if (row.SlotEmpty(k)) continue;
    const size_t s = static_cast<size_t>(k);
    const UmaIndexEntry& slot = row.slots[s];
    std::string line = StrFormat(SJ(u8"%4.4d年/%2d歳 ").c_str(), BroSlotBirthYear(k), k + 2);
    // Both branches take the same width: a padded name is 18 + 1 = 19 bytes, and a ten-digit
    // number is 3 + 10 + 6 = 19 with its brackets and blanks. Change one and the sire column moves
    // for unnamed foals.
    line += BroSlotNamed(slot) ? BroPad(BroSlotName(slot), 18)
                               : "  (" + UmaKeyToKettoNum(slot.UXCode.view()) + ")     ";
    // Cut to 18 bytes before padding, since BroPad lets longer text through and every column to
    // the right would shift.
    line += BroPad(LeftBytes(row.slotSireName[s], 18), 18);
    line += std::string(SexName(slot.UXSex)) + " " + std::string(CoatColorName(slot.UXKeiro)) + " ";
    line += BroPad(BroSlotRecord(slot), 26);
    if (full) {
      const KCRecord chok = v.GetChok(slot.UXChokCode);
      // The breeder is the last column, so it is neither cut nor padded.
      line += std::string(ShozokuMark(chok.KCArea)) + BroPad(chok.KCName.view(), 8) +
              BroPad(LeftBytes(row.slotOwnerName[s], 18), 18) + row.slotBreederName[s];
    }
    out(line);
  }
  out(rule);
  out("");
}

void BroList::WriteAllRows(const BroLineSink& out, int kind) {
  if (Rows.empty()) return;
  TVLM& v = Vlm();
  // The value from BeginProgress scales the row count to the bar's steps; max keeps it from being
  // a zero divisor. With 100 rows and a divisor of 4 the position ends at 25.
  const int divisor = std::max(1, v.BeginProgress(Count()));
  for (int i = 0; i < Count(); ++i) {
    v.SetProgressPosition((i + 1) / divisor);
    // Only row 0 asks for the item names, which gives a CSV file a single title line however many
    // rows follow.
    WriteRowList(out, i, i == 0, kind);
  }
  v.EndProgress();
}

}  // namespace zelq
