// Storyboard: windows and pages made by storyboard name and scene identifier.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QDialog;
class QWidget;

// Storyboards: "Main", "Views", "Wizard", "Report". Each subsystem registers the
// factories of its scenes.
class Storyboard
{
public:
    // Makes a new widget of the scene; the parent given to instantiate() is passed on.
    using Factory = std::function<QWidget *(QWidget *parent)>;

    // Registers (or replaces) the factory of a scene and returns the one it replaced
    // (empty when none), so a test can put a stand-in in place and restore it. Each
    // subsystem registers its scenes from one function that the shell calls at start.
    static Factory registerScene(const QString &storyboard, const QString &identifier, Factory factory);
    // Registers the scene as a new `Scene(parent)`.
    template <typename Scene> static void registerScene(const QString &storyboard, const QString &identifier)
    {
        registerScene(storyboard, identifier, [](QWidget *parent) -> QWidget * { return new Scene(parent); });
    }
    static void unregisterScene(const QString &storyboard, const QString &identifier);

    // One registered scene, as instantiate() takes it.
    struct Scene {
        QString storyboard;
        QString identifier;
    };
    // Every registered scene, ordered by storyboard and identifier, so what walks
    // them all (a test of every window) covers a new scene without being told.
    static std::vector<Scene> scenes();

    // A new widget of the scene, owned by `parent` (or the caller when there is
    // none), named after the identifier unless its factory named it; null, with
    // one console line, when the scene is not registered.
    static QWidget *instantiate(const QString &storyboard, const QString &identifier, QWidget *parent = nullptr);
};

// Runs the scene's window application-modally and returns when its run has ended;
// the window is made anew for the run and deleted after it. The scene must be a
// QDialog: it ends the run by hiding itself (close, accept, reject or done), as a
// window that stops the run when it disappears. Returns the dialog's result code,
// or -1 when nothing opened (no such scene, or the scene is no window).
int runModalWindow(const QString &storyboard, const QString &identifier);

// The same, after `configure` has given the window the values it needs before it
// appears (a record's key, a mode). A window of another subsystem is configured
// through its properties (QObject::setProperty), since its class is not to be
// included.
int runModalWindow(const QString &storyboard, const QString &identifier,
                   const std::function<void(QDialog &dialog)> &configure);

// The same for a window of a class the caller knows (one of its own subsystem):
// `configure` gets it as that class. Nothing runs, with one console line, when
// the scene is of another class.
template <typename Window>
int runModalWindowAs(const QString &storyboard, const QString &identifier,
                     const std::function<void(Window &window)> &configure);

namespace StoryboardDetail {
// Runs the window when `prepare` has set it up and says so; -1 otherwise.
int runPreparedWindow(const QString &storyboard, const QString &identifier,
                      const std::function<bool(QDialog &dialog)> &prepare);
} // namespace StoryboardDetail

template <typename Window>
int runModalWindowAs(const QString &storyboard, const QString &identifier,
                     const std::function<void(Window &window)> &configure)
{
    return StoryboardDetail::runPreparedWindow(storyboard, identifier, [&](QDialog &dialog) {
        auto *window = dynamic_cast<Window *>(&dialog);
        if (window)
            configure(*window);
        return window != nullptr;
    });
}

// Runs dialogs for runModalWindow: QDialog::exec() in the program, once the
// dialog fits the screen (fitOnScreen). Tests install their own to see which
// windows run, or to drive a window and then close it.
class ModalRunner
{
public:
    using Run = std::function<int(QDialog &dialog)>;

    // Installs the runner; an empty one restores QDialog::exec(). Returns the previous one.
    static Run install(Run run);
    static int run(QDialog &dialog);
};
