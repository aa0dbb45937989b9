// E-BOOKS form: the question editor. Shows a question of the chosen menu or prepares a new one,
// saves it, deletes it, and copies it between the boxes and the question files' records.
#include "f1205bks.h"

#include "books/booklists.h"
#include "books/bookmedia.h"
#include "books/questionfiles.h"
#include "lists/classtree.h"
#include "lists/itemtext.h"
#include "platform/drivepaths.h"
#include "platform/savequestion.h"
#include "platform/seams.h"
#include "platform/textcodec.h"
#include "platform/ui/focusback.h"
#include "platform/vbtext.h"
#include "suite/mcommod1.h"
#include "suite/mtrap.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <span>

using namespace plat;

namespace {
// Texts are kept with CR LF line ends in the files; the boxes show plain line feeds.
QString boxText(const QPlainTextEdit* t) { return rtrimBlanks(ReaderModel::withCrLf(t->toPlainText())); }
QString shownText(const QString& stored) {
    QString t = stored;
    return t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
// A fixed text as stored, without the zero bytes of a field never written.
QString storedText(const QString& field) {
    QString t = field;
    return t.remove(QChar(0));
}
// A box already showing the text is left alone: its cursor stays where the user may be typing.
// A line shows from its start, its stored blanks out of sight.
void showIn(QLineEdit* box, const QString& text) {
    if (box->text() == text) return;
    box->setText(text);
    box->setCursorPosition(0);
}
void showIn(QPlainTextEdit* box, const QString& text) {
    if (box->toPlainText() != text) box->setPlainText(text);
}

QByteArray slotBytes(const QList<bool>& ticks, int width) {
    QByteArray out(width, '\0');
    for (int i = 0; i < width && i < ticks.size(); ++i) out[i] = ticks[i] ? '\1' : '\0';
    return out;
}

QList<bool> slotTicks(const QByteArray& bytes) {
    QList<bool> out;
    for (char c : bytes) out << (c == 1);
    return out;
}

} // namespace

int16_t f1205bks::ShowQuestion(const QString& t) {
    const QScopedValueRollback<bool> showing(m_showing, true);
    const int16_t result = Trapped("1205:21", trap::silent(), [&]() -> int16_t {
        const QString choice = trimBlanks(t);
        m_model.txtpno = choice;
        SelectionRecord sel;
        GetBookSelection(sel, m_selection);
        uint8_t isNew = 0;
        int16_t number = 0;
        if (choice == u"New") {
            isNew = 1;
            txtdte->setText(txttoday->text());
            txtdte->setCursorPosition(0);
            int16_t back = 0;
            if (m_offerDeleted && ReuseDeletedQuestion(m_ctx.fileList(), sel, back) == 2) {
                m_model.txtpno = QString::number(back);
                listQuestionNos(back);
                chkasave->setChecked(false);
                isNew = 0;
                number = back;
            }
        } else {
            const std::optional<int16_t> n = toInt16(Val(choice));
            bool listed = false;
            for (const QString& e : numberBox().items())
                if (n && numberIn(e) == double(*n)) listed = true;
            if (!listed) {
                say(QStringLiteral("Enter Valid Number"));
                return 1;
            }
            number = *n;
            m_model.txtpno = QString::number(number);
        }
        QuestionIndexRecord r;
        r.QNo = number;
        int16_t kind = 0;
        m_shownQuestion = {};
        if (LoadQuestionRecord(m_ctx.fileList(), m_ctx.fileAidTable(), sel, r, isNew, *this, &m_shownQuestion) == 0) {
            m_model.txtpno = QString::number(r.QNo);
            kind = int16_t(Val(rightStr(cmbmenu->currentText(), 2)));
        } else if (isNew == 1 || !m_shownQuestion.index.isShown()) {
            // No number a new question could take (a damaged index, said), or the question not
            // found, its text file missing or no file at its place (said): none is shown, and
            // nothing of the question shown before stays to be taken for this one.
            QuestionRecordToForm(QuestionIndexRecord{}, QuestionTextRecord{});
            for (QLineEdit* label : {txt1[1], txt1[2]}) label->clear();
            showMediaBox(false);
            return 1;
        } else {
            // Its text file is damaged (said): the index's fields and empty texts, never the
            // previous question's texts left on show for a Save to write as this one. The
            // heading is the menu's title, as a new question's: it is the menu's, not the file's.
            QuestionTextRecord none;
            none.QNo = number;
            none.Heading = menuTitle();
            QuestionRecordToForm(r, none);
            m_model.txtpno = QString::number(number);
        }
        QString name = trimField(r.MediaFile);
        uint8_t isMedia = 0;
        ClipPlaceholder(kind, isNew, isMedia, name);
        int16_t step = 0;
        if (isMedia == 1) {
            txt3[3]->setPlainText(trimBlanks(name));
            QString cls = cmbclass->currentText(), sub = cmbsub->currentText(), les = cmbuno->currentText(), folder;
            step = MediaFolderPath(m_ctx.fileList(), kind, cls, sub, les, folder);
            m_model.mediaFolder = trimBlanks(folder);
            txt3[3]->setToolTip(m_model.mediaFolder);
        }
        showMediaBox(isMedia == 1);
        if (step == 0 && isNew == 1) {
            const QString n = QString::number(r.QNo);
            txt1[0]->setText(QStringLiteral("NotStudied"));
            txt2[0]->setText(QStringLiteral("Q.") + n + QStringLiteral(" NotStudied"));
            txt2[0]->setCursorPosition(0);
            txt3[0]->setPlainText(menuTitle());
            txt1[1]->setText(QStringLiteral("Q.") + n);
            txt3[1]->setPlainText(QStringLiteral("Question..."));
            txt1[2]->setText(QStringLiteral("A.") + n);
            txt3[2]->setPlainText(QStringLiteral("Answer..."));
        }
        return 0;
    });
    markShown();
    return result;
}

QString f1205bks::menuTitle() const {
    QString title = cmbmenu->currentText();
    DropLastTwo(title);
    return trimBlanks(title);
}

int16_t f1205bks::QuestionFormToRecord(QuestionIndexRecord& r, QuestionTextRecord& x) {
    return Trapped("1205:22", trap::message(QStringLiteral("Starting")), [&]() -> int16_t {
        if (refuseUnsavableTexts()) return 1;
        const QString heading = boxText(txt3[0]), question = boxText(txt3[1]), answer = boxText(txt3[2]);
        r.TextBookPage = leftStr(txttpno->text(), QuestionIndexRecord::wTextBookPage);
        r.ImpMark = chk1[5]->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
        r.TimedTeachingMark = chk1[0]->isChecked() ? 1 : 0;
        r.PaperMark = chk1[1]->isChecked() ? 1 : 0;
        r.WeeklySlots = slotBytes(testSlots(TestSlots::Weekly), QuestionIndexRecord::wWeeklySlots);
        r.ExamSlots = slotBytes(testSlots(TestSlots::Exam), QuestionIndexRecord::wExamSlots);
        r.MonthlySlots = slotBytes(testSlots(TestSlots::Monthly), QuestionIndexRecord::wMonthlySlots);
        r.QNoCopy1 = r.QNo;
        r.QNoCopy2 = r.QNo;
        r.Status = leftStr(txt1[0]->text(), QuestionIndexRecord::wStatus);
        r.MediaFile = leftStr(txt3[3]->toPlainText(), QuestionIndexRecord::wMediaFile);
        const int32_t lengths[] = {int32_t(toAnsi(heading).size()), int32_t(toAnsi(question).size()),
                                   int32_t(toAnsi(answer).size())};
        r.HeadingLen = lengths[0];
        r.QuestionLen = lengths[1];
        r.AnswerLen = lengths[2];
        r.TotalLen = r.HeadingLen + r.QuestionLen + r.AnswerLen + QuestionTextRecord::kOverhead;
        r.InUse = 1;
        r.ListIndex = int16_t(m_model.listIndex);
        r.CreatedAt = leftStr(txtdte->text(), QuestionIndexRecord::wCreatedAt);
        x.TextMarker = QuestionTextRecord::kMarker;
        x.QNo = r.QNo;
        x.Heading = heading;
        x.Question = question;
        x.Answer = answer;
        return 0;
    });
}

int16_t f1205bks::QuestionRecordToForm(const QuestionIndexRecord& r, const QuestionTextRecord& x) {
    return Trapped("1205:23", trap::message(QStringLiteral("QuestionNotPopulating")), [&]() -> int16_t {
        chk1[0]->setChecked(r.TimedTeachingMark == 1);
        chk1[1]->setChecked(r.PaperMark == 1);
        chk1[5]->setChecked(Val(trimField(r.ImpMark)) == 1);
        const struct {
            TestSlots which;
            const QByteArray& bytes;
            int box;
        } lists[] = {{TestSlots::Weekly, r.WeeklySlots, 2},
                     {TestSlots::Monthly, r.MonthlySlots, 3},
                     {TestSlots::Exam, r.ExamSlots, 4}};
        for (const auto& l : lists) {
            const QList<bool> ticks = slotTicks(l.bytes);
            m_selection.setTestSlots(l.which, ticks);
            chk1[size_t(l.box)]->setChecked(ticks.contains(true));
        }
        m_model.txtpno = cmbpno->currentText();
        showIn(txt3[3], storedText(r.MediaFile));
        m_model.listIndex = r.ListIndex;
        showIn(txt1[0], storedText(r.Status));
        showIn(txt1[1], QStringLiteral("Q.%1").arg(x.QNo));
        showIn(txt1[2], QStringLiteral("A.%1").arg(x.QNo));
        showIn(txtdte, storedText(r.CreatedAt));
        showIn(txttpno, storedText(r.TextBookPage));
        showIn(txt2[0], storedText(r.CodeText));
        showIn(txt3[0], shownText(rtrimBlanks(x.Heading)));
        showIn(txt3[1], shownText(rtrimBlanks(x.Question)));
        showIn(txt3[2], shownText(rtrimBlanks(x.Answer)));
        return 0;
    });
}

void f1205bks::mnusave_Click() { saveOnShow(); }

bool f1205bks::saveOnShow(bool asked, AutoSaveTry* tried) {
    // The first reason the timer's try saved nothing is the one its note gives.
    const auto waits = [tried](AutoSaveTry::Result why, const QString& note) {
        if (tried && !tried->waiting()) *tried = AutoSaveTry::waits(why, note);
    };
    const auto failedFor = [](const QString& why) {
        return why.contains(QStringLiteral("in use by another copy")) ? AutoSaveTry::Result::InUse : AutoSaveTry::Result::Failed;
    };
    // In the book chain the boxes hold a page, not a question: nothing is saved over it.
    if (m_model.bookMode) return false;
    SelectionRecord sel;
    if (GetBookSelection(sel, m_selection) != 0) return false;
    // Refused before any file is touched.
    if (refuseUnsavableTexts()) return false;
    if (m_model.titleSaveNeeded) {
        QString theirs;
        const auto writeTitle = [&](bool overAnother) {
            return SaveLessonTitle(sel.Class, sel.Subject, sel.Lesson, txtsol[0]->text(), m_storedTitle, overAnother, &theirs);
        };
        const QString what = QStringLiteral("The lesson title");
        const ShownSave title = asked ? saveOverAnother(what, writeTitle, [&] {
            m_storedTitle = theirs;
            txtsol[0]->setText(theirs);
            m_model.titleSaveNeeded = false;
        })
                                      : writeTitle(false);
        // Cancel goes back to the edits: nothing more is written.
        if (title == ShownSave::Cancelled) return false;
        if (title == ShownSave::ChangedByAnother) {
            say(what + QStringLiteral(" was saved by another copy of the suite since it was shown; Auto Save waits: choose Save to decide."));
            waits(AutoSaveTry::Result::ChangedByAnother,
                  QStringLiteral("Auto Save waits: the lesson title was saved by another copy; choose Save to decide."));
        }
        if (title == ShownSave::Failed) waits(AutoSaveTry::Result::Failed, {});  // its cause is what it said
        // The mark stays while the title could not be written, so a later save tries again.
        if (title == ShownSave::Saved) {
            m_storedTitle = rtrimBlanks(txtsol[0]->text());
            m_model.titleSaveNeeded = false;
        }
    }
    const bool titleWritten = !m_model.titleSaveNeeded;
    QString t = leftStr(trimBlanks(cmbpno->currentText()), 5);
    // No question chosen: the lesson title was all there was to write, and now what is on show
    // is what the files hold.
    if (t.isEmpty()) {
        if (titleWritten) markShown();
        return titleWritten;
    }
    // The timer writes only what changed since the question was shown or saved: an unchanged
    // question is never rewritten (nor a new one never typed into made), and one another copy
    // saved meanwhile is taken quietly.
    if (!asked && !questionEdited()) {
        if (t != u"New") takeTheirsIfSaved(tried);
        return titleWritten;
    }
    m_model.txtpno = t;
    uint8_t isNew = 0;
    if (t == u"New") {
        isNew = 1;
        t = QStringLiteral("0");
    }
    // A number the question list does not show is no question of this menu.
    const std::optional<int16_t> n = toInt16(Val(t));
    if (!n) return false;
    int16_t number = *n;
    FileInfo fi;
    QString why;
    // A damaged text file is the user's to decide: their own Save keeps it beside the new text.
    DamagedTextFile damaged;
    damaged.keep = asked;
    // Part by part: what another copy changed in parts left as shown is kept (and shown once
    // saved), and only a part both changed is asked about, by its name.
    ComparedParts parts;
    const auto writeMine = [&](bool overAnother) {
        return SaveQuestionRecord(sel, fi, number, isNew, *this, &m_shownQuestion, overAnother, &why, &damaged, &parts);
    };
    const auto writeParts = [&](const QList<BothChanged>& chosen, QList<BothChanged>& found) {
        parts.chosen = chosen;
        const ShownSave s = writeMine(false);
        found = parts.found;
        return s;
    };
    const QString what = QStringLiteral("Question %1").arg(number);
    // The timer never asks: Auto Save waits for the user's own Save.
    ShownSave saved = asked ? saveEntriesOverAnother(writeParts, [&] { cmbpno_Click(); }) : writeMine(false);
    // Deleted by another copy meanwhile: the question as a whole.
    if (asked && saved == ShownSave::ChangedByAnother) saved = saveOverAnother(what, writeMine, [&] { cmbpno_Click(); });
    // Saved with parts only the other copy changed: the question as written is on show.
    if (saved == ShownSave::Saved && parts.theirsTaken)
        QuestionRecordToForm(QuestionIndexRecord::decode(m_shownQuestion.index.bytes), QuestionTextRecord::decode(m_shownQuestion.text));
    if (saved == ShownSave::ChangedByAnother) {
        say(what + QStringLiteral(" was saved by another copy of the suite since it was shown; Auto Save waits: choose Save to decide."));
        waits(AutoSaveTry::Result::ChangedByAnother,
              QStringLiteral("Auto Save waits: %1 was saved by another copy; choose Save to decide.").arg(what));
        return false;
    }
    if (saved == ShownSave::TheirsShown) {
        m_autoSave->clearNote();  // theirs is on show: nothing waits
        return titleWritten;
    }
    if (saved == ShownSave::Failed && !damaged.keep && !damaged.damage.isEmpty()) {
        say(QStringLiteral("%1: Auto Save leaves it; choose Save to write %2 and keep the damaged file beside it.")
                .arg(damaged.damage, what));
        waits(AutoSaveTry::Result::Failed,
              QStringLiteral("Auto Save waits: the text file of %1 is damaged; choose Save to decide.").arg(what));
        return false;
    }
    // A failed save keeps the edits on show, marked as unsaved, and says why (Auto Save's quietly).
    if (saved != ShownSave::Saved) {
        if (!why.isEmpty()) say(QStringLiteral("Question Not Saved: ") + why);
        // Short where the files are in use (the next tick tries again); a write's own cause whole.
        if (failedFor(why) == AutoSaveTry::Result::InUse)
            waits(AutoSaveTry::Result::InUse,
                  QStringLiteral("Auto Save waits: the question's files are in use by another copy of the suite; it tries again."));
        else
            waits(AutoSaveTry::Result::Failed, why.isEmpty() ? QString() : QStringLiteral("Auto Save waits: %1 Not Saved: %2").arg(what, why));
        return false;
    }
    if (tried && !tried->waiting()) *tried = AutoSaveTry::saved();
    if (asked && titleWritten) m_autoSave->clearNote();
    if (auto& popup = services().popup) popup->show(QStringLiteral("     Saved "));
    if (!damaged.keptAs.isEmpty())
        say(QStringLiteral("%1.\r\n%2 is saved; the damaged file is kept as %3.").arg(damaged.damage, what, damaged.keptAs));
    if (isNew == 1) {
        listQuestionNos(number);
        cmbpno_Click();
        // The page code is shown once the saved question is on show; the record keeps its own.
        QString code;
        if (MakeBookPageCode(m_selection, number, code) == 0) {
            txt2[0]->setText(code);
            txt2[0]->setCursorPosition(0);
        }
    }
    markShown();
    return titleWritten;
}

std::vector<f1205bks::TextRefusal> f1205bks::unsavableTexts() const {
    std::vector<TextRefusal> out;
    const std::pair<QString, QString> stored[] = {{QStringLiteral("The menu title"), boxText(txt3[0])},
                                                  {QStringLiteral("The question"), boxText(txt3[1])},
                                                  {QStringLiteral("The answer"), boxText(txt3[2])},
                                                  {QStringLiteral("The status"), txt1[0]->text()},
                                                  {QStringLiteral("The media file name"), txt3[3]->toPlainText()},
                                                  {QStringLiteral("The text book page"), txttpno->text()}};
    for (const auto& [where, text] : stored) {
        const QString c = firstUnstorable(text);
        if (c.isEmpty()) continue;
        out.push_back({where, UnstorableTextMessage(where, text),
                       QStringLiteral("%1: \"%2\" (U+%3) can't be stored; Auto Save waits.")
                           .arg(where, c, QString::number(c.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0'))});
    }
    // The media name is opened later as a file of its folder: refused here as on opening.
    const QString media = trimBlanks(txt3[3]->toPlainText());
    if (!media.isEmpty() && !isSafeName(media))
        out.push_back({QStringLiteral("The media file name"), unsafeNameMessage(media),
                       QStringLiteral("The media file name is no file name; Auto Save waits.")});
    // Each text's length stands in 16 bits in the question's text file.
    constexpr qsizetype kLongest = 0xFFFF;
    for (const auto& [where, text] : std::span(stored).first(3)) {
        const qsizetype length = toAnsi(text).size();
        if (length <= kLongest) continue;
        out.push_back({where,
                       QStringLiteral("%1 is %2 characters long; the longest that can be saved is %3 characters (a "
                                      "line break counts as two). Shorten it and save again. Nothing was saved.")
                           .arg(where)
                           .arg(length)
                           .arg(kLongest),
                       QStringLiteral("%1 is over %2 characters; Auto Save waits.").arg(where).arg(kLongest)});
    }
    return out;
}

void f1205bks::listQuestionNos(int16_t chosen) {
    // A menu chosen lists its numbers in use in order, then "New", and its first entry shows;
    // a number saved or taken back since then goes after them all, and is chosen.
    if (chosen == 0) {
        numberBox().clear();
        listLevel(5, m_ctx.fileList());
        cmbpno->setCurrentIndex(0);
        return;
    }
    const QString number = QString::number(chosen);
    if (cmbpno->findText(number) < 0) numberBox().addItem(number);
    cmbpno->setCurrentIndex(cmbpno->findText(number));
}

bool f1205bks::refuseUnsavableTexts() const {
    const std::vector<TextRefusal> refused = unsavableTexts();
    if (refused.empty()) return false;
    // The keys go to the box refused, to mend it.
    const std::pair<QString, QWidget*> boxes[] = {{QStringLiteral("The menu title"), txt3[0]}, {QStringLiteral("The question"), txt3[1]},
                                                  {QStringLiteral("The answer"), txt3[2]},     {QStringLiteral("The status"), txt1[0]},
                                                  {QStringLiteral("The media file name"), txt3[3]}, {QStringLiteral("The text book page"), txttpno}};
    QWidget* box = nullptr;
    for (const auto& [where, control] : boxes)
        if (where == refused.front().box) box = control;
    if (box) sayAbout(box, refused.front().message);
    else say(refused.front().message);
    return true;
}

void f1205bks::chkdel_Click() {
    chkasave->setChecked(false);
    if (!chkdel->isChecked()) return;
    chkdel->setChecked(false);
    Trapped("1205:24", trap::box(QStringLiteral("Error...")), [&]() -> int16_t {
        const std::optional<int16_t> n = toInt16(Val(cmbpno->currentText()));
        if (!n || *n == 0) return 0;
        if (!askYesNo(QStringLiteral("Do You want to Delete : Q No. %1?").arg(*n))) return 0;
        SelectionRecord sel;
        GetBookSelection(sel, m_selection);
        const int16_t deleted = DeleteMenuQuestion(m_ctx.fileList(), sel, *n);
        if (deleted != 2 && deleted != 3) return 0;
        // Gone already: the number goes from the box all the same, and the user hears why.
        if (deleted == 3) say(QStringLiteral("Q No. %1 was deleted already, by another copy of the suite: nothing was changed").arg(*n));
        const QStringList entries = numberBox().items();
        for (int i = 0; i < entries.size(); ++i) {
            if (numberIn(entries[i]) == double(*n)) {
                numberBox().removeItem(i);
                break;
            }
        }
        // The first question left shows; with none left, a new one, without offering back the
        // question just deleted or asking for a number 1 that may be gone ("Enter Valid Number").
        const QStringList left = numberBox().items();
        qsizetype show = 0;
        while (show < left.size() && !isNumeric(trimBlanks(left[show]))) ++show;
        const QScopedValueRollback<bool> noOffer(m_offerDeleted, show < left.size());
        if (show == left.size()) show = left.indexOf(QStringLiteral("New"));
        if (show >= 0) {
            cmbpno->setCurrentIndex(int(show));
            cmbpno_Click();
        }
        return 0;
    });
}

void f1205bks::showMediaBox(bool media) {
    m_mediaBox = media;
    placeMediaBox();
}

void f1205bks::placeMediaBox() {
    // A media question's file name stands where its answer would.
    txt3[2]->setVisible(!m_mediaBox);
    txt3[3]->setVisible(m_mediaBox);
    if (m_mediaBox) txt3[3]->setGeometry(txt3[2]->geometry());
}

QString f1205bks::questionState() const {
    QStringList s;
    for (size_t i = 0; i <= 3; ++i) s << txt3[i]->toPlainText();
    s << txt1[0]->text() << txttpno->text();
    for (size_t i : {0, 1, 5}) s << (chk1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    for (TestSlots w : {TestSlots::Weekly, TestSlots::Monthly, TestSlots::Exam}) s << SlotBoxItems(testSlots(w)).join(QString());
    return s.join(QChar(0x1f));
}

QString f1205bks::editState() const { return questionState() + QChar(0x1f) + txtsol[0]->text(); }

bool f1205bks::questionEdited() const { return !m_model.bookMode && questionState() != m_shownQuestionState; }

void f1205bks::takeTheirsIfSaved(AutoSaveTry* tried) {
    SelectionRecord sel;
    if (GetBookSelection(sel, m_selection) != 0) return;
    // A lesson title still to be written holds the question on show until it is.
    if (m_model.titleSaveNeeded) return;
    const QuestionOnFile found = CompareShownQuestion(sel, m_shownQuestion);
    switch (found.now) {
    case QuestionOnFile::Now::SavedByAnother:
        // Nothing typed here is lost: the question on show is as it was shown.
        ShowQuestion(trimBlanks(cmbpno->currentText()));
        break;
    case QuestionOnFile::Now::Damaged:
        say(found.damage + QStringLiteral(": Auto Save leaves it; choose Save to write %1 and keep the damaged file beside it.")
                               .arg(QStringLiteral("Question %1").arg(m_shownQuestion.index.recordNo)));
        if (tried && !tried->waiting())
            *tried = AutoSaveTry::waits(AutoSaveTry::Result::Failed,
                                        QStringLiteral("Auto Save waits: the text file of Question %1 is damaged; choose Save to decide.")
                                            .arg(m_shownQuestion.index.recordNo));
        break;
    case QuestionOnFile::Now::AsShown:
    case QuestionOnFile::Now::Unknown: break;
    }
}

void f1205bks::markShown() {
    m_shownState = editState();
    m_shownQuestionState = questionState();
    m_autoSaveRefused.clear();
    m_model.saveNeeded = false;
    rememberChoices();
}

void f1205bks::rememberChoices() {
    const QComboBox* boxes[] = {cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno};
    for (size_t i = 0; i < m_choices.size(); ++i) m_choices[i] = boxes[i]->currentText();
}

bool f1205bks::unsavedEdits() {
    if (m_model.bookMode) return false;
    followEdits();
    return m_model.saveNeeded;
}

bool f1205bks::leaveQuestion() {
    if (!unsavedEdits()) return true;
    switch (askSave(QStringLiteral("Do You Want To Save?"))) {
    case SaveChoice::Save:
        if (!saveOnShow()) return false;
        markShown();
        return true;
    case SaveChoice::Discard:
        // Dropped: not asked about again on the way out.
        markShown();
        return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

bool f1205bks::leaveQuestionFor(QComboBox* box) {
    if (!unsavedEdits()) return true;
    const QComboBox* boxes[] = {cmbclass, cmbsub, cmbuno, cmbmenu, cmbpno};
    const auto at = size_t(std::find(std::begin(boxes), std::end(boxes), box) - std::begin(boxes));
    const QString chosen = box->currentText();
    // The edits belong to the choice as it was: a save writes there, and Cancel leaves it showing.
    box->setCurrentIndex(box->findText(m_choices.at(at)));
    if (!leaveQuestion()) return false;
    box->setCurrentIndex(box->findText(chosen));
    return true;
}

void f1205bks::followEdits() {
    if (m_showing || m_model.bookMode) return;
    m_model.saveNeeded = editState() != m_shownState;
}
