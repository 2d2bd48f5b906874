#include "utils/MobileAchievement.h"
