// DatePickerProtocol: what receives the date picked in the date-picker window.
#pragma once

#include <QDateTime>

class DatePickerProtocol
{
public:
    virtual ~DatePickerProtocol() = default;

    // The date and time the user picked.
    virtual void selectedDateWithDate(const QDateTime &date) = 0;
};
