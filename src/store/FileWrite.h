// FileWrite: the one way the program writes a file: whole or not at all, and a failed write said.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QTemporaryFile;

// The bytes go to a temporary file beside the target; the write, the flush and
// the sync to the disk are each checked (buffered bytes meet a full disk only at
// the flush, and some file systems report it only at the sync), and only then is
// the temporary file renamed to the target, in one step. A failure leaves the
// target as it was and removes the temporary file. Every reason is the cause in
// words for the user ("No space left on device"); the caller names the file.
class FileWrite
{
public:
    enum class Target {
        Replace, // an existing file is replaced, keeping its permissions
        New,     // an existing file is never touched: the commit fails
    };

    // The whole content of a file, or why it could not be read whole.
    struct Content {
        QByteArray bytes;
        QString problem; // empty when read
    };

    // Writes the bytes to the temporary file; problem() says whether that worked.
    FileWrite(const QString &path, Target target, const QByteArray &bytes);
    ~FileWrite(); // removes the temporary file unless committed

    const QString &problem() const { return m_problem; }

    // The temporary file's path, for changes made to it before the commit (a
    // new company file is filled there); empty when none could be named.
    QString temporaryPath();

    // Renames the temporary file to the target. The reason of a failure (the
    // write's problem() included); empty when the file is in place.
    QString commit();

    // Both steps at once: the reason of a failure, empty when written.
    static QString save(const QString &path, Target target, const QByteArray &bytes);

    // A new file at `target` with the bytes of `source`; a source that cannot be
    // read whole writes nothing.
    static QString copy(const QString &source, const QString &target);

    static Content read(const QString &path);

    // Removes from the folder the temporary files that a write stopped midway
    // (the program killed, the machine off) left behind, with the journals
    // that SQLite kept beside them.
    static void removeLeftovers(const QString &folder);

private:
    QString m_path;
    Target m_target;
    std::unique_ptr<QTemporaryFile> m_file;
    QString m_problem;
};
