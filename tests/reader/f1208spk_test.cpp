// READER: opened from the reader model, speaking tick by tick, the word media, the language
// items, the count-down, the typing limits, its layout and its formats.
#include "dictionary/dictsupport.h"
#include "widgettools.h"

#include "reader/f1209spk.h"
#include "dictionary/mwordmedia.h"
#include "platform/ui/forms.h"
#include "platform/ui/look.h"
#include "reader/f1208spk.h"
#include "suite/readermodel.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace plat;

namespace {
const QString kFirst = QStringLiteral("C:\\quenbar\\1Audios\\Dictionary\\English\\");
const QString kSecond = QStringLiteral("C:\\quenbar\\3Audios\\Dictionary\\English\\");
} // namespace

TEST(ReaderLayout, WorkedNumbersFromTheWidthUnit) {
    ScreenMetrics sm;
    sm.Width = 19200;
    sm.WidthUnit = 96;
    sm.Height = 14000;
    const ReaderFormLayout L = LayoutReaderForm(sm, QSizeF(19220, 14020));
    EXPECT_EQ(L.window, TwipsRect(10, 10, 19200, 14000));
    EXPECT_EQ(L.txttitle, TwipsRect(1920, 192, 15360, 1920));
    EXPECT_EQ(L.txtmat, TwipsRect(1920, 2208, 15360, 6720));
    EXPECT_EQ(L.cmbmwords.left, 3936);
    EXPECT_EQ(L.cmbmwords.width, 3840);
    EXPECT_EQ(L.txtqa, TwipsRect(1248, 2208, 576, 6720));
    EXPECT_EQ(L.lblremtime.left, 480);
    EXPECT_EQ(L.lblremtime.top, 192);
    const ReaderDesign d;
    EXPECT_EQ(L.txtorv.top, d.lblremtimeHeight + 384);
    // The minutes box and its "MIN." (855 + 192 + 495) from 480 would reach into the title box at
    // 1920: they stand a unit before it.
    EXPECT_EQ(L.txtorv.left, 1920 - 96 - (d.txtorvWidth + 192 + d.lblminWidth));
    EXPECT_EQ(L.lblmin.left, L.txtorv.left + d.txtorvWidth + 192);
    EXPECT_LE(L.lblmin.left + d.lblminWidth, L.txttitle.left - 96);
}

// On a projector's 1024 x 768 the margin before the title box (1512.5 twips) is narrower than
// the count-down: it keeps a unit from the window's edge, so its frame shows whole, and a unit
// from the title box; the minutes box gives up the width.
TEST(ReaderLayout, TheCountDownStaysWholeInANarrowMargin) {
    // The window's width and unit as the screen metrics give them for 1024 and 1280 pixels.
    const struct { QSizeF screen; int width, u; double titleLeft, labelLeft, boxLeft, boxWidth, minLeft; } cases[] = {
        {{15360, 11520}, 15345, 77, 1512.5, 100.5, 77, 786.5, 940.5},
        {{19200, 15360}, 19181, 96, 1910.5, 479.5, 272.5, 855, 1319.5},
    };
    for (const auto& c : cases) {
        ScreenMetrics sm;
        sm.Width = c.width;
        sm.Height = int(c.screen.height()) - 12;
        sm.WidthUnit = c.u;
        const ReaderFormLayout L = LayoutReaderForm(sm, c.screen);
        const std::string at = std::to_string(int(c.screen.width()));
        EXPECT_EQ(L.txttitle.left, c.titleLeft) << at;
        EXPECT_EQ(L.lblremtime.left, c.labelLeft) << at;
        EXPECT_EQ(L.txtorv.left, c.boxLeft) << at;
        EXPECT_EQ(L.txtorv.width, c.boxWidth) << at;
        EXPECT_EQ(L.lblmin.left, c.minLeft) << at;
        for (const TwipsRect& r : {L.lblremtime, L.txtorv, L.lblmin}) {
            EXPECT_GE(r.left, c.u) << at;
            EXPECT_LE(r.left + r.width, L.txttitle.left - c.u) << at;
        }
    }
}

