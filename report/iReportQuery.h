#pragma once
// One recorded action of the lab report: its action text and up to four arguments.

#include "report/ActionType.h"
#include "report/cReportArg.h"

#include <string>

struct iReportQuery {
    std::string iAction; ///< an ActionType text ("Add equipment")
    cReportArg a, b, c, d;
    ActionType::Id id = ActionType::Id::Unknown; ///< the kind of iAction, read once
};
