#include "support/StandInScenes.h"

#include <QDialog>

StandInScenes::StandInScenes(const QString &storyboard, const QStringList &identifiers)
    : m_storyboard(storyboard)
{
    for (const QString &identifier : identifiers) {
        m_previous.emplace_back(identifier,
                                Storyboard::registerScene(storyboard, identifier, [identifier](QWidget *parent) {
                                    auto *dialog = new QDialog(parent);
                                    dialog->setObjectName(identifier);
                                    return dialog;
                                }));
    }
}

StandInScenes::~StandInScenes()
{
    for (auto &[identifier, factory] : m_previous) {
        if (factory)
            Storyboard::registerScene(m_storyboard, identifier, std::move(factory));
        else
            Storyboard::unregisterScene(m_storyboard, identifier);
    }
}
