// The horse search window's list written to a file with the window's own
// columns and switches, in the program as main() starts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>

#include <fstream>
#include <sstream>
#include <string>

#include "../../../../app/ui/started_program.h"
#include "app/open_requests.h"
#include "app/screen_registry.h"
#include "app/tvlm.h"
#include "foundation/output_files.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list_output.h"
#include "screens/horse/search/ui/tfm_suma.h"
#include "../suma_records.h"

namespace zelq {
namespace {

TEST(SumaOutputWindowTest, WritesTheShownTabWithTheWindowsSwitches) {
  test::StartedProgram p;
  p.window().show();
  TVLM& v = p.vlm();
  for (const char* key : {"21100001", "21100002"}) {
    test::SumaHorse h;
    h.key = key;
    ASSERT_TRUE(v.StoreUmaRecord(test::SumaUmRecord(h)));
  }
  v.Screens().Call(SendToSumaReq{"2110000121100002", false}, OpenContext{v.GeneralRoot, nullptr});
  test::Settle(p.window());
  TfmSuma* w = nullptr;
  for (QMdiSubWindow* sub : p.window().mdiArea()->subWindowList()) {
    if (auto* s = qobject_cast<TfmSuma*>(sub)) w = s;
  }
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->list().count(), 2);
  w->SelectTab(2);
  auto* rowNumbers = w->findChild<QAction*>("mmDispNo");
  ASSERT_NE(rowNumbers, nullptr);
  if (!rowNumbers->isChecked()) rowNumbers->trigger();
  test::Settle(p.window());

  const std::string name = TempFileName1();
  OutputTextFile file;
  ASSERT_TRUE(OpenOutputTextFile(name, &file, kOutputReplaceSilently));
  ASSERT_TRUE(w->WriteHorseList(kSumaOutImageCsv, false, 0, 0, -1, -1, file));
  ASSERT_TRUE(file.Close());
  std::ifstream in(name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  EXPECT_TRUE(text.starts_with(SJ(u8"Ｍ No., 馬名,Ｃ,性別,年齢,厩舎,"))) << text;
  EXPECT_NE(text.find("\r\n1, "), std::string::npos);
  EXPECT_NE(text.find("\r\n2, "), std::string::npos);
  EXPECT_TRUE(text.ends_with(",\r\n") || text.ends_with("\r\n"));
  EXPECT_EQ(w->WriteOptions().columns.size(), 21u);
}

}  // namespace
}  // namespace zelq
