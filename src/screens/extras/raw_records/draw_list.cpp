// The raw record viewer's kinds, rows, cells and what a row opens.
#include "screens/extras/raw_records/draw_list.h"

#include <algorithm>
#include <filesystem>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/horse_codes.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/record_fields.h"
#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Lines shorter than this are no records (a final empty line, say).
constexpr int kDRawShortest = 10;
// What the code column shows of a record of a class without a key of its own.
constexpr DRawSpan kDRawHead{0, 22};
constexpr int kDRawNameLimit = 36;

// Colours are written 0xBBGGRR, with blue in the high byte, which is why kDRawBlue is 0xFF0000 and
// kDRawRed is 0x0000FF. A value copied from an #RRGGBB notation needs its outer bytes swapped
// first.
constexpr Color kDRawRowNumberBack = 0xFFC0C0;  // #C0C0FF
constexpr Color kDRawKind0Back = 0xC0C0FF;      // #FFC0C0
constexpr Color kDRawSilver = 0xC0C0C0;
constexpr Color kDRawBlue = 0xFF0000;
constexpr Color kDRawYellow = 0x00FFFF;
constexpr Color kDRawRed = 0x0000FF;
constexpr Color kDRawHeaderText = 0xFFFFFF;
constexpr Color kDRawHeaderBack = 0xFF0000;

template <class K>
constexpr DRawSpan SpanOf(const jv::Field<K>& f) {
  return {f.Offset(), f.len};
}
// Covers everything from the start of the first field to the end of the last, including the fields
// between them. The two must be given in record order. For example, a first field at offset 11 and
// a last one at 25 with length 2 give {11, 16}.
template <class K>
constexpr DRawSpan SpanOf(const jv::Field<K>& first, const jv::Field<K>& last) {
  return {first.Offset(), last.End() - first.Offset()};
}

// A span without length gives an empty text, which is how kinds without a second key or a name
// pass through Key and Name. The raw column also relies on it when its start lies beyond the end
// of the line. Callers that keep the result copy it into a std::string.
std::string_view Cut(std::string_view line, DRawSpan s) {
  if (s.len <= 0) return {};
  return FieldView(line, s.offset, s.len);
}

// Leaves courseText at its default; MakeKinds sets it afterwards for the one kind that needs it.
DRawKind Kind(const std::string& code, const std::string& name, DRawSpan key, DRawSpan key2,
              DRawSpan nameSpan, DRawClass cls) {
  DRawKind k;
  k.code = code;
  k.name = name;
  k.key = key;
  k.key2 = key2;
  k.name_ = nameSpan;
  k.cls = cls;
  return k;
}

