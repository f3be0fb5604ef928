#include "support/DrivenWindows.h"

#include <QApplication>
#include <QMetaProperty>

namespace {

QVariantMap givenProperties(const QDialog &window)
{
    QVariantMap properties;
    const QMetaObject *meta = window.metaObject();
    for (int i = QDialog::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        properties.insert(QLatin1String(meta->property(i).name()), meta->property(i).read(&window));
    for (const QByteArray &name : window.dynamicPropertyNames())
        properties.insert(QString::fromLatin1(name), window.property(name.constData()));
    return properties;
}

} // namespace

DrivenWindows::DrivenWindows()
{
    m_previous = ModalRunner::install([shared = m_shared](QDialog &window) { return shared->run(window); });
}

DrivenWindows::~DrivenWindows()
{
    ModalRunner::install(std::move(m_previous));
}

QStringList DrivenWindows::identifiers() const
{
    QStringList identifiers;
    for (const ModalRun &run : m_shared->runs)
        identifiers.append(run.identifier);
    return identifiers;
}

DrivenWindows::Driver DrivenWindows::Shared::driverOf(const QString &identifier)
{
    if (const Driver driver = byScene.value(identifier))
        return driver;
    if (queued.empty())
        return {};
    Driver driver = std::move(queued.front());
    queued.pop_front();
    return driver;
}

int DrivenWindows::Shared::run(QDialog &window)
{
    runs.push_back({window.objectName(), givenProperties(window)});
    const Driver driver = driverOf(window.objectName());
    // The events a real run's loop would deliver: those the showing posts, and
    // those the driver's clicks post.
    window.show();
    QApplication::processEvents();
    if (driver)
        driver(window);
    QApplication::processEvents();
    if (window.isVisible())
        window.close();
    return window.result();
}
