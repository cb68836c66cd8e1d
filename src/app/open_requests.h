#pragma once
// Every open request in one variant: a core screen model hands a drill-down
// to its widget as an OpenRequest, the shell opens it through the screen
// registry. A new wrapper is added here and in its family's header.

#include <cstddef>
#include <type_traits>
#include <variant>

#include "app/open_requests_card.h"
#include "app/open_requests_horses.h"
#include "app/open_requests_races.h"

namespace zelq {

// clang-format off
using OpenRequestVariant = std::variant<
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

// The variant with its copies, moves and destruction compiled once
// (screen_registry.cpp): over a hundred alternatives make each of them
// thousands of generated functions, which cost every file that copied a
// request 10 to 20 s of compile time. Otherwise it is the variant itself
// (std::visit, get_if, holds_alternative, index).
struct OpenRequest : OpenRequestVariant {
  using OpenRequestVariant::OpenRequestVariant;
  using OpenRequestVariant::operator=;
  OpenRequest() = default;
  OpenRequest(const OpenRequest& other);
  OpenRequest(OpenRequest&& other) noexcept(
      std::is_nothrow_move_constructible_v<OpenRequestVariant>);
  OpenRequest& operator=(const OpenRequest& other);
  OpenRequest& operator=(OpenRequest&& other) noexcept(
      std::is_nothrow_move_assignable_v<OpenRequestVariant>);
  ~OpenRequest();
};

}  // namespace zelq

template <>
struct std::variant_size<zelq::OpenRequest> : std::variant_size<zelq::OpenRequestVariant> {};
