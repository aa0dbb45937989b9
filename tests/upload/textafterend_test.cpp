// Text typed after a block's end mark, or between its pages, is refused by its line as typed or
// taken in: an upload never says "Saved" with typed text left unwritten.
#include "activitycodes.h"
#include "uploadsupport.h"
#include "writtencount.h"

#include "platform/vbtext.h"
#include "suite/suiterecords.h"
#include "papers/activitycodefile.h"
#include "suite/mediaindex.h"
#include "upload/activitycodes.h"
#include "upload/mediafiles.h"
#include "upload/muploadd.h"

#include <functional>

using namespace plat;

namespace {
const QString kSettingsFile = QStringLiteral("C:\\quenbar\\dba\\fat\\lumq1620.dat");
}

class TextAfterEndTest : public UploadTest {
protected:
    void SetUp() override {
        UploadTest::SetUp();
        QList<BookPageRecord> pages;
        for (int p = 1; p <= 3; ++p) pages << fullPage(p, 1);
        for (BookPageRecord& p : pages) p.ClassIndex = 5;
        writeBook(pages);
        ActivityCodeRecord code;
        code.RecNo = 1;
        code.CodeText = QStringLiteral("AD:Add");
        code.Code = QStringLiteral("AD");
        ASSERT_TRUE(putActivityCode(code));
    }
};

// Every marked-up kind the window opens: the text as opened, a line typed after its end mark
// (directly or after an empty line). Refused naming that line; the file and the editor as they were.
TEST_F(TextAfterEndTest, TextAfterAnEndMarkIsRefusedByItsLineInEveryKind) {
    using Click = void (UploadHandlers::*)(int);
    const struct Kind {
        const char* what;
        Click menu;
        int open, upload;
        QString file;
        bool page;  // a book page, shown for page 2
    } kinds[] = {
        {"notes", &UploadHandlers::mnunotes_Click, 1, 2, QString::fromLatin1(kBook), true},
        {"notes, checked", &UploadHandlers::mnunotes_Click, 1, 3, QString::fromLatin1(kBook), true},
        {"notes and clips", &UploadHandlers::mnunc_Click, 1, 2, QString::fromLatin1(kBook), true},
        {"clips", &UploadHandlers::mnuclips_Click, 1, 2, QString::fromLatin1(kBook), true},
        {"codes, notes and clips", &UploadHandlers::mnucnc_Click, 1, 2, QString::fromLatin1(kBook), true},
        {"classes", &UploadHandlers::mnusft1_Click, 1, 2, kSettingsFile, false},
        {"subjects", &UploadHandlers::mnusft2_Click, 1, 2, kSettingsFile, false},
        {"common clips", &UploadHandlers::mnusft3_Click, 1, 2, QString::fromLatin1(kClipsFile), false},
        {"symbols", &UploadHandlers::mnusft4_Click, 1, 2, QString::fromLatin1(kSymbolsFile), false},
        {"activity codes", &UploadHandlers::mnusft5_Click, 1, 2, ActivityCodesPath(), false},
    };
    for (const Kind& k : kinds) {
        for (const bool emptyLine : {false, true}) {
            SCOPED_TRACE(std::string(k.what) + (emptyLine ? ", after an empty line" : ", directly"));
            if (k.page) {
                chooseLesson("1");
                choosePage("2");
            }
            (handlers.get()->*k.menu)(k.open);
            const QStringList opened = UploadLines(form->txtmsg);
            ASSERT_GE(opened.size(), 3) << form->txtmsg.toStdString();
            const QString typed = form->txtmsg + (emptyLine ? QStringLiteral("\r\n") : QString()) +
                                  QStringLiteral("See you tomorrow.\r\n");
            const int line = int(opened.size()) + (emptyLine ? 2 : 1);
            form->txtmsg = typed;
            const QByteArray before = fileBytes(k.file);
            dialogs->asked.clear();
            popup->shown.clear();
            (handlers.get()->*k.menu)(k.upload);
            ASSERT_EQ(dialogs->messages().size(), 1) << dialogs->messages().join(u'|').toStdString();
            EXPECT_TRUE(dialogs->messages().first().startsWith(QStringLiteral("Line %1, \"See you tomorrow.\": ").arg(line)))
                << dialogs->messages().first().toStdString();
            EXPECT_TRUE(popup->shown.filter(QStringLiteral("Saved")).isEmpty()) << popup->shown.join(u'|').toStdString();
            EXPECT_EQ(fileBytes(k.file), before);
            EXPECT_EQ(form->txtmsg, typed);
        }
    }
}

// The check reads a text as the upload does: what it passes and rebuilds, the upload takes.
TEST_F(TextAfterEndTest, WhatTheCheckPassesTheUploadWrites) {
    chooseLesson("1");
    choosePage("NewPage(s)");
    const QString dashes = QString(30, u'-');
    form->txtmsg = dashes + "\r\n/004/01/READ/Four\r\n1.  one\r\n#\r\n\r\n" + dashes + "\r\n/005/01/READ/Five\r\n1.  five\r\n#\r\n\r\n";
    dialogs->asked.clear();
    handlers->mnunotes_Click(3);
    ASSERT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    handlers->mnunotes_Click(2);
    EXPECT_TRUE(dialogs->messages().isEmpty()) << dialogs->messages().join(u'|').toStdString();
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    EXPECT_EQ(writtenCount(stored(1), BookPageRecord::oTotalPages, 4), 5);
    EXPECT_EQ(trimField(stored(5).LineText[0]), QStringLiteral("five"));
}
