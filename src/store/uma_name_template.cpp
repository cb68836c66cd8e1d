/*
 * Gathers what the horse macros read from a horse record and its index entry into one
 * UmaTemplateData, then expands the file name template from that data.
 */
#include "store/uma_name_template.h"

namespace zelq {

UmaTemplateData UmaTemplateDataOf(const O_UD& horse) {
  const UmaIndexEntry& x = horse.OUIndex;
  UmaTemplateData d;
  d.UXCode = x.UXCode.str();
  d.UXName = x.UXName.str();
  d.OUBamei2 = horse.OUBamei2.str();
  d.OUBameiEng = horse.OUBameiEng;
  d.UXSex = x.UXSex;
  d.ChokCode = horse.OUChok.KCCode;
  d.ChokName = horse.OUChok.KCName.str();
  d.ChokArea = horse.OUChok.KCArea;
  d.OUFName = horse.OUFName.str();
  d.OUMName = horse.OUMName.str();
  d.OUMFName = horse.OUMFName.str();
  d.OUMMName = horse.OUMMName.str();
  // Three of these four codes come from the index entry; OUMFCode comes from the record itself.
  d.UXKtF1Code = x.UXKtF1Code;
  d.UXKtM1Code = x.UXKtM1Code;
  d.OUMFCode = horse.OUMFCode;
  d.UXKtM2Code = x.UXKtM2Code;
  d.OUBrdrName = horse.OUBrdrName;
  d.OUOwnrName = horse.OUOwnrName;
  d.UXBrdrCode = x.UXBrdrCode;
  d.UXOwnrCode = x.UXOwnrCode;
  return d;
}

std::string UmaOutputFileNameTemplate(std::string_view tmpl, const O_UD& horse,
                                      MacroValueRule rule) {
  return UmaOutputFileNameTemplate(tmpl, UmaTemplateDataOf(horse), rule);
}

}  // namespace zelq
