#include "extension/EventAnalytics.h"
