// Form940Scenes: registers the Form 940 window with the storyboard.
#pragma once

void registerForm940Scenes();
