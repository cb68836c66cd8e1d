/*
 * Works out the texts, colours and bevels of the one-horse panel without touching a window.
 * ShowLowerPanel fills the result from the horse, taking the pedigree lines and the status from
 * two helpers. The sale text and the name meaning are fetched into the horse on the way, so it is
 * passed as changeable. SumaLowerPanelHeight is separate and serves the dragging of the panel.
 */
#include "screens/horse/search/suma_lower_panel.h"

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/cp932.h"
#include "foundation/date_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_texts.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/uma_keys.h"
#include "screens/horse/search/suma_derived.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

using namespace suma_color;

// The highest check type still shown as a type; a greater one means the name has none.
constexpr int kNoCheckSire = 98;
// The same limit for owner and breeder types.
constexpr int kNoCheckOwner = 998;
constexpr size_t kPedigreeBytes = 37;

// A sire line: its check type, or the name on its check colour.
SumaPanelText PedigreePanel(const std::string& name, bool typeDisplay, bool mare) {
  SumaPanelText p;
  if (typeDisplay) {
    p.lowered = false;
    const int type = CheckKettoType(name);
    if (type > kNoCheckSire) {
      p.text = SJ(u8"    (未指定)");
    } else {
      p.background = CheckTypeColor(type, static_cast<int>(kWhite));
      p.text = " [ " + CheckTypeName(type, "Type ") + " ]";
    }
    return p;
  }
  p.text = " " + name;
  // The 37 bytes include the leading blank, which leaves room for 18 two-byte characters.
  // SjisBoundary keeps the cut from splitting a character.
  if (p.text.size() > kPedigreeBytes) p.text = p.text.substr(0, SjisBoundary(p.text, kPedigreeBytes));
  p.background = mare ? CheckKettoColorIfOnOr(name, static_cast<int>(kWhite))
                      : CheckKettoColorOr(name, static_cast<int>(kWhite));
  return p;
}

SumaPanelText StatusPanel(uint8_t status) {
  switch (status) {
    case kSumaAtCentre: return {SJ(u8"在厩"), kBlack, kAqua};
    case kSumaAway: return {SJ(u8"不在"), kBlack, kLightGreen};
    case kSumaDeleted: return {SJ(u8"抹消"), kBlack, kLightRed};
    case kSumaNamedFoal:
    case kSumaFoal: return {SJ(u8"未登"), kBlack, kLightYellow};
    default: return {SJ(u8"不明"), kBlack, kWhite};
  }
}

}  // namespace

SumaLowerPanel ShowLowerPanel(TXuma& h, int row, bool dispType, bool maresColoured) {
  SumaLowerPanel p;
  // Rows count from 1; a smaller one gives the empty panel, with the price hidden and nothing
  // fetched.
  if (row < 1) return p;
  const std::string key(h.UXCode.view());
  p.lbNo = "No." + std::to_string(row);
  p.plUCode = UmaKeyToKettoNum(key);
  p.plBamei = std::string(h.UXName.view()) + std::string(TrimView(h.NameRest));
  p.plSex.text = std::string(SexName(h.UXSex)) + StrFormat("%2d", UmaAgeNow(key)) + SJ(u8"歳");
  p.plSex.color = SexFontColor(h.UXSex);
  p.plKettoF = PedigreePanel(h.FatherName, dispType, false);
  p.plKettoMF = PedigreePanel(h.MFatherName, dispType, false);
  // The dam's line changes to the type display only when mares are coloured too; otherwise her
  // name stays even with `dispType` on.
  p.plKettoM = PedigreePanel(h.MotherName, dispType && maresColoured, true);
  p.plKeiro.text = std::string(CoatColorName(h.UXKeiro));
  p.plChokyo.text = std::string(ShozokuMark(h.Chok.KCArea)) + std::string(TrimView(h.Chok.KCName.view()));
  p.plChokyo.color = ShozokuColor(h.Chok.KCArea);
  p.plChokyo.background = GetCKColor(h.UXChokCode, 1, static_cast<int>(kWhite));
  p.plShutoku.text = StrFormat("%7d", h.Shutoku) + SJ(u8"万円 ");
  p.plHonsho.text = StrFormat("%7d", h.Honsho) + SJ(u8"万円 ");
  // A single ampersand in a caption would be taken as a shortcut mark. The check lookups below use
  // the name as it is, not the doubled text.
  p.plUmanushi.text = " " + DoubleAmpersands(h.OwnerName);
  // Without a check type the background keeps its default white.
  if (CheckOwnerType(h.OwnerName) <= kNoCheckOwner) p.plUmanushi.background = CheckOwnerColorOr(h.OwnerName, static_cast<int>(kWhite));
  p.plSeisan.text = " " + DoubleAmpersands(h.BreederName);
  if (CheckBreederType(h.BreederName) <= kNoCheckOwner) p.plSeisan.background = CheckBreederColorOr(h.BreederName, static_cast<int>(kWhite));
  p.plSeinen.text = Date8ToJpText(h.BirthDate);
  p.plMakeDate.text = Date6ToJpText(h.MakeDate);
  p.lbUmakigou.text = UmaSymbolMarks(h.Kigou);
  p.plDel = StatusPanel(h.Status);
  // Must come before the reads of SaleText below, which supply the price, its colour and whether
  // it is shown.
  suma::EnsureSale(h);
  p.plPrice.text = h.SaleText;
  // In thousands of yen, 100000 is 100 million and 10000 is 10 million: a price of 25,000,000 yen
  // gives 25000 and turns blue. The higher limit has to be tested first.
  const int thousands = ParseYenText(h.SaleText) / 1000;
  if (thousands >= 100000) p.plPrice.color = kRed;
  else if (thousands >= 10000) p.plPrice.color = kBlue;
  p.priceShown = !TrimView(h.SaleText).empty();
  suma::EnsureNameMeaning(h);
  p.lbYurai = SJ(u8"馬名意味：") + h.NameMeaning;
  p.yuraiHint = h.NameMeaning;
  return p;
}

int SumaLowerPanelHeight(int height, int mouseY, int makeDateBottom) {
  // The lower limit is applied last and wins if the two conflict. With height 120 and
  // makeDateBottom 100, a mouse at 30 gives 90, and one at -20 gives 140, cut to 104.
  return std::max(8, std::min(height - mouseY, makeDateBottom + 4));
}

}  // namespace zelq
