#pragma once
// A paper record put in its class's file, for a test's set-up: as the exam paper menu and the
// upload leave one (which write through the two-copies check of what they showed).
#include "papers/paperfiles.h"
#include "platform/recordfile.h"

inline bool putPaper(const DataTables& tables, const PaperRecord& r) {
    const std::optional<QString> file = QuestionPapersFile(tables, r.ClassNo);
    plat::RecordFile f;
    return file && r.PaperNo >= 1 && f.open(*file, PaperRecord::kLength) && f.lock() &&
           f.write(plat::Unshown::NewFile, r.PaperNo, r.encode());
}
