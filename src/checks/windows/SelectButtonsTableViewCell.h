// SelectButtonsTableViewCell: the tick box at the start of every row of both check lists.
#pragma once

#include "checks/Check.h"

#include <QWidget>

#include <optional>

class QCheckBox;

// What a list is told when the user ticks or unticks a row.
class SelectButtonDelegate
{
public:
    virtual void selectButtonToggled(int row, bool isOn, const Check &check) = 0;

protected:
    ~SelectButtonDelegate() = default;
};

// The cell shows the tick its list binds it with (the list's selection decides,
// so a row keeps its tick whenever it is shown again); a click flips it and
// tells the delegate.
class SelectButtonsTableViewCell : public QWidget
{
    Q_OBJECT

public:
    explicit SelectButtonsTableViewCell(QWidget *parent = nullptr);

    // Binds the cell to a row: its check and the tick the list keeps for it.
    void bind(SelectButtonDelegate *delegate, int row, const Check &check, bool ticked);

    bool isOn() const;
    QCheckBox *button() const { return closeFriendsBtn; }

public Q_SLOTS:
    void closeFriendsAction();

private:
    SelectButtonDelegate *delegate = nullptr;
    int row = 0;
    std::optional<Check> check;
    QCheckBox *closeFriendsBtn = nullptr;
};
