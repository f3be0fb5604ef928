#include "EmployeeWindowFixtures.h"

#include <QMetaProperty>

namespace {

QVariantMap ownProperties(const QDialog &window)
{
    QVariantMap properties;
    const QMetaObject *meta = window.metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        properties.insert(QLatin1String(meta->property(i).name()), meta->property(i).read(&window));
    for (const QByteArray &name : window.dynamicPropertyNames())
        properties.insert(QString::fromLatin1(name), window.property(name.constData()));
    return properties;
}

} // namespace

DrivenModalRuns::DrivenModalRuns()
{
    m_previous = ModalRunner::install([shared = m_shared](QDialog &window) {
        shared->runs.push_back({window.objectName(), ownProperties(window)});
        const Driver driver = shared->drivers.value(window.objectName());
        if (!driver)
            return 0;
        window.show();
        driver(window);
        window.hide();
        return window.result();
    });
}

DrivenModalRuns::~DrivenModalRuns()
{
    ModalRunner::install(m_previous);
}

QStringList DrivenModalRuns::identifiers() const
{
    QStringList names;
    for (const ModalRun &run : m_shared->runs)
        names.append(run.identifier);
    return names;
}

StandInScene::StandInScene(const QString &storyboard, const QString &identifier)
    : m_storyboard(storyboard)
    , m_identifier(identifier)
{
    m_previous = Storyboard::registerScene(storyboard, identifier, [identifier](QWidget *parent) -> QWidget * {
        auto *window = new QDialog(parent);
        window->setObjectName(identifier);
        return window;
    });
}

StandInScene::~StandInScene()
{
    if (m_previous)
        Storyboard::registerScene(m_storyboard, m_identifier, m_previous);
    else
        Storyboard::unregisterScene(m_storyboard, m_identifier);
}
