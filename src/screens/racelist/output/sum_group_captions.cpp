// Group captions of the summary output in formatted text and CSV, their
// widths and their CSV titles.
#include "screens/racelist/output/sum_group_captions.h"

#include <cstdio>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/code_colors.h"
#include "foundation/csv_fields.h"
#include "foundation/date_texts.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/width_convert.h"
#include "screens/racelist/horse_group.h"
#include "screens/racelist/output/sum_caption_parts.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace sum_caption {

// Builds the caption of a summary group from its key, once as fixed-width text and once as CSV.
// The kind in the context decides how the key is read: as a plain text, as a code to look up, or
// as two codes of fixed length side by side. SumCaptionTextImpl and SumCaptionCsvImpl share the
// part helpers and differ in joining, padding and quoting. Column widths, CSV titles and head
// spans are separate tables by kind, so a change to a caption's form must be carried into them by
// hand. The functions at the end forward to these implementations.
KCRecord Jockey(std::string_view code) { return Vlm().GetKisiByCodeStr(code); }
KCRecord Trainer(std::string_view code) { return Vlm().GetChokByCodeStr(code); }
// Returns a string of its own, so a temporary record such as the result of Jockey can be passed
// in.
std::string ShortName(const KCRecord& r) { return std::string(TrimBlanks(r.KCName.view())); }

// Cuts first and then fills with blanks on the right, because the format pads a short text but
// would not shorten a long one. Widths count bytes, so a double-byte character takes two.
std::string PadTo(std::string_view text, int width) {
  const std::string cut = FitBytes(text, static_cast<size_t>(width));
  return StrFormat("%-*s", width, cut.c_str());
}

// No value means the key holds no mark and the caller shows the key itself. A key of two bytes or
// fewer after trimming gives an empty string, which does count as a value: "01ABCD" gives "ABCD",
// "01" gives "".
std::optional<std::string> RaceMarkPart(std::string_view key) {
  const std::string_view t = TrimBlanks(key);
  // The empty test stands first because front() must not be called on an empty key.
  if (t.empty() || t == SJ(u8"(無し)") || key.front() == ' ') return std::nullopt;
  return std::string(t.size() > 2 ? t.substr(2, 4) : std::string_view());
}

// Here keyNum is an index into the run list, prevRuns for kind 68 and rows otherwise. A missing
// list or an index outside it gives an empty mark.
std::string RunRaceMark(const TDLDosu& g, const SumCaptionContext& c) {
  const std::vector<OS_UD>* list = c.kind == 68 ? c.prevRuns : c.rows;
  if (list == nullptr || g.keyNum < 0 || static_cast<size_t>(g.keyNum) >= list->size()) return {};
  const std::string_view mark = (*list)[static_cast<size_t>(g.keyNum)].OSRaceMark[0].view();
  if (TrimBlanks(mark).empty()) return {};
  return std::string(mark.size() > 2 ? mark.substr(2, 4) : std::string_view());
}

// Shortens a key that starts with ";@SD" to its first filled entry among the first two: ";@SDa,b"
// gives "a" and ";@SD ,b" gives "b". If both are blank, the whole list is returned trimmed. Other
// keys come back unchanged. listForm may be null; otherwise it reports which case applied.
std::string CommentCaption(std::string_view key, bool* listForm) {
  if (listForm != nullptr) *listForm = false;
  if (key.size() < 4 || CompareTextCI(key.substr(0, 4), ";@SD") != 0) return std::string(key);
  if (listForm != nullptr) *listForm = true;
  const std::string_view list = key.substr(4);
  const size_t comma = list.find(',');
  const std::string_view first = TrimBlanks(list.substr(0, comma));
  if (!first.empty()) return std::string(first);
  if (comma != std::string_view::npos) {
    const std::string_view rest = list.substr(comma + 1);
    const std::string_view second = TrimBlanks(rest.substr(0, rest.find(',')));
    if (!second.empty()) return std::string(second);
  }
  return std::string(TrimBlanks(list));
}

// The three digits are a check type, and 999 stands for no check.
std::string CheckNickPart(std::string_view type3, std::string_view prefix) {
  const int type = StrToIntZ(type3);
  if (type == 999) return SJ(u8"(チェック無し)");
  return CheckTypeName(type, prefix);
}

bool NoCheckColour(std::string_view code) { return code == "z-----"; }

std::string TypePart(int n) { return n == 0 ? SJ(u8"Type無し") : StrFormat("Type[%2.2d]", n); }

