/*
 * Keeps the book choice behind the form's boxes and turns a lesson choice into the pages to list.
 * nameBook stores the subject number and class folder, and openLesson looks the lesson up in that
 * stored book, so a book has to be named first. ShownRowLook stands apart: it works from a stored
 * look and a default one and touches no model.
 */
#include "ebooksmodel.h"

#include "platform/vbtext.h"
#include "suite/msettings.h"

#include <cmath>

using namespace plat;

bool EBooksModel::nameBook(const FileAidTable& aid, const QString& classItem, const QString& subjectItem, BookPageRecord& r) {
    // The subject and folder are stored even when the class item names no class, so a false answer
    // still replaces the book named before.
    const bool named = SetBookSubject(aid, r, classItem, subjectItem) == 0;
    classFolder = trimField(r.ClassFolder);
    subjectNo = r.SubjectNo;
    return named;
}

EBooksModel::LessonChoice EBooksModel::openLesson(const DataTables& tables, const QString& lesson) {
    LessonChoice out;
    const int32_t sel = roundToInt32(Val(trimBlanks(lesson)));
    if (listedLesson == sel) {
        out.result = OpenLesson::AlreadyListed;
        return out;
    }
    if (!subjectNo || !classFolder) {
        out.result = OpenLesson::BookNotFound;
        return out;
    }
    const LessonPages found = PagesOfLesson(tables, *subjectNo, *classFolder, sel);
    out.pages = found.pages;
    switch (found.result) {
    case LessonPagesResult::BookNotFound: out.result = OpenLesson::BookNotFound; return out;
    case LessonPagesResult::NoSuchLesson: out.result = OpenLesson::NoSuchLesson; return out;
    case LessonPagesResult::LastReadFailed: out.result = OpenLesson::LastReadFailed; break;
    case LessonPagesResult::Listed: out.result = found.pages.isEmpty() ? OpenLesson::NoPages : OpenLesson::Listed; break;
    }
    // A lesson that gave no pages is not remembered, so choosing it again looks it up again.
    if (!found.pages.isEmpty()) listedLesson = sel;
    return out;
}

void EBooksModel::setRowLook(size_t row, const RowFormat& look) {
    if (row < m_looks.size()) m_looks[row] = look;
}

RowFormat ShownRowLook(const RowFormat& stored, const RowFormat& byDefault) {
    RowFormat out = stored;
    if (trimField(stored.FontName).isEmpty()) out.FontName = byDefault.FontName;
    // A size the format dialogs would not keep as it is (0, NaN, inf, 1e9) is damage, not a look.
    const float size = stored.FontSize;
    const bool offered = std::isfinite(size) && size > 0 && ShownFontSize(size) == size;
    out.FontSize = offered ? size : byDefault.FontSize;
    if (stored.ForeColor == stored.BackColor) {
        out.ForeColor = byDefault.ForeColor;
        out.BackColor = byDefault.BackColor;
    }
    return out;
}