class ReaderForm : public DictTest {
protected:
    void SetUp() override {
        DictTest::SetUp();
        InstallReader(*context);
        writeWords(u'g', {storedWord(QStringLiteral("good"), {QStringLiteral("good.wav")}, QStringLiteral("fine"))});
        writeWords(u'm', {storedWord(QStringLiteral("morning"), {QStringLiteral("morning.wav")})});
        writeWords(u'p', {storedWord(QStringLiteral("pear"), {QStringLiteral("pear.wav")}, QStringLiteral("a fruit"))});
        for (const char* f : {"gwords\\good.wav", "mwords\\morning.wav", "pwords\\pear.wav"})
            writeFile(kFirst + QLatin1String(f), "RIFF");
    }
    ReaderModel& model() { return context->reader(); }
    // What an e-books opener does.
    f1208spk* open(const QString& title, const QString& text) {
        model().setTitle(title);
        model().setText(text);
        context->request(openerWindow(), AppContext::Application::Reader);
        model().prepareWords();
        return Forms::find<f1208spk>();
    }
    FakeMedia& player() { return *media->made.at(0); }  // the READER's, made first
    static void trigger(QAction* a) { a->trigger(); }
};

TEST_F(ReaderForm, AnOpenerShowsItsTextAndPreparesTheWords) {
    f1208spk* w = open(QStringLiteral("Lesson 1"), QStringLiteral("Good morning"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible() && w->isWindow());
    EXPECT_EQ(w->windowTitle(), "READER");
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->txttitle->toPlainText(), "Lesson 1");
    EXPECT_EQ(w->txtmat->toPlainText(), "Good morning");
    EXPECT_EQ(w->lists.combaudlst, QStringList({"Lesson", "1", "line-1", "Good", "morning", "line-2"}));
    EXPECT_EQ(w->lists.txtlistready, "Y");
    EXPECT_EQ(w->speech.txtrate, "1.0");
    EXPECT_EQ(w->speech.Timer1.interval(), 1000);
    EXPECT_FALSE(w->speech.Timer1.isActive());
    EXPECT_EQ(w->countdown.Timerorv.interval(), 20000);
    EXPECT_FALSE(w->countdown.Timerorv.isActive());
    EXPECT_EQ(w->cd.txtorv->text(), "5");
    EXPECT_EQ(w->cd.lblremtime->text(), "PERIOD TIME :");
    EXPECT_EQ(w->cd.lblmin->text(), "MIN.");
    EXPECT_TRUE(w->cmbmwords->isHidden());
    EXPECT_TRUE(w->txtans->isHidden());
    EXPECT_EQ(w->cmbmwords->toolTip(), "Missed Words");
    EXPECT_EQ(w->mnuregi->text(), "&Regional?");
    EXPECT_EQ(w->mnuspd[5]->text(), "0.5");
    EXPECT_EQ(w->mnuspd[20]->text(), "2.0");
    auto* format = w->findChild<QMenu*>(QStringLiteral("mnuformat"));
    ASSERT_NE(format, nullptr);
    EXPECT_FALSE(format->menuAction()->isVisible());
    EXPECT_EQ(w->mnufont[1]->text(), "&Title ");
    EXPECT_EQ(w->txttitle->font().family(), "Times New Roman");
    EXPECT_TRUE(w->txttitle->font().bold());
    EXPECT_EQ(foreColor(w->txttitle), 0x000080);

    // A second opener's text replaces the first; nothing to read is said.
    open(QStringLiteral(" "), QString());
    EXPECT_EQ(Forms::find<f1208spk>(), w);
    EXPECT_EQ(w->lists.txtlistready, "N");
    EXPECT_EQ(dialogs->messages(), QStringList{"READER Has No Words"});

    // Answer shown by timed teaching: the box shows under the text, which gives up half its room.
    const int full = w->txtmat->height();
    model().setAnswer(QStringLiteral("A.1 : Yes"), true);
    EXPECT_FALSE(w->txtans->isHidden());
    EXPECT_EQ(w->txtans->toPlainText(), "A.1 : Yes");
    EXPECT_LT(w->txtmat->height(), full);
}

