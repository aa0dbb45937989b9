// The record layouts whose length comes from the file: the lesson title, the question index's
// first record and a time-table day.
#include "fuzzcheck.h"

#include "lists/treerecords.h"
#include "suite/suiterecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    fuzz::checkSizedRecord<LessonTitleRecord>(bytes, LessonTitleRecord::kExtra);
    fuzz::checkSizedRecord<QuestionIndexHead>(bytes, QuestionIndexHead::oRest);
    fuzz::checkSizedRecord<TimeTableDayRecord>(bytes, TimeTableDayRecord::oRest);
    return 0;
}
