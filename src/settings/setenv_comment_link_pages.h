#pragma once
// The apply of the settings pages "コメント" (24: the two template lists and
// three comment switches) and "インターネットリンク" (2: the three link
// tables). The switches are option fields (setenv_options.h).

#include <memory>

namespace zelq {

class SetEnvPageCore;

// Step 17 puts the template lists in place, step 21 the link tables; each
// is written at the end of the run.
std::unique_ptr<SetEnvPageCore> MakeCommentLinkPagesCore();

}  // namespace zelq
