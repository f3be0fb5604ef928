// ImageFiles: the image files of printed pages (logo, signature, form art), each decoded once while pages hold it.
#pragma once

#include <QImage>
#include <QString>

namespace ImageFiles {

// The file's image, its format read from the content (the logo and the
// signature have no extension). While any page still holds an image of the
// file and the file is unchanged (its size and modification time), every read
// gives that same image, so a print run decodes it once and its PDF embeds it
// once. A file that cannot be read gives a null image and `error` says why.
QImage read(const QString &path, QString &error);

} // namespace ImageFiles