TEST_F(ReaderForm, SpeaksOneFilePerIdleTickAtTheRateSetWhenItStarts) {
    f1208spk* w = open(QStringLiteral("Lesson 1"), QStringLiteral("Good morning"));
    FakeMedia& p = player();
    trigger(w->mnuspk);
    EXPECT_TRUE(w->mnuspk->isChecked());
    EXPECT_TRUE(w->speech.Timer1.isActive());
    EXPECT_EQ(popup->shown.last(), "Speaking...");
    // Lesson and 1 have no audio: listed as missed, left out of the play list.
    EXPECT_EQ(w->lists.combalst, QStringList({kFirst + "gwords\\good.wav", kFirst + "mwords\\morning.wav"}));
    EXPECT_EQ(w->lists.cmbmwords.size(), 2);

    fireTimer(&w->speech.Timer1);
    EXPECT_EQ(p.played, QStringList{kFirst + "gwords\\good.wav"});
    EXPECT_EQ(p.rate, 1.0);
    fireTimer(&w->speech.Timer1);  // still playing: nothing starts
    EXPECT_EQ(p.played.size(), 1);
    trigger(w->mnuspd[5]);
    EXPECT_EQ(p.rate, 1.0);  // the file playing keeps its rate
    p.finish();
    fireTimer(&w->speech.Timer1);
    EXPECT_EQ(p.played.last(), kFirst + "mwords\\morning.wav");
    EXPECT_EQ(p.rate, 0.5);
    p.fail();  // an error frees the player: said once, a step later the run goes on to its end
    fireTimer(&w->speech.Timer1);
    EXPECT_EQ(popup->shown.last(), "Can Not Play Sound ( " + kFirst + "mwords\\morning.wav ): Not A Playable File");
    EXPECT_TRUE(w->speech.Timer1.isActive());
    fireTimer(&w->speech.Timer1);
    EXPECT_FALSE(w->speech.Timer1.isActive());
    EXPECT_EQ(popup->shown.last(), "Speaking Ended.");
    EXPECT_EQ(w->speech.NextIndex, 0);
    EXPECT_FALSE(w->speech.Started);

    // Speak again speaks the text once more, not twice.
    trigger(w->mnuspk);
    trigger(w->mnuspk);
    EXPECT_EQ(w->lists.combalst.size(), 2);
    EXPECT_EQ(w->lists.cmbmwords.size(), 2);
    EXPECT_TRUE(w->mnuspk->isChecked());
}

TEST_F(ReaderForm, AFailingPlayerIsToldOnceARunAndWithoutSoundTheRunEndsAtOnce) {
    f1208spk* w = open(QStringLiteral("Lesson 1"), QStringLiteral("Good morning pear"));
    FakeMedia& p = player();
    trigger(w->mnuspk);
    ASSERT_EQ(w->lists.combalst.size(), 3);
    popup->shown.clear();
    fireTimer(&w->speech.Timer1);
    p.fail(QStringLiteral("Internal data stream error."));
    fireTimer(&w->speech.Timer1);  // said, and nothing started in the same step
    EXPECT_EQ(p.played.size(), 1);
    fireTimer(&w->speech.Timer1);
    p.fail();
    fireTimer(&w->speech.Timer1);  // a second failure in the run is not said again
    EXPECT_EQ(p.played, w->lists.combalst);
    p.finish();
    fireTimer(&w->speech.Timer1);
    EXPECT_EQ(popup->shown, QStringList({"Can Not Play Sound ( " + kFirst + "gwords\\good.wav ): Internal data stream error.",
                                         "Speaking Ended."}));

    // No sound output: nothing is played, that is said once and the run ends at the next step.
    p.noSound = true;
    trigger(w->mnuspk);
    popup->shown.clear();
    fireTimer(&w->speech.Timer1);
    EXPECT_TRUE(w->speech.Timer1.isActive());
    fireTimer(&w->speech.Timer1);
    EXPECT_FALSE(w->speech.Timer1.isActive());
    EXPECT_EQ(popup->shown, QStringList({"Can Not Play Sound: No Sound Output Device", "Speaking Ended."}));
    EXPECT_EQ(p.played.size(), 3);
}

