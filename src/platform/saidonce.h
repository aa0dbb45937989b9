#pragma once
// A window's opening reads the same file more than once (two lists of the same classes, say): a
// damage it finds is said once for the opening, not once for each read.
#include <QSet>
#include <QString>

namespace plat {
// While one is held, a message with OK alone whose text was said already under it is not said
// again (answered OK at once); a question is always asked. Held by Forms::get while a window is
// made and its load runs.
class SaidOnce {
public:
    // What was said under the holds made with it: a window keeps one for its opening, so that
    // what it says as it shows its work again and again (its day after each save) is said once
    // while it is open.
    class Kept {
        friend class SaidOnce;
        QSet<QString> said;
    };
    SaidOnce();
    explicit SaidOnce(Kept& kept);
    ~SaidOnce();
    SaidOnce(const SaidOnce&) = delete;
    SaidOnce& operator=(const SaidOnce&) = delete;
    // A way on offered for a file as it stands (its count set, its records counted anew): the
    // words name the file and its state. While one is held, true the first time, false once they
    // were offered under it, whatever the answer; true whenever none is held. The offer's own
    // question is still asked through the dialogs as every question is.
    static bool firstOffer(const QString& words);

private:
    Kept* m_kept = nullptr;
};
} // namespace plat
