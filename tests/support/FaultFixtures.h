// Fixtures of the tests that damage files on purpose: a short wait for locks,
// read-only files and folders that bind even the root user, a watch on the
// places the program must never write, and the bytes of company files.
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
    quint32 m_effective = 0;   // the effective capabilities (first word) to give back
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