TEST_F(ReaderForm, SpeakTakesWhatIsTypedAndKeepsTheLastWordOfATextEndingInAStop) {
    f1208spk* w = open(QString(), QStringLiteral("x"));
    w->txtmat->setPlainText(QStringLiteral("Good\npear."));
    trigger(w->mnuspk);
    EXPECT_EQ(w->lists.combaudlst, QStringList({"Good", "line-1", "pear", "line-2"}));
    EXPECT_EQ(w->lists.combalst, QStringList({kFirst + "gwords\\good.wav", kFirst + "pwords\\pear.wav"}));

    // Back during a run stops the player and the run goes with the window.
    fireTimer(&w->speech.Timer1);
    const int stops = player().stops;
    trigger(w->mnuback);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1208spk>());
    EXPECT_GT(player().stops, stops);
}

TEST_F(ReaderForm, UnfoundedWordsShowsAndHidesTheMissedWords) {
    f1208spk* w = open(QString(), QStringLiteral("zqx good zqx"));
    trigger(w->mnuspk);
    EXPECT_EQ(itemsOf(w->cmbmwords), QStringList{"zqx:Word NotFound"});
    trigger(w->mnuwnf);
    EXPECT_FALSE(w->cmbmwords->isHidden());
    trigger(w->mnuwnf);
    EXPECT_TRUE(w->cmbmwords->isHidden());
}

// A page with more words than the grid's 500 cells: the header says how many were left out.
TEST_F(ReaderForm, AFullGridSaysHowManyWordsItDidNotList) {
    const struct {
        int lines, lastLineWords;
        QString header;
    } cases[] = {
        {27, 20, "Documents (40 words not listed)"},
        {26, 1, "Documents (1 word not listed)"},  // one past full
        {3, 5, "Documents"},
    };
    for (const auto& c : cases) {
        QStringList lines;
        for (int l = 1; l <= c.lines; ++l) {
            QStringList words;
            for (int i = 1; i <= (l == c.lines ? c.lastLineWords : 20); ++i) words << (i % 2 ? "pear" : "good");
            lines << words.join(' ');
        }
        f1208spk* w = open(QString(), lines.join("\r\n"));
        if (w->mnudocs->isChecked()) trigger(w->mnudocs);
        trigger(w->mnudocs);
        f1209spk* grid = Forms::find<f1209spk>();
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->lblhdr->text(), c.header) << c.lines;
        const int listed = std::min(500, (c.lines - 1) * 20 + c.lastLineWords);
        EXPECT_EQ(grid->txt[size_t(listed)]->text().isEmpty(), false) << c.lines;
        if (listed < 500) {
            EXPECT_TRUE(grid->txt[size_t(listed + 1)]->text().isEmpty()) << c.lines;
        }
    }
}

TEST_F(ReaderForm, WordMediaFillTheGridUnderTheirHeading) {
    f1208spk* w = open(QString(), QStringLiteral("Good\r\npear"));
    trigger(w->mnudocs);
    f1209spk* grid = Forms::find<f1209spk>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(w->mnudocs->isChecked());
    EXPECT_EQ(grid->lblhdr->text(), "Documents");
    EXPECT_EQ(grid->txt[1]->text(), "Good");
    EXPECT_EQ(grid->txt[21]->text(), "pear");

    trigger(w->mnudocs);  // a second Docs only unticks
    EXPECT_FALSE(w->mnudocs->isChecked());
    EXPECT_EQ(grid->lblhdr->text(), "Documents");

    trigger(w->mnudocs);
    trigger(w->mnumean);
    EXPECT_FALSE(w->mnudocs->isChecked());
    EXPECT_TRUE(w->mnumean->isChecked());
    EXPECT_EQ(grid->lblhdr->text(), "Meanings");
    EXPECT_EQ(grid->txt[21]->toolTip(), "a fruit\r\n");

    // Words keeps the heading and lists the audio files.
    trigger(w->mnuwords);
    EXPECT_EQ(grid->lblhdr->text(), "Meanings");
    EXPECT_EQ(grid->txt[1]->toolTip(), kFirst + "gwords\\good.wav");
    // A list whose last line has no marker keeps its last word.
    ShowWordMedia(wordMediaGrid(*context), {"Good", "line-1", "pear"}, 1, 0);
    EXPECT_EQ(grid->txt[21]->text(), "pear");

    open(QString(), QString());
    trigger(w->mnupic);
    EXPECT_TRUE(w->mnupic->isChecked());
    EXPECT_EQ(dialogs->messages().last(), "Empty Reader");
}

