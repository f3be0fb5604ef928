// CheckImageFiles: the logo and signature images the check face draws, put into the company folder.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class FileWrite;

// A change of the two images is made in two steps, so that a failed save of the
// page leaves the company folder as it was: stage() copies each chosen file next
// to its place under a temporary name, whole on the disk (nothing visible
// changes yet), and after the setup row is saved, commit() renames the copies
// over "logo" and "signature" and removes a cleared image. A staged set that is
// dropped without commit() removes its copies.
class CheckImageFiles
{
public:
    explicit CheckImageFiles(QString companyFolder);
    ~CheckImageFiles();

    // Why the path cannot be the image, in words for the user: it names nothing,
    // or a folder; empty when it names a file (or is empty: no image).
    static QString pathProblem(const QString &path);

    // Plans the image `name` ("logo", "signature") from `source`: a copy of the
    // file, or its removal when `source` is empty. A source that is the folder's
    // own image already is left in place. Returns the error text of a copy that
    // failed; empty on success.
    QString stage(const QString &name, const QString &source);

    // Puts the staged images in place; returns the error text of the first step
    // that failed (the later steps are not done), empty on success.
    QString commit();

private:
    struct Change {
        QString target;                  // folder + "/" + name
        std::unique_ptr<FileWrite> copy; // null: remove the target
    };

    QString m_folder;
    std::vector<Change> m_changes;
};
