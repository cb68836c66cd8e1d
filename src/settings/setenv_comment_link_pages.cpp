/*
 * Puts the edited comment templates and link tables from the working copy into the program's live
 * lists, each group in its own apply step, and ignores the other steps.
 */
#include "settings/setenv_comment_link_pages.h"

#include "settings/setenv_model.h"
#include "userdata/comment_state.h"

namespace zelq {
namespace {

class CommentLinkPagesCore final : public SetEnvPageCore {
 public:
  void Apply(int step, SetEnvModel& m) override {
    TVLM& v = m.vlm();
    SettingsWork& w = m.work();
    if (step == setenv_step::kTemplates) {
      CommentTemplates() = w.ComTemps;
      CommentSearchTemplates() = w.ComTempsS;
    } else if (step == setenv_step::kLists) {
      // Only the items are assigned; the list objects stay in place.
      v.UmaLinkList.items = w.UmaLinks;
      v.UmaVarLinkList.items = w.UmaVarLinks;
      v.RaceLinkList.items = w.RaceLinks;
    }
  }
};

}  // namespace

std::unique_ptr<SetEnvPageCore> MakeCommentLinkPagesCore() { return std::make_unique<CommentLinkPagesCore>(); }

}  // namespace zelq
