// Form941Signer: who signs the return (Part 5): name, title and daytime phone, kept in the user defaults.
#pragma once

#include "platform/UnwrittenFile.h"

#include <QString>

#include <optional>

struct Form941Signer {
    QString name;  // "Form941SignerName"
    QString title; // "Form941SignerTitle"
    QString phone; // "Form941SignerPhone"

    static Form941Signer load();
    // Keeps the three values, or none of them: the file that could not be written, with why.
    [[nodiscard]] std::optional<UnwrittenFile> save() const;
};
