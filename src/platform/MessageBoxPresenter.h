// MessageBoxPresenter: shows alerts as warning message boxes.
#pragma once

#include "platform/Alert.h"

class MessageBoxPresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override;
};
