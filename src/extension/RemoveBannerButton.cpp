#include "extension/RemoveBannerButton.h"
