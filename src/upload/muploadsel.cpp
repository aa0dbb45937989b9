// The upload module's selection: the subject, lessons and pages the boxes offer, and the pages
// they show in the editor.
#include "muploadd.h"
#include "muploadparts.h"

#include "books/lessonpages.h"
#include "platform/drivepaths.h"
#include "platform/seams.h"
#include "platform/vbtext.h"
#include "suite/mcodes.h"
#include "suite/mcommod1.h"
#include "suite/mdatafile.h"
#include "suite/mtrap.h"
#include "suite/popupmessage.h"

using namespace plat;
using namespace mupload;

int16_t GetUploadSubject(UploadForm& f, BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::22", trap::message(), [&]() -> int16_t {
        if (trimBlanks(f.cmbclass.text()).isEmpty()) {
            PopUpMessage(QStringLiteral("Enter Class"));
            return 1;
        }
        const QString digits = leftStr(f.cmbsub.text(), 2);
        if (!isNumeric(digits)) {
            PopUpMessage(QStringLiteral("Enter Subject"));
            return 1;
        }
        r.SubjectNo = int16_t(valueOf(digits));
        FileInfo fi;
        fi.ItemIndex = int16_t(f.cmbclass.index + 1);
        GetClassFolder(fi);
        r.ClassFolder = cut(fi.FolderCode, R::wClassFolder);
        f.txtcfolder = fi.FolderCode;
        f.subjectNo = r.SubjectNo;
        return 0;
    });
}

void LoadBookLessons(UploadForm& f) {
    MessageRecord m;
    Trapped(m, "01:21", trap::message(), [&]() -> int16_t {
        f.cmbuno.enabled = true;
        f.listedLesson.reset();
        f.cmbpno.clear();
        f.cmbuno.clear();
        f.cmbtopage.clear();
        R r;
        GetUploadSubject(f, r);
        if (r.SubjectNo != kMessagesBook && r.SubjectNo != kTimeTableSubject && OpenSubjectFile(f.dataTables(), r) != 0) {
            // A box, not the one-second pop-up: the way on is read, not glimpsed.
            say(QStringLiteral("Book not Found.\r\n%1 has no book folder yet, so %2 has no book. Put the class into use "
                               "in E-BOOKS (Class: Add/Remove), then choose the subject here again and NewLesson to "
                               "upload the book's first page.")
                    .arg(trimBlanks(f.cmbclass.text()), trimBlanks(f.cmbsub.text())));
            return 0;
        }
        if (r.SubjectNo == kMessagesBook) {
            f.cmbuno.enabled = false;
            f.cmbpno.enabled = true;
            f.cmbtopage.enabled = true;
            f.cmbtopage.visible = true;
            for (int i = 1; i <= 50; ++i) {
                f.cmbpno.addItem(QString::number(i));
                f.cmbtopage.addItem(QString::number(i));
            }
            return 0;
        }
        r.Mode = R::kListingLessons;
        if (ListUploadLessons(f, r) == 0) f.cmbpno.clear();
        return 0;
    });
}

int16_t ListUploadLessons(UploadForm& f, const BookPageRecord& r) {
    MessageRecord m;
    return Trapped(m, "01::23", trap::message(), [&]() -> int16_t {
        f.cmbuno.addItem(kNewLesson);
        if (r.Mode != R::kListingLessons) return 0;
        if (r.TotalLessons <= 0) {
            say(QStringLiteral("Book has No Lessons..."));
            return 0;
        }
        for (int32_t l = 1; l <= r.TotalLessons && l <= R::kLessons; ++l) f.cmbuno.addItem(QString::number(l));
        return 0;
    });
}

int16_t ChooseUploadLesson(UploadForm& f) {
    MessageRecord m;
    int16_t last = 0;
    const int16_t result = Trapped(m, "01:24", trap::message(), [&]() -> int16_t {
        const QString lesson = f.txtuno;
        if (lesson == kNewLesson) {
            R r;
            GetUploadSubject(f, r);
            if (r.SubjectNo != kTimeTableSubject && OpenSubjectFile(f.dataTables(), r) == 0) {
                f.txtuno = QString::number(r.TotalLessons + 1);
                f.txtpno = QString::number(r.TotalPages + 1);
                say(QStringLiteral("last pno:") + QString::number(r.TotalPages) + QStringLiteral("last uno:") +
                    QString::number(r.TotalLessons));
            }
            f.cmbpno.clear();
            f.cmbpno.addItem(kNewPages);
            f.cmbpno.choose(0);
            int16_t kind = 1;
            last = ShowUploadPages(f, kind);
            return 0;
        }
        if (isNumeric(lesson)) {
            R r;
            GetUploadSubject(f, r);
            const int32_t number = strictNumber(lesson);
            if (f.listedLesson == number) return 0;
            const LessonPages found = PagesOfLesson(f.dataTables(), r.SubjectNo, trimBlanks(f.txtcfolder), number);
            if (found.result == LessonPagesResult::BookNotFound) {
                last = 1;
                return 1;
            }
            if (found.result == LessonPagesResult::NoSuchLesson) {
                PopUpMessage(QStringLiteral("Lesson Number Not Found"));
                return 0;
            }
            if (!found.pages.isEmpty()) {
                f.cmbpno.clear();
                f.cmbpno.addItem(kNewPages);
                f.cmbpno.addItem(QStringLiteral("Lesson"));
                f.cmbpno.addItem(QStringLiteral("AllPages"));
                f.listedLesson = number;
            }
            for (int32_t i : found.pages) f.cmbpno.addItem(QString::number(i));
            if (found.result == LessonPagesResult::LastReadFailed) last = 1;
            return 0;
        }
        PopUpMessage(QStringLiteral("Lesson No. Not Found"));
        return 0;
    });
    if (last != 0) PopUpMessage(QString());
    return result;
}

