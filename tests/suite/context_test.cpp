/*
 * Tests the state the windows share: the current application context, the table of bound screens
 * and titles, the selection entries and the reader's contents. No window is built; the tests call
 * the models directly and record their signals in lists, so both the final state and the order of
 * the news are checked. The reader tests turn on who wrote last, because timed teaching leaves a
 * layout, an answer and minutes behind that the next opener's title or text must clear.
 */
#include "suite/appcontext.h"
#include "suite/readermodel.h"

#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <memory>

// Making a context makes it the current one, and ending it hands that place back to the one
// before. The lifetimes are nested here: outer outlives inner.
TEST(AppContextTest, ALaterContextIsCurrentUntilItEnds) {
    auto outer = std::make_unique<AppContext>();
    EXPECT_EQ(&AppContext::current(), outer.get());
    {
        AppContext inner;
        EXPECT_EQ(&AppContext::current(), &inner);
        inner.fileList().add(QStringLiteral("x"));
    }
    EXPECT_EQ(&AppContext::current(), outer.get());
    EXPECT_EQ(outer->fileList().count(), 0);  // each context keeps its own list
}

TEST(FormTableTest, ScreensAndTitlesLeaveTheTable) {
    FormTable t;
    auto screen = std::make_unique<QObject>();
    t.bindScreen(1305, screen.get());
    EXPECT_EQ(t.screen(1305), screen.get());
    // Nobody unbinds the screen; destroying it is enough for the table to give null from then on.
    // Number 4711 was never bound and gives the same answer.
    screen.reset();
    EXPECT_EQ(t.screen(1305), nullptr);  // a destroyed screen is never called
    EXPECT_EQ(t.screen(4711), nullptr);

    // The table is only asked which box it holds, so the methods do nothing and the two boxes are
    // told apart by address.
    struct NoBox : TitleBox {
        QString text() const override { return {}; }
        void setText(const QString&) override {}
        QString fontName() const override { return {}; }
        void setFontName(const QString&) override {}
        float fontSize() const override { return 0; }
        void setFontSize(float) override {}
        bool italic() const override { return false; }
        void setItalic(bool) override {}
        bool bold() const override { return false; }
        void setBold(bool) override {}
        bool underline() const override { return false; }
        void setUnderline(bool) override {}
        int32_t foreColor() const override { return 0; }
        void setForeColor(int32_t) override {}
        int32_t backColor() const override { return 0; }
        void setBackColor(int32_t) override {}
    } a, b;
    t.bindTitle(904, &a);
    t.bindTitle(905, &a);
    t.bindTitle(906, &b);
    // One call takes the box out under both of its numbers, 904 and 905, and leaves the other box
    // bound.
    t.unbindTitle(&a);
    EXPECT_EQ(t.title(904), nullptr);
    EXPECT_EQ(t.title(905), nullptr);
    EXPECT_EQ(t.title(906), &b);
}

// A list at level n shows only if the entries of levels 1 to n - 1 are the same in the model and
// in the record. Another lesson still allows level 3, as class and subject agree, but not level 4.
// Level 1 has nothing above it, so it shows even for another class.
TEST(SelectionModelTest, ShowsAListOnlyUnderTheSameEntriesAbove) {
    SelectionModel m;
    m.setItem(1, QStringLiteral("class A"));
    m.setItem(2, QStringLiteral("subject B"));
    m.setItem(3, QStringLiteral("lesson C"));
    const auto entries = [](const char* c, const char* s, const char* l) {
        SelectionRecord r;
        r.Class = QLatin1String(c);
        r.Subject = QLatin1String(s);
        r.Lesson = QLatin1String(l);
        return r;
    };
    const SelectionRecord same = entries("class A", "subject B", "lesson C");
    const SelectionRecord otherLesson = entries("class A", "subject B", "lesson D");
    const SelectionRecord otherClass = entries("class Z", "subject B", "lesson C");
    const struct {
        int level;
        // A reference, so the records must be named variables that outlive the table.
        const SelectionRecord& of;
        bool shows;
    } cases[] = {
        {1, otherClass, true},  {2, same, true},         {2, otherClass, false}, {3, otherLesson, true},
        {4, same, true},        {4, otherLesson, false}, {3, otherClass, false},
    };
    for (const auto& c : cases) EXPECT_EQ(m.shows(c.level, c.of), c.shows) << c.level;
}

TEST(SelectionModelTest, ClearingEmptiesTheEntriesAndTellsEachChange) {
    SelectionModel m;
    QList<int> changed;
    QObject::connect(&m, &SelectionModel::itemChanged, [&](int level) { changed << level; });
    m.setItem(1, QStringLiteral("c"));
    m.setItem(1, QStringLiteral("c"));  // no change, no news
    m.setItem(5, QStringLiteral("7"));
    m.setItem(6, QStringLiteral("x"));  // no such level
    m.clear();
    // The first 1 and 5 come from setting the items, the second pair from clear(), which tells
    // only of the levels that held something. The repeated "c" and level 6 leave no trace.
    EXPECT_EQ(changed, (QList<int>{1, 5, 1, 5}));
    EXPECT_EQ(m.chosen().Class, QString());
    EXPECT_EQ(m.item(5), QString());
}

