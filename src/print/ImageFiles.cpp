#include "print/ImageFiles.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <vector>

namespace {

struct ReadFile {
    QString path; // absolute
    qint64 size = 0;
    QDateTime modified;
    QImage image;

    bool isOf(const QFileInfo &file) const
    {
        return path == file.absoluteFilePath() && size == file.size() && modified == file.lastModified();
    }
};

// The images read, each kept while a page holds it too.
std::vector<ReadFile> &readFiles()
{
    static std::vector<ReadFile> files;
    return files;
}

} // namespace

namespace ImageFiles {

QImage read(const QString &path, QString &error)
{
    std::vector<ReadFile> &files = readFiles();
    // An image only this list holds is on no page any more.
    std::erase_if(files, [](const ReadFile &file) { return file.image.isDetached(); });
    const QFileInfo file(path);
    for (const ReadFile &known : files) {
        if (known.isOf(file))
            return known.image;
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        error = reader.errorString();
        return {};
    }
    files.push_back({file.absoluteFilePath(), file.size(), file.lastModified(), image});
    return image;
}

} // namespace ImageFiles
