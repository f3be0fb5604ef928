// ProgramScenes: registers every window and page of the program with Storyboard.
#pragma once

// Each subsystem's scenes, the shell's first. Called once at start, and by the
// tests that walk every window.
void registerProgramScenes();
