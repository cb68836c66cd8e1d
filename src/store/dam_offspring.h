#pragma once
// The other offspring of a dam, from the yearly horse index files (UD
// entries, store/uma_files.h), best earners first. An offspring line is
// 26 characters and the horse's key and name:
//   1-8 earned prize money UXShutoku ("%8.8d")   9-10 1st places
//   11-18 main prize money UXHonsho ("%8.8d")    19-20, 21-22 2nd and 3rd places
//   23-25 other placings ("%3.3d")               26 UXSex
//   27-34 UXCode                                  35- UXName

#include <string>
#include <string_view>

namespace zelq {

// The dam's offspring born from `firstYear` to `lastYear`, except in the
// horse's own birth year. With DENMA_MAIN WindowFlag character 67 on and a
// second dam given, the foals of the same mare under another breeding
// number (second dam G, a dam born in the year of the dam's record) count
// too. Up to `maxCount` of them, highest earned prize money first: form 0
// the keys joined, form 1 each name (spaces removed, at most 18 bytes), "("
// and its wins, "),"; form 2 the whole lines, each followed by CR LF.
// Nothing when the dam's number is 0.
std::string ListDamOffspring(int damNo, int secondDamNo, std::string_view horseKey, int form,
                             int maxCount, int lastYear, int firstYear);

}  // namespace zelq