TEST_F(ReaderForm, TheLanguageItemsOpenTheLanguagesMenuAndFollowTheChoice) {
    QSignalSpy asked(context.get(), &AppContext::dictionaryWindowRequested);
    f1208spk* w = open(QString(), QStringLiteral("Good"));
    trigger(w->mnuregi);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].value<AppContext::DictionaryWindow>(), AppContext::DictionaryWindow::ReaderLanguages);
    EXPECT_FALSE(w->mnuregi->isChecked());

    model().setRegional(QStringLiteral("3. Hindi"), true);  // the languages menu's choice
    EXPECT_EQ(w->mnuregi->text(), "3. Hindi");
    EXPECT_TRUE(w->mnuregi->isChecked());
    trigger(w->mnuwords);
    EXPECT_EQ(w->txtlfile, 3);
    EXPECT_EQ(wordMediaGrid(*context).language, 3);

    trigger(w->mnuregi);  // a chosen language toggles between it and English
    EXPECT_FALSE(w->mnuregi->isChecked());
    EXPECT_FALSE(model().regionalTicked());
    EXPECT_EQ(w->GetReaderLanguage(), 0);
    EXPECT_EQ(asked.size(), 1);
    trigger(w->mnulib);
    EXPECT_EQ(asked.size(), 2);

    // Speak plays English whatever the language.
    trigger(w->mnuregi);
    trigger(w->mnuspk);
    EXPECT_EQ(w->lists.combalst, QStringList{kFirst + "gwords\\good.wav"});

    // Every load starts in English.
    trigger(w->mnuback);
    processEvents();
    context->request(openerWindow(), AppContext::Application::Reader);
    EXPECT_EQ(Forms::find<f1208spk>()->mnuregi->text(), "&Regional?");
}

TEST_F(ReaderForm, AnOpenersPeriodCountsDownAndUnloadsTheReader) {
    open(QStringLiteral("T"), QStringLiteral("Good"));
    model().startCountdown(QStringLiteral("5"));
    f1208spk* w = Forms::find<f1208spk>();
    ASSERT_TRUE(w->countdown.Timerorv.isActive());
    QStringList shown;
    fireTimer(&w->countdown.Timerorv);
    shown << w->cd.txtorv->text();
    fireTimer(&w->countdown.Timerorv);
    shown << w->cd.txtorv->text();
    fireTimer(&w->countdown.Timerorv);
    shown << w->cd.txtorv->text();
    EXPECT_EQ(shown, QStringList({"4.666", "4.333", "4"}));
    for (int tick = 4; tick <= 14; ++tick) fireTimer(&w->countdown.Timerorv);
    EXPECT_TRUE(Forms::isLoaded<f1208spk>());
    fireTimer(&w->countdown.Timerorv);  // the fifteenth: 300 seconds
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1208spk>());

    // New minutes from an opener start the count again from them.
    w = open(QStringLiteral("T"), QStringLiteral("Good"));
    ASSERT_NE(w, nullptr);
    model().startCountdown(QStringLiteral("5"));
    fireTimer(&w->countdown.Timerorv);
    fireTimer(&w->countdown.Timerorv);
    model().startCountdown(QStringLiteral("2"));
    EXPECT_EQ(w->cd.txtorv->text(), "2");
    fireTimer(&w->countdown.Timerorv);
    EXPECT_EQ(w->cd.txtorv->text(), "1.666");
    for (int tick = 2; tick <= 5; ++tick) fireTimer(&w->countdown.Timerorv);
    EXPECT_TRUE(Forms::isLoaded<f1208spk>());
    fireTimer(&w->countdown.Timerorv);
    processEvents();
    EXPECT_FALSE(Forms::isLoaded<f1208spk>());

    // Off and On from the menu: white, then yellow and running.
    f1208spk* again = open(QStringLiteral("T"), QStringLiteral("Good"));
    EXPECT_FALSE(again->countdown.Timerorv.isActive());
    trigger(again->cd.mnucdown[1]);
    EXPECT_TRUE(again->countdown.Timerorv.isActive());
    EXPECT_EQ(backColor(again->cd.txtorv), colorValue(QColor(0xFF, 0xFF, 0x00)));
    trigger(again->cd.mnucdown[2]);
    EXPECT_FALSE(again->countdown.Timerorv.isActive());
    EXPECT_EQ(backColor(again->cd.txtorv), 0xFFFFFF);
}

