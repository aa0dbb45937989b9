// A word made in the E-DICTIONARY with a meaning and a media name, the suite ended and started
// again, and the word found by its first letters in the type-ahead list; a word that begins with
// an accented letter is kept in that letter's own file.
#include "dictionary/dictrecords.h"
#include "dictionary/dictsupport.h"
#include "platform/recordfile.h"
#include "userhand.h"

#include <QApplication>

using namespace plat;

namespace {
QByteArray padded(const QByteArray& text, int width) { return text.leftJustified(width, ' ', true); }
QByteArray rowBytes(const QByteArray& record, int row) { return record.mid(DictWordRecord::oRows + DictWordRecord::wRow * (row - 1), DictWordRecord::wRow); }

class DictionaryJourney : public JourneyTest {
protected:
    QWidget* openDictionary() {
        EXPECT_NE(bringToFront(QStringLiteral("WELCOME")), nullptr);
        menu(QStringLiteral("&Menu|&Start"));
        EXPECT_NE(waitForWindow(QStringLiteral("HOME"), 8000), nullptr);
        click(QStringLiteral("DICTIONARY"));
        return bringToFront(QStringLiteral("E-DICTIONARY"));
    }
    // Everything the box held is replaced by what is typed.
    void retype(const QString& box, const QString& with) {
        click(box);
        press(Qt::Key_A, Qt::ControlModifier);
        type(with);
    }
};
} // namespace

TEST_F(DictionaryJourney, AWordMadeIsFoundByItsFirstLettersAfterTheSuiteStartsAgain) {
    QWidget* dic = openDictionary();
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("apple"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("?..."));

    // Its part of speech from the abbreviations, a meaning, and a picture of its own.
    click(QStringLiteral("Show Parts Of Speech"));
    ASSERT_NE(waitForWindow(QStringLiteral("ABBREVIATIONS")), nullptr);
    click(QStringLiteral("noun"));
    bringToFront(QStringLiteral("E-DICTIONARY"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    retype(QStringLiteral("Meaning row 1"), QStringLiteral("a round fruit of a tree"));
    click(QStringLiteral("Show Media"));
    EXPECT_EQ(readText(dic, QStringLiteral("Picture file")), QStringLiteral("apple.jpg"));
    retype(QStringLiteral("Picture file"), QStringLiteral("redapple.jpg"));
    menu(QStringLiteral("&Menu|&Save"));
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));

    const QByteArray file = fileBytes(letterFile(u'a'));
    ASSERT_EQ(file.size(), DictWordRecord::kLength);
    EXPECT_EQ(getI32(file, DictWordRecord::oRecordNo), 1);
    EXPECT_EQ(rowBytes(file, 1), padded("apple", 200));
    EXPECT_EQ(rowBytes(file, 3), padded("noun", 200));
    EXPECT_EQ(rowBytes(file, 4), padded("a round fruit of a tree", 200));
    EXPECT_EQ(rowBytes(file, 21), padded("apple.wav", 200));
    EXPECT_EQ(rowBytes(file, 23), padded("redapple.jpg", 200));
    EXPECT_EQ(file.mid(DictWordRecord::oCaptions + DictWordRecord::wCaption * 3, 20), padded("noun", 20));
    EXPECT_EQ(getI32(file, DictWordRecord::oWordCount), 1);
    EXPECT_EQ(file.mid(DictWordRecord::oSaveFlag, 1), "N");
    EXPECT_EQ(file.mid(DictWordRecord::oYesNo, 1), "N");
    EXPECT_EQ(getI16(file, DictWordRecord::oKeyRow), 1);
    EXPECT_EQ(getI16(file, DictWordRecord::oRowFlag + 2 * 3), 1);  // meaning row 1 in use
    EXPECT_GT(getI16(file, DictWordRecord::oAbbrCode + 2 * 3), 0);

    // The suite ended and started again: nothing of the word is left but the file.
    menu(QStringLiteral("&Menu|&Exit"));
    EXPECT_EQ(endedWith, 0);
    startAgain();
    dic = openDictionary();
    ASSERT_NE(dic, nullptr);
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QString());
    click(QStringLiteral("Headword"));
    type(QStringLiteral("ap"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("ap"));  // as typed, nothing filled in
    EXPECT_EQ(entries(QStringLiteral("Headword")), QStringList{QStringLiteral("apple")});
    choose(QStringLiteral("Headword"), QStringLiteral("apple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("apple"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("noun"));
    EXPECT_EQ(readText(dic, QStringLiteral("Meaning row 1")), QStringLiteral("a round fruit of a tree"));
    click(QStringLiteral("Show Media"));
    EXPECT_EQ(readText(dic, QStringLiteral("Picture file")), QStringLiteral("redapple.jpg"));
    EXPECT_EQ(fileBytes(letterFile(u'a')), file);  // looking is no saving
}

TEST_F(DictionaryJourney, AWordBeginningWithAnAccentedLetterIsSavedInItsOwnLetterFileAndFoundAgain) {
    QWidget* dic = openDictionary();
    ASSERT_NE(dic, nullptr);
    click(QStringLiteral("Headword"));
    type(QStringLiteral("\u00f1and\u00fa"));
    willAnswer(QStringLiteral("Yes"));
    click(QStringLiteral("Search"));
    EXPECT_EQ(dialogs->messages(), QStringList{QStringLiteral("Word not found.Do you want to Save?")});
    ASSERT_FALSE(popup->shown.isEmpty());
    EXPECT_EQ(popup->shown.last(), QStringLiteral("     Saved "));
    const QByteArray file = fileBytes(letterFile(u'\u00f1'));
    ASSERT_EQ(file.size(), DictWordRecord::kLength);
    EXPECT_EQ(rowBytes(file, 1), padded("\xf1" "and\xfa", 200));
    EXPECT_EQ(rowBytes(file, 21), padded("\xf1" "and\xfa.wav", 200));

    retype(QStringLiteral("Headword"), QStringLiteral("\u00d1a"));
    EXPECT_EQ(entries(QStringLiteral("Headword")), QStringList{QStringLiteral("\u00f1and\u00fa")});
    choose(QStringLiteral("Headword"), QStringLiteral("\u00f1and\u00fa"));
    EXPECT_EQ(readText(dic, QStringLiteral("Headword")), QStringLiteral("\u00f1and\u00fa"));
    EXPECT_EQ(readText(dic, QStringLiteral("Part of speech")), QStringLiteral("?..."));
    EXPECT_EQ(dialogs->messages().size(), 1);  // found: no second question
    EXPECT_EQ(fileBytes(letterFile(u'\u00f1')), file);
}