std::vector<DRawKind> MakeKinds() {
  using C = DRawClass;
  namespace j = jv;
  const DRawSpan none;
  std::vector<DRawKind> k;
  // Paired with the add calls below purely by position: the n-th call takes the n-th code. A new
  // kind needs its code and its add call at the same place in both sequences, otherwise the kinds
  // after it get the wrong layouts.
  static const std::string codes[] = {"TK", "RA", "SE", "HR", "H1", "H6", "O1", "O2", "O3",
                                      "O4", "O5", "O6", "UM", "KS", "CH", "BR", "BN", "HN",
                                      "SK", "RC", "HC", "HS", "HY", "YS", "DM", "WH", "WE",
                                      "AV", "JC", "CC", "TC", "CS", "BT"};
  int i = 0;
  auto add = [&](const std::string& name, DRawSpan key, DRawSpan key2, DRawSpan nm, C cls) {
    // The counter is not checked against the array, so there must never be more add calls than
    // codes.
    k.push_back(Kind(codes[i++], name, key, key2, nm, cls));
  };
  add(SJ(u8"特別登録馬"), SpanOf(j::Tk::Year, j::Tk::RaceNum), none, SpanOf(j::Tk::Hondai),
      C::Race);
  add(SJ(u8"レース詳細"), SpanOf(j::Ra::Year, j::Ra::RaceNum), none, SpanOf(j::Ra::Hondai),
      C::Race);
  // The runner kinds have a second key, the Umaban field, which Key appends directly to the race
  // key so that the horses of one race stay distinct.
  add(SJ(u8"馬毎レース情報"), SpanOf(j::Se::Year, j::Se::RaceNum), SpanOf(j::Se::Umaban),
      SpanOf(j::Se::Bamei), C::Runner);
  add(SJ(u8"払戻"), SpanOf(j::Hr::Year, j::Hr::RaceNum), none, none, C::Race);
  add(SJ(u8"票数１"), SpanOf(j::H1::Year, j::H1::RaceNum), none, none, C::Race);
  add(SJ(u8"票数６"), SpanOf(j::H6::Year, j::H6::RaceNum), none, none, C::Race);
  add(SJ(u8"オッズ１"), SpanOf(j::O1::Year, j::O1::RaceNum), none, none, C::Race);
  add(SJ(u8"オッズ２"), SpanOf(j::O2::Year, j::O2::RaceNum), none, none, C::Race);
  add(SJ(u8"オッズ３"), SpanOf(j::O3::Year, j::O3::RaceNum), none, none, C::Race);
  add(SJ(u8"オッズ４"), SpanOf(j::O4::Year, j::O4::RaceNum), none, none, C::Race);
  add(SJ(u8"オッズ５"), SpanOf(j::O5::Year, j::O5::RaceNum), none, none, C::Race);
  add(SJ(u8"オッズ６"), SpanOf(j::O6::Year, j::O6::RaceNum), none, none, C::Race);
  add(SJ(u8"競走馬マスタ"), SpanOf(j::Um::KettoNum), none, SpanOf(j::Um::Bamei), C::Horse);
  add(SJ(u8"騎手マスタ"), SpanOf(j::Ks::KisyuCode), none, SpanOf(j::Ks::KisyuName), C::Jockey);
  add(SJ(u8"調教師マスタ"), SpanOf(j::Ch::ChokyosiCode), none, SpanOf(j::Ch::ChokyosiName),
      C::Trainer);
  add(SJ(u8"生産者マスタ"), SpanOf(j::Br::BreederCode), none, SpanOf(j::Br::BreederName),
      C::Breeder);
  add(SJ(u8"馬主マスタ"), SpanOf(j::Bn::BanusiCode), none, SpanOf(j::Bn::BanusiName), C::Owner);
  add(SJ(u8"繁殖馬マスタ"), SpanOf(j::Hn::HansyokuNum), none, SpanOf(j::Hn::Bamei),
      C::BreedingHorse);
  add(SJ(u8"産駒マスタ"), SpanOf(j::Sk::KettoNum), none, none, C::Horse);
  add(SJ(u8"レコードマスタ"), SpanOf(j::Rc::RecInfoKubun, j::Rc::RaceNum), none,
      SpanOf(j::Rc::Hondai), C::None);
  add(SJ(u8"坂路調教マスタ"), SpanOf(j::Hc::TresenKubun, j::Hc::ChokyoTime), none, none, C::None);
  add(SJ(u8"競走馬市場取引価格"), SpanOf(j::Hs::KettoNum), none, SpanOf(j::Hs::SaleName), C::Horse);
  add(SJ(u8"馬名の意味由来情報"), SpanOf(j::Hy::KettoNum), none, SpanOf(j::Hy::Bamei), C::Horse);
  add(SJ(u8"開催スケジュール"), SpanOf(j::Ys::Year, j::Ys::Nichiji), none,
      SpanOf(j::Ys::JyusyoHondai), C::Schedule);
  add(SJ(u8"データマイニング予想"), SpanOf(j::Dm::Year, j::Dm::RaceNum), none, none, C::Race);
  add(SJ(u8"馬体重"), SpanOf(j::Wh::Year, j::Wh::RaceNum), none, none, C::Race);
  add(SJ(u8"天候馬場状態"), SpanOf(j::We::Year, j::We::HenkoID), none, none, C::None);
  add(SJ(u8"出走取消・競走除外"), SpanOf(j::Av::Year, j::Av::RaceNum), SpanOf(j::Av::Umaban),
      SpanOf(j::Av::Bamei), C::Runner);
  add(SJ(u8"騎手変更"), SpanOf(j::Jc::Year, j::Jc::RaceNum), SpanOf(j::Jc::Umaban),
      SpanOf(j::Jc::Bamei), C::Runner);
  add(SJ(u8"コース変更"), SpanOf(j::Cc::Year, j::Cc::RaceNum), none, none, C::Race);
  add(SJ(u8"発走時刻変更"), SpanOf(j::Tc::Year, j::Tc::RaceNum), none, none, C::Race);
  add(SJ(u8"コース解説"), SpanOf(j::Cs::JyoCD, j::Cs::KaishuDate), none, none, C::None);
  // Applies to the kind just added, so it must stay directly after the CS call. Name then composes
  // its text with CourseText instead of cutting a name span.
  k.back().courseText = true;
  // Must remain the last kind: CellOf recognises it by its index being equal to the size of the
  // table.
  add(SJ(u8"血統系統解説"), SpanOf(j::Bt::HansyokuNum), none, SpanOf(j::Bt::KeitoName),
      C::SireLine);
  return k;
}

