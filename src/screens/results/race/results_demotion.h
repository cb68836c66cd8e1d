#pragma once
// The results grid's item 154 "降級": whether a runner ran the shown race as
// a horse demoted in class by the earnings rule.

#include "screens/results/race/results_s_sd.h"

namespace zelq {

// 1 when horse number `horse` ran the race as a demoted horse, else 0: only
// flat races of classes 20 to 127 from June 2006 on, a four-year-old from
// the summer series on or a five-year-old from January to March, and then
// by the shared demotion rule on the horse's stored runs.
int RunnerDemotionMark(const S_SD& sd, int horse);

}  // namespace zelq
