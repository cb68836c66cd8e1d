#pragma once
// The horse macros of output-file name templates for a horse as the screens
// hold it (foundation/output_name_templates.h describes the macros).

#include <string>
#include <string_view>

#include "foundation/output_name_templates.h"
#include "store/o_ud.h"

namespace zelq {

// What the horse macros read of `horse`: its index entry, name parts,
// trainer, parents, breeder and owner.
UmaTemplateData UmaTemplateDataOf(const O_UD& horse);

// UmaOutputFileNameTemplate of that data.
std::string UmaOutputFileNameTemplate(std::string_view tmpl, const O_UD& horse,
                                      MacroValueRule rule = SafeMacroValue);

}  // namespace zelq
