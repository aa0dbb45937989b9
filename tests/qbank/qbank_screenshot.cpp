// Shows PREPARATION FOR EXAMINATION with a question, a checked answer or the QUESTION BANK, for a
// screenshot on a real display (not a test): qbank_screenshot DRIVES_DIR [SECONDS] [prep|test|short|bank];
// short: an answer that stops before the key ends.
// It puts a class, a subject, three lessons and their question menus into use on the drives
// root and stores questions in them.
#include "app/applications.h"
#include "books/booklists.h"
#include "platform/ui/forms.h"
#include "qbank/f1203qab.h"
#include "screenshotkit.h"
#include "suite/appcontext.h"

#include <QApplication>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    StartScreenshot(argv[1]);
    AppContext context;
    ConnectApplications(context);

    const SampleItem cls = UseSampleClass(7);
    const SampleItem sub = UseSampleSubject(BookPath::from(cls.item), cls.below, 2);
    const char* titles[] = {"Naming words: nouns and their kinds", "Doing words: verbs and tenses",
                            "Describing words: adjectives"};
    const char* questions[][2] = {
        {"What is a noun?", "A noun is the name of a person, place, animal or thing."},
        {"Name two kinds of nouns.", "Common nouns and proper nouns."},
        {"Which word is a proper noun: river, Ganga, water?", "Ganga is a proper noun."},
        {"Write the plural of child.", "The plural of child is children."},
        {"What is a collective noun? Give one example.", "A collective noun names a group, for example a herd of cows."},
    };
    for (int16_t l = 1; l <= 3; ++l) {
        const SampleItem les = UseSampleLesson(BookPath::from(cls.item, sub.item), sub.below, l);
        static_cast<void>(SaveLessonTitle(cls.item, sub.item, les.item, QString::fromLatin1(titles[l - 1]), std::nullopt, false));
        for (int16_t m = 1; m <= 2; ++m) {
            const SampleItem menu = UseSampleMenu(BookPath::from(cls.item, sub.item, les.item), les.below, m);
            // Every third question is marked important.
            std::vector<SampleQuestion> qs;
            for (const auto& q : questions) {
                const QString important = qs.size() % 3 == 2 ? QStringLiteral("1") : QStringLiteral("0");
                qs.push_back({menu.name + QStringLiteral(": answer in full sentences"), QString::fromLatin1(q[0]),
                              QString::fromLatin1(q[1]), important});
            }
            StoreSampleQuestions(menu.below, qs);
        }
    }

    QWidget opener;  // the e-books form "&Revision" is asked from
    context.requestRevision(opener, cls.item, sub.item);
    f1203qab* f = plat::Forms::find<f1203qab>();
    const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("prep");
    const bool tested = mode == QLatin1String("test") || mode == QLatin1String("short");
    if (tested) f->chkrevision->setChecked(true);
    f->choose(f->cmbuno, 0);
    if (tested) {
        f->txtmsg1[2]->setPlainText(mode == QLatin1String("short") ? QStringLiteral("A noun is the name")
                                                                   : QStringLiteral("A noun is the name of a person, place, animal or thing."));
        f->txttest_Click();
    } else if (mode == QLatin1String("bank")) {
        f->mnuqbank_Click();
    }
    return RunScreenshot(app, argc, argv, 2);
}
