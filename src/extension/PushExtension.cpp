#include "extension/PushExtension.h"