// The course text of a CS record: its racecourse letter, the track kind,
// the distance and the date of the course's last change.
std::string CourseText(std::string_view line) {
  const jv::CsView cs(line);
  const int track = cs.Int(jv::Cs::TrackCD);
  std::string t = PlaceCodeLetter(cs[jv::Cs::JyoCD]) + ":";
  // The tests run from the highest range down, so each one relies on those before it: 50 and up,
  // 23 to 49, 1 to 22, then the rest. A track code of 17 with distance 1600 and date 20060101
  // gives the racecourse letter followed by ":芝1600m 20060101".
  if (track >= 50) {
    t += SJ(u8"障");
  } else if (track >= 23) {
    t += SJ(u8"ダ");
  } else if (track >= 1) {
    t += SJ(u8"芝");
  } else {
    t += SJ(u8"不");
  }
  t += std::string(cs[jv::Cs::Kyori]) + "m " + std::string(cs[jv::Cs::KaishuDate]);
  return t;
}

// Reads the line with the HN layout whatever it holds, so call it only when the list's class is
// BreedingHorse, as CellOf and OpenRelated do.
int SexDigit(std::string_view line) { return jv::HnView(line).Int(jv::Hn::SexCD); }

}  // namespace

// The table is built on the first call and never changed afterwards, so the span, and the pointers
// kind() returns into it, stay valid while the program runs.
std::span<const DRawKind> DRawKinds() {
  static const std::vector<DRawKind> kinds = MakeKinds();
  return kinds;
}

std::string DRawUnsupportedMessage() { return SJ(u8"この機能は未サポートのデータタイプです."); }

void DRawList::Load(std::string_view text) {
  lines_ = SplitTextLines(text);
  AfterLoad();
}

bool DRawList::LoadFile(std::string_view fileName) {
  // Leaves before the list is touched, so a missing file or a directory keeps the earlier lines
  // and kind. A true result means that a regular file was found, even if none of its lines is long
  // enough to be kept.
  if (!std::filesystem::is_regular_file(SjisToPath(fileName))) return false;
  AppendFileToStrings(&lines_, fileName, false);
  AfterLoad();
  return true;
}

void DRawList::AfterLoad() {
  // Has to run before DetectKind, which reads the first remaining line; a short leading line would
  // otherwise decide the kind. Lengths are in bytes: 9 is dropped, 10 is kept.
  std::erase_if(lines_,
                [](const std::string& l) { return static_cast<int>(l.size()) < kDRawShortest; });
  DetectKind();
}

