/*
 * Checks the table that joins each type of open request to the screen that answers it, and the
 * OpenRequest value that can hold any one of those types. Call takes a concrete request and gives
 * back its typed result, while Open takes an OpenRequest and finds the entry from the type it
 * holds. A type with no entry gives a message and a neutral result. The tests over all types
 * expand the list OpenRequestTypes, so a type added there is covered without a new test. The last
 * test covers the question shown when JV-Link is absent.
 */
#include "app/screen_registry.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

#include "app/plain_services.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The neutral result is a value-initialised Result: false, zero or an empty string, depending on
// the request. Exactly one message must be added, and it must carry the screen name of this
// request type.
template <class Req>
void ExpectNeutralStub(ScreenRegistry& registry, RecordingMessenger& messenger) {
  const size_t before = messenger.texts().size();
  EXPECT_EQ(registry.Call(Req{}), typename Req::Result{});
  ASSERT_EQ(messenger.texts().size(), before + 1);
  EXPECT_EQ(messenger.texts().back(), ScreenRegistry::NotBuiltText(Req::kScreen));
}

// The unnamed pointer only lets the compiler deduce the type list, so callers pass a null pointer
// of that type. The fold runs the check once for each type, in list order.
template <class... Ts>
void ExpectEveryStub(ScreenRegistry& registry, RecordingMessenger& messenger,
                     RequestTypes<Ts...>*) {
  (ExpectNeutralStub<Ts>(registry, messenger), ...);
}

// Registers every request type with an entry that notes the type's index,
// then opens one request of each type through Open.
struct EachTypeOpened {
  std::vector<bool> registered;  // Set's answer, type by type
  std::vector<size_t> indices;   // each request's index()
  std::vector<size_t> seen;      // what the entries noted, in the order opened
  size_t messages = 0;
};
// The entries hold a reference to out and write to it only while the requests are being opened,
// before the function returns.
template <class... Ts>
EachTypeOpened OpenEachTypeOnce(RequestTypes<Ts...>*) {
  RecordingMessenger messenger;
  ScreenRegistry registry(messenger);
  EachTypeOpened out;
  // Elements in a braced list are evaluated from left to right, so the answers stand in the order
  // of the types.
  out.registered = {registry.Set<Ts>([&out](const Ts&, const OpenContext&) {
    out.seen.push_back(OpenRequestTypes::IndexOf<Ts>());
    return typename Ts::Result{};
  })...};
  out.indices = {OpenRequest(Ts{}).index()...};
  (registry.Open(OpenRequest(Ts{})), ...);
  out.messages = messenger.texts().size();
  return out;
}

