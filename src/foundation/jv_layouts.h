#pragma once
// Every declared JV-Data record layout (see foundation/jv_layout.h).

#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/jv_layouts_notice.h"
#include "foundation/jv_layouts_odds.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/jv_layouts_race.h"
