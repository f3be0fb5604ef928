// The C library's file-changing calls, defined again in the program so that
// every library of the program calls these first: each counts, then goes on
// to the C library's own (the next definition of its name).
#include "support/WritePoints.h"

#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

long killPoint = 0;
long passed = 0;

void writePoint()
{
    if (++passed == killPoint)
        raise(SIGKILL);
}

// Writes to the console and to pipes change no file.
void writePointAt(int fd)
{
    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        writePoint();
}

// The C library's own function of that name (the next definition after ours);
// `self` gives only its type.
template <typename Function> Function cLibrary(Function self, const char *name)
{
    static_cast<void>(self);
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

void WritePoints::arm(long killAt)
{
    killPoint = killAt;
}

long WritePoints::count()
{
    return passed;
}

extern "C" {

ssize_t write(int fd, const void *buffer, size_t size)
{
    static const auto real = cLibrary(&::write, "write");
    writePointAt(fd);
    return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void *buffer, size_t size, off_t offset)
{
    static const auto real = cLibrary(&::pwrite, "pwrite");
    writePointAt(fd);
    return real(fd, buffer, size, offset);
}

ssize_t pwrite64(int fd, const void *buffer, size_t size, off64_t offset)
{
    static const auto real = cLibrary(&::pwrite64, "pwrite64");
    writePointAt(fd);
    return real(fd, buffer, size, offset);
}

ssize_t writev(int fd, const struct iovec *vector, int count)
{
    static const auto real = cLibrary(&::writev, "writev");
    writePointAt(fd);
    return real(fd, vector, count);
}

int ftruncate(int fd, off_t length) noexcept
{
    static const auto real = cLibrary(&::ftruncate, "ftruncate");
    writePoint();
    return real(fd, length);
}

int ftruncate64(int fd, off64_t length) noexcept
{
    static const auto real = cLibrary(&::ftruncate64, "ftruncate64");
    writePoint();
    return real(fd, length);
}

int rename(const char *from, const char *to) noexcept
{
    static const auto real = cLibrary(&::rename, "rename");
    writePoint();
    return real(from, to);
}

int renameat(int fromFolder, const char *from, int toFolder, const char *to) noexcept
{
    static const auto real = cLibrary(&::renameat, "renameat");
    writePoint();
    return real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char *from, int toFolder, const char *to, unsigned int flags) noexcept
{
    static const auto real = cLibrary(&::renameat2, "renameat2");
    writePoint();
    return real(fromFolder, from, toFolder, to, flags);
}

int link(const char *from, const char *to) noexcept
{
    static const auto real = cLibrary(&::link, "link");
    writePoint();
    return real(from, to);
}

int linkat(int fromFolder, const char *from, int toFolder, const char *to, int flags) noexcept
{
    static const auto real = cLibrary(&::linkat, "linkat");
    writePoint();
    return real(fromFolder, from, toFolder, to, flags);
}

int unlink(const char *path) noexcept
{
    static const auto real = cLibrary(&::unlink, "unlink");
    writePoint();
    return real(path);
}

int unlinkat(int folder, const char *path, int flags) noexcept
{
    static const auto real = cLibrary(&::unlinkat, "unlinkat");
    writePoint();
    return real(folder, path, flags);
}

} // extern "C"