// Takes a piece of a key without throwing when the key is too short, where a plain substr would.
// The result points into the key, so the key must outlive it.
std::string_view Part(std::string_view key, size_t from, size_t n) {
  return from < key.size() ? key.substr(from, n) : std::string_view();
}

// A kind 3 key is the foreign-bred sign ("$" or a blank) and the name; the
// captions show the name alone.
std::string_view HorseKeyName(std::string_view key) { return Part(key, 1, std::string_view::npos); }
// Trims the name for CSV; the text caption uses HorseKeyName directly and keeps the blanks.
std::string HorseName(std::string_view key) { return std::string(TrimBlanks(HorseKeyName(key))); }

// Fetches the extra item shown beside a horse name. found must not be null. It turns true once the
// horse is in the index, so an empty text with found true means the group has no entry or no such
// item.
std::string HorseItemText(const TDLDosu& g, const SumCaptionContext& c, bool* found) {
  *found = false;
  if (c.horseGroup == nullptr) return {};
  UmaIndexEntry entry;
  // The lookup needs an eight-digit code with leading zeros: 123456 becomes "00123456".
  entry.UXCode = StrFormat("%8.8d", g.keyNum);
  if (Vlm().FindHorseByPedigreeNo(entry) < 0) return {};
  *found = true;
  const int i = c.horseGroup->FindLastOfKey(entry.UXCode.view());
  if (i < 0) return {};
  const TUList& u = c.horseGroup->UmaGroup[static_cast<size_t>(i)];
  switch (c.dispUdItem) {
    case 1: return u.OwnerName;
    case 2: {
      // The trainer comes from the index entry, while the owner and sire names come from the
      // group's own list.
      const KCRecord t = Vlm().GetChok(entry.UXChokCode);
      return std::string(ShozokuMark(t.KCArea)) + ShortName(t);
    }
    case 3: return u.SireName;
    default: return {};
  }
}

std::string WeekText(std::string_view key, bool text) {
  if (key.empty()) return SJ(u8"(不明)");
  return Date8ToDotText(key) + (text ? SJ(u8" 週") : SJ(u8"週"));
}

std::string DayText(std::string_view key) { return key.empty() ? SJ(u8"(不明)") : Date8ToDotText(key); }

}  // namespace sum_caption

