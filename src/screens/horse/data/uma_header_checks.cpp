// The check-list colours of the horse data window's header: the pedigree
// panels by the check sires, the owner and breeder by their lists, the
// jockey and trainer by their check flags.
#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "store/ck_colors.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Lays check-list colours over a header that BuildUmaHeader has already filled. ShowHorseHeader
// runs the four methods straight after that build, and they do nothing while header_.visible is
// false. The pedigree, owner and breeder panels get a type looked up by trimmed name, and Coloured
// writes either the coloured or the plain state, so a repeated call leaves no old colour behind.
// The jockey and trainer go by code and check flag instead.
constexpr int kUnlisted = 999;

void Plain(HeaderLabel& l) {
  l.back = kHeaderPlainColor;
  l.raised = false;
}

// A listed name on a list whose colouring is on: its type colour, raised.
void Coloured(HeaderLabel& l, const CheckNameList& list, int type) {
  if (type < kUnlisted && list.colourOption()) {
    l.back = list.TypeColor(type, -1);
    l.raised = true;
  } else {
    Plain(l);
  }
}

std::string TypeNameText(int type) {
  // Type 98 still gives its name but 99 gives an empty text, while Coloured accepts types up to
  // 998: a type of 120 would colour a panel and show no name.
  if (type > 98) return {};
  return "[ " + CheckTypeName(type, "Type ") + " ]";
}

}  // namespace

void UmaDataScreen::ShowKettoCheckTypes() {
  if (!header_.visible) return;
  const O_UD& h = Horse();
  const std::string sire(TrimBlanks(h.OUFName.view()));
  const std::string damSire(TrimBlanks(h.OUMFName.view()));
  const int sireType = CheckSires().Type(sire);
  const int damSireType = CheckSires().Type(damSire);
  Coloured(header_.ketto[0], CheckSires(), sireType);
  Coloured(header_.ketto[2], CheckSires(), damSireType);
  header_.kettoTypeNames = Flag(uma_flag::kCheckSireType);
  if (header_.kettoTypeNames) {
    header_.ketto[1].text = TypeNameText(sireType);
    header_.ketto[3].text = TypeNameText(damSireType);
    Plain(header_.ketto[1]);
    Plain(header_.ketto[3]);
    return;
  }
  // The names must be written back before the loop: an earlier call may have left type names in
  // these texts, and the loop looks up the type from l.text.
  header_.ketto[1].text = std::string(TrimBlanks(h.OUMName.view()));
  header_.ketto[3].text = std::string(TrimBlanks(h.OUMMName.view()));
  for (int i : {1, 3}) {
    HeaderLabel& l = header_.ketto[static_cast<size_t>(i)];
    if (CheckSires().BroodmaresColoured()) {
      Coloured(l, CheckSires(), CheckSires().Type(l.text));
    } else {
      Plain(l);
    }
  }
}

void UmaDataScreen::ShowOwnerCheckType() {
  if (!header_.visible) return;
  const int type = CheckOwners().Type(TrimBlanks(Horse().OUOwnrName));
  Coloured(header_.owner, CheckOwners(), type);
  header_.owner.hint = Horse().OUOwnrName;
  if (type <= 98) header_.owner.hint = SJ(u8"チェック馬主タイプ名 [ ") + CheckTypeName2(type, "Type ") + " ]";
}

void UmaDataScreen::ShowBreederCheckType() {
  if (!header_.visible) return;
  const int type = CheckBreeders().Type(TrimBlanks(Horse().OUBrdrName));
  Coloured(header_.breeder, CheckBreeders(), type);
  header_.breeder.hint = Horse().OUBrdrName;
  if (type <= 98) header_.breeder.hint = SJ(u8"チェック生産者タイプ名 [ ") + CheckTypeName3(type, "Type ") + " ]";
}

void UmaDataScreen::ShowKCCheckColors() {
  if (!header_.visible) return;
  const O_UD& h = Horse();
  const int jockey = h.OUKisi.KCCode, trainer = h.OUChok.KCCode;
  // A code of 0 or below is never looked up. Only the background changes here; the bevel stays as
  // the build left it.
  header_.kisi.back = jockey > 0 && Vlm().GetKisiCheckFlag(jockey) > 0 ? GetCKColorDef(jockey, 0) : kHeaderPlainColor;
  header_.trainer.back =
      trainer > 0 && Vlm().GetChokCheckFlag(trainer) > 0 ? GetCKColorDef(trainer, 1) : kHeaderPlainColor;
}

}  // namespace zelq
