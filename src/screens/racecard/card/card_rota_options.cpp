/*
 * Builds the caption lists of the rotation options and converts the options to and from characters
 * of the shared DenmaMain.WindowFlag. A choice or width is stored as its index in the caption
 * list, so the order of the captions is part of the stored format. Both reading and storing pass
 * the index through InList, which uses the size of the same lists.
 */
#include "screens/racecard/card/card_rota_options.h"

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// The first two are single on/off characters; choice and width take two characters each, 54-55 and
// 56-57.
constexpr int kPressRotaFlag = 52, kRotaChakuFlag = 53, kRotaChoiceFlag = 54, kRotaWidthFlag = 56;
constexpr int kRotaWidthChoices = 11;  // 自動, 2 to 20 characters

// With 30 captions, 29 is kept, while 30 and -1 become 0, the first entry.
int InList(int value, size_t count) { return value >= 0 && static_cast<size_t>(value) < count ? value : 0; }

}  // namespace

const std::vector<std::string>& RotaChoiceCaptions() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> out;
    for (const char8_t* c :
         {u8"着順", u8"補正タイム", u8"コース", u8"場所", u8"人気", u8"馬印1", u8"馬印2", u8"馬印3", u8"馬印4",
          u8"馬印5", u8"馬印6", u8"馬印7", u8"馬印8", u8"レース印1(２桁)", u8"レース印1(４桁)", u8"レース印2(２桁)",
          u8"レース印2(４桁)", u8"レース印3(２桁)", u8"レース印3(４桁)", u8"外部指数[A]", u8"外部指数順[A]", u8"騎手",
          u8"予想コメント", u8"結果コメント", u8"KOLコメント", u8"KOL次メモ", u8"レースコメント", u8"クラス名",
          u8"日付", u8"着差"}) {
      out.push_back(detail::SjisFromU8(c));
    }
    return out;
  }();
  return captions;
}

const std::vector<std::string>& RotaWidthCaptions() {
  static const std::vector<std::string> captions = [] {
    std::vector<std::string> out{SJ(u8"自動")};
    // Index 1 gives 2 characters and index 10 gives 20.
    for (int i = 1; i < kRotaWidthChoices; ++i) out.push_back(StrFormat("%d", 2 * i) + SJ(u8"桁"));
    return out;
  }();
  return captions;
}

RotaOptions StoredRotaOptions() {
  const FlagString& f = Shared().DenmaMain.WindowFlag;
  RotaOptions o;
  o.pressRota = f.IsOn(kPressRotaFlag);
  o.rotaChaku = f.IsOn(kRotaChakuFlag);
  o.choice = InList(f.Number(kRotaChoiceFlag, 2), RotaChoiceCaptions().size());
  o.width = InList(f.Number(kRotaWidthFlag, 2), RotaWidthCaptions().size());
  return o;
}

void StoreRotaOptions(const RotaOptions& options) {
  FlagString& f = Shared().DenmaMain.WindowFlag;
  f.SetOn(kPressRotaFlag, options.pressRota);
  f.SetOn(kRotaChakuFlag, options.rotaChaku);
  // Two digits fill the whole slot, so 7 is stored as "07".
  f.SetSlice(kRotaChoiceFlag, StrFormat("%2.2d", InList(options.choice, RotaChoiceCaptions().size())));
  f.SetSlice(kRotaWidthFlag, StrFormat("%2.2d", InList(options.width, RotaWidthCaptions().size())));
}

}  // namespace zelq
