#pragma once
// What the screenshot programs (not tests) share: their start and end, dialogs that answer Yes,
// and sample class data put on the drives root the way the list forms put it there (the journeys
// use that data too, for what no screen of their story makes).
#include "dictionary/dictrecords.h"
#include "lists/bookpath.h"
#include "lists/listviews.h"
#include "platform/seams.h"
#include "suite/types.h"

#include <QString>
#include <cstdint>
#include <vector>

class QApplication;
class QWidget;

// Answers every question Yes and cancels every input box.
struct YesDialogs : plat::Dialogs {
protected:
    int16_t showMessage(const QString&, plat::Buttons, const QString&) override { return plat::vbYes; }
    std::optional<QString> showInput(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// The drives root given, the desktop's services and the pop-up, with dialogs that answer Yes.
void StartScreenshot(const char* drivesRoot);
// Without a window manager "maximised" means nothing, so the window takes the screen itself.
void FillScreen(QWidget* w);
// The visible windows drawn on a picture of the screen, saved as the PNG file `png`; false when no
// window shows or the file can't be written.
bool SaveScreen(const QString& png);
// Runs for the seconds in argv[secondsArg] (else `fallback`), saves the screen to $SHOT when it is
// set, then unloads every window as the program's end does; main()'s result (4 when no picture).
int RunScreenshot(QApplication& app, int argc, char** argv, int secondsArg, int fallback = 4);

// A list form's rows, captions only: the add routines read the caption of the row they add.
struct SampleRows : ListRowsView {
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

// A list row taken into use: its item text, its name, and the list one level below it, copied
// from the defaults (for a question menu: its index, named but not made).
struct SampleItem {
    QString item, name;
    FileInfo below;
};
// Makes the default lists on the drives root and takes class row `row` into use.
SampleItem UseSampleClass(int16_t row);
// Row `row` of `list`, the list of the level below `parent`.
SampleItem UseSampleSubject(const BookPath& parent, const FileInfo& list, int16_t row);
SampleItem UseSampleLesson(const BookPath& parent, const FileInfo& list, int16_t row);
SampleItem UseSampleMenu(const BookPath& parent, const FileInfo& list, int16_t row);

// Class row 7 with its subject row 2, lesson row 4 and question menu row 1 in use.
struct SampleClass {
    QString cls, sub, les, menu;  // item texts
    FileInfo questionIndex;       // of the menu set, not made
    FileInfo menuList, lessonList;  // of the lesson and of the subject
};
SampleClass MakeSampleClass();

struct SampleQuestion {
    QString heading, question, answer;
    QString impMark = {};  // empty: the record's own
    QString mediaFile = {};  // the file a media menu's question names
};
// The default menu list of a lesson as a used one: it counts its records, so its menus list.
void CountSampleMenus(const FileInfo& menuList);
// The subject set's weekly tests "Unit Test 1" to "Unit Test 52", beside its lesson list.
void StoreSampleWeeklyTests(const FileInfo& lessonList);

// The questions' text files and their index, numbered from 1.
void StoreSampleQuestions(const FileInfo& index, const std::vector<SampleQuestion>& questions);
// A menu of the sample lesson for one kind of media (49 documents, 50 pictures, 51 tables, 52
// videos) with one question naming `name`, a file of `bytes` in the lesson's folder of that kind.
struct SampleMedia {
    QString menu, file;  // the menu's item text, the file's path
};
SampleMedia UseSampleMediaMenu(const SampleClass& sample, int16_t row, const QString& name, const QByteArray& bytes);

// A stored dictionary word, alone in its letter's file: the record begun with the word, to fill in.
DictWordRecord SampleWord(const QString& word);
// Writes it as its letter's file (C:\quenbar\dba\dic\tdic\<letter>words.dat).
void StoreSampleWord(const DictWordRecord& r);
