#pragma once
// The user's pedigree corrections: the sire or dam a breeding horse lacks in
// the data, kept in two lists of the program folder, "VL_HCDF.LST" (sires)
// and "VL_HCDM.LST" (dams). One correction per line, "%8.8d" breeding number
// of the horse, a comma and the parent's breeding number; blanks around the
// numbers are allowed, lines that are not two numbers are skipped, and the
// first line of a horse counts. No correction is built in. The corrections
// apply while [MAIN_WINDOW] KettoCorrect is 1 (the default). A list is read
// again when its file changed.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The corrected sire (F) or dam (M) breeding number of a horse given as
// "%8.8d"; 0 when there is none or corrections are off.
int FindKettoCorrectF(std::string_view number8);
int FindKettoCorrectM(std::string_view number8);

// The horses of the sire-side (F) or dam-side (M) list as "%8.8d", in the
// order of their lines, whether the corrections apply or not.
std::vector<std::string> KettoCorrectHorsesF();
std::vector<std::string> KettoCorrectHorsesM();

}  // namespace zelq
