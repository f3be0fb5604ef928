// Alerts: the messages and two-button questions that windows put to the user.
#pragma once

#include "platform/Alert.h"

#include <QString>

#include <memory>

class QWidget;
class SQLiteDatabase;

// A warning alert with the two texts and one button "OK"; callers add more
// buttons when they ask a question, then run it.
Alert makeAlert(const QString &message, const QString &information);

// Runs makeAlert's alert: for a message that asks nothing.
void showAlert(const QString &message, const QString &information);

// Asks with two buttons, the one that declines first; true when the user
// chose the second, `agree`.
bool confirmAlert(const QString &message, const QString &information, const QString &decline, const QString &agree);

// Shows the alert, then closes the window once the event that opened it is done.
void closeWithAlert(QWidget *window, const QString &message, const QString &information);

// "The company file ... could not be opened.", naming the current company file.
QString unopenedCompanyFileText();

// The current company file did not open: says so.
void showUnopenedCompanyFile();

// The current company's connection for the window; null when the company file
// does not open, after saying so and closing the window.
std::shared_ptr<const SQLiteDatabase> companyFileOrClose(QWidget *window);
