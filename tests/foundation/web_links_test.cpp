/*
 * Checks how a link line, "caption,template", becomes either an address for the browser or a
 * program with a list of arguments. Links fills the lists, PlanLink or UmaVarLinkPlan works out
 * the plan, and OpenLink or OpenLinkPlan carries it out against a fake launcher that records
 * addresses, programs and arguments. The number passed along picks the list and the line: from 0
 * for horse links, from 1000 for race links and from 2000 for horse-variable links. The central
 * rule is that a value from the data stays inside the one place the template gives it.
 */
#include "foundation/web_links.h"

#include <gtest/gtest.h>

#include "foundation/link_menus.h"
#include "foundation/output_name_templates.h"
#include "foundation/sjis_literal.h"
#include "support/fake_launcher.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class WebLinksTest : public test::VlmTest {
 protected:
  // A line's position in the list is its link number. Leaving out the second argument empties the
  // race list.
  void Links(std::vector<std::string> uma, std::vector<std::string> race = {}) {
    env_.vlm().UmaLinkList.items = std::move(uma);
    env_.vlm().RaceLinkList.items = std::move(race);
  }
  test::FakeLauncher launcher_;
};

// A name made to break a command line: blanks, quotes, ";", "&", "$(...)".
const std::string& HostileName() {
  static const std::string name = SJ(u8"サクラ ") + "\"A'B;C&D $(rm -rf ~)";
  return name;
}