TEST(ReaderModelTest, TextsReachTheReaderWithCrLfLineEnds) {
    ReaderModel m;
    // The text mixes both line ends on purpose: a lone "\n" gains a "\r", while the "\r\n" already
    // there must not become "\r\r\n".
    m.setText(QStringLiteral("ab\ncd\r\nef\n"));
    EXPECT_EQ(m.text(), QStringLiteral("ab\r\ncd\r\nef\r\n"));
    m.setTitle(QStringLiteral("\nx"));
    EXPECT_EQ(m.title(), QStringLiteral("\r\nx"));
}

TEST(ReaderModelTest, AnOpenerThatWritesMinutesRestartsTheCountdown) {
    ReaderModel m;
    QStringList seen;
    QObject::connect(&m, &ReaderModel::countdownRequested,
                     [&](const QString& minutes, bool on) { seen << minutes + (on ? "+" : "-"); });
    m.startCountdown(QStringLiteral("25"));
    // Starting while a count-down runs must send a new request, not be ignored. The stop that
    // follows carries the minutes of the latest start, hence "1-".
    m.startCountdown(QStringLiteral("1"));
    m.stopCountdown();
    EXPECT_EQ(seen, QStringList({"25+", "1+", "1-"}));
    EXPECT_FALSE(m.countdownOn());
}

// What timed teaching gives the READER (a period's answer and count-down, a notice's layout and
// minutes) lasts until another opener writes its own title or text: that opener's READER has the
// READER's own layout, no answer box and its own five minutes, not counting down. A notice after a
// period is the notice alone.
TEST(ReaderModelTest, WhatTimedTeachingGaveLastsUntilAnotherOpenerWrites) {
    using Layout = ReaderModel::Layout;
    // The two layouts differ in every value but the first, so one left over from the other opener
    // shows up in the comparison.
    const Layout question{12, 24, 39, false}, notice{12, 50, 0, true};
    const auto period = [&](ReaderModel& m) {
        m.showTimed(QStringLiteral("Verbs"), QStringLiteral("Q.1 : ?"), question, QStringLiteral("A.1 : !"));
        m.startCountdown(QStringLiteral("25"));
    };
    const auto board = [&](ReaderModel& m) {
        m.showTimed(QStringLiteral("NOTICE BOARD"), QStringLiteral("No school"), notice);
        // Sets the minutes without starting anything. After a period it also brings the stop,
        // which is why that case expects "2-": the news already carries the notice's minutes.
        m.setCountdownMinutes(QStringLiteral("2"));
    };
    // Both writes count as another opener's, but the reset is told once: after a period the list
    // holds a single "5-".
    const auto opener = [](ReaderModel& m) {
        m.setTitle(QStringLiteral("Menu 1"));
        m.setText(QStringLiteral("1. Why?"));
    };
    struct After {
        Layout layout;
        bool answer, countdown;
        const char* minutes;
        QStringList countdownSeen;  // what the READER was told of its count-down
    };
    const struct {
        const char* what;
        std::vector<std::function<void(ReaderModel&)>> steps;
        After after;
    } cases[] = {
        {"a period", {period}, {question, true, true, "25", {"25+"}}},
        {"a notice", {board}, {notice, false, false, "2", {}}},
        {"a notice over a period", {period, board}, {notice, false, false, "2", {"25+", "2-"}}},
        {"another opener after a period", {period, opener}, {{}, false, false, "5", {"25+", "5-"}}},
        {"another opener after a notice", {board, opener}, {{}, false, false, "5", {}}},
        {"a period after another opener", {opener, period}, {question, true, true, "25", {"25+"}}},
    };
    for (const auto& c : cases) {
        // Each case has a fresh model, and the connection is made before the first step so that no
        // request is missed.
        ReaderModel m;
        QStringList seen;
        QObject::connect(&m, &ReaderModel::countdownRequested,
                         [&](const QString& minutes, bool on) { seen << minutes + (on ? "+" : "-"); });
        for (const auto& step : c.steps) step(m);
        EXPECT_EQ(m.layout(), c.after.layout) << c.what;
        EXPECT_EQ(m.answerShown(), c.after.answer) << c.what;
        // The answer text must be gone, not just hidden, once the box is no longer shown.
        EXPECT_EQ(m.answer().isEmpty(), !c.after.answer) << c.what;
        EXPECT_EQ(m.countdownOn(), c.after.countdown) << c.what;
        EXPECT_EQ(m.countdownMinutes(), QLatin1String(c.after.minutes)) << c.what;
        EXPECT_EQ(seen, c.after.countdownSeen) << c.what;
    }
}

// setOpener records which window opened another, and requestReturn announces that opener and then
// forgets it. A second request is therefore refused until the window is opened again.
TEST(AppContextTest, AWindowReturnsToWhoOpenedItOnce) {
    AppContext ctx;
    QList<int32_t> returned;
    QObject::connect(&ctx, &AppContext::returnRequested, [&](int32_t f) { returned << f; });
    EXPECT_FALSE(ctx.requestReturn(1206));  // opened by nobody recorded: stays quiet
    ctx.setOpener(1206, 1205);
    ctx.setOpener(1205, 1304);
    // Asking for the opener does not use it up; the return just below still works.
    EXPECT_EQ(ctx.opener(1206), 1205);
    EXPECT_TRUE(ctx.requestReturn(1206));
    EXPECT_FALSE(ctx.requestReturn(1206));  // forgotten once used
    // Opener 0 replaces the 1304 recorded above, so no return is sent and 1304 never appears in
    // the list.
    ctx.setOpener(1205, 0);                 // opened again from the home screen
    EXPECT_FALSE(ctx.requestReturn(1205));
    EXPECT_EQ(returned, QList<int32_t>{1205});
}
