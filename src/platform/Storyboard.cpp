#include "platform/Storyboard.h"

#include "platform/Console.h"
#include "platform/ScreenFit.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

QString sceneKey(const QString &storyboard, const QString &identifier)
{
    return storyboard + QLatin1Char('/') + identifier;
}

QHash<QString, Storyboard::Factory> &factories()
{
    static QHash<QString, Storyboard::Factory> registry;
    return registry;
}

ModalRunner::Run &installedRunner()
{
    static ModalRunner::Run run;
    return run;
}

} // namespace

Storyboard::Factory Storyboard::registerScene(const QString &storyboard, const QString &identifier, Factory factory)
{
    Factory &slot = factories()[sceneKey(storyboard, identifier)];
    std::swap(slot, factory);
    return factory;
}

void Storyboard::unregisterScene(const QString &storyboard, const QString &identifier)
{
    factories().remove(sceneKey(storyboard, identifier));
}

std::vector<Storyboard::Scene> Storyboard::scenes()
{
    std::vector<Scene> registered;
    for (auto found = factories().constBegin(); found != factories().constEnd(); ++found) {
        if (!found.value())
            continue;
        const qsizetype slash = found.key().indexOf(QLatin1Char('/'));
        registered.push_back({found.key().left(slash), found.key().mid(slash + 1)});
    }
    std::sort(registered.begin(), registered.end(), [](const Scene &a, const Scene &b) {
        return std::tie(a.storyboard, a.identifier) < std::tie(b.storyboard, b.identifier);
    });
    return registered;
}

QWidget *Storyboard::instantiate(const QString &storyboard, const QString &identifier, QWidget *parent)
{
    const auto found = factories().constFind(sceneKey(storyboard, identifier));
    if (found == factories().constEnd() || !*found) {
        Console::print(QStringLiteral("Storyboard \"%1\" has no scene \"%2\"").arg(storyboard, identifier));
        return nullptr;
    }
    QWidget *widget = (*found)(parent);
    // Windows and pages answer to their scene identifier (tests and accessibility find them so).
    if (widget && widget->objectName().isEmpty())
        widget->setObjectName(identifier);
    return widget;
}

int StoryboardDetail::runPreparedWindow(const QString &storyboard, const QString &identifier,
                                        const std::function<bool(QDialog &dialog)> &prepare)
{
    std::unique_ptr<QWidget> widget(Storyboard::instantiate(storyboard, identifier));
    auto *dialog = qobject_cast<QDialog *>(widget.get());
    if (!dialog) {
        if (widget)
            Console::print(
                QStringLiteral("Scene \"%1\" of storyboard \"%2\" is not a window").arg(identifier, storyboard));
        return -1;
    }
    if (!prepare(*dialog)) {
        Console::print(QStringLiteral("Scene \"%1\" of storyboard \"%2\" is not the window its caller expects")
                           .arg(identifier, storyboard));
        return -1;
    }
    // The run spins the event loop; should something delete the window meanwhile,
    // the guard keeps us from deleting it twice.
    QPointer<QDialog> guard(dialog);
    widget.release();
    const int result = ModalRunner::run(*dialog);
    // Hidden while the whole window still stands: a window deleted while shown
    // is hidden by QDialog's destructor, whose focus change would reach the
    // slots of the subclass already destroyed.
    if (guard)
        guard->hide();
    delete guard.data();
    return result;
}

int runModalWindow(const QString &storyboard, const QString &identifier)
{
    return StoryboardDetail::runPreparedWindow(storyboard, identifier, [](QDialog &) { return true; });
}

int runModalWindow(const QString &storyboard, const QString &identifier,
                   const std::function<void(QDialog &dialog)> &configure)
{
    return StoryboardDetail::runPreparedWindow(storyboard, identifier, [&](QDialog &dialog) {
        configure(dialog);
        return true;
    });
}

ModalRunner::Run ModalRunner::install(Run run)
{
    std::swap(installedRunner(), run);
    return run;
}

int ModalRunner::run(QDialog &dialog)
{
    fitOnScreen(dialog);
    if (const Run &run = installedRunner())
        return run(dialog);
    dialog.setWindowModality(Qt::ApplicationModal);
    return dialog.exec();
}
