#include "checks/windows/SelectButtonsTableViewCell.h"

#include <QCheckBox>
#include <QHBoxLayout>

SelectButtonsTableViewCell::SelectButtonsTableViewCell(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    closeFriendsBtn = new QCheckBox(this);
    closeFriendsBtn->setObjectName(QStringLiteral("closeFriendsBtn"));
    closeFriendsBtn->setAccessibleName(QStringLiteral("Select check"));
    layout->addWidget(closeFriendsBtn);
    connect(closeFriendsBtn, &QCheckBox::clicked, this, &SelectButtonsTableViewCell::closeFriendsAction);
}

void SelectButtonsTableViewCell::bind(SelectButtonDelegate *listDelegate, int rowIndex, const Check &rowCheck,
                                      bool ticked)
{
    delegate = listDelegate;
    row = rowIndex;
    check = rowCheck;
    closeFriendsBtn->setChecked(ticked);
    closeFriendsBtn->setAccessibleName(QStringLiteral("Select check %1").arg(rowCheck.checkNumber));
}

bool SelectButtonsTableViewCell::isOn() const
{
    return closeFriendsBtn->isChecked();
}

void SelectButtonsTableViewCell::closeFriendsAction()
{
    if (delegate && check)
        delegate->selectButtonToggled(row, isOn(), *check);
}
