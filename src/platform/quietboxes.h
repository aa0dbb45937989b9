#pragma once
// A timer's work (an auto-save, a period's tick) must never put a message box in front of a
// user who is typing: while a QuietBoxes lives, the boxes with only OK that the routines would
// show are kept instead, and tell() says the first of them once in the message pop-up, which
// takes no keys. A question still goes to the user, but for an offer to count a file's records
// anew (offerUnfinishedAddMend, OfferQuestionIndexMend): only said, it is asked where the user lists it.
#include "seams.h"

#include <QStringList>
#include <memory>

namespace plat {
class QuietBoxes {
public:
    QuietBoxes();
    ~QuietBoxes();
    QuietBoxes(const QuietBoxes&) = delete;
    QuietBoxes& operator=(const QuietBoxes&) = delete;
    // What would have been said, in order.
    QStringList said() const;
    // Keeps a text as the newest QuietBoxes of this thread would keep a box with OK alone,
    // without opening one (a lock may be held now); false when none lives.
    static bool keep(const QString& text);

private:
    std::shared_ptr<Dialogs> m_before;
    std::shared_ptr<class KeptBoxes> m_kept;
};

// Says a timer's kept messages in the pop-up once: the same message on the next tick is not
// said again, a new one is, and a tick with nothing to say makes the next message new again.
class ToldOnce {
public:
    void tell(const QStringList& said);

private:
    QString m_last;
};
} // namespace plat
