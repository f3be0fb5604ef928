// Fixtures of the tests that damage files on purpose: a short wait for locks,
// read-only files and folders that bind even the root user, a disk that is
// full, a save killed midway, a watch on the places the program must never
// write, and the bytes of company files.
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <chrono>
#include <map>

// For its lifetime, new connections wait only briefly for a lock, so that a
// test that holds one on purpose does not wait the program's seconds.
class ShortBusyTimeout
{
public:
    ShortBusyTimeout();
    ~ShortBusyTimeout();

private:
    std::chrono::milliseconds m_previous;
};

// For its lifetime, file permissions bind the calling thread even for the root
// user: the effective capabilities that override them are dropped, then given
// back. A plain user has none to drop.
class FilePermissionsBind
{
public:
    FilePermissionsBind();
    ~FilePermissionsBind();

private:
    quint32 m_effective = 0; // the effective capabilities (first word) to give back
    bool m_dropped = false;
};

// For its lifetime, the file or folder may only be read (and a folder entered).
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(const QString &path);
    ~ReadOnlyPath();

private:
    QString m_path;
    QFileDevice::Permissions m_previous;
};

// Watches what a program of ours must never write: the home folder outside the
// program's own folder (Documents/Tenbrookwares/<name>), and the entries at the
// top of the file system. Call with HOME already pointed at the test's home.
class OutsideWrites
{
public:
    OutsideWrites();
    // Every path added, removed or changed since the watch began.
    QStringList changes() const;

private:
    static std::map<QString, QByteArray> snapshot();
    std::map<QString, QByteArray> m_before;
};

// The bytes of every company file (".dat") in the folder, by file name.
std::map<QString, QByteArray> companyFileBytes(const QString &folder);

// For its lifetime, the folder (made when missing) is a small file system of
// its own, a tmpfs of 64 KiB, so that a test can fill it. Mounting takes the
// right to mount (root); skipReason() says why it is not mounted. Unmounted
// when the object goes, whatever the test did.
class SmallDisk
{
public:
    explicit SmallDisk(const QString &folder);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // Why the folder is no file system of its own; empty when it is.
    const QString &skipReason() const { return m_skipReason; }

    // Writes a file of its own, ".filler", until no byte is left.
    void fill() const;

private:
    QString m_folder;
    QString m_skipReason;
};

// What a save in the program brindleway_kill_at_write came to.
struct KilledSave {
    bool killed = false;  // the program killed itself at the write point asked for
    long writePoints = 0; // when it was not killed: the write points of the whole save
    QByteArray output;    // its console (both channels)
};

// Runs the save (a save's name and its values, see KillAtWrite.cpp) in the
// program brindleway_kill_at_write, with the test's HOME and resources, killed
// just before its `writePoint`th write point; 0 runs the save to its end.
KilledSave saveKilledAt(long writePoint, const QStringList &save);

// The names in the folder (hidden ones too), sorted.
QStringList folderEntries(const QString &folder);
