#pragma once
// The upload's side of the activity codes: listing them in the editor. The file itself is read
// and written by the papers' routines (papers/activitycodefile.h), which the headings form uses too.
#include "papers/activitycodefile.h"
#include "uploadform.h"

#include <cstdint>

// Kind 9: the code texts as entry lines of the editor; toPage (txttopage) gets the count.
int16_t ListActivityCodes(UploadForm& f);
