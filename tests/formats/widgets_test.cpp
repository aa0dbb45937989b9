/*
 * Checks the helpers that give Qt widgets the look kept in format records, and the box that ties a
 * widget to a form's heading. Each test sets a property through a helper and reads it back through
 * its counterpart or from Qt itself. Values that can't be applied must raise RoutineFailure and
 * leave the widget unchanged.
 */
#include "fixture.h"
#include "formats/formatwidgets.h"
#include "suite/appcontext.h"
#include "suite/mtrap.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <memory>

using namespace fmtui;

TEST(FormatWidgets, AFormsOwnLookDoesNotReachItsControls) {
    QWidget form;  // a window of its own
    auto* label = new QLabel(QStringLiteral("Total Words:"), &form);
    auto* box = new QLineEdit(QStringLiteral("row"), &form);
    // The label gets a colour of its own and the edit box doesn't, so both kinds of control are
    // tested against the form's changes.
    setForeColor(label, 0x00008000);
    // These values must be read before the form is changed, because the checks below compare
    // against them.
    const int32_t labelFore = foreColor(label), boxFore = foreColor(box), boxBack = backColor(box);
    const QFont labelFont = label->font(), boxFont = box->font();

    setForeColor(&form, 0x000000FF);
    setBackColor(&form, 0x00FF0000);
    setFontName(&form, QStringLiteral("Courier New"));
    setFontSize(&form, 20);
    // Style 1 is bold; 0 is italic and 2 is underline.
    setStyle(&form, 1, true);

    EXPECT_EQ(foreColor(&form), 0x000000FF);
    EXPECT_EQ(backColor(&form), 0x00FF0000);
    EXPECT_EQ(form.font().family(), "Courier New");
    EXPECT_EQ(foreColor(label), labelFore);
    EXPECT_EQ(foreColor(box), boxFore);
    EXPECT_EQ(backColor(box), boxBack);
    EXPECT_EQ(label->font(), labelFont);
    EXPECT_EQ(box->font(), boxFont);
    // A control's own colours are its to change.
    setBackColor(box, 0x0000FFFF);
    EXPECT_EQ(backColor(box), 0x0000FFFF);
    EXPECT_EQ(foreColor(box), boxFore);
}

TEST(FormatWidgets, ToggleStyleIntoInvertsOneStyleAndRecordsIt) {
    for (int16_t sub : {0, 1, 2}) {
        QLabel label;
        FormatRecord r;
        ToggleStyleInto(&label, sub, r);
        // The array follows the style numbers, so after1[sub] is the flag that should have become
        // -1.
        const int16_t after1[3] = {r.Italic, r.Bold, r.Underline};
        EXPECT_EQ(after1[sub], -1) << sub;
        EXPECT_TRUE(hasStyle(&label, sub));
        ToggleStyleInto(&label, sub, r);
        const int16_t after2[3] = {r.Italic, r.Bold, r.Underline};
        // After two toggles the three flags must be 0, which also shows that the other two styles
        // were not touched on the way.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(after2[k], 0) << sub << k;
        EXPECT_FALSE(hasStyle(&label, sub));
    }
    // Another sub-kind changes nothing.
    QLabel label;
    FormatRecord r;
    // The record says bold while the label isn't. An unknown style must leave that mismatch alone
    // and copy neither side to the other.
    r.Bold = -1;
    ToggleStyleInto(&label, 99, r);
    EXPECT_EQ(r.Bold, -1);
    EXPECT_FALSE(label.font().bold());
}