// The first line alone decides the kind, and all other lines are then read with that layout, so a
// list is expected to hold one record type. kindIndex_ counts from 1, with 0 for an empty list or
// an unknown code: "RA", second in the table, gives 2.
void DRawList::DetectKind() {
  kindIndex_ = 0;
  kindName_.clear();
  if (lines_.empty()) return;
  const std::string_view code = jv::RecordSpecOf(lines_.front());
  const auto kinds = DRawKinds();
  for (size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i].code == code) {
      kindIndex_ = static_cast<int>(i) + 1;
      kindName_ = kinds[i].name;
      return;
    }
  }
  // Only the name is set here; kindIndex_ stays 0. kind() is then null, Key and Name return empty
  // texts and the class is None, while the size, date and raw columns still work.
  kindName_ = SJ(u8"(不明[") + std::string(code) + "])";
}

const DRawKind* DRawList::kind() const {
  return kindIndex_ > 0 ? &DRawKinds()[kindIndex_ - 1] : nullptr;
}

DRawClass DRawList::kindClass() const { return kind() ? kind()->cls : DRawClass::None; }

std::string DRawList::KindBoxText() const {
  return lines_.empty() ? std::string() : SJ(u8"　") + kindName_;
}

std::string DRawList::CountText() const { return StrFormat(SJ(u8"全 %1d 件").c_str(), count()); }

// The index counts from 0 and is not checked, unlike the rows of CellOf and OpenRelated, which
// count from 1. Those two check the row first and then pass row - 1.
std::string DRawList::Key(int i) const {
  const DRawKind* k = kind();
  if (!k) return {};
  return std::string(Cut(lines_[i], k->key)) + std::string(Cut(lines_[i], k->key2));
}

std::string DRawList::Name(int i) const {
  const DRawKind* k = kind();
  if (!k) return {};
  if (k->courseText) return CourseText(lines_[i]);
  return StripSpaces(Cut(lines_[i], k->name_), kDRawNameLimit);
}

std::string DRawList::ColumnTitle(int column) {
  static const std::string titles[kDRawColumns] = {
      " No.", SJ(u8"サイズ"), SJ(u8"作成日"), "F", SJ(u8"コード"), SJ(u8"名前"), SJ(u8"生データ")};
  return column >= 0 && column < kDRawColumns ? titles[column] : std::string();
}

std::optional<GridCell> DRawGrid::TitleCell(int column) const {
  return ColouredCell(DRawList::ColumnTitle(column), kDRawHeaderText, kDRawHeaderBack);
}

GridCell DRawGrid::Cell(int row, int column) const {
  // Grid rows count from 0 and list rows from 1. The clock's year is passed in so that CellOf can
  // work out ages without reading the clock itself.
  GridCell c = list_.CellOf(row + 1, column, start, size, Vlm().clock().Now().year);
  if (!c.back) c.back = GridBgColor(false);
  c.textTop = true;
  return c;
}