namespace sum_caption {

// Kind 36's name: "地方・他", a jockey, or the key.
std::string PrevJockeyText(std::string_view key) {
  if (key == "00000") return SJ(u8"地方・他");
  // A key beginning with ◆ is already a text and stays as it is. Of the others, one with a
  // positive number is looked up as a jockey code.
  if ((key.size() < 2 || key.substr(0, 2) != SJ(u8"◆")) && StrToIntZ(key) > 0) return ShortName(Jockey(key));
  return std::string(key);
}

// Kind 52's jockey of an eight-character code, or the code when unknown.
std::string ChangeJockey(std::string_view code8) {
  const KCRecord r = Vlm().GetKisi(StrToIntZ(code8));
  // A negative record number means the jockey was not found, so the code itself is shown.
  if (r.KCRecNo < 0) return std::string(code8);
  return ShortName(r);
}

// In the text form both results take 8 bytes, the half-width label with its two blanks and a
// six-character code in brackets, so the parts line up. CSV needs no such padding.
std::string Kind76Part(std::string_view code, bool csv) {
  if (NoCheckColour(code)) return csv ? SJ(u8"チェック無し") : SJ(u8" ﾁｪｯｸ無 ");
  return "[" + std::string(code) + "]";
}


// The widths are in bytes and are not measured from the texts. Kind 81 shows the sum: two parts of
// 8, such as "Type[03]", and the "x" make 17. A kind that is not listed has width 0.
int SumCaptionWidthImpl(int kind) {
  switch (kind) {
    case 15: case 16: case 17: case 26: case 28: case 72: case 73: case 86:
    case 101: case 102: case 103: case 104: case 105:
      return 4;
    case 21: case 27: case 40: case 63: case 64: case 74: case 75: case 87: case 94: case 95:
    case 106: case 107: case 108: case 109: case 110:
      return 6;
    case 1: case 4: case 5: case 6: case 9: case 11: case 20: case 29: case 33: case 36: case 38: case 42:
    case 61: case 69: case 79: case 80: case 84: case 88: case 90: case 91: case 96: case 97:
    case 111: case 112: case 113: case 114: case 129:
      return 8;
    case 10: case 18: case 30: case 31: case 32: case 41: case 53: case 58: case 59: case 60: case 62:
    case 93: case 98: case 100: case 124: case 125: case 126: case 127: case 130: case 131: case 132:
    case 133: case 140: case 155:
      return 10;
    case 8: case 48: case 49: case 66: case 142: return 11;
    case 2: case 7: case 14: case 34: case 35: case 44: case 50: case 51: case 57: case 67: case 85:
    case 143: case 147: case 148: case 149: case 150: case 151: case 152: case 153: case 154:
      return 12;
    case 13: case 43: case 70: case 71: case 92: case 99: case 145: return 13;
    case 12: case 19: case 37: case 39: case 46: case 65: case 82: case 83: case 120: case 121: case 122:
    case 123: case 128: case 134: case 135: case 136: case 137:
      return 14;
    case 47: return 16;
    case 81: case 138: case 139: return 17;
    case 22: case 23: case 24: case 25: case 45: case 52: case 77: case 78: case 89: return 18;
    case 76: case 117: case 119: return 20;
    case 3: return 21;
    case 54: case 55: case 115: case 116: case 118: case 141: case 146: return 24;
    case 68: case 144: return 33;
    case 56: return 38;
    default: return 0;
  }
}

int SumOutputCaptionWidthImpl(const SumCaptionContext& c) {
  return SumCaptionWidthImpl(c.kind) + (c.ShowsHorseItem() ? 20 : 0);
}

// Kinds whose CSV caption has two fields carry two titles here, so both places must change
// together. An empty result means the kind has no title in this table.
std::string SumCsvGroupTitleImpl(int kind) {
  const char8_t* t = nullptr;
  switch (kind) {
    case 45: t = u8"騎手,調教師"; break;
    case 52: t = u8"前走騎手,今回騎手"; break;
    case 53: t = u8"今走,前走"; break;
    case 56: t = u8"父タイプ,母父タイプ"; break;
    case 61: t = u8"レース印1"; break;
    case 68: t = u8"前走レース,前走レース印1"; break;
    case 69: t = u8"キャリア"; break;
    case 76: t = u8"父タイプ色,母父タイプ色"; break;
    case 79: t = u8"前走レース印1"; break;
    case 81: t = u8"騎手タイプ,調教師タイプ"; break;
    case 86: t = u8"前走枠番"; break;
    case 87: t = u8"前走馬番"; break;
    case 92: t = u8"週別履歴"; break;
    case 93: t = u8"日別履歴"; break;
    case 94: t = u8"ワーク1(順位)"; break;
    case 95: t = u8"ワーク2(順位)"; break;
    case 96: t = u8"前走PCI3"; break;
    case 97: t = u8"前走RPCI"; break;
    case 98: t = u8"年月累積"; break;
    case 99: t = u8"週別累積"; break;
    case 100: t = u8"日別累積"; break;
    case 111: t = u8"レース印2"; break;
    case 112: t = u8"レース印3"; break;
    case 113: t = u8"前走レース印2"; break;
    case 114: t = u8"前走レース印3"; break;
    case 144: t = u8"レース,レース印1"; break;
    default: return {};
  }
  return detail::SjisFromU8(t);
}

int SumCaptionHeadSpanImpl(int kind) {
  switch (kind) {
    case 3: case 45: case 68: case 81: case 117: case 119: case 144: return 2;
    case 52: case 53: case 56: case 76: return 3;
    default: return 1;
  }
}

// Kinds without a branch show their key unchanged. Where a key holds two codes, the offsets given
// to Part are its layout, and the CSV form below repeats them.
std::string SumCaptionTextImpl(const TDLDosu& g, const SumCaptionContext& c) {
  const std::string& k = g.key;
  switch (c.kind) {
    case 1: return StripSpacesIfOpt(ShortName(Jockey(k)), 8);
    case 2: {
      const KCRecord t = Trainer(k);
      return std::string(ShozokuMark(t.KCArea)) + ShortName(t);
    }
    case 3: {
      const std::string name(HorseKeyName(k));
      if (!c.ShowsHorseItem()) return name;
      bool found = false;
      return name + " " + ZenkakuFieldText(HorseItemText(g, c, &found), 60);
    }
    case 35: case 46: return std::string(TrimBlanks(FitBytes(k, 12)));
    case 36: return PrevJockeyText(k);
    // Five characters of jockey code are followed by five of trainer code. The jockey is padded to
    // 8 bytes so that the dot falls in the same column.
    case 45: return PadTo(ShortName(Jockey(Part(k, 0, 5))), 8) + SJ(u8"・") + ShortName(Trainer(Part(k, 5, 5)));
    case 52: return PadTo(ChangeJockey(Part(k, 0, 8)), 8) + SJ(u8"→") + ChangeJockey(Part(k, 8, 8));
    // "0305" is read as 3 and 5, the bracket of this run and that of the previous one.
    case 53:
      return BracketNumberText(StrToIntZ(Part(k, 0, 2))) + SJ(u8"→") + BracketNumberText(StrToIntZ(Part(k, 2, 2)));
    case 56: return PadTo(CheckNickPart(Part(k, 0, 3), "Type"), 18) + "x" + CheckNickPart(Part(k, 3, 3), "Type");
    case 57: return CheckHorseList::CheckHorseTypeName(g.keyNum);
    case 61: case 79: case 111: case 112: case 113: case 114:
      return RaceMarkPart(k).value_or(std::string(TrimBlanks(k)));
    // 29 bytes for the race and up to 4 for the mark make the 33 of the width table.
    case 68: case 144: return PadTo(k, 29) + RunRaceMark(g, c);
    case 76: return Kind76Part(Part(k, 0, 6), false) + "x" + Kind76Part(Part(k, 6, 6), false);
    // "0003" gives "Type無し" and "Type[03]" with an "x" between them.
    case 81: return TypePart(StrToIntZ(Part(k, 0, 2))) + "x" + TypePart(StrToIntZ(Part(k, 2, 2)));
    case 92: case 99: return WeekText(k, true);
    case 93: case 100: return DayText(k);
    // Only a key of exactly four characters is taken as a course group code; another length is
    // shown as it stands.
    case 117: case 119: return k.size() == 4 ? CourseGroupInfo(k, 1) : k;
    case 147: case 148: case 149: case 150: case 151: case 152: case 153: case 154: return CommentCaption(k);
    default: return k;
  }
}

// Joins two-part captions with the context's separator instead of a sign. Quoting is chosen by
// kind, and the default branch quotes the text caption.
std::string SumCaptionCsvImpl(const TDLDosu& g, const SumCaptionContext& c) {
  const std::string& k = g.key;
  const std::string& sep = c.separator;
  switch (c.kind) {
    case 3: {
      std::string name = StripSpacesIfOpt(HorseName(k), 19);
      if (!c.ShowsHorseItem()) return name;
      bool found = false;
      const std::string item = HorseItemText(g, c, &found);
      // The trainer item goes out without quotes, while owner and sire names are quoted.
      return name + sep + (c.dispUdItem == 2 ? item : QuoteCsvField(item));
    }
    case 45: return ShortName(Jockey(Part(k, 0, 5))) + sep + ShortName(Trainer(Part(k, 5, 5)));
    case 52: return ChangeJockey(Part(k, 0, 8)) + sep + ChangeJockey(Part(k, 8, 8));
    case 53:
      return BracketNumberText(StrToIntZ(Part(k, 0, 2))) + sep + BracketNumberText(StrToIntZ(Part(k, 2, 2)));
    case 56: return CheckNickPart(Part(k, 0, 3), "Type") + sep + CheckNickPart(Part(k, 3, 3), "Type");
    // The two fields are quoted separately, because a separator inside the quotes would merge them
    // into one.
    case 68: case 144: return QuoteCsvField(k) + sep + QuoteCsvField(RunRaceMark(g, c));
    case 76: return Kind76Part(Part(k, 0, 6), true) + sep + Kind76Part(Part(k, 6, 6), true);
    case 81: return TypePart(StrToIntZ(Part(k, 0, 2))) + sep + TypePart(StrToIntZ(Part(k, 2, 2)));
    case 92: case 99: return WeekText(k, false);
    // These kinds have the same wording as in the text form and go out unquoted, which is what
    // sets them apart from the default.
    case 93: case 98: case 100: case 117: case 119: return SumCaptionTextImpl(g, c);
    default: return QuoteCsvField(SumCaptionTextImpl(g, c));
  }
}

}  // namespace sum_caption

int SumCaptionWidth(int kind) { return sum_caption::SumCaptionWidthImpl(kind); }
int SumOutputCaptionWidth(const SumCaptionContext& c) { return sum_caption::SumOutputCaptionWidthImpl(c); }
std::string SumCsvGroupTitle(int kind) { return sum_caption::SumCsvGroupTitleImpl(kind); }
int SumCaptionHeadSpan(int kind) { return sum_caption::SumCaptionHeadSpanImpl(kind); }
std::string SumCaptionText(const TDLDosu& g, const SumCaptionContext& c) { return sum_caption::SumCaptionTextImpl(g, c); }
std::string SumCaptionCsv(const TDLDosu& g, const SumCaptionContext& c) { return sum_caption::SumCaptionCsvImpl(g, c); }

}  // namespace zelq