TEST_F(WebLinksTest, AHostileNameReachesTheBrowserEncodedAndAProgramAsOneArgument) {
  Links({"web,@Uhttps://search.example/find?q=%DT&k=1",
         "tool,@U@EXE /usr/bin/lookup --name=%DT --fixed",
         "raw,/usr/bin/lookup --name=%DT",
         "append,@S@EXE /usr/bin/lookup"});
  OpenLink(HostileName(), 0);
  ASSERT_EQ(launcher_.urls.size(), 1u);
  const std::string encoded = UrlEncodeUtf8(HostileName());
  // The template's own "&k=1" still separates parameters, while the "&" inside the name is encoded
  // and can't start a new one.
  EXPECT_EQ(launcher_.urls[0], "https://search.example/find?q=" + encoded + "&k=1");
  // The name's letters are encoded too, so nothing but "%" and hex digits is left.
  EXPECT_EQ(encoded.find_first_not_of("%0123456789ABCDEF"), std::string::npos);

  OpenLink(HostileName(), 1);
  ASSERT_EQ(launcher_.programs.size(), 1u);
  EXPECT_EQ(launcher_.programs[0], "/usr/bin/lookup");
  EXPECT_EQ(launcher_.args[0], (std::vector<std::string>{"--name=" + encoded, "--fixed"}));

  // Without an encoding mark the program gets the name as it is, in one argument.
  OpenLink(HostileName(), 2);
  // The blanks and quotes in the name don't split it, since only the template decides where
  // arguments begin and end.
  EXPECT_EQ(launcher_.args[1], (std::vector<std::string>{"--name=" + HostileName()}));
  OpenLink(HostileName(), 3);
  // This template has no %DT, so the name is added as an argument of its own, in the encoding @S
  // asks for.
  EXPECT_EQ(launcher_.args[2], (std::vector<std::string>{UrlEncodeSjis(HostileName())}));
  EXPECT_EQ(launcher_.urls.size(), 1u);
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(WebLinksTest, OnlyHttpAndHttpsGoToTheBrowser) {
  Links({"a,HTTP://x.example/?n=", "b,file:///etc/passwd?%DT", "c,javascript:alert(%DT)"});
  OpenLink("A", 0);
  // The scheme is matched without regard to case, and an address without %DT gets the encoded name
  // at its end.
  EXPECT_EQ(launcher_.urls, std::vector<std::string>{"HTTP://x.example/?n=%41"});
  OpenLink("A", 1);
  OpenLink("A", 2);
  EXPECT_EQ(launcher_.urls.size(), 1u);
  // Anything else is a program with its arguments, never a shell command.
  // The data never goes into the program's name: it is one argument.
  ASSERT_EQ(launcher_.programs.size(), 2u);
  // %DT inside the program part stays as written; the name follows as an argument instead.
  EXPECT_EQ(launcher_.programs[0], "file:///etc/passwd?%DT");
  EXPECT_EQ(launcher_.args[1], std::vector<std::string>{"A"});
}

TEST_F(WebLinksTest, NameEncodingsForMixedWidthsAndOneCharacter) {
  const std::string one = SJ(u8"馬");  // 0x94 0x6E, JIS 0x474F, UTF-8 E9 A6 AC
  // The mark picks the encoding: @@ gives EUC-JP, @s Shift-JIS and @u UTF-8. In EUC-JP both JIS
  // bytes gain 0x80, so 0x474F becomes C7 CF, and the half-width kana 0xB1 becomes the pair 8E B1.
  Links({"e,@@http://x/?%DT", "s,@shttp://x/?%DT", "u,@uhttp://x/?%DT"});
  const struct {
    int n;
    std::string text, url;
  } cases[] = {
      {2, one, "http://x/?%E9%A6%AC"},
      {1, one, "http://x/?%94%6E"},
      {0, one, "http://x/?%C7%CF"},
      {2, "A", "http://x/?%41"},
      {0, "A" + one + "\xB1", "http://x/?%41%C7%CF%8E%B1"},
      {1, "A" + one, "http://x/?%41%94%6E"},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so that the size check counts this call alone.
    launcher_.urls.clear();
    OpenLink(c.text, c.n);
    ASSERT_EQ(launcher_.urls.size(), 1u) << c.url;
    EXPECT_EQ(launcher_.urls[0], c.url);
  }
}

TEST_F(WebLinksTest, TemplateRulesAndMissingLines) {
  // The folder ends in a slash and the template writes "%FD/", yet the path must come out with a
  // single one.
  env_.vlm().VelmorDir = "/data/";
  Links({"a,@EXE %FD/tools/view \"%DT\"", "b,prog", ",nocaption", "nolink,", "http,http://h/q="});
  PlanLink("x", 0);
  LinkPlan p = PlanLink("x y", 0);
  EXPECT_EQ(p.program, "/data/tools/view");
  // The quotes in the template group the argument and are not passed on.
  EXPECT_EQ(p.args, std::vector<std::string>{"x y"});
  p = PlanLink("x y", 1);  // no "%DT": the name is appended as one argument
  EXPECT_EQ(p.program, "prog");
  EXPECT_EQ(p.args, std::vector<std::string>{"x y"});
  EXPECT_EQ(p.shown, "prog x y");
  // None of these has anything to open: a line without a caption, one without a template, a number
  // past the last line, a negative number, and a blank text under 2000, where the text itself is
  // the link.
  EXPECT_EQ(PlanLink("x", 2).kind, LinkPlan::Kind::kNone);
  EXPECT_EQ(PlanLink("x", 3).kind, LinkPlan::Kind::kNone);
  EXPECT_EQ(PlanLink("x", 5).kind, LinkPlan::Kind::kNone);
  EXPECT_EQ(PlanLink("x", -1).kind, LinkPlan::Kind::kNone);
  EXPECT_EQ(PlanLink("   ", 2000).kind, LinkPlan::Kind::kNone);
  EXPECT_EQ(PlanLink("x", 4).url, "http://h/q=%78");
}

// A blank in a folder's path stays inside the part that holds the folder.
TEST_F(WebLinksTest, FoldersWithBlanksNeverMoveTheProgram) {
  env_.vlm().VelmorDir = "/home/u/My Data/";
  Links({"a,%FD/tools/view --in=%FD/x.txt", "b,@U@EXE %FD/tools/view %DT", "c,@EXE %FD/tools/view"},
        {"r,%FD/tools/race --key=%P4"});
  const struct {
    int n;
    std::string program;
    std::vector<std::string> args;
  } cases[] = {
      {0, "/home/u/My Data/tools/view", {"--in=/home/u/My Data/x.txt", "n"}},
      {1, "/home/u/My Data/tools/view", {"%6E"}},
      {2, "/home/u/My Data/tools/view", {"n"}},
      {1000, "/home/u/My Data/tools/race", {"--key=05"}},
  };
  for (const auto& c : cases) {
    // Number 1000 reads the race list, so that case needs a race key; its first two characters
    // give %P4.
    const LinkPlan p = PlanLink(c.n == 1000 ? "05241A11" "0602" "11" "2400" : "n", c.n);
    EXPECT_EQ(p.kind, LinkPlan::Kind::kProgram) << c.n;
    EXPECT_EQ(p.program, c.program) << c.n;
    EXPECT_EQ(p.args, c.args) << c.n;
  }
}

TEST_F(WebLinksTest, RaceLinksExpandTheRaceMacros) {
  Links({}, {"r,https://r.example/%Y3%M1%D1/%P4/%R1/%P2?c=%TC&d=%KY"});
  // The key reads from the left: 05 gives the racecourse, 24 the year, 0602 the month and day, the
  // 11 after it %TC, and 2400 %KY.
  OpenLink("05241A11" "0602" "11" "2400", 1000);
  ASSERT_EQ(launcher_.urls.size(), 1u);
  // Macro values are percent-encoded (the racecourse name in UTF-8).
  EXPECT_EQ(launcher_.urls[0], "https://r.example/20240602/05/11/%E6%9D%B1%E4%BA%AC?c=11&d=2400");
  OpenLink("x", 1001);
  EXPECT_EQ(launcher_.urls.size(), 1u);
}

TEST_F(WebLinksTest, FailuresAndTheLinkShownFirst) {
  Links({"a,@EXE /bin/none %DT", "b,https://h/%DT"});
  launcher_.startOk = false;
  // The third argument shows the link before it is opened. With the start refused as well, two
  // messages come: the expanded link, then the failure.
  OpenLink("n", 0, true);
  ASSERT_EQ(env_.messenger().texts().size(), 2u);
  EXPECT_EQ(env_.messenger().texts()[0],
            SJ(u8"これから開こうとしているリンク") + "\r\n\r\n@EXE /bin/none n\r\nn");
  EXPECT_EQ(env_.messenger().texts()[1],
            SJ(u8"以下のリンクを開けません(EXE)") + "\r\n\r\n/bin/none\r\nn");
}

// UrlEncodeUtf8 and UrlEncodeSjis encode every byte: the second byte of the kana in Shift-JIS is
// 0x41, a plain "A", and still becomes %41. UrlEncodeComponent leaves characters such as "a-Z_0.~"
// alone.
TEST(UrlEncode, EveryByte) {
  EXPECT_EQ(UrlEncodeUtf8(""), "");
  EXPECT_EQ(UrlEncodeUtf8("a"), "%61");
  EXPECT_EQ(UrlEncodeUtf8(SJ(u8"ア")), "%E3%82%A2");
  EXPECT_EQ(UrlEncodeComponent("a-Z_0.~ /"), "a-Z_0.~%20%2F");
  EXPECT_EQ(UrlEncodeSjis(SJ(u8"ア")), "%83%41");
}

TEST_F(WebLinksTest, LinkMenuItems) {
  Links({"A,http://a/", "bad", "B,@uhttp://b/%DT"},
        {"day,http://r/%M2%D2", "plain,http://r/%R2", "track,http://r/%TC", "dist,http://r/%KY"});
  EXPECT_TRUE(UmaLinkItems("").empty());
  const auto uma = UmaLinkItems("x");
  ASSERT_EQ(uma.size(), 2u);
  // The line "bad" gives no item, but B keeps its list position 2 as tag, so that OpenLink finds
  // the same line again.
  EXPECT_EQ(uma[1], (LinkMenuItem{SJ(u8"x を B で検索する"), 2, "@uhttp://b/%DT"}));
  EXPECT_TRUE(RaceLinkItems("0524").empty());
  // A race link is offered only if the key is long enough for its macros: 8 characters do for %R2,
  // 12 for the month and day, 14 for %TC and 18 for %KY.
  const auto shortKey = RaceLinkItems("05241A11");
  ASSERT_EQ(shortKey.size(), 1u);
  EXPECT_EQ(shortKey[0].tag, 1001);
  EXPECT_EQ(RaceLinkItems("05241A110602").size(), 2u);
  EXPECT_EQ(RaceLinkItems("05241A11060211").size(), 3u);
  EXPECT_EQ(RaceLinkItems("05241A110602112400").size(), 4u);

  env_.vlm().UmaVarLinkList.items = {"name,http://v/%UN1", "broken"};
  UmaTemplateData horse;
  horse.UXName = SJ(u8"ア");
  const auto var = UmaVarLinkItems(horse);
  ASSERT_EQ(var.size(), 1u);
  EXPECT_EQ(var[0].caption, SJ(u8"name で検索する"));
  EXPECT_EQ(var[0].tag, 2000);
  EXPECT_EQ(var[0].hint, "http://v/%E3%82%A2");
  // The hint already holds the expanded link, so under 2000 it is opened as it stands.
  OpenLink(var[0].hint, 2000);
  EXPECT_EQ(launcher_.urls.back(), "http://v/%E3%82%A2");
}

// The horse-variable links: the owner's and breeder's names hold "&",
// blanks and quotes; an address gets them encoded, a program each argument
// that names them, whole, never a cut command line.
TEST_F(WebLinksTest, HorseVariableLinksKeepValuesInsideTheirPlace) {
  UmaTemplateData horse;
  horse.UXName = "AB";
  horse.OUOwnrName = HostileName();
  horse.OUBrdrName = "X Y";
  env_.vlm().UmaVarLinkList.items = {"web,https://o.example/?o=%OW1&b=%BR1",
                                     "tool,@EXE /usr/bin/lookup --owner=%OW1 %BR1 --fixed",
                                     "plain,/usr/bin/lookup %OW1"};
  const LinkMenuItem web = UmaVarLinkItems(horse)[0];
  // The plan is built anew from the tag and the horse, not from the text shown in the menu.
  OpenLinkPlan(UmaVarLinkPlan(web.tag, horse));
  ASSERT_EQ(launcher_.urls.size(), 1u);
  EXPECT_EQ(launcher_.urls[0], "https://o.example/?o=" + UrlEncodeComponent(HostileName()) + "&b=X%20Y");

  OpenLinkPlan(UmaVarLinkPlan(2001, horse));
  OpenLinkPlan(UmaVarLinkPlan(2002, horse));
  ASSERT_EQ(launcher_.programs, (std::vector<std::string>{"/usr/bin/lookup", "/usr/bin/lookup"}));
  // Two values holding blanks still make exactly three arguments, because the template is split
  // before the values go in.
  EXPECT_EQ(launcher_.args[0], (std::vector<std::string>{"--owner=" + HostileName(), "X Y", "--fixed"}));
  EXPECT_EQ(launcher_.args[1], (std::vector<std::string>{HostileName()}));
  // No line, or a line without a template: nothing opens.
  EXPECT_EQ(UmaVarLinkPlan(2003, horse).kind, LinkPlan::Kind::kNone);
  // Horse-variable links begin at 2000, so 5 names no line here.
  EXPECT_EQ(UmaVarLinkPlan(5, horse).kind, LinkPlan::Kind::kNone);
}

}  // namespace
}  // namespace zelq
