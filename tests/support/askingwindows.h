#pragma once
// The windows whose own close can keep them open (their work asked about, the question
// cancelled), taken from the sources: every class whose closeEvent ignores the close, but the one
// that closes every window. A window added later is found without a list kept by hand.
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace asking {
// Every header's class heads ("class X : public A, public B {"), by class name.
inline QMap<QString, QString> classHeads(const QString& root) {
    QMap<QString, QString> heads;
    static const QRegularExpression head(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:([^;{]*)\{)"));
    QDirIterator it(root, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = head.globalMatch(text); m.hasNext();) {
            const auto one = m.next();
            heads.insert(one.captured(1), one.captured(2));
        }
    }
    return heads;
}

// Whether the class, or a class it derives from, is a plat::AsksBeforeLeaving.
inline bool asksBeforeLeaving(const QMap<QString, QString>& heads, const QString& cls, int depth = 0) {
    const QString bases = heads.value(cls);
    if (bases.contains(QStringLiteral("AsksBeforeLeaving"))) return true;
    if (depth > 8) return false;
    static const QRegularExpression base(QStringLiteral(R"((?:public|protected|private)\s+([\w:]+))"));
    for (auto m = base.globalMatch(bases); m.hasNext();) {
        const QString name = m.next().captured(1).section(QStringLiteral("::"), -1);
        if (name != cls && asksBeforeLeaving(heads, name, depth + 1)) return true;
    }
    return false;
}

// The classes whose closeEvent can ignore the close, sorted.
inline QStringList closesThatAsk(const QString& root) {
    static const QRegularExpression close(QStringLiteral(R"(\n\w[^\n]*\b(\w+)::closeEvent\(QCloseEvent\*\s*\w+\)\s*\{(.*?)\n\})"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList refusing;
    QDirIterator it(root, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        for (auto m = close.globalMatch(text); m.hasNext();) {
            const auto one = m.next();
            const QString cls = one.captured(1), body = one.captured(2);
            // The window that closes every window is the one that asks the others.
            if (!body.contains(QStringLiteral("ignore()")) || body.contains(QStringLiteral("unloadAll"))) continue;
            refusing << cls;
        }
    }
    refusing.sort();
    refusing.removeDuplicates();
    return refusing;
}
} // namespace asking
