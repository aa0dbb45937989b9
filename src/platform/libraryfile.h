#pragma once
// The one gate before a library opens a file by its name (a picture reader, the media player,
// the PDF reader, the document and table readers, a printer writing a file). Such a library
// would wait for ever on a pipe, read a folder as it can, or follow a link out of the drive, and
// its own words would name none of them: the place is looked at here first, and a library is
// given a path only when a regular file stands there. scripts/check-library-loads.py fails on a
// load in src/ that is handed any other path.
#include <QString>

namespace plat {
class LibraryFile {
public:
    // Looks at the place of a Windows path now (as the file look-ups, without regard to case).
    explicit LibraryFile(const QString& windowsPath);

    enum class Place { File, Missing, Refused };
    Place place() const { return m_place; }
    bool isFile() const { return m_place == Place::File; }
    // Nothing at all stands there (a link to nothing is nothing).
    bool missing() const { return m_place == Place::Missing; }
    // What stands there instead of a file, with the path as the user knows it (placeRefusal's
    // words: "A pipe stands at ...", "A folder stands at ...", "The path leads outside its drive:
    // ..."); empty for a file or nothing.
    QString refusal() const { return m_refusal; }
    QString windowsPath() const { return m_windowsPath; }
    // The host path a library may open: empty unless a regular file stands there.
    QString libraryPath() const { return m_place == Place::File ? m_host : QString(); }

private:
    Place m_place = Place::Missing;
    QString m_windowsPath, m_host, m_refusal;
};
} // namespace plat
