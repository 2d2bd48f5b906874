#include "extension/ParamsAnalytics.h"