uint8_t ListUploadPageRange(UploadForm& f, const BookPageRecord& r) {
    MessageRecord m;
    return uint8_t(Trapped(m, "01::25", trap::message(), [&]() -> int16_t {
        f.cmbpno.clear();
        f.cmbtopage.clear();
        if (r.TotalPages == 0) return 0;
        f.cmbpno.toolTip = QStringLiteral("FromPage");
        f.cmbtopage.enabled = true;
        for (int32_t i = 1; i <= r.TotalPages; ++i) {
            f.cmbpno.addItem(QString::number(i));
            f.cmbtopage.addItem(QString::number(i));
        }
        return 0;
    }));
}

int16_t ShowUploadPages(UploadForm& f, int16_t& kind) {
    MessageRecord m;
    m.MessageText = QStringLiteral("Enter Valid Number");
    return Trapped(m, "01::26", trap::message(), [&]() -> int16_t {
        f.cmberrpno.clear();
        f.tmr_save = false;
        R r;
        if (GetUploadSubject(f, r) != 0) fail();
        const QString choice = f.cmbpno.text();
        if (choice == kNewPages) {
            f.txtmsg.clear();
            const int16_t subject = r.SubjectNo;
            const QString folder = r.ClassFolder;
            if (OpenSubjectFile(f.dataTables(), r) != 0) return 0;
            r.Mode = 2;
            if (!isNumeric(leftStr(f.txtuno, 2))) f.txtuno = QString::number(r.TotalLessons + 1);
            f.txtpno = QString::number(r.TotalPages + 1);
            r.SubjectNo = subject;
            r.ClassFolder = folder;
            r.PageNo = valueOf(f.txtpno);
            r.LessonNo = valueOf(f.txtuno);
            return ShowNewPageHeader(f, r, kind);
        }
        if (choice == u"Lesson") {
            if (f.cmbpno.count() <= 3) return 0;
            f.txtmsg.clear();
            for (int i = 3; i < f.cmbpno.count(); ++i) {
                R page;
                page.SubjectNo = int16_t(valueOf(f.cmbsub.text()));
                page.PageNo = strictNumber(f.cmbpno.items.at(i));
                page.ClassFolder = trimBlanks(f.txtcfolder);
                const int16_t subject = page.SubjectNo;
                if (ReadBookPage(f.dataTables(), page) != 0) continue;
                keepShownPage(f, subject, trimBlanks(f.txtcfolder), strictNumber(f.cmbpno.items.at(i)));
                if (!showFits(ShowPageText(f, page), page.PageNo)) break;
            }
            return 0;
        }
        if (choice == u"AllPages") {
            r.Mode = 4;
            if (OpenSubjectFile(f.dataTables(), r) != 0) {
                m.MessageText = QStringLiteral("Book not Found");
                fail();
            }
            if (ListUploadPageRange(f, r) == 0) f.cmbuno.enabled = false;
            f.txtmsg.clear();
            return 0;
        }
        if (isNumeric(choice)) return ShowUploadPageRange(f, r, kind);
        fail();
    });
}

int16_t ShowUploadPageRange(UploadForm& f, BookPageRecord& r, int16_t) {
    MessageRecord m;
    return Trapped(m, "01::27", trap::message(), [&]() -> int16_t {
        const int32_t from = valueOf(f.cmbpno.text());
        int32_t to = valueOf(f.cmbtopage.text());
        if (to == 0 || to <= from) to = from;
        f.txtmsg.clear();
        for (int32_t page = from; page <= to; ++page) {
            r.SubjectNo = f.subjectNo;
            r.ClassFolder = trimBlanks(f.txtcfolder);
            r.PageNo = page;
            if (ReadBookPage(f.dataTables(), r) != 0) continue;
            keepShownPage(f, f.subjectNo, trimBlanks(f.txtcfolder), page);
            if (!showFits(ShowPageText(f, r), page)) break;
        }
        return 0;
    });
}

uint8_t GetUploadClassFolder(UploadForm& f, int16_t) {
    FileInfo fi;
    fi.ItemIndex = int16_t(f.cmbclass.index + 1);
    GetClassFolder(fi);
    return 0;
}
