// PrintSelectionW2: the W-2 window's print settings of a company (T116 F101 to F107): paper, copy and the shift on pre-printed forms.
#pragma once

#include <QString>

class SQLiteDatabase;

struct PrintSelectionW2 {
    QString printDest = QStringLiteral("Current Employee");       // F103, carried unchanged
    QString PaperType = QStringLiteral("Blank");                  // F101: "Blank" or "Preprinted"
    QString CopyType = QStringLiteral("Copy B-Employee Federal"); // F102
    QString HTOffDir = QStringLiteral("Left");                    // F104: "Left" or "Right"
    QString HTValue = QStringLiteral("0.0");                      // F106: inches, as typed
    QString VTOffDir = QStringLiteral("Up");                      // F105: "Up" or "Down"
    QString VTValue = QStringLiteral("0.0");                      // F107: inches, as typed

    // The stored settings, read by the row's key and columns; the defaults above
    // when T116 has no row. Throws SQLiteError.
    static PrintSelectionW2 load(const SQLiteDatabase &db);

    // Writes the seven columns into the company's row, inserting it when there
    // is none. Throws SQLiteError.
    void save(const SQLiteDatabase &db) const;
};

// The W-3 window's print offsets (T116 F109 to F112), in the same row.
struct W3PrintSelection {
    QString HTOffDir;                      // F109: "Left" or "Right"
    QString HTValue = QStringLiteral("0"); // F111
    QString VTOffDir;                      // F110: "Up" or "Down"
    QString VTValue = QStringLiteral("0"); // F112

    static W3PrintSelection load(const SQLiteDatabase &db);

    // Writes the four columns; a company without the row gets one that also
    // carries the W-2 defaults, so the offsets are kept from the first print.
    void save(const SQLiteDatabase &db) const;
};
