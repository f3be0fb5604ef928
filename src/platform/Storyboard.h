// Storyboard: windows and pages made by storyboard name and scene identifier.
#pragma once

#include <QString>

#include <functional>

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
    static void unregisterScene(const QString &storyboard, const QString &identifier);

    // A new widget of the scene, owned by `parent` (or the caller when there is
    // none), named after the identifier unless its factory named it; null, with
    // one console line, when the scene is not registered.
    static QWidget *instantiate(const QString &storyboard, const QString &identifier,
                                QWidget *parent = nullptr);
};

// Runs the scene's window application-modally and returns when its run has ended;
// the window is made anew for the run and deleted after it. The scene must be a
// QDialog: it ends the run by hiding itself (close, accept, reject or done), as a
// window that stops the run when it disappears. Returns the dialog's result code,
// or -1 when nothing opened (no such scene, or the scene is no window).
int runModalWindow(const QString &storyboard, const QString &identifier);

// Runs dialogs for runModalWindow: QDialog::exec() in the program. Tests install
// their own to see which windows run, or to drive a window and then close it.
class ModalRunner
{
public:
    using Run = std::function<int(QDialog &dialog)>;

    // Installs the runner; an empty one restores QDialog::exec(). Returns the previous one.
    static Run install(Run run);
    static int run(QDialog &dialog);
};