TEST_F(ReaderForm, MinutesThatAreNoNumberCloseTheReaderOnce) {
    open(QStringLiteral("T"), QStringLiteral("Good"));
    model().startCountdown(QStringLiteral("abc"));
    fireTimer(&Forms::find<f1208spk>()->countdown.Timerorv);
    processEvents();
    EXPECT_TRUE(dialogs->messages().isEmpty());
    EXPECT_TRUE(popup->shown.contains("READER:Duration is Nil"));
    EXPECT_FALSE(Forms::isLoaded<f1208spk>());
    // Stopping a period leaves a closed READER closed.
    model().stopCountdown();
    EXPECT_FALSE(Forms::isLoaded<f1208spk>());
}

TEST_F(ReaderForm, TypingLimitsWarnAndNeverRefuse) {
    f1208spk* w = open(QStringLiteral("T"), QString());
    w->txtmat->setFocus();
    QTest::keyClick(w->txtmat, Qt::Key_A);  // the first key into an empty box only resets the counts
    EXPECT_EQ(w->txtchrno, (std::array<int, 2>{0, 0}));
    QTest::keyClicks(w->txtmat, QStringLiteral("bc"));
    EXPECT_EQ(w->txtchrno[1], 2);
    for (int i = 0; i < 24; ++i) QTest::keyClick(w->txtmat, Qt::Key_Return);
    EXPECT_EQ(w->txtchrno, (std::array<int, 2>{24, 0}));
    popup->shown.clear();
    QTest::keyClick(w->txtmat, Qt::Key_Z);
    EXPECT_EQ(popup->shown, QStringList{"24 Lines Completed"});
    EXPECT_TRUE(w->txtmat->toPlainText().endsWith(u'z'));

    model().setText(QString(3000, u'x'));
    w->txtchrno[0] = 3;
    popup->shown.clear();
    QTest::keyClick(w->txtmat, Qt::Key_Y);
    EXPECT_EQ(popup->shown, QStringList{"Total Letters > 2400"});
    EXPECT_EQ(w->txtmat->toPlainText().size(), 3001);
}

