/*
 * Registers the facade and the adapters with the engine's type system, so that content can refer
 * to them.
 */
#include "services/analytics/AnalyticsTypes.h"

#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/AnalyticsSystem_ByteBrew.h"
#include "services/analytics/AnalyticsSystem_FacebookAnalytics.h"
#include "services/analytics/inactive/AnalyticsSystem_AppsFlyer.h"
#include "services/analytics/inactive/AnalyticsSystem_BrevoSuite.h"
#include "services/analytics/inactive/AnalyticsSystem_GameAnalytics.h"
#include "services/analytics/inactive/AnalyticsSystem_Internal.h"
#include "services/analytics/inactive/ShellAdapters.h"

void RegisterAnalyticsTypes() {
    using namespace KorviEngine::Analytics;
    // The facade, with the adapters that hand events to the journal and to the social network.
    Types::Register<AnalyticsFacade, AnalyticsSystem_ByteBrew, AnalyticsSystem_FacebookAnalytics>();
    // The adapters from the `inactive` headers. They are registered as well, so content may name
    // them; a new adapter needs an entry in one of these lists before content can do so.
    Types::Register<AnalyticsSystem_Adjust, AnalyticsSystem_Amplitude, AnalyticsSystem_AppsFlyer,
                    AnalyticsSystem_BrevoKit, AnalyticsSystem_BrevoSuite, AnalyticsSystem_DeltaDNA,
                    AnalyticsSystem_EngineAnalytics, AnalyticsSystem_Firebase, AnalyticsSystem_Flurry,
                    AnalyticsSystem_GameAnalytics, AnalyticsSystem_Internal, AnalyticsSystem_Singular>();
}
