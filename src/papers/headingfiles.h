#pragma once
// A class's question headings: ten list files of 600-byte HeadingRecords in
// C:\quenbar\dba\cls\<class folder>\qahdgs\ (on C: whatever the class's own drive), record n
// holding heading n and record 1 also the count. Lists 1 to 7 start with 52 default headings.
#include "lists/listrecords.h"
#include "paperviews.h"
#include "platform/recordheader.h"
#include "platform/savequestion.h"
#include "platform/shownrecord.h"

#include <QString>
#include <cstdint>

inline constexpr int kDefaultHeadings = 52;
// Record 1 holds the count and its own heading number (1).
inline constexpr plat::HeaderLayout kHeadingsHeader{plat::HeaderKind::Headings, HeadingRecord::kLength,
                                                    HeadingRecord::oCount, 4, HeadingRecord::oHeadingNo, 4,
                                                    /*countOnlyGrows*/ true};
inline constexpr const char* kNewHeadingItem = "#New";

// enghdgs1.dat ... exmhdgs1.dat for lists 1 to 10; empty for any other.
QString HeadingsFileName(int16_t list);
// The list's file; makes the class folder and its qahdgs folder when missing.
int16_t HeadingsFilePath(const HeadingsView& form, int16_t list, QString& path);
// Writes the 52 default headings (lists 8 to 10: empty code and text). Failed: 1, said nowhere,
// its cause in `why`.
int16_t MakeDefaultHeadings(int16_t list, const QString& path, QString* why = nullptr);
// Adds every heading by name and then "#New" to cmb1(list); a missing file is made with the
// defaults first. A damaged file lists the headings its records still hold, each under its own
// number, and "#New", and says its damage and the way on (a heading saved into it writes it
// anew) unless `toldDamage` holds that damage already (it is set to what was said, or emptied).
int16_t ListHeadings(HeadingsView& form, int16_t list, QString* toldDamage = nullptr);
// As ListHeadings, by name (order 1) or by number (any other order); a missing file is reported.
int16_t ListHeadingsSorted(HeadingsView& form, int16_t list, int16_t order, QString* toldDamage = nullptr);
// `shown` (a heading shown for editing) keeps its bytes as read.
int16_t ReadHeading(const QString& path, int32_t number, HeadingRecord& r, plat::ShownRecord* shown = nullptr);
// A shown heading is compared field by field: its code, its text, its font (name and size).
struct HeadingFields {
    QList<plat::BothChanged> chosen;  // fields asked about, with the user's choice
    QList<plat::BothChanged> found;   // ChangedByAnother: the fields both copies changed
    bool theirsTaken = false;         // a field only the other copy changed is in what was written
};
// Saves the form's heading as heading `number`, or as a new last heading when it is 0; gives
// back the number written. With `shown`, a field only another copy changed since it was shown
// keeps theirs, one only the form changed is written, and one both changed, each its own way,
// is written over only `overAnother` or as `fields->chosen` says (else ChangedByAnother, nothing
// written, the fields in `fields->found`); shown becomes what was written. Failed: said here,
// the trap's way. Into a damaged file only after a Yes: the file is kept beside it (the lists'
// MendDamagedList) and written anew from the headings it still holds, each under its number
// (one of the first 52 that can't be read as it was made at first), before the heading goes in.
plat::ShownSave SaveHeading(HeadingsView& form, int16_t list, int32_t& number, HeadingRecord& work,
                            plat::ShownRecord* shown = nullptr, bool overAnother = false, HeadingFields* fields = nullptr);

// "Glossary    1" and "1. Glossary".
QString HeadingItemByName(const HeadingRecord& r);
QString HeadingItemByNumber(const HeadingRecord& r);