DRawCell DRawList::CellOf(int row, int column, int start, int size, int year) const {
  DRawCell c;
  c.font = 0x000000;
  // A row off the list gives an empty cell with black text rather than an error.
  if (row < 1 || row > count()) return c;
  const std::string& line = lines_[row - 1];
  const char dataKind = jv::DataKubunOf(line);
  switch (column) {
    case kDRawColNo:
      c.text = StrFormat("%4d", row);
      c.back = kDRawRowNumberBack;
      break;
    case kDRawColSize:
      c.text = StrFormat("%5d", static_cast<int>(line.size()));
      break;
    case kDRawColMadeDate:
      c.text = Date8ToDotText(jv::HeadView(line)[jv::Head::MakeDate]);
      break;
    case kDRawColDataKind:
      c.text = std::string(1, dataKind);
      if (dataKind == '0') {
        c.back = kDRawKind0Back;
      } else if (dataKind == '1') {
        c.font = kDRawSilver;
      } else if (dataKind >= '2' && dataKind <= '8') {
        c.font = kDRawBlue;
      } else if (dataKind == '9') {
        c.back = kDRawYellow;
      } else if (dataKind != ' ') {
        c.font = kDRawRed;
      }
      break;
    case kDRawColCode: {
      const std::string key = Key(row - 1);
      switch (kindClass()) {
        case DRawClass::Race:
        case DRawClass::Runner:
        case DRawClass::Schedule:
          // These keys start with a four-digit year and a four-digit month and day, so the
          // racecourse code is at offset 8: "2024050505..." gives "05". The min keeps substr from
          // throwing when a truncated record leaves a shorter key.
          c.text = key + " " +
                   PlaceCodeName(std::string_view(key).substr(std::min<size_t>(8, key.size()), 2));
          break;
        case DRawClass::Horse:
          // The first four digits of the key are taken as the birth year and only calendar years
          // are compared: a key starting with 2021 shows 3 in 2024.
          c.text = key + StrFormat(SJ(u8"  %2d歳").c_str(),
                                   year - StrToIntZ(std::string_view(key).substr(0, 4)));
          break;
        case DRawClass::BreedingHorse: {
          const int sex = SexDigit(line);
          c.text = key + "  " + std::string(SexName(static_cast<std::uint8_t>(sex)));
          if (sex == 2) c.font = kDRawRed;
          break;
        }
        default:
          // Jockeys, trainers, breeders, owners and sire lines come here as well as None, so they
          // show the head of the record and not their Key.
          c.text = std::string(Cut(line, kDRawHead));
          break;
      }
      break;
    }
    case kDRawColName:
      c.text = Name(row - 1);
      // True only for the last kind of the table, BT, whose names are coloured by their check
      // type. An unknown kind has index 0 and never matches.
      if (kindIndex_ == static_cast<int>(DRawKinds().size())) {
        c.back = CheckTypeColor(CheckKettoType(c.text), 0xFFFFFF);
      }
      break;
    case kDRawColRaw: {
      // start counts bytes from 1, and anything lower is treated as 1; a size of 0 or less means
      // up to the end of the line. Start 12 with size 16 cuts {11, 16}. Start 301 with size 0 on a
      // 200-byte line gives length -100, which Cut turns into an empty text.
      const int from = std::max(start, 1) - 1;
      const int len = size > 0 ? size : static_cast<int>(line.size()) - from;
      c.text = std::string(Cut(line, {from, len}));
      if (dataKind == '0' || dataKind == '9') c.font = kDRawRed;
      break;
    }
    default:
      break;
  }
  return c;
}

// The class tells the caller which of the other fields are filled. Schedule, SireLine and None
// carry the class alone, and a row off the list returns the default DRawOpen.
DRawOpen DRawList::OpenRelated(int row) const {
  DRawOpen o;
  if (row < 1 || row > count()) return o;
  const std::string& line = lines_[row - 1];
  const std::string key = Key(row - 1);
  const std::string_view k(key);
  o.cls = kindClass();
  switch (o.cls) {
    case DRawClass::Race:
    case DRawClass::Runner:
      o.raceKey = RaceIdToRaceKey(key);
      // Month and day are digits 5 to 8 of the key: "20240505..." gives "0505".
      o.monthDay = std::string(k.substr(std::min<size_t>(4, k.size()), 4));
      break;
    case DRawClass::Horse:
      // The horse key leaves out the century, so 2021104567 becomes "21104567".
      o.horseKey = std::string(k.substr(std::min<size_t>(2, k.size()), 8));
      o.name = Name(row - 1);
      break;
    case DRawClass::Jockey:
    case DRawClass::Trainer:
      o.code = key;
      o.record = line;
      break;
    case DRawClass::Breeder:
    case DRawClass::Owner:
      o.code = key;
      break;
    case DRawClass::BreedingHorse:
      o.code = key;
      o.sex = SexDigit(line);
      break;
    default:
      break;
  }
  return o;
}

// Lists the keys in line order and keeps repeats. Classes other than Horse, Jockey and Trainer add
// nothing, so their text is empty.
std::string DRawList::DataListText() const {
  std::string t;
  const DRawClass cls = kindClass();
  for (int i = 0; i < count(); ++i) {
    const std::string key = Key(i);
    if (cls == DRawClass::Horse) {
      t += std::string_view(key).substr(std::min<size_t>(2, key.size()), 8);
    } else if (cls == DRawClass::Jockey || cls == DRawClass::Trainer) {
      t += key + "\r\n";
    }
  }
  return t;
}

}  // namespace zelq
