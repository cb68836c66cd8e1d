#include "app/screen_registry.h"

#include <gtest/gtest.h>

#include "app/plain_services.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

template <class Req>
void ExpectNeutralStub(ScreenRegistry& registry, RecordingMessenger& messenger) {
  const size_t before = messenger.texts().size();
  EXPECT_EQ(registry.Call(Req{}), typename Req::Result{});
  ASSERT_EQ(messenger.texts().size(), before + 1);
  EXPECT_EQ(messenger.texts().back(), ScreenRegistry::NotBuiltText(Req::kScreen));
}

template <class... Ts>
void ExpectEveryStub(ScreenRegistry& registry, RecordingMessenger& messenger,
                     std::variant<Ts...>*) {
  (ExpectNeutralStub<Ts>(registry, messenger), ...);
}

TEST(ScreenRegistry, EveryWrapperWithoutScreenSaysSoAndGivesTheNeutralResult) {
  RecordingMessenger messenger;
  ScreenRegistry registry(messenger);
  ExpectEveryStub(registry, messenger, static_cast<OpenRequest*>(nullptr));
  EXPECT_EQ(messenger.texts().size(), std::variant_size_v<OpenRequest>);
  EXPECT_EQ(ScreenRegistry::NotBuiltText(u8"馬データ"),
            SJ(u8"「馬データ」の画面はまだ作られていません"));
}

TEST(ScreenRegistry, RegisteredScreenGetsTheRequestAndContextOnce) {
  RecordingMessenger messenger;
  ScreenRegistry registry(messenger);
  std::string seenKey;
  int seenParent = 0;
  EXPECT_TRUE(registry.Set<DispUmaDataReq>([&](const DispUmaDataReq& r, const OpenContext& c) {
    seenKey = r.horseKey;
    seenParent = c.parent;
    return true;
  }));
  EXPECT_FALSE(registry.Set<DispUmaDataReq>([](const DispUmaDataReq&, const OpenContext&) {
    return false;
  }));
  EXPECT_FALSE(registry.Set<DispOwnerDataReq>(nullptr));
  EXPECT_TRUE(registry.Has<DispUmaDataReq>());
  EXPECT_FALSE(registry.Has<DispOwnerDataReq>());

  EXPECT_TRUE(registry.Call(DispUmaDataReq{"20190001"}, OpenContext{7, nullptr}));
  EXPECT_EQ(seenKey, "20190001");
  EXPECT_EQ(seenParent, 7);

  registry.Open(OpenRequest{DispUmaDataReq{"20190002"}});
  EXPECT_EQ(seenKey, "20190002");
  EXPECT_TRUE(messenger.texts().empty());
}

TEST(ScreenRegistry, ResultTypesComeBackFromTheEntry) {
  RecordingMessenger messenger;
  ScreenRegistry registry(messenger);
  registry.Set<ChooseGradedRaceReq>([](const ChooseGradedRaceReq&, const OpenContext&) {
    return std::string("line");
  });
  registry.Set<RealtimeFetchReq>([](const RealtimeFetchReq& r, const OpenContext&) {
    return r.kind * 10;
  });
  EXPECT_EQ(registry.Call(ChooseGradedRaceReq{}), "line");
  EXPECT_EQ(registry.Call(RealtimeFetchReq{3, ""}), 30);
}

TEST(JvLinkMissing, OffersTheDataServiceSiteOnlyOnYes) {
  for (const Answer answer : {Answer::kYes, Answer::kNo}) {
    test::TestVlm env;
    std::vector<std::string> opened;
    env.vlm().OpenUrlHandler = [&](const std::string& url) { opened.push_back(url); };
    env.messenger().Script(answer);
    env.vlm().ShowJvLinkMissing();
    ASSERT_EQ(env.messenger().texts().size(), 1u);
    EXPECT_EQ(env.messenger().lastFocus(), Answer::kNo);
    EXPECT_EQ(opened.size(), answer == Answer::kYes ? 1u : 0u);
    if (!opened.empty()) {
      EXPECT_EQ(opened[0], kDataServiceSite);
    }
  }
}

}  // namespace
}  // namespace zelq