TEST(FormatWidgets, BorderStyleOfTextBoxesAndLabels) {
    QLineEdit edit;
    QLabel label;
    QTextEdit text;
    for (QWidget* w : {static_cast<QWidget*>(&edit), static_cast<QWidget*>(&label), static_cast<QWidget*>(&text)}) {
        // Both values are set in turn, so a widget that merely starts out with one of them can't
        // pass.
        setBorderStyle(w, 0);
        EXPECT_EQ(borderStyle(w), 0) << w->metaObject()->className();
        setBorderStyle(w, 1);
        EXPECT_EQ(borderStyle(w), 1) << w->metaObject()->className();
    }
    QCheckBox check;
    // A check box is refused even for a valid style, and a text box is refused for a style other
    // than 0 or 1.
    EXPECT_THROW(setBorderStyle(&check, 1), RoutineFailure);
    EXPECT_THROW(setBorderStyle(&edit, 2), RoutineFailure);
}

TEST(FormatWidgets, RefusedFontValuesLeaveTheFontAsItWas) {
    QLabel label;
    setFontName(&label, QStringLiteral("Arial"));
    setFontSize(&label, 14);
    // A name of blanks alone counts as no name, and a size must be above 0. The earlier Arial at
    // 14 points has to survive the three refusals.
    EXPECT_THROW(setFontName(&label, QStringLiteral("   ")), RoutineFailure);
    EXPECT_THROW(setFontSize(&label, 0), RoutineFailure);
    EXPECT_THROW(setFontSize(&label, -3), RoutineFailure);
    EXPECT_EQ(label.font().family(), "Arial");
    EXPECT_EQ(label.font().pointSizeF(), 14.0);
}

TEST(FormatWidgets, StoredFontNamesAreKeptAndDrawnWithASimilarFace) {
    const QStringList have = QFontDatabase::families();
    // The expected faces depend on installed fonts, so the test is skipped at the first one
    // missing instead of failing.
    for (const char* face : {"Liberation Serif", "Liberation Sans", "Liberation Mono"})
        if (!have.contains(QString::fromLatin1(face)))
            GTEST_SKIP() << face << " is missing: scripts/install-deps.sh installs fonts-liberation";
    struct Case {
        const char* stored;
        const char* similar;
    } cases[] = {{"Times New Roman", "Liberation Serif"},
                 {"MS Sans Serif", "Liberation Sans"},
                 {"MS Serif", "Liberation Serif"},
                 {"Courier New", "Liberation Mono"}};
    for (const Case& c : cases) {
        const QString stored = QString::fromLatin1(c.stored);
        // A system that has the face itself draws with it.
        const QString drawnWith = have.contains(stored) ? stored : QString::fromLatin1(c.similar);
        QLabel label;
        // A stored name keeps its blanks; it selects the face all the same.
        setFontName(&label, stored + QStringLiteral("   "));
        // The font keeps the name asked for, without the trailing blanks, while QFontInfo tells
        // which face is really used. "MS Sans Serif" stays the family even where Liberation Sans
        // draws it, so substitution doesn't alter the name.
        EXPECT_EQ(label.font().family(), stored);
        EXPECT_EQ(QFontInfo(label.font()).family(), drawnWith) << c.stored;
    }
}

TEST(FormatWidgets, AHeadingBoxIsBoundWhileItsWidgetLives) {
    // Declared first so that it is destroyed last, after the widgets and boxes that refer to its
    // forms.
    AppContext context;
    auto edit = std::make_unique<QLineEdit>();
    auto* box = new WidgetTitleBox(context.forms(), 905, edit.get());
    EXPECT_EQ(context.forms().title(905), box);
    box->setText(QStringLiteral("Question Paper: "));
    box->setBold(true);
    box->setForeColor(0x000000FF);
    EXPECT_EQ(edit->text(), "Question Paper: ");
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(box->foreColor(), 0x000000FF);
    // Destroying the widget must end the binding by itself. Nothing here unbinds or deletes box,
    // and the pointer isn't used again.
    edit.reset();
    EXPECT_EQ(context.forms().title(905), nullptr);

    QTextEdit answer;
    // This box is a local, declared after its widget so that it is destroyed before it.
    WidgetTitleBox answerBox(context.forms(), 906, &answer);
    answerBox.setText(QStringLiteral("line one\nline two"));
    EXPECT_EQ(answerBox.text(), "line one\nline two");
}
