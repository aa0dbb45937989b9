#pragma once
// Letter files made of words for the dictionary tests.
#include "dictionary/dictrecords.h"
#include "fixture.h"

#include <QList>

inline const QString kLetterFolder = QStringLiteral("C:\\quenbar\\dba\\dic\\tdic");

inline QString letterFile(QChar c) { return kLetterFolder + u'\\' + c + QStringLiteral("words.dat"); }

// A stored word: headword, its first two meanings and its four media names.
inline DictWordRecord storedWord(const QString& headword, const QStringList& media = {}, const QString& meaning1 = {},
                                 const QString& meaning2 = {}) {
    DictWordRecord r;
    r.row(1) = headword;
    r.row(4) = meaning1;
    r.row(5) = meaning2;
    for (int k = 0; k < media.size() && k < 4; ++k) r.row(21 + k) = media[k];
    r.SaveFlag = QStringLiteral("N");
    r.KeyRow = 1;
    return r;
}

// The words as records 1, 2, ... of a letter file, record 1 holding the count.
inline QByteArray letterFileBytes(QList<DictWordRecord> words) {
    QByteArray bytes;
    for (int i = 0; i < words.size(); ++i) {
        words[i].RecordNo = i + 1;
        words[i].WordCount = i == 0 ? int32_t(words.size()) : i + 1;
        bytes += words[i].encode();
    }
    return bytes;
}

class DictTest : public SuiteTest {
protected:
    void SetUp() override {
        SuiteTest::SetUp();
        makeDirs(kLetterFolder);
        makeDirs(QStringLiteral("C:\\quenbar\\dba\\fat"));  // the error report's folder
    }
    QByteArray writeWords(QChar letter, QList<DictWordRecord> words) {
        const QByteArray bytes = letterFileBytes(std::move(words));
        writeFile(letterFile(letter), bytes);
        return bytes;
    }
};
