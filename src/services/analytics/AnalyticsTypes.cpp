#include "services/analytics/AnalyticsTypes.h"

#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/AnalyticsSystem_ByteBrew.h"

void RegisterAnalyticsTypes() { Types::Register<AnalyticsFacade, AnalyticsSystem_ByteBrew>(); }
