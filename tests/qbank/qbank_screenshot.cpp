// Shows PREPARATION FOR EXAMINATION with a question, a checked answer or the QUESTION BANK, for a
// screenshot on a real display (not a test): qbank_screenshot DRIVES_DIR [SECONDS] [prep|test|bank].
// It puts a class, a subject, three lessons and their question menus into use on the drives
// root and stores questions in them.
#include "app/applications.h"
#include "books/booklists.h"
#include "lists/classtree.h"
#include "lists/defaultlists.h"
#include "lists/itemtext.h"
#include "lists/listedit.h"
#include "lists/listpaths.h"
#include "lists/listrecords.h"
#include "platform/drivepaths.h"
#include "platform/recordfile.h"
#include "platform/ui/desktop.h"
#include "platform/ui/forms.h"
#include "platform/vbtext.h"
#include "qbank/f1201act.h"
#include "qbank/f1203qab.h"
#include "qbank/m1203qab.h"
#include "shell/fcomsav1.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <vector>

namespace {
struct YesDialogs : plat::Dialogs {
    int16_t messageBox(const QString&, plat::Buttons, const QString&) override { return plat::vbYes; }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

struct Rows : ListRowsView {
    std::vector<QString> captions = std::vector<QString>(53);
    int rowCount() const override { return 52; }
    QString caption(int r) const override { return captions.at(size_t(r)); }
    void setCaption(int r, const QString& t) override { captions.at(size_t(r)) = t; }
    void setToolTip(int, const QString&) override {}
    int checkValue(int) const override { return 0; }
    QString editText(int r) const override { return captions.at(size_t(r)); }
    void setEditText(int, const QString&) override {}
    void setEditVisible(int, bool) override {}
};

QString nameOf(const FileInfo& list, int row) {
    plat::RecordFile f;
    f.open(list.FullPath, 100);
    return plat::trimField(SubjectListRecord::decode(f.read(row)).Name);
}

void writeBytes(const QString& windowsPath, const QByteArray& bytes) {
    QFile f(plat::hostPath(windowsPath));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

struct Question {
    const char *question, *answer;
};

void store(const FileInfo& index, const QString& heading, const std::vector<Question>& qs) {
    QByteArray file;
    int n = 0;
    for (const Question& q : qs) {
        ++n;
        QuestionTextRecord t;
        t.QNo = int16_t(n);
        t.Heading = heading;
        t.Question = QString::fromLatin1(q.question);
        t.Answer = QString::fromLatin1(q.answer);
        writeBytes(QuestionTextPath(index, int16_t(n)), t.encode());
        QuestionIndexRecord r;
        r.QNo = int16_t(n);
        r.TotalLen = t.totalLength();
        r.Count = int16_t(n == 1 ? qs.size() : 0);
        r.InUse = 1;
        r.ImpMark = n % 3 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        file += r.encode();
    }
    writeBytes(index.FullPath, file);
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::setDrivesRoot(QString::fromLocal8Bit(argv[1]));
    plat::installDesktopServices();
    plat::services().popup = std::make_shared<PopupService>();
    plat::services().dialogs = std::make_shared<YesDialogs>();
    AppContext context;
    ConnectApplications(context);

    QDir().mkpath(plat::hostPath(QStringLiteral("C:\\quenbar\\dba\\fat")));
    Rows rows;
    MakeDefaultClasses(rows);
    MakeDefaultSubjects();
    MakeDefaultLessons();
    MakeDefaultMenu();
    QString className;
    GetClassName(7, className);
    AddClass(7, className, 0);
    const QString cls = IndexedItem(1, className, 7);
    FileInfo fi;
    SubjectListFile(cls, fi);
    QDir().mkpath(plat::hostPath(fi.Folder));
    CopyDefaultSubjects(fi);
    rows.captions[2] = nameOf(fi, 2);
    AddSubject(2, 0, BookPath::from(cls), rows);
    const QString sub = IndexedItem(1, rows.captions[2], 2);
    LessonListFile(sub, fi);
    CopyDefaultLessons(fi);
    const FileInfo lessons = fi;
    const char* titles[] = {"Naming words: nouns and their kinds", "Doing words: verbs and tenses",
                            "Describing words: adjectives"};
    const std::vector<Question> questions = {
        {"What is a noun?", "A noun is the name of a person, place, animal or thing."},
        {"Name two kinds of nouns.", "Common nouns and proper nouns."},
        {"Which word is a proper noun: river, Ganga, water?", "Ganga is a proper noun."},
        {"Write the plural of child.", "The plural of child is children."},
        {"What is a collective noun? Give one example.", "A collective noun names a group, for example a herd of cows."},
    };
    for (int l = 1; l <= 3; ++l) {
        rows.captions[size_t(l)] = nameOf(lessons, l);
        AddLesson(int16_t(l), 0, BookPath::from(cls, sub), rows);
        const QString les = IndexedItem(1, rows.captions[size_t(l)], int16_t(l));
        FileInfo menus = lessons;
        MenuListFile(les, menus);
        CopyDefaultMenu(menus);
        WriteLessonTitle(cls, sub, les, QString::fromLatin1(titles[l - 1]));
        Rows menuRows;
        for (int m = 1; m <= 2; ++m) {
            menuRows.captions[size_t(m)] = nameOf(menus, m);
            AddMenu(int16_t(m), 0, BookPath::from(cls, sub, les), menuRows);
            const QString menu = IndexedItem(1, menuRows.captions[size_t(m)], int16_t(m));
            const std::optional<FileInfo> index = QuestionIndexOf(BookItem::from(menu), menus);
            if (index) store(*index, menuRows.captions[size_t(m)] + QStringLiteral(": answer in full sentences"), questions);
        }
    }

    context.requestRevision(cls, sub);
    f1203qab* f = plat::Forms::find<f1203qab>();
    const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("prep");
    if (mode == QLatin1String("test")) f->chkrevision->setChecked(true);
    f->choose(f->cmbuno, 0);
    if (mode == QLatin1String("test")) {
        f->txtmsg1[2]->setPlainText(QStringLiteral("A noun is the name of a person, place, animal or thing."));
        f->txttest_Click();
    } else if (mode == QLatin1String("bank")) {
        f->mnuqbank_Click();
    }
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 4;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    const int rc = app.exec();
    plat::Forms::unloadAll();
    return rc;
}
