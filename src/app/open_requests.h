#pragma once
// Every open request in one value: a core screen model hands a drill-down
// to its widget as an OpenRequest, the shell opens it through the screen
// registry. A new wrapper is added to OpenRequestTypes below and in its
// family's header.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "app/open_requests_card.h"
#include "app/open_requests_horses.h"
#include "app/open_requests_races.h"

namespace zelq {

// A list of request types: where each stands (its index) and how many.
template <class... Ts>
struct RequestTypes {
  static constexpr size_t kCount = sizeof...(Ts);
  // kCount for a type that is not in the list.
  template <class T>
  static constexpr size_t IndexOf() {
    size_t i = 0;
    (void)((std::is_same_v<T, Ts> ? false : (++i, true)) && ...);
    return i;
  }
};

// clang-format off
using OpenRequestTypes = RequestTypes<
    DispUmaDataReq, DispUmaDataForRaceReq, DispUmaDataInListReq, DispSankuUmaReq,
    DispUmaOrSankuReq, DispOwnerDataReq, DispBreederDataReq, DispKisiDataReq, DispChokDataReq,
    SelectCKReq, OpenCKListReq, SelectSireReq, SendToSumaReq, SendListToSumaReq, DispSumaFromListReq,
    DispSumaModeReq, DispSumaSiblingsReq, DispBrotherListReq, DispUmaBrothersReq, ShowOpponentsReq,
    DispOffspringOfBreedingReq, DispSiresOffspringReq, DispSumaOfPersonReq, DispDumaRelationReq,
    DispDumaKinshipReq, DispDumaByCodeReq, DispDumaByNameReq, DispDumaOffspringListReq, DispKettoHyoReq,
    DispKettoHyoForRunnersReq, DispKettoHyoBySankuCodeReq, DispKettoHyoBySankuRecReq,
    DispKettoHyoByHanshokuReq, DispKettoHyoByNameReq, DispVirtualKettoHyoReq,
    DispKettoSearchListReq, DispKettoSearchReq, DispSameParentReq, DispSankuListReq, ShowKeitoExplainReq, ShowUageReq,
    DispSankuListOfTextReq, DispSankuListAgedReq, DispSankuListByCommentReq, DispSankuListExReq,
    DispAllBrosReq, DispKisiDlogReq, DispSireDlogReq, DispRaceListDlogReq, DispRaceListDlogExReq,
    DispRaceResultReq, DispSeisekiReq, DispSeisekiOfCardReq, DispKaigaiRaceReq, DispWin5DataReq,
    DispLocalRaceResultReq, DispLocalResultsMonthReq, ChooseLocalPlaceYearReq, DispHanroOfUmasReq, DispHanroOfListReq, OpenHanroByTrainerReq,
    OpenHanroDayReq, DispChokyoMovieListReq, DispCourseDataReq, DispCourseRecordListReq,
    DispCourseRecordOfRaceReq, FindRecordRaceReq, DispPlogPeriodReq, DispVdenMakerReq, ChooseGradedRaceReq,
    OpenTokuDenSelectReq, OpenBrowserWindowReq, IpatVoteLoginReq, EditTextModalReq, JvRegistrationReq,
    RealtimeFetchReq, RegisterFromFileReq, SetEnvDialogReq, DispRaceSearchReq,
    DispMeetingAnalysisReq, DispMeetingTimeAnalysisReq, DispTimeRankReq, DispHeadToHeadReq,
    DispOtherRankReq, DispPrizeReq, DispHorseGroupReq, DispCardOddsReq, DispBetMemoReq, DispZosaReq, DispCardUmaReq,
    DispFlashResultsReq, DispCardAnalysisReq, DispCardHanroReq, DispResultsOddsReq,
    DispMeetingResultsReq, DispMeetingCalendarReq, DispDayRunnersDlogReq, DispDayRaceAnalysisReq,
    DispSumaGroupReq,
    SimulateRacesReq, SimulateAllRacesReq,
    OpenDrnkRaceListReq, OpenTanaRacesReq, OpenPlogRacesReq, SelectMeetingsReq, DispPsumReq>;
// clang-format on

template <class T>
inline constexpr bool kIsOpenRequest = OpenRequestTypes::IndexOf<T>() < OpenRequestTypes::kCount;

// One request of OpenRequestTypes: its index and the request itself, shared
// and never changed, so a copy is a count of owners and what each type costs
// the compiler is one allocation where a request is made. (As a std::variant
// of over a hundred alternatives, each copy, move and destruction compiled
// to a chain of nested functions as long as the alternative's index: 28,664
// instantiated functions and 31 to 35 s of CPU at -O2 in the one file that
// held them, screen_registry.cpp, which now takes 2,304 and 3 to 5 s.)
// A move copies (one more owner of the shared request), so no request is
// ever left empty: one moved from and opened still reaches its screen.
class OpenRequest {
 public:
  // The first type, value-initialised.
  OpenRequest() : OpenRequest(DispUmaDataReq{}) {}
  OpenRequest(const OpenRequest&) = default;
  OpenRequest(OpenRequest&& other) noexcept : OpenRequest(std::as_const(other)) {}
  OpenRequest& operator=(const OpenRequest&) = default;
  OpenRequest& operator=(OpenRequest&& other) noexcept { return *this = std::as_const(other); }

  template <class T, class Req = std::remove_cvref_t<T>,
            class = std::enable_if_t<kIsOpenRequest<Req>>>
  OpenRequest(T&& req)  // NOLINT(google-explicit-constructor): any request is an OpenRequest
      : index_(OpenRequestTypes::IndexOf<Req>()),
        value_(std::make_shared<Req>(std::forward<T>(req))) {}

  size_t index() const { return index_; }

  template <class T>
  bool Holds() const {
    return If<T>() != nullptr;
  }

  // The request when it is a T, else null.
  template <class T>
  const T* If() const {
    static_assert(kIsOpenRequest<T>, "not one of OpenRequestTypes");
    return index_ == OpenRequestTypes::IndexOf<T>() ? static_cast<const T*>(value_.get()) : nullptr;
  }

  // The request, which must be a T (else std::logic_error).
  template <class T>
  const T& Get() const {
    if (const T* req = If<T>()) return *req;
    ThrowNot(OpenRequestTypes::IndexOf<T>());
  }

 private:
  [[noreturn]] void ThrowNot(size_t asked) const;

  size_t index_;
  std::shared_ptr<const void> value_;
};

}  // namespace zelq
