#include "extension/MobileAchievement.h"