TEST_F(ReaderForm, TheFormatDialogChangesTitleOrTextForTheReadersLife) {
    f1208spk* w = open(QStringLiteral("T"), QStringLiteral("Good"));
    const std::optional<FormatTarget> target = context->forms().format(f1208spk::kFormNo);
    ASSERT_TRUE(target && target->apply);
    EXPECT_FALSE(target->store);

    FormatRecord r;
    int16_t title = 1, text = 2, style = 1, size = 2, border = 4, bold = 1;
    target->apply(title, style, bold, r);
    EXPECT_TRUE(w->txttitle->font().bold() == false);  // designed bold, so the first Bold clears it
    EXPECT_EQ(r.Bold, 0);
    target->apply(title, style, bold, r);
    EXPECT_EQ(r.Bold, -1);

    const double titleSize = w->txttitle->font().pointSizeF();
    r.FontSize = 18;
    target->apply(text, size, bold, r);
    EXPECT_EQ(w->txtmat->font().pointSizeF(), 18);
    EXPECT_EQ(w->txttitle->font().pointSizeF(), titleSize);

    const QFont before = w->txtmat->font();
    target->apply(text, border, bold, r);
    EXPECT_EQ(w->txtmat->font(), before);

    r.FontName = QStringLiteral("  Courier  ");
    int16_t name = 0;
    target->apply(text, name, bold, r);
    EXPECT_EQ(w->txtmat->font().family(), "Courier");

    // A new READER has its designed looks again.
    trigger(w->mnuback);
    processEvents();
    f1208spk* again = open(QStringLiteral("T"), QStringLiteral("Good"));
    EXPECT_EQ(again->txtmat->font().pointSizeF(), 12);
    EXPECT_EQ(again->txtmat->font().family(), "Times New Roman");
}

TEST_F(ReaderForm, TimedTeachingsHeightsCentringAndMinutesReachTheBoxes) {
    f1208spk* w = open(QStringLiteral("Lesson 1"), QStringLiteral("Q.3 : Why?"));
    const int top = w->txttitle->y();
    const QRect ownTitle = w->txttitle->geometry(), ownText = w->txtmat->geometry();
    constexpr double u = 115.0 / 15.0;  // the height unit in pixels on the test screen
    // A question with its answer: 12, 24 and 39 height units, one unit apart.
    model().setAnswer(QStringLiteral("A.3 : Because."), true);
    model().setLayout({12, 24, 39, false});
    EXPECT_EQ(w->txttitle->y(), top);
    EXPECT_NEAR(w->txttitle->height(), 12 * u, 1);
    EXPECT_NEAR(w->txtmat->y(), top + 13 * u, 1);
    EXPECT_NEAR(w->txtmat->height(), 24 * u, 1);
    EXPECT_NEAR(w->txtans->y(), top + 38 * u, 1);
    EXPECT_NEAR(w->txtans->height(), 39 * u, 1);
    EXPECT_EQ(w->txtans->x(), w->txtmat->x());
    EXPECT_EQ(w->txtans->width(), w->txtmat->width());
    EXPECT_TRUE(w->txtans->isVisibleTo(w));
    EXPECT_EQ(w->txtmat->document()->defaultTextOption().alignment(), Qt::AlignLeft);
    // A notice: centred, and its minutes shown without starting the count-down.
    model().setLayout({12, 50, 0, true});
    model().setCountdownMinutes(QStringLiteral("2"));
    EXPECT_NEAR(w->txtmat->height(), 50 * u, 1);
    EXPECT_EQ(w->txttitle->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(w->txtmat->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(w->cd.txtorv->text(), "2");
    EXPECT_FALSE(w->countdown.Timerorv.isActive());
    // Switched on from the menu, the count-down counts the minutes shown.
    trigger(w->cd.mnucdown[1]);
    fireTimer(&w->countdown.Timerorv);
    EXPECT_EQ(w->cd.txtorv->text(), "1.666");
    trigger(w->cd.mnucdown[2]);

    // Another opener's text after it: the READER's own boxes, look and five minutes.
    open(QStringLiteral("Lesson 2"), QStringLiteral("Good"));
    EXPECT_EQ(w->txttitle->geometry(), ownTitle);
    EXPECT_EQ(w->txtmat->geometry(), ownText);
    EXPECT_EQ(w->txtmat->document()->defaultTextOption().alignment(), Qt::AlignLeft);
    EXPECT_FALSE(w->txtans->isVisibleTo(w));
    EXPECT_EQ(w->cd.txtorv->text(), "5");
    trigger(w->cd.mnucdown[1]);
    fireTimer(&w->countdown.Timerorv);
    EXPECT_EQ(w->cd.txtorv->text(), "4.666");
}
