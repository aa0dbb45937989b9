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
QImage DrawPronunciationPicture(int n);

struct PictureReport {
    QStringList made, problems;
};
// Needs a QGuiApplication (the symbols are drawn in a font).
PictureReport InstallPronunciationPictures();
