// CheckWindowFixtures: an open panel that answers with a path (the driven windows come from the shared support).
#pragma once

#include "platform/FileChooser.h"
#include "support/DrivenWindows.h"

#include <memory>

// While it lives, every open panel answers with the path given (empty: Cancel).
class AnsweringChooser
{
public:
    explicit AnsweringChooser(QString path);
    ~AnsweringChooser();

    // The options of the last panel shown.
    FilePanelOptions lastOptions() const { return *m_options; }

private:
    std::shared_ptr<FilePanelOptions> m_options = std::make_shared<FilePanelOptions>();
    std::unique_ptr<FileChooser> m_previous;
};
