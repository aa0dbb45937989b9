#pragma once
// The pictures of the phonetic symbols that the pronunciation row shows, "p01.jpg" to
// "p67.jpg" in c:\quenbar\dba\dic\pdic\pron; "p58" is the blank. Installed data: the first-run
// step draws those that are missing and never replaces one.
#include <QImage>
#include <QString>
#include <QStringList>

inline constexpr int kPronunciationPictures = 67;
// The symbol of picture n (1 to 67); empty for the blank.
QString PronunciationSymbol(int n);
// The symbol as a screen reader should say it: a lone combining mark by its name.
QString PronunciationSpokenSymbol(int n);
// What a word's pronunciation slot holding this picture code ("p04", "0" for none) reads as:
// its symbol, "empty" for the blank, else the code as stored.
QString PronunciationSlotText(const QString& code);
QImage DrawPronunciationPicture(int n);

struct PictureReport {
    QStringList made, problems;
};
// Needs a QGuiApplication (the symbols are drawn in a font).
PictureReport InstallPronunciationPictures();
