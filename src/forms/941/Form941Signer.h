// Form941Signer: who signs the return (Part 5): name, title and daytime phone, kept in the user defaults.
#pragma once

#include <QString>

struct Form941Signer {
    QString name;  // "Form941SignerName"
    QString title; // "Form941SignerTitle"
    QString phone; // "Form941SignerPhone"

    static Form941Signer load();
    void save() const;
};
