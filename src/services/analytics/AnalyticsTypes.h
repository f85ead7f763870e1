#pragma once

/// Lets content name the analytics facade and its adapters.
void RegisterAnalyticsTypes();
