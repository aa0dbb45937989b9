// One fuzz target per fixed-length record layout: the build compiles this file once per layout,
// naming the layout in KV_FUZZ_RECORD.
#include "fuzzcheck.h"

#include "dictionary/dictrecords.h"
#include "lists/listrecords.h"
#include "lists/treerecords.h"
#include "papers/paperrecords.h"
#include "suite/mpathfile.h"
#include "suite/msettings.h"
#include "suite/mediaindex.h"
#include "suite/suiterecords.h"
#include "upload/activitycodes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::checkRecord<KV_FUZZ_RECORD>(fuzz::bytesOf(data, size));
    return 0;
}