TEST(ScreenRegistry, EveryWrapperWithoutScreenSaysSoAndGivesTheNeutralResult) {
  RecordingMessenger messenger;
  ScreenRegistry registry(messenger);
  ExpectEveryStub(registry, messenger, static_cast<OpenRequestTypes*>(nullptr));
  EXPECT_EQ(messenger.texts().size(), OpenRequestTypes::kCount);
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
  // The first entry stays: a second one for the same type is refused. The calls below prove it,
  // since they answer true and fill seenKey.
  EXPECT_FALSE(registry.Set<DispUmaDataReq>(
      [](const DispUmaDataReq&, const OpenContext&) { return false; }));
  // An empty function is refused as well, so the type still counts as having no screen.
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

// Each entry notes the index of its own type. If one request went to a neighbour's entry, seen
// would no longer be 0, 1, 2 and so on, even though every entry had been called.
TEST(ScreenRegistry, OpenReachesTheEntryOfTheRequestsOwnType) {
  std::vector<size_t> inOrder(OpenRequestTypes::kCount);
  for (size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
  const EachTypeOpened opened = OpenEachTypeOnce(static_cast<OpenRequestTypes*>(nullptr));
  EXPECT_EQ(opened.registered, std::vector<bool>(OpenRequestTypes::kCount, true));
  EXPECT_EQ(opened.indices, inOrder);
  EXPECT_EQ(opened.seen, inOrder);
  EXPECT_EQ(opened.messages, 0u);
}

TEST(OpenRequest, HoldsOneRequestAndAnswersForItsTypeOnly) {
  // A default OpenRequest is not empty: it holds a default-made request of the first type in the
  // list, so index() always has a valid answer here.
  const OpenRequest none;
  ASSERT_TRUE(none.Holds<DispUmaDataReq>());
  EXPECT_EQ(none.index(), 0u);
  EXPECT_EQ(none.Get<DispUmaDataReq>().horseKey, "");

  OpenRequest request = DispOwnerDataReq{};
  request = DispUmaDataReq{"20190001"};
  EXPECT_EQ(request.index(), OpenRequestTypes::IndexOf<DispUmaDataReq>());
  ASSERT_NE(request.If<DispUmaDataReq>(), nullptr);
  EXPECT_EQ(request.If<DispUmaDataReq>()->horseKey, "20190001");
  EXPECT_FALSE(request.Holds<DispUmaDataForRaceReq>());
  // If answers a wrong type with null, while Get throws; code that hasn't checked the type should
  // use If or Holds.
  EXPECT_EQ(request.If<DispUmaDataForRaceReq>(), nullptr);
  EXPECT_THROW(request.Get<DispUmaDataForRaceReq>(), std::logic_error);
}

TEST(OpenRequest, CopiesKeepTheirRequestWhenTheOriginalChanges) {
  OpenRequest original = DispKettoHyoReq{"19100001"};
  const OpenRequest copy = original;
  // The copy is made through std::optional too, since a request may be held that way; changing the
  // original afterwards must reach neither copy.
  std::optional<OpenRequest> held = copy;
  original = DispKisiDataReq{};
  EXPECT_TRUE(original.Holds<DispKisiDataReq>());
  EXPECT_EQ(copy.Get<DispKettoHyoReq>().horseKey, "19100001");
  EXPECT_EQ((*held).Get<DispKettoHyoReq>().horseKey, "19100001");

  // Moved from, it still holds its request: opened, it reaches its screen.
  OpenRequest moved = std::move(original);
  EXPECT_TRUE(moved.Holds<DispKisiDataReq>());
  EXPECT_TRUE(original.Holds<DispKisiDataReq>());  // NOLINT(bugprone-use-after-move)
  // Assigning over a request of another type must replace the type as well as the contents.
  moved = std::move(held).value();
  EXPECT_EQ(moved.Get<DispKettoHyoReq>().horseKey, "19100001");
  original = copy;
  EXPECT_EQ(original.Get<DispKettoHyoReq>().horseKey, "19100001");
}

TEST(ScreenRegistry, ResultTypesComeBackFromTheEntry) {
  RecordingMessenger messenger;
  ScreenRegistry registry(messenger);
  registry.Set<ChooseGradedRaceReq>(
      [](const ChooseGradedRaceReq&, const OpenContext&) { return std::string("line"); });
  // The entry's own number must come back: kind 3 gives 30, which can't be mistaken for the
  // neutral 0.
  registry.Set<RealtimeFetchReq>(
      [](const RealtimeFetchReq& r, const OpenContext&) { return r.kind * 10; });
  EXPECT_EQ(registry.Call(ChooseGradedRaceReq{}), "line");
  EXPECT_EQ(registry.Call(RealtimeFetchReq{3, ""}), 30);
}

TEST(JvLinkMissing, OffersTheDataServiceSiteOnlyOnYes) {
  for (const Answer answer : {Answer::kYes, Answer::kNo}) {
    // A fresh environment for each answer starts the message list empty, so one question per pass
    // can be counted.
    test::TestVlm env;
    std::vector<std::string> opened;
    env.vlm().OpenUrlHandler = [&](const std::string& url) { opened.push_back(url); };
    env.messenger().Script(answer);
    env.vlm().ShowJvLinkMissing();
    ASSERT_EQ(env.messenger().texts().size(), 1u);
    // The focus is on No whichever answer is scripted, so pressing Enter at once opens no site.
    EXPECT_EQ(env.messenger().lastFocus(), Answer::kNo);
    EXPECT_EQ(opened.size(), answer == Answer::kYes ? 1u : 0u);
    if (!opened.empty()) {
      EXPECT_EQ(opened[0], kDataServiceSite);
    }
  }
}

}  // namespace
}  // namespace zelq
