// MessageBoxPresenter: shows alerts as warning message boxes, their texts as plain text.
#pragma once

#include "platform/Alert.h"

class MessageBoxPresenter : public AlertPresenter
{
public:
    int present(const Alert &alert) override;
};
