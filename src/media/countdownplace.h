#pragma once
// Where a viewer's count-down stands: its heading, minutes box and unit, in twips.
#include "platform/twips.h"

struct CountdownPlace {
    plat::TwipsRect lblremtime, txtorv, lblmin;
};
