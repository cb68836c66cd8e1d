#pragma once
// The filter of a load (MatchLoadConditions): the tests of TSelData on one
// horse master record, cheapest first, the first failing one rejecting the
// record. The condition texts' matching keys are made once, when the
// matcher is built, not per record.

#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_load_cond.h"

namespace zelq {

class SumaLoadMatcher {
 public:
  explicit SumaLoadMatcher(const TSelData& cond);
  // `record`: the first 1575 bytes of a master record.
  bool Match(std::string_view record) const;

  // A text condition made ready: the key of the condition text and which
  // names it tests (elements of the three-generation block; -1 the horse's
  // own name); one of them passing passes.
  struct NameTest {
    std::string key;
    bool exact = false;
    std::vector<int> elements;
  };

 private:
  bool MatchNames(std::string_view record) const;
  bool MatchCheckTypes(std::string_view record) const;

  const TSelData& c_;
  std::vector<NameTest> names_;  // the horse's and the pedigree's, in order
  std::string ownerKey_, breederKey_, birthPlaceKey_;
};

// The sale condition of a horse key: enough sales, and one of them in the
// price range and at a market whose name contains the market text.
bool MatchSaleCondition(const TSelData& cond, std::string_view umaKey);

}  // namespace zelq
